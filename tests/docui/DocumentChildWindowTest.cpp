/*
 * Drives DocumentChildWindow over the sample document through WindowFixture. The tests cover
 * selecting items, changing detail mode and sub-item display, copying, closing with scripted
 * answers from the fake services, loading text with a market-variant callback, and painting the
 * results grid. Grid contents are compared with what ResultsRows builds headlessly for the same
 * item and mode. The graph tests render the insulation and PV windows and check their axis labels,
 * plan flags and labels.
 */
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTreeView>
#include <fstream>

#include "DocuiTestSupport.h"
#include "document/ui/GraphWindows.h"
#include "document/ui/ItemTreeModel.h"
#include "document/ui/ResultsGrid.h"
#include "document/view/CellPainter.h"

namespace quendral::ui {
namespace {

using test::WindowFixture;

// Returns the first item in tree order with exactly this name, or nullptr.
TreeItem* ByName(Document& doc, const std::string& name) {
    for (TreeItem* i : doc.tree.treeOrder())
        if (i->record().Name == name) return i;
    return nullptr;
}

// The rows the headless builder computes for an item, to compare the grid with.
struct Expected {
    ResultsRows rows;
    std::vector<std::vector<std::string>> texts;
    Expected(Document& doc, TreeItem* item, DetailMode mode, bool sub,
             const LanguageTexts& language) {
        // Renumber fills the rows for the item, mode and sub-item choice. Rows are then read from
        // 1 to rowTotal.
        rows.Renumber(doc.tree, item, mode, sub);
        for (int r = 1; r <= rows.rowTotal(); ++r)
            texts.push_back(rows.BuildRowTexts(r, mode, language));
    }
};

std::vector<std::vector<std::string>> GridTexts(DocumentChildWindow& w) {
    std::vector<std::vector<std::string>> out;
    for (int r = 1; r <= w.resultsGrid()->rowTotal(); ++r)
        out.push_back(w.rows().BuildRowTexts(r, w.detailMode(), BracedKeyTexts()));
    return out;
}

TEST(DocumentChildWindow, SelectingTheObjectFillsTheTableWithTheBuiltRows) {
    WindowFixture f;
    auto w = f.open();
    Document& doc = w->document();
    TreeItem* house = ByName(doc, "House");
    ASSERT_NE(house, nullptr);
    // Before any selection the root is the selected item.
    EXPECT_EQ(w->selectedItem(), doc.tree.root());
    w->selectItem(house);
    EXPECT_EQ(w->selectedItem(), house);
    Expected e(doc, house, DetailMode::Full, true, f.texts);
    EXPECT_GT(e.rows.rowTotal(), 5);
    EXPECT_EQ(w->resultsGrid()->rowTotal(), e.rows.rowTotal());
    EXPECT_EQ(GridTexts(*w), e.texts);
    EXPECT_EQ(e.texts[0], (std::vector<std::string>{"X#PC2", "X#PS1", "X#PVHouse#Cb#AR{text23}"}));
    // Selecting an item causes at least one updateMainControls call on the services.
    EXPECT_GT(f.services.updates, 0);
    // The tree shows the document: root, the Object below it.
    auto* model = w->treeModel();
    EXPECT_EQ(model->rowCount(), 1);
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(model->data(root, Qt::DisplayRole).toString(), "{AllItems_15}");
    EXPECT_EQ(model->data(model->index(0, 0, root), Qt::DisplayRole).toString(), "House");
    EXPECT_EQ(model->itemOf(model->indexOf(house)), house);
    // Row heights follow the lines: a measurement block is taller than a head row.
    EXPECT_GT(w->resultsGrid()->rowHeightPx(2), w->resultsGrid()->rowHeightPx(1));
}

TEST(DocumentChildWindow, DetailAndSubItemsChangeTheRowsAndPersist) {
    WindowFixture f;
    auto w = f.open();
    Document& doc = w->document();
    TreeItem* house = ByName(doc, "House");
    w->selectItem(house);
    const int full = w->resultsGrid()->rowTotal();
    // Changing the mode rebuilds the rows and stores the choice under FML_State: Low is stored as
    // 2 and Medium as 1.
    w->setDetailMode(DetailMode::Low);
    Expected low(doc, house, DetailMode::Low, true, f.texts);
    EXPECT_EQ(w->resultsGrid()->rowTotal(), low.rows.rowTotal());
    EXPECT_EQ(w->resultsGrid()->rowTotal(), 10);
    EXPECT_NE(full, 10);
    EXPECT_EQ(GridTexts(*w), low.texts);
    EXPECT_EQ(f.settings.readInteger("FML_State", -1), 2);

    w->setSubItems(false);
    Expected lowOwn(doc, house, DetailMode::Low, false, f.texts);
    // With sub-items off, only the House's own 4 rows remain, and SUB_State is stored as 0.
    EXPECT_EQ(w->resultsGrid()->rowTotal(), 4);
    EXPECT_EQ(GridTexts(*w), lowOwn.texts);
    EXPECT_EQ(f.settings.readInteger("SUB_State", -1), 0);

    w->setDetailMode(DetailMode::Medium);
    EXPECT_EQ(f.settings.readInteger("FML_State", -1), 1);
    // A window made later starts with the saved choices.
    auto second = std::make_unique<DocumentChildWindow>(f.environment(), "other.QDL",
                                                        QString("Download1"), 2);
    second->setAttribute(Qt::WA_DeleteOnClose, false);
    // The second window reads the stored FML_State and SUB_State when it is built.
    EXPECT_EQ(second->detailMode(), DetailMode::Medium);
    EXPECT_FALSE(second->subItems());
    // The title joins the caption and the file name with five spaces and parentheses.
    EXPECT_EQ(second->windowTitle(), "Download1     (other.QDL)");
}

TEST(DocumentChildWindow, CopyGivesTabSeparatedTextWithIndentAtFull) {
    WindowFixture f;
    auto w = f.open();
    Document& doc = w->document();
    w->selectItem(ByName(doc, "House"));
    w->selectAllResults();
    const QString all = w->selectionText();
    const std::string expected =
        BuildCopyText(w->rows(), {0, 1, 1, w->rows().rowTotal()}, DetailMode::Full,
                      MarkupTexts{f.texts, f.numbered}, 1252);
    EXPECT_EQ(all.toStdString(), expected);
    // Rows are joined by CRLF, with none after the last row.
    EXPECT_TRUE(all.startsWith("1\tHouse      {text23}\r\n")) << all.toStdString();
    EXPECT_TRUE(all.contains("\r\n\t  ")) << all.toStdString();  // level-2 lines at Full
    EXPECT_FALSE(all.endsWith("\r\n"));
    w->copySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), all);

