/*
 * Builds a window over an in-memory document with one Object whose name holds a code-page-1252
 * byte, plus 1500 measurements. It selects every results row, copies, and checks that the
 * clipboard text equals the window's selection text, is longer than any small fixed buffer, and
 * carries the 1252 character as proper Unicode.
 */
#include <gtest/gtest.h>

#include <QClipboard>

#include "DocuiTestSupport.h"
#include "document/ui/ResultsGrid.h"

namespace quendral::ui {
namespace {

// A large table goes to the clipboard whole, as Unicode: nothing is cut at a
// buffer size and no byte is doubled.
TEST(Clipboard, LargeTablesAreCopiedWhole) {
    test::WindowFixture f;
    auto w = std::make_unique<DocumentChildWindow>(f.environment(), "big.QDL", QString(), 4);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ItemTree& tree = w->document().tree;
    TreeItem* root = tree.createRoot("All");
    TItemsData object;
    object.Data.Type = ikObject;
    object.Data.Name =
        "Stra\xDF"
        "e";  // sharp s in 1252
    TreeItem* obj = tree.addLastChild(root, object);
    for (int i = 0; i < 1500; ++i) {
        TItemsData m;
        m.Data.Type = ikMeasurement;
        m.Data.ResText = {"X#PR#L1Result " + std::to_string(i) + " \xFF\x01",
                          "X#PR#L2R = 5#S258 and some more text to fill the line"};
        m.Data.HeadlineCount = 1;
        tree.addLastChild(obj, m);
    }
    w->showDocument();
    w->selectItem(obj);
    w->selectAllResults();
    w->copySelection();
    const QString text = QApplication::clipboard()->text();
    // More than 120010 UTF-8 bytes, so any cut at a fixed buffer size would show up as a shorter
    // text.
    EXPECT_GT(text.toUtf8().size(), 120010);
    EXPECT_EQ(text, w->selectionText());
    // The 1252 byte of the Object name has to reach the clipboard as the matching Unicode
    // character, given here in UTF-8.
    EXPECT_TRUE(text.startsWith(
        QString::fromUtf8("1\tStra\xC3\x9F"
                          "e      {text23}\r\n\tResult 0 \r\n\t  R = 5{imOhm} and some")))
        << text.left(80).toStdString();
    EXPECT_TRUE(text.endsWith("\t  R = 5{imOhm} and some more text to fill the line"));
    // 3 × 1500 − 1 = 4499 line breaks, one fewer than the line count because the last line has no
    // trailing CRLF.
    EXPECT_EQ(text.count("\r\n"), 3 * 1500 - 1);
}

}  // namespace
}  // namespace quendral::ui
