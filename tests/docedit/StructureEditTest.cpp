/*
 * Checks the structure-editing functions on small documents built with AddRoot and AddItem, mostly
 * by comparing Outline, a dump of every item's name and ID in tree order. Each test gets a fresh
 * fixture. Its StructureNames hold the upper-cased language default for kinds 1 to 17, and its
 * EditContext sends every protocol callback to RecordingBookkeeping. Tests can therefore assert
 * both the resulting tree and the exact order of clear, attach, detach, move and reorder calls.
 * Drop tests pass one document and one pending list as both source and target, except the test
 * that copies between two documents.
 */
#include "document/edit/StructureEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoceditTestSupport.h"

namespace quendral {
namespace {

using test::AddItem;
using test::AddRoot;

// Records every call of the protocol interface, in order.
class RecordingBookkeeping : public ProtocolBookkeeping {
  public:
    // Each entry is the call name followed by item names, so a whole sequence of calls compares
    // with one vector equality.
    std::vector<std::string> calls;
    void ClearItemProtocolData(TreeItem& item) override {
        calls.push_back("clear " + item.record().Name);
        item.record().Created = true;  // the move of a stale flag: cleared afterwards
    }
    void AttachItemToProtocols(Document&, TreeItem& item) override {
        calls.push_back("attach " + item.record().Name);
    }
    // Null pointers print as "-", giving three fixed fields. The delete tests use them to tell the
    // item form, the measurement form and the parent-only form of a detach apart.
    void DetachItemFromProtocols(Document&, const TreeItem* item,
                                 const TStructItemData* measurement, TreeItem* oldParent) override {
        calls.push_back(std::string("detach ") + (item ? item->record().Name : "-") + " " +
                        (measurement ? measurement->Name : "-") + " " +
                        (oldParent ? oldParent->record().Name : "-"));
    }
    void MoveItemProtocolData(Document&, Document&, TreeItem& dragged, TreeItem& target) override {
        calls.push_back("move " + dragged.record().Name + " " + target.record().Name);
    }
    void ItemMoved(Document&, Document&, TreeItem& moved, TreeItem* oldParent) override {
        calls.push_back("moved " + moved.record().Name + " " +
                        (oldParent ? oldParent->record().Name : "-"));
    }
    void ItemReordered(Document&, TreeItem& item) override {
        calls.push_back("reordered " + item.record().Name);
    }
};

// "name:ID" of every item in tree order, children indented by level.
std::string Outline(const Document& doc) {
    // Indents two spaces per level(). The root in these documents and the top item of a print copy
    // both print at column 0.
    std::string out;
    // Each line ends in "\n", so the expected strings below concatenate lines with no separator
    // after the last.
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        out += std::string(static_cast<std::size_t>(item->level()) * 2, ' ') + item->record().Name +
               ":" + std::to_string(item->record().ID) + "\n";
    });
    return out;
}

class StructureEditTest : public ::testing::Test {
  protected:
    StructureEditTest() {
        // Because the defaults are upper-cased here, generated names such as OBJECT1 and FUSE11
        // come out upper case rather than in the language's own case.
        for (std::int32_t k = 1; k <= 17; ++k)
            names.setDefaultName(k, platform::upperAscii(LanguageDefaultName(k, texts)));
    }
    LanguageFile texts = test::EnglishTexts();
    StructureNames names;
    RecordingBookkeeping protocols;
    // Members initialise in declaration order, so texts, names and protocols already exist when
    // ctx takes references and pointers to them. ctx must stay declared after them.
    EditContext ctx{texts, &names, &protocols};
    // One list serves as both source and target pending list in the single-document drop tests.
    PendingAttachmentOperations pending;
};

