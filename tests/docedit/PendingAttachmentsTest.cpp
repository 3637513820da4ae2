/*
 * Tests that attachment file changes caused by structure edits (deleting, moving between
 * documents, renaming) are only queued in a PendingAttachmentOperations and reach the disk when
 * SaveDocumentApplyingPendingOperations succeeds. Each test builds saved documents in a temporary
 * folder and writes files named from an item's name and ID into the attachment folder. It then
 * edits the tree and compares folder snapshots before and after each save. Cross-document moves
 * hand files through the target's pending set, and a source saved first parks them in a ".pending"
 * sub-folder until the target is saved. The last tests check which paths may be opened, for any
 * file and for one item.
 */
#include "document/edit/PendingAttachments.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "DoceditTestSupport.h"
#include "document/edit/StructureEdit.h"
#include "model/AttachmentFolder.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using test::AddItem;
using test::AddRoot;
using test::ReadFile;
using test::WriteFile;

// Every file below a folder (sub-folders included) with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The error_code overloads keep a missing or unreadable folder from throwing inside a test.
    std::error_code ec;
    // A folder that does not exist gives an empty map, so a snapshot of a removed folder compares
    // equal to {}.
    if (!fs::exists(folder, ec)) return files;
    // increment(ec) is used instead of ++ so a failing step ends the walk rather than throwing.
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec) break;
        // Keys are relative to the folder, so snapshots of folders under different temporary roots
        // compare by name alone.
        if (it->is_regular_file())
            files[fs::relative(it->path(), folder).string()] = ReadFile(it->path());
        else if (it->is_directory())
            files[fs::relative(it->path(), folder).string() + "/"] = "";
    }
    // Directories appear with a trailing "/" and empty bytes, so a left-over sub-folder such as
    // ".pending/" shows up in comparisons.
    return files;
}

// Each test gets a fresh temporary folder, the English texts and an edit context built on them.
class PendingAttachmentsTest : public ::testing::Test {
  protected:
    // A saved document tmp/<name>.QDL: root, Object ID 1, Block ID 2 and the
    // Fuses with IDs 3 and 4 under it.
    void MakeDocument(Document& doc, const std::string& name) {
        // The last argument of AddItem is the item's ID; the names are what Find looks for.
        TreeItem* root = AddRoot(doc);
        TreeItem* object = AddItem(doc, root, 1, "OBJECT1", 1);
        TreeItem* block = AddItem(doc, object, 2, "BLOCK1", 2);
        AddItem(doc, block, 5, "FUSE1", 3);
        AddItem(doc, block, 5, "FUSE2", 4);
        // The attachment folder is derived from this file name, so it must be set before Folder()
        // is called.
        doc.data.FileName = tmp.path() / (name + ".QDL");
        // Marked as saved with a file on disk; a document without this is the never-saved case
        // refused by the drop test near the end.
        doc.data.SavedToFile = true;
        WriteFile(doc.data.FileName, "saved before\n");
    }
    // Returns the first item with that name in tree order, or nullptr. In a move target this is
    // the target's own item, not the moved one with the same name, which comes later.
    TreeItem* Find(const Document& doc, const std::string& name) {
        TreeItem* found = nullptr;
        doc.tree.forEachInTreeOrder([&](TreeItem* i) {
            if (!found && i->record().Name == name) found = i;
        });
        return found;
    }
    // Follows the document's current file name, so a save under another name gives another folder.
    fs::path Folder(const Document& doc) { return AttachmentFolderOf(doc.data.FileName); }

    test::TempFolder tmp;
    // texts is declared before ctx, so it is already constructed when ctx is initialised from it.
    LanguageFile texts = test::EnglishTexts();
    EditContext ctx{texts, nullptr, nullptr};
};

TEST_F(PendingAttachmentsTest, DeleteRemovesFilesAtSaveAndTheEmptyFolderGoes) {
    Document doc;
    // Before the edit the folder holds two FUSE1 files (ID 3) and one BLOCK1 file (ID 2).
    MakeDocument(doc, "Plant");
    const fs::path folder = Folder(doc);
    fs::create_directories(folder);
    WriteFile(folder / "FUSE1_3_photo.jpg", "jpeg");
    WriteFile(folder / "FUSE1_3_scan.pdf", "pdf");
    WriteFile(folder / "BLOCK1_2_plan.png", "png");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;

    const auto before = Snapshot(tmp.path());
    // Deleting BLOCK1 also deletes FUSE1 and FUSE2, so all three files in the folder belong to
    // deleted items.
    DeleteStructureItem(doc, pending, *Find(doc, "BLOCK1"), ctx);  // with its Fuses
    EXPECT_EQ(Snapshot(tmp.path()), before);  // nothing on disk before the save
    EXPECT_EQ(pending.deletionCount(), 3u);

    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(doc, pending, doc.data.FileName).ok);
    // With every file gone, the save removes the folder itself and clears the flag.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(doc.data.HasAttachmentFolder);
    EXPECT_TRUE(pending.empty());
    // With no folder left, no item is marked as owning or not owning files.
    doc.tree.forEachInTreeOrder([](TreeItem* i) { EXPECT_EQ(i->marker, AttachmentMarker::None); });
}

