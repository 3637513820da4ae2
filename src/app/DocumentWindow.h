#pragma once
// What the main window's document commands need of a document window. The
// document window (tree view, results table) implements DocumentWindow; its
// factory makes one for a file. The main window implements DocumentWindowHost
// for the windows it frames.
#include <QString>
#include <filesystem>
#include <string>

#include "model/ItemRecords.h"

class QMdiArea;
class QMdiSubWindow;

namespace quendral::platform {
struct ProgramPaths;
}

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
    virtual bool resultsTableVisible() const = 0;
    virtual bool resultsTableHasFocus() const = 0;
};

// Services of the main window that a document window uses.
class DocumentWindowHost {
  public:
    virtual ~DocumentWindowHost() = default;
    virtual MessageService& messages() = 0;
    virtual const UiTexts& texts() const = 0;
    virtual const platform::ProgramPaths& paths() const = 0;
    // File > Save on the active document window (which is the one closing):
    // saves under its name, or asks for one. A cancelled name dialog sets the
    // window's SaveCancelled flag.
    virtual void saveActiveDocument() = 0;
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

// The questions a document window asks before it closes, in order: busy
// windows stay; a document without a file of its own asks "msgWantSaveFile_50",
// then a modified one "msgWantSaveChanges_50". Returns true when the window
// may close. A "Yes" whose save did not happen (name dialog cancelled, write
// failed) keeps the window open, so nothing unsaved is lost.
bool ConfirmDocumentClose(DocumentWindow& window, DocumentWindowHost& host);

}  // namespace quendral::app
