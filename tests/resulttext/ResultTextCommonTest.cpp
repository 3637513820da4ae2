// Verdict suffixes, the system line, column padding, answer symbols and plain
// number texts shared by every branch of the builder.
#include <gtest/gtest.h>

#include "results/text/ResultTextCommon.h"

namespace quendral {
namespace {

// Standard gives suffixes for statuses 0, 1, 2, 5 and 6, and nothing for 3, 4, 9 and 255.
// WithoutHidden differs only by giving nothing for 6. WithHighLow adds HIGH for 9 and LOW for 10.
TEST(ResultTextCommon, StatusSuffix) {
    struct {
        std::uint8_t status;
        StatusSuffixSet set;
        std::string_view suffix;
    } const cases[] = {
        {0, StatusSuffixSet::Standard, "#Cb#AR#K023"},
        {1, StatusSuffixSet::Standard, "#CR#AR#K020"},
        {2, StatusSuffixSet::Standard, "#CR#AR#K024"},
        {3, StatusSuffixSet::Standard, ""},
        {4, StatusSuffixSet::Standard, ""},
        {5, StatusSuffixSet::Standard, "#Cb#AR#K000"},
        {6, StatusSuffixSet::Standard, "#Cb#AR"},
        {6, StatusSuffixSet::WithoutHidden, ""},
        {5, StatusSuffixSet::WithoutHidden, "#Cb#AR#K000"},
        {9, StatusSuffixSet::Standard, ""},
        {9, StatusSuffixSet::WithHighLow, "#Cb#ARHIGH"},
        {10, StatusSuffixSet::WithHighLow, "#Cb#ARLOW"},
        {6, StatusSuffixSet::WithHighLow, "#Cb#AR"},
        {11, StatusSuffixSet::WithHighLow, ""},
        {255, StatusSuffixSet::Standard, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusSuffix(c.status, c.set), c.suffix) << int(c.status);
}

// Systems 1 to 5 add a unit key after the System_7 text. System 0 gives no line, while 6 and 7
// keep the prefix with an empty unit.
TEST(ResultTextCommon, SystemLine) {
    const BracedKeyTexts texts;
    EXPECT_EQ(SystemLine(0, texts), "");
    EXPECT_EQ(SystemLine(1, texts), "X#PR#L3{System_7} {Unit_SYS-TN/TT}");
    EXPECT_EQ(SystemLine(2, texts), "X#PR#L3{System_7} {Unit_SYS-IT}");
    EXPECT_EQ(SystemLine(3, texts), "X#PR#L3{System_7} {Unit_SYS-RV55}");
    EXPECT_EQ(SystemLine(4, texts), "X#PR#L3{System_7} {Unit_SYS-RV63}");
    EXPECT_EQ(SystemLine(5, texts), "X#PR#L3{System_7} {Unit_SYS-PP230}");
    EXPECT_EQ(SystemLine(6, texts), "X#PR#L3{System_7} ");
    EXPECT_EQ(SystemLine(7, texts), "X#PR#L3{System_7} ");
}

// "5#S370" counts as 2 columns, so width 10 adds 8 blanks. Three "#S272" become "___". A value
// already wider than the width, such as "12.5V" at width 4, is returned as it is.
TEST(ResultTextCommon, PadResultValue) {
    struct {
        std::string value;
        std::size_t width;
        std::string padded;
    } const cases[] = {
        {"#S272#S272#S272", 11, "___        "},
        {"#S272", 3, "_  "},
        {"#S272#S272#S272#S272#S272", 3, "____#S272"},
        {"a#S272", 3, "a#S272"},
        {"5#S370", 10, "5#S370        "},
        {"5VAR#S371#S370", 10, "5VAR#S371#S370"},
        {"12.5V", 4, "12.5V"},
        {"", 5, "     "},
        {"230V", 12, "230V        "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadResultValue(c.value, c.width), c.padded) << c.value;
}

// Code 16 maps answers 0, 1 and 2 to symbols with only a leading blank. The other codes shown also
// get a trailing blank. An answer outside a code's set gives "".
TEST(ResultTextCommon, VisualAnswerSymbol) {
    struct {
        std::string_view code;
        char answer;
        std::string_view symbol;
    } const cases[] = {
        {"16", '0', " #S343"},  {"16", '1', " #S344"},  {"16", '2', " #S342"},
        {"16", '3', ""},        {"16", 'A', ""},        {"22", '0', ""},
        {"22", '1', " #S348 "}, {"23", '2', " #S349 "}, {"24", '3', " #S352 "},
        {"30", '4', " #S351 "}, {"32", '5', " #S350 "}, {"31", '7', ""},
        {"22", 'A', ""},        {"36", '1', " #S348 "}, {"37", '7', " #S363 "},
        {"38", '8', " #S364 "}, {"38", 'A', " #S365 "}, {"39", 'B', " #S366 "},
        {"36", 'C', " #S367 "}, {"36", '6', ""},        {"39", '9', ""},
        {"17", '1', ""},        {"43", '1', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisualAnswerSymbol(c.code, c.answer), c.symbol) << c.code << " " << c.answer;
}

// A prefix unit multiplies the number, and a "<" or ">" sign is dropped: "<0.5" with "M" gives
// 500000, and "1,5" with "k" gives 1500. "W" and "kW" leave "12" as 12.
TEST(ResultTextCommon, ResultValueToPlain) {
    struct {
        TResultValue value;
        std::string plain;
    } const cases[] = {
        {{"1.2", "k"}, "1200"},
        {{"1,5", "k"}, "1500"},
        {{"<0.5", "M"}, "500000"},
        {{">2", "G"}, "2000000000"},
        {{"12", "W"}, "12"},
        {{"<12", "W"}, "12"},
        {{"12", "kW"}, "12"},
        {{"", ""}, ""},
        // Not numbers: kept as sent, never an error and never another value.
        {{"", "k"}, ""},
        {{"#S272#S272#S272", "k"}, "#S272#S272#S272"},
        {{"<x", "M"}, "<x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultValueToPlain(c.value), c.plain) << c.value.Value << " " << c.value.Unit;
}

// 0.1 + 0.2 reads "0.3", and a 15-digit integer is printed whole, while 1e15 switches to "1E15".
// 0.00001 stays plain, but 1.5e-7 uses the exponent form with "E", no plus sign and no leading
// zeros.
TEST(ResultTextCommon, FormatFloatGeneral) {
    struct {
        double value;
        std::string text;
    } const cases[] = {
        {0, "0"},
        {0.125, "0.125"},
        {0.0035, "0.0035"},
        {1200, "1200"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1e9, "1000000000"},
        {0.00001, "0.00001"},
        {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {2.5e20, "2.5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatGeneral(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace quendral
