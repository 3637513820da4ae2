// What start-up reads from the settings and the main INI file, the Options
// values, the language list and the storing of a language choice.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/LanguageChoice.h"
#include "app/OptionsSettings.h"
#include "app/StartupSettings.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace quendral::app {
namespace {

// Only the resource folder matters here; the data and config folders point at paths that do not
// exist.
platform::ProgramPaths PathsAt(const fs::path& resources) {
    platform::ProgramPaths p;
    p.resourceDir = resources;
    p.dataDir = "/nonexistent/data";
    p.configDir = "/nonexistent/config";
    return p;
}

// ENGLISH sets every key, SLOVENIAN adds a code page, and GERMAN lacks both helpfile and codepage,
// so each test can pick which defaults come into play.
const char kThreeLanguages[] =
    "[Quendral]\nversion=4.36\n"
    "[ENGLISH]\nfile=English.ini\ndispname=English\nhelpfile=Quendral HELP.html\n"
    "[SLOVENIAN]\nfile=Slovenian.ini\ndispname=Slovensko\nhelpfile=Pomoc.html\ncodepage=1250\n"
    "[GERMAN]\nfile=German.ini\ndispname=Deutsch\n";

TEST(LanguageSetup, FirstStartChoosesEnglishAndStoresIt) {
    platform::MemorySettingsStore settings;
    const auto ini = platform::IniFile::parse(kThreeLanguages);
    // With no Language stored, ENGLISH is chosen, and its language and help files are resolved
    // under resourceDir/lang and resourceDir/help.
    const auto setup = ReadLanguageSetup(settings, ini, PathsAt("/res"));
    EXPECT_EQ(setup.languageName, "ENGLISH");
    EXPECT_EQ(setup.languageFileName, "English.ini");
    EXPECT_EQ(setup.languageFile, fs::path("/res/lang/English.ini"));
    EXPECT_EQ(setup.helpFilePath, fs::path("/res/help/Quendral HELP.html"));
    EXPECT_TRUE(setup.helpIndexOffered);
    // Without a codepage key the code page defaults to 1252.
    EXPECT_EQ(setup.codePage, 1252);
    // A first start writes both the language name and LangIndex 0 back to the settings.
    EXPECT_EQ(settings.readString("Language"), "ENGLISH");
    ASSERT_TRUE(settings.exists("LangIndex"));
    EXPECT_EQ(settings.readInteger("LangIndex", -1), 0);
}

TEST(LanguageSetup, StoredLanguageTakesItsFileHelpAndCodePage) {
    platform::MemorySettingsStore settings;
    settings.writeString("Language", "SLOVENIAN");
    const auto setup =
        ReadLanguageSetup(settings, platform::IniFile::parse(kThreeLanguages), PathsAt("/res"));
    EXPECT_EQ(setup.languageName, "SLOVENIAN");
    EXPECT_EQ(setup.languageFile, fs::path("/res/lang/Slovenian.ini"));
    EXPECT_EQ(setup.helpFilePath, fs::path("/res/help/Pomoc.html"));
    // Another help file has no index of ours.
    EXPECT_FALSE(setup.helpIndexOffered);
    EXPECT_EQ(setup.codePage, 1250);
    EXPECT_FALSE(settings.exists("LangIndex"));  // nothing written
}

TEST(LanguageSetup, MissingSectionOrKeysGiveTheDefaults) {
    platform::MemorySettingsStore settings;
    settings.writeString("Language", "GERMAN");  // no helpfile, no codepage
    auto setup =
        ReadLanguageSetup(settings, platform::IniFile::parse(kThreeLanguages), PathsAt("/res"));
    EXPECT_EQ(setup.languageFileName, "German.ini");
    EXPECT_EQ(setup.helpFilePath, fs::path("/res/help/Quendral HELP.html"));
    EXPECT_TRUE(setup.helpIndexOffered);
    EXPECT_EQ(setup.codePage, 1252);

    // An unknown stored name with no INI at all is kept as the name, while the language file and
    // help file fall back to English.ini and the default help file.
    settings.writeString("Language", "KLINGON");
    setup = ReadLanguageSetup(settings, std::nullopt, PathsAt("/res"));
    EXPECT_EQ(setup.languageName, "KLINGON");
    EXPECT_EQ(setup.languageFileName, "English.ini");
    EXPECT_EQ(setup.helpFilePath, fs::path("/res/help/Quendral HELP.html"));
}

TEST(Logos, ExistingValuesReplaceTheEmptyDefaults) {
    platform::MemorySettingsStore settings;
    settings.writeString("LogoImage", "/l/header.bmp");
    settings.writeString("LogoImage_K", "/l/kehe.bmp");
    // Each key present in the settings replaces its empty default; absent keys leave their fields
    // empty.
    const auto logos = ReadLogoPaths(settings);
    EXPECT_EQ(logos.LogoImage, "/l/header.bmp");
    EXPECT_EQ(logos.LogoImage_K, "/l/kehe.bmp");
    EXPECT_EQ(logos.LogoImage_P, "");
    EXPECT_EQ(logos.LogoImage_H, "");
}

TEST(Options, FirstRunDefaultsAndRoundTrip) {
    platform::MemorySettingsStore settings;
    OptionsValues values;
    // Empty settings give certType 0 and loadTexts true.
    LoadOptions(settings, values);
    EXPECT_EQ(values.certType, 0);
    EXPECT_TRUE(values.loadTexts);

    // A false loadTexts is stored as the integer 0 under LoadTexts, beside CertType_GEN_PV.
    SaveOptions(settings, {3, false});
    EXPECT_EQ(settings.readInteger("CertType_GEN_PV", -9), 3);
    EXPECT_EQ(settings.readInteger("LoadTexts", -9), 0);
    OptionsValues back;
    LoadOptions(settings, back);
    EXPECT_EQ(back.certType, 3);
    EXPECT_FALSE(back.loadTexts);
}

TEST(Options, StoredCertificateTypeIsClamped) {
    struct Case {
        std::int64_t stored;
        int used;
    };
    // Stored values are clamped into -1..4: 9 and 5 give 4, -3 gives -1, and values inside the
    // range pass unchanged.
    for (const Case c :
         {Case{9, 4}, Case{5, 4}, Case{4, 4}, Case{0, 0}, Case{-1, -1}, Case{-3, -1}, Case{2, 2}}) {
        platform::MemorySettingsStore settings;
        settings.writeInteger("CertType_GEN_PV", c.stored);
        OptionsValues values;
        LoadOptions(settings, values);
        EXPECT_EQ(values.certType, c.used) << c.stored;
    }
}

class LanguageListTest : public ::testing::Test {
  protected:
    // Only English.ini and German.ini exist, so SLOVENIAN, though named in the INI, has no file.
    void SetUp() override {
        test::WriteFile(dir_ / "lang" / "English.ini", "[Language]\n");
        test::WriteFile(dir_ / "lang" / "German.ini", "[Language]\n");
    }
    test::TempDir dir_;
};

TEST_F(LanguageListTest, OffersLanguagesWhoseFilesExistInFileOrder) {
    const auto list =
        BuildLanguageList(platform::IniFile::parse(kThreeLanguages), "ENGLISH", dir_ / "lang");
    EXPECT_FALSE(list.builtIn);
    EXPECT_EQ(list.sectionNames, (std::vector<std::string>{"ENGLISH", "GERMAN"}));
    EXPECT_EQ(list.displayNames, (std::vector<std::string>{"English", "Deutsch"}));
}

TEST_F(LanguageListTest, ALanguageMissingFromTheIniGivesTheBuiltInEntry) {
    const auto list =
        BuildLanguageList(platform::IniFile::parse(kThreeLanguages), "KLINGON", dir_ / "lang");
    EXPECT_TRUE(list.builtIn);
    EXPECT_EQ(list.sectionNames, (std::vector<std::string>{"ENGLISH"}));
    EXPECT_TRUE(BuildLanguageList(std::nullopt, "ENGLISH", dir_ / "lang").builtIn);
}

TEST_F(LanguageListTest, NoLanguageFileGivesAnEmptyList) {
    const auto list = BuildLanguageList(
        platform::IniFile::parse("[Q]\n[ENGLISH]\nfile=Missing.ini\n"), "ENGLISH", dir_ / "lang");
    EXPECT_FALSE(list.builtIn);
    EXPECT_TRUE(list.sectionNames.empty());
}

TEST(LanguageChoice, InitialIndex) {
    platform::MemorySettingsStore settings;
    // No stored index gives 0, a stored 7 with three entries is clamped to the last index, 2, and
    // an empty list gives -1.
    EXPECT_EQ(InitialLanguageIndex(settings, 3), 0);
    settings.writeInteger("LangIndex", 1);
    EXPECT_EQ(InitialLanguageIndex(settings, 3), 1);
    settings.writeInteger("LangIndex", 7);
    EXPECT_EQ(InitialLanguageIndex(settings, 3), 2);  // beyond the list: the last
    EXPECT_EQ(InitialLanguageIndex(settings, 0), -1);
}

TEST(LanguageChoice, StoresOnlyAChange) {
    LanguageList list;
    list.sectionNames = {"ENGLISH", "GERMAN"};
    list.displayNames = {"English", "Deutsch"};
    platform::MemorySettingsStore settings;
    settings.writeString("Language", "ENGLISH");
    settings.writeInteger("LangIndex", 0);

    // Index 0 names the stored language, so nothing is written and nullopt comes back.
    EXPECT_EQ(StoreLanguageChoice(settings, list, 0), std::nullopt);
    EXPECT_EQ(settings.readString("Language"), "ENGLISH");

    // A different choice returns the new section name and writes both Language and LangIndex.
    EXPECT_EQ(StoreLanguageChoice(settings, list, 1), std::optional<std::string>("GERMAN"));
    EXPECT_EQ(settings.readString("Language"), "GERMAN");
    EXPECT_EQ(settings.readInteger("LangIndex", -1), 1);
}

TEST(LanguageChoice, NoSelectionOrAnEmptyListChangesNothing) {
    LanguageList list;
    list.sectionNames = {"ENGLISH", "GERMAN"};
    list.displayNames = {"English", "Deutsch"};
    platform::MemorySettingsStore settings;
    settings.writeString("Language", "ENGLISH");
    settings.writeInteger("LangIndex", 0);
    // -1 and 2 lie outside the two entries, and an empty list has no index 0; none of these writes
    // anything.
    EXPECT_EQ(StoreLanguageChoice(settings, list, -1), std::nullopt);
    EXPECT_EQ(StoreLanguageChoice(settings, list, 2), std::nullopt);
    EXPECT_EQ(StoreLanguageChoice(settings, LanguageList{}, 0), std::nullopt);
    EXPECT_EQ(settings.readString("Language"), "ENGLISH");
    EXPECT_EQ(settings.readInteger("LangIndex", -9), 0);
}

TEST(LanguageChoice, WithoutAStoredIndexTheStoredLanguageDecides) {
    LanguageList list;
    list.sectionNames = {"ENGLISH", "GERMAN"};
    list.displayNames = {"English", "Deutsch"};
    platform::MemorySettingsStore settings;
    settings.writeString("Language", "GERMAN");
    // With no LangIndex stored, the stored Language name decides. GERMAN again counts as no change
    // and still writes no index, while ENGLISH is a change and writes LangIndex 0.
    EXPECT_EQ(StoreLanguageChoice(settings, list, 1), std::nullopt);
    EXPECT_FALSE(settings.exists("LangIndex"));
    EXPECT_EQ(StoreLanguageChoice(settings, list, 0), std::optional<std::string>("ENGLISH"));
    EXPECT_EQ(settings.readInteger("LangIndex", -1), 0);
}

}  // namespace
}  // namespace quendral::app
