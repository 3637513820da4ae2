/*
 * Converts between text and numbers without using the locale. It computes a table-driven CRC,
 * writes and reads hexadecimal, reads decimals with either mark, and reads whole numbers. Parsing
 * trims blanks, checks the text's shape by hand and then lets std::from_chars convert it. Failures
 * throw ConversionError or report false.
 */
#include "model/Functions.h"

#include <array>
#include <charconv>
#include <limits>

namespace quendral {

namespace {

// Each entry comes from shifting the byte right eight times and XORing in the polynomial whenever
// a 1 bit falls out; constexpr, so the table exists at compile time.
constexpr std::array<std::uint16_t, 256> makeCrcTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        std::uint16_t c = static_cast<std::uint16_t>(n);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? static_cast<std::uint16_t>((c >> 1) ^ 0x8408) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr auto kCrcTable = makeCrcTable();
// Pins the first entries so that a change to the generator fails the build instead of the
// checksums.
static_assert(kCrcTable[1] == 0x1189 && kCrcTable[2] == 0x2312 && kCrcTable[3] == 0x329B);

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed; a line break or other whitespace stays and later fails
// parsing.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape sign, digits, at most one '.', optional exponent, and that
// at least one digit stands in the mantissa.
bool isFloatShape(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // A dot alone or a bare sign has no mantissa digit, so "." and "-" fail here while ".5" and
    // "5." pass.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// A well-formed number whose exponent is negative: out of range means too small.
bool IsUnderflow(std::string_view s) {
    const std::size_t e = s.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
}

}  // namespace

std::uint16_t Crc16X25(std::string_view text) {
    std::uint16_t crc = 0xFFFF;
    // The low byte of crc XOR the input byte picks the table entry, which is XORed with crc
    // shifted right by one byte.
    for (unsigned char b : text) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFF;
}

std::string IntToHex2(std::int64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    std::uint64_t v = value < 0 ? 0 : static_cast<std::uint64_t>(value);
    // Digits are prepended from the lowest nibble up: 256 gives 0, 0, then 1, so "100"; 10 gives
    // "A", padded below to "0A".
    while (v != 0) {
        text.insert(text.begin(), digits[v % 16]);
        v /= 16;
    }
    if (text.empty()) text = "0";
    if (text.size() == 1) text.insert(text.begin(), '0');
    return text;
}

std::int32_t HexToInt(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        // Unsigned 32-bit arithmetic wraps without undefined behaviour: "FFFFFFFF" becomes -1
        // after the cast, and "1G" reads as 1*16+0 = 16.
        value = value * 16 + digit;
    }
    return static_cast<std::int32_t>(value);
}

double StrToFloatAnySep(std::string_view text) {
    std::string normal(text);
    for (char& c : normal)
        if (c == ',') c = '.';
    // Commas are replaced before the shape check, so "1,5" parses as 1.5 and "1,5,0" fails; the
    // error message shows the replaced text.
    std::string_view s = trimBlanks(normal);
    if (isFloatShape(s)) {
        std::string_view body = s;
        // std::from_chars rejects a leading '+', so it is dropped after the shape check has
        // allowed it.
        if (!body.empty() && body.front() == '+') body.remove_prefix(1);
        double value = 0;
        auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (ptr == body.data() + body.size()) {
            if (ec == std::errc()) return value;
            // Out of range leaves `value` untouched: a number too small for a
            // double is 0, one too large is not a number we can hold.
            if (ec == std::errc::result_out_of_range && IsUnderflow(body))
                return body.front() == '-' ? -0.0 : 0.0;
        }
    }
    // Reached for a bad shape and for overflow such as "1e999"; "-1e-999" has already returned
    // -0.0 above.
    throw ConversionError("'" + normal + "' is not a valid floating point value");
}

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::string_view s = trimBlanks(text);
    // The '+' is dropped only before a digit, so "+-5" and a lone "+" stay as they are and
    // from_chars rejects them.
    if (s.size() > 1 && s.front() == '+' && isDigit(s[1])) s.remove_prefix(1);
    if (s.empty()) return false;
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A value outside 32 bits gives result_out_of_range, and trailing text leaves ptr short; both
    // fail without touching value.
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    value = v;
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::string ByteToDigitPair(std::uint8_t byte) {
    return {static_cast<char>(48 + (byte >> 4)), static_cast<char>(48 + (byte & 15))};
}

}  // namespace quendral
