#pragma once
// The result-text builder: one decoded measurement becomes the marked-up lines
// a measurement item shows in the results table ("X#PR#L1..." headline, then
// its result, limit and system lines).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/LanguageTexts.h"
#include "results/ResultValue.h"
#include "results/ResultsData.h"
#include "results/text/LineWrapper.h"

namespace quendral {

// What a build needs besides the decoded measurement.
struct TResultTextContext {
    const LanguageTexts& Texts;
    // Breaks inspection-list items and long mode texts to the results column.
    const LineWrapper& Wrapper;
    // The document's market variant ("EU", "AUS", "Aus", "VORNELIX", ...),
    // compared whole and case-sensitively.
    std::string_view MarketVariant;
    // The measurement item's number of raw records: an item without any gets
    // no lines, whatever the measurement holds.
    std::size_t RawRecordCount = 0;
    // The item's PV curve, read by the I-U curve lines of code 66; nullptr
    // counts as a curve without points.
    const TGraphData_Solar* SolarCurve = nullptr;
};

// Appends the lines of one decoded measurement to lines; never clears or
// changes lines already there. A function code without a branch (7, 34, 203,
// an empty code) appends nothing. Never throws on odd record contents: texts
// that cannot be read as numbers are written as they came.
void BuildResultText(const TResultsData& results, const TResultTextContext& context,
                     std::vector<std::string>& lines);

// True for the function codes that have a branch (84 codes).
bool HasResultTextBranch(std::string_view functCode);

}  // namespace quendral