    // Only the results column of the first block row.
    w->resultsGrid()->setSelection(1, 2, 1, 2);
    const QString block = w->selectionText();
    EXPECT_FALSE(block.contains('\t'));
    EXPECT_TRUE(block.contains("\r\n  ")) << block.toStdString();
}

TEST(DocumentChildWindow, ClosingAModifiedDocumentAsksAndAFailedSaveKeepsIt) {
    WindowFixture f;
    auto w = f.open();
    w->show();
    w->document().data.Modified = true;
    // The fake records "caption|text". The document name appears without its .QDL extension, in
    // doubled single quotes.
    const QString question = "{mbcConfirmation_20}|{msgWantSaveChanges_50}      ''sample''";

    f.services.answers = {CloseAnswer::Cancel};
    // Cancel keeps the window open without a save.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(f.services.questions, QStringList{question});
    EXPECT_EQ(f.services.closed, 0);

    // Yes, but the save fails: the window stays open and modified.
    f.services.saveSucceeds = false;
    f.services.answers = {CloseAnswer::Yes};
    EXPECT_FALSE(w->close());
    // saves counts every attempt, so it is 1 here and 2 after the successful retry.
    EXPECT_EQ(f.services.saves, 1);
    EXPECT_TRUE(w->document().data.Modified);
    EXPECT_EQ(f.services.closed, 0);

    f.services.saveSucceeds = true;
    f.services.answers = {CloseAnswer::Yes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(f.services.saves, 2);
    EXPECT_FALSE(w->document().data.Modified);
    EXPECT_EQ(f.services.closed, 1);
}

TEST(DocumentChildWindow, ClosingANeverSavedDocument) {
    WindowFixture f;
    auto w = f.open();
    // With SavedToFile false, the question uses msgWantSaveFile instead of msgWantSaveChanges.
    w->document().data.SavedToFile = false;
    w->document().data.Modified = true;
    // The download's temporary file goes with "No".
    const auto temp = std::filesystem::temp_directory_path() / "quendral-docui-#DownLoad1#";
    { std::ofstream(temp) << "x"; }
    w->document().data.DownloadTempFile = temp;
    f.services.answers = {CloseAnswer::No};
    // No closes the window without saving and deletes the file named in DownloadTempFile.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(f.services.questions,
              QStringList{"{mbcConfirmation_20}|{msgWantSaveFile_50}      ''sample''"});
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(f.services.closed, 1);

    // Yes whose save is cancelled keeps it; busy windows never close.
    auto w2 = f.open();
    w2->document().data.SavedToFile = false;
    f.services.saveSucceeds = false;
    f.services.answers = {CloseAnswer::Yes};
    EXPECT_FALSE(w2->close());
    // A busy window refuses to close without asking any question.
    w2->setBusy(true);
    f.services.questions.clear();
    EXPECT_FALSE(w2->close());
    EXPECT_TRUE(f.services.questions.isEmpty());
}