// IDs are renumbered at the save, so a remaining item's files must be renamed to its new ID.
TEST_F(PendingAttachmentsTest, DeleteKeepsTheFilesOfOtherItemsUnderTheirNewIDs) {
    Document doc;
    MakeDocument(doc, "Plant");
    const fs::path folder = Folder(doc);
    fs::create_directories(folder);
    // FUSE1's file still carries a name the item had before: the name
    // FUSE2's file takes at the save.
    WriteFile(folder / "FUSE2_3_photo.jpg", "one");
    // FUSE2's own file, by its ID 4.
    WriteFile(folder / "FUSE2_4_photo.jpg", "two");
    // A file that matches no item is kept, and it keeps the folder alive after the save.
    WriteFile(folder / "notes.txt", "no item");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;

    // After the delete the saved order is OBJECT1 1, BLOCK1 2, FUSE2 3, so FUSE2 moves from 4 to
    // 3.
    DeleteStructureItem(doc, pending, *Find(doc, "FUSE1"), ctx);
    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(doc, pending, doc.data.FileName).ok);
    // FUSE2 is item 3 of the saved file: its file follows the new ID, and
    // the deleted FUSE1's file of that name never blocks it.
    EXPECT_EQ(Snapshot(folder), (std::map<std::string, std::string>{{"FUSE2_3_photo.jpg", "two"},
                                                                    {"notes.txt", "no item"}}));
    // The folder still exists, so FUSE2 is marked as owning files and BLOCK1, which has none, as
    // owning none.
    EXPECT_TRUE(doc.data.HasAttachmentFolder);
    EXPECT_EQ(Find(doc, "FUSE2")->marker, AttachmentMarker::Owns);
    EXPECT_EQ(Find(doc, "BLOCK1")->marker, AttachmentMarker::OwnsNot);
}

TEST_F(PendingAttachmentsTest, ClosingWithoutSavingKeepsTheFiles) {
    Document doc;
    MakeDocument(doc, "Plant");
    const fs::path folder = Folder(doc);
    fs::create_directories(folder);
    WriteFile(folder / "FUSE1_3_photo.jpg", "jpeg");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;
    const auto before = Snapshot(tmp.path());
    DeleteStructureItem(doc, pending, *Find(doc, "BLOCK1"), ctx);
    // discard() drops the queued deletions without touching the disk, the same as closing unsaved.
    pending.discard();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(Snapshot(tmp.path()), before);
}

// A save whose file write fails must leave the disk and the queue as they were, so the next save
// can still apply the queue.
TEST_F(PendingAttachmentsTest, AFailedSavePutsEverythingBack) {
    Document doc;
    MakeDocument(doc, "Plant");
    const fs::path folder = Folder(doc);
    fs::create_directories(folder);
    WriteFile(folder / "FUSE1_3_photo.jpg", "jpeg");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;
    DeleteStructureItem(doc, pending, *Find(doc, "FUSE1"), ctx);
    const auto before = Snapshot(tmp.path());

    SaveOptions failing;
    // This hook replaces the document write and always reports failure.
    failing.writeFile = [](const fs::path&, std::string_view) { return false; };
    EXPECT_FALSE(
        SaveDocumentApplyingPendingOperations(doc, pending, doc.data.FileName, failing).ok);
    EXPECT_EQ(Snapshot(tmp.path()), before);
    // The queued deletion survives the failed save.
    EXPECT_EQ(pending.deletionCount(), 1u);

    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(doc, pending, doc.data.FileName).ok);
    // The retried save applies it, and FUSE1's only file going empties and removes the folder.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PendingAttachmentsTest, SaveUnderAnotherNameLeavesTheOldFolderAlone) {
    Document doc;
    MakeDocument(doc, "Plant");
    const fs::path folder = Folder(doc);
    fs::create_directories(folder);
    WriteFile(folder / "FUSE1_3_photo.jpg", "one");
    WriteFile(folder / "FUSE2_4_photo.jpg", "two");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;
    // The deleted FUSE1's file stays out of the new folder.
    DeleteStructureItem(doc, pending, *Find(doc, "FUSE1"), ctx);
    const auto oldFolder = Snapshot(folder);

    const fs::path copy = tmp.path() / "Copy.QDL";
    // Saving under Copy.QDL builds the copy's own folder; the old folder belongs to a file that
    // was not rewritten.
    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(doc, pending, copy).ok);
    EXPECT_EQ(Snapshot(folder), oldFolder);  // Plant.QDL still names both files
    // Only FUSE2's file is copied, under its saved ID 3.
    EXPECT_EQ(Snapshot(AttachmentFolderOf(copy)),
              (std::map<std::string, std::string>{{"FUSE2_3_photo.jpg", "two"}}));
    // The queue is used up by this save even though Plant.QDL was not rewritten.
    EXPECT_TRUE(pending.empty());
}

