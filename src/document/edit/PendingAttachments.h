#pragma once
// Attachment files follow structure edits only when the document is saved.
// Deleting an item, or moving it into another document, changes nothing on
// disk at once: the file operations wait in the document's pending list and
// the save applies them. A document closed without saving leaves its folder
// as its saved file expects it.
//
// A move between two documents is one shared transfer per file, held by both
// lists: the target copies the file in when it is saved; the source lets the
// file go when it is saved. Whichever is saved second finishes the transfer,
// so a file leaves its folder only when a saved document holds it elsewhere
// or no saved document needs it any more. A file the source has let go while
// the target still waits is put aside in the holding folder ".pending" inside
// the source's attachment folder, where no item reads it by its old ID.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/DocumentFile.h"

namespace quendral {

// Holding folder inside an attachment folder for files on their way out.
inline constexpr const char* kPendingHoldingFolder = ".pending";

struct AttachmentTransfer {
    std::filesystem::path folder;  // the source document's attachment folder
    std::string fileName;          // the file's name there
    // Set when the source was saved without the item while the target still
    // waits: the file now lies here.
    std::filesystem::path heldPath;
    bool targetTaken = false;    // the target saved its copy
    bool targetDropped = false;  // the target will never take it

    std::filesystem::path currentPath() const {
        return heldPath.empty() ? folder / fileName : heldPath;
    }
};

class PendingAttachmentOperations {
  public:
    // Files of a deleted item: removed when the document is saved over its
    // own file.
    void recordDeletion(const std::filesystem::path& folder, const std::string& fileName);
    // A file the document let go to another document.
    void recordOutgoing(std::shared_ptr<AttachmentTransfer> transfer);
    // A file that comes with an item from another document.
    void recordIncoming(std::shared_ptr<AttachmentTransfer> transfer, const TreeItem* item);

    // The item left this document: its incoming files are handed back, to go
    // with it elsewhere (each item of a moved subtree is asked in turn).
    std::vector<std::shared_ptr<AttachmentTransfer>> takeIncoming(const TreeItem* item);
    // The item was deleted with its subtree: their incoming files will never
    // be taken here. Items are identified by address: every removal of items
    // from a document with pending operations goes through the operations
    // of StructureEdit.h (an item removed otherwise is dropped at the save).
    void dropIncoming(const TreeItem* item);

    // Files that wait to come to the item, where they lie now.
    std::vector<std::filesystem::path> incomingFiles(const TreeItem* item) const;
    bool hasIncoming(const TreeItem* item) const;

    // The document closes without saving: nothing on disk changes, except
    // that transfers waiting here are given up.
    void discard();

    bool empty() const { return deletions_.empty() && incoming_.empty(); }
    std::size_t deletionCount() const { return deletions_.size(); }
    std::size_t incomingCount() const { return incoming_.size(); }

    struct Deletion {
        std::filesystem::path folder;
        std::string fileName;
        std::shared_ptr<AttachmentTransfer> transfer;  // set for a file moved away
        bool unconditional = false;                    // a held file nobody needs: goes at any save
    };
    struct Incoming {
        std::shared_ptr<AttachmentTransfer> transfer;
        const TreeItem* item = nullptr;
    };

  private:
    friend struct PendingSaveAccess;
    std::vector<Deletion> deletions_;
    std::vector<Incoming> incoming_;
};

// The two halves of a save with pending operations, for a save path that
// calls SaveDocument itself: Begin before it (it puts the files of deleted
// items aside, which can be undone), End after it with whether it succeeded.
struct PendingSaveStage {
    struct Parked {
        std::filesystem::path original;
        std::filesystem::path held;
        std::shared_ptr<AttachmentTransfer> transfer;
    };
    std::filesystem::path targetFolder;
    std::vector<Parked> parked;
};
PendingSaveStage BeginPendingSave(PendingAttachmentOperations& pending,
                                  const std::filesystem::path& target);
void EndPendingSave(Document& doc, PendingAttachmentOperations& pending, PendingSaveStage& stage,
                    bool saved);

// SaveDocument with the pending operations applied: the save path of the
// document commands calls this in place of SaveDocument.
SaveResult SaveDocumentApplyingPendingOperations(Document& doc,
                                                 PendingAttachmentOperations& pending,
                                                 const std::filesystem::path& target,
                                                 const SaveOptions& options = {});

// Whether the document's file name has a folder part, so that an
// attachment folder can lie beside it (a new structure's name has none).
inline bool HasOwnAttachmentFolderPath(const Document& doc) {
    return doc.data.FileName.has_parent_path();
}

// Sets the attachment markers of a document from its folder and the files
// waiting to come in; clears them when it owns no file at all.
void RefreshAttachmentMarkers(Document& doc, const PendingAttachmentOperations& pending);

// The files of an item, where they lie now: its own in the document's folder
// and those still on their way in. Full paths, in listing order.
std::vector<std::filesystem::path> ItemAttachmentFiles(const Document& doc,
                                                       const PendingAttachmentOperations& pending,
                                                       const TreeItem& item);

// Whether the item or an item below it owns an attachment file (in the
// document's folder or on its way in).
bool SubtreeHasAttachments(const Document& doc, const PendingAttachmentOperations& pending,
                           const TreeItem& item);

// Opening an attachment hands the file to the desktop's default application,
// which would run a program: only a plain file that nobody may execute, lying
// directly in an attachment folder, is handed over.
enum class AttachmentOpenCheck {
    Open,
    Missing,  // show "msgFileNotExist_35"
    Refused,  // an executable, a link, a folder or a file outside the folder
};
AttachmentOpenCheck CheckAttachmentOpen(const std::filesystem::path& file,
                                        const std::vector<std::filesystem::path>& allowedFolders);
// The same for one of an item's files (ItemAttachmentFiles): the folders are
// the document's attachment folder and, for a file still on its way in, the
// folder it lies in; a file the item does not own is refused.
AttachmentOpenCheck CheckItemAttachmentOpen(const Document& doc,
                                            const PendingAttachmentOperations& pending,
                                            const TreeItem& item,
                                            const std::filesystem::path& file);

}  // namespace quendral
