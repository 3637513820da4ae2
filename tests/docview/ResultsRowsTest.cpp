/*
 * Checks how ResultsRows numbers the table rows of the measurements under a chosen item, builds
 * each row's text lines, counts visible lines and turns them into pixel heights. Renumber or
 * NumberFromSelection must run first. It writes each measurement's head row into its record's
 * TableRow and sets rowTotal, and BuildRowTexts and ComputeRowHeights then look rows up by those
 * numbers. The detail mode changes how many rows a measurement takes, and the sub flag decides
 * whether items below a nested Block are numbered at all.
 */
#include <gtest/gtest.h>

#include "DocviewTestSupport.h"
#include "document/view/ResultsRows.h"

namespace quendral {
namespace {

using test::Item;
using Lines = std::vector<std::string>;

// root
//  Obj (Object)
//   M1  one measurement
//   M2  two measurements, a date line and a harmonic line
//   M3  no measurement lines
//   B (Block)
//    F (Fuse)
//     M4
//     R (RCD)
//      M5
struct Sample {
    Document doc;
    TreeItem *obj, *m1, *m2, *m3, *block, *fuse, *m4, *rcd, *m5;
    Sample() {
        ItemTree& t = doc.tree;
        TreeItem* root = t.createRoot("All");
        obj = t.addLastChild(root, Item(ikObject, "Obj"));
        m1 = t.addLastChild(obj, Item(ikMeasurement, "M1",
                                      {"X#PR#L1Volt#Cb#ARok", "X#PR#L2U: 230 V", "X#PR#L3Lim"}));
        m2 = t.addLastChild(obj, Item(ikMeasurement, "M2",
                                      {"X#PD12.03.2024  10:00:00", "X#PR#L1Loop", "X#PR#L2Z: 0.5",
                                       "X#PU1;2;3;", "X#PR#L1Loop2", "X#PR#L3Isc"}));
        m3 = t.addLastChild(obj, Item(ikMeasurement, "M3"));
        block = t.addLastChild(obj, Item(ikBlock, "B"));
        fuse = t.addLastChild(block, Item(ikFuse, "F"));
        m4 = t.addLastChild(fuse, Item(ikMeasurement, "M4", {"X#PR#L1Iso"}));
        rcd = t.addLastChild(fuse, Item(ikRCD, "R"));
        m5 = t.addLastChild(rcd, Item(ikMeasurement, "M5", {"X#PR#L1Rcd"}));
    }
};

TEST(ResultsRows, NumberingSpansAndColourClasses) {
    struct Case {
        DetailMode mode;
        bool sub;
        std::vector<std::int32_t> rows;  // M1 to M5
        std::int32_t total;
    };
    // In Full, M1 takes head row 1 and one line row 2. M2 takes head row 3 and one row for each of
    // its two headline blocks (4 and 5). M3 has only head row 6, M4 rows 7 and 8, and M5 rows 9
    // and 10. Low joins M2's blocks into row 4, so every later row moves up by one. Without
    // sub-items, M4 and M5 keep row 0.
    const Case cases[] = {
        {DetailMode::Full, true, {1, 3, 6, 7, 9}, 10},
        {DetailMode::Medium, true, {1, 3, 6, 7, 9}, 10},
        {DetailMode::Low, true, {1, 3, 5, 6, 8}, 9},
        {DetailMode::Full, false, {1, 3, 6, 0, 0}, 6},
        {DetailMode::Low, false, {1, 3, 5, 0, 0}, 5},
    };
    for (const auto& c : cases) {
        // A fresh Sample for each case makes every case start from unnumbered records.
        Sample s;
        ResultsRows rows;
        rows.Renumber(s.doc.tree, s.obj, c.mode, c.sub);
        const std::vector<std::int32_t> got = {s.m1->record().TableRow, s.m2->record().TableRow,
                                               s.m3->record().TableRow, s.m4->record().TableRow,
                                               s.m5->record().TableRow};
        EXPECT_EQ(got, c.rows) << static_cast<int>(c.mode) << c.sub;
        EXPECT_EQ(rows.rowTotal(), c.total);
        // Colour classes come from the numbering of the whole tree.
        EXPECT_EQ(HeadRowColourClass(s.m1->record()), 2);
        EXPECT_EQ(HeadRowColourClass(s.m2->record()), 4);
        EXPECT_EQ(HeadRowColourClass(s.m3->record()), 4);
        if (!c.sub) continue;  // without sub-items the deeper items get no rows
        EXPECT_EQ(HeadRowColourClass(s.m4->record()), 2);  // first under the Block
        EXPECT_EQ(HeadRowColourClass(s.m5->record()), 3);  // the Block's group is taken
    }
}

TEST(ResultsRows, ColourClassesStayWhenANestedItemIsSelected) {
    Sample s;
    ResultsRows rows;
    rows.Renumber(s.doc.tree, s.fuse, DetailMode::Full, true);
    EXPECT_EQ(s.m4->record().TableRow, 1);
    EXPECT_EQ(s.m5->record().TableRow, 3);
    EXPECT_EQ(HeadRowColourClass(s.m4->record()), 2);
    EXPECT_EQ(HeadRowColourClass(s.m5->record()), 3);
    // Selecting a measurement item gives it the only rows.
    rows.NumberFromSelection(s.doc.tree, s.m2, DetailMode::Full, true);
    // The three rows are M2's head row plus its two headline blocks, and M1's TableRow from the
    // previous numbering is cleared to 0.
    EXPECT_EQ(rows.rowTotal(), 3);
    EXPECT_EQ(rows.numberedCount(), 1);
    EXPECT_EQ(s.m1->record().TableRow, 0);
}

TEST(ResultsRows, RowTextsAtEachDetail) {
    Sample s;
    s.obj->record().Status = isFail;
    s.fuse->record().Status = isPass;
    s.rcd->record().Status = isNoVerdict;
    BracedKeyTexts texts;
    ResultsRows rows;
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Full, true);
    struct Case {
        std::int32_t row;
        DetailMode mode;
        Lines lines;
    };
    // Head rows carry the parent path followed by a status text key: Fail on the Object gives
    // {text20}, Pass on the Fuse gives {text23} and no verdict on the RCD gives {text22}. Medium
    // drops M2's last line from row 4, and rows 0 and 11, outside 1..10, give no lines at all.
    const Case cases[] = {
        {1, DetailMode::Full, {"X#PC2", "X#PS1", "X#PVObj#Cb#AR{text20}"}},
        {2, DetailMode::Full, {"X#PC1", "X#PR#L1Volt#Cb#ARok", "X#PR#L2U: 230 V", "X#PR#L3Lim"}},
        {3,
         DetailMode::Full,
         {"X#PC4", "X#PS2", "X#PVObj#Cb#AR{text20}", "X#PD12.03.2024  10:00:00"}},
        {4, DetailMode::Full, {"X#PC1", "X#PR#L1Loop", "X#PR#L2Z: 0.5", "X#PU1;2;3;"}},
        {4, DetailMode::Medium, {"X#PC1", "X#PR#L1Loop", "X#PR#L2Z: 0.5"}},
        {5, DetailMode::Full, {"X#PC0", "X#PR#L1Loop2", "X#PR#L3Isc"}},
        {6, DetailMode::Full, {"X#PC4", "X#PS3", "X#PVObj#Cb#AR{text20}"}},
        {7, DetailMode::Full, {"X#PC2", "X#PS4", "X#PVObj / B / F#Cb#AR{text23}"}},
        {9, DetailMode::Full, {"X#PC3", "X#PS5", "X#PVObj / B / F / R#Cb#AR{text22}"}},
        {10, DetailMode::Full, {"X#PC1", "X#PR#L1Rcd"}},
        {0, DetailMode::Full, {}},
        {11, DetailMode::Full, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows.BuildRowTexts(c.row, c.mode, texts), c.lines) << c.row;

    // In Low, M2's two headline blocks share row 4, so M3's head row moves from 6 to 5.
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Low, true);
    EXPECT_EQ(rows.BuildRowTexts(4, DetailMode::Low, texts),
              (Lines{"X#PC1", "X#PR#L1Loop", "X#PR#L2Z: 0.5", "X#PR#L1Loop2", "X#PR#L3Isc"}));
    EXPECT_EQ(rows.BuildRowTexts(5, DetailMode::Low, texts),
              (Lines{"X#PC4", "X#PS3", "X#PVObj#Cb#AR{text20}"}));
}

TEST(ResultsRows, OtherParentStatusShowsNoVerdictText) {
    Sample s;
    // A status other than Fail, Pass or no verdict leaves nothing after the path's trailing
    // marker.
    s.obj->record().Status = isNothingToJudge;
    BracedKeyTexts texts;
    ResultsRows rows;
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Full, true);
    EXPECT_EQ(rows.BuildRowTexts(1, DetailMode::Full, texts),
              (Lines{"X#PC2", "X#PS1", "X#PVObj#Cb#AR"}));
}