// A moved item's file stays in the source folder until the target's save copies it under the
// item's new ID, and the source deletes its copy only when it is saved itself.
TEST_F(PendingAttachmentsTest, MovedItemTakesItsFilesUnderTheNewIDAtSave) {
    Document source, target;
    MakeDocument(source, "Source");
    MakeDocument(target, "Target");
    const fs::path sourceFolder = Folder(source);
    fs::create_directories(sourceFolder);
    WriteFile(sourceFolder / "FUSE2_4_photo.jpg", "jpeg bytes");
    // FUSE1 stays in the source, so this file must survive both saves.
    WriteFile(sourceFolder / "FUSE1_3_keep.txt", "stays");
    source.data.HasAttachmentFolder = true;
    // With LastItemID 9 the moved item gets ID 10 in memory, as checked below.
    target.data.LastItemID = 9;
    PendingAttachmentOperations sourcePending, targetPending;

    const auto before = Snapshot(tmp.path());
    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "FUSE2"),
                  Find(target, "BLOCK1"),
                  false};
    const DropOutcome out = DropStructureItem(r, ctx);
    ASSERT_EQ(out.answer, DropAnswer::Move);
    EXPECT_EQ(out.moved->record().ID, 10);
    // The target is only flagged as having a folder in memory; nothing is created until it is
    // saved.
    EXPECT_EQ(Snapshot(tmp.path()), before);  // nothing on disk before the saves
    EXPECT_TRUE(target.data.HasAttachmentFolder);
    EXPECT_EQ(out.moved->marker, AttachmentMarker::Owns);
    EXPECT_EQ(Find(target, "FUSE1")->marker, AttachmentMarker::OwnsNot);
    // Before the save the moved item's file is read from the source folder under its old name.
    EXPECT_EQ(ItemAttachmentFiles(target, targetPending, *out.moved),
              std::vector<fs::path>{sourceFolder / "FUSE2_4_photo.jpg"});
    // BLOCK1's subtree counts the moved item's file even though it is not yet in the target's
    // folder.
    EXPECT_TRUE(SubtreeHasAttachments(target, targetPending, *Find(target, "BLOCK1")));

    // The target first: the file is copied under the ID the save gives it
    // (item 5 of Target.QDL); the source keeps it until it is saved too.
    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(target, targetPending, target.data.FileName).ok);
    // The moved item is saved as item 5, after OBJECT1 1, BLOCK1 2, FUSE1 3 and FUSE2 4, so the
    // copy is named FUSE2_5.
    EXPECT_EQ(Snapshot(Folder(target)),
              (std::map<std::string, std::string>{{"FUSE2_5_photo.jpg", "jpeg bytes"}}));
    EXPECT_EQ(Snapshot(sourceFolder),
              (std::map<std::string, std::string>{{"FUSE1_3_keep.txt", "stays"},
                                                  {"FUSE2_4_photo.jpg", "jpeg bytes"}}));
    // The target's save renames the file but leaves the moved item owning it.
    EXPECT_EQ(out.moved->marker, AttachmentMarker::Owns);
    EXPECT_EQ(Find(target, "FUSE2")->marker, AttachmentMarker::OwnsNot);  // the target's own
    EXPECT_TRUE(targetPending.empty());

    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(source, sourcePending, source.data.FileName).ok);
    EXPECT_EQ(Snapshot(sourceFolder),
              (std::map<std::string, std::string>{{"FUSE1_3_keep.txt", "stays"}}));
    EXPECT_TRUE(sourcePending.empty());
}

