#include "document/ItemTree.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include "TestSupport.h"

namespace quendral {
namespace {

using test::Item;
using test::Outline;

// Root, two objects, a block with two fuses under the first object.
struct SmallTree {
    ItemTree tree;
    TreeItem* root = tree.createRoot("All");
    TreeItem* obj1 = tree.addLastChild(root, Item(ikObject, "O1", 1));
    TreeItem* block = tree.addLastChild(obj1, Item(ikBlock, "B", 2));
    TreeItem* fuse1 = tree.addLastChild(block, Item(ikFuse, "F1", 3));
    TreeItem* fuse2 = tree.addLastChild(block, Item(ikFuse, "F2", 4));
    TreeItem* obj2 = tree.addLastChild(root, Item(ikObject, "O2", 5));
};

TEST(ItemTree, TreeOrderLevelsAndNeighbours) {
    SmallTree t;
    EXPECT_EQ(Outline(t.tree), "All\n  O1\n    B\n      F1\n      F2\n  O2\n");
    EXPECT_EQ(t.tree.count(), 6u);
    EXPECT_EQ(t.root->level(), 0);
    EXPECT_EQ(t.obj1->level(), 1);
    EXPECT_EQ(t.fuse2->level(), 3);
    EXPECT_EQ(t.fuse2->parent(), t.block);
    EXPECT_EQ(t.root->parent(), nullptr);
    EXPECT_EQ(t.fuse1->nextSibling(), t.fuse2);
    EXPECT_EQ(t.fuse2->prevSibling(), t.fuse1);
    EXPECT_EQ(t.fuse2->nextSibling(), nullptr);
    EXPECT_EQ(t.fuse1->prevSibling(), nullptr);
    EXPECT_EQ(t.obj2->index(), 1u);
    EXPECT_TRUE(t.fuse1->isBelow(t.obj1));
    EXPECT_TRUE(t.fuse1->isBelow(t.root));
    EXPECT_FALSE(t.fuse1->isBelow(t.obj2));
    EXPECT_FALSE(t.obj1->isBelow(t.obj1));
    EXPECT_EQ(t.tree.itemAt(3), t.fuse1);
    EXPECT_EQ(t.tree.absoluteIndex(t.obj2), 5u);
    EXPECT_EQ(t.tree.nextInTreeOrder(t.fuse2), t.obj2);
    EXPECT_EQ(t.tree.nextInTreeOrder(t.obj2), nullptr);
    EXPECT_EQ(t.tree.findByID(4), t.fuse2);
    EXPECT_EQ(t.tree.findByID(99), nullptr);
    EXPECT_EQ(t.tree.highestID(), 5);
    EXPECT_EQ(t.tree.treeOrder(),
              (std::vector<TreeItem*>{t.root, t.obj1, t.block, t.fuse1, t.fuse2, t.obj2}));
}

TEST(ItemTree, AddFirstInsertMoveAndRemove) {
    SmallTree t;
    t.tree.addFirstChild(t.block, Item(ikRCD, "R0", 6));
    t.tree.insertChild(t.block, 2, Item(ikRCD, "R1", 7));
    EXPECT_EQ(Outline(t.tree), "All\n  O1\n    B\n      R0\n      F1\n      R1\n      F2\n  O2\n");

    EXPECT_TRUE(t.tree.moveToEnd(t.block, t.obj2));
    EXPECT_EQ(Outline(t.tree), "All\n  O1\n  O2\n    B\n      R0\n      F1\n      R1\n      F2\n");
    EXPECT_TRUE(t.tree.moveToPosition(t.fuse2, 0));
    EXPECT_TRUE(t.tree.moveToPosition(t.fuse1, 99));
    EXPECT_EQ(Outline(t.tree), "All\n  O1\n  O2\n    B\n      F2\n      R0\n      R1\n      F1\n");

    // An item never moves into itself or its own subtree.
    EXPECT_FALSE(t.tree.moveToEnd(t.obj2, t.fuse1));
    EXPECT_FALSE(t.tree.moveToEnd(t.obj2, t.obj2));
    EXPECT_EQ(t.tree.count(), 8u);

    t.tree.remove(t.block);
    EXPECT_EQ(Outline(t.tree), "All\n  O1\n  O2\n");
    EXPECT_EQ(t.tree.count(), 3u);
    t.tree.remove(t.root);
    EXPECT_TRUE(t.tree.empty());
    EXPECT_EQ(t.tree.root(), nullptr);
}

// Runs f on a thread with a small stack: a walk or a free that recursed once
// per level would overflow it.
template <class F>
void OnSmallStack(F f) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        (*static_cast<F*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &f), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST(ItemTree, DeepChainsAreWalkedAndFreedWithoutRecursion) {
    constexpr int kDepth = 4000;
    ItemTree tree;
    TreeItem* p = tree.createRoot("All");
    for (int i = 1; i <= kDepth; ++i)
        p = tree.addLastChild(p, Item(ikFloor, "x", i));
    std::size_t walked = 0;
    std::int32_t highest = 0;
    int level = 0;
    OnSmallStack([&] {
        walked = tree.treeOrder().size();
        highest = tree.highestID();
        level = p->level();
        tree.clear();
    });
    EXPECT_EQ(walked, kDepth + 1u);
    EXPECT_EQ(highest, kDepth);
    EXPECT_EQ(level, kDepth);
    EXPECT_TRUE(tree.empty());
}

// A flat list as the reader leaves it: the root, then every item after it.
ItemTree FlatTree(const std::vector<TItemsData>& items) {
    ItemTree tree;
    tree.createRoot("All");
    for (const auto& i : items)
        tree.addTopLevel(i);
    return tree;
}

TEST(RebuildTreeFromList, ParentsBeforeOrAfterTheirChildren) {
    // The fuse (3) comes before its block (2), which comes before its object (1).
    ItemTree tree = FlatTree({Item(ikFuse, "F", 3, 2, -1), Item(ikBlock, "B", 2, 1, -1),
                              Item(ikObject, "O", 1, -1, -1), Item(ikObject, "P", 4, -1, 1)});
    EXPECT_EQ(tree.RebuildTreeFromList("Unknown"), nullptr);
    EXPECT_EQ(Outline(tree), "All\n  O\n    B\n      F\n  P\n");
    EXPECT_EQ(tree.topLevelCount(), 1u);
    EXPECT_EQ(tree.count(), 5u);
}

TEST(RebuildTreeFromList, SiblingsFollowTheirBIDChain) {
    // Read in reverse order with a complete chain: chain order.
    ItemTree reversed = FlatTree({Item(ikFuse, "C", 4, 1, 3), Item(ikFuse, "B", 3, 1, 2),
                                  Item(ikFuse, "A", 2, 1, -1), Item(ikBlock, "K", 1, -1, -1)});
    reversed.RebuildTreeFromList("Unknown");
    EXPECT_EQ(Outline(reversed), "All\n  K\n    A\n    B\n    C\n");

    // A broken chain: file order from the break on.
    ItemTree broken = FlatTree({Item(ikBlock, "K", 1, -1, -1), Item(ikFuse, "A", 2, 1, -1),
                                Item(ikFuse, "X", 5, 1, 77), Item(ikFuse, "Y", 6, 1, 5),
                                Item(ikFuse, "B", 3, 1, 2)});
    broken.RebuildTreeFromList("Unknown");
    EXPECT_EQ(Outline(broken), "All\n  K\n    A\n    B\n    X\n    Y\n");
}

TEST(RebuildTreeFromList, OrphansGoUnderOneUnknownContainer) {
    ItemTree tree = FlatTree({Item(ikObject, "O", 1, -1, -1), Item(ikBlock, "Lost", 2, 40, -1),
                              Item(ikFuse, "Child", 3, 2, -1), Item(ikRoom, "Lost2", 4, 41, -1)});
    TreeItem* container = tree.RebuildTreeFromList("Unknown");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(Outline(tree), "All\n  Unknown\n    Lost\n      Child\n    Lost2\n  O\n");
    EXPECT_EQ(container->record().Type, ikRoot);
    EXPECT_EQ(container->record().ID, 5);  // above every ID of the file
    EXPECT_EQ(container->index(), 0u);
    EXPECT_EQ(tree.count(), 6u);
}

TEST(RebuildTreeFromList, SelfParentCycleAndDuplicateIDsNeverHang) {
    // 2 is its own parent; 3 and 4 are each other's parent; 5 and 6 share an
    // ID, and the child of that ID goes to the first of them.
    ItemTree tree = FlatTree({Item(ikObject, "O", 1, -1, -1), Item(ikBlock, "Self", 2, 2, -1),
                              Item(ikBlock, "CycA", 3, 4, -1), Item(ikBlock, "CycB", 4, 3, -1),
                              Item(ikBlock, "Dup1", 5, 1, -1), Item(ikBlock, "Dup2", 5, 1, 5),
                              Item(ikFuse, "UnderDup", 7, 5, -1)});
    TreeItem* container = tree.RebuildTreeFromList("Unknown");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(Outline(tree),
              "All\n  Unknown\n    Self\n    CycB\n      CycA\n  O\n    Dup1\n      UnderDup\n"
              "    Dup2\n");
    EXPECT_EQ(tree.count(), 9u);
}

TEST(RebuildTreeFromList, ADuplicateInsideTheItemsOwnSubtreeIsNotItsParent) {
    // X (ID 5) lies under Y (ID 9); Y's parent ID 5 names X and Z. X is in
    // Y's own subtree, so Y goes under Z.
    ItemTree tree = FlatTree(
        {Item(ikRoom, "X", 5, 9, -1), Item(ikRoom, "Y", 9, 5, -1), Item(ikFloor, "Z", 5, -1, -1)});
    EXPECT_EQ(tree.RebuildTreeFromList("Unknown"), nullptr);
    EXPECT_EQ(Outline(tree), "All\n  Z\n    Y\n      X\n");
}

}  // namespace
}  // namespace quendral
