/*
 * Picks and runs the result-text writer for a record's function code. A fixed table pairs each
 * code with one family function. BuildResultText finds the code by a linear scan, puts the
 * results, context, output lines and the table's copy of the code into a TBuild, and passes it to
 * that function. HasResultTextBranch runs the same lookup without writing anything.
 * TBuild::WrapResultLine splits text into wrapped pieces and adds them only for code "16" and the
 * schedule codes, indenting every piece after the first.
 */
#include "results/text/BuildResultText.h"

#include <array>

#include "results/text/ResultTextBuilder.h"

namespace quendral {

namespace resulttext {

namespace {

// One table row: Code must equal the record's function code exactly, and Build writes that code's
// lines through the TBuild it is given.
struct TBranch {
    std::string_view Code;
    void (*Build)(TBuild&);
};

// Every function code with result text and the family that writes it, in the
// order the codes have always been tested. Codes are compared as texts: "01"
// is not "1".
constexpr std::array kBranches = {
    TBranch{"80", BuildCodes61To81},
    TBranch{"81", BuildCodes61To81},
    TBranch{"71", BuildCodes61To81},
    TBranch{"72", BuildCodes61To81},
    TBranch{"73", BuildCodes61To81},
    TBranch{"301", BuildMachineTester},
    TBranch{"302", BuildMachineTester},
    TBranch{"303", BuildMachineTester},
    TBranch{"304", BuildMachineTester},
    TBranch{"305", BuildMachineTester},
    TBranch{"51", BuildCodes51To58},
    TBranch{"52", BuildCodes51To58},
    TBranch{"53", BuildCodes51To58},
    TBranch{"54", BuildCodes51To58},
    TBranch{"55", BuildCodes51To58},
    TBranch{"56", BuildCodes51To58},
    TBranch{"57", BuildCodes51To58},
    TBranch{"58", BuildCodes51To58},
    TBranch{"61", BuildCodes61To81},
    TBranch{"62", BuildCodes61To81},
    TBranch{"63", BuildCodes61To81},
    TBranch{"64", BuildCodes61To81},
    TBranch{"65", BuildPowerAndUIf},
    TBranch{"66", BuildSolar},
    TBranch{"67", BuildPowerAndUIf},
    TBranch{"69", BuildCodes61To81},
    TBranch{"68", BuildCodes61To81},
    TBranch{"201", BuildInsulationTester},
    TBranch{"202", BuildInsulationTester},
    TBranch{"204", BuildInsulationTester},
    TBranch{"206", BuildInsulationTester},
    TBranch{"207", BuildInsulationTester},
    TBranch{"101", BuildVoltageIsoContinuity},
    TBranch{"102", BuildVoltageIsoContinuity},
    TBranch{"103", BuildVoltageIsoContinuity},
    TBranch{"104", BuildImpedance},
    TBranch{"105", BuildImpedance},
    TBranch{"106", BuildRcd},
    TBranch{"108", BuildEarthCurrentSensor},
    TBranch{"109", BuildEarthCurrentSensor},
    TBranch{"113", BuildEarthCurrentSensor},
    TBranch{"114", BuildEarthCurrentSensor},
    TBranch{"115", BuildEarthCurrentSensor},
    TBranch{"125", BuildVoltageIsoContinuity},
    TBranch{"127", BuildVoltageIsoContinuity},
    TBranch{"116", BuildVoltageIsoContinuity},
    TBranch{"1", BuildVoltageIsoContinuity},
    TBranch{"2", BuildVoltageIsoContinuity},
    TBranch{"3", BuildVoltageIsoContinuity},
    TBranch{"4", BuildImpedance},
    TBranch{"5", BuildImpedance},
    TBranch{"6", BuildRcd},
    TBranch{"8", BuildEarthCurrentSensor},
    TBranch{"9", BuildEarthCurrentSensor},
    TBranch{"13", BuildEarthCurrentSensor},
    TBranch{"14", BuildEarthCurrentSensor},
    TBranch{"15", BuildEarthCurrentSensor},
    TBranch{"16", BuildVisualAndEarthCont},
    TBranch{"17", BuildVisualAndEarthCont},
    TBranch{"18", BuildConductorChecks},
    TBranch{"19", BuildConductorChecks},
    TBranch{"20", BuildConductorChecks},
    TBranch{"21", BuildFaultLoopChecks},
    TBranch{"22", BuildInspectionList},
    TBranch{"23", BuildInspectionList},
    TBranch{"24", BuildInspectionList},
    TBranch{"25", BuildRingContinuity},
    TBranch{"26", BuildConductorChecks},
    TBranch{"27", BuildRingContinuity},
    TBranch{"28", BuildRingContinuity},
    TBranch{"29", BuildFaultLoopChecks},
    TBranch{"30", BuildInspectionList},
    TBranch{"31", BuildInspectionList},
    TBranch{"32", BuildInspectionList},
    TBranch{"33", BuildFaultLoopChecks},
    TBranch{"35", BuildFaultLoopChecks},
    TBranch{"36", BuildInspectionList},
    TBranch{"37", BuildInspectionList},
    TBranch{"38", BuildInspectionList},
    TBranch{"39", BuildInspectionList},
    TBranch{"40", BuildFaultLoopChecks},
    TBranch{"41", BuildRingContinuity},
    TBranch{"42", BuildFaultLoopChecks},
    TBranch{"43", BuildInspectionList},
};
// Pins the row count, so adding or removing a row without changing this number stops the build.
static_assert(kBranches.size() == 84);

// Returns the first row whose code matches exactly, so earlier rows win over later ones with the
// same code; unknown or empty codes give null.
const TBranch* findBranch(std::string_view code) {
    for (const TBranch& branch : kBranches)
        if (branch.Code == code) return &branch;
    return nullptr;
}

// All ten codes here map to BuildInspectionList in the table; "43" also maps there but is not
// listed, so WrapResultLine adds nothing for it.
bool isSchedule(std::string_view code) {
    for (std::string_view c : {"22", "23", "24", "30", "31", "32", "36", "37", "38", "39"})
        if (code == c) return true;
    return false;
}

}  // namespace

// Wrap does the splitting, and each piece becomes one added line; any code other than "16" or a
// schedule code drops the text without adding lines.
void TBuild::WrapResultLine(std::string_view prefix, std::string_view text) {
    const std::vector<std::string> pieces = Wrap(text);
    if (Code == "16") {
        // The caller's prefix does not count here: visual inspections always
        // show their items as main results.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            Add((i == 0 ? "X#PR#L2" : "X#PR#L2   ") + pieces[i]);
        return;
    }
    // For schedule codes the first piece keeps the caller's prefix and later pieces use a
    // continuation prefix plus three spaces.
    if (!isSchedule(Code)) return;
    std::string continuation(prefix);
    const std::size_t l1 = prefix.find("#L1");
    // The text from "#L1" onward is replaced by "#L2": prefix "A#L1x" gives continuation "A#L2",
    // so a second piece p is added as "A#L2   p". A prefix without "#L1" is reused unchanged.
    if (l1 != std::string_view::npos) continuation = std::string(prefix.substr(0, l1)) + "#L2";
    for (std::size_t i = 0; i < pieces.size(); ++i)
        Add(i == 0 ? std::string(prefix) + pieces[i] : continuation + "   " + pieces[i]);
}

}  // namespace resulttext

void BuildResultText(const TResultsData& results, const TResultTextContext& context,
                     std::vector<std::string>& lines) {
    // With no raw records nothing is written, even for a known code, and lines is neither cleared
    // nor touched.
    if (context.RawRecordCount == 0) return;
    const resulttext::TBranch* branch = resulttext::findBranch(results.FunctCode);
    if (!branch) return;
    // The table's code is passed rather than results.FunctCode; the text is equal, but it points
    // at static storage.
    resulttext::TBuild build{results, context, lines, branch->Code};
    branch->Build(build);
}

// Ignores RawRecordCount, so true does not promise that BuildResultText will add any lines.
bool HasResultTextBranch(std::string_view functCode) {
    return resulttext::findBranch(functCode) != nullptr;
}

}  // namespace quendral