TEST(DocumentChildWindow, TheReaderGetsTheMarketVariantRuleAndTheResultsFolder) {
    WindowFixture f;
    const auto folder = std::filesystem::temp_directory_path() / "quendral-docui-results";
    std::filesystem::create_directories(folder);
    std::vector<std::string> asked;
    auto env = f.environment();
    env.resultsFolder = folder;
    // Records each version text passed in and always answers NEWZELAND.
    env.marketVariant = [&asked](std::string_view version) {
        asked.emplace_back(version);
        return std::string("NEWZELAND");
    };
    DocumentChildWindow w(env, "sample.QDL", QString(), 1);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    const std::string text = "Version: 35\r\n\r\n$InstrumentData%\r\n5: 2.05-NZ\r\n------\r\n";
    ASSERT_TRUE(w.loadDocumentText(text, "/somewhere/sample.QDL").ok);
    // The reader calls the callback once, with the version text from the instrument data section,
    // and stores the returned name.
    EXPECT_EQ(asked, std::vector<std::string>{"2.05-NZ"});
    EXPECT_EQ(w.document().data.InstrumentData.MarketVariant, "NEWZELAND");
    EXPECT_EQ(w.document().data.FileName, std::filesystem::path("/somewhere/sample.QDL"));

    // Giving up a never-saved document removes its temporary texts from the
    // results folder, where they are kept under their bare names.
    { std::ofstream(folder / "#DownLoad3#") << "x"; }
    { std::ofstream(folder / "#Import2#") << "x"; }
    w.document().data.DownloadTempFile = "#DownLoad3#";
    w.document().data.ImportTempFile = "#Import2#";
    f.services.answers = {CloseAnswer::No};
    // The close answered No deletes both temporary files from env.resultsFolder.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(std::filesystem::exists(folder / "#DownLoad3#"));
    EXPECT_FALSE(std::filesystem::exists(folder / "#Import2#"));
    std::filesystem::remove_all(folder);
}

