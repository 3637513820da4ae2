/*
 * These tests cover reading language texts from INI text or from a file. Only the [Language]
 * section is used. A 0xA7 mark inside a value becomes a newline, but a mark at the end of the
 * value stays as it is. Keys are matched whole but without regard to case. Missing keys and
 * unloaded files both give "**". Values are cut to 2047 characters before the marks are converted.
 */
#include "model/LanguageTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quendral;

namespace {
const char kSample[] =
    "[Language]\r\n"
    "msgTwoLines_35=first\xA7second\r\n"
    "msgEndsInMark_35=ends with a mark\xA7\r\n"
    "msgOnlyMark_35=\xA7\r\n"
    "msgEmpty_35=\r\n"
    "msgWriteError_35=Error writing file!\r\n"
    "[Other]\r\n"
    "msgOtherSection_35=not read\r\n";
}

TEST(LanguageTexts, LineBreakMarksAndMissingKeys) {
    const LanguageFile lang = LanguageFile::fromText(kSample);
    EXPECT_EQ(lang.GetLangText("msgTwoLines_35"), "first\nsecond");
    // A trailing mark is kept literally, even when it is the whole value.
    EXPECT_EQ(lang.GetLangText("msgEndsInMark_35"), "ends with a mark\xA7");
    EXPECT_EQ(lang.GetLangText("msgOnlyMark_35"), "\xA7");
    EXPECT_EQ(lang.GetLangText("msgEmpty_35"), "");
    EXPECT_EQ(lang.GetLangText("msgMissing_35"), "**");
    // Keys outside [Language] count as missing.
    EXPECT_EQ(lang.GetLangText("msgOtherSection_35"), "**");
    // Keys are matched whole, never by their first characters.
    EXPECT_EQ(lang.GetLangText("msgWriteError"), "**");
    EXPECT_EQ(lang.GetLangText("msgWriteError_3"), "**");
    EXPECT_EQ(lang.GetLangText("msgWriteError_350"), "**");
    // Upper-case lookup still finds the key, so matching ignores case.
    EXPECT_EQ(lang.GetLangText("MSGWRITEERROR_35"), "Error writing file!");
}

TEST(LanguageTexts, FileIsReadOnceAndMissingFileGivesStars) {
    const auto dir = std::filesystem::temp_directory_path() / "quendral-lang-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "English.ini";
    std::ofstream(file, std::ios::binary) << kSample;
    const LanguageFile lang = LanguageFile::load(file);
    EXPECT_TRUE(lang.loaded());
    // load keeps its own copy of the texts, so deleting the file afterwards does not affect
    // lookups.
    std::filesystem::remove(file);  // the texts stay until the language changes
    EXPECT_EQ(lang.GetLangText("msgWriteError_35"), "Error writing file!");

    // A missing file gives an unloaded object that answers "**" for every key instead of throwing.
    const LanguageFile missing = LanguageFile::load(dir / "Nothing.ini");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.GetLangText("msgWriteError_35"), "**");
    std::filesystem::remove_all(dir);
}

TEST(LanguageTexts, ValuesAreCutAt2047Characters) {
    const std::string longValue(2100, 'a');
    const LanguageFile lang = LanguageFile::fromText("[Language]\nk=" + longValue + "\n");
    EXPECT_EQ(lang.GetLangText("k"), std::string(2047, 'a'));
    // A mark in position 2047 of a longer value is the last one after the cut.
    const LanguageFile marked =
        LanguageFile::fromText("[Language]\nk=" + std::string(2046, 'b') + "\xA7\xA7tail\n");
    // 2046 'b' plus one mark makes 2047 characters. The cut happens first, leaving the mark last,
    // so it stays literal.
    EXPECT_EQ(marked.GetLangText("k"), std::string(2046, 'b') + "\xA7");
}
