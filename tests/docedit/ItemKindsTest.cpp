/*
 * Tests that check the item-kind tables and the structure-editing rules against expected tables
 * written out in each test. Most tests sweep every value from AllKinds, alone or in pairs, so any
 * kind missing from an expected table must give the empty, false or -1 answer. The other tests
 * build small trees with the support helpers and ask ComputeAddCommands, CanChangeKind,
 * ChangeableKinds, the depth checks and CheckDrop about chosen items. Each test builds its own
 * Document, so the tests share no state.
 */
#include "document/edit/ItemKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "DoceditTestSupport.h"

namespace quendral {
namespace {

using test::AddChain;
using test::AddItem;
using test::AddRoot;

// Every kind the tables could be asked about, and some beyond.
std::vector<std::int32_t> AllKinds() {
    // Kinds -1 through 50 plus 100 make 53 values, so every sweep also covers negatives, 0, gaps
    // such as 18–21 and 25–29, and one value far outside.
    std::vector<std::int32_t> kinds;
    for (std::int32_t k = -1; k <= 50; ++k)
        kinds.push_back(k);
    kinds.push_back(100);
    return kinds;
}

TEST(ItemKindTable, ImagesOfEveryKind) {
    // Any kind absent from this map must give -1. For example, kind 18 is not listed, so
    // ItemKindToImageIndex(18) is expected to be -1, while kind 30 is listed with the same index
    // as kind 1.
    const std::map<std::int32_t, std::int32_t> images = {
        {1, 9},   {2, 10},  {3, 11},  {4, 12},  {5, 13},  {6, 14},  {7, 15},  {8, 16},
        {9, 17},  {10, 18}, {11, 19}, {12, 20}, {13, 21}, {14, 71}, {15, 72}, {16, 73},
        {17, 74}, {22, 22}, {23, 23}, {24, 62}, {30, 9},  {31, 10}, {32, 55}, {33, 13},
        {34, 42}, {35, 43}, {36, 44}, {37, 45}, {38, 46}, {39, 47}, {40, 48}, {41, 49},
        {42, 50}, {44, 85}, {45, 86}, {46, 87}, {47, 88}};
    for (std::int32_t k : AllKinds()) {
        const auto it = images.find(k);
        EXPECT_EQ(ItemKindToImageIndex(k), it == images.end() ? -1 : it->second) << "kind " << k;
    }
}

TEST(ItemKindTable, MeasureFlagsPlanEveryMeasureOfTheKind) {
    using F = std::array<std::uint8_t, 5>;
    // Only kinds 5–10 have non-zero flags. Every other kind is expected to return F{}, which is
    // five zero bytes.
    const std::map<std::int32_t, F> flags = {{5, {255, 0, 0, 0, 0}}, {6, {0, 3, 0, 0, 0}},
                                             {7, {0, 28, 0, 0, 0}},  {8, {0, 32, 0, 0, 0}},
                                             {9, {0, 192, 0, 0, 0}}, {10, {0, 0, 1, 0, 0}}};
    for (std::int32_t k : AllKinds()) {
        const auto it = flags.find(k);
        EXPECT_EQ(DefaultMeasureFlags(k), it == flags.end() ? F{} : it->second) << "kind " << k;
    }
}

TEST(ItemKindTable, KeysCommandsAndAddableKinds) {
    // Kinds 1–17 must each have a table entry with this key, count as addable, and carry a
    // non-empty add button, kind-menu entry and default-name key.
    const std::vector<std::pair<std::int32_t, std::string_view>> keys = {
        {1, "OBJECT"},         {2, "BLOCK"},       {3, "LIGHTNING_ROT"}, {4, "MPE"},
        {5, "FUSE"},           {6, "RCD"},         {7, "ELECTRODE"},     {8, "CONNECTION_EL"},
        {9, "CONNECTION_MPE"}, {10, "EARTHING"},   {11, "FLOR"},         {12, "ROOM"},
        {13, "TABLE"},         {14, "CONNECTION"}, {15, "INVERTER"},     {16, "PANEL"},
        {17, "STRING"}};
    for (const auto& [kind, key] : keys) {
        const ItemKindInfo* info = FindItemKind(kind);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->key, key);
        EXPECT_TRUE(IsAddableKind(kind));
        EXPECT_FALSE(info->addButton.empty());
        EXPECT_FALSE(info->kindMenuEntry.empty());
        EXPECT_FALSE(info->defaultNameKey.empty());
    }
    EXPECT_EQ(FindItemKind(14)->addButton, "tbnConnection");
    // Toolbar placement follows a simple rule: kind 1 is on both bars, kinds 11–13 only on the
    // general bar, and every other kind from 1 to 17 only on the installation bar.
    for (std::int32_t k = 1; k <= 17; ++k) {
        const AddToolBars bars = k == 1                            ? AddToolBars::Both
                                 : (k == 11 || k == 12 || k == 13) ? AddToolBars::General
                                                                   : AddToolBars::Installation;
        EXPECT_EQ(FindItemKind(k)->bars, bars) << "kind " << k;
    }
    EXPECT_EQ(FindItemKind(1)->generalButton, "tbnObjectGen");
    // Kind 31 has a table entry, since its result is dereferenced here, yet the next loop expects
    // it not to be addable. So having an entry does not make a kind addable.
    EXPECT_EQ(FindItemKind(31)->bars, AddToolBars::None);
    EXPECT_EQ(FindItemKind(14)->captionKey, "mmStrAddConnect_15");
    for (std::int32_t k : {0, 22, 23, 24, 30, 31, 42, 44, 47, 18, 100})
        EXPECT_FALSE(IsAddableKind(k));
    // The kind menu runs 1–17 in ascending order except that 14 comes right after 6.
    const std::vector<std::int32_t> menu(KindMenuOrder().begin(), KindMenuOrder().end());
    EXPECT_EQ(menu, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13, 15,
                                               16, 17}));
}

