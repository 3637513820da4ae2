/*
 * Tests the helpers for the hidden folder beside a document, whose files are named '<item
 * name>_<ID>_<rest>'. They read the ID back, build a name for an item, join a name to the folder
 * without leaving it, list and delete files, and rename files when items change IDs or names.
 * PlanAttachmentNames only works out old-to-new pairs from a file list, and RenameAttachments
 * applies such pairs in a real folder.
 */
#include "model/AttachmentFolder.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace quendral {
namespace {

TEST(AttachmentFolder, FolderBesideTheDocument) {
    EXPECT_EQ(AttachmentFolderOf("/data/Tests/Plant.QDL"), fs::path("/data/Tests/.Plant.QDL_data"));
}

TEST(AttachmentFolder, ItemIDOfAFileName) {
    // The ID is the number between the first and second '_': 'Floor_2_5_plan.jpg' gives 2, '_3_'
    // gives 3, and a leading space as in 'x_ 7_y' is accepted. A missing second '_', an empty or
    // non-numeric field, or 99999999999, which is beyond std::int32_t, gives 0.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"Kitchen_12_photo.jpg", 12}, {"photo.jpg", 0}, {"a_b.jpg", 0}, {"a_x_b.jpg", 0},
        {"Floor_2_5_plan.jpg", 2},    {"_3_", 3},       {"a__b", 0},    {"x_ 7_y", 7},
        {"x_99999999999_y", 0},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(AttachmentItemID(name), id) << name;
}

TEST(AttachmentFolder, BuildAttachmentNameMakesTheItemNameSafe) {
    struct Case {
        std::string_view file, name;
        std::int32_t id;
        std::string_view expected;
    };
    // The old name's part after its second '_' is kept, or the whole file name when it has none.
    // In the item name, '_', slashes, backslashes and control bytes become '-', and in '../etc'
    // the second dot does too. The control-byte literal is split because a hex escape takes in
    // every hex digit that follows it.
    const Case cases[] = {
        {"Room 1_12_photo.jpg", "Kitchen", 3, "Kitchen_3_photo.jpg"},
        {"A_7_x_y.png", "B", 9, "B_9_x_y.png"},
        // An "_" in the item name would end the name early.
        {"A_7_plan.jpg", "Floor_2", 5, "Floor-2_5_plan.jpg"},
        {"A_7_x", "../etc", 1, ".--etc_1_x"},
        {"A_7_x",
         "a\\b\x01"
         "c/d",
         1, "a-b-c-d_1_x"},
        {"A_7_x", "", 4, "_4_x"},
        {"photo.jpg", "K", 2, "K_2_photo.jpg"},
    };
    for (const auto& c : cases) {
        const std::string built = BuildAttachmentName(c.file, c.name, c.id);
        EXPECT_EQ(built, c.expected) << c.name;
        EXPECT_EQ(AttachmentItemID(built), c.id) << built;
    }
}

TEST(AttachmentFolder, PathsStayInsideTheFolder) {
    using namespace std::string_view_literals;
    // The sv literal keeps the NUL inside "a\0b", where a plain C string would stop after 'a'.
    for (std::string_view bad : {""sv, "."sv, ".."sv, "../x"sv, "a/b"sv, "a\0b"sv})
        EXPECT_FALSE(AttachmentPath("/f", bad).has_value()) << bad;
    EXPECT_EQ(AttachmentPath("/f", "a..b"), fs::path("/f/a..b"));
    EXPECT_EQ(AttachmentPath("/f", "..x"), fs::path("/f/..x"));
}

TEST(AttachmentFolder, ListingAndDeleting) {
    test::TempFolder tmp;
    const auto folder = tmp / ".Plant.QDL_data";
    fs::create_directories(folder / "sub");
    test::WriteFile(folder / "B_2_b.jpg", "b");
    test::WriteFile(folder / "A_1_a.jpg", "a");
    test::WriteFile(folder / "A_1_z.jpg", "z");
    test::WriteFile(folder / "sub" / "C_3_c.jpg", "c");
    test::WriteFile(tmp / "outside.txt", "keep");
    fs::create_symlink(tmp / "outside.txt", folder / "L_1_link.txt");
    fs::create_directory_symlink(tmp.path(), folder / "up");

    // The list is sorted and holds only regular files lying directly in the folder. The subfolder,
    // the file link and the folder link are left out, even though the file link carries ID 1.
    EXPECT_EQ(ListFolderFiles(folder),
              (std::vector<std::string>{"A_1_a.jpg", "A_1_z.jpg", "B_2_b.jpg"}));
    EXPECT_EQ(ListItemAttachments(1, folder), (std::vector<std::string>{"A_1_a.jpg", "A_1_z.jpg"}));
    EXPECT_TRUE(ListFolderFiles(tmp / "missing").empty());

    DeleteFolderTree(folder);
    EXPECT_FALSE(fs::exists(folder));
    // Links are removed, never followed.
    EXPECT_EQ(test::ReadFile(tmp / "outside.txt"), "keep");
    DeleteFolderTree(tmp / "missing");
}

TEST(AttachmentFolder, PlanSwapsNamesAndNeverReplacesAFile) {
    const std::vector<std::string> files = {"A_3_photo.jpg", "B_5_plan.pdf", "Keep_1_x.txt",
                                            "N_2_x.txt",     "X_9_x.txt",    "X_4_x.txt",
                                            "Y_8_y.txt"};
    const std::vector<AttachmentOwner> owners = {
        {3, 5, "A"},                     // 3 and 5 swap
        {5, 3, "B"},    {2, 1, "Keep"},  // would take a name that stays: keeps its own
        {9, 4, "X"},                     // would take the name X_4 leaves ...
        {4, 7, "X"},                     // ... which moves away
        {9, 6, "Late"},                  // an ID that an earlier item took already
        {8, 8, "Y"},                     // the same name again
    };
    // Each owner is old ID, new ID and new name, and the plan follows the order of the file list.
    // Keep_1_x.txt has no owner and stays, so N_2 keeps its own name instead of replacing it. X_9
    // may take X_4 because that file moves on to X_7, and the second owner with old ID 9 is
    // ignored.
    EXPECT_EQ(PlanAttachmentNames(files, owners, true),
              (std::vector<AttachmentRename>{{"A_3_photo.jpg", "A_5_photo.jpg"},
                                             {"B_5_plan.pdf", "B_3_plan.pdf"},
                                             {"N_2_x.txt", "N_2_x.txt"},
                                             {"X_9_x.txt", "X_4_x.txt"},
                                             {"X_4_x.txt", "X_7_x.txt"},
                                             {"Y_8_y.txt", "Y_8_y.txt"}}));
    // Into an empty folder nothing stays in the way.
    EXPECT_EQ(PlanAttachmentNames(files, owners, false)[2],
              (AttachmentRename{"N_2_x.txt", "Keep_1_x.txt"}));
}

TEST(AttachmentFolder, RenamingInTwoPhases) {
    test::TempFolder tmp;
    for (std::string_view n : {"A_3_photo.jpg", "B_5_plan.pdf", "X_9_x.txt", "X_4_x.txt"})
        test::WriteFile(tmp / n, n);
    // The file is read-only, yet it must still be renamed and keep this mode.
    fs::permissions(tmp / "A_3_photo.jpg", fs::perms::owner_read | fs::perms::group_read);
    // X_9 takes the name that X_4 is leaving, so the pairs cannot just run one by one in list
    // order. The contents read below show that each file ended under its planned name, and the
    // missing gone.txt does not stop the rest.
    RenameAttachments(tmp.path(), {{"A_3_photo.jpg", "A_5_photo.jpg"},
                                   {"B_5_plan.pdf", "B_3_plan.pdf"},
                                   {"X_9_x.txt", "X_4_x.txt"},
                                   {"X_4_x.txt", "X_7_x.txt"},
                                   {"gone.txt", "g_1_gone.txt"}});
    EXPECT_EQ(
        ListFolderFiles(tmp.path()),
        (std::vector<std::string>{"A_5_photo.jpg", "B_3_plan.pdf", "X_4_x.txt", "X_7_x.txt"}));
    EXPECT_EQ(test::ReadFile(tmp / "A_5_photo.jpg"), "A_3_photo.jpg");
    EXPECT_EQ(test::ReadFile(tmp / "B_3_plan.pdf"), "B_5_plan.pdf");
    EXPECT_EQ(test::ReadFile(tmp / "X_4_x.txt"), "X_9_x.txt");
    EXPECT_EQ(test::ReadFile(tmp / "X_7_x.txt"), "X_4_x.txt");
    // The permissions stay as they were.
    EXPECT_EQ(fs::status(tmp / "A_5_photo.jpg").permissions(),
              fs::perms::owner_read | fs::perms::group_read);
}

}  // namespace
}  // namespace quendral
