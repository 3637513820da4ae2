/*
 * Tests how new item names are numbered, and how per-kind default names and offered name lists
 * pass between an INI file, a settings store and StructureNames. NextItemName is run against a
 * table of sibling names. The remaining tests follow the start-up order. EnsureStructureNamesIni
 * and InitStructNamesRegistry add missing entries, FillStructNameCombos and
 * LoadStructNamesFromRegistry copy them into StructureNames, and StoreStructureNames writes edits
 * back to the user's file and to the settings.
 */
#include "document/edit/StructureNames.h"

#include <gtest/gtest.h>

#include "DoceditTestSupport.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

namespace quendral {
namespace {

using platform::IniFile;
using platform::MemorySettingsStore;
using test::AddItem;
using test::AddRoot;

// Holds the existing children's names, the base passed in, and the name NextItemName must return.
struct NamingCase {
    std::vector<std::string> siblings;
    std::string base;
    std::string expected;
};

TEST(NextItemName, Cases) {
    const std::vector<NamingCase> cases = {
        {{"FUSE1", "FUSE2", "FUSE10"}, "FUSE", "FUSE11"},
        {{"FUSE1", "FUSE2", "FUSE10", "FUSEX"}, "FUSE", "FUSE11"},  // FUSEX counts 0
        {{"BLOCK1", "BLOCK2", "BLOCK7"}, "BLOCK", "BLOCK8"},
        {{}, "FUSE", "FUSE1"},
        {{"FUSE"}, "FUSE", "FUSE1"},   // an empty rest is no number
        {{"fuse5"}, "FUSE", "FUSE1"},  // the beginning must match in case
        {{"RCD3", "FUSE2"}, "FUSE", "FUSE3"},
        {{"FUSE-4"}, "FUSE", "FUSE1"},  // a negative number does not lower it
        {{"FUSE2147483647"}, "FUSE", "FUSE2147483648"},
        {{"FUSE99999999999"}, "FUSE", "FUSE1"},  // beyond 32 bits: not a number
        {{"A", "7", "12"}, "", "13"},            // an empty base numbers every child
    };
    for (const auto& c : cases) {
        Document doc;
        TreeItem* root = AddRoot(doc);
        TreeItem* block = AddItem(doc, root, 2, "B", 1);
        // The Block under the root has ID 1, so children start at 2.
        std::int32_t id = 2;
        for (const auto& s : c.siblings)
            AddItem(doc, block, 5, s, id++);
        // A child counts only if it begins with the base in the same case and the rest reads as a
        // non-negative 32-bit number. The result is the highest such number plus one, computed
        // without 32-bit overflow, so 2147483647 gives 2147483648. With no match the suffix is 1.
        EXPECT_EQ(NextItemName(block, c.base), c.expected);
    }
    // With no parent there are no siblings, so the suffix is 1.
    EXPECT_EQ(NextItemName(nullptr, "OBJECT"), "OBJECT1");
}

TEST(StructureNamesIni, FirstStartFillsSectionsAndSettings) {
    const LanguageFile texts = test::EnglishTexts();
    IniFile ini;
    MemorySettingsStore settings;
    // On an empty INI file, each kind's section gets the upper-cased language default as its only
    // key. The settings store receives the same default in the language's own case.
    EnsureStructureNamesIni(ini, texts);
    InitStructNamesRegistry(settings, texts);
    EXPECT_EQ(ini.keys("FUSE"), std::vector<std::string>{"FUSE"});
    // Section names and key names can differ, as CONNECTION_EL with the key "CONNECTION EL" shows.
    EXPECT_EQ(ini.keys("CONNECTION_EL"), std::vector<std::string>{"CONNECTION EL"});
    EXPECT_EQ(ini.keys("FLOR"), std::vector<std::string>{"FLOOR"});
    EXPECT_EQ(settings.readString("FLOR"), "Floor");  // the language's own case
    EXPECT_EQ(settings.readString("LIGHTNING_ROT"), "Lightning rod");

    StructureNames names;
    FillStructNameCombos(names, ini);
    LoadStructNamesFromRegistry(names, settings);
    EXPECT_EQ(names.defaultName(11), "Floor");
    EXPECT_EQ(names.offeredNames(11), std::vector<std::string>{"FLOOR"});
    // Kinds 0 and 18 lie outside 1 to 17 and give an empty default.
    EXPECT_EQ(names.defaultName(0), "");
    EXPECT_EQ(names.defaultName(18), "");
}

TEST(StructureNamesIni, DefaultGoesInFrontOfOldNames) {
    const LanguageFile texts = test::EnglishTexts();
    IniFile ini =
        IniFile::parse("[FLOR]\nBasement=\nCellar=\n[ROOM]\nKitchen=\nROOM=\n[PHASE]\nL1=\n");
    EnsureStructureNamesIni(ini, texts);
    // The upper-cased default is inserted in front of names already in the section.
    EXPECT_EQ(ini.keys("FLOR"), (std::vector<std::string>{"FLOOR", "Basement", "Cellar"}));
    EXPECT_EQ(ini.keys("ROOM"), (std::vector<std::string>{"Kitchen", "ROOM"}));  // already there
    EXPECT_EQ(ini.keys("PHASE"), std::vector<std::string>{"L1"});  // settings lists stay
}

TEST(StructureNamesIni, SettingsValuesAlreadySetStay) {
    const LanguageFile texts = test::EnglishTexts();
    MemorySettingsStore settings;
    settings.writeString("ROOM", "Kitchen");
    // Init writes only values that are missing or empty, so the stored Kitchen stays.
    InitStructNamesRegistry(settings, texts);
    EXPECT_EQ(settings.readString("ROOM"), "Kitchen");
    // Clear keeps every kind's key but empties its value. The next Init treats an empty value as
    // unset and writes Room.
    ClearStructNamesRegistry(settings);
    for (std::int32_t k = 1; k <= 17; ++k) {
        EXPECT_TRUE(settings.exists(StructItemKindKey(k)));
        EXPECT_EQ(settings.readString(StructItemKindKey(k)), "");
    }
    InitStructNamesRegistry(settings, texts);
    EXPECT_EQ(settings.readString("ROOM"), "Room");
}

TEST(StructureNamesDialog, AddNameAndDefaults) {
    const LanguageFile texts = test::EnglishTexts();
    StructureNames names;
    names.setOfferedNames(12, {"ROOM", "Kitchen"});
    names.setDefaultName(12, "Kitchen");
    EXPECT_FALSE(names.mayAddName(12));  // already offered, same case
    names.setDefaultName(12, "Bath");
    EXPECT_TRUE(names.mayAddName(12));
    // addName puts the default at the front of the offered list.
    EXPECT_TRUE(names.addName(12));
    EXPECT_EQ(names.offeredNames(12), (std::vector<std::string>{"Bath", "ROOM", "Kitchen"}));
    EXPECT_FALSE(names.mayAddName(12));
    // Other case: allowed, and the new spelling replaces the old one, since
    // the file cannot keep both.
    names.setDefaultName(12, "KITCHEN");
    EXPECT_TRUE(names.addName(12));
    EXPECT_EQ(names.offeredNames(12), (std::vector<std::string>{"KITCHEN", "Bath", "ROOM"}));
    // Names the file cannot hold.
    for (const char* bad : {"A=B", ";x", "[x", " x", "x ", ""}) {
        names.setDefaultName(12, bad);
        EXPECT_FALSE(names.mayAddName(12)) << bad;
    }
    // An empty list leaves Add Name disabled.
    names.setDefaultName(13, "Desk");
    EXPECT_FALSE(names.mayAddName(13));

    // Only the defaults are reset, to the upper-cased language names. The offered lists stay as
    // they were.
    DefaultStructNames(names, texts);
    EXPECT_EQ(names.defaultName(12), "ROOM");
    EXPECT_EQ(names.defaultName(8), "CONNECTION EL");
    EXPECT_EQ(names.offeredNames(12), (std::vector<std::string>{"KITCHEN", "Bath", "ROOM"}));
}

TEST(StructureNamesDialog, OkStoresListsAndTextsExactly) {
    test::TempFolder tmp;
    const LanguageFile texts = test::EnglishTexts();
    StructureNamesFiles files{tmp.path() / "shipped.ini",
                              tmp.path() / "user" / "StructureNames.ini"};
    test::WriteFile(files.shipped, "[ROOM]\nROOM=\nKitchen=\n[PHASE]\nL1=\nL2=\n");
    MemorySettingsStore settings;

    // Reads the shipped file without changing it and creates the user's file with the missing
    // kinds added. The defaults come from the settings, here Room in the language's own case.
    StructureNames names = LoadStructureNamesAtStart(files, settings, texts);
    EXPECT_EQ(names.offeredNames(12), (std::vector<std::string>{"ROOM", "Kitchen"}));
    EXPECT_EQ(names.defaultName(12), "Room");
    // The shipped file stays as it is; the user's copy holds the additions.
    EXPECT_EQ(test::ReadFile(files.shipped), "[ROOM]\nROOM=\nKitchen=\n[PHASE]\nL1=\nL2=\n");
    ASSERT_TRUE(std::filesystem::exists(files.user));

    names.setOfferedNames(12, {"Hall", "ROOM"});
    names.setDefaultName(12, "Hall");
    // The user file receives every section, including the untouched PHASE and FUSE, and the
    // default goes into the settings.
    StoreStructureNames(names, files, settings);
    const IniFile stored = files.load();
    EXPECT_EQ(stored.keys("ROOM"), (std::vector<std::string>{"Hall", "ROOM"}));
    EXPECT_EQ(stored.keys("PHASE"), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(stored.keys("FUSE"), std::vector<std::string>{"FUSE"});
    EXPECT_EQ(settings.readString("ROOM"), "Hall");

    // The name box: an offered name becomes the default and is stored.
    EXPECT_TRUE(TakeOfferedNameAsDefault(names, 12, "ROOM", settings));
    EXPECT_EQ(settings.readString("ROOM"), "ROOM");
    EXPECT_FALSE(TakeOfferedNameAsDefault(names, 12, "Attic", settings));
    EXPECT_EQ(names.defaultName(12), "ROOM");
}

TEST(StructureNamesIni, ShippedFileOffersEveryKindsDefault) {
    const auto ini = IniFile::load(std::filesystem::path(QUENDRAL_SOURCE_DIR) / "resources" /
                                   "StructureNames.ini");
    ASSERT_TRUE(ini.has_value());
    const LanguageFile texts = test::EnglishTexts();
    IniFile copy = *ini;
    // Running the start-up completion on the shipped file must change nothing for English, which
    // means the file already holds every kind's upper-cased default.
    EnsureStructureNamesIni(copy, texts);
    EXPECT_EQ(copy.toText(), ini->toText());  // nothing to add for English
    for (const char* section :
         {"PHASE", "CROSS_SECTION", "WIRING_TYPE", "INSULATION_TYPE", "CIRCUIT_BREAKER",
          "TRIPING_TIME", "RCD_TYPE", "DIFF_CURRENT", "NOM_CURRENT"})
        EXPECT_FALSE(ini->keys(section).empty()) << section;
}

}  // namespace
}  // namespace quendral
