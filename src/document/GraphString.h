#pragma once
// Graph strings: the stored text of an insulation-tester curve, turned into
// the item's TGraphData when a document loads. Two formats exist: the
// insulation tester's ("F;202;2;", "F;204;2;", "F;206;2;" records) and the
// general one. A damaged string never stops a load: a malformed date gives
// empty graph data, a wrong point count is clamped to the points present.
#include <cstdint>
#include <string>
#include <string_view>

#include "document/GraphData.h"

namespace quendral {

// Whether an item's graph string is in the insulation tester's format, by its
// first raw record.
bool IsInsulationTesterGraph(std::string_view firstRecord);

// Parse into graph; fields the string does not give (or cannot be read)
// keep their values. True when the graph has at least one point (the tree
// then shows the graph mark).
bool ParseGraphString_TO(std::string_view graphString, TGraphData& graph);
bool ParseGraphString(std::string_view graphString, TGraphData& graph);

// A number with an optional multiplier letter "k", "M", "G" or "T" anywhere
// in it (tested in that order): "2.5M" -> 2.5e6, "1,5k" -> 1500. Unreadable -> 0.
double PrefixedValueToFloat(std::string_view text);
// "mm:ss" -> minutes * 60 + seconds; an unreadable part counts 0.
double MinSecToSeconds(std::string_view text);
// "hh:mm:ss", two digits at least per part; hours are not limited to 24.
std::string SecondsToHMS(std::int32_t seconds);

// Scale and prefix of a resistance axis ("" , "k", "M" or "G").
struct ResistanceScale {
    double scale = 1;
    std::string prefix;
    bool operator==(const ResistanceScale&) const = default;
};
ResistanceScale ResistanceDisplayScale(const TGraphData& graph);

// Delphi-style date value (days since 30.12.1899, time as the fraction);
// false for a date or time that does not exist.
bool EncodeDateTime(int year, int month, int day, int hour, int minute, int second, double& value);

}  // namespace quendral
