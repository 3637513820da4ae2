// The recent-file list: adding, the four newest entries, the settings round
// trip and the shortened form the File menu shows.
#include <gtest/gtest.h>

#include "app/RecentFiles.h"
#include "platform/SettingsStore.h"

namespace quendral::app {
namespace {

using Strings = std::vector<std::string>;

RecentFileList ListOf(const Strings& paths) {
    RecentFileList list;
    for (const auto& p : paths)
        list.add(p);
    return list;
}

TEST(RecentFiles, AddsAPathUnlessItIsTheNewestAlready) {
    EXPECT_EQ(ListOf({"A", "A"}).entries(), Strings({"A"}));
    EXPECT_EQ(ListOf({"A", "B", "A"}).entries(), Strings({"A", "B", "A"}));
    EXPECT_EQ(ListOf({"A", "B", "A"}).newest(), Strings({"A", "B", "A"}));
    EXPECT_EQ(ListOf({"a", "A"}).entries(), Strings({"a", "A"}));  // exact comparison
    // The list grows; only the four newest are shown, newest first.
    EXPECT_EQ(ListOf({"1", "2", "3", "4", "5", "6"}).newest(), Strings({"6", "5", "4", "3"}));
    EXPECT_EQ(ListOf({"1", "2", "3", "4", "5", "6"}).size(), 6u);
}

TEST(RecentFiles, SavesTheFourNewestNewestFirst) {
    platform::MemorySettingsStore settings;
    ListOf({"A", "B", "C"}).save(settings);
    EXPECT_EQ(settings.readString("File_1"), "C");
    EXPECT_EQ(settings.readString("File_2"), "B");
    EXPECT_EQ(settings.readString("File_3"), "A");
    ASSERT_TRUE(settings.exists("File_4"));
    EXPECT_EQ(settings.readString("File_4"), "");

    ListOf({"1", "2", "3", "4", "5"}).save(settings);
    EXPECT_EQ((Strings{settings.readString("File_1"), settings.readString("File_2"),
                       settings.readString("File_3"), settings.readString("File_4")}),
              Strings({"5", "4", "3", "2"}));
}

TEST(RecentFiles, LoadRebuildsTheListOldestFirst) {
    platform::MemorySettingsStore settings;
    ListOf({"A", "B", "C"}).save(settings);
    RecentFileList next;
    next.load(settings);
    EXPECT_EQ(next.entries(), Strings({"A", "B", "C"}));
}

TEST(RecentFiles, AnEmptyListKeepsTheValuesOfAnEarlierRun) {
    platform::MemorySettingsStore settings;
    ListOf({"A", "B"}).save(settings);
    RecentFileList().save(settings);
    RecentFileList next;
    next.load(settings);
    EXPECT_EQ(next.entries(), Strings({"A", "B"}));
}

TEST(RecentFiles, LoadSkipsEmptyAndMissingPlaces) {
    platform::MemorySettingsStore settings;
    settings.writeString("File_1", "/x/new.QDL");
    settings.writeString("File_2", "");
    settings.writeString("File_4", "/x/old.QDL");
    RecentFileList list;
    list.load(settings);
    EXPECT_EQ(list.entries(), Strings({"/x/old.QDL", "/x/new.QDL"}));
}

TEST(RecentFiles, ShortenedPath) {
    struct Case {
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"/home/anna/Documents/Results/Plant.QDL", ".../Results/Plant.QDL"},
        {"/tmp/Plant.QDL", "/tmp/Plant.QDL"},  // never longer than 15 at a "/"
        {"Plant.QDL", "Plant.QDL"},
        {"", ""},
        // The tail "/cccccccccc.QDL" is exactly 15: not longer, so go on.
        {"/a/bb/cccccccccc.QDL", ".../bb/cccccccccc.QDL"},
        {"/bb/cccccccccc.QDL", "/bb/cccccccccc.QDL"},
        // 16 characters at the "/": cut there.
        {"/x/ddddddddddd.QDL", ".../ddddddddddd.QDL"},
        // Characters, not bytes: "ä" is two bytes of UTF-8.
        {"/x/\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4.QDL",
         "/x/\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4.QDL"},
        // The root "/" leaves nothing to shorten.
        {"/folder/sub/x.QDL", "/folder/sub/x.QDL"},
        {"/a/folder/sub/x.QDL", ".../folder/sub/x.QDL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenedPath(c.path), c.shown) << c.path;
    EXPECT_EQ(RecentFileCaption(2, "/home/anna/Documents/Results/Plant.QDL"),
              "2: .../Results/Plant.QDL");
}

}  // namespace
}  // namespace quendral::app