TEST(DocumentChildWindow, ResultsGridPaintsHeadRowColours) {
    WindowFixture f;
    auto w = f.open();
    w->selectItem(ByName(w->document(), "House"));
    w->show();
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        // The image starts black, so any pixel the grid does not paint keeps that colour.
        w->resultsGrid()->paintTable(p, image.rect(), false);
    }
    // Row 1 is the first measurement of the Object's group: its number cell is orange.
    const int y = w->resultsGrid()->rowHeightPx(0) + 3;
    EXPECT_EQ(image.pixelColor(2, y), QColor(0xEB, 0xA0, 0x56));
    // A block row's number cell.
    const int y2 = y + w->resultsGrid()->rowHeightPx(1) + 2;
    EXPECT_EQ(image.pixelColor(2, y2), QColor(0xFF, 0xFF, 0xD9));
    // Only when DOCUI_SCREENSHOT is set: saves a grab of the window to that path.
    if (const char* out = std::getenv("DOCUI_SCREENSHOT")) {
        w->resize(1100, 650);
        w->grab().save(QString(out));
    }
    // For a look at the window on a display: keep it up for a while.
    if (const char* seconds = std::getenv("DOCUI_SHOW_SECONDS")) {
        w->resize(1100, 650);
        w->move(0, 0);
        w->show();
        QElapsedTimer timer;
        timer.start();
        // Processes events in slices of up to 50 ms until the given number of seconds has passed,
        // so the window keeps repainting.
        while (timer.elapsed() < 1000 * std::atoi(seconds))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

TEST(GraphWindows, TimeLabelsThatWouldOverlapAreLeftOut) {
    BracedKeyTexts texts;
    TGraphData g;
    g.Mode = 204;
    g.RMin = 1e6;
    g.RMax = 1e9;
    g.RScale = "LIN";
    g.TEnd = 600;
    // 301 points, one every 2 s from 0 to 600.
    for (int t = 0; t <= 600; t += 2)
        g.Points.push_back({500, 1e8 + t * 1e6, static_cast<double>(t)});
    InsulationGraphWindow window(texts, 1252);
    window.showGraph(g, false);
    QCategoryAxis* axis = nullptr;
    for (QAbstractAxis* a : window.chartView()->chart()->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QCategoryAxis*>(a)) axis = c;
    ASSERT_NE(axis, nullptr);
    const QStringList labels = axis->categoriesLabels();
    // Every point has a label; far fewer are shown, the first always, and
    // none closer to its neighbour than its own width allows.
    std::size_t labelled = 0;
    for (const auto& p : window.plan().Resistance)
        if (!p.Label.empty()) ++labelled;
    EXPECT_EQ(labelled, g.Points.size());
    ASSERT_GE(labels.size(), 5);
    EXPECT_LT(labels.size(), 40);
    EXPECT_EQ(labels.front().toStdString(), window.plan().Resistance.front().Label);
    // The plot width is taken as the window width less 200 px, spread over 600 s.
    const double pxPerSecond = (window.width() - 200) / 600.0;
    const QFontMetrics metrics(axis->labelsFont());
    for (qsizetype i = 1; i < labels.size(); ++i) {
        // The distance in pixels between neighbouring labels, from their category end values.
        const double gapPx =
            (axis->endValue(labels[i]) - axis->endValue(labels[i - 1])) * pxPerSecond;
        EXPECT_GE(gapPx, metrics.horizontalAdvance(labels[i])) << labels[i].toStdString();
    }

    // A short test keeps every label.
    g.TEnd = 60;
    // Three points over 60 s all fit, so the axis has 3 categories.
    g.Points = {{500, 1e8, 0}, {500, 2e8, 30}, {500, 3e8, 60}};
    window.showGraph(g, false);
    for (QAbstractAxis* a : window.chartView()->chart()->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QCategoryAxis*>(a)) axis = c;
    EXPECT_EQ(axis->count(), 3);
}

TEST(GraphWindows, InsulationAndPvGraphs) {
    BracedKeyTexts texts;
    TGraphData g;
    g.Mode = 204;
    g.RMin = 1e6;
    g.RMax = 1e9;
    g.RLimit = 5e8;
    g.RScale = "LIN";
    g.TEnd = 60;
    g.Points = {{500, 100e6, 0}, {500, 6e8, 30}, {500, 120e6, 60}};
    InsulationGraphWindow window(texts, 1252);
    window.showGraph(g, false);
    EXPECT_EQ(window.plan().TitleKey, "Funct_DIAGN-TEST");
    // Point 1 holds 6e8, the one value above RLimit 5e8, and is flagged Red.
    EXPECT_TRUE(window.plan().Resistance[1].Red);
    EXPECT_EQ(window.statusPanel(2)->text(), " U: ");

    TGraphData_Solar c;
    c.AxisMaxU = c.AxisMaxUstc = 50;
    c.AxisMaxI = c.AxisMaxIstc = 5;
    c.AxisMaxP = c.AxisMaxPstc = 200;
    c.MaxU = 40;
    c.MaxI = 7;
    TGraph_Piont p;
    p.U = {"40", "V"};
    p.I = {"7", "A"};
    // The single point's 7 A is beyond AxisMaxI 5. The first corrupt-data label is shown and the
    // second stays hidden.
    c.Points = {p};
    PvGraphWindow pv(texts, 1252);
    pv.showGraph(c);
    // Only when DOCUI_GRAPH_SCREENSHOT is set: redraws with mode 206 and four points of rising
    // voltage, then saves a grab.
    if (const char* out = std::getenv("DOCUI_GRAPH_SCREENSHOT")) {
        g.Mode = 206;
        g.Points = {{500, 100e6, 0}, {1000, 6e8, 20}, {1500, 120e6, 40}, {2000, 150e6, 60}};
        window.showGraph(g, false);
        window.grab().save(QString(out));
    }
    EXPECT_FALSE(pv.corruptLabel(0)->isHidden());
    EXPECT_EQ(pv.corruptLabel(0)->text(), "Imeas or Umeas  {msgDataCorrupt_35}");
    EXPECT_TRUE(pv.corruptLabel(1)->isHidden());
}

}  // namespace
}  // namespace quendral::ui
