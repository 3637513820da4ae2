/*
 * Helpers shared by the result-text builders. StatusSuffix and VisualAnswerSymbol map small codes
 * to fixed markup strings. SystemLine builds an earthing-system line from language texts.
 * PadResultValue pads a table cell by its drawn width rather than its byte length.
 * ResultValueToPlain strips a comparison sign and, for the units k, M and G, writes the number
 * through FormatFloatGeneral. None of the functions keeps state between calls, so they can be
 * called in any order.
 */
#include "results/text/ResultTextCommon.h"

#include <cmath>
#include <cstdio>

#include "model/Functions.h"

namespace quendral {

// Every return is a string literal, so the view stays valid after the call. Status 6 gives
// "#Cb#AR" without a word, or nothing in WithoutHidden. Statuses 9 and 10 give text only in
// WithHighLow.
std::string_view StatusSuffix(std::uint8_t status, StatusSuffixSet set) {
    switch (status) {
        case 0:
            return "#Cb#AR#K023";
        case 1:
            return "#CR#AR#K020";
        case 2:
            return "#CR#AR#K024";
        case 5:
            return "#Cb#AR#K000";
        case 6:
            return set == StatusSuffixSet::WithoutHidden ? "" : "#Cb#AR";
        case 9:
            return set == StatusSuffixSet::WithHighLow ? "#Cb#ARHIGH" : "";
        case 10:
            return set == StatusSuffixSet::WithHighLow ? "#Cb#ARLOW" : "";
        default:
            return "";
    }
}

// System 0 returns an empty string so callers can leave the line out. Systems 1 to 5 append a
// name, and any other value ends after the blank.
std::string SystemLine(std::uint8_t system, const LanguageTexts& texts) {
    if (system == 0) return {};
    std::string line = "X#PR#L3" + texts.GetLangText("System_7") + " ";
    switch (system) {
        case 1:
            line += texts.GetLangText("Unit_SYS-TN/TT");
            break;
        case 2:
            line += texts.GetLangText("Unit_SYS-IT");
            break;
        case 3:
            line += texts.GetLangText("Unit_SYS-RV55");
            break;
        case 4:
            line += texts.GetLangText("Unit_SYS-RV63");
            break;
        case 5:
            line += texts.GetLangText("Unit_SYS-PP230");
            break;
        default:
            break;
    }
    return line;
}

// For example, "#S272#S272x" with width 8 matches only the two-mark entry. It becomes "__x" (3
// bytes) and then gets 5 blanks. With five leading marks, the first entry turns four into "____"
// and the rest no longer match.
std::string PadResultValue(std::string_view value, std::size_t width) {
    std::string text(value);
    // Each test works on what the one before left, so at most four leading
    // marks become underscores.
    static constexpr struct {
        std::string_view marks;
        std::string_view underscores;
    } kLeading[] = {{"#S272#S272#S272#S272", "____"},
                    {"#S272#S272#S272", "___"},
                    {"#S272#S272", "__"},
                    {"#S272", "_"}};
    for (const auto& step : kLeading)
        if (text.compare(0, step.marks.size(), step.marks) == 0)
            text.replace(0, step.marks.size(), step.underscores);
    // A picture mark adds 4 to the target width, so such a cell is padded 4 bytes further.
    if (text.find("#S370") != std::string::npos || text.find("#S371") != std::string::npos)
        width += 4;
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Code "16" has its own three answers with a leading blank only. Schedules know answers 1 to 5,
// and the lists 36 to 39 know those plus 7, 8, A, B and C.
std::string_view VisualAnswerSymbol(std::string_view code, char answer) {
    if (code == "16") {
        switch (answer) {
            case '0':
                return " #S343";
            case '1':
                return " #S344";
            case '2':
                return " #S342";
            default:
                return "";
        }
    }
    const bool schedule = code == "22" || code == "23" || code == "24" || code == "30" ||
                          code == "31" || code == "32";
    const bool visualList = code == "36" || code == "37" || code == "38" || code == "39";
    if (!schedule && !visualList) return "";
    switch (answer) {
        case '1':
            return " #S348 ";
        case '2':
            return " #S349 ";
        case '3':
            return " #S352 ";
        case '4':
            return " #S351 ";
        case '5':
            return " #S350 ";
        default:
            break;
    }
    // Schedules stop here, so answers 7 to C produce a symbol only for the visual lists.
    if (!visualList) return "";
    switch (answer) {
        case '7':
            return " #S363 ";
        case '8':
            return " #S364 ";
        case 'A':
            return " #S365 ";
        case 'B':
            return " #S366 ";
        case 'C':
            return " #S367 ";
        default:
            return "";
    }
}

// Only one leading "<" or ">" is dropped, so "<5" gives "5". Units other than k, M and G return
// the stripped text unchanged.
std::string ResultValueToPlain(const TResultValue& value) {
    std::string_view text = value.Value;
    if (!text.empty() && (text.front() == '<' || text.front() == '>')) text.remove_prefix(1);
    if (value.Unit != "k" && value.Unit != "M" && value.Unit != "G") return std::string(text);
    // Not a number: a document must still load, so the text stays as sent.
    const std::optional<double> number = ResultValueNumber(value);
    // The fallback returns Value as sent, with its comparison sign still attached.
    return number ? FormatFloatGeneral(*number) : value.Value;
}

// For example, 1234.5 prints as "1.23450000000000e+03", giving digits "12345" and exponent 3, and
// so "1234.5". 0.00012 has exponent -4 and gives "0." + "000" + "12". 1.5e-7 has exponent -7,
// which is below -5, and gives "1.5E-7".
std::string FormatFloatGeneral(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Negative zero also compares equal here and yields "0".
    if (value == 0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // buffer: [-]d.dddddddddddddde[+-]xx
    std::string_view s(buffer);
    std::string out;
    if (s.front() == '-') {
        out.push_back('-');
        s.remove_prefix(1);
    }
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    // Trailing zeros are trimmed but one digit always remains, so exact powers of ten keep their
    // leading digit.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    if (exponent >= 15 || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    // When every significant digit falls before the point, zeros fill the rest: digits "2" with
    // exponent 2 gives "200".
    if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    return out;
}

}  // namespace quendral