TEST_F(StructureEditTest, NewStructureHoldsRootAndOneObject) {
    Document doc;
    // The number passed in becomes the caption suffix. With 3 it gives "New Structure3", which is
    // also used as the unsaved file name.
    const std::string caption = NewStructure(doc, 3, ctx);
    EXPECT_EQ(caption, "New Structure3");
    EXPECT_EQ(doc.data.FileName, "New Structure3");
    EXPECT_FALSE(doc.data.SavedToFile);
    EXPECT_TRUE(doc.data.Modified);
    EXPECT_EQ(Outline(doc), "All Items:0\n  OBJECT1:1\n");
    const TreeItem* root = doc.tree.root();
    // The root uses kind 0 with ShowIndex -1, and kind 0 maps to image index -1. The Object below
    // it starts at ShowIndex 0.
    EXPECT_EQ(root->record().Type, 0);
    EXPECT_EQ(root->record().ShowIndex, -1);
    EXPECT_EQ(ItemKindToImageIndex(root->record().Type), -1);
    EXPECT_EQ(root->child(0)->record().Type, 1);
    EXPECT_EQ(root->child(0)->record().ShowIndex, 0);
    EXPECT_EQ(doc.data.LastItemID, 1);
    // The root is handled before its Object, and for each item the clear comes directly before the
    // attach.
    EXPECT_EQ(protocols.calls, (std::vector<std::string>{"clear All Items", "attach All Items",
                                                         "clear OBJECT1", "attach OBJECT1"}));
    // ClearItemProtocolData in the recorder sets Created, yet the flag is false here. NewStructure
    // therefore resets it after the clear call.
    EXPECT_FALSE(root->child(0)->record().Created);
}

TEST_F(StructureEditTest, AddNamesAfterTheSiblingsAndTakesSettings) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "OBJECT1", 1);
    TreeItem* block = AddItem(doc, object, 2, "BLOCK1", 2);
    AddItem(doc, block, 5, "FUSE1", 3);
    AddItem(doc, block, 5, "FUSE2", 4);
    AddItem(doc, block, 5, "FUSE10", 5);
    AddItem(doc, block, 5, "FUSEX", 6);

    NewItemSettings settings;
    settings.phase = "L2";
    settings.number = "3";
    settings.comment = "spare";
    // Name trace: the siblings FUSE1, FUSE2, FUSE10 and FUSEX have numeric tails 1, 2, 10 and 0.
    // The highest is 10, so the new item is FUSE11. Its ID 7 follows the six items numbered 1 to
    // 6.
    const AddOutcome fuse = AddStructureItem(doc, 5, block, ctx, settings);
    ASSERT_EQ(fuse.result, AddResult::Added);
    EXPECT_EQ(fuse.item->record().Name, "FUSE11");
    EXPECT_EQ(fuse.item->record().ID, 7);
    EXPECT_EQ(fuse.item->parent(), block);
    EXPECT_EQ(fuse.item->record().Phase, "L2");
    EXPECT_EQ(fuse.item->record().Number, "3");
    EXPECT_EQ(fuse.item->record().Comment, "spare");
    EXPECT_EQ(fuse.item->record().MeasureFlags, (std::array<std::uint8_t, 5>{255, 0, 0, 0, 0}));
    // Adding under the Block also expands the Block so the new child is visible.
    EXPECT_TRUE(block->expanded);
    EXPECT_TRUE(doc.data.Modified);
    // HasAttachmentFolder is still unset at this point, so the marker stays None.
    EXPECT_EQ(fuse.item->marker, AttachmentMarker::None);

    // An Object goes under the root whatever is selected; its combos stay empty.
    doc.data.HasAttachmentFolder = true;
    // With the attachment-folder flag set, the new Object gets OwnsNot instead of None.
    // settings.number still reaches it, while the phase does not.
    const AddOutcome object2 = AddStructureItem(doc, 1, block, ctx, settings);
    ASSERT_EQ(object2.result, AddResult::Added);
    EXPECT_EQ(object2.item->parent(), root);
    EXPECT_EQ(object2.item->record().Name, "OBJECT2");
    EXPECT_EQ(object2.item->record().Phase, "");
    EXPECT_EQ(object2.item->record().Number, "3");
    EXPECT_EQ(object2.item->marker, AttachmentMarker::OwnsNot);
    // Unlike the Block above, the root is not expanded when an Object is added under it.
    EXPECT_FALSE(root->expanded);

    // Kinds the child rules do not list are refused.
    const std::string before = Outline(doc);
    // The three refusals are kind 7 under a Block, kind 2 with no parent given, and kind number
    // 30. The unchanged outline afterwards shows that no partial item was left behind.
    EXPECT_EQ(AddStructureItem(doc, 7, block, ctx).result, AddResult::NotAllowed);
    EXPECT_EQ(AddStructureItem(doc, 2, nullptr, ctx).result, AddResult::NotAllowed);
    EXPECT_EQ(AddStructureItem(doc, 30, root, ctx).result, AddResult::NotAllowed);
    EXPECT_EQ(Outline(doc), before);
}