// When the source is saved before the target, the file it no longer names still has to reach the
// target, so it is held aside in the source folder.
TEST_F(PendingAttachmentsTest, SourceSavedFirstHoldsTheFileForTheTarget) {
    Document source, target;
    MakeDocument(source, "Source");
    MakeDocument(target, "Target");
    const fs::path sourceFolder = Folder(source);
    fs::create_directories(sourceFolder);
    WriteFile(sourceFolder / "FUSE1_3_a.jpg", "A");
    source.data.HasAttachmentFolder = true;
    PendingAttachmentOperations sourcePending, targetPending;
    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "BLOCK1"),
                  Find(target, "OBJECT1"),
                  false};
    // BLOCK1 moves with both fuses; only FUSE1 has a file.
    ASSERT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::Move);

    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(source, sourcePending, source.data.FileName).ok);
    // The saved source no longer names the file; no item reads it by its old ID.
    EXPECT_TRUE(ListFolderFiles(sourceFolder).empty());
    // The parked file is not listed as a folder file, so the source counts as having no attachment
    // folder.
    EXPECT_FALSE(source.data.HasAttachmentFolder);
    EXPECT_EQ(Snapshot(sourceFolder), (std::map<std::string, std::string>{
                                          {".pending/", ""}, {".pending/FUSE1_3_a.jpg", "A"}}));

    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(target, targetPending, target.data.FileName).ok);
    // Target.QDL: OBJECT1 1, BLOCK1 2, FUSE1 3, FUSE2 4, then the moved BLOCK1 5 and FUSE1 6.
    EXPECT_EQ(Snapshot(Folder(target)),
              (std::map<std::string, std::string>{{"FUSE1_6_a.jpg", "A"}}));
    // Once the target has taken the parked file, the emptied source folder is removed as well.
    EXPECT_FALSE(fs::exists(sourceFolder));
}

// A parked file that the target no longer needs is deleted when the target saves.
TEST_F(PendingAttachmentsTest, ItemDeletedInTheTargetLetsTheFileGo) {
    Document source, target;
    MakeDocument(source, "Source");
    MakeDocument(target, "Target");
    const fs::path sourceFolder = Folder(source);
    fs::create_directories(sourceFolder);
    WriteFile(sourceFolder / "FUSE1_3_a.jpg", "A");
    source.data.HasAttachmentFolder = true;
    PendingAttachmentOperations sourcePending, targetPending;
    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "FUSE1"),
                  Find(target, "BLOCK1"),
                  false};
    const DropOutcome out = DropStructureItem(r, ctx);
    ASSERT_EQ(out.answer, DropAnswer::Move);
    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(source, sourcePending, source.data.FileName).ok);
    ASSERT_TRUE(fs::exists(sourceFolder / ".pending" / "FUSE1_3_a.jpg"));

    DeleteStructureItem(target, targetPending, *out.moved, ctx);
    // Deleting the moved item is only queued, so the parked file is still there.
    EXPECT_TRUE(fs::exists(sourceFolder / ".pending" / "FUSE1_3_a.jpg"));  // not before the save
    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(target, targetPending, target.data.FileName).ok);
    // The target names no file, so neither folder exists after its save.
    EXPECT_FALSE(fs::exists(sourceFolder));
    EXPECT_FALSE(fs::exists(Folder(target)));
}

// An item moved A to B and then B to C takes its file from A's folder to C's, without B ever
// holding it.
TEST_F(PendingAttachmentsTest, MovedOnToAThirdDocumentTheFilesFollow) {
    Document a, b, c;
    MakeDocument(a, "A");
    MakeDocument(b, "B");
    MakeDocument(c, "C");
    fs::create_directories(Folder(a));
    WriteFile(Folder(a) / "FUSE1_3_a.jpg", "A");
    a.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pa, pb, pc;
    DropRequest ab{&a, &b, &pa, &pb, Find(a, "FUSE1"), Find(b, "BLOCK1"), false};
    TreeItem* inB = DropStructureItem(ab, ctx).moved;
    ASSERT_NE(inB, nullptr);
    DropRequest bc{&b, &c, &pb, &pc, inB, Find(c, "BLOCK1"), false};
    ASSERT_EQ(DropStructureItem(bc, ctx).answer, DropAnswer::Move);
    // The second move passes the incoming file on to C's queue rather than keeping it in B's.
    EXPECT_TRUE(pb.incomingCount() == 0);
    EXPECT_EQ(pc.incomingCount(), 1u);

    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(b, pb, b.data.FileName).ok);
    // B ends with no attachments, so no folder is created for it.
    EXPECT_FALSE(fs::exists(Folder(b)));
    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(c, pc, c.data.FileName).ok);
    // C saves the moved item as its fifth item, so the copy is FUSE1_5.
    EXPECT_EQ(Snapshot(Folder(c)), (std::map<std::string, std::string>{{"FUSE1_5_a.jpg", "A"}}));
    // A is not saved yet and still names the file, so it stays until A's own save.
    EXPECT_TRUE(fs::exists(Folder(a) / "FUSE1_3_a.jpg"));  // A.QDL, not saved, still names it
    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(a, pa, a.data.FileName).ok);
    EXPECT_FALSE(fs::exists(Folder(a)));
}

