// Times the results table of an Object with 5,000 measurement items: the
// evaluation, numbering, row heights, the row texts of one screen, a copy of
// the whole table, and (with Qt) painting one screen into an offscreen image.
// Prints one line per step with its time in milliseconds.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/view/CellPainter.h"
#include "document/view/Evaluation.h"
#include "document/view/ResultsRows.h"

#ifdef QUENDRAL_BENCH_WITH_QT
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "document/ui/QtResultCanvas.h"
#endif

using namespace quendral;

namespace {

constexpr int kItems = 5000;
constexpr int kScreenRows = 40;

// Runs f repeat times and returns the mean milliseconds per run; repeat must be at least 1,
// because the total is divided by it.
template <class F>
double TimeMs(F&& f, int repeat = 1) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        f();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / repeat;
}

// Pads the step name to 44 columns and right-aligns the time in 10 columns with three decimals, so
// the printed lines form a table.
void Report(const char* what, double ms) {
    std::printf("%-44s %10.3f ms\n", what, ms);
}

// Builds a root, one Object under it and 5,000 measurement items as the Object's children, each
// with one raw record and six result-text lines. Every seventh item (i = 0, 7, 14 and so on, 715
// in all) gets a record that differs in its fourth field, so the evaluation sees two kinds of
// record.
Document MakeDocument() {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All items");
    TItemsData object;
    object.Data.Type = ikObject;
    object.Data.Name = "Object";
    TreeItem* obj = doc.tree.addLastChild(root, object);
    for (int i = 0; i < kItems; ++i) {
        TItemsData m;
        m.Data.Type = ikMeasurement;
        m.Data.Name = "Result";
        m.Data.FP_String = {i % 7 == 0 ? "F;1;0;1;1;0;0;231;229;1;50;"
                                       : "F;1;0;0;1;0;0;230;229;1;50;"};
        // The seconds run from 10 to 59 (10 + i % 50), so every timestamp keeps two digits.
        m.Data.ResText = {"X#PD12.03.2024  10:00:" + std::to_string(10 + i % 50),
                          "X#PR#L1#FBVoltage#Cb#AR#K023",
                          "X#PR#L2Uln: 230V",
                          "X#PR#L2Ulpe: 229V",
                          "X#PR#L2f: 50Hz#S348",
                          "X#PR#L3System TN/TT"};
        m.Data.HeadlineCount = 1;
        doc.tree.addLastChild(obj, m);
    }
    return doc;
}

}  // namespace

int main(int argc, char** argv) {
    BracedKeyTexts texts;
    NumberedTexts numbered(texts);
    const MarkupTexts markup{texts, numbered};
    Document doc = MakeDocument();
    // The Object is the root's first and only child, as MakeDocument built it.
    TreeItem* obj = doc.tree.root()->child(0);
    ResultsRows rows;
    FixedFontMetrics fixed;

    std::printf("Results table of one Object with %d measurement items\n", kItems);
    // Evaluation is timed first, so the later steps work on the evaluated document. Renumber then
    // sets up the rows that rowTotal, ComputeRowHeights, BuildRowTexts and BuildCopyText read.
    Report("evaluate all items", TimeMs([&] { EvaluateAllItems(doc, texts); }, 5));
    Report("number rows (from the root and the Object)",
           TimeMs([&] { rows.Renumber(doc.tree, obj, DetailMode::Full, true); }, 20));
    std::printf("  rows: %d\n", rows.rowTotal());
    Report("row heights (fixed metrics)",
           TimeMs([&] { (void)rows.ComputeRowHeights(fixed, DetailMode::Full, markup); }, 5));
    // The screen starts at the middle row and reads kScreenRows rows from there, which stays
    // inside the table as long as rowTotal / 2 + 40 does not pass the last row.
    const int middle = rows.rowTotal() / 2;
    Report("row texts of one screen (40 rows)",
           TimeMs(
               [&] {
                   for (int r = middle; r < middle + kScreenRows; ++r)
                       (void)rows.BuildRowTexts(r, DetailMode::Full, texts);
               },
               200));
    std::size_t copied = 0;
    Report("copy text of the whole table", TimeMs([&] {
               copied =
                   BuildCopyText(rows, {0, 1, 1, rows.rowTotal()}, DetailMode::Full, markup, 1252)
                       .size();
           }));
    std::printf("  copied bytes: %zu\n", copied);

#ifdef QUENDRAL_BENCH_WITH_QT
    QGuiApplication app(argc, argv);
    const ui::QtFontMetricsSource qtMetrics(1252);
    std::vector<int> heights;
    Report("row heights (screen fonts)",
           TimeMs([&] { heights = rows.ComputeRowHeights(qtMetrics, DetailMode::Full, markup); }));
    // heights comes from the step above and is indexed by row number, so it must be filled before
    // painting.
    QImage image(1000, 800, QImage::Format_RGB32);
    Report("paint one screen offscreen",
           TimeMs(
               [&] {
                   QPainter painter(&image);
                   ui::QtResultCanvas canvas(painter, 1252, {});
                   int y = 0;
                   // Stops at the first row that starts below the 800-pixel image or after the
                   // last row; each row advances y by its own height.
                   for (int r = middle; y < image.height() && r <= rows.rowTotal(); ++r) {
                       const auto lines = rows.BuildRowTexts(r, DetailMode::Full, texts);
                       const int h = heights[static_cast<std::size_t>(r)];
                       for (int col = 0; col < 2; ++col) {
                           CellPaintContext c;
                           // The rectangle is given as left, top, right, bottom: the first column
                           // spans x 0 to 60 and the second 60 to 1000, both from y to y + h.
                           c.Rect = {col == 0 ? 0 : 60, y, col == 0 ? 60 : 1000, y + h};
                           c.RowHeightPx = h;
                           c.Row = r;
                           c.Col = col;
                           c.RowTotal = rows.rowTotal();
                           DrawResultCell(lines, c, markup, &canvas, nullptr);
                       }
                       y += h;
                   }
               },
               20));
#else
    (void)argc;
    (void)argv;
    std::printf("(built without Qt: no painting)\n");
#endif
    return 0;
}
