/*
 * Hosts one document in an MDI child window, with the structure tree, a name editor and a kind
 * menu on the left and the results grid with its detail and sub-item options on the right.
 * Choosing a tree item fills the editor, renumbers the result rows from that item and rebuilds the
 * grid. Structure edits, drops and kind changes call the document functions and then resync the
 * views through treeChanged or refreshResults. Edits, drops and saves all share document_ and
 * pending_, the queue of file operations that a save applies and a close without saving discards.
 * Closing asks whether to save first.
 */
#include "document/ui/DocumentChildWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "document/ui/GraphWindows.h"
#include "document/ui/ItemTreeModel.h"
#include "document/ui/ResultsGrid.h"
#include "document/view/CellPainter.h"
#include "document/view/Evaluation.h"
#include "document/view/Rewrap.h"
#include "platform/CodePage.h"
#include "platform/FileOps.h"

namespace quendral::ui {

namespace {

// Whether any item of the subtree (the item included) passes the test.
template <class F>
bool AnyInSubtree(const TreeItem* start, F&& test) {
    // Depth-first walk with an explicit stack, so a deep tree does not deepen the call stack;
    // children are visited last to first, which does not matter for a yes/no answer, and the walk
    // stops at the first match.
    std::vector<const TreeItem*> stack{start};
    while (!stack.empty()) {
        const TreeItem* item = stack.back();
        stack.pop_back();
        if (test(*item)) return true;
        for (std::size_t i = 0; i < item->childCount(); ++i)
            stack.push_back(item->child(i));
    }
    return false;
}

// An empty prefix gives the bare file name; otherwise the prefix comes first and the name follows
// in parentheses, so prefix "Plant" and path "/a/b.dat" give "Plant     (b.dat)".
QString CaptionOf(const std::filesystem::path& fileName, const QString& prefix) {
    const QString name = QString::fromStdString(fileName.filename().string());
    return prefix.isEmpty() ? name : prefix + "     (" + name + ")";
}

}  // namespace

// markup_ is built from env_.texts and env_.numbered, so it depends on env_ being moved in first;
// wrapper_ starts at 600 px until rewrapInspectionLists sets the real width.
DocumentChildWindow::DocumentChildWindow(DocumentWindowEnvironment environment,
                                         const std::filesystem::path& fileName,
                                         const QString& captionPrefix, int tag, QWidget* parent)
    : QMdiSubWindow(parent),
      env_(std::move(environment)),
      markup_{*env_.texts, *env_.numbered},
      tag_(tag),
      wrapper_(600, env_.codePage) {
    // The window deletes itself once a close is accepted, so nothing may keep a pointer to it
    // after documentWindowClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(CaptionOf(fileName, captionPrefix));
    document_.data.FileName = fileName;
    // Created in the body because it is built from wrapper_, which must already exist.
    processor_ = std::make_unique<ResultRecordProcessor>(*env_.texts, wrapper_);

    auto* body = new QWidget;
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, body);
    splitter_->setHandleWidth(3);
    layout->addWidget(splitter_);

