/*
 * Shows a loaded document's structure as a one-column tree in an MDI sub-window and serves the
 * main window's document commands. The factory creates the window hidden. loadDocument fills
 * document_ and calls rebuildTree, which makes one row per item and stores the item's address in
 * that row. selectedItem reads the address back, so it reflects the tree as it was at the last
 * rebuild. closeEvent asks the host before closing.
 */
#include "app/PlainDocumentWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QTreeWidget>
#include <vector>

#include "app/Icons.h"
#include "app/UiTexts.h"
#include "document/DocumentFile.h"
#include "instrument/MarketVariant.h"
#include "platform/CodePage.h"
#include "platform/FileOps.h"
#include "platform/ProgramPaths.h"

namespace quendral::app {

namespace {

// Kinds 1 to 17 index the table in order, so kind 1 gives its first icon. Measurement kinds get
// the graph icon. Any other kind gets no icon, and its row shows none.
std::optional<IconId> kindIcon(std::int32_t kind) {
    static constexpr IconId kIcons[] = {
        IconId::AddObject,    IconId::AddBlock,        IconId::AddLightningRod,
        IconId::AddMPE,       IconId::AddFuse,         IconId::AddRCD,
        IconId::AddElectrode, IconId::AddConnectionEl, IconId::AddConnectionMPE,
        IconId::AddEarthing,  IconId::AddFloor,        IconId::AddRoom,
        IconId::AddTable,     IconId::AddConnection,   IconId::AddInverter,
        IconId::AddPanel,     IconId::AddString};
    if (kind >= 1 && kind <= 17) return kIcons[kind - 1];
    if (IsMeasurementKind(kind)) return IconId::Graph;
    return std::nullopt;
}

}  // namespace

// The object name carries the tag, so tag 3 gives "frmChildForm3". The file name is stored before
// any load. WA_DeleteOnClose makes Qt delete the window once a close is accepted.
PlainDocumentWindow::PlainDocumentWindow(DocumentWindowHost& host,
                                         const std::filesystem::path& fileName, int tag)
    : host_(host), tag_(tag) {
    setObjectName(QStringLiteral("frmChildForm%1").arg(tag));
    setAttribute(Qt::WA_DeleteOnClose);
    document_.data.FileName = fileName;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tlTreeList"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIconSize(QSize(16, 16));
    tree_->setUniformRowHeights(true);
    setWidget(tree_);
    setWindowIcon(ProgramIcon(IconId::ViewStructure));
    resize(520, 420);
}

DocumentLoadOutcome PlainDocumentWindow::loadDocument(const std::filesystem::path& file) {
    DocumentLoadOutcome outcome;
    const auto bytes = platform::readFileBytes(file);
    // An unreadable file returns at once, and document_ and the tree stay as they were.
    if (!bytes) {
        outcome.readable = false;
        outcome.ok = false;
        return outcome;
    }
    LoadOptions options;
    options.texts = &host_.texts().texts();
    options.resultsFolder = host_.paths().resultsDir();
    // Version texts of the loaded document map to market variants for the child-window target.
    options.marketVariant = [](std::string_view versionText) {
        return instrument::MarketVariantOf(versionText, instrument::MarketVariantTarget::Child);
    };
    const LoadResult result = LoadDocument(document_, *bytes, options);
    outcome.ok = result.ok;
    outcome.errorText = result.errorText;
    outcome.unknownContent = result.unknownContent;
    // The tree is rebuilt even when loading failed, so it shows whatever LoadDocument left in
    // document_.
    rebuildTree();
    return outcome;
}

bool PlainDocumentWindow::saveDocument(const std::filesystem::path& target) {
    return SaveDocument(document_, target).ok;
}

void PlainDocumentWindow::rebuildTree() {
    tree_->clear();
    const auto codePage = platform::CodePage::get(document_.codePage);
    std::vector<std::pair<const TreeItem*, QTreeWidgetItem*>> shown;
    document_.tree.forEachInTreeOrder([&](const TreeItem* item) {
        const std::string utf8 = codePage->toUtf8(item->record().Name);
        // Tree order visits a parent before its children, so a parent's row is already in shown;
        // the search runs from the newest rows back. An item whose parent is not found becomes a
        // top-level row.
        auto* parentRow = static_cast<QTreeWidgetItem*>(nullptr);
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->first == item->parent()) {
                parentRow = it->second;
                break;
            }
        auto* row = parentRow ? new QTreeWidgetItem(parentRow) : new QTreeWidgetItem(tree_);
        row->setText(0, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        // The row keeps the item's address; selectedItem turns it back into a pointer.
        row->setData(0, Qt::UserRole,
                     QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(item)));
        if (const auto icon = kindIcon(item->record().Type)) row->setIcon(0, ProgramIcon(*icon));
        shown.emplace_back(item, row);
    });
    // Depth 1 expands the top-level rows and their children, so three levels are visible.
    tree_->expandToDepth(1);
    if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
}

void PlainDocumentWindow::showDocument() {
    show();
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    tree_->setFocus();
}

const TStructItemData* PlainDocumentWindow::selectedItem() const {
    const QTreeWidgetItem* row = tree_->currentItem();
    if (!row) return nullptr;
    // A stored address of 0 also gives no selection.
    const auto* item =
        reinterpret_cast<const TreeItem*>(row->data(0, Qt::UserRole).value<quintptr>());
    return item ? &item->record() : nullptr;
}

void PlainDocumentWindow::closeEvent(QCloseEvent* event) {
    // The questions save through the main window's Save, which acts on the
    // active window: make it this one.
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    // When the user declines, the event is ignored and the window stays open with its document.
    if (!ConfirmDocumentClose(*this, host_)) {
        event->ignore();
        return;
    }
    event->accept();
    QMdiSubWindow::closeEvent(event);
    // The host hears of the close only after the event was accepted.
    host_.documentWindowClosed(*this);
}

DocumentWindow* PlainDocumentWindowFactory::createDocumentWindow(
    QMdiArea& area, DocumentWindowHost& host, const std::filesystem::path& fileName,
    const QString& captionPrefix, int tag) {
    auto* window = new PlainDocumentWindow(host, fileName, tag);
    window->setWindowTitle(DocumentWindowCaption(fileName, captionPrefix));
    area.addSubWindow(window);
    // The window starts hidden; showDocument shows and activates it.
    window->hide();
    return window;
}

}  // namespace quendral::app
