/*
 * Tests the INI reader and writer: parse builds sections from text, section and key lookups ignore
 * case, keys keep file order, reads fall back to the caller's default, and edits then save and
 * load round-trip through a real file.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FileOps.h"

using quendral::platform::IniFile;

TEST(IniFile, NamesMatchWithoutCaseAndKeysKeepFileOrder) {
    // The text mixes CRLF line ends, spaces around the equals sign, a semicolon comment line, a
    // quoted value and a second spelling of Alpha, so one parse covers trimming, comments, quote
    // removal and duplicates.
    IniFile ini = IniFile::parse(
        "[Language]\r\n"
        "zeta=last letter\r\n"
        "Alpha = first letter \r\n"
        "; a comment=ignored\r\n"
        "mid=\"quoted value\"\r\n"
        "ALPHA=duplicate is ignored\r\n"
        "[Other]\r\nkey=x\r\n");
    // The first spelling of a duplicate key wins and the comment line yields no key, so only three
    // keys remain, in the order they appear.
    EXPECT_EQ(ini.keys("LANGUAGE"), (std::vector<std::string>{"zeta", "Alpha", "mid"}));
    EXPECT_EQ(ini.readString("language", "alpha", "?"), "first letter");
    EXPECT_EQ(ini.readString("Language", "MID", "?"), "quoted value");
    EXPECT_EQ(ini.readString("Language", "missing", "default"), "default");
    EXPECT_EQ(ini.readString("Nowhere", "zeta", "default"), "default");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Language", "Other"}));
}

TEST(IniFile, KeyIsNotMatchedByItsFirstCharacters) {
    // A lookup has to match the whole key: the shorter names are prefixes of msgError_35 and still
    // return the default.
    IniFile ini = IniFile::parse("[Language]\nmsgError_35=long\n");
    EXPECT_EQ(ini.readString("Language", "msgError", "**"), "**");
    EXPECT_EQ(ini.readString("Language", "msgError_3", "**"), "**");
    EXPECT_EQ(ini.readString("Language", "msgError_35", "**"), "long");
}

TEST(IniFile, LongValuesAreCutAt2047Characters) {
    const std::string value(3000, 'x');
    IniFile ini = IniFile::parse("[S]\nk=" + value + "\n");
    // 3000 characters go in and exactly 2047 come out, so an over-long value is cut rather than
    // rejected.
    EXPECT_EQ(ini.readString("S", "k", ""), std::string(2047, 'x'));
}

TEST(IniFile, ReadIntegerFallsBackOnMalformedNumbers) {
    IniFile ini = IniFile::parse("[S]\na=42\nb=-7\nc=4x\nd=\n");
    EXPECT_EQ(ini.readInteger("S", "a", 0), 42);
    EXPECT_EQ(ini.readInteger("S", "b", 0), -7);
    // A trailing non-digit, an empty value and a missing key all give the default, never a partial
    // number or zero.
    EXPECT_EQ(ini.readInteger("S", "c", 9), 9);
    EXPECT_EQ(ini.readInteger("S", "d", 9), 9);
    EXPECT_EQ(ini.readInteger("S", "e", 9), 9);
}

TEST(IniFile, WriteEraseAndSaveRoundTrip) {
    IniFile ini = IniFile::parse("[BLOCK]\nB1=\nB2=\n[FUSE]\nF1=\n");
    ini.writeString("block", "B3", "");
    // Writing b1 updates the existing B1 entry and keeps its spelling, since the reload expects
    // B1.
    ini.writeString("block", "b1", "renamed value");
    ini.writeString("NEW", "k", "v");
    // Erasing fuse and deleting b2 through other spellings shows that removal ignores case too.
    ini.eraseSection("fuse");
    ini.deleteKey("BLOCK", "b2");
    const auto dir = std::filesystem::temp_directory_path() / "quendral-ini-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "t.ini";
    ASSERT_TRUE(ini.save(file));
    auto back = IniFile::load(file);
    ASSERT_TRUE(back.has_value());
    // After the reload NEW follows BLOCK and B3 follows B1, so new sections and keys are appended
    // at the end.
    EXPECT_EQ(back->sections(), (std::vector<std::string>{"BLOCK", "NEW"}));
    EXPECT_EQ(back->keys("BLOCK"), (std::vector<std::string>{"B1", "B3"}));
    EXPECT_EQ(back->readString("BLOCK", "B1", "?"), "renamed value");
    EXPECT_EQ(back->readString("NEW", "K", "?"), "v");
    // A missing file comes back as an empty optional, not as an empty IniFile.
    EXPECT_FALSE(IniFile::load(dir / "missing.ini").has_value());
    std::filesystem::remove_all(dir);
}
