#pragma once
// The document window: one MDI child per open document, with the structure
// tree on the left and the results table on the right (detail choice, "SUB
// Items", the grid). The main window creates it, asks it to load or save,
// and runs its Copy, Select All and Draw Graph commands on it.
#include <QMdiSubWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "document/Document.h"
#include "document/DocumentFile.h"
#include "document/ResultRecordProcessor.h"
#include "document/edit/PendingAttachments.h"
#include "document/edit/StructureEdit.h"
#include "document/ui/QtLineWrapper.h"
#include "document/ui/QtResultCanvas.h"
#include "document/view/ItemNaming.h"
#include "document/view/ResultsRows.h"
#include "document/view/ViewState.h"
#include "platform/SettingsStore.h"

class QButtonGroup;
class QMenu;
class QCheckBox;
class QComboBox;
class QToolButton;
class QRadioButton;
class QSplitter;
class QTreeView;

namespace quendral::ui {

class ItemTreeModel;
class ResultsGrid;
class DocumentChildWindow;

enum class CloseAnswer { Yes, No, Cancel };

// What the window needs of the main window.
class DocumentWindowServices {
  public:
    virtual ~DocumentWindowServices() = default;
    // A Yes/No/Cancel question (closing the box answers Cancel).
    virtual CloseAnswer askYesNoCancel(const QString& text, const QString& caption) = 0;
    // File > Save for this window (Save As for a document without a file of
    // its own). True only when the document was written; a cancelled name
    // dialog or a failed write gives false (the main window shows its message).
    virtual bool saveDocument(DocumentChildWindow& window) = 0;
    // The window has closed and is about to be deleted.
    virtual void documentWindowClosed(DocumentChildWindow& window) = 0;
    // Refresh the main window's commands (selection, documents).
    virtual void updateMainControls() = 0;
    // An information box with an OK button.
    virtual void inform(const QString& text, const QString& caption) {
        (void)text;
        (void)caption;
    }
};

struct DocumentWindowEnvironment {
    const LanguageTexts* texts = nullptr;         // must outlive the window
    const NumberedTexts* numbered = nullptr;      // must outlive the window
    platform::SettingsStore* settings = nullptr;  // "FML_State", "SUB_State"
    DocumentWindowServices* services = nullptr;
    SymbolPictureSource pictures;                       // may be empty: no pictures drawn
    std::function<QIcon(std::int32_t kind)> kindIcons;  // may be empty
    // The names offered for an item kind (the Structure Names lists); may be empty.
    std::function<std::vector<std::string>(std::int32_t kind)> kindNames;
    int codePage = 1252;  // of the language in use
    // The program's "Results" folder: the reader's floor-plan picture, and
    // where the temporary texts of downloads and imports are kept.
    std::filesystem::path resultsFolder;
    // Market variant of a document's hardware version text (the instrument
    // link's rule for documents); empty: the variant stays as read.
    std::function<std::string(std::string_view versionText)> marketVariant;
    // The current default item names of new items; nullptr: none.
    const StructureNames* structureNames = nullptr;
    // The protocol bookkeeping of structure edits; nullptr: none.
    ProtocolBookkeeping* protocols = nullptr;
    // Hands a file to the desktop's default application; empty: nothing opens.
    std::function<bool(const std::filesystem::path&)> openFile;
    // Whether the main window's move button is down (drops then reorder
    // siblings); empty: never.
    std::function<bool()> reorderMode;
};

class DocumentChildWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    // Caption: captionPrefix + "     (" + file name + ")", or the file name.
    DocumentChildWindow(DocumentWindowEnvironment environment,
                        const std::filesystem::path& fileName, const QString& captionPrefix,
                        int tag, QWidget* parent = nullptr);
    ~DocumentChildWindow() override;

