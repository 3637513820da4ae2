#include "platform/CodePage.h"

#include <gtest/gtest.h>

using quendral::platform::CodePage;

struct CodePageCase {
    int number;
    std::string bytes;
    std::string utf8;
};

TEST(CodePage, ConvertsToUtf8AndBackByteForByte) {
    const CodePageCase cases[] = {
        // "Привет" in Windows-1251
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        // "Καλημέρα" in Windows-1253
        {1253, "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1", "Καλημέρα"},
        // "Žluťoučký" in Windows-1250
        {1250, "\x8Elu\x9Dou\xE8k\xFD", "Žluťoučký"},
        // "Größe 5 €" and the section sign in Windows-1252
        {1252, "Gr\xF6\xDF" "e 5 \x80 \xA7", "Größe 5 € §"},
    };
    for (const auto& c : cases) {
        auto page = CodePage::get(c.number);
        EXPECT_EQ(page->number(), c.number);
        EXPECT_EQ(page->toUtf8(c.bytes), c.utf8) << c.number;
        EXPECT_EQ(page->fromUtf8(c.utf8), c.bytes) << c.number;
    }
}

TEST(CodePage, EveryByteRoundTripsIncludingUndefinedOnes) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (int number : {1250, 1251, 1252, 1253}) {
        auto page = CodePage::get(number);
        EXPECT_EQ(page->fromUtf8(page->toUtf8(all)), all) << number;
    }
}

TEST(CodePage, UnrepresentableAndMalformedInputBecomesQuestionMarks) {
    auto page = CodePage::get(1252);
    EXPECT_EQ(page->fromUtf8("a\xD0\x96z"), "a?z");       // Cyrillic Zhe is not in 1252
    EXPECT_EQ(page->fromUtf8("a\xC3"), "a?");              // cut sequence
    EXPECT_EQ(page->fromUtf8("\xFF\xFE" "b"), "??b");      // bytes that start nothing
    EXPECT_EQ(CodePage::get(99999)->number(), 1252);      // unknown page falls back
}
