/*
 * Checks the item-naming helpers of the document view. It covers the recent-name history, which
 * tree items accept a new name and which renames reach a protocol name, how an item finds its
 * enclosing Object, and the pixel offset that staggers new windows.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DocviewTestSupport.h"
#include "document/view/ItemNaming.h"
#include "model/AttachmentFolder.h"

namespace quendral {
namespace {

using test::Item;

// Eleven names go in, so trim must drop the oldest, Name 1. names() lists the newest first, which
// is why the expected list runs from 11 down to 2.
TEST(ItemNaming, HistoryKeepsTheTenMostRecent) {
    NameHistory h;
    for (int i = 1; i <= 11; ++i)
        h.remember("Name " + std::to_string(i));
    h.remember("Name 5");  // already there: stays where it is
    h.trim();
    std::vector<std::string> expected;
    for (int i = 11; i >= 2; --i)
        expected.push_back("Name " + std::to_string(i));
    EXPECT_EQ(h.names(), expected);
}

TEST(ItemNaming, EditableItemsAndProtocolRefresh) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
    TreeItem* block = doc.tree.addLastChild(obj, Item(ikBlock, "B"));
    TreeItem* floor = doc.tree.addLastChild(block, Item(ikFloor, "Fl"));
    TreeItem* m = doc.tree.addLastChild(block, Item(ikMeasurement, "M"));
    TreeItem* lone = doc.tree.addLastChild(root, Item(ikBlock, "Lone"));
    TreeItem* inst = doc.tree.addLastChild(root, Item(ikInstObject, "I"));
    TreeItem* circuit = doc.tree.addLastChild(inst, Item(ikInstCircuit, "C"));
    // The root and measurement items refuse a name edit, while an Object and a Floor below a Block
    // accept one.
    EXPECT_FALSE(NameEditable(*root, doc.tree));
    EXPECT_FALSE(NameEditable(*m, doc.tree));
    EXPECT_TRUE(NameEditable(*obj, doc.tree));
    EXPECT_TRUE(NameEditable(*floor, doc.tree));

    EXPECT_TRUE(RenameItem(doc, *obj, "Plant"));
    EXPECT_EQ(obj->record().Name, "Plant");
    EXPECT_TRUE(doc.data.Modified);
    EXPECT_TRUE(RenameItem(doc, *block, "Board"));
    EXPECT_FALSE(RenameItem(doc, *floor, "Floor 1"));  // kind 11 carries no protocol name
    EXPECT_FALSE(RenameItem(doc, *lone, "X"));         // no Object above it
    EXPECT_TRUE(RenameItem(doc, *circuit, "C1"));
    // EnclosingObject walks up past intermediate items, so the Floor resolves to the Object two
    // levels above it.
    EXPECT_EQ(EnclosingObject(*circuit), inst);
    EXPECT_EQ(EnclosingObject(*floor), obj);
}


}  // namespace
}  // namespace quendral

namespace quendral {
namespace {

TEST(ItemNaming, CascadeOfNewWindows) {
    // The expected offsets fit round(index × size × 1.35). For example, 1 × 17 × 1.35 = 22.95
    // gives 23, and index 0 stays at 0.
    EXPECT_EQ(CascadeOffsetPx(0, 17), 0);
    EXPECT_EQ(CascadeOffsetPx(1, 17), 23);
    EXPECT_EQ(CascadeOffsetPx(2, 17), 46);
    EXPECT_EQ(CascadeOffsetPx(3, 16), 65);  // 64.8
}

}  // namespace
}  // namespace quendral
