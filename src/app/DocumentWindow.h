#pragma once
// What the main window's document commands need of a document window. The
// document window (tree view, results table) implements DocumentWindow; its
// factory makes one for a file. The main window implements DocumentWindowHost
// for the windows it frames. The window asks its own closing questions
// (never-saved document first, then unsaved changes) and saves through the
// host; a save that did not happen keeps it open.
#include <QString>
#include <filesystem>
#include <string>

#include "model/ItemRecords.h"

class QMdiArea;
class QMdiSubWindow;

namespace quendral {
class NumberedTexts;
class TreeItem;
}  // namespace quendral
namespace quendral::platform {
struct ProgramPaths;
class SettingsStore;
}  // namespace quendral::platform

namespace quendral::app {

class MessageService;
class UiTexts;

struct DocumentLoadOutcome {
    bool readable = true;         // false: the file could not be read at all
    bool ok = true;               // false: unreadable, or the reader stopped part-way
    std::string errorText;        // the reader's message when !ok
    bool unknownContent = false;  // a record held content the decoder does not know
};

class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;

    // The MDI child that shows the document.
    virtual QMdiSubWindow* subWindow() = 0;
    // The window's running number (the main window's document sequence).
    virtual int tag() const = 0;
    // File name, saved-to-file, modified, save-cancelled and temporary-file flags.
    virtual TDocumentData& documentData() = 0;

    // Set while a file is being loaded: the window refuses to close.
    virtual bool busy() const = 0;
    virtual void setBusy(bool busy) = 0;

    // Reads the document text `file` into the (new, empty) window. The
    // window's file name is already set to the document's name.
    virtual DocumentLoadOutcome loadDocument(const std::filesystem::path& file) = 0;
    // Writes the whole document to `target`, atomically, moving the
    // attachment folder along; on success the window's file name is `target`,
    // the document counts as saved and unmodified. False when nothing was
    // written; the old file and the window's state are then untouched.
    virtual bool saveDocument(const std::filesystem::path& target) = 0;
    // After a load: evaluate, build the results and show the window with the
    // root item selected.
    virtual void showDocument() = 0;

    // What the main window's command rules read.
    virtual const TStructItemData* selectedItem() const = 0;
    // The selected item in its tree (the add commands follow its kind and
    // place); nullptr where the window has no structure tree.
    virtual const TreeItem* selectedTreeItem() const { return nullptr; }
    virtual bool resultsTableVisible() const = 0;
    virtual bool resultsTableHasFocus() const = 0;

    // Edit > Copy and Edit > Select All on the results table.
    virtual void copySelection() = 0;
    virtual void selectAllResults() = 0;
    // File > Draw Graph: the selected item has graph or PV curve points.
    virtual bool canShowGraph() const = 0;
    virtual void showGraph() = 0;

    // The main window is going: the window no longer calls its host.
    virtual void forgetHost() = 0;
};

// Services of the main window that a document window uses.
class DocumentWindowHost {
  public:
    virtual ~DocumentWindowHost() = default;
    virtual MessageService& messages() = 0;
    virtual const UiTexts& texts() const = 0;
    virtual const platform::ProgramPaths& paths() const = 0;
    // The numbered texts of the result-text markup and the user settings.
    virtual const NumberedTexts& numberedTexts() const = 0;
    virtual platform::SettingsStore& settings() = 0;
    // File > Save for `window` (made the active one; a document without a
    // file of its own asks for a name). True only when the document was
    // written; a cancelled name dialog sets the window's SaveCancelled flag.
    virtual bool saveDocumentWindow(DocumentWindow& window) = 0;
    // The window has closed: the host forgets it and refreshes its commands.
    virtual void documentWindowClosed(DocumentWindow& window) = 0;
    virtual void updateMainControls() = 0;
};

class DocumentWindowFactory {
  public:
    virtual ~DocumentWindowFactory() = default;
    // Makes a document window in `area` for `fileName` with the window number
    // `tag`. Caption: captionPrefix + "     (" + file name + ")" with a
    // prefix, else the file name. The window stays hidden until showDocument.
    virtual DocumentWindow* createDocumentWindow(QMdiArea& area, DocumentWindowHost& host,
                                                 const std::filesystem::path& fileName,
                                                 const QString& captionPrefix, int tag) = 0;
};

// The caption of a new document window.
QString DocumentWindowCaption(const std::filesystem::path& fileName, const QString& captionPrefix);

}  // namespace quendral::app