TEST_F(PendingAttachmentsTest, DropOfFilesIntoANeverSavedDocumentIsRefused) {
    Document source, target;
    MakeDocument(source, "Source");
    fs::create_directories(Folder(source));
    WriteFile(Folder(source) / "FUSE1_3_a.jpg", "A");
    source.data.HasAttachmentFolder = true;
    // NewStructure gives a document that was never saved, so it has no file name from which to
    // derive an attachment folder.
    NewStructure(target, 1, ctx);
    PendingAttachmentOperations sourcePending, targetPending;
    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "BLOCK1"),
                  target.tree.root()->child(0),
                  false};
    // BLOCK1's subtree includes FUSE1, which has a file, so the drop is refused with
    // AttachmentsToUnsaved.
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::AttachmentsToUnsaved);
    r.dragged = Find(source, "FUSE2");  // owns nothing
    r.targetItem = target.tree.root();
    // FUSE2 has no files, so its drop onto the root gets the KindRefused answer rather than the
    // attachment refusal.
    EXPECT_EQ(CheckDropRequest(r), DropAnswer::KindRefused);
    r.dragged = Find(source, "OBJECT1");
    // CheckDropRequest gives the answer without doing the drop; OBJECT1's subtree holds FUSE1's
    // file.
    EXPECT_EQ(CheckDropRequest(r), DropAnswer::AttachmentsToUnsaved);
}

TEST_F(PendingAttachmentsTest, RenamedItemsFilesFollowTheNameAtSave) {
    Document doc;
    MakeDocument(doc, "Plant");
    fs::create_directories(Folder(doc));
    WriteFile(Folder(doc) / "FUSE2_4_photo.jpg", "two");
    doc.data.HasAttachmentFolder = true;
    PendingAttachmentOperations pending;
    // A rename takes no pending set; the file keeps its old name until the save.
    RenameStructureItem(doc, *Find(doc, "FUSE2"), "Kitchen");
    EXPECT_TRUE(fs::exists(Folder(doc) / "FUSE2_4_photo.jpg"));
    ASSERT_TRUE(SaveDocumentApplyingPendingOperations(doc, pending, doc.data.FileName).ok);
    // The save renames the file from the item's current name and ID.
    EXPECT_EQ(Snapshot(Folder(doc)),
              (std::map<std::string, std::string>{{"Kitchen_4_photo.jpg", "two"}}));
}

TEST_F(PendingAttachmentsTest, OnlyPlainNonExecutableFilesInTheFolderAreOpened) {
    // The folder is built by hand, so these checks do not depend on any document.
    const fs::path folder = tmp.path() / ".Plant.QDL_data";
    fs::create_directories(folder / "sub");
    WriteFile(folder / "FUSE1_3_photo.jpg", "jpeg");
    WriteFile(folder / "FUSE1_3_run.sh", "#!/bin/sh\n");
    // An executable file inside the allowed folder is still refused.
    fs::permissions(folder / "FUSE1_3_run.sh", fs::perms::owner_exec, fs::perm_options::add);
    WriteFile(tmp.path() / "outside.jpg", "x");
    // A link inside the folder that points outside it is refused.
    fs::create_symlink(tmp.path() / "outside.jpg", folder / "FUSE1_3_link.jpg");
    const std::vector<fs::path> allowed{folder};
    EXPECT_EQ(CheckAttachmentOpen(folder / "FUSE1_3_photo.jpg", allowed),
              AttachmentOpenCheck::Open);
    EXPECT_EQ(CheckAttachmentOpen(folder / "FUSE1_3_run.sh", allowed),
              AttachmentOpenCheck::Refused);
    EXPECT_EQ(CheckAttachmentOpen(folder / "FUSE1_3_link.jpg", allowed),
              AttachmentOpenCheck::Refused);
    EXPECT_EQ(CheckAttachmentOpen(folder / "sub", allowed), AttachmentOpenCheck::Refused);
    // A path that leaves the folder through ".." is refused even though it starts inside it.
    EXPECT_EQ(CheckAttachmentOpen(folder / ".." / "outside.jpg", allowed),
              AttachmentOpenCheck::Refused);
    EXPECT_EQ(CheckAttachmentOpen(tmp.path() / "outside.jpg", allowed),
              AttachmentOpenCheck::Refused);
    // A well-formed path inside the folder that names no file gives Missing, not Refused.
    EXPECT_EQ(CheckAttachmentOpen(folder / "FUSE1_3_gone.jpg", allowed),
              AttachmentOpenCheck::Missing);
    // With no allowed folders, every path is refused.
    EXPECT_EQ(CheckAttachmentOpen(folder / "FUSE1_3_photo.jpg", {}), AttachmentOpenCheck::Refused);
}

