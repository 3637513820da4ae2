/*
 * Drives a document window built by the test fixture. Selecting the root or a measurement item
 * leaves the name box disabled, and selecting a board fills it without marking the document
 * modified. Typing renames the item and marks the document at once, but only finishing the edit
 * requests a protocol refresh, after which the name is in the history. A second test removes an
 * item straight from the tree and checks that selection, rows, grid and tree model follow once
 * treeChanged is called.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include "DocuiTestSupport.h"
#include "document/ui/ItemTreeModel.h"
#include "document/ui/ResultsGrid.h"

namespace quendral::ui {
namespace {

// Returns the first item in tree order whose name matches exactly, so among duplicates the earlier
// one wins; nullptr if none matches.
TreeItem* ByName(Document& doc, const std::string& name) {
    for (TreeItem* i : doc.tree.treeOrder())
        if (i->record().Name == name) return i;
    return nullptr;
}

TEST(NameBox, SelectionFillsItAndTypingRenames) {
    test::WindowFixture f;
    auto w = f.open();
    w->show();
    // Keyboard focus, which the edit below needs, only reaches a widget in the active window.
    QApplication::setActiveWindow(w.get());
    Document& doc = w->document();
    TreeItem* house = ByName(doc, "House");
    TreeItem* board = ByName(doc, "Board#1");
    w->selectItem(doc.tree.root());
    EXPECT_FALSE(w->nameBox()->isEnabled());
    w->selectItem(house->child(0));  // a measurement item
    EXPECT_FALSE(w->nameBox()->isEnabled());
    w->selectItem(board);
    EXPECT_TRUE(w->nameBox()->isEnabled());
    EXPECT_EQ(w->nameBox()->currentText(), "Board#1");
    EXPECT_FALSE(doc.data.Modified);  // filling the box is no edit

    TreeItem* refreshed = nullptr;
    QObject::connect(w.get(), &DocumentChildWindow::protocolRefreshRequested,
                     [&](TreeItem* object, TreeItem*) { refreshed = object; });
    w->nameBox()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->nameBox()->hasFocus());
    w->nameBox()->setEditText("Main board");
    EXPECT_EQ(board->record().Name, "Main board");
    EXPECT_TRUE(doc.data.Modified);
    EXPECT_EQ(refreshed, nullptr);  // not while typing
    // The refresh names House, the item above the board, not the renamed board itself.
    w->finishNameEdit();
    EXPECT_EQ(refreshed, house);
    EXPECT_EQ(w->nameHistory().names(), (std::vector<std::string>{"Main board"}));

    // The head rows below show the new name.
    w->selectItem(house);
    bool found = false;
    // Rows are read from 1 up to rowTotal inclusive.
    for (int r = 1; r <= w->rows().rowTotal(); ++r)
        for (const auto& line : w->rows().BuildRowTexts(r, w->detailMode(), f.texts))
            if (line.find("House / Main board / F1") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    // The history is offered with the kind's names.
    w->selectItem(board);
    EXPECT_EQ(w->nameBox()->findText("Main board") >= 0, true);
}

TEST(TreeChanges, TheViewFollowsAfterItemsAreRemoved) {
    test::WindowFixture f;
    auto w = f.open();
    Document& doc = w->document();
    TreeItem* house = ByName(doc, "House");
    w->selectItem(house);
    const int before = w->resultsGrid()->rowTotal();
    // The tree is changed directly, and the window is then told through treeChanged before
    // anything is checked.
    doc.tree.remove(ByName(doc, "Board#1"));
    w->treeChanged(house);
    EXPECT_EQ(w->selectedItem(), house);
    EXPECT_EQ(w->rows().numberedCount(), 2);
    EXPECT_LT(w->resultsGrid()->rowTotal(), before);
    QImage image(600, 300, QImage::Format_RGB32);
    QPainter p(&image);
    w->resultsGrid()->paintTable(p, image.rect(), false);
    EXPECT_EQ(w->treeModel()->rowCount(w->treeModel()->indexOf(house)), 2);
}

}  // namespace
}  // namespace quendral::ui
