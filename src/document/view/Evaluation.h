#pragma once
// Pass/fail verdicts: every measurement item is judged from the result status
// of its decoded records (or its manual status), every structure item from
// its measurement children, and below the board level the verdicts of circuit
// items are carried up to the items above them.
#include <cstdint>
#include <optional>
#include <string_view>

#include "document/Document.h"
#include "model/LanguageTexts.h"
#include "results/ResultsData.h"

namespace quendral {

// What judging one function code reads of a decoded measurement.
enum class CodeJudgement {
    ResultStatus,    // the status byte of the code's record
    NothingToJudge,  // insulation tester codes: the item status becomes 5
    LeaveAsItIs,     // codes without a judged record
};

CodeJudgement JudgementOfCode(std::int32_t code);
// The result status byte of the record judged for code; nullopt when the code
// has none.
std::optional<std::uint8_t> ResultStatusOfCode(const TResultsData& results, std::int32_t code);

// Judges one decoded record for item (results was just decoded from one of
// its records). Returns true when no further record of the item needs judging.
bool EvaluateResult(TStructItemData& item, const TResultsData& results);

// Computes the status of every item of the tree anew. Records that are not
// measurement records (not starting with "F") are not judged.
void EvaluateAllItems(Document& doc, const LanguageTexts& texts);

// Steps 2 and 3 alone, from the statuses the measurement items already have.
void EvaluateStructureItems(ItemTree& tree);

}  // namespace quendral