TEST(ResultsRows, ItemPathsWithElisionAndEscapedNames) {
    Document doc;
    TreeItem* parent = doc.tree.createRoot("All");
    std::vector<TreeItem*> chain;
    const char* names[] = {"A#1", "B", "C", "D", "E", "F", "G"};
    for (const char* n : names) {
        parent = doc.tree.addLastChild(parent, Item(ikBlock, n));
        chain.push_back(parent);
    }
    // The path lists the ancestors below the root, not the item itself, so the first Block gets an
    // empty path. With more than four ancestors, only the first and the last two remain around an
    // ellipsis. For example, F has ancestors A#1 to E, which gives A#1 / ... / D / E.
    const std::string expected[] = {"",
                                    "A#1",
                                    "A#1 / B",
                                    "A#1 / B / C",
                                    "A#1 / B / C / D",
                                    "A#1 / ... / D / E",
                                    "A#1 / ... / E / F"};
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(GetItemPath(*chain[i]), expected[i]) << i + 1;
    EXPECT_EQ(GetItemPath(*doc.tree.root()), "");

    TreeItem* m = doc.tree.addLastChild(chain[1], Item(ikMeasurement, "M", {"X#PR#L1x"}));
    BracedKeyTexts texts;
    ResultsRows rows;
    rows.Renumber(doc.tree, chain[0], DetailMode::Full, true);
    ASSERT_EQ(m->record().TableRow, 1);
    // The path A#1 / B appears in the head row text with the name's '#' doubled, as A##1.
    EXPECT_EQ(rows.BuildRowTexts(1, DetailMode::Full, texts)[2], "X#PVA##1 / B#Cb#AR");

    int level = 0;
    // GetMaxLevel reports the depth of the deepest item below the given one, counting A#1 as level
    // 1, so C yields G's level 7. It only ever raises the value passed in, which is why 42
    // survives the leaf G.
    GetMaxLevel(*chain[2], level);
    EXPECT_EQ(level, 7);
    level = 42;
    GetMaxLevel(*chain[6], level);
    EXPECT_EQ(level, 42);
}