    auto* leftPanel = new QWidget(splitter_);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    auto* settings = new QGroupBox(" " + text(LK("gbSettings_15")) + " ", leftPanel);
    auto* form = new QFormLayout(settings);
    nameBox_ = new QComboBox(settings);
    nameBox_->setEditable(true);
    // No insertion and no completer: the list only offers suggestions, so typing never adds
    // entries and no completion overwrites what is typed.
    nameBox_->setInsertPolicy(QComboBox::NoInsert);
    nameBox_->setCompleter(nullptr);
    nameBox_->lineEdit()->setMaxLength(16);
    // Lets eventFilter turn Return in the name box into a jump back to the tree.
    nameBox_->installEventFilter(this);
    form->addRow(text(LK("lbObjectName_15")), nameBox_);
    kindButton_ = new QToolButton(settings);
    kindButton_->setPopupMode(QToolButton::InstantPopup);
    kindMenu_ = new QMenu(kindButton_);
    kindMenu_->setObjectName(QStringLiteral("pmType"));
    // Kinds without an info record are skipped; each action carries its kind as data, which the
    // aboutToShow handler compares against the allowed kinds.
    for (const std::int32_t kind : KindMenuOrder()) {
        const ItemKindInfo* info = FindItemKind(kind);
        if (!info) continue;
        QAction* entry = kindMenu_->addAction(text(info->captionKey));
        entry->setObjectName(QString::fromLatin1(
            info->kindMenuEntry.data(), static_cast<qsizetype>(info->kindMenuEntry.size())));
        entry->setData(kind);
        if (env_.kindIcons) entry->setIcon(env_.kindIcons(kind));
        connect(entry, &QAction::triggered, this, [this, kind] { changeSelectedKind(kind); });
    }
    // The enabled states are worked out each time the menu opens, so they always follow the item
    // selected at that moment.
    connect(kindMenu_, &QMenu::aboutToShow, this, [this] {
        const std::vector<std::int32_t> allowed = changeableKinds();
        for (QAction* entry : kindMenu_->actions())
            entry->setEnabled(std::find(allowed.begin(), allowed.end(), entry->data().toInt()) !=
                              allowed.end());
    });
    kindButton_->setMenu(kindMenu_);
    form->addRow(text(LK("lbItemType_15")), kindButton_);
    left->addWidget(settings);
    tree_ = new QTreeView(leftPanel);
    left->addWidget(tree_, 1);
    // Lets eventFilter turn Return in the tree into a jump to the name box.
    tree_->installEventFilter(this);
    connect(nameBox_, &QComboBox::editTextChanged, this, &DocumentChildWindow::onNameEdited);
    connect(nameBox_->lineEdit(), &QLineEdit::editingFinished, this,
            &DocumentChildWindow::finishNameEdit);
    // Double-click starts name editing instead of expanding, which setExpandsOnDoubleClick(false)
    // leaves free; a disabled name box is not focused.
    connect(tree_, &QTreeView::doubleClicked, this, [this] {
        if (nameBox_->isEnabled()) nameBox_->setFocus();
    });
    // The model reads document_.tree directly, so it must be reloaded whenever items are added,
    // removed or replaced.
    model_ = new ItemTreeModel(document_.tree, env_.codePage, text(LK("Structure_15")), this);
    if (env_.kindIcons) model_->setIconSource(env_.kindIcons);
    tree_->setModel(model_);
    tree_->setAlternatingRowColors(true);
    tree_->setIndentation(25);
    tree_->setUniformRowHeights(true);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Subtrees are dragged within the tree and into other document windows;
    // the window decides every drop itself (see handleDragEvent).
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->viewport()->setAcceptDrops(true);
    tree_->setDragDropMode(QAbstractItemView::DragDrop);
    tree_->setDropIndicatorShown(true);
    // The viewport receives the drag events, so filtering it lets handleDragEvent decide before
    // the view's own handling.
    tree_->viewport()->installEventFilter(this);
    editPopup_ = new QMenu(tree_);
    editPopup_->setObjectName(QStringLiteral("pmEdit"));
    // Delete must stay the first action: prepareEditPopup enables it through actions()[0].
    QAction* popupDelete = editPopup_->addAction(text(LK("mmStructDelIitem_15")));
    popupDelete->setObjectName(QStringLiteral("pmDelete"));
    connect(popupDelete, &QAction::triggered, this, [this] { emit deleteItemRequested(); });
    QAction* popupCopy = editPopup_->addAction(text(LK("mmEditCopy_15")));
    popupCopy->setObjectName(QStringLiteral("pmCopy"));
    connect(popupCopy, &QAction::triggered, this, &DocumentChildWindow::copySelection);
    QAction* popupSelectAll = editPopup_->addAction(text(LK("mmEditSelAll_15")));
    popupSelectAll->setObjectName(QStringLiteral("pmSelectAll"));
    connect(popupSelectAll, &QAction::triggered, this, &DocumentChildWindow::selectAllResults);
    // The entry has no language key: its caption is the form's own.
    attachmentsMenu_ = editPopup_->addMenu(QStringLiteral("Attachments"));
    attachmentsMenu_->menuAction()->setObjectName(QStringLiteral("pmAttachments"));
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Tree focus is passed on so ComputeEditPopup can set the entries for the current
        // situation before the menu shows.
        prepareEditPopup(tree_->hasFocus());
        editPopup_->popup(tree_->viewport()->mapToGlobal(pos));
    });
    // Every change of the current tree item runs the whole selection path in onTreeSelection.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { onTreeSelection(); });

    resultsPanel_ = new QWidget(splitter_);
    auto* right = new QVBoxLayout(resultsPanel_);
    right->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QHBoxLayout;
    auto* detailBox = new QGroupBox(resultsPanel_);
    auto* detailLayout = new QHBoxLayout(detailBox);
    detailGroup_ = new QButtonGroup(this);
    // The button ids 0 to 2 are used as DetailMode values in both directions, by the constructor
    // and by setDetailMode, so this order must match the enum's.
    const std::string_view keys[3] = {LK("Full_15"), LK("Medium_15"), LK("Low_15")};
    for (int i = 0; i < 3; ++i) {
        detailButtons_[i] = new QRadioButton(text(keys[i]), detailBox);
        detailGroup_->addButton(detailButtons_[i], i);
        detailLayout->addWidget(detailButtons_[i]);
    }
    auto* subBox = new QGroupBox(resultsPanel_);
    auto* subLayout = new QHBoxLayout(subBox);
    subCheck_ = new QCheckBox(text(LK("ShowSUB_15")), subBox);
    subLayout->addWidget(subCheck_);
    choices->addWidget(detailBox, 3);
    choices->addWidget(subBox, 1);
    right->addLayout(choices);
    grid_ = new ResultsGrid(markup_, env_.codePage, env_.pictures, resultsPanel_);
    right->addWidget(grid_, 1);
    grid_->setMenuTexts(text(LK("mmEditCopy_15")), text(LK("mmEditSelAll_15")));
    // Keeps the grid at least four check-box widths wide, so the splitter cannot squeeze it away.
    grid_->setMinimumWidth(4 * subCheck_->sizeHint().width());
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    setWidget(body);

    // Restored before the signals are connected; setChecked does not emit idClicked or clicked
    // anyway, so restoring never writes the settings back.
    if (env_.settings) LoadViewState(*env_.settings, view_);
    detailButtons_[static_cast<int>(view_.Mode)]->setChecked(true);
    subCheck_->setChecked(view_.SubItems);
    connect(detailGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { setDetailMode(static_cast<DetailMode>(id)); });
    connect(subCheck_, &QCheckBox::clicked, this, [this](bool on) { setSubItems(on); });
    connect(grid_, &ResultsGrid::copyRequested, this, &DocumentChildWindow::copySelection);
    connect(grid_, &ResultsGrid::selectAllRequested, this, &DocumentChildWindow::selectAllResults);
    resize(900, 600);
}

