/*
 * Tests the settings stores through one check that each store must pass: strings, integers and
 * byte blocks round-trip, names ignore case, missing or wrong-kind values read as the caller's
 * default, and overwrite and removal work through any spelling. The memory store runs only that
 * check. The file store must also share its file with a second store on the same path, leave no
 * other file in its folder, and skip damaged lines when its text is decoded.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/FileOps.h"

using namespace quendral::platform;

namespace {

class TempDir {
public:
    TempDir() {
        // The folder name joins the gtest random seed and the current test name, so tests get
        // separate folders; it is removed first so files from an earlier run cannot affect the
        // result.
        path_ = std::filesystem::temp_directory_path() /
                ("quendral-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Exercises any store: every value kind round-trips, names ignore case,
// missing values read as the caller's default, a value of another kind counts
// as missing.
void checkStore(SettingsStore& store) {
    // The text holds backslashes, a non-ASCII byte, tab, CR, LF, an embedded NUL and a trailing
    // space; the NUL is appended on its own because a string literal would end there.
    const std::string oddText = std::string("C:\\Docs\\caf\xE9\tline\r\nnext ") + '\0' + "end ";
    // The bytes include zero, 0xFF and the CR and LF values, so a line-based file format has to
    // encode them.
    const SettingBytes bytes{0x00, 0xFF, 0x10, 0x0A, 0x0D};
    ASSERT_TRUE(store.writeString("Language", "ENGLISH"));
    ASSERT_TRUE(store.writeString("LastFile", oddText));
    ASSERT_TRUE(store.writeString("Empty", ""));
    ASSERT_TRUE(store.writeInteger("LangIndex", 0));
    // The lowest int64 has no positive counterpart, so it shows that sign and full range survive.
    ASSERT_TRUE(store.writeInteger("Big", std::numeric_limits<std::int64_t>::min()));
    ASSERT_TRUE(store.writeBytes("ToolBars", bytes));
    ASSERT_TRUE(store.writeBytes("NoBytes", {}));

    EXPECT_EQ(store.readString("language"), "ENGLISH");
    EXPECT_EQ(store.readString("LASTFILE"), oddText);
    EXPECT_TRUE(store.exists("Empty"));
    EXPECT_EQ(store.readString("Empty", "default"), "");
    EXPECT_EQ(store.readInteger("langindex", 5), 0);
    EXPECT_EQ(store.readInteger("Big", 5), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.readBytes("toolbars"), bytes);
    EXPECT_TRUE(store.exists("NoBytes"));
    EXPECT_TRUE(store.readBytes("NoBytes").empty());

    EXPECT_FALSE(store.exists("Missing"));
    EXPECT_EQ(store.readString("Missing"), "");
    EXPECT_EQ(store.readString("Missing", "dflt"), "dflt");
    EXPECT_EQ(store.readInteger("Missing", -3), -3);
    EXPECT_EQ(store.readInteger("Language", -3), -3);  // a string is not an integer

    ASSERT_TRUE(store.writeInteger("LANGINDEX", 2));  // overwrite through another spelling
    EXPECT_EQ(store.readInteger("LangIndex", 0), 2);
    ASSERT_TRUE(store.remove("langIndex"));
    EXPECT_FALSE(store.exists("LangIndex"));
}

}  // namespace

TEST(SettingsStore, MemoryStoreRoundTripsEveryKind) {
    MemorySettingsStore store;
    checkStore(store);
}

TEST(SettingsStore, FileStoreRoundTripsEveryKindAndSharesTheFile) {
    TempDir dir;
    // The config subfolder does not exist yet inside the fresh folder, and the writes in
    // checkStore are asserted to succeed, so the store is expected to create it.
    const auto file = dir.path() / "config" / "settings.conf";
    FileSettingsStore store(file);
    checkStore(store);

    // A second store on the same file sees the values, and writes of both survive.
    FileSettingsStore other(file);
    EXPECT_EQ(other.readString("LastFile").substr(0, 7), "C:\\Docs");
    ASSERT_TRUE(other.writeString("FromOther", "1"));
    // Each store writes after the other has written, then reads the other's value, so a write has
    // to keep what is already on disk.
    ASSERT_TRUE(store.writeString("FromFirst", "2"));
    EXPECT_EQ(store.readString("FromOther"), "1");
    EXPECT_EQ(other.readString("FromFirst"), "2");

    // Only the settings file is left in the folder: no temporary files.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "settings.conf");
    }
    EXPECT_EQ(files, 1);
}

TEST(SettingsStore, DamagedFileLinesAreSkippedNotFatal) {
    // decode takes the file text directly; each line holds a name, a one-letter kind and a value,
    // separated by tabs.
    auto values = FileSettingsStore::decode(
        "# comment\n"
        "Good\ts\tvalue\n"
        "NoTabs\n"
        "BadKind\tq\tx\n"
        "BadInt\ti\t12x\n"
        "BadHex\tb\tABC\n"
        "BadEscape\ts\ttrailing\\x4\n"
        "Num\ti\t-12\n");
    // Only Good and Num survive: the comment, a line without tabs, the unknown kind q, the integer
    // 12x, the three-digit hex text ABC and the cut-off escape are each dropped without failing.
    ASSERT_EQ(values.size(), 2u);
    // The map is keyed by the lowercased name, and .second holds the value in a variant of the
    // decoded type.
    EXPECT_EQ(std::get<std::string>(values.at("good").second), "value");
    EXPECT_EQ(std::get<std::int64_t>(values.at("num").second), -12);
}