TEST(ChildRules, EnabledButtonsPerSelectedKind) {
    // Tag lists per selected kind, compared as vectors, so their order matters too. Tag 0 appears
    // in most lists, but the loop below expects MayAddKindUnder to be false for child 0. For
    // example, under kind 5 kind 14 may be added, while 0 may not even though it is listed.
    const std::map<std::int32_t, std::vector<std::int32_t>> rules = {{0, {1}},
                                                                     {1, {0, 2, 3, 4, 11, 15}},
                                                                     {2, {0, 2, 5, 6, 12, 13}},
                                                                     {3, {0, 7, 8}},
                                                                     {4, {0, 9, 10}},
                                                                     {5, {0, 2, 5, 6, 14}},
                                                                     {6, {0, 2, 5, 6}},
                                                                     {7, {0}},
                                                                     {8, {0}},
                                                                     {9, {0}},
                                                                     {10, {0}},
                                                                     {11, {0, 12, 13}},
                                                                     {12, {0, 13}},
                                                                     {13, {0}},
                                                                     {14, {0}},
                                                                     {15, {0, 16, 17}},
                                                                     {16, {0}},
                                                                     {17, {0, 16}},
                                                                     {22, {0}},
                                                                     {23, {0}}};
    // Each of the 53 kinds is checked for its exact tag list and then as a parent against all 53
    // child kinds.
    for (std::int32_t k : AllKinds()) {
        const auto tags = EnabledAddTags(k);
        const std::vector<std::int32_t> got(tags.begin(), tags.end());
        const auto it = rules.find(k);
        EXPECT_EQ(got, it == rules.end() ? std::vector<std::int32_t>{} : it->second)
            << "kind " << k;
        // A child counts as allowed only when its parent kind has a row, the child is not 0 and
        // the child appears in that row.
        for (std::int32_t child : AllKinds()) {
            const bool listed =
                it != rules.end() && child != 0 &&
                std::find(it->second.begin(), it->second.end(), child) != it->second.end();
            EXPECT_EQ(MayAddKindUnder(child, k), listed) << child << " under " << k;
        }
    }
}

TEST(ChildRules, CommandStatesFollowTheSelection) {
    // The tree is root, Inverter, String, Panel, a kind-24 item under the Panel, and a kind-31
    // item directly under the root.
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* inverter = AddItem(doc, root, 15, "INV1", 1);
    TreeItem* string = AddItem(doc, inverter, 17, "STRING1", 2);
    TreeItem* panel = AddItem(doc, string, 16, "PANEL1", 3);
    TreeItem* curve = AddItem(doc, panel, 24, "M", 4);
    TreeItem* inst = AddItem(doc, root, 31, "DB", 5);

    // The expected tag list is the EnabledAddTags row without 0. A String (17) gives {16} and a
    // Panel (16) gives {}. A kind-24 or kind-31 selection, a null selection or a false first
    // argument expect a default-constructed state.
    EXPECT_EQ(ComputeAddCommands(true, string), (AddCommandStates{true, {16}}));
    EXPECT_EQ(ComputeAddCommands(true, panel), (AddCommandStates{true, {}}));
    EXPECT_EQ(ComputeAddCommands(true, root), (AddCommandStates{false, {1}}));
    EXPECT_EQ(ComputeAddCommands(true, curve), (AddCommandStates{}));
    EXPECT_EQ(ComputeAddCommands(true, inst), (AddCommandStates{}));
    EXPECT_EQ(ComputeAddCommands(true, nullptr), (AddCommandStates{}));
    EXPECT_EQ(ComputeAddCommands(false, string), (AddCommandStates{}));
}

