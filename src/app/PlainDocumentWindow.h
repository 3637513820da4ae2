#pragma once
// A document window that shows the structure of a document as a plain tree.
// It stands in for the full document window (tree editing, results table)
// and serves the main window's document commands: open, save, import, close.
#include <QMdiSubWindow>
#include <filesystem>
#include <memory>

#include "app/DocumentWindow.h"
#include "document/Document.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace quendral::app {

class PlainDocumentWindow : public QMdiSubWindow, public DocumentWindow {
    Q_OBJECT
  public:
    PlainDocumentWindow(DocumentWindowHost& host, const std::filesystem::path& fileName, int tag);

    QMdiSubWindow* subWindow() override { return this; }
    int tag() const override { return tag_; }
    TDocumentData& documentData() override { return document_.data; }
    bool busy() const override { return busy_; }
    void setBusy(bool busy) override { busy_ = busy; }
    DocumentLoadOutcome loadDocument(const std::filesystem::path& file) override;
    bool saveDocument(const std::filesystem::path& target) override;
    void showDocument() override;
    const TStructItemData* selectedItem() const override;
    bool resultsTableVisible() const override { return false; }
    bool resultsTableHasFocus() const override { return false; }

    Document& document() { return document_; }
    QTreeWidget* tree() const { return tree_; }
    // Shows the document's tree again after it changed.
    void rebuildTree();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    DocumentWindowHost& host_;
    Document document_;
    QTreeWidget* tree_;
    int tag_;
    bool busy_ = false;
};

class PlainDocumentWindowFactory : public DocumentWindowFactory {
  public:
    DocumentWindow* createDocumentWindow(QMdiArea& area, DocumentWindowHost& host,
                                         const std::filesystem::path& fileName,
                                         const QString& captionPrefix, int tag) override;
};

}  // namespace quendral::app
