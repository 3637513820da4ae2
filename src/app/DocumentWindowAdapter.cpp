/*
 * Connects the main window to one DocumentChildWindow in both directions. The main window's
 * document commands reach the window through the adapter's DocumentWindow side, which mostly
 * forwards each call to the child window. The child window asks its close questions, requests
 * saves and reports closing through the adapter's services side, which passes these on to the
 * host. Once forgetHost clears the host pointer, every host call is skipped or gives a negative
 * answer. The factory fills a window environment from the host's texts, settings and paths,
 * creates the child window, attaches the adapter, wires the optional handlers, and adds the window
 * to the MDI area hidden.
 */
#include "app/DocumentWindowAdapter.h"

#include <QMdiArea>
#include <QTreeView>
#include <cmath>
#include <optional>

#include "app/Icons.h"
#include "app/MessageBoxes.h"
#include "app/SymbolPictures.h"
#include "app/UiTexts.h"
#include "instrument/MarketVariant.h"
#include "platform/CodePage.h"
#include "platform/FileOps.h"
#include "platform/ProgramPaths.h"

namespace quendral::app {

namespace {

// Kinds 1 to 17 map in table order, so kind 1 gives AddObject and kind 17 gives AddString.
// Measurement kinds share the Graph icon, and every other kind has no icon.
std::optional<IconId> kindIcon(std::int32_t kind) {
    static constexpr IconId kIcons[] = {
        IconId::AddObject,    IconId::AddBlock,        IconId::AddLightningRod,
        IconId::AddMPE,       IconId::AddFuse,         IconId::AddRCD,
        IconId::AddElectrode, IconId::AddConnectionEl, IconId::AddConnectionMPE,
        IconId::AddEarthing,  IconId::AddFloor,        IconId::AddRoom,
        IconId::AddTable,     IconId::AddConnection,   IconId::AddInverter,
        IconId::AddPanel,     IconId::AddString};
    // The bounds check keeps kind - 1 inside the 17-entry table.
    if (kind >= 1 && kind <= 17) return kIcons[kind - 1];
    if (IsMeasurementKind(kind)) return IconId::Graph;
    return std::nullopt;
}

}  // namespace

std::string DocumentMarketVariant(std::string_view versionText) {
    return instrument::MarketVariantOf(versionText, instrument::MarketVariantTarget::Child);
}

// dynamic_cast yields nullptr for any other DocumentWindow implementation, so callers get nullptr
// rather than a wrong cast.
ui::DocumentChildWindow* DocumentChildWindowOf(DocumentWindow* window) {
    auto* adapter = dynamic_cast<DocumentWindowAdapter*>(window);
    return adapter ? &adapter->window() : nullptr;
}

DocumentWindowAdapter::DocumentWindowAdapter(DocumentWindowHost& host) : host_(&host) {}

// Must run before any other member is used, because the forwarding calls dereference window_
// without a check. As a QObject child, the adapter is deleted together with the window.
void DocumentWindowAdapter::attach(ui::DocumentChildWindow* window) {
    window_ = window;
    setParent(window);
}

// An unreadable file sets both flags and leaves errorText empty, with the window untouched.
// Otherwise the window's own text loader decides ok, the error text and the unknown-content flag.
DocumentLoadOutcome DocumentWindowAdapter::loadDocument(const std::filesystem::path& file) {
    DocumentLoadOutcome outcome;
    const auto bytes = platform::readFileBytes(file);
    if (!bytes) {
        outcome.readable = false;
        outcome.ok = false;
        return outcome;
    }
    const LoadResult result = window_->loadDocumentText(*bytes, file);
    outcome.ok = result.ok;
    outcome.errorText = result.errorText;
    outcome.unknownContent = result.unknownContent;
    return outcome;
}

bool DocumentWindowAdapter::saveDocument(const std::filesystem::path& target) {
    return window_->saveDocument(target);
}

// The window is activated only when it already sits in an MDI area. Focus then goes to the tree
// view so keyboard commands act on the structure.
void DocumentWindowAdapter::showDocument() {
    window_->showDocument();
    if (QMdiArea* area = window_->mdiArea()) area->setActiveSubWindow(window_);
    window_->treeView()->setFocus();
}

// The record of the selected tree item, or nullptr when nothing is selected.
const TStructItemData* DocumentWindowAdapter::selectedItem() const {
    const TreeItem* item = window_->selectedItem();
    return item ? &item->record() : nullptr;
}

// Without a host, the answer is Cancel, so a window asked to close after forgetHost stays open.
// Any answer other than Yes or No also counts as Cancel.
ui::CloseAnswer DocumentWindowAdapter::askYesNoCancel(const QString& text, const QString& caption) {
    if (!host_) return ui::CloseAnswer::Cancel;
    switch (host_->messages().ask(text, caption, QuestionButtons::YesNoCancel)) {
        case MessageAnswer::Yes:
            return ui::CloseAnswer::Yes;
        case MessageAnswer::No:
            return ui::CloseAnswer::No;
        default:
            return ui::CloseAnswer::Cancel;
    }
}

// The window argument is ignored. The host receives the adapter itself, and the result is false
// once the host is gone.
bool DocumentWindowAdapter::saveDocument(ui::DocumentChildWindow&) {
    return host_ && host_->saveDocumentWindow(*this);
}

void DocumentWindowAdapter::documentWindowClosed(ui::DocumentChildWindow&) {
    if (host_) host_->documentWindowClosed(*this);
}

void DocumentWindowAdapter::updateMainControls() {
    if (host_) host_->updateMainControls();
}

// An empty caption is replaced by the top-level window's title. A caption that was given is passed
// on unchanged.
void DocumentWindowAdapter::inform(const QString& text, const QString& caption) {
    if (!host_) return;
    // The main window's own title captions its boxes.
    const QWidget* frame = window_->window();
    host_->messages().inform(text, caption.isEmpty() && frame ? frame->windowTitle() : caption);
}

DocumentWindow* DocumentChildWindowFactory::createDocumentWindow(
    QMdiArea& area, DocumentWindowHost& host, const std::filesystem::path& fileName,
    const QString& captionPrefix, int tag) {
    // The adapter is returned as the DocumentWindow. It has no owner until attach makes it the
    // child window's QObject child.
    auto* adapter = new DocumentWindowAdapter(host);
    ui::DocumentWindowEnvironment env;
    env.texts = &host.texts().texts();
    env.numbered = &host.numberedTexts();
    env.settings = &host.settings();
    env.services = adapter;
    // Both lambdas are stateless and look up the picture or icon on every call. A kind without an
    // icon gets an empty QIcon.
    env.pictures = [](std::string_view name) { return SymbolPicture(name); };
    env.kindIcons = [](std::int32_t kind) {
        const auto icon = kindIcon(kind);
        return icon ? ProgramIcon(*icon) : QIcon();
    };
    env.codePage = host.texts().codePage().number();
    env.resultsFolder = host.paths().resultsDir();
    env.marketVariant = DocumentMarketVariant;
    env.structureNames = names_;
    env.reorderMode = reorderMode_;
    env.openFile = openFile_;
    // kindNames is set only when structure names exist. It captures the pointer itself, so the
    // StructureNames object must outlive every window made here.
    if (names_) {
        const StructureNames* names = names_;
        env.kindNames = [names](std::int32_t kind) { return names->offeredNames(kind); };
    }
    auto* window = new ui::DocumentChildWindow(std::move(env), fileName, captionPrefix, tag);
    window->setWindowTitle(DocumentWindowCaption(fileName, captionPrefix));
    // For example, tag 3 gives the object name "frmChildForm3".
    window->setObjectName(QStringLiteral("frmChildForm%1").arg(tag));
    window->setWindowIcon(ProgramIcon(IconId::ViewStructure));
    adapter->attach(window);
    if (deleteHandler_) {
        // The handler is copied into the connection, so a later setDeleteHandler call affects only
        // windows made afterwards. Using the adapter as context drops the connection when the
        // adapter is deleted.
        auto handler = deleteHandler_;
        QObject::connect(window, &ui::DocumentChildWindow::deleteItemRequested, adapter,
                         [handler] { handler(); });
    }
    if (nameTaken_) {
        // The code page is read once, at creation. A typed name is converted from UTF-8 into that
        // code page's bytes before it reaches the taken callback, together with the item kind.
        const int codePage = host.texts().codePage().number();
        auto taken = nameTaken_;
        QObject::connect(window, &ui::DocumentChildWindow::itemNameTyped, adapter,
                         [taken, codePage](TreeItem*, std::int32_t kind, const QString& name) {
                             taken(kind,
                                   platform::CodePage::get(codePage)->fromUtf8(name.toStdString()));
                         });
    }
    area.addSubWindow(window);
    // The window takes most of the frame: 95 % of its width, 85 % of its height.
    if (const QWidget* frame = area.window(); frame && frame != &area)
        window->resize(static_cast<int>(std::lround(frame->width() * 0.95)),
                       static_cast<int>(std::lround(frame->height() * 0.85)));
    // The window stays hidden until showDocument, so a document that fails to load is never shown.
    window->hide();
    return adapter;
}

}  // namespace quendral::app
