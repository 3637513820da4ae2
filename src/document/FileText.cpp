/*
 * Implements the shared text forms: line breaks become the characters 17 and 18 and back, key
 * lines and value lists are split, and text, flag and number values are appended, each followed by
 * the value separator. AppendTextValue drops 20 and 0 from a text, so SplitValueList can only end
 * a value at a separator the writer put there.
 */
#include "document/FileText.h"

namespace quendral::docfile {

std::string EscapeLineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\n')
            c = kEscapedLF;
        else if (c == '\r')
            c = kEscapedCR;
    }
    return out;
}

std::string UnescapeLineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == kEscapedLF)
            c = '\n';
        else if (c == kEscapedCR)
            c = '\r';
    }
    return out;
}


// A line without a colon is all key and has no value. "Name: Box" has its colon at 4, so the value
// starts at 6 and is "Box"; for "Name:" 6 is past the end, so the value stays empty.
KeyLine SplitKeyLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {line, {}};
    KeyLine k{line.substr(0, colon), {}};
    if (colon + 2 <= line.size()) k.value = line.substr(colon + 2);
    return k;
}

std::vector<std::string> SplitValueList(std::string_view value) {
    std::vector<std::string> values;
    std::string current;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ';') {
            // Look past dropped characters 0 for the separator's character 20.
            std::size_t j = i + 1;
            while (j < value.size() && value[j] == '\0')
                ++j;
            // A ";" that is the last character, or that is followed only by zeros, also ends the
            // value. So "a;\0\x14b;" gives "a" and then "b".
            if (j >= value.size() || value[j] == '\x14') {
                values.push_back(std::move(current));
                current.clear();
                // Moves i onto the character 20 so that the loop's ++i steps past it.
                i = j;
                continue;
            }
            current += c;
        } else if (c != '\x14' && c != '\0') {
            current += c;
        }
    }
    // An empty value between two separators is still pushed above; only an empty remainder is left
    // out. So "a;\x14;\x14" gives "a" and "".
    if (!current.empty()) values.push_back(std::move(current));
    return values;
}

void AppendTextValue(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '\x14' || c == '\0') continue;
        if (c == '\n')
            c = kEscapedLF;
        else if (c == '\r')
            c = kEscapedCR;
        out += c;
    }
    out += kValueSeparator;
}

void AppendFlagValue(std::string& out, bool flag) {
    out += flag ? '1' : '0';
    out += kValueSeparator;
}

void AppendNumberValue(std::string& out, long long number) {
    out += std::to_string(number);
    out += kValueSeparator;
}

void ApplyFlagValue(std::string_view value, bool& flag) {
    if (value == "1")
        flag = true;
    else if (value == "0")
        flag = false;
}

}  // namespace quendral::docfile
