// Damaged result text never crashes the painter or the row builder: every
// hostile line is drawn and copied without reading out of bounds.
#include <gtest/gtest.h>

#include "DocviewTestSupport.h"
#include "document/view/CellPainter.h"

namespace quendral {
namespace {

// Every hostile line is drawn, both all together and one at a time, in each column for each target
// and detail mode. The checks are that clipboard copying fills at least one grid row and that no
// drawn point lands far outside the cell.
TEST(Robustness, HostileLinesAreDrawnAndCopied) {
    std::string many;
    // Forty repeats make one line of 360 characters.
    for (int i = 0; i < 40; ++i)
        many += "#FBx#S300";
    const std::vector<std::string> hostile = {
        "",
        "X",
        "X#",
        "X#P",
        "X#PC",
        "X#PC9",
        "X#PCx",
        "X#PS",
        "X#PV",
        "X#PD",
        "X#PG",
        "X#PG1",
        "X#PG1,2",
        "X#PG,,,;;;",
        "X#PG1e308,1e308,-1e308,1e308;",
        "X#PU",
        "X#PU-5;1e300;nan;inf;",
        "X#PI>;>>;",
        "X#PW",
        "X#PY1;",
        "X#PQ1;2;",
        "X#PM",
        "X#PM999999999;1;2;3;",
        "X#PM-1;",
        "X#PK3;1;1;1;1;1;1;1;1;1;",
        "X#PM1e20;",
        "X#PR#L9#H0#S#K#Kabc#S99",
        "X#PR#L1" + many,
        "X#PR#L2\xFF\x01\x7F#S274#S999",
        "X#PL#L3#AR#AC#CR",
        std::string("X#PR#L1a\0b", 10),
    };
    test::Texts t;
    // The 2 × 3 × 3 loops give eighteen combinations, each drawing the whole set once and then
    // every line on its own.
    for (int col = 0; col < 2; ++col) {
        for (PaintTarget target :
             {PaintTarget::Tabela, PaintTarget::Printer, PaintTarget::ClipBrd}) {
            for (DetailMode mode : {DetailMode::Full, DetailMode::Medium, DetailMode::Low}) {
                test::RecordingCanvas canvas;
                ClipGrid grid;
                CellPaintContext c;
                c.Target = target;
                c.Col = col;
                c.Row = 1;
                c.RowTotal = 1;
                c.Mode = mode;
                c.Rect = {0, 0, 500, 0};
                c.RowHeightPx = 300;
                DrawResultCell(hostile, c, t.markup, &canvas, &grid);
                for (const auto& line : hostile)
                    DrawResultCell({line}, c, t.markup, &canvas, &grid);
                if (target == PaintTarget::ClipBrd) {
                    EXPECT_GT(grid.clipRowMax, 0);
                }
                for (const auto& poly : canvas.polylines)
                    for (const auto& p : poly) {
                        EXPECT_GT(p.Y, -100000);
                        EXPECT_LT(p.Y, 100000);
                    }
            }
        }
    }
}

// Headline counts that disagree with the stored lines must not break the table. The rows still
// total 8, row 5 yields no text, and the heights come one per row plus the header (9). Copying
// rows 1 to 8 still produces text.
TEST(Robustness, InconsistentHeadlineCountsEndTheRows) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, test::Item(ikObject, "O"));
    TreeItem* m =
        doc.tree.addLastChild(obj, test::Item(ikMeasurement, "M", {"X#PR#L1a", "X#PR#L1b"}));
    m->record().HeadlineCount = 5;  // the file said more than the lines hold
    TreeItem* n = doc.tree.addLastChild(
        obj, test::Item(ikMeasurement, "N", {"X#PR#L1a", "X#PR#L1b", "X#PR#L1c"}));
    n->record().HeadlineCount = 1;
    test::Texts t;
    ResultsRows rows;
    rows.Renumber(doc.tree, obj, DetailMode::Full, true);
    EXPECT_EQ(rows.rowTotal(), 8);
    EXPECT_TRUE(rows.BuildRowTexts(5, DetailMode::Full, t.language).empty());
    EXPECT_EQ(rows.ComputeRowHeights(FixedFontMetrics(), DetailMode::Full, t.markup).size(), 9u);
    EXPECT_FALSE(BuildCopyText(rows, {0, 1, 1, 8}, DetailMode::Full, t.markup, 1252).empty());
}

}  // namespace
}  // namespace quendral