TEST_F(StructureEditTest, AddBeyondLevelTenIsRefused) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* item = AddItem(doc, root, 1, "O", 1);
    // O sits at level 1 and eight Blocks follow it, so the last Block is at level 9.
    for (std::int32_t id = 2; id <= 9; ++id)
        item = AddItem(doc, item, 2, "B", id);
    ASSERT_EQ(item->level(), 9);
    // Level 10 itself is still accepted. Only a child below it is refused.
    const AddOutcome at10 = AddStructureItem(doc, 2, item, ctx);
    ASSERT_EQ(at10.result, AddResult::Added);
    EXPECT_EQ(at10.item->level(), 10);
    const std::string before = Outline(doc);
    const std::int32_t lastID = doc.data.LastItemID;
    // Modified is reset so the checks below show that the refused add leaves it false. The saved
    // LastItemID shows that no ID was used up either.
    doc.data.Modified = false;
    EXPECT_EQ(AddStructureItem(doc, 5, at10.item, ctx).result, AddResult::TooDeep);
    EXPECT_EQ(Outline(doc), before);
    EXPECT_EQ(doc.data.LastItemID, lastID);
    EXPECT_FALSE(doc.data.Modified);
}

TEST_F(StructureEditTest, DeletingTheOnlyObjectKeepsTheRoot) {
    Document doc;
    NewStructure(doc, 1, ctx);
    doc.data.Modified = false;
    // Cleared so that only the calls made by the delete are compared.
    protocols.calls.clear();
    DeleteStructureItem(doc, pending, *doc.tree.root()->child(0), ctx);
    EXPECT_EQ(Outline(doc), "All Items:0\n");
    EXPECT_TRUE(doc.data.Modified);
    // Two detaches: first the Object itself, then one carrying only the old parent, the root.
    EXPECT_EQ(protocols.calls,
              (std::vector<std::string>{"detach OBJECT1 - -", "detach - - All Items"}));
}

TEST_F(StructureEditTest, DeletingTheRootLeavesANewEmptyRoot) {
    Document doc;
    NewStructure(doc, 1, ctx);
    AddStructureItem(doc, 2, doc.tree.root()->child(0), ctx);
    doc.data.Modified = false;
    DeleteStructureItem(doc, pending, *doc.tree.root(), ctx);
    // The replacement root takes ID 3 rather than 0. NewStructure used 0 and 1 and the added Block
    // used 2, so IDs keep counting up.
    EXPECT_EQ(Outline(doc), "All Items:3\n");
    EXPECT_EQ(doc.tree.count(), 1u);
    EXPECT_EQ(doc.tree.root()->record().Type, 0);
    EXPECT_EQ(doc.tree.root()->record().ShowIndex, -1);
    EXPECT_TRUE(doc.data.Modified);
}

TEST_F(StructureEditTest, DeletingAMeasurementDetachesACopy) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* block = AddItem(doc, object, 2, "B", 2);
    TreeItem* m = AddItem(doc, block, 23, "Rpe", 3);
    DeleteStructureItem(doc, pending, *m, ctx);
    EXPECT_EQ(Outline(doc), "All Items:0\n  O:1\n    B:2\n");
    // For a measurement, the first detach passes the measurement data instead of the item,
    // together with its parent B. The second again names only the parent.
    EXPECT_EQ(protocols.calls, (std::vector<std::string>{"detach - Rpe B", "detach - - B"}));
}