// Without these disconnects, losing focus during destruction would emit editingFinished and run
// finishNameEdit on a window that is being torn down.
DocumentChildWindow::~DocumentChildWindow() {
    // The name box loses its focus while the window goes: no edit ends then.
    nameBox_->lineEdit()->disconnect(this);
    nameBox_->disconnect(this);
}

// Looks up the language text and converts it from the window's code page to UTF-8 for Qt.
QString DocumentChildWindow::text(std::string_view key) const {
    return QString::fromStdString(
        platform::CodePage::get(env_.codePage)->toUtf8(env_.texts->GetLangText(key)));
}

// An unreadable file gives a failed LoadResult with a message and leaves the document untouched.
LoadResult DocumentChildWindow::loadDocument(const std::filesystem::path& file) {
    const auto bytes = platform::readFileBytes(file);
    if (!bytes) {
        LoadResult result;
        result.ok = false;
        result.errorText = "Cannot read " + file.string();
        return result;
    }
    return loadDocumentText(*bytes, file);
}

// The first reload makes the view drop its indexes before the reader replaces the items; the
// second shows the new ones.
LoadResult DocumentChildWindow::loadDocumentText(std::string_view text,
                                                 const std::filesystem::path& file) {
    LoadOptions options;
    options.records = processor_.get();
    options.texts = env_.texts;
    options.resultsFolder = env_.resultsFolder;
    options.marketVariant = env_.marketVariant;
    document_.data.FileName = file;
    model_->reload();  // the reader replaces every item
    LoadResult result = LoadDocument(document_, text, options);
    model_->reload();
    return result;
}

// The save also applies the queued file operations in pending_; on success the title becomes the
// bare target name, without any caption prefix.
bool DocumentChildWindow::saveDocument(const std::filesystem::path& target) {
    SaveOptions options;
    options.records = processor_.get();
    const SaveResult r =
        SaveDocumentApplyingPendingOperations(document_, pending_, target, options);
    if (r.ok) {
        setWindowTitle(QString::fromStdString(target.filename().string()));
        // The markers follow the files the save moved or removed.
        emit model_->layoutChanged();
    }
    return r.ok;
}

