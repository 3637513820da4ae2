#pragma once
// Pieces every branch of the result-text builder shares: the verdict suffix of
// a headline, the earthing-system line, column padding, the answer symbols of
// inspection lists, and plain number texts of result values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/LanguageTexts.h"
#include "results/ResultValue.h"

namespace quendral {

// Which status values a headline knows. Most know 0, 1, 2, 5 and 6; a few old
// codes give 6 no suffix at all; the micro-ohmmeter adds its two range words.
enum class StatusSuffixSet { Standard, WithoutHidden, WithHighLow };

// "#Cb#AR#K023" for a pass and so on; empty for a status the set does not know.
std::string_view StatusSuffix(std::uint8_t status, StatusSuffixSet set = StatusSuffixSet::Standard);

// "X#PR#L3" + "System_7" + " " + the system's name; empty for system 0 (no line).
// 6 (the instruments' 255) and unknown values end after the blank.
std::string SystemLine(std::uint8_t system, const LanguageTexts& texts);

// Pads a table cell with blanks to width characters of drawn width: leading
// no-value marks "#S272" (up to four) count as the one underscore each shows,
// and a cell holding a load-character picture ("#S370", "#S371", drawn about
// one character wide) gets four characters more. Longer cells stay as they are.
std::string PadResultValue(std::string_view value, std::size_t width);

// The symbol text shown in front of an inspection item for one answer
// character, by function code ("16", the schedules, the DCR/DPR/ICR/IPR lists).
// Empty when the answer has no symbol.
std::string_view VisualAnswerSymbol(std::string_view code, char answer);

// Plain number text of a value: one leading "<" or ">" dropped; a unit of
// exactly "k", "M" or "G" is multiplied into the number. A value that is not a
// number (a no-value mark, a word) comes back as it was sent; an empty value
// gives the empty text.
std::string ResultValueToPlain(const TResultValue& value);

// A number in the general format of the stored texts: up to 15 significant
// digits, "." as decimal mark, exponent form ("1.5E-7", "2E20") only below
// 0.00001 or from 10^15 on.
std::string FormatFloatGeneral(double value);

}  // namespace quendral