TEST_F(StructureEditTest, DeleteQuestionPutsTheNameFirstInGerman) {
    // For DEUTSCH the name comes before the question text, and for any other language after it.
    // Both forms keep two spaces between text and name.
    EXPECT_EQ(DeleteQuestion(texts, "ENGLISH", "FUSE1"), "Delete the item  FUSE1 ?");
    EXPECT_EQ(DeleteQuestion(texts, "DEUTSCH", "FUSE1"), "FUSE1  Delete the item ?");
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    // The first argument wins when set. Otherwise the second is used, and with neither the root is
    // returned.
    EXPECT_EQ(ItemToDelete(doc, object, root), object);
    EXPECT_EQ(ItemToDelete(doc, nullptr, object), object);
    EXPECT_EQ(ItemToDelete(doc, nullptr, nullptr), root);
}

TEST_F(StructureEditTest, RenameAndChangeKind) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* block = AddItem(doc, object, 2, "B", 2);
    AddItem(doc, block, 23, "M", 3);
    // Renaming to the current name returns false and leaves Modified unset.
    EXPECT_FALSE(RenameStructureItem(doc, *block, "B"));
    EXPECT_FALSE(doc.data.Modified);
    EXPECT_TRUE(RenameStructureItem(doc, *block, "Kitchen"));
    EXPECT_EQ(block->record().Name, "Kitchen");
    EXPECT_TRUE(doc.data.Modified);

    doc.data.Modified = false;
    EXPECT_FALSE(ChangeItemKind(doc, *block, 5));  // a Fuse cannot stand under an Object
    EXPECT_FALSE(doc.data.Modified);
    // Kind 3 is accepted under the Object. The item keeps its name through the change.
    EXPECT_TRUE(ChangeItemKind(doc, *block, 3));
    EXPECT_EQ(block->record().Type, 3);
    EXPECT_EQ(block->record().Name, "Kitchen");
    EXPECT_TRUE(doc.data.Modified);
}

TEST_F(StructureEditTest, RedefineAllGivesKindsByLevel) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* a = AddItem(doc, root, 22, "a", 1);
    TreeItem* b = AddItem(doc, a, 22, "b", 2);
    TreeItem* c = AddItem(doc, b, 22, "c", 3);
    TreeItem* d = AddItem(doc, c, 22, "d", 4);
    TreeItem* e = AddItem(doc, d, 22, "e", 5);
    TreeItem* m = AddItem(doc, b, 23, "m", 6);
    // The return value is the number of items whose kind changed. a to d start as kind 22 and get
    // 1, 2, 5 and 14 by level (1 to 4). e at level 5 keeps 22, and the measurement m keeps 23, so
    // the count is 4.
    EXPECT_EQ(RedefineAll(doc, false), 4);
    // With false the kinds still change but Modified stays unset. The call with true below sets
    // it.
    EXPECT_FALSE(doc.data.Modified);
    EXPECT_EQ((std::vector<std::int32_t>{a->record().Type, b->record().Type, c->record().Type,
                                         d->record().Type, e->record().Type, m->record().Type}),
              (std::vector<std::int32_t>{1, 2, 5, 14, 22, 23}));
    RedefineAll(doc, true);
    EXPECT_TRUE(doc.data.Modified);
}

TEST_F(StructureEditTest, MoveWithinOneDocumentKeepsIDs) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* b1 = AddItem(doc, object, 2, "B1", 2);
    TreeItem* b2 = AddItem(doc, object, 2, "B2", 3);
    TreeItem* fuse = AddItem(doc, b1, 5, "F1", 4);
    AddItem(doc, fuse, 14, "C1", 5);
    AddItem(doc, fuse, 23, "M", 6);

    // The fields are source and target documents, their pending lists, the dragged item, the
    // target item and a flag that is false here and true in ReorderAmongSiblings.
    DropRequest r{&doc, &doc, &pending, &pending, fuse, b1, false};
    // Dropping onto the current parent B1 is reported as such, and nothing moves.
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::OntoOwnParent);
    r.targetItem = b2;
    const DropOutcome out = DropStructureItem(r, ctx);
    ASSERT_EQ(out.answer, DropAnswer::Move);
    EXPECT_EQ(out.moved, fuse);
    // F1 keeps ID 4, and its children C1 and M move with it under B2.
    EXPECT_EQ(Outline(doc),
              "All Items:0\n  O:1\n    B1:2\n    B2:3\n      F1:4\n        C1:5\n        M:6\n");
    EXPECT_TRUE(doc.data.Modified);
    // A move inside one document gives "move" then "moved", and the latter names the old parent
    // B1.
    EXPECT_EQ(protocols.calls, (std::vector<std::string>{"move F1 B2", "moved F1 B1"}));

    // A Block onto its own descendant: refused, nothing changes.
    const std::string before = Outline(doc);
    // B2 now holds F1, so F1 is a descendant of B2.
    r.dragged = b2;
    r.targetItem = fuse;
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::UnderItself);
    EXPECT_EQ(Outline(doc), before);
}