// Selecting the root fires currentChanged and so onTreeSelection; refreshResults then renumbers
// again after evaluation.
void DocumentChildWindow::showDocument() {
    model_->reload();
    tree_->expandAll();
    EvaluateAllItems(document_, *env_.texts);
    if (TreeItem* root = document_.tree.root()) tree_->setCurrentIndex(model_->indexOf(root));
    refreshResults();
    show();
}

// Items are evaluated before the rows are numbered, because the row layout is built from their
// results.
void DocumentChildWindow::refreshResults() {
    EvaluateAllItems(document_, *env_.texts);
    rows_.Renumber(document_.tree, selectedItem(), view_.Mode, view_.SubItems);
    buildResultTable();
}

// The grid is first given the reset rows with no row heights and its current number-column width;
// then the model reloads. Without a requested item the root is selected, and with an empty tree
// nothing is.
void DocumentChildWindow::treeChanged(TreeItem* select) {
    rows_.ResetRowNumbers(document_.tree);
    grid_->setTable(&rows_, view_.Mode, {}, grid_->columnWidthPx(0));
    model_->reload();
    tree_->expandAll();
    if (!select) select = document_.tree.root();
    if (select) tree_->setCurrentIndex(model_->indexOf(select));
    refreshResults();
}

TreeItem* DocumentChildWindow::selectedItem() const {
    return model_->itemOf(tree_->currentIndex());
}

void DocumentChildWindow::selectItem(TreeItem* item) {
    tree_->setCurrentIndex(model_->indexOf(item));
}

bool DocumentChildWindow::resultsTableVisible() const {
    return grid_->isVisible();
}

// Counts the grid and the option controls above it, so the results area has focus when any of them
// does.
bool DocumentChildWindow::resultsTableHasFocus() const {
    return grid_->hasFocus() || subCheck_->hasFocus() || detailButtons_[0]->hasFocus() ||
           detailButtons_[1]->hasFocus() || detailButtons_[2]->hasFocus();
}

void DocumentChildWindow::renumberFromSelection() {
    rows_.NumberFromSelection(document_.tree, selectedItem(), view_.Mode, view_.SubItems);
}

// Row heights and the number-column width are measured with font metrics for the window's code
// page.
void DocumentChildWindow::buildResultTable() {
    const QtFontMetricsSource metrics(env_.codePage);
    std::vector<int> heights = rows_.ComputeRowHeights(metrics, view_.Mode, markup_);
    grid_->setTable(&rows_, view_.Mode, std::move(heights),
                    rows_.NumberColumnWidth(metrics, *env_.texts));
}

// The editor is filled before renumbering, and the grid goes back to row 1 for the new item before
// the main window updates its controls.
void DocumentChildWindow::onTreeSelection() {
    showItemInEditor(selectedItem());
    renumberFromSelection();
    buildResultTable();
    grid_->setTopRow(1);
    emit selectedItemChanged();
    if (env_.services) env_.services->updateMainControls();
}

// fillingEditor_ stops onNameEdited from storing the filling. The list holds the kind's stock
// names, then the trimmed history, and the edit text is the item's own name; without an item the
// box is disabled.
void DocumentChildWindow::showItemInEditor(TreeItem* item) {
    fillingEditor_ = true;
    const auto cp = platform::CodePage::get(env_.codePage);
    nameBox_->clear();
    if (item) {
        const std::int32_t kind = item->record().Type;
        if (env_.kindNames)
            for (const auto& n : env_.kindNames(kind))
                nameBox_->addItem(QString::fromStdString(cp->toUtf8(n)));
        history_.trim();
        for (const auto& n : history_.names())
            nameBox_->addItem(QString::fromStdString(cp->toUtf8(n)));
        nameBox_->setEditText(QString::fromStdString(cp->toUtf8(item->record().Name)));
        nameBox_->setEnabled(NameEditable(*item, document_.tree));
        if (env_.kindIcons) kindButton_->setIcon(env_.kindIcons(kind));
    } else {
        nameBox_->setEnabled(false);
    }
    fillingEditor_ = false;
}