// One row: an item of itemKind under a parent of parentKind, with direct children of childKinds,
// asked whether it may become newKind.
struct KindChangeCase {
    std::int32_t parentKind;
    std::int32_t itemKind;
    std::vector<std::int32_t> childKinds;
    std::int32_t newKind;
    bool allowed;
};

TEST(KindChange, Table) {
    // The result depends on the parent and on every child. For example, a kind-11 item under the
    // root with children 2, 3, 4, 11, 22 and 23 may become kind 1, but not with a single kind-12
    // child.
    const std::vector<KindChangeCase> cases = {
        {0, 11, {2, 3, 4, 11, 22, 23}, 1, true},
        {0, 11, {12}, 1, false},
        {5, 6, {2, 5, 6, 12, 13, 22, 23}, 2, true},
        {11, 12, {}, 2, false},
        {1, 2, {7, 8, 22, 23}, 3, true},  // a Block under an Object may become a rod
        {1, 2, {7, 5}, 3, false},         // not with a Fuse below it
        {1, 3, {9, 10, 22, 23}, 4, true},
        {6, 2, {2, 5, 6, 14, 22, 23}, 5, true},
        {2, 5, {14}, 6, false},
        {2, 5, {2, 5, 6, 22, 23}, 6, true},
        {3, 8, {23}, 7, true},
        {3, 8, {22}, 7, false},
        {3, 7, {23}, 8, true},
        {4, 10, {23}, 9, true},
        {4, 9, {}, 10, true},
        {1, 15, {12, 13, 22, 23}, 11, true},
        {11, 13, {13, 22, 23}, 12, true},
        {12, 2, {23}, 13, true},
        {5, 2, {23}, 14, true},
        {33, 32, {23}, 14, true},
        {6, 2, {23}, 14, false},
        {30, 1, {23, 24}, 15, true},
        {15, 17, {23, 24}, 16, true},
        {15, 16, {24}, 17, true},
        {17, 16, {}, 17, false},  // a Panel under a String stays a Panel
        {0, 1, {22, 23, 31}, 30, true},
        {30, 33, {32, 42}, 31, true},
        {31, 2, {22, 23, 32, 33}, 32, true},
        {32, 2, {}, 33, true},
        {31, 2, {22, 23}, 40, true},
        {31, 2, {33}, 40, false},
        {1, 2, {}, 18, false},
        {1, 2, {}, 22, false},
        {1, 2, {}, 23, false},
        {1, 2, {}, 0, false},
    };
    for (const auto& c : cases) {
        Document doc;
        TreeItem* root = AddRoot(doc);
        // A parentKind of 0 uses the root itself as the parent. The parent gets ID 1, the item ID
        // 2 and the children IDs counting up from 3.
        TreeItem* parent = c.parentKind == 0 ? root : AddItem(doc, root, c.parentKind, "P", 1);
        TreeItem* item = AddItem(doc, parent, c.itemKind, "I", 2);
        std::int32_t id = 3;
        // Children are added in list order as direct children of the item.
        for (std::int32_t k : c.childKinds)
            AddItem(doc, item, k, "C", id++);
        EXPECT_EQ(CanChangeKind(*item, c.newKind), c.allowed)
            << c.itemKind << " under " << c.parentKind << " to " << c.newKind;
    }
}

TEST(KindChange, NeverForRootMeasurementsOwnKindOrUnderUnknownItem) {
    // The kind-5 item sits under a kind-22 item, which is what blocks every change for it.
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* block = AddItem(doc, object, 2, "B", 2);
    TreeItem* measurement = AddItem(doc, block, 23, "M", 3);
    TreeItem* unknown = AddItem(doc, object, 22, "U", 4);
    TreeItem* underUnknown = AddItem(doc, unknown, 5, "F", 5);
    // The root, the kind-23 item and the item under kind 22 are refused for all 53 target kinds.
    for (std::int32_t k : AllKinds()) {
        EXPECT_FALSE(CanChangeKind(*root, k));
        EXPECT_FALSE(CanChangeKind(*measurement, k));
        EXPECT_FALSE(CanChangeKind(*underUnknown, k));
    }
    EXPECT_FALSE(CanChangeKind(*block, 2));
    EXPECT_TRUE(ChangeableKinds(root).empty());
    EXPECT_TRUE(ChangeableKinds(measurement).empty());
    // A null item yields an empty list rather than failing.
    EXPECT_TRUE(ChangeableKinds(nullptr).empty());
    // A Block under an Object with a measurement below: Lightning rod, MPE,
    // Floor and Inverter are offered, in menu order.
    EXPECT_EQ(ChangeableKinds(block), (std::vector<std::int32_t>{3, 4, 11, 15}));
}

