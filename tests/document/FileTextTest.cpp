/*
 * Checks the value-list text helpers: splitting a list where a value ends at ";" followed by
 * character 20 (or at a ";" at the end), writing text, flag and number values in that form,
 * applying flag values to a fixed array, reading lines with any line end, and splitting "Key:
 * value" lines. The writer and the splitter are checked together, so text built with the Append
 * functions must split back into the same values.
 */
#include "document/FileText.h"

#include <gtest/gtest.h>

namespace quendral::docfile {
namespace {

TEST(ValueList, SplitsByTheRulesOfTheFile) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"", {}},
        {"a;\x14"
         "b;\x14",
         {"a", "b"}},
        {";\x14;\x14"
         "c;\x14",
         {"", "", "c"}},
        // A ";" not followed by the character 20 belongs to the value.
        {"a;b;\x14", {"a;b"}},
        {"x;;\x14", {"x;"}},
        // A ";" at the end of the line ends a value too.
        {"a;\x14"
         "b;",
         {"a", "b"}},
        // The characters 20 and 0 are dropped wherever they stand.
        {"a\x14"
         "b;\x14"
         "c" +
             std::string(1, '\0') + "d;\x14",
         {"ab", "cd"}},
        // Text after the last separator is a last value.
        {"a;\x14"
         "tail",
         {"a", "tail"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitValueList(c.text), c.values) << c.text;
}

TEST(ValueList, WritesEscapedTextsFlagsAndNumbers) {
    std::string out;
    // A CR LF pair is written as character 18 then character 17, so no written value holds a real
    // line break; UnescapeLineBreaks turns them back.
    AppendTextValue(out, "two\r\nlines");
    AppendTextValue(out, "");
    AppendTextValue(out,
                    "a\x14"
                    "b");
    AppendFlagValue(out, true);
    AppendFlagValue(out, false);
    AppendNumberValue(out, -12);
    EXPECT_EQ(out,
              "two\x12\x11lines;\x14;\x14"
              "ab;\x14"
              "1;\x14"
              "0;\x14"
              "-12;\x14");
    // Six values come back, one per append, the empty text among them.
    const auto values = SplitValueList(out);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(UnescapeLineBreaks(values[0]), "two\r\nlines");
}

TEST(ValueList, FlagValuesSetClearOrLeave) {
    std::array<bool, 5> flags{true, false, true, false, true};
    // Trace: "0" clears flag 0, "1" sets flag 1, "" and "x" leave flags 2 and 3 as they were, "1"
    // keeps flag 4 set, and the sixth value has no flag and is ignored.
    ApplyFlagValues(std::vector<std::string>{"0", "1", "", "x", "1", "1"}, flags);
    EXPECT_EQ(flags, (std::array<bool, 5>{false, true, true, false, true}));
}

TEST(LineReader, AcceptsEveryLineEnd) {
    // CR LF, a lone LF and a lone CR each end a line; the final "e" without a line end still
    // counts, and no empty line follows it.
    LineReader r("a\r\nb\nc\rd\r\n\r\ne");
    std::vector<std::string> lines;
    for (std::string_view l; r.next(l);)
        lines.emplace_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
}

TEST(KeyLine, ValueStartsAfterColonAndBlank) {
    EXPECT_EQ(SplitKeyLine("ID: 12").key, "ID");
    EXPECT_EQ(SplitKeyLine("ID: 12").value, "12");
    EXPECT_EQ(SplitKeyLine("Name: a: b").value, "a: b");
    EXPECT_EQ(SplitKeyLine("Picture:").key, "Picture");
    EXPECT_EQ(SplitKeyLine("Picture:").value, "");
    EXPECT_EQ(SplitKeyLine("0A1B").key, "0A1B");
}

}  // namespace
}  // namespace quendral::docfile