// The rename goes first into the structure and then onto the item; && skips the second when the
// first fails, and only when both succeed is a protocol refresh flagged for finishNameEdit. The
// row and grid repaint either way.
void DocumentChildWindow::onNameEdited(const QString& name) {
    // Only what the user types is stored, never the program's own filling.
    if (fillingEditor_ || !nameBox_->hasFocus()) return;
    TreeItem* item = selectedItem();
    if (!item || !NameEditable(*item, document_.tree)) return;
    const std::string bytes = platform::CodePage::get(env_.codePage)->fromUtf8(name.toStdString());
    // The attachment files take the new name when the document is saved.
    if (RenameStructureItem(document_, *item, bytes) && RenameItem(document_, *item, bytes))
        protocolRefreshPending_ = true;
    const QModelIndex index = model_->indexOf(item);
    emit model_->dataChanged(index, index);
    grid_->viewport()->update();
    emit itemNameTyped(item, item->record().Type, name);
    if (env_.services) env_.services->updateMainControls();
}

// The typed text enters the history even with no item selected; the protocol refresh is sent at
// most once per flagged rename, and only when the item lies inside an enclosing object.
void DocumentChildWindow::finishNameEdit() {
    const std::string typed =
        platform::CodePage::get(env_.codePage)->fromUtf8(nameBox_->currentText().toStdString());
    history_.remember(typed);
    TreeItem* item = selectedItem();
    if (!item) return;
    if (!protocolRefreshPending_) return;
    protocolRefreshPending_ = false;
    if (TreeItem* object = EnclosingObject(*item)) emit protocolRefreshRequested(object, item);
}

// Every drag event on the viewport is consumed here. Return or Enter moves focus between the name
// box and the tree, and from the tree only while the name box is enabled.
bool DocumentChildWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the name box before the tree exists.
    if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop) &&
        tree_ && watched == tree_->viewport())
        return handleDragEvent(event);
    if (event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == nameBox_) {
                tree_->setFocus();
                return true;
            }
            if (watched == tree_ && nameBox_->isEnabled()) {
                nameBox_->setFocus();
                return true;
            }
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// The top row is kept when it still exists after renumbering; in Low mode the grid goes back to
// row 1 when any item in the selected subtree has more than one headline. The mode is saved under
// "FML".
void DocumentChildWindow::setDetailMode(DetailMode mode) {
    view_.Mode = mode;
    detailButtons_[static_cast<int>(mode)]->setChecked(true);
    if (TreeItem* item = selectedItem()) {
        const int top = grid_->topRow();
        renumberFromSelection();
        buildResultTable();
        if (top <= rows_.rowTotal()) grid_->setTopRow(top);
        if (mode == DetailMode::Low &&
            AnyInSubtree(item, [](const TreeItem& i) { return i.record().HeadlineCount > 1; }))
            grid_->setTopRow(1);
    }
    if (env_.settings) SaveViewState(*env_.settings, view_, "FML");
}

// Same pattern as setDetailMode, saved under "SUB". The grid goes back to row 1 when a measurement
// lies more than one level below the selection: with the selection at level 2, one at level 4
// resets it and one at level 3 does not.
void DocumentChildWindow::setSubItems(bool on) {
    view_.SubItems = on;
    subCheck_->setChecked(on);
    if (TreeItem* item = selectedItem()) {
        const int top = grid_->topRow();
        renumberFromSelection();
        buildResultTable();
        if (top <= rows_.rowTotal()) grid_->setTopRow(top);
        const int level = item->level();
        if (AnyInSubtree(item, [level](const TreeItem& i) {
                return IsMeasurementKind(i.record().Type) && i.level() > level + 1;
            }))
            grid_->setTopRow(1);
    }
    if (env_.settings) SaveViewState(*env_.settings, view_, "SUB");
}

// The text is built from the numbered rows and the grid's selection, in the current detail mode
// and code page.
QString DocumentChildWindow::selectionText() const {
    return QString::fromStdString(
        BuildCopyText(rows_, grid_->selection(), view_.Mode, markup_, env_.codePage));
}

void DocumentChildWindow::copySelection() {
    QApplication::clipboard()->setText(selectionText());
}

// The grid takes focus first, so the selection shows as the grid's own and a following copy acts
// on it.
void DocumentChildWindow::selectAllResults() {
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->selectAll();
}

