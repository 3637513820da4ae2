#pragma once
// The operations that change a document's structure: New Structure, adding,
// deleting, renaming and changing the kind of an item, and moving subtrees by
// drag and drop within one document or into another. Each checks the rules of
// ItemKinds.h itself, so a widget that forwards a refused request changes
// nothing. Attachment files are never touched here: what the files must do is
// recorded in the documents' pending lists and happens at their save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/Document.h"
#include "document/edit/ItemKinds.h"
#include "document/edit/PendingAttachments.h"
#include "document/edit/ProtocolBookkeeping.h"
#include "document/edit/StructureNames.h"
#include "model/LanguageTexts.h"

namespace quendral {

struct EditContext {
    const LanguageTexts& texts;
    // The current default names; nullptr: new items start with an empty base name.
    const StructureNames* names = nullptr;
    // nullptr: no protocol bookkeeping.
    ProtocolBookkeeping* protocols = nullptr;
};

// Settings a new item takes over from the settings panel: each control that
// is enabled gives its text (the combo boxes only to items other than an
// Object), so a new item inherits the settings of the selected one.
struct NewItemSettings {
    std::optional<std::string> number;
    std::optional<std::string> phase, crossSect, wiring, insulation, circBreak, tripTime, rcdType,
        nomCurr, diffCurr;
    std::optional<std::string> comment;
};

enum class AddResult { Added, NotAllowed, TooDeep };
struct AddOutcome {
    AddResult result = AddResult::NotAllowed;
    TreeItem* item = nullptr;
};

// Adds one item of kind under the selected item (nullptr: the root); an
// Object always goes under the root. On an empty tree it makes the root
// instead. The new item gets the kind's default name numbered after its
// siblings, the next item ID, the kind's planned measures and the attachment
// marker "owns none" when the document has an attachment folder. The
// selection stays where it was. TooDeep: it would lie deeper than level 10
// (show "msgMaxLevel_35"); nothing changed.
AddOutcome AddStructureItem(Document& doc, std::int32_t kind, TreeItem* selected,
                            const EditContext& ctx, const NewItemSettings& settings = {});

// Makes doc a new structure: the root (ID 0) and one Object (ID 1). Its file
// name, never saved, is the language text "NewStructure_25" followed by the
// number (the main window's count of new structures, already advanced); the
// function returns it as the window caption.
std::string NewStructure(Document& doc, int newStructureNumber, const EditContext& ctx);

// The item the delete commands act on: the selected one, else the first item
// shown, else the root.
TreeItem* ItemToDelete(const Document& doc, TreeItem* selected, TreeItem* firstShown);

// The question before a deletion ("msgDelItemConfirm_3" + "  " + name + " ?";
// in German the name comes first).
std::string DeleteQuestion(const LanguageTexts& texts, std::string_view languageName,
                           std::string_view itemName);

// Deletes the item with its subtree. Deleting the root deletes everything and
// makes a new, empty root at once. The attachment files of the deleted items
// are recorded for the save. Marks the document modified.
void DeleteStructureItem(Document& doc, PendingAttachmentOperations& pending, TreeItem& item,
                         const EditContext& ctx);

// Sets the name and marks the document modified (when it changed). The
// attachment files take the new name when the document is saved.
bool RenameStructureItem(Document& doc, TreeItem& item, std::string_view name);

// The kind menu: sets the kind when CanChangeKind allows it. The item keeps
// its name, settings, children and protocol data.
bool ChangeItemKind(Document& doc, TreeItem& item, std::int32_t newKind);

// Redefine All: items of kind 22 take a kind by their level (1 Object,
// 2 Block, 3 Fuse, 4 Connection; deeper ones stay 22). Returns how many
// changed. Marks the document modified when an item is selected.
int RedefineAll(Document& doc, bool hasSelection);

// ---- Drag and drop -----------------------------------------------------------

struct DropRequest {
    Document* source = nullptr;  // the document the drag started from
    Document* target = nullptr;  // the document whose tree receives the drop (may be source)
    PendingAttachmentOperations* sourcePending = nullptr;
    PendingAttachmentOperations* targetPending = nullptr;
    TreeItem* dragged = nullptr;     // in source
    TreeItem* targetItem = nullptr;  // in target
    bool reorderMode = false;        // the move button is down
};

// The drop-target test for a request (nothing changes).
DropAnswer CheckDropRequest(const DropRequest& request);

struct DropOutcome {
    DropAnswer answer = DropAnswer::NoTarget;
    TreeItem* moved = nullptr;  // the subtree at its new place
};

// The drop: refused requests change nothing ("msgMaxLevel_35" for TooDeep).
// Within one document the subtree moves under the target item and keeps its
// IDs. Into another document it is copied with fresh IDs (the target's last
// item ID + 1, advancing per item) and removed from the source; its
// attachment files follow when the documents are saved. Both documents are
// marked modified (a reordering marks only the source).
DropOutcome DropStructureItem(const DropRequest& request, const EditContext& ctx);

// The counts a move keeps in step, in the general protocol data of items that
// have it: the item count of the Objects (Blocks, lightning rods and MPEs
// below them), the Object-name field of a moved Block, MPE or lightning rod,
// and the rod counts of the lightning rods of the old and the new Object.
// Called by DropStructureItem before the subtree moves; counts held as text
// that is not a number are left as they are.
void ApplyMoveCounts(TreeItem& dragged, TreeItem& target);

// A copy of item's subtree as the last child of newParent in dest, items and
// lists copied, IDs kept; measurement items are left out unless
// withMeasurements. For the structure print, which draws from a tree of its own.
TreeItem* CopyStructItem(const TreeItem& item, ItemTree& dest, TreeItem* newParent,
                         bool withMeasurements);
// The structure print's copy of an item: without measurement items, and
// below the item no Blocks and nothing under a Block, lightning rod or MPE.
TreeItem* CopyItemToPrintTree(const TreeItem& item, ItemTree& dest, TreeItem* newParent);

// ---- Popup -------------------------------------------------------------------

struct EditPopupStates {
    bool deleteItem = false;
    bool attachments = false;  // the attachments entry is shown
    bool operator==(const EditPopupStates&) const = default;
};
// The tree's edit popup: Delete unless the root is selected; the attachments
// entry for an item marked as owning files.
EditPopupStates ComputeEditPopup(const TreeItem* selected, bool treeHasFocus);

}  // namespace quendral