TEST(ResultsRows, VisibleLineCounts) {
    struct Case {
        Lines lines;
        std::int32_t full, medium, low;
    };
    const Case cases[] = {
        {{"X#PC2", "X#PS1", "X#PVObj#Cb#AR", "X#PD1.1.2024  10:00:00"}, 2, 2, 2},
        {{"X#PC1", "X#PR#L1a", "X#PR#L2b", "X#PR#L3c", "X#PG1,1,2,2;"}, 3, 2, 1},
        {{"X#PN name", "X#PT#L1", "X#PZ#L2", "X#PR#L2#L3"}, 2, 1, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountRowLines(c.lines, DetailMode::Full), c.full);
        EXPECT_EQ(CountRowLines(c.lines, DetailMode::Medium), c.medium);
        EXPECT_EQ(CountRowLines(c.lines, DetailMode::Low), c.low);
    }
}

TEST(ResultsRows, RowHeightsFromFixedMetrics) {
    Sample s;
    test::Texts t;
    FixedFontMetrics metrics;
    ResultsRows rows;
    // Header 21 (16 + 16/3); a head row 21, with a date line 37; a block of
    // headline + n visible lines: 16 * (n + 1) + 5.33.
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Full, true);
    // Index 0 is the header and index n is the height of row n, so the vector has rowTotal + 1
    // entries. M1's three-line block gives 16 × 3 + 5.33 = 53.33, stored as 53.
    EXPECT_EQ(rows.ComputeRowHeights(metrics, DetailMode::Full, t.markup),
              (std::vector<int>{21, 21, 53, 37, 37, 37, 21, 21, 20, 21, 20}));
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Medium, true);
    EXPECT_EQ(rows.ComputeRowHeights(metrics, DetailMode::Medium, t.markup),
              (std::vector<int>{21, 21, 37, 37, 37, 20, 21, 21, 20, 21, 20}));
    rows.Renumber(s.doc.tree, s.obj, DetailMode::Low, true);
    EXPECT_EQ(rows.ComputeRowHeights(metrics, DetailMode::Low, t.markup),
              (std::vector<int>{21, 21, 21, 37, 37, 21, 21, 21, 21, 21}));
    BracedKeyTexts texts;
    // "{No_3}" is 6 characters of 8 pixels, wider than "5".
    EXPECT_EQ(rows.NumberColumnWidth(metrics, texts), 48 + 16);
}

TEST(ResultsRows, LargerFontRaisesTheRow) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
    doc.tree.addLastChild(obj, Item(ikMeasurement, "M", {"X#PR#L1#HCBig", "X#PR#L2small"}));
    test::Texts t;
    ResultsRows rows;
    rows.Renumber(doc.tree, obj, DetailMode::Full, true);
    // Headline 19 (size 12) + one line 16 + 5.33.
    EXPECT_EQ(rows.ComputeRowHeights(FixedFontMetrics(), DetailMode::Full, t.markup),
              (std::vector<int>{21, 21, 40}));
}

}  // namespace
}  // namespace quendral
