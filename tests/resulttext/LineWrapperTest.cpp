// The fixed-width wrap rule of result lines.
#include <gtest/gtest.h>

#include "results/text/LineWrapper.h"

namespace quendral {
namespace {

// A width, the input text and the lines Wrap must return for them.
struct TWrapCase {
    const char* name;
    std::size_t width;
    std::string text;
    std::vector<std::string> lines;
};

class WrapCases : public ::testing::TestWithParam<TWrapCase> {};

TEST_P(WrapCases, BreaksAsDocumented) {
    const TWrapCase& c = GetParam();
    EXPECT_EQ(FixedWidthWrapper(c.width).Wrap(c.text), c.lines);
}

// In BlankRightAfterTheWidth, "aaaa bbbbb" is exactly 10 characters, so the blank after it becomes
// the break and is dropped. In MarkupCounts every character of the markup codes counts toward the
// width. Width 13 therefore keeps "X#PR#L1#K319:" whole, while width 12 cuts it like a long word.
const TWrapCase kWrapCases[] = {
    {"Empty", 10, "", {""}},
    {"Fits", 10, "short", {"short"}},
    {"ExactlyTheWidth", 10, "abcde fghi", {"abcde fghi"}},
    {"BreaksAtLastFittingBlank", 10, "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
    {"BlankRightAfterTheWidth", 10, "aaaa bbbbb cc", {"aaaa bbbbb", "cc"}},
    {"LongWordSplit", 10, "abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
    {"LongWordAfterShortOne", 10, "ab abcdefghijklm", {"ab", "abcdefghij", "klm"}},
    {"BlankRunDropped", 10, "aaaa    bbbbbbbb", {"aaaa", "bbbbbbbb"}},
    {"LeadingBlankKept", 12, " #S343 Item text here", {" #S343 Item", "text here"}},
    {"MarkupCounts", 13, "X#PR#L1#K319: abc", {"X#PR#L1#K319:", "abc"}},
    {"MarkupSplitLikeAWord", 12, "X#PR#L1#K319: abc", {"X#PR#L1#K319", ": abc"}},
    {"LineFeeds", 10, "ab\ncd\r\nef", {"ab", "cd", "ef"}},
    {"EmptyParagraph", 10, "ab\n\ncd", {"ab", "", "cd"}},
    {"BlanksOnly", 8, "                    ", {""}},
    {"TrailingBlanksOfAFittingRestKept", 10, "abc  ", {"abc  "}},
};

INSTANTIATE_TEST_SUITE_P(LineWrapper, WrapCases, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Width 0 is raised to kMinWidthChars. The split after "abcdefgh" shows that this minimum holds 8
// characters.
TEST(LineWrapper, NarrowWidthsAreRaisedToTheMinimum) {
    const FixedWidthWrapper wrapper(0);
    EXPECT_EQ(wrapper.WidthChars(), FixedWidthWrapper::kMinWidthChars);
    EXPECT_EQ(wrapper.Wrap("abcdefghijk"), (std::vector<std::string>{"abcdefgh", "ijk"}));
}

}  // namespace
}  // namespace quendral
