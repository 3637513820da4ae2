#pragma once
// The text forms of the document file shared by its reader and writer: lines,
// the "Key: value" split, the escapes of line breaks and the value lists.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextLines.h"

namespace quendral::docfile {

inline constexpr std::string_view kLineEnd = "\r\n";
// Separator after every value of a value list: ";" and the character 20.
inline constexpr std::string_view kValueSeparator = ";\x14";
// Line breaks inside a value are written as these two characters, so a value
// stays on its line: line feed as 17, carriage return as 18.
inline constexpr char kEscapedLF = '\x11';
inline constexpr char kEscapedCR = '\x12';

std::string EscapeLineBreaks(std::string_view text);
std::string UnescapeLineBreaks(std::string_view text);

// Reads lines that end with CR LF, LF or CR (the last line may lack its end).
using LineReader = platform::TextLineReader;

// A key line: the key is the text before the first ":", the value starts two
// characters after the key (after its ": "); empty when the line is shorter.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};
KeyLine SplitKeyLine(std::string_view line);

// Splits a value list. A value ends at ";" followed by the character 20, or at
// a ";" that is the line's last character; a ";" followed by anything else
// belongs to the value. Characters 20 and 0 are dropped wherever they stand.
// Text after the last separator counts as a last value when it is not empty.
std::vector<std::string> SplitValueList(std::string_view value);

// Appends one text value with its separator: line breaks escaped, the
// characters 20 and 0 dropped (the reader would drop them anyway).
void AppendTextValue(std::string& out, std::string_view text);
// Appends "1" or "0" with its separator.
void AppendFlagValue(std::string& out, bool flag);
// Appends a whole number in decimal with its separator.
void AppendNumberValue(std::string& out, long long number);

// "1" sets, "0" clears, anything else leaves the flag.
void ApplyFlagValue(std::string_view value, bool& flag);
template <class Flags>
void ApplyFlagValues(const std::vector<std::string>& values, Flags& flags) {
    for (std::size_t i = 0; i < values.size() && i < flags.size(); ++i) {
        bool f = flags[i];
        ApplyFlagValue(values[i], f);
        flags[i] = f;
    }
}
// Text m of the list goes to text m (empty ones too); values beyond the
// texts are ignored. Line-break escapes are undone.
template <class Texts>
void ApplyTextValues(const std::vector<std::string>& values, Texts& texts,
                     std::size_t firstValue = 0) {
    for (std::size_t i = 0; firstValue + i < values.size() && i < texts.size(); ++i)
        texts[i] = UnescapeLineBreaks(values[firstValue + i]);
}

}  // namespace quendral::docfile
