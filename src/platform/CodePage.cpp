/*
 * Converts between single-byte Windows code page text and UTF-8 through a 256-entry table per code
 * page. Each table is built once with iconv, and the pages are handed out from a process-wide
 * registry guarded by a mutex. get looks up or creates a page. toUtf8 maps each byte through the
 * table and encodes it with appendUtf8. fromUtf8 decodes UTF-8 by hand and maps each character
 * back through a reverse table built from the same table. A page only changes in its constructor,
 * so shared pages are only ever read.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <map>
#include <mutex>
#include <unordered_map>

namespace quendral::platform {

// For example, U+00E9 takes the two-byte branch and gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// Builds the 256-entry table of a code page once through iconv.
bool fillTable(int number, char32_t* table) {
    const std::string name = "CP" + std::to_string(number);
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* inp = &in;
        std::size_t inLeft = 1;
        char* outp = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        // Resets the converter's shift state before each byte, so no byte's result depends on the
        // byte converted before it.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        // If the conversion fails, or gives anything other than exactly one four-byte character,
        // the byte maps to the Unicode value of the same number. toUtf8 relies on this to convert
        // every byte.
        if (r == static_cast<std::size_t>(-1) || outLeft != 4) {
            table[b] = static_cast<char32_t>(b);
        } else {
            // Assembles the little-endian UTF-32 result; out[3] is widened first so shifting it by
            // 24 stays in unsigned range.
            table[b] = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                             (static_cast<std::uint32_t>(out[3]) << 24));
        }
    }
    iconv_close(cd);
    return true;
}


std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::map<int, std::shared_ptr<const CodePage>>& registry() {
    static std::map<int, std::shared_ptr<const CodePage>> r;
    return r;
}

}  // namespace

// When iconv does not know the number, the page reports 1252 and uses the 1252 table. The registry
// still files it under the requested number.
CodePage::CodePage(int number) : number_(number) {
    if (!fillTable(number, table_)) {
        number_ = 1252;
        fillTable(1252, table_);
    }
}

std::shared_ptr<const CodePage> CodePage::get(int number) {
    // Because the lock is held across construction, two threads asking for the same new number
    // build the table once and share one page.
    std::lock_guard lock(registryMutex());
    auto& r = registry();
    auto it = r.find(number);
    if (it != r.end()) return it->second;
    std::shared_ptr<const CodePage> page(new CodePage(number));
    r[number] = page;
    return page;
}

std::string CodePage::toUtf8(std::string_view bytes) const {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) appendUtf8(out, table_[b]);
    return out;
}

std::string CodePage::fromUtf8(std::string_view utf8) const {
    // The reverse table is small; building it per call keeps the class immutable.
    std::unordered_map<char32_t, unsigned char> reverse;
    // Walks from 255 down, so when several bytes map to the same character the lowest byte is
    // written last and wins.
    for (int b = 255; b >= 0; --b) reverse[table_[b]] = static_cast<unsigned char>(b);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // Every continuation byte must lie inside the string. A sequence cut off at the end gives
        // '?' and advances one byte, so each following byte is examined afresh.
        bool ok = i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // A lead byte whose continuation is not of the form 10xxxxxx gives one '?', and the next
        // byte is decoded as a new character.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        i += 1 + extra;
        auto it = reverse.find(cp);
        // A decoded character that no byte of the page maps to becomes '?'.
        out += it != reverse.end() ? static_cast<char>(it->second) : '?';
    }
    return out;
}

}  // namespace quendral::platform