// True when the selected item has points for either graph kind.
bool DocumentChildWindow::canShowGraph() const {
    const TreeItem* item = selectedItem();
    return item &&
           (!item->record().GraphData.Points.empty() || !item->record().SolarGraph.Points.empty());
}

// When both graphs have points, the insulation graph wins; either window runs modally until
// closed.
void DocumentChildWindow::showGraph() {
    const TreeItem* item = selectedItem();
    if (!item) return;
    if (!item->record().GraphData.Points.empty()) {
        InsulationGraphWindow window(*env_.texts, env_.codePage, this);
        window.showGraph(item->record().GraphData, false);
        window.exec();
    } else if (!item->record().SolarGraph.Points.empty()) {
        PvGraphWindow window(*env_.texts, env_.codePage, this);
        window.showGraph(item->record().SolarGraph);
        window.exec();
    }
}

// Returns true only after a successful save. Cancel, or no services to ask, sets keepOpen. Yes
// saves through the services and then clears SaveCancelled; a failed save sets keepOpen. No
// returns false and leaves keepOpen as it was.
bool DocumentChildWindow::askAndSave(std::string_view questionKey, bool& keepOpen) {
    const QString name = QString::fromStdString(document_.data.FileName.stem().string());
    const QString question = text(questionKey) + "      ''" + name + "''";
    const CloseAnswer answer =
        env_.services ? env_.services->askYesNoCancel(question, text(LK("mbcConfirmation_20")))
                      : CloseAnswer::Cancel;
    if (answer == CloseAnswer::Cancel) {
        keepOpen = true;
        return false;
    }
    if (answer == CloseAnswer::Yes) {
        // A save that did not happen (name dialog cancelled, write failed)
        // keeps the window: closing now would lose the document.
        const bool saved = env_.services->saveDocument(*this);
        document_.data.SaveCancelled = false;
        if (!saved) {
            keepOpen = true;
            return false;
        }
        document_.data.Modified = false;
        return true;
    }
    return false;  // No
}

// An empty name does nothing. With no results folder the path is used as given, otherwise only its
// file name inside that folder; a failed removal is ignored through the error code.
void DocumentChildWindow::removeTemporaryText(const std::filesystem::path& name) const {
    if (name.empty()) return;
    // The temporary texts live in the results folder under their bare names.
    const std::filesystem::path file =
        env_.resultsFolder.empty() ? name : env_.resultsFolder / name.filename();
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

// A busy window refuses to close. A document never saved to a file is asked about first; answering
// No clears Modified, so the second question is skipped, and its temporary texts are removed. A
// successful save also clears Modified. After acceptance the queued file operations are dropped
// and the services are told.
void DocumentChildWindow::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    bool keepOpen = false;
    if (!document_.data.SavedToFile) {
        const bool saved = askAndSave(LK("msgWantSaveFile_50"), keepOpen);
        if (keepOpen) {
            event->ignore();
            return;
        }
        if (!saved) {
            // The user gave the document up: its temporary texts go too.
            document_.data.Modified = false;
            removeTemporaryText(document_.data.DownloadTempFile);
            removeTemporaryText(document_.data.ImportTempFile);
        }
    }
    if (document_.data.Modified) {
        askAndSave(LK("msgWantSaveChanges_50"), keepOpen);
        if (keepOpen) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Closed without saving: the files stay as the saved document expects them.
    pending_.discard();
    if (env_.services) env_.services->documentWindowClosed(*this);
}

// The base class resizes first, so the panel widths read by the rewrap are already the new ones.
void DocumentChildWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    rewrapInspectionLists();
}

