#pragma once
// ANSI code pages. The model keeps every text as the bytes of a Windows code
// page; conversion to and from UTF-8 happens only at the screen, the clipboard
// and the UTF-8 exports.
#include <memory>
#include <string>
#include <string_view>

namespace quendral::platform {

class CodePage {
public:
    // A converter for a Windows code page number (1250, 1251, 1252, 1253, ...).
    // Unknown numbers fall back to 1252.
    static std::shared_ptr<const CodePage> get(int number);

    int number() const { return number_; }
    // Every byte converts; a byte the code page leaves undefined becomes the
    // Unicode character of the same value, so any text converts back unchanged.
    std::string toUtf8(std::string_view bytes) const;
    // Characters the code page cannot hold become '?'; malformed UTF-8 too.
    std::string fromUtf8(std::string_view utf8) const;

    char32_t toUnicode(unsigned char byte) const { return table_[byte]; }

private:
    explicit CodePage(int number);
    int number_;
    char32_t table_[256];
};

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t c);

}  // namespace quendral::platform
