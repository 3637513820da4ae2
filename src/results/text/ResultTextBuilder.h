#pragma once
// Internal to the result-text builder: the state one build works on, the small
// helpers its branches share, and one entry per family of function codes.
#include <string>
#include <string_view>
#include <vector>

#include "results/text/BuildResultText.h"
#include "results/text/MarkupSymbols.h"
#include "results/text/ResultMarkup.h"
#include "results/text/ResultTextCommon.h"

namespace quendral::resulttext {

// A quantity as a line shows it: value text then unit text, nothing between.
inline std::string Q(const TResultValue& v) {
    return v.Value + v.Unit;
}
// The record carries the quantity.
inline bool Present(const TResultValue& v) {
    return !v.Value.empty();
}
// The instrument measured it ("-" is its not-measured mark).
inline bool Measured(const TResultValue& v) {
    return v.Value != "-";
}
inline bool Valued(std::string_view value) {
    return value != kNoValueMark;
}
inline bool Valued(const TResultValue& v) {
    return Valued(v.Value);
}

struct TBuild {
    const TResultsData& R;
    const TResultTextContext& C;
    std::vector<std::string>& Out;
    std::string_view Code;  // the decoded function code

    const LanguageTexts& T() const { return C.Texts; }
    void Add(std::string line) { Out.push_back(std::move(line)); }
    void AddSystemLine(std::uint8_t system) {
        std::string line = SystemLine(system, C.Texts);
        if (!line.empty()) Add(std::move(line));
    }
    bool Variant(std::string_view v) const { return C.MarketVariant == v; }
    // "VORNELIX", "Aus" and "NEWZELAND" take impedance limits instead of
    // short-circuit current limits.
    bool ZLimitVariant() const {
        return Variant("VORNELIX") || Variant("Aus") || Variant("NEWZELAND");
    }
    // The item's lines wrapped to the results column; see WrapResultLine.
    std::vector<std::string> Wrap(std::string_view text) const { return C.Wrapper.Wrap(text); }
    // Appends text wrapped: the first piece after prefix, every further piece
    // after the continuation prefix (code "16": level 2 and three blanks; the
    // inspection schedules: the prefix with "#L1" turned into "#L2", then three
    // blanks). Other codes append nothing.
    void WrapResultLine(std::string_view prefix, std::string_view text);
};

// One entry per family; each appends the lines of the codes it owns.
void BuildInspectionList(TBuild& b);        // 22, 23, 24, 30, 31, 32, 36 to 39, 43
void BuildConductorChecks(TBuild& b);       // 18, 19, 20, 26
void BuildFaultLoopChecks(TBuild& b);       // 21, 29, 33, 35, 40, 42
void BuildRingContinuity(TBuild& b);        // 25, 27, 28, 41
void BuildMachineTester(TBuild& b);         // 301 to 305
void BuildCodes51To58(TBuild& b);           // 51 to 58
void BuildCodes61To81(TBuild& b);           // 61 to 64, 68, 69, 71, 72, 73, 80, 81
void BuildPowerAndUIf(TBuild& b);           // 65, 67
void BuildSolar(TBuild& b);                 // 66
void BuildInsulationTester(TBuild& b);      // 201, 202, 204, 206, 207
void BuildVoltageIsoContinuity(TBuild& b);  // 1, 101, 2, 102, 116, 3, 103, 125, 127
void BuildImpedance(TBuild& b);             // 4, 104, 5, 105
void BuildRcd(TBuild& b);                   // 6, 106
void BuildEarthCurrentSensor(TBuild& b);    // 8, 108, 9, 109, 13, 113, 14, 114, 15, 115
void BuildVisualAndEarthCont(TBuild& b);    // 16, 17

}  // namespace quendral::resulttext