    Document& document() { return document_; }
    int tag() const { return tag_; }
    bool busy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }

    // Reads a document file into this (new) window: decoding, result text,
    // tree. Does not show it; call showDocument after.
    LoadResult loadDocument(const std::filesystem::path& file);
    // The same for document text already read from `file`.
    LoadResult loadDocumentText(std::string_view text, const std::filesystem::path& file);
    // Writes the document (atomically) and applies the attachment file
    // operations that waited for the save; true on success.
    bool saveDocument(const std::filesystem::path& target);
    // The attachment file operations waiting for the next save.
    PendingAttachmentOperations& pendingAttachments() { return pending_; }

    // ---- Structure editing (each marks the document modified) ----
    // Makes this (empty) window a new structure: the root and one Object.
    // Returns the caption (the document's name).
    std::string newStructure(int newStructureNumber);
    // Adds an item of the kind under the selected item; the selection stays.
    // TooDeep has shown "msgMaxLevel_35".
    AddOutcome addItem(std::int32_t kind);
    // Deletes the item with its subtree (asked before by the caller).
    void deleteItem(TreeItem& item);
    // The kind menu: sets the selected item's kind when the rules allow it.
    bool changeSelectedKind(std::int32_t kind);
    // The kinds the kind menu offers for the selected item.
    std::vector<std::int32_t> changeableKinds() const;
    QMenu* kindMenu() const { return kindMenu_; }
    // Redefine All.
    void redefineAll();
    // Drag and drop: the selected item of `source` (this window or another)
    // dropped on `target` of this window's tree.
    DropAnswer checkDropFrom(DocumentChildWindow& source, TreeItem* target);
    // The drop; "msgMaxLevel_35" for a drop that would go too deep.
    DropOutcome dropFrom(DocumentChildWindow& source, TreeItem* target);

    // The tree's edit popup: Delete, Copy, Select All and the selected item's
    // attachment files. prepareEditPopup sets its entries as it opens.
    QMenu* editPopup() const { return editPopup_; }
    void prepareEditPopup(bool treeHasFocus);
    // Opens one of the selected item's attachment files, unless it is
    // missing ("msgFileNotExist_35") or could run as a program (refused).
    AttachmentOpenCheck openAttachment(const std::filesystem::path& file);
    // After a load or download: evaluate, number, select the root, show.
    void showDocument();
    // The full refresh after a change of results (evaluation, numbering, table).
    void refreshResults();
    // After items were added, deleted or moved: the tree view and the table
    // follow the document again; `select` (or the root) becomes the selection.
    // Must come before the next paint, since the table holds item pointers.
    void treeChanged(TreeItem* select = nullptr);

    TreeItem* selectedItem() const;
    void selectItem(TreeItem* item);
    bool resultsTableVisible() const;
    bool resultsTableHasFocus() const;

    DetailMode detailMode() const { return view_.Mode; }
    void setDetailMode(DetailMode mode);  // as a click on the detail choice
    bool subItems() const { return view_.SubItems; }
    void setSubItems(bool on);  // as a click on "SUB Items"

    const ResultsRows& rows() const { return rows_; }
    // Edit > Copy: the selected cells as text on the clipboard.
    void copySelection();
    QString selectionText() const;
    // Edit > Select All.
    void selectAllResults();
    // Draw Graph: enabled when the selected item has graph or PV curve points.
    bool canShowGraph() const;
    void showGraph();

    // Leaving the name box (also called by the protocol commands before a
    // report is built, so a pending rename reaches the protocol data).
    void finishNameEdit();
    const NameHistory& nameHistory() const { return history_; }
    QComboBox* nameBox() const { return nameBox_; }
    // The kind button; the kind menu is attached by the item-kind commands.
    QToolButton* kindButton() const { return kindButton_; }

    QTreeView* treeView() const { return tree_; }
    ResultsGrid* resultsGrid() const { return grid_; }
    ItemTreeModel* treeModel() const { return model_; }

  signals:
    void selectedItemChanged();
    // The user typed a name into the name box; the item already carries it.
    void itemNameTyped(quendral::TreeItem* item, std::int32_t kind, const QString& name);
    // A rename inside an Object ended: its protocol data must be refreshed.
    void protocolRefreshRequested(quendral::TreeItem* object, quendral::TreeItem* renamed);
    // The popup's Delete: the main window asks and deletes the selected item.
    void deleteItemRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString text(std::string_view key) const;
    void onTreeSelection();
    void buildResultTable();
    void renumberFromSelection();
    void rewrapInspectionLists();
    bool askAndSave(std::string_view questionKey, bool& keepOpen);
    void removeTemporaryText(const std::filesystem::path& name) const;
    void showItemInEditor(TreeItem* item);
    void onNameEdited(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleDragEvent(QEvent* event);
    EditContext editContext() const;
    DropRequest dropRequest(DocumentChildWindow& source, TreeItem* target);
    bool reorderMode() const;
    void informMaxLevel();

    DocumentWindowEnvironment env_;
    MarkupTexts markup_;
    Document document_;
    int tag_;
    bool busy_ = false;
    ViewState view_;
    ResultsRows rows_;
    QtLineWrapper wrapper_;
    std::unique_ptr<ResultRecordProcessor> processor_;
    int wrapCount23_ = 0;
    int wrapCountShared_ = 0;
    NameHistory history_;
    PendingAttachmentOperations pending_;
    bool protocolRefreshPending_ = false;
    bool fillingEditor_ = false;

    QSplitter* splitter_;
    QTreeView* tree_ = nullptr;
    ItemTreeModel* model_;
    QComboBox* nameBox_;
    QToolButton* kindButton_;
    QMenu* kindMenu_;
    QMenu* editPopup_;
    QMenu* attachmentsMenu_;
    QRadioButton* detailButtons_[3];
    QButtonGroup* detailGroup_;
    QCheckBox* subCheck_;
    ResultsGrid* grid_;
    QWidget* resultsPanel_;
};

}  // namespace quendral::ui