TEST_F(StructureEditTest, ReorderAmongSiblings) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* floor = AddItem(doc, object, 11, "FL", 2);
    AddItem(doc, floor, 12, "R1", 3);
    TreeItem* r2 = AddItem(doc, floor, 12, "R2", 4);
    TreeItem* r3 = AddItem(doc, floor, 12, "R3", 5);
    TreeItem* floor2 = AddItem(doc, object, 11, "FL2", 6);
    TreeItem* r4 = AddItem(doc, floor2, 12, "R4", 7);
    // With the flag set, dropping R3 on FL's first child R1 places R3 in front of R1 under the
    // same parent.
    DropRequest r{&doc, &doc, &pending, &pending, r3, floor->child(0), true};
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::Reorder);
    EXPECT_EQ(Outline(doc),
              "All Items:0\n  O:1\n    FL:2\n      R3:5\n      R1:3\n      R2:4\n"
              "    FL2:6\n      R4:7\n");
    r.dragged = r2;
    r.targetItem = r4;
    // R2 is under FL and R4 under FL2, so the reorder is refused. Only the first drop reached
    // ItemReordered.
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::NotASibling);
    EXPECT_EQ(protocols.calls, std::vector<std::string>{"reordered R3"});
}

TEST_F(StructureEditTest, CopyBetweenDocumentsGivesFreshIDs) {
    Document source;
    TreeItem* sRoot = AddRoot(source);
    TreeItem* object = AddItem(source, sRoot, 1, "O", 1);
    TreeItem* b1 = AddItem(source, object, 2, "B1", 2);
    TreeItem* b2 = AddItem(source, object, 2, "B2", 3);
    AddItem(source, b1, 5, "F1", 4);
    AddItem(source, b1, 23, "M", 5);
    AddItem(source, b2, 6, "R", 6);
    b1->expanded = true;
    // A non-empty FP_String and the expanded state are set on B1 so the copy can be checked for
    // them.
    b1->record().FP_String = {"F;1;2;"};

    Document target;
    TreeItem* tRoot = AddRoot(target);
    TreeItem* tObject = AddItem(target, tRoot, 1, "T", 1);
    target.data.LastItemID = 40;  // IDs of deleted items are never reused

    // Source and target differ, so the Object's branch is copied into the target with new IDs and
    // removed from the source.
    DropRequest r{&source, &target, &pending, &pending, object, tRoot, false};
    PendingAttachmentOperations targetPending;
    r.targetPending = &targetPending;
    const DropOutcome out = DropStructureItem(r, ctx);
    ASSERT_EQ(out.answer, DropAnswer::Move);
    EXPECT_EQ(Outline(source), "All Items:0\n");
    // New IDs count up from the target's LastItemID 40 in tree order: O 41, B1 42, F1 43, M 44, B2
    // 45, R 46. T keeps 1.
    EXPECT_EQ(Outline(target),
              "All Items:0\n  T:1\n  O:41\n    B1:42\n      F1:43\n      M:44\n"
              "    B2:45\n      R:46\n");
    EXPECT_EQ(target.data.LastItemID, 46);
    EXPECT_TRUE(source.data.Modified);
    EXPECT_TRUE(target.data.Modified);
    // B1 is the Object's first child in the copy as well.
    const TreeItem* copiedB1 = out.moved->child(0);
    EXPECT_TRUE(copiedB1->expanded);
    EXPECT_EQ(copiedB1->record().FP_String, std::vector<std::string>{"F;1;2;"});
    (void)tObject;
    // This drop leaves both pending lists empty.
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(targetPending.empty());
}

