/*
 * Keeps a document's attachment file operations in two lists, deletions and incoming transfers,
 * and applies them around a save. recordDeletion and recordOutgoing fill the deletions;
 * recordIncoming, takeIncoming and dropIncoming manage the incoming entries, which are keyed by
 * item address. BeginPendingSave must run before SaveDocument: it moves the files of deleted items
 * into the holding folder. EndPendingSave then either moves them back after a failed save, or
 * copies incoming files in under their new IDs, removes the put-aside files nobody waits for and
 * refreshes the folder flag and markers. An AttachmentTransfer is shared between the source's
 * deletion and the target's incoming entry; its heldPath, targetTaken and targetDropped fields
 * tell whichever save comes second what to remove.
 */
#include "document/edit/PendingAttachments.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "model/AttachmentFolder.h"

namespace fs = std::filesystem;

namespace quendral {

namespace {

// A link counts as existing even when its target is gone, and an error from symlink_status reads
// as absent, since exists is false for an unknown status.
bool ExistsNoFollow(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Moves a file to a name that is free; false when it could not be moved.
bool MoveToFreeName(const fs::path& from, const fs::path& to) {
    // A taken name refuses the move rather than let rename replace what lies there; a link at that
    // name counts as taken.
    if (ExistsNoFollow(to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

// A free name in the holding folder for a file put aside.
fs::path HoldingPathFor(const fs::path& holding, const std::string& fileName) {
    // Tries the plain name first, then numbered prefixes: with "a.txt" and "1-a.txt" both present
    // the file becomes "2-a.txt".
    fs::path candidate = holding / fileName;
    for (int n = 1; ExistsNoFollow(candidate); ++n)
        candidate = holding / (std::to_string(n) + "-" + fileName);
    return candidate;
}

// Errors are ignored, so removing a file that is already gone is no failure.
void RemoveFile(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

// Removes the holding folder and then the attachment folder when nothing is
// left in them (fs::remove never removes a folder that holds anything).
void RemoveEmptyFolders(const fs::path& folder) {
    // Removing a folder that still holds files fails into ec, so both calls leave non-empty
    // folders in place.
    std::error_code ec;
    fs::remove(folder / kPendingHoldingFolder, ec);
    if (ListFolderFiles(folder).empty()) fs::remove(folder, ec);
}

// A depth-first walk that gathers the item and every item below it; only membership is used, so
// the visiting order does not matter.
std::unordered_set<const TreeItem*> SubtreeOf(const TreeItem* top) {
    std::unordered_set<const TreeItem*> items;
    std::vector<const TreeItem*> stack{top};
    while (!stack.empty()) {
        const TreeItem* node = stack.back();
        stack.pop_back();
        items.insert(node);
        for (std::size_t i = 0; i < node->childCount(); ++i)
            stack.push_back(node->child(i));
    }
    return items;
}

}  // namespace

// ---- The list --------------------------------------------------------------

void PendingAttachmentOperations::recordDeletion(const fs::path& folder,
                                                 const std::string& fileName) {
    // A plain deletion carries no transfer and is conditional: only a save into the same
    // attachment folder puts the file aside.
    deletions_.push_back({folder, fileName, nullptr, false});
}

void PendingAttachmentOperations::recordOutgoing(std::shared_ptr<AttachmentTransfer> transfer) {
    // An outgoing file is kept as a deletion that shares the transfer, so the source's save can
    // tell the target where it put the file.
    if (!transfer) return;
    deletions_.push_back({transfer->folder, transfer->fileName, std::move(transfer), false});
}

void PendingAttachmentOperations::recordIncoming(std::shared_ptr<AttachmentTransfer> transfer,
                                                 const TreeItem* item) {
    // A null transfer or item is ignored.
    if (!transfer || !item) return;
    incoming_.push_back({std::move(transfer), item});
}

std::vector<std::shared_ptr<AttachmentTransfer>> PendingAttachmentOperations::takeIncoming(
    const TreeItem* item) {
    std::vector<std::shared_ptr<AttachmentTransfer>> taken;
    if (!item) return taken;
    // Only entries for exactly this item are taken, not its descendants; erase_if keeps the rest
    // in their order.
    std::erase_if(incoming_, [&](const Incoming& in) {
        if (in.item != item) return false;
        taken.push_back(in.transfer);
        return true;
    });
    return taken;
}

void PendingAttachmentOperations::dropIncoming(const TreeItem* item) {
    if (!item) return;
    // The stored pointers are only compared, never followed: the subtree is
    // walked from the item, which is alive.
    const std::unordered_set<const TreeItem*> subtree = SubtreeOf(item);
    std::erase_if(incoming_, [&](const Incoming& in) {
        if (!subtree.count(in.item)) return false;
        // Marked as given up, so the source's put-aside copy is removed, not kept, when the source
        // next saves.
        in.transfer->targetDropped = true;
        // The source already let it go: no saved document needs it any more.
        if (!in.transfer->heldPath.empty())
            deletions_.push_back({in.transfer->heldPath.parent_path(),
                                  in.transfer->heldPath.filename().string(), nullptr, true});
        return true;
    });
}

// Each path is where the file lies now: the held copy once the source has saved, otherwise the
// source folder.
std::vector<fs::path> PendingAttachmentOperations::incomingFiles(const TreeItem* item) const {
    std::vector<fs::path> files;
    for (const auto& in : incoming_)
        if (in.item == item) files.push_back(in.transfer->currentPath());
    return files;
}

bool PendingAttachmentOperations::hasIncoming(const TreeItem* item) const {
    return std::any_of(incoming_.begin(), incoming_.end(),
                       [&](const Incoming& in) { return in.item == item; });
}

// Held files are not removed here, and the deletions are simply dropped, so no file on disk moves
// or disappears.
void PendingAttachmentOperations::discard() {
    // A held file whose target is given up stays where it is, so it can
    // still be recovered by hand.
    for (auto& in : incoming_)
        in.transfer->targetDropped = true;
    incoming_.clear();
    deletions_.clear();
}

// ---- The save ----------------------------------------------------------------

struct PendingSaveAccess {
    // The friend lets the save functions reach the private lists without adding public members to
    // the list class.
    static auto& deletions(PendingAttachmentOperations& p) { return p.deletions_; }
    static auto& incoming(PendingAttachmentOperations& p) { return p.incoming_; }
};

PendingSaveStage BeginPendingSave(PendingAttachmentOperations& pending, const fs::path& target) {
    PendingSaveStage stage;
    // The target folder comes from the name the document is about to be saved under, which may
    // differ from its current one.
    stage.targetFolder = AttachmentFolderOf(target);
    const fs::path holding = stage.targetFolder / kPendingHoldingFolder;
    for (const auto& d : PendingSaveAccess::deletions(pending)) {
        // Only a save over the document's own file lets its files go; a save
        // under another name leaves the old document its folder.
        if (d.unconditional || !SameFolder(d.folder, stage.targetFolder)) continue;
        const auto original = AttachmentPath(d.folder, d.fileName);
        // A name AttachmentPath refuses, or a file already gone, is skipped.
        if (!original || !ExistsNoFollow(*original)) continue;
        std::error_code ec;
        // The holding folder is made only when a file needs it; if this fails, the following move
        // fails and the file stays where it is.
        fs::create_directories(holding, ec);
        const fs::path held = HoldingPathFor(holding, d.fileName);
        // A file that cannot be moved is not parked, so this save does not remove it.
        if (!MoveToFreeName(*original, held)) continue;
        // The original path is kept so a failed save can move the file back.
        stage.parked.push_back({*original, held, d.transfer});
        // A waiting target now finds the file through heldPath.
        if (d.transfer) d.transfer->heldPath = held;
    }
    return stage;
}

void EndPendingSave(Document& doc, PendingAttachmentOperations& pending, PendingSaveStage& stage,
                    bool saved) {
    auto& deletions = PendingSaveAccess::deletions(pending);
    auto& incoming = PendingSaveAccess::incoming(pending);
    if (!saved) {
        // The old file still names these files: everything goes back.
        for (const auto& p : stage.parked) {
            // heldPath is cleared only when the move back succeeds; if the original name was taken
            // meanwhile, the file stays held and the transfer keeps pointing at it.
            if (MoveToFreeName(p.held, p.original) && p.transfer) p.transfer->heldPath.clear();
        }
        // Drops the holding folder again if nothing is left in it.
        RemoveEmptyFolders(stage.targetFolder);
        stage.parked.clear();
        return;
    }

    // Files that came with moved items, under the IDs the save gave them.
    std::unordered_set<const TreeItem*> live;
    // The stored item addresses are compared against the items still in the tree; an entry whose
    // item is not found is given up without being followed.
    doc.tree.forEachInTreeOrder([&](TreeItem* item) { live.insert(item); });
    // Returning true removes the entry; false keeps it for a later save.
    std::erase_if(incoming, [&](const PendingAttachmentOperations::Incoming& in) {
        if (!live.count(in.item)) {  // the item left the tree some other way
            in.transfer->targetDropped = true;
            return true;
        }
        const fs::path from = in.transfer->currentPath();
        if (!ExistsNoFollow(from)) return true;  // gone meanwhile: nothing to take
        const TStructItemData& r = in.item->record();
        // The new name is made by BuildAttachmentName from the original file name and the item's
        // name and its ID after the save.
        const auto to = AttachmentPath(stage.targetFolder,
                                       BuildAttachmentName(in.transfer->fileName, r.Name, r.ID));
        // An existing file at that name is never overwritten: the entry waits for a later save.
        if (!to || ExistsNoFollow(*to)) return false;  // kept for a later save
        std::error_code cec;
        fs::create_directories(stage.targetFolder, cec);
        // Copied, not moved: until the source is saved, its saved file still names the original.
        // copy_options::none also fails if the destination appeared meanwhile.
        if (!fs::copy_file(from, *to, fs::copy_options::none, cec) || cec) return false;
        // Tells a later save of the source that its put-aside file may now go.
        in.transfer->targetTaken = true;
        // The source was saved without the file already: it is no one's now.
        if (!in.transfer->heldPath.empty()) {
            RemoveFile(in.transfer->heldPath);
            RemoveEmptyFolders(in.transfer->folder);
            in.transfer->heldPath.clear();
        }
        return true;
    });

    // Files put aside: gone for good, unless another document still waits.
    for (const auto& p : stage.parked) {
        if (!p.transfer) {
            RemoveFile(p.held);
        } else if (p.transfer->targetTaken || p.transfer->targetDropped) {
            RemoveFile(p.held);
            p.transfer->heldPath.clear();
        }
    }
    for (const auto& d : deletions) {
        if (!d.unconditional) continue;
        if (auto path = AttachmentPath(d.folder, d.fileName)) RemoveFile(*path);
        // For these entries d.folder is a holding folder, so its parent is the attachment folder
        // to tidy.
        RemoveEmptyFolders(d.folder.parent_path());  // d.folder is a holding folder
    }
    // Every deletion is cleared, including plain ones skipped because their folder was not the
    // target's.
    deletions.clear();
    stage.parked.clear();

    RemoveEmptyFolders(stage.targetFolder);
    // The flag stays set while files lie in the folder or incoming files still wait.
    doc.data.HasAttachmentFolder =
        !ListFolderFiles(stage.targetFolder).empty() || !incoming.empty();
    RefreshAttachmentMarkers(doc, pending);
}

SaveResult SaveDocumentApplyingPendingOperations(Document& doc,
                                                 PendingAttachmentOperations& pending,
                                                 const fs::path& target,
                                                 const SaveOptions& options) {
    PendingSaveStage stage = BeginPendingSave(pending, target);
    SaveResult result = SaveDocument(doc, target, options);
    EndPendingSave(doc, pending, stage, result.ok);
    return result;
}

// ---- Queries -----------------------------------------------------------------

void RefreshAttachmentMarkers(Document& doc, const PendingAttachmentOperations& pending) {
    // Without an attachment folder every marker is None.
    if (!doc.data.HasAttachmentFolder) {
        doc.tree.forEachInTreeOrder([](TreeItem* item) { item->marker = AttachmentMarker::None; });
        return;
    }
    // emplace keeps the first item met in tree order for each ID; the root is left out so no file
    // marks it.
    std::unordered_map<std::int32_t, TreeItem*> firstWithID;
    const TreeItem* root = doc.tree.root();
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        // Every item starts as OwnsNot before files and incoming entries raise it to Owns.
        item->marker = AttachmentMarker::OwnsNot;
        if (item != root) firstWithID.emplace(item->record().ID, item);
    });
    // Folder files count only when the file name has a folder part.
    if (HasOwnAttachmentFolderPath(doc))
        for (const auto& f : ListFolderFiles(AttachmentFolderOf(doc.data.FileName)))
            if (auto it = firstWithID.find(AttachmentItemID(f)); it != firstWithID.end())
                it->second->marker = AttachmentMarker::Owns;
    // Waiting incoming files mark an item Owns even when the folder holds none for it.
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        if (pending.hasIncoming(item)) item->marker = AttachmentMarker::Owns;
    });
}

std::vector<fs::path> ItemAttachmentFiles(const Document& doc,
                                          const PendingAttachmentOperations& pending,
                                          const TreeItem& item) {
    std::vector<fs::path> files;
    // The root never receives folder files; its own files list only its incoming ones.
    if (doc.data.HasAttachmentFolder && HasOwnAttachmentFolderPath(doc) &&
        item.record().Type != ikRoot) {
        const fs::path folder = AttachmentFolderOf(doc.data.FileName);
        for (const auto& name : ListItemAttachments(item.record().ID, folder))
            if (auto p = AttachmentPath(folder, name)) files.push_back(*p);
    }
    // Incoming files follow the folder files.
    for (auto& p : pending.incomingFiles(&item))
        files.push_back(std::move(p));
    return files;
}

bool SubtreeHasAttachments(const Document& doc, const PendingAttachmentOperations& pending,
                           const TreeItem& item) {
    // Depth-first; the walk stops at the first item that has any file.
    std::vector<const TreeItem*> stack{&item};
    while (!stack.empty()) {
        const TreeItem* node = stack.back();
        stack.pop_back();
        if (!ItemAttachmentFiles(doc, pending, *node).empty()) return true;
        for (std::size_t i = 0; i < node->childCount(); ++i)
            stack.push_back(node->child(i));
    }
    return false;
}

AttachmentOpenCheck CheckAttachmentOpen(const fs::path& file,
                                        const std::vector<fs::path>& allowedFolders) {
    std::error_code ec;
    // symlink_status inspects a link itself, so a link is refused below rather than followed.
    const fs::file_status st = fs::symlink_status(file, ec);
    if (ec || !fs::exists(st)) return AttachmentOpenCheck::Missing;
    if (!fs::is_regular_file(st)) return AttachmentOpenCheck::Refused;
    // Any execute bit, for owner, group or others, refuses the file.
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((st.permissions() & exec) != fs::perms::none) return AttachmentOpenCheck::Refused;
    const bool inside =
        std::any_of(allowedFolders.begin(), allowedFolders.end(), [&](const auto& f) {
            // The file's own parent must be one of the allowed folders, so a file in a subfolder
            // is refused; empty entries never match.
            return !f.empty() && file.has_filename() && SameFolder(file.parent_path(), f);
        });
    return inside ? AttachmentOpenCheck::Open : AttachmentOpenCheck::Refused;
}

AttachmentOpenCheck CheckItemAttachmentOpen(const Document& doc,
                                            const PendingAttachmentOperations& pending,
                                            const TreeItem& item, const fs::path& file) {
    const auto files = ItemAttachmentFiles(doc, pending, item);
    // Both sides are normalized lexically, so "a/./b" matches "a/b"; no link is resolved.
    const bool listed = std::any_of(files.begin(), files.end(), [&](const fs::path& f) {
        return f.lexically_normal() == file.lexically_normal();
    });
    if (!listed)
        return ExistsNoFollow(file) ? AttachmentOpenCheck::Refused : AttachmentOpenCheck::Missing;
    std::vector<fs::path> folders;
    if (HasOwnAttachmentFolderPath(doc)) folders.push_back(AttachmentFolderOf(doc.data.FileName));
    // A waiting file lies in the source folder or its holding folder, so that folder is allowed
    // too.
    for (const auto& f : pending.incomingFiles(&item))
        folders.push_back(f.parent_path());
    return CheckAttachmentOpen(file, folders);
}

}  // namespace quendral
