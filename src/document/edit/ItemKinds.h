#pragma once
// The item kinds of a structure and the rules that tie them together, each
// kept as one data table: the kind table (key, tree image, planned measures,
// add and kind-menu commands), the child rules of the add commands, the rules
// of a change of kind and the rules of a drop. The widgets ask the queries
// below and show what they answer.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "document/ItemTree.h"

namespace quendral {

// The root is level 0 and an Object level 1; no item lies deeper.
inline constexpr int kMaxItemLevel = 10;

// Tag of the delete buttons on the add-item tool bars.
inline constexpr std::int32_t kDeleteButtonTag = 0;

// Image index of a kind that has no picture.
inline constexpr std::int32_t kNoImage = -1;

enum class AddToolBars : std::uint8_t { None, Installation, General, Both };

struct ItemKindInfo {
    std::int32_t kind = 0;
    std::string_view key;  // section of "StructureNames.ini", settings value name
    std::int32_t image = kNoImage;
    // Planned measures of a new item: bit b of byte n is entry 8n + b of the
    // measurement list; a new item plans every measure of its kind.
    std::array<std::uint8_t, 5> measureFlags{};
    // The add command: its tool button, whose Tag is the kind, and its menu
    // entry. Empty for kinds that cannot be added in this build.
    std::string_view addButton;
    std::string_view addMenuEntry;
    // Which add-item tool bars show the button: the Installation bar, the
    // General bar, or both (the Object has a button on each, the General
    // one named generalButton).
    AddToolBars bars = AddToolBars::None;
    std::string_view generalButton;
    // The entry of the kind menu (empty: not offered) and its caption key.
    std::string_view kindMenuEntry;
    std::string_view captionKey;
    // Language key of the kind's default item name (the Structure Names
    // dialog's label); empty for kinds without a default name.
    std::string_view defaultNameKey;
};

// Every kind with a row, in kind order. Kinds without a row have no image,
// no key and no commands.
std::span<const ItemKindInfo> ItemKindTable();
const ItemKindInfo* FindItemKind(std::int32_t kind);

// The image the tree, the add buttons and the kind button show for a kind.
std::int32_t ItemKindToImageIndex(std::int32_t kind);

// Planned measures of a new item of the kind.
std::array<std::uint8_t, 5> DefaultMeasureFlags(std::int32_t kind);

// Kinds the user can add in this build (OBJECT to STRING), in kind order.
bool IsAddableKind(std::int32_t kind);

// The kind menu in its order: the seventeen entries shown, by kind.
std::span<const std::int32_t> KindMenuOrder();

// ---- Child rules: the add commands -----------------------------------------

// Tags of the add tool buttons (and of the delete buttons, tag 0) that are
// enabled while an item of selectedKind is selected.
std::span<const std::int32_t> EnabledAddTags(std::int32_t selectedKind);

// Whether a new item of kind may be added under an item of parentKind
// (tag 0 is the delete buttons, not a kind).
bool MayAddKindUnder(std::int32_t kind, std::int32_t parentKind);

// The enabled state of the add commands for a selection: with no document or
// no selected item every command is disabled.
struct AddCommandStates {
    bool deleteButtons = false;
    std::vector<std::int32_t> kinds;  // add commands enabled, by kind
    bool operator==(const AddCommandStates&) const = default;
};
AddCommandStates ComputeAddCommands(bool hasActiveDocument, const TreeItem* selected);

// ---- Change of kind --------------------------------------------------------

// Whether the item may take newKind: never for the root, a measurement item,
// an item under a downloaded item of unknown kind (22) or the kind it has;
// otherwise its parent and every child must be of the kinds the rule lists.
bool CanChangeKind(const TreeItem& item, std::int32_t newKind);

// The kind menu entries enabled for the item (nullptr: none), in menu order.
std::vector<std::int32_t> ChangeableKinds(const TreeItem* item);

// ---- Drop rules --------------------------------------------------------------

// Whether an item of draggedKind may be dropped onto an item of targetKind.
bool DropKindAccepted(std::int32_t draggedKind, std::int32_t targetKind);

// The deepest level in the item's subtree (the item's own level when it has
// no children).
int DeepestLevel(const TreeItem& item);

// Whether a subtree fits below the target: nothing may come to lie deeper
// than level 10.
bool DropDepthAllowed(const TreeItem& dragged, const TreeItem& target);

// Whether a new child of parent would stay within level 10.
bool AddDepthAllowed(const TreeItem& parent);

enum class DropAnswer {
    Move,     // the subtree moves under the target
    Reorder,  // the item takes the target's place among its siblings
    NoTarget,
    OntoOwnParent,         // within one tree: the target is the dragged item's parent
    UnderItself,           // within one tree: the target is the item or lies below it
    AttachmentsToUnsaved,  // attachment files cannot go to a document never saved
    NotASibling,           // reordering: only among the children of one parent
    KindRefused,           // the drop table does not list the target's kind
    TooDeep,               // an item would come to lie deeper than level 10
};

struct DropQuery {
    const TreeItem* dragged = nullptr;
    const TreeItem* target = nullptr;
    bool sameTree = true;
    bool reorderMode = false;  // the move button is down
    // Between two documents: the source has an attachment folder, the target
    // was never saved to a file, and the dragged subtree owns files.
    bool sourceHasAttachmentFolder = false;
    bool targetSavedToFile = true;
    bool subtreeOwnsAttachments = false;
};

// The drop-target test while dragging (every answer but Move and Reorder
// refuses). A drop is always a move, never a copy. The depth is checked as
// well, since a drop that would go deeper than level 10 changes nothing.
DropAnswer CheckDrop(const DropQuery& query);

}  // namespace quendral