TEST_F(StructureEditTest, RodCountsFollowAMovedRod) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* o1 = AddItem(doc, root, 1, "O1", 1);
    TreeItem* o2 = AddItem(doc, root, 1, "O2", 2);
    std::int32_t id = 3;
    std::vector<TreeItem*> rods1, rods2;
    for (int i = 0; i < 3; ++i)
        rods1.push_back(AddItem(doc, o1, 3, "L", id++));
    for (int i = 0; i < 2; ++i)
        rods2.push_back(AddItem(doc, o2, 3, "L", id++));
    for (TreeItem* o : {o1, o2})
        o->record().Created = true;
    // In this test O_Edits[2] holds each Object's rod count. Every rod repeats that count in
    // S_Edits[4] and names its Object in S_Edits[3].
    o1->record().ProtocolData.O_Edits[2] = "3";
    o2->record().ProtocolData.O_Edits[2] = "2";
    for (TreeItem* rod : rods1) {
        rod->record().Created = true;
        rod->record().ProtocolData.S_Edits[4] = "3";
        rod->record().ProtocolData.S_Edits[3] = "O1";
    }
    for (TreeItem* rod : rods2) {
        rod->record().Created = true;
        rod->record().ProtocolData.S_Edits[4] = "2";
    }
    // Moving O1's third rod to O2 turns O1's count from 3 to 2 and O2's from 2 to 3, both in the
    // Object and in every rod below it. The moved rod's S_Edits[3] becomes O2.
    DropRequest r{&doc, &doc, &pending, &pending, rods1[2], o2, false};
    ASSERT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::Move);
    auto counts = [](TreeItem* object) {
        std::vector<std::string> c;
        for (std::size_t i = 0; i < object->childCount(); ++i)
            c.push_back(object->child(i)->record().ProtocolData.S_Edits[4]);
        return c;
    };
    EXPECT_EQ(counts(o1), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(counts(o2), (std::vector<std::string>{"3", "3", "3"}));
    EXPECT_EQ(o1->record().ProtocolData.O_Edits[2], "2");
    EXPECT_EQ(o2->record().ProtocolData.O_Edits[2], "3");
    EXPECT_EQ(o2->child(2)->record().ProtocolData.S_Edits[3], "O2");
}

TEST_F(StructureEditTest, MoveCountsOfBlocksAndFuses) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* o1 = AddItem(doc, root, 1, "O1", 1);
    TreeItem* o2 = AddItem(doc, root, 1, "O2", 2);
    TreeItem* b1 = AddItem(doc, o1, 2, "B1", 3);
    TreeItem* inner = AddItem(doc, b1, 2, "B1a", 4);
    TreeItem* fuse = AddItem(doc, b1, 5, "F", 5);
    // BF is the one Block inside the Fuse, and it is what the first ApplyMoveCounts counts.
    AddItem(doc, fuse, 2, "BF", 6);
    TreeItem* b2 = AddItem(doc, o2, 2, "B2", 7);
    for (TreeItem* i : {o1, o2, b1, b2})
        i->record().Created = true;
    o1->record().ProtocolData.O_Edits[2] = "4";
    o2->record().ProtocolData.O_Edits[2] = "x";  // not a number: left as it is

    // A Fuse holding one Block moves to the other Object's Block.
    ApplyMoveCounts(*fuse, *b2);
    // O1 drops from 4 to 3 for the single Block BF carried by the moved Fuse.
    EXPECT_EQ(o1->record().ProtocolData.O_Edits[2], "3");
    EXPECT_EQ(o2->record().ProtocolData.O_Edits[2], "x");
    // A Block with a Block below it moves onto O2; its Object-name follows.
    o2->record().ProtocolData.O_Edits[2] = "1";
    // The same three Blocks are added at the destination, so O2 rises from 1 to 4. ApplyMoveCounts
    // only adjusts counts and names; the tree itself is not rearranged.
    ApplyMoveCounts(*b1, *o2);
    EXPECT_EQ(o1->record().ProtocolData.O_Edits[2], "0");  // 3 - (B1, B1a, BF)
    EXPECT_EQ(o2->record().ProtocolData.O_Edits[2], "4");
    EXPECT_EQ(b1->record().ProtocolData.B_Edits[3], "O2");
    // Without Created on the Block, the old Object keeps its count.
    ApplyMoveCounts(*inner, *b2);
    EXPECT_EQ(o1->record().ProtocolData.O_Edits[2], "0");
    EXPECT_EQ(o2->record().ProtocolData.O_Edits[2], "5");
}

