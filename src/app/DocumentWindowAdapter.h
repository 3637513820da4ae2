#pragma once
// The document window of the program: the main window's document commands
// act on a DocumentChildWindow (structure tree and results table) through
// this adapter, and the window reaches the main window's questions, its Save
// command and its command refresh through the same object.
#include <QObject>

#include "app/DocumentWindow.h"
#include "document/ui/DocumentChildWindow.h"

namespace quendral::app {

class DocumentWindowAdapter : public QObject,
                              public DocumentWindow,
                              public ui::DocumentWindowServices {
    Q_OBJECT
  public:
    explicit DocumentWindowAdapter(DocumentWindowHost& host);
    // Takes the window it serves; the adapter becomes the window's child
    // and goes with it.
    void attach(ui::DocumentChildWindow* window);

    ui::DocumentChildWindow& window() const { return *window_; }

    // DocumentWindow.
    QMdiSubWindow* subWindow() override { return window_; }
    int tag() const override { return window_->tag(); }
    TDocumentData& documentData() override { return window_->document().data; }
    bool busy() const override { return window_->busy(); }
    void setBusy(bool busy) override { window_->setBusy(busy); }
    DocumentLoadOutcome loadDocument(const std::filesystem::path& file) override;
    bool saveDocument(const std::filesystem::path& target) override;
    void showDocument() override;
    const TStructItemData* selectedItem() const override;
    const TreeItem* selectedTreeItem() const override { return window_->selectedItem(); }
    bool resultsTableVisible() const override { return window_->resultsTableVisible(); }
    bool resultsTableHasFocus() const override { return window_->resultsTableHasFocus(); }
    void copySelection() override { window_->copySelection(); }
    void selectAllResults() override { window_->selectAllResults(); }
    bool canShowGraph() const override { return window_->canShowGraph(); }
    void showGraph() override { window_->showGraph(); }
    void forgetHost() override { host_ = nullptr; }

    // DocumentWindowServices.
    ui::CloseAnswer askYesNoCancel(const QString& text, const QString& caption) override;
    bool saveDocument(ui::DocumentChildWindow& window) override;
    void documentWindowClosed(ui::DocumentChildWindow& window) override;
    void updateMainControls() override;
    void inform(const QString& text, const QString& caption) override;

  private:
    DocumentWindowHost* host_;  // nullptr once the main window is going
    ui::DocumentChildWindow* window_ = nullptr;
};

// Makes the program's document windows, with the language, the numbered
// texts, the view settings, the symbol pictures and the kind icons of the
// main window, and the document reader's market-variant rule.
class DocumentChildWindowFactory : public DocumentWindowFactory {
  public:
    DocumentWindow* createDocumentWindow(QMdiArea& area, DocumentWindowHost& host,
                                         const std::filesystem::path& fileName,
                                         const QString& captionPrefix, int tag) override;

    // What the structure commands give the windows made from then on: the
    // default item names and whether drops reorder siblings.
    void setStructureNames(StructureNames* names) { names_ = names; }
    void setReorderMode(std::function<bool()> reorderMode) {
        reorderMode_ = std::move(reorderMode);
    }
    // The name box: a picked or typed name of the kind's list becomes its
    // default (kind, name as bytes).
    void setNameTaken(std::function<void(std::int32_t, const std::string&)> taken) {
        nameTaken_ = std::move(taken);
    }

    // The popup's Delete item, and how an attachment file is opened.
    void setDeleteHandler(std::function<void()> handler) { deleteHandler_ = std::move(handler); }
    void setOpenFile(std::function<bool(const std::filesystem::path&)> open) {
        openFile_ = std::move(open);
    }

  private:
    StructureNames* names_ = nullptr;
    std::function<void()> deleteHandler_;
    std::function<bool(const std::filesystem::path&)> openFile_;
    std::function<bool()> reorderMode_;
    std::function<void(std::int32_t, const std::string&)> nameTaken_;
};

// The document window behind one of the main window's documents (New
// Structure, downloads and the structure commands work on it directly);
// nullptr for nullptr or a window of another kind.
ui::DocumentChildWindow* DocumentChildWindowOf(DocumentWindow* window);

// The document reader's market-variant rule: a document's variant comes from
// its hardware version text, by the rule for documents.
std::string DocumentMarketVariant(std::string_view versionText);

}  // namespace quendral::app