// Opening is checked per item: only files that belong to that item are allowed, wherever they lie
// at the moment.
TEST_F(PendingAttachmentsTest, ItemFilesOpenFromWhereTheyLie) {
    Document source, target;
    MakeDocument(source, "Source");
    MakeDocument(target, "Target");
    fs::create_directories(Folder(source));
    WriteFile(Folder(source) / "FUSE1_3_a.jpg", "A");
    WriteFile(Folder(source) / "FUSE2_4_b.jpg", "B");
    source.data.HasAttachmentFolder = true;
    PendingAttachmentOperations sourcePending, targetPending;
    TreeItem* fuse2 = Find(source, "FUSE2");
    EXPECT_EQ(
        CheckItemAttachmentOpen(source, sourcePending, *fuse2, Folder(source) / "FUSE2_4_b.jpg"),
        AttachmentOpenCheck::Open);
    // Another item's file is not this item's to open.
    EXPECT_EQ(
        CheckItemAttachmentOpen(source, sourcePending, *fuse2, Folder(source) / "FUSE1_3_a.jpg"),
        AttachmentOpenCheck::Refused);
    // A missing file under FUSE2's own name and ID gives Missing.
    EXPECT_EQ(
        CheckItemAttachmentOpen(source, sourcePending, *fuse2, Folder(source) / "FUSE2_4_x.jpg"),
        AttachmentOpenCheck::Missing);

    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "FUSE1"),
                  Find(target, "BLOCK1"),
                  false};
    TreeItem* moved = DropStructureItem(r, ctx).moved;
    ASSERT_NE(moved, nullptr);
    // Before any save the moved item opens its file from the source folder.
    EXPECT_EQ(
        CheckItemAttachmentOpen(target, targetPending, *moved, Folder(source) / "FUSE1_3_a.jpg"),
        AttachmentOpenCheck::Open);
}

// A move undone by deleting the moved item before any save leaves nothing queued in the target and
// the file where it was.
TEST_F(PendingAttachmentsTest, MovedThenDeletedBeforeAnySave) {
    Document source, target;
    MakeDocument(source, "Source");
    MakeDocument(target, "Target");
    fs::create_directories(Folder(source));
    WriteFile(Folder(source) / "FUSE1_3_a.jpg", "A");
    source.data.HasAttachmentFolder = true;
    PendingAttachmentOperations sourcePending, targetPending;
    DropRequest r{&source,
                  &target,
                  &sourcePending,
                  &targetPending,
                  Find(source, "FUSE1"),
                  Find(target, "BLOCK1"),
                  false};
    TreeItem* moved = DropStructureItem(r, ctx).moved;
    ASSERT_NE(moved, nullptr);
    DeleteStructureItem(target, targetPending, *moved, ctx);
    // The delete cancels the incoming file entry, so the target's queue is empty.
    EXPECT_TRUE(targetPending.empty());

    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(target, targetPending, target.data.FileName).ok);
    // The target's save does not touch the source folder.
    EXPECT_EQ(Snapshot(Folder(source)),
              (std::map<std::string, std::string>{{"FUSE1_3_a.jpg", "A"}}));
    // The source saved without the item: no saved document needs the file.
    ASSERT_TRUE(
        SaveDocumentApplyingPendingOperations(source, sourcePending, source.data.FileName).ok);
    // Once saved, the source names the file no more, so the file and the emptied folder go.
    EXPECT_FALSE(fs::exists(Folder(source)));
}

}  // namespace
}  // namespace quendral