// The wrap width is the panel width less the number column and 160 px, so a 900 px panel with a 60
// px column gives 680. It stops when the width is not positive or unchanged. Each numbered
// measurement with a list code counts the wrapped lines of the texts Prefix1 to PrefixCount. Code
// "23" keeps its own count and all other codes share one. Once any count differs, rewrap stays
// set, so that item and every later one are rebuilt, then the rows are recounted and the table
// rebuilt.
void DocumentChildWindow::rewrapInspectionLists() {
    const int width =
        static_cast<int>(std::lround(resultsPanel_->width() - grid_->columnWidthPx(0) - 160.0));
    if (width <= 0 || width == wrapper_.widthPx()) return;
    wrapper_.setWidthPx(width);
    bool rewrap = false;
    for (TreeItem* item : rows_.numberedItems()) {
        TStructItemData& r = item->record();
        if (!IsMeasurementKind(r.Type)) continue;
        const std::string_view code = InspectionListCode(r);
        if (code.empty()) continue;
        const InspectionListKeys keys = InspectionListKeysOf(code);
        int count = 0;
        for (int n = 1; n <= keys.Count; ++n)
            count += static_cast<int>(
                wrapper_.Wrap(env_.texts->GetLangText(std::string(keys.Prefix) + std::to_string(n)))
                    .size());
        int& remembered = code == "23" ? wrapCount23_ : wrapCountShared_;
        if (count != remembered) rewrap = true;
        remembered = count;
        if (rewrap) RebuildResultText(r, document_.data, *processor_);
    }
    if (rewrap) {
        rows_.CountTableRows(document_.tree, view_.Mode);
        buildResultTable();
    }
}

// ---- Structure editing --------------------------------------------------------

EditContext DocumentChildWindow::editContext() const {
    // Bundles the language texts, structure names and protocols that every structure edit needs.
    return EditContext{*env_.texts, env_.structureNames, env_.protocols};
}

void DocumentChildWindow::informMaxLevel() {
    if (env_.services) env_.services->inform(text(LK("msgMaxLevel_35")), QString());
}

// Reloads before and after, since the new structure replaces the items; the title becomes the
// returned caption converted to UTF-8.
std::string DocumentChildWindow::newStructure(int newStructureNumber) {
    model_->reload();
    const std::string caption = NewStructure(document_, newStructureNumber, editContext());
    setWindowTitle(QString::fromStdString(platform::CodePage::get(env_.codePage)->toUtf8(caption)));
    model_->reload();
    return caption;
}

// Too deep a level tells the user; any result other than Added leaves the tree as it was, and
// after an add the previously selected item stays selected.
AddOutcome DocumentChildWindow::addItem(std::int32_t kind) {
    TreeItem* selected = selectedItem();
    const AddOutcome outcome = AddStructureItem(document_, kind, selected, editContext());
    if (outcome.result == AddResult::TooDeep) informMaxLevel();
    if (outcome.result != AddResult::Added) return outcome;
    treeChanged(selected);
    if (env_.services) env_.services->updateMainControls();
    return outcome;
}

// The parent is taken before deletion and becomes the new selection, or the root when there is
// none; file changes from the delete are queued in pending_ for the next save.
void DocumentChildWindow::deleteItem(TreeItem& item) {
    TreeItem* parent = item.parent();
    // The view lets go of the items before they go.
    model_->reload();
    DeleteStructureItem(document_, pending_, item, editContext());
    treeChanged(parent);
    if (env_.services) env_.services->updateMainControls();
}

std::vector<std::int32_t> DocumentChildWindow::changeableKinds() const {
    return ChangeableKinds(selectedItem());
}

// A kind change keeps the item, so only its row is repainted, the editor refilled and the results
// refreshed.
bool DocumentChildWindow::changeSelectedKind(std::int32_t kind) {
    TreeItem* item = selectedItem();
    if (!item || !ChangeItemKind(document_, *item, kind)) return false;
    const QModelIndex index = model_->indexOf(item);
    emit model_->dataChanged(index, index);
    showItemInEditor(item);
    refreshResults();
    if (env_.services) env_.services->updateMainControls();
    return true;
}

// RedefineAll is told whether an item is selected, and that item stays selected afterwards.
void DocumentChildWindow::redefineAll() {
    TreeItem* selected = selectedItem();
    RedefineAll(document_, selected != nullptr);
    treeChanged(selected);
    if (env_.services) env_.services->updateMainControls();
}

// False when no reorder callback is set.
bool DocumentChildWindow::reorderMode() const {
    return env_.reorderMode && env_.reorderMode();
}

// The dragged item is the source window's selection, and both documents and both pending queues go
// into the request, so a move between windows can queue file changes on each side.
DropRequest DocumentChildWindow::dropRequest(DocumentChildWindow& source, TreeItem* target) {
    DropRequest request;
    request.source = &source.document_;
    request.target = &document_;
    request.sourcePending = &source.pending_;
    request.targetPending = &pending_;
    request.dragged = source.selectedItem();
    request.targetItem = target;
    request.reorderMode = reorderMode();
    return request;
}