TEST(DropRules, Table) {
    // Each dragged kind maps to the target kinds it may be dropped onto. Only kinds 1 and 30 may
    // go onto the root kind 0.
    std::map<std::int32_t, std::set<std::int32_t>> rules = {
        {1, {0}},          {2, {1, 2, 5, 6}}, {3, {1}},       {4, {1}},   {11, {1}},
        {15, {1}},         {5, {2, 5, 6}},    {6, {2, 5, 6}}, {7, {3}},   {8, {3}},
        {9, {4}},          {10, {4}},         {12, {11}},     {13, {12}}, {14, {5, 33}},
        {16, {15, 17}},    {17, {15}},        {30, {0}},      {31, {30}}, {32, {31, 32, 33}},
        {33, {31, 32, 33}}};
    rules[22] = {1, 2, 3, 4, 5, 6, 11, 12, 15, 22};
    std::set<std::int32_t> measurementTargets = {22};
    // measurementTargets becomes 1–17, 22 and 30–42, the targets for kinds 23 and 24.
    for (std::int32_t k = 1; k <= 17; ++k)
        measurementTargets.insert(k);
    // Kind 22 additionally accepts targets 30–42, and kinds 34–42 may be dropped only onto kind
    // 31.
    for (std::int32_t k = 30; k <= 42; ++k) {
        rules[22].insert(k);
        measurementTargets.insert(k);
        if (k >= 34) rules[k] = {31};
    }
    rules[23] = measurementTargets;
    rules[24] = measurementTargets;
    // All 53 × 53 dragged/target pairs are checked, so unlisted pairs must be refused.
    for (std::int32_t dragged : AllKinds())
        for (std::int32_t target : AllKinds()) {
            const auto it = rules.find(dragged);
            const bool expected = it != rules.end() && it->second.count(target) > 0;
            EXPECT_EQ(DropKindAccepted(dragged, target), expected) << dragged << " onto " << target;
        }
}

TEST(DepthRule, NoItemDeeperThanLevelTen) {
    // The root is level 0, so the chain of 8 ends on level 8 and two more items reach level 10.
    Document doc;
    TreeItem* root = AddRoot(doc);
    std::int32_t id = 1;
    TreeItem* level8 = AddChain(doc, root, 2, 8, id);
    TreeItem* level9 = AddItem(doc, level8, 2, "L9", id++);
    TreeItem* level10 = AddItem(doc, level9, 2, "L10", id++);
    ASSERT_EQ(level10->level(), 10);
    // An item on level 9 may still get a child on level 10, but an item on level 10 may not.
    EXPECT_TRUE(AddDepthAllowed(*level9));
    EXPECT_FALSE(AddDepthAllowed(*level10));

    TreeItem* object = AddItem(doc, root, 1, "O", id++);
    TreeItem* leaf = AddItem(doc, object, 2, "Leaf", id++);
    TreeItem* three = AddItem(doc, object, 2, "Three", id++);
    TreeItem* mid = AddItem(doc, three, 2, "Mid", id++);
    AddItem(doc, mid, 2, "Bottom", id++);
    // DeepestLevel gives the absolute level of the deepest item in the subtree. Leaf has no
    // children, so it is its own level 2. Three is on level 2 with Mid on 3 and Bottom on 4, so it
    // gives 4.
    EXPECT_EQ(DeepestLevel(*leaf), 2);
    EXPECT_EQ(DeepestLevel(*three), 4);
    // A subtree three levels deep on level 8 would reach level 11.
    EXPECT_FALSE(DropDepthAllowed(*three, *level8));
    EXPECT_TRUE(DropDepthAllowed(*three, *level8->parent()));
    // A leaf fits on level 9, not on level 10.
    EXPECT_TRUE(DropDepthAllowed(*leaf, *level9));
    EXPECT_FALSE(DropDepthAllowed(*leaf, *level10));
}