TEST_F(StructureEditTest, DropDeeperThanLevelTenChangesNothing) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* item = AddItem(doc, root, 1, "O", 1);
    // Seven Blocks under O put the last one at level 8.
    for (std::int32_t id = 2; id <= 8; ++id)
        item = AddItem(doc, item, 2, "B", id);
    ASSERT_EQ(item->level(), 8);
    TreeItem* o2 = AddItem(doc, root, 1, "O2", 20);
    TreeItem* top = AddItem(doc, o2, 2, "T", 21);
    TreeItem* mid = AddItem(doc, top, 2, "U", 22);
    AddItem(doc, mid, 5, "V", 23);
    const std::string before = Outline(doc);
    // T has two levels below it, U and V. Under a level-8 item, T would land at 9, U at 10 and V
    // at 11, which is past the limit of 10.
    DropRequest r{&doc, &doc, &pending, &pending, top, item, false};
    EXPECT_EQ(DropStructureItem(r, ctx).answer, DropAnswer::TooDeep);
    EXPECT_EQ(Outline(doc), before);
    EXPECT_FALSE(doc.data.Modified);
    // The depth check comes before any protocol call, so the recorder stays empty.
    EXPECT_TRUE(protocols.calls.empty());
}

TEST_F(StructureEditTest, PrintCopies) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* block = AddItem(doc, object, 2, "B", 2);
    AddItem(doc, block, 5, "F", 3);
    TreeItem* floor = AddItem(doc, object, 11, "FL", 4);
    TreeItem* room = AddItem(doc, floor, 12, "R", 5);
    AddItem(doc, room, 23, "M", 6);
    TreeItem* rod = AddItem(doc, object, 3, "L", 7);
    AddItem(doc, rod, 7, "E", 8);

    Document print;
    // The print copy leaves out Block B with its Fuse F, the measurement M and E. The copied
    // Object prints at column 0 and keeps its IDs.
    CopyItemToPrintTree(*object, print.tree, nullptr);
    EXPECT_EQ(Outline(print), "O:1\n  FL:4\n    R:5\n  L:7\n");

    Document whole;
    // With false, CopyStructItem copies every item except the measurement M.
    CopyStructItem(*root, whole.tree, nullptr, false);
    EXPECT_EQ(Outline(whole),
              "All Items:0\n  O:1\n    B:2\n      F:3\n    FL:4\n      R:5\n"
              "    L:7\n      E:8\n");
    Document withMeasurements;
    // With true the measurement M is copied too.
    CopyStructItem(*floor, withMeasurements.tree, nullptr, true);
    EXPECT_EQ(Outline(withMeasurements), "FL:4\n  R:5\n    M:6\n");
}

TEST_F(StructureEditTest, EditPopup) {
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    // The states are two flags. The root gets neither, an Object gets the first, and an Object
    // with the Owns marker gets both. With the second argument false or no item, the result equals
    // the default-constructed state.
    EXPECT_EQ(ComputeEditPopup(root, true), (EditPopupStates{false, false}));
    EXPECT_EQ(ComputeEditPopup(object, true), (EditPopupStates{true, false}));
    object->marker = AttachmentMarker::Owns;
    EXPECT_EQ(ComputeEditPopup(object, true), (EditPopupStates{true, true}));
    EXPECT_EQ(ComputeEditPopup(object, false), (EditPopupStates{}));
    EXPECT_EQ(ComputeEditPopup(nullptr, true), (EditPopupStates{}));
}

}  // namespace
}  // namespace quendral
