/*
 * These tests pin down the text and number conversion helpers: a CRC-16/X-25 checked against a
 * bitwise reference, hex formatting and parsing, byte-to-digit rendering, and float and integer
 * parsing. Float and integer parsing throw ConversionError on bad input, and the exact error texts
 * are asserted.
 */
#include "model/Functions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quendral;

namespace {
// Bit-by-bit CRC-16/X-25, the definition the table-driven routine must match.
std::uint16_t crcBitwise(const std::string& text) {
    // Reflected form: start at 0xFFFF, shift right and XOR 0x8408 whenever the low bit falls out,
    // then invert at the end.
    std::uint16_t crc = 0xFFFF;
    for (unsigned char b : text) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
    }
    return crc ^ 0xFFFF;
}
}  // namespace

TEST(Functions, Crc16X25) {
    // 0x906E is the published check value for "123456789". Empty input gives 0xFFFF ^ 0xFFFF = 0.
    EXPECT_EQ(Crc16X25("123456789"), 0x906E);
    EXPECT_EQ(Crc16X25(""), 0x0000);
    std::string all;
    // Covers all 256 byte values in descending order, so every table entry is used.
    for (int b = 255; b >= 0; --b) all += static_cast<char>(b);
    for (const std::string& text : {std::string("\xFF", 1), std::string("\0", 1), all,
                                    std::string("F;1;0;0;1;0;0;230;229;1;50;;!")})
        EXPECT_EQ(Crc16X25(text), crcBitwise(text));
}

TEST(Functions, IntToHex2) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00"}, {10, "0A"}, {15, "0F"}, {16, "10"}, {255, "FF"},
        {256, "100"}, {4095, "FFF"}, {48879, "BEEF"}, {65535, "FFFF"},
    };
    // Output is upper case and at least two digits wide, so 10 gives "0A". Larger values simply
    // grow: 256 gives "100".
    for (const auto& [value, text] : cases) EXPECT_EQ(IntToHex2(value), text) << value;
}

TEST(Functions, HexToInt) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"FF", 255}, {"00ff", 255}, {"00FF", 255}, {"1g", 16}, {" 7", 7}, {"x1", 1},
        {"", 0},     {"BEEF", 48879}, {"FFFFFFFF", -1}, {"100000000", 0},  // wraps in 32 bits
    };
    // The expected values show leniency. "1g" gives 16, so the non-hex 'g' still shifts in a zero
    // digit. " 7" and "x1" behave the same way.
    for (const auto& [text, value] : cases) EXPECT_EQ(HexToInt(text), value) << text;
}

TEST(Functions, ByteToDigitPair) {
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x59, "59"}, {0x07, "07"}, {0x00, "00"}, {0xAF, ":?"}, {0xFF, "??"}, {0x9A, "9:"},
    };
    // Each nibble is added to '0' without a letter step. 0xA becomes ':' and 0xF becomes '?', so
    // 0xAF gives ":?".
    for (const auto& [byte, text] : cases) EXPECT_EQ(ByteToDigitPair(byte), text) << int(byte);
}

TEST(Functions, StrToFloatAnySepAcceptsBothDecimalMarks) {
    const std::pair<const char*, double> cases[] = {
        {"0,25", 0.25}, {"0.25", 0.25}, {"3,5", 3.5}, {"-12.5", -12.5}, {"+4", 4},
        {"1e3", 1000},  {"2,5E-3", 0.0025}, {" 230 ", 230}, {".5", 0.5}, {"5.", 5},
        {"0", 0},       {"1e-400", 0}, {"-3,5E-999", 0},
    };
    // An exponent that underflows, as in "1e-400", yields 0 rather than an error.
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(StrToFloatAnySep(text), value) << text;
}

TEST(Functions, StrToFloatAnySepRejectsWhatIsNotANumber) {
    const char* bad[] = {"1e400", "-2,5e999", "", "   ", "abc", "1.234,5", "1,2,3", "12a", "--1", "1e", "e5", ".", "<0.1",
                         "#S272#S272#S272", "nan", "inf", "0x10"};
    // Overflow such as "1e400" throws, unlike underflow. A mix of both decimal marks is also
    // rejected.
    for (const char* text : bad) EXPECT_THROW(StrToFloatAnySep(text), ConversionError) << text;
    try {
        StrToFloatAnySep("1.234,5");
        FAIL();
    } catch (const ConversionError& e) {
        // The message shows the text after the marks were unified.
        EXPECT_STREQ(e.what(), "'1.234.5' is not a valid floating point value");
    }
}

TEST(Functions, StrToIntIsStrict) {
    EXPECT_EQ(StrToInt("35"), 35);
    EXPECT_EQ(StrToInt(" -1"), -1);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // "2147483648" is one past the int32 maximum, so it must throw instead of wrapping.
    for (const char* text : {"", "1.5", "12x", "2147483648", "+-1", "x"})
        EXPECT_THROW(StrToInt(text), ConversionError) << text;
    try {
        StrToInt("7a");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'7a' is not a valid integer value");
    }
    std::int32_t v = 99;
    // On failure the output argument keeps its old value.
    EXPECT_FALSE(TryStrToInt("nope", v));
    EXPECT_EQ(v, 99);
}
