/*
 * Tests that DrawResultCell turns the coded lines of a result cell into canvas operations on
 * screen, or into grid cells for the clipboard. They also test the axis-step helpers and
 * BuildCopyText, which joins selected rows into plain text. Screen and Paint build a table context
 * and return the recorded operations as strings ("fill", "text", "line", "picture", "polyline",
 * "rotated"), so each case can compare exact coordinates and colours. Clip does the same through a
 * ClipGrid and prints each grid row as "column 0|column 1".
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DocviewTestSupport.h"
#include "document/view/CellPainter.h"
#include "document/view/GraphAxes.h"

namespace quendral {
namespace {

using test::Item;
using Lines = std::vector<std::string>;
using Ops = std::vector<std::string>;

// A screen (Tabela) cell in row 1 of 5 with rows 21 pixels high. The painted bottom edge is the
// rect's top plus RowHeightPx: a top of 100 gives 121, whatever the fourth rect value holds.
CellPaintContext Screen(int col, CellRect rect, int rowHeight = 21, int row = 1, int total = 5) {
    CellPaintContext c;
    c.Target = PaintTarget::Tabela;
    c.Col = col;
    c.Row = row;
    c.Rect = rect;
    c.RowHeightPx = rowHeight;
    c.RowTotal = total;
    return c;
}

// Paints with a canvas and no clip grid, and returns the canvas's recorded operations.
Ops Paint(const Lines& lines, const CellPaintContext& c) {
    test::Texts t;
    test::RecordingCanvas canvas;
    DrawResultCell(lines, c, t.markup, &canvas, nullptr);
    return canvas.ops;
}

// The font description carried by every text operation in the default font.
const std::string kDefault = "Courier New/10/000000/0/1";

// A head row: class 2 fills 56A0EB, column 0 shows the "X#PS" number, and column 1 shows the
// "X#PV" path with its verdict at the right. A rule is drawn along the top edge. Letters are 8
// pixels wide, so "PASS" takes 32 pixels and ends 24 pixels before the right edge: 400 - 24 - 32 =
// 344.
TEST(CellPainter, HeadRowOnScreen) {
    const Lines head = {"X#PC2", "X#PS1", "X#PVObj / B#Cb#ARPASS"};
    EXPECT_EQ(Paint(head, Screen(0, {0, 100, 40, 0})),
              (Ops{"fill 0,100,40,121 56A0EB", "text 16,103 '1' " + kDefault,
                   "line 0,100-40,100 000000/1"}));
    EXPECT_EQ(Paint(head, Screen(1, {40, 100, 400, 0})),
              (Ops{"fill 40,100,400,121 56A0EB", "text 52,103 'Obj / B' " + kDefault,
                   "text 344,103 'PASS' " + kDefault, "line 40,100-400,100 000000/1"}));
    // The other head-row classes, and a selected cell on screen.
    EXPECT_EQ(Paint({"X#PC3", "X#PS7"}, Screen(0, {0, 0, 40, 0}))[0], "fill 0,0,40,21 75D5F0");
    EXPECT_EQ(Paint({"X#PC4", "X#PS7"}, Screen(0, {0, 0, 40, 0}))[0], "fill 0,0,40,21 BFFFFF");
    CellPaintContext selected = Screen(0, {0, 0, 40, 0});
    selected.Selected = true;
    EXPECT_EQ(Paint({"X#PC4", "X#PS7"}, selected)[0], "fill 0,0,40,21 F0CAA6");
}

// Right edge 200 puts the verdict at 144..176. Keeping 32 pixels free before it, the path may run
// from 52 to 112. That is 60 pixels, room for 7 letters of 8 pixels, so the path becomes
// "Rive...".
TEST(CellPainter, HeadRowPathStopsShortOfTheVerdictInANarrowColumn) {
    const Lines head = {"X#PC2", "X#PS1", "X#PVRiverside Bakery / DB1#Cb#ARPASS"};
    // Room for the whole path: drawn as it is.
    EXPECT_EQ(Paint(head, Screen(1, {40, 100, 400, 0})),
              (Ops{"fill 40,100,400,121 56A0EB", "text 52,103 'Riverside Bakery / DB1' " + kDefault,
                   "text 344,103 'PASS' " + kDefault, "line 40,100-400,100 000000/1"}));
    // The verdict takes 144..176 and keeps one verdict width of space before
    // it, so the path gets 52..112 and ends in "...".
    EXPECT_EQ(Paint(head, Screen(1, {40, 100, 200, 0})),
              (Ops{"fill 40,100,200,121 56A0EB", "text 52,103 'Rive...' " + kDefault,
                   "text 144,103 'PASS' " + kDefault, "line 40,100-200,100 000000/1"}));
}

TEST(CellPainter, BlockRowsByDetail) {
    const Lines block = {"X#PC1", "X#PR#L1Volt", "X#PR#L2U: 230 V", "X#PR#L3Lim"};
    // In column 0 a block row is only filled, with no text. A row height of 53 puts the bottom at
    // 153.
    EXPECT_EQ(Paint(block, Screen(0, {0, 100, 40, 0}, 53)), (Ops{"fill 0,100,40,153 D9FFFF"}));
    // Class 0 shares the block colour D9FFFF.
    EXPECT_EQ(Paint({"X#PC0", "X#PR#L1Volt"}, Screen(1, {40, 0, 400, 0}))[0],
              "fill 40,0,400,21 D9FFFF");
    // Full: level 2 indented by two "H" widths, level 3 by four; the last row
    // of the table gets a rule along its bottom edge.
    EXPECT_EQ(Paint(block, Screen(1, {40, 100, 400, 0}, 53, 5, 5)),
              (Ops{"fill 40,100,400,153 FFFFFF", "text 52,103 'Volt' " + kDefault,
                   "text 68,119 'U: 230 V' " + kDefault, "text 84,135 'Lim' " + kDefault,
                   "line 40,153-400,153 000000/1"}));
    // Medium detail keeps levels 1 and 2. Low detail keeps only level 1. Each level's line lies 16
    // pixels below the one before: 103, 119, 135.
    CellPaintContext medium = Screen(1, {40, 100, 400, 0}, 37);
    medium.Mode = DetailMode::Medium;
    EXPECT_EQ(Paint(block, medium),
              (Ops{"fill 40,100,400,137 FFFFFF", "text 52,103 'Volt' " + kDefault,
                   "text 68,119 'U: 230 V' " + kDefault}));
    CellPaintContext low = Screen(1, {40, 100, 400, 0});
    low.Mode = DetailMode::Low;
    EXPECT_EQ(Paint(block, low),
              (Ops{"fill 40,100,400,121 FFFFFF", "text 52,103 'Volt' " + kDefault}));
}

// A symbol picture starts at the text position. The text goes on at 52 + 18 = 70.
TEST(CellPainter, SymbolPicturesScaleToTheLetterHeight) {
    // imPass is 15 x 13: scaled by 16 / 13 it takes 18 x 16, drawn one pixel smaller.
    EXPECT_EQ(Paint({"X#PR#L1#S348ok"}, Screen(1, {40, 0, 400, 0})),
              (Ops{"picture 348 52,3,69,18", "text 70,3 'ok' " + kDefault}));
    // A symbol without a picture no longer ends the line.
    EXPECT_EQ(Paint({"X#PR#L1A#S260B"}, Screen(1, {40, 0, 400, 0})),
              (Ops{"text 52,3 'A' " + kDefault, "text 60,3 'B' " + kDefault}));
}

// Each "X#PG" entry is a line in the cell. Only two lines come out of the three entries, and low
// detail draws none.
TEST(CellPainter, RulesOfColumnTables) {
    Ops ops = Paint({"X#PG1,0,10,2;0,0.5,3,0.5;0,1,1,9;"}, Screen(1, {40, 0, 400, 0}, 40));
    EXPECT_EQ(ops, (Ops{"line 48,0-120,32 000000/1", "line 40,8-64,8 000000/1"}));
    CellPaintContext low = Screen(1, {40, 0, 400, 0}, 40);
    low.Mode = DetailMode::Low;
    EXPECT_TRUE(Paint({"X#PG1,0,10,2;"}, low).empty());
}

// The harmonic axis uses the smallest step above the largest value: 160 gives 200. Equal to a step
// moves to the next one (200 gives 250). Above every step, the last step is kept (10 or 100
// against {50, 100}).
TEST(CellPainter, HarmonicAxisStepsAndClipping) {
    CellPaintContext c = Screen(1, {40, 100, 400, 0}, 300);
    auto ops = Paint({"X#PU10;160;5;0;0;0;0;0;0;0;0;0;"}, c);
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 144,176 '200V' " + kDefault), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "line 160,365-160,243 000000/1"), ops.end());
    // At or above the last step the last step holds and the bar stops at the frame.
    ops = Paint({"X#PU2500;0;0;0;0;0;0;0;0;0;0;0;"}, c);
    // 2500 exceeds the last step, 2000, so the bar is cut at the frame's top, y 180.
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 144,176 '2000V' " + kDefault), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "line 148,365-148,180 000000/1"), ops.end());
    // Below the first step: the first step. Current bars use their own table.
    ops = Paint({"X#PI0.05;"}, c);
    // 0.05 is below every step of the current table, so its first step, 0.1 A, is used.
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 352,176 '0.1A' " + kDefault), ops.end());

    EXPECT_EQ(HarmonicAxisMax(160, std::vector<double>{50, 100, 150, 200, 250}), 200);
    EXPECT_EQ(HarmonicAxisMax(200, std::vector<double>{50, 100, 150, 200, 250}), 250);
    EXPECT_EQ(HarmonicAxisMax(10, std::vector<double>{50, 100}), 50);
    EXPECT_EQ(HarmonicAxisMax(100, std::vector<double>{50, 100}), 100);
}

// 205 samples with one spike each way at indices 100 and 101 must be drawn inside the frame, at
// most at its edges.
TEST(CellPainter, ScopeTracesStayInTheirFrame) {
    std::string payload;
    for (int i = 0; i < 205; ++i)
        payload += (i == 100 ? "5000" : i == 101 ? "-5000" : "10") + std::string(";");
    test::Texts t;
    test::RecordingCanvas canvas;
    CellPaintContext c = Screen(1, {0, 0, 700, 0}, 400);
    DrawResultCell({"X#PW" + payload}, c, t.markup, &canvas, nullptr);
    // The axes are drawn as one polyline, then the trace as another.
    ASSERT_EQ(canvas.polylines.size(), 2u);  // the axes, then the trace
    const auto& trace = canvas.polylines[1];
    ASSERT_EQ(trace.size(), 205u);
    // q = 400 - 64 = 336; y0 = 64, y1 = round(64 + 168 - 32) = 200.
    for (const auto& p : trace) {
        EXPECT_GE(p.Y, 64);
        EXPECT_LE(p.Y, 200);
    }
    EXPECT_EQ(trace[100].Y, 64);
    EXPECT_EQ(trace[101].Y, 200);
    EXPECT_NE(std::find(canvas.ops.begin(), canvas.ops.end(), "text 48,60 '2000V' " + kDefault),
              canvas.ops.end());
}

// Two points whose largest current, 30, exceeds the last current step, 25. The curves are still
// drawn, and a rotated "msgDataCorrupt_35" message in a larger blue font marks the chart.
TEST(CellPainter, PvCurveAboveTheLastStepShowsDataCorrupt) {
    test::Texts t;
    test::RecordingCanvas canvas;
    CellPaintContext c = Screen(1, {0, 0, 700, 0}, 400);
    // Two points; the largest current, 30 A, lies above the last step, 25.
    DrawResultCell({"X#PM2;10;20;1;30;5;100;"}, c, t.markup, &canvas, nullptr);
    const Ops expected = {
        "text 131,128 'STANDARD CONDITIONS' " + kDefault,
        "polyline 3 000000/2",
        "text 40,140 '1A' " + kDefault,
        "text 248,260 '25V' " + kDefault,
        "rotated 82,206 '{msgDataCorrupt_35}' 150 Courier New/12/0000FF/1/1",
        "polyline 3 000000/2",
        "text 336,140 '100W' " + kDefault,
        "text 544,260 '25V' " + kDefault,
        "polyline 2 000000/1",
    };
    EXPECT_EQ(canvas.ops, expected);
    // The P-U curve: x scale 248 * 0.9 / 25, y scale 112 * 0.9 / 100.
    EXPECT_EQ(canvas.polylines.back(), (std::vector<CanvasPoint>{{417, 251}, {507, 155}}));
}

// Unlike the harmonic axis, a value equal to a step keeps that step (25 gives 25, 5 gives 5). A
// value below the first step gives the first step, and one above the last step falls back to the
// first step, 1.
TEST(CellPainter, PvAxisSteps) {
    const std::vector<double> current = {1, 5, 10, 15, 20, 25};
    EXPECT_EQ(PvAxisMax(30, current), 1);
    EXPECT_EQ(PvAxisMax(25, current), 25);
    EXPECT_EQ(PvAxisMax(5, current), 5);
    EXPECT_EQ(PvAxisMax(0.5, current), 1);
    EXPECT_FALSE(PvCurveFits(10, 25, 30, 1));
    EXPECT_TRUE(PvCurveFits(0, 25, 0, 1));
    EXPECT_TRUE(PvCurveFits(25, 25, 1, 1));
}

// Paints into a clip grid instead of a canvas, then prints the first two grid columns row by row.
std::string Clip(const Lines& lines, int col, DetailMode mode, bool tags = false) {
    test::Texts t;
    ClipGrid grid;
    CellPaintContext c;
    c.Target = PaintTarget::ClipBrd;
    c.Col = col;
    c.Row = 1;
    c.RowTotal = 5;
    c.Mode = mode;
    c.WithColourTags = tags;
    DrawResultCell(lines, c, t.markup, nullptr, &grid);
    std::string out;
    for (int r = 0; r < grid.clipRowMax; ++r)
        out += grid.cell(r, 0) + "|" + grid.cell(r, 1) + "\n";
    return out;
}

// Clipboard cells: level 2 is indented by two blanks and level 3 by four. A verdict follows its
// text after six blanks. Head rows can carry a colour tag after their number. A date line gets its
// own row. Symbols become text or are dropped. Graph lines ("X#PU", "X#PG") produce no rows at
// all.
TEST(CellPainter, ClipboardCells) {
    struct Case {
        Lines lines;
        int col;
        DetailMode mode;
        bool tags;
        std::string expected;
    };
    const Case cases[] = {
        {{"X#PC1", "X#PR#L2U: 230 V"}, 1, DetailMode::Full, false, "|  U: 230 V\n"},
        {{"X#PC1", "X#PR#L3Lim"}, 1, DetailMode::Full, false, "|    Lim\n"},
        {{"X#PC1", "X#PR#L2U: 230 V", "X#PR#L3Lim"}, 1, DetailMode::Medium, false, "|  U: 230 V\n"},
        {{"X#PC1", "X#PR#L1Volt#Cb#ARPASS"}, 1, DetailMode::Low, false, "|Volt      PASS\n"},
        {{"X#PC2", "X#PS4"}, 0, DetailMode::Full, true, "4 #EBA056|\n"},
        {{"X#PC3", "X#PS4"}, 0, DetailMode::Full, true, "4 #F0D575|\n"},
        {{"X#PC4", "X#PS4"}, 0, DetailMode::Full, true, "4 #FFFFC8|\n"},
        {{"X#PC4", "X#PS4"}, 0, DetailMode::Full, false, "4|\n"},
        {{"X#PC1", "X#PR#L1x"}, 0, DetailMode::Full, false, "|\n"},
        {{"X#PC2", "X#PS1", "X#PVO / B#Cb#ARok", "X#PD1.2.2024  10:00:00"},
         1,
         DetailMode::Full,
         false,
         "|O / B      ok\n|1.2.2024  10:00:00\n"},
        // Symbols that only have a picture or a glyph on screen keep a readable
        // text, and a symbol without any no longer ends the line.
        {{"X#PR#L1R#S274 = 5#S258"}, 1, DetailMode::Full, false, "|R\xCF\x81 = 5{imOhm}\n"},
        {{"X#PR#L1#S275/#S276"}, 1, DetailMode::Full, false, "|\xCF\x86/\xCE\xB7\n"},
        {{"X#PR#L1#S370 16A #S371"}, 1, DetailMode::Full, false, "|C 16A L\n"},
        {{"X#PR#L1A#S260B#S346C"}, 1, DetailMode::Full, false, "|ABC\n"},
        {{"X#PR#L1x#S270y"}, 1, DetailMode::Full, false, "|x>=y\n"},
        // The joining rule between segments.
        {{"X#PR#L1AC#S300"}, 1, DetailMode::Full, false, "|AC 0\xC2\xB0\n"},
        {{"X#PR#L1F#S319"}, 1, DetailMode::Full, false, "|F\n"},
        {{"X#PR#L1x #S342y"}, 1, DetailMode::Full, false, "|x  y\n"},
        {{"X#PU1;2;", "X#PG1,1,2,2;"}, 1, DetailMode::Full, false, ""},
    };
    // The last line of a case names the case in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(Clip(c.lines, c.col, c.mode, c.tags), c.expected) << c.lines.back();
}

// Rows are numbered from Obj in full detail: a head row and a body row for each of its two
// measurements, four in all. Columns are joined with a tab and lines with CR LF, with none after
// the last line. A multi-line cell becomes several lines with column 0 left empty after the first.
TEST(CellPainter, CopyTextOfSelectedRows) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "Obj"));
    obj->record().Status = isFail;
    doc.tree.addLastChild(
        obj, Item(ikMeasurement, "M1", {"X#PR#L1Volt#Cb#ARok", "X#PR#L2U: 230 V", "X#PR#L3Lim"}));
    doc.tree.addLastChild(obj,
                          Item(ikMeasurement, "M2", {"X#PD12.03.2024  10:00:00", "X#PR#L1Loop"}));
    test::Texts t;
    ResultsRows rows;
    rows.Renumber(doc.tree, obj, DetailMode::Full, true);
    ASSERT_EQ(rows.rowTotal(), 4);
    EXPECT_EQ(BuildCopyText(rows, {0, 1, 1, 4}, DetailMode::Full, t.markup, 1252),
              "1\tObj      {text20}\r\n"
              "\tVolt      ok\r\n"
              "\t  U: 230 V\r\n"
              "\t    Lim\r\n"
              "2\tObj      {text20}\r\n"
              "\t12.03.2024  10:00:00\r\n"
              "\tLoop");
    EXPECT_EQ(BuildCopyText(rows, {1, 1, 2, 2}, DetailMode::Full, t.markup, 1252),
              "Volt      ok\r\n  U: 230 V\r\n    Lim");
    // With the last flag set, the head-row numbers carry colour tags.
    EXPECT_EQ(BuildCopyText(rows, {0, 0, 1, 3}, DetailMode::Full, t.markup, 1252, true),
              "1 #EBA056\r\n\r\n2 #FFFFC8");
    rows.Renumber(doc.tree, obj, DetailMode::Medium, true);
    EXPECT_EQ(BuildCopyText(rows, {0, 1, 2, 2}, DetailMode::Medium, t.markup, 1252),
              "\tVolt      ok\r\n\t  U: 230 V");
}

// Copy text is converted from the given code page to UTF-8. The same bytes 0xE8 0xE0 come out as
// different letters under 1252 and 1250.
TEST(CellPainter, CopyTextIsUnicodeOfTheDocumentCodePage) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "K\xF6rper"));  // o umlaut in 1252
    doc.tree.addLastChild(obj, Item(ikMeasurement, "M", {"X#PR#L1\xE8\xE0"}));
    test::Texts t;
    ResultsRows rows;
    rows.Renumber(doc.tree, obj, DetailMode::Full, true);
    EXPECT_EQ(BuildCopyText(rows, {1, 1, 1, 2}, DetailMode::Full, t.markup, 1252),
              "K\xC3\xB6rper\r\n\xC3\xA8\xC3\xA0");
    // 1250: 0xE8 is c with caron, 0xE0 r with acute.
    EXPECT_EQ(BuildCopyText(rows, {1, 1, 2, 2}, DetailMode::Full, t.markup, 1250),
              "\xC4\x8D\xC5\x95");
}

}  // namespace
}  // namespace quendral