TEST(DropCheck, Answers) {
    // The tree is an Object with two Blocks, where Block1 holds a Fuse and an inner Block, plus
    // two Floors with Rooms.
    Document doc;
    TreeItem* root = AddRoot(doc);
    TreeItem* object = AddItem(doc, root, 1, "O", 1);
    TreeItem* block1 = AddItem(doc, object, 2, "B1", 2);
    TreeItem* block2 = AddItem(doc, object, 2, "B2", 3);
    TreeItem* fuse = AddItem(doc, block1, 5, "F1", 4);
    TreeItem* inner = AddItem(doc, block1, 2, "B3", 5);
    TreeItem* floor = AddItem(doc, object, 11, "FL", 6);
    TreeItem* room1 = AddItem(doc, floor, 12, "R1", 7);
    TreeItem* room2 = AddItem(doc, floor, 12, "R2", 8);
    TreeItem* floor2 = AddItem(doc, object, 11, "FL2", 9);
    TreeItem* room3 = AddItem(doc, floor2, 12, "R3", 10);

    // Builds a query with only dragged, target and reorderMode set. Every other DropQuery field
    // keeps its default.
    auto check = [](const TreeItem* d, const TreeItem* t, bool reorder = false) {
        DropQuery q;
        q.dragged = d;
        q.target = t;
        q.reorderMode = reorder;
        return CheckDrop(q);
    };
    // A Fuse (5) dropped onto its own parent is reported as such, while another Block is a valid
    // target.
    EXPECT_EQ(check(fuse, block1), DropAnswer::OntoOwnParent);
    EXPECT_EQ(check(fuse, block2), DropAnswer::Move);
    // Dropping onto the item itself or onto any of its descendants is refused as UnderItself.
    EXPECT_EQ(check(block1, inner), DropAnswer::UnderItself);
    EXPECT_EQ(check(block1, block1), DropAnswer::UnderItself);
    EXPECT_EQ(check(block1, fuse), DropAnswer::UnderItself);
    EXPECT_EQ(check(object, root), DropAnswer::OntoOwnParent);  // an Object never moves within
    // A Fuse may drop only onto kinds 2, 5 and 6, so a Floor (11) is refused by kind.
    EXPECT_EQ(check(fuse, floor), DropAnswer::KindRefused);
    EXPECT_EQ(check(fuse, nullptr), DropAnswer::NoTarget);
    // In reorder mode, only Rooms under the same Floor are siblings. Room3 sits under a different
    // Floor.
    EXPECT_EQ(check(room1, room2, true), DropAnswer::Reorder);
    EXPECT_EQ(check(room1, room3, true), DropAnswer::NotASibling);

    Document other;
    TreeItem* otherRoot = AddRoot(other);
    // Across documents an Object may move onto the other root, but reorder mode treats the pair as
    // not siblings.
    DropQuery q;
    q.dragged = object;
    q.target = otherRoot;
    q.sameTree = false;
    EXPECT_EQ(CheckDrop(q), DropAnswer::Move);  // between documents an Object goes under the root
    q.reorderMode = true;
    EXPECT_EQ(CheckDrop(q), DropAnswer::NotASibling);
    q.reorderMode = false;
    // The drop is refused only while the moved subtree owns attachments, the source has an
    // attachment folder and the target is unsaved. Clearing the ownership gives Move again.
    q.sourceHasAttachmentFolder = true;
    q.targetSavedToFile = false;
    q.subtreeOwnsAttachments = true;
    EXPECT_EQ(CheckDrop(q), DropAnswer::AttachmentsToUnsaved);
    q.subtreeOwnsAttachments = false;
    EXPECT_EQ(CheckDrop(q), DropAnswer::Move);

    std::int32_t id = 20;
    // Six items under Block2 on level 2 end on level 8.
    TreeItem* level8 = AddChain(doc, block2, 2, 6, id);
    ASSERT_EQ(level8->level(), 8);
    TreeItem* deep = AddItem(doc, root, 1, "O2", id++);
    TreeItem* b = AddItem(doc, deep, 2, "B", id++);
    TreeItem* c = AddItem(doc, b, 2, "C", id++);
    AddItem(doc, c, 2, "D", id++);
    // B's subtree spans levels 2–4, which is three levels. Under level 8 it would reach level 11,
    // so it is TooDeep. C spans two levels and would end on level 10, so it is moved.
    EXPECT_EQ(check(b, level8), DropAnswer::TooDeep);
    EXPECT_EQ(check(c, level8), DropAnswer::Move);
}

}  // namespace
}  // namespace quendral