DropAnswer DocumentChildWindow::checkDropFrom(DocumentChildWindow& source, TreeItem* target) {
    return CheckDropRequest(dropRequest(source, target));
}

// Only Move or Reorder go ahead; any other answer comes back with no moved item. Between windows
// the source selects the old parent, and the target keeps its earlier selection or else selects
// the moved item. Within one window the moved item is selected, or the dragged one when none is
// returned.
DropOutcome DocumentChildWindow::dropFrom(DocumentChildWindow& source, TreeItem* target) {
    const DropRequest request = dropRequest(source, target);
    if (!request.dragged || !target) return {};
    const DropAnswer check = CheckDropRequest(request);
    if (check != DropAnswer::Move && check != DropAnswer::Reorder) {
        if (check == DropAnswer::TooDeep) informMaxLevel();
        return {check, nullptr};
    }
    TreeItem* oldParent = request.dragged->parent();
    TreeItem* keptSelection = &source == this ? nullptr : selectedItem();
    const bool between = &source != this;
    // The views let go of the items before the trees change.
    source.model_->reload();
    if (between) model_->reload();
    const DropOutcome outcome = DropStructureItem(request, editContext());
    if (outcome.answer == DropAnswer::TooDeep) informMaxLevel();
    if (between) {
        source.treeChanged(oldParent);
        treeChanged(keptSelection ? keptSelection : outcome.moved);
    } else {
        treeChanged(outcome.moved ? outcome.moved : request.dragged);
    }
    if (env_.services) env_.services->updateMainControls();
    return outcome;
}

// The source window is found by walking up the parents of the drag source. Drags from elsewhere,
// or without the item MIME type, are refused but still consumed. DragEnter is always accepted, so
// move events follow, where the item under the cursor is checked; it may be null over empty space.
bool DocumentChildWindow::handleDragEvent(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    DocumentChildWindow* source = nullptr;
    for (QObject* o = drop->source(); o && !source; o = o->parent())
        source = qobject_cast<DocumentChildWindow*>(o);
    if (!source || !drop->mimeData() ||
        !drop->mimeData()->hasFormat(ItemTreeModel::itemMimeType())) {
        drop->ignore();
        return true;
    }
    if (event->type() == QEvent::DragEnter) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    TreeItem* target = model_->itemOf(tree_->indexAt(drop->position().toPoint()));
    const DropAnswer answer = checkDropFrom(*source, target);
    // The drop is carried out here, so the source view must not remove rows
    // itself: the action is reported as a copy.
    if (answer == DropAnswer::Move || answer == DropAnswer::Reorder) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) dropFrom(*source, target);
    } else {
        drop->ignore();
    }
    return true;
}

// The attachments submenu is rebuilt each time, with one entry per file of the selected item,
// counting the queued operations in pending_.
void DocumentChildWindow::prepareEditPopup(bool treeHasFocus) {
    TreeItem* item = selectedItem();
    const EditPopupStates states = ComputeEditPopup(item, treeHasFocus);
    editPopup_->actions()[0]->setEnabled(states.deleteItem);
    attachmentsMenu_->clear();
    attachmentsMenu_->menuAction()->setVisible(states.attachments);
    if (!states.attachments || !item) return;
    const auto cp = platform::CodePage::get(env_.codePage);
    for (const auto& file : ItemAttachmentFiles(document_, pending_, *item)) {
        QAction* entry = attachmentsMenu_->addAction(
            QString::fromStdString(cp->toUtf8(file.filename().string())));
        connect(entry, &QAction::triggered, this, [this, file] { openAttachment(file); });
    }
}

// No selection refuses. A missing file tells the user, and only an Open check with an open
// callback present opens the file.
AttachmentOpenCheck DocumentChildWindow::openAttachment(const std::filesystem::path& file) {
    TreeItem* item = selectedItem();
    if (!item) return AttachmentOpenCheck::Refused;
    const AttachmentOpenCheck check = CheckItemAttachmentOpen(document_, pending_, *item, file);
    if (check == AttachmentOpenCheck::Missing && env_.services)
        env_.services->inform(text(LK("msgFileNotExist_35")), QString());
    // A program is never started from here: an executable or a link stays shut.
    if (check == AttachmentOpenCheck::Open && env_.openFile) env_.openFile(file);
    return check;
}

}  // namespace quendral::ui
