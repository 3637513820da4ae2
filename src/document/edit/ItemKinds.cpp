/*
 * Holds the constant per-kind tables of the structure tree and the queries the editor asks of
 * them: a kind's image and default measure flags, which add buttons a selected item enables, which
 * kinds an item may be changed to, and whether a dragged item may drop onto a target. Each query
 * is a linear search through a small table, and a kind without an entry gets the neutral answer:
 * no image, zero flags, nothing enabled, refused. CheckDrop combines the drop table with position,
 * attachment and depth checks in a fixed order.
 */
#include "document/edit/ItemKinds.h"

#include <algorithm>
#include <initializer_list>

#include "model/ItemRecords.h"
#include "model/LanguageTexts.h"

namespace quendral {

namespace {

using Flags = std::array<std::uint8_t, 5>;

// clang-format off
constexpr ItemKindInfo kKinds[] = {
    // kind, key, image, measures, add button, add menu entry, tool bars, General-bar button,
    // kind menu entry, caption, default name
    {ikRoot, {}, kNoImage, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikObject, "OBJECT", 9, {}, "tbnObjectInst", "mmStrAddObject", AddToolBars::Both, "tbnObjectGen", "pmObject", LK("mmStrAddObject_15"), LK("labObject_15")},
    {ikBlock, "BLOCK", 10, {}, "tbnBlock", "mmStrAddBlock", AddToolBars::Installation, {}, "pmBlock", LK("mmStrAddBlock_15"), LK("labBlock_15")},
    {ikLightningRod, "LIGHTNING_ROT", 11, {}, "tbnLightnRod", "mmStrAddLightRod", AddToolBars::Installation, {}, "pmLightRod", LK("mmStrAddLightRod_15"), LK("labLightRod_15")},
    {ikMPE, "MPE", 12, {}, "tbnMPE", "mmStrAddMPE", AddToolBars::Installation, {}, "pmMPE", LK("mmStrAddMPE_15"), LK("labMPE_15")},
    {ikFuse, "FUSE", 13, {255, 0, 0, 0, 0}, "tbnFuse", "mmStrAddFuse", AddToolBars::Installation, {}, "pmFuse", LK("mmStrAddFuse_15"), LK("labFuse_15")},
    {ikRCD, "RCD", 14, {0, 3, 0, 0, 0}, "tbnRCD", "mmStrAddRCD", AddToolBars::Installation, {}, "pmRCD", LK("mmStrAddRCD_15"), LK("labRCD_15")},
    {ikElectrode, "ELECTRODE", 15, {0, 28, 0, 0, 0}, "tbnElectrode", "mmStrAddElectr", AddToolBars::Installation, {}, "pmElectrode", LK("mmStrAddElectr_15"), LK("labElectrode_15")},
    {ikConnectionEl, "CONNECTION_EL", 16, {0, 32, 0, 0, 0}, "tbnConnectionEl", "mmStrAddConnectEl", AddToolBars::Installation, {}, "pmConnEl", LK("mmStrAddConnectEl_15"), LK("labConnectionEl_15")},
    {ikConnectionMPE, "CONNECTION_MPE", 17, {0, 192, 0, 0, 0}, "tbnConnectionMPE", "mmStrAddConnectMPE", AddToolBars::Installation, {}, "pmConnMPE", LK("mmStrAddConnectMPE_15"), LK("labConnectionMPE_15")},
    {ikEarthing, "EARTHING", 18, {0, 0, 1, 0, 0}, "tbnEarthing", "mmStrAddEarthing", AddToolBars::Installation, {}, "pmEarth", LK("mmStrAddEarthing_15"), LK("labEarthing_15")},
    {ikFloor, "FLOR", 19, {}, "tbnFloor", "mmStrAddFloor", AddToolBars::General, {}, "pmFloor", LK("mmStrAddFloor_15"), LK("labFloor_15")},
    {ikRoom, "ROOM", 20, {}, "tbnRoom", "mmStrAddRoom", AddToolBars::General, {}, "pmRoom", LK("mmStrAddRoom_15"), LK("labRoom_15")},
    {ikTable, "TABLE", 21, {}, "tbnTable", "mmStrAddTable", AddToolBars::General, {}, "pmTable", LK("mmStrAddTable_15"), LK("labTable_15")},
    {ikConnection, "CONNECTION", 71, {}, "tbnConnection", "mmStrAddConnection", AddToolBars::Installation, {}, "pmConnection", LK("mmStrAddConnect_15"), LK("labConnection_15")},
    {ikInverter, "INVERTER", 72, {}, "tbnInverter", "mmStrAddInverter", AddToolBars::Installation, {}, "pmInverter", LK("mmStrAddInverter_15"), LK("labInverter_15")},
    {ikPanel, "PANEL", 73, {}, "tbnPanel", "mmStrAddPanel", AddToolBars::Installation, {}, "pmPanel", LK("mmStrAddPanel_15"), LK("labPanel_15")},
    {ikString, "STRING", 74, {}, "tbnString", "mmStrAddString", AddToolBars::Installation, {}, "pmString", LK("mmStrAddString_15"), LK("labString_15")},
    {ikUnknownInstrumentItem, {}, 22, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikMeasurement, {}, 23, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikMeasurementCurve, {}, 62, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    // The installation family: kept when read from a file, never added here.
    {ikInstObject, {}, 9, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddObject_15"), {}},
    {ikInstDistributionBoard, {}, 10, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddDistBoard_15"), {}},
    {ikInstSubDistributionBoard, {}, 55, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddSubDistBoard_15"), {}},
    {ikInstCircuit, {}, 13, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddCircuit_15"), {}},
    {ikInstEarthingConductor, {}, 42, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddEarthCond_15"), {}},
    {ikInstMainBonding, {}, 43, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddMainEqBond_15"), {}},
    {ikInstWaterService, {}, 44, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddWaterServ_15"), {}},
    {ikInstOilService, {}, 45, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddOilServ_15"), {}},
    {ikInstLightningSystem, {}, 46, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddLightProt_15"), {}},
    {ikInstGasService, {}, 47, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddGasServ_15"), {}},
    {ikInstStructuralSteel, {}, 48, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddStructSteel_15"), {}},
    {ikInstOtherService, {}, 49, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddOtherServ_15"), {}},
    {ikInstEarthElectrode, {}, 50, {}, {}, {}, AddToolBars::None, {}, {}, LK("mmStrAddEarthElectr_15"), {}},
    {ikChargingStation, {}, 85, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikLevel1, {}, 86, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikLevel2, {}, 87, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
    {ikLevel3, {}, 88, {}, {}, {}, AddToolBars::None, {}, {}, {}, {}},
};

// Its order, not that of kKinds, sets the kind menu and the order ChangeableKinds reports;
// ikConnection, for one, follows ikRCD here. It holds only kinds with an add button.
constexpr std::int32_t kKindMenu[] = {
    ikObject, ikBlock, ikLightningRod, ikMPE, ikFuse, ikRCD, ikConnection, ikElectrode,
    ikConnectionEl, ikConnectionMPE, ikEarthing, ikFloor, ikRoom, ikTable, ikInverter,
    ikPanel, ikString,
};

// What may be added under the selected item: the tags of the enabled add
// buttons, 0 being the delete buttons.
struct ChildRule {
    // Kind of the selected item; a kind without a rule enables nothing.
    std::int32_t selectedKind;
    // Handed out as a span by EnabledAddTags, so this order is the order in which
    // ComputeAddCommands reports kinds.
    std::initializer_list<std::int32_t> tags;
};
// Example: selecting an ikRoom enables the delete buttons and a Table add; selecting the root
// enables only Object and no delete button, since its list lacks 0.
const ChildRule kChildRules[] = {
    {ikRoot, {ikObject}},
    {ikObject, {0, ikBlock, ikLightningRod, ikMPE, ikFloor, ikInverter}},
    {ikBlock, {0, ikBlock, ikFuse, ikRCD, ikRoom, ikTable}},
    {ikLightningRod, {0, ikElectrode, ikConnectionEl}},
    {ikMPE, {0, ikConnectionMPE, ikEarthing}},
    {ikFuse, {0, ikBlock, ikFuse, ikRCD, ikConnection}},
    {ikRCD, {0, ikBlock, ikFuse, ikRCD}},
    {ikElectrode, {0}},
    {ikConnectionEl, {0}},
    {ikConnectionMPE, {0}},
    {ikEarthing, {0}},
    {ikFloor, {0, ikRoom, ikTable}},
    {ikRoom, {0, ikTable}},
    {ikTable, {0}},
    {ikConnection, {0}},
    {ikInverter, {0, ikPanel, ikString}},
    {ikPanel, {0}},
    {ikString, {0, ikPanel}},
    {ikUnknownInstrumentItem, {0}},
    {ikMeasurement, {0}},
};

// A change to newKind: the parent's kind and every child's kind must be listed.
struct KindChangeRule {
    // Only kinds listed here can ever be changed to.
    std::int32_t newKind;
    // Kinds the item's current parent may have.
    std::initializer_list<std::int32_t> parentKinds;
    // Each direct child must have one of these kinds; grandchildren are not checked.
    std::initializer_list<std::int32_t> childKinds;
};
// The numbers are matched as plain values against record().Type of the parent and children.
const KindChangeRule kKindChangeRules[] = {
    {ikObject, {ikRoot}, {2, 3, 4, 11, 22, 23}},
    {ikBlock, {1, 2, 5, 6}, {2, 5, 6, 12, 13, 22, 23}},
    {ikLightningRod, {1}, {7, 8, 22, 23}},
    {ikMPE, {1}, {9, 10, 22, 23}},
    {ikFuse, {2, 5, 6}, {2, 5, 6, 14, 22, 23}},
    {ikRCD, {2, 5, 6}, {2, 5, 6, 22, 23}},
    {ikElectrode, {3}, {23}},
    {ikConnectionEl, {3}, {23}},
    {ikConnectionMPE, {4}, {23}},
    {ikEarthing, {4}, {23}},
    {ikFloor, {1}, {12, 13, 22, 23}},
    {ikRoom, {11}, {13, 22, 23}},
    {ikTable, {12}, {23}},
    {ikConnection, {5, 33}, {23}},
    {ikInverter, {1, 30}, {23, 24}},
    {ikPanel, {15}, {23, 24}},
    {ikString, {15}, {23, 24}},
    {ikInstObject, {0}, {22, 23, 31}},
    {ikInstDistributionBoard, {30}, {22, 23, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}},
    {ikInstSubDistributionBoard, {31, 32, 33}, {22, 23, 32, 33}},
    {ikInstCircuit, {31, 32, 33}, {22, 23, 32, 33}},
    {ikInstEarthingConductor, {31}, {22, 23}},
    {ikInstMainBonding, {31}, {22, 23}},
    {ikInstWaterService, {31}, {22, 23}},
    {ikInstOilService, {31}, {22, 23}},
    {ikInstLightningSystem, {31}, {22, 23}},
    {ikInstGasService, {31}, {22, 23}},
    {ikInstStructuralSteel, {31}, {22, 23}},
    {ikInstOtherService, {31}, {22, 23}},
    {ikInstEarthElectrode, {31}, {22, 23}},
};

// Kinds a dragged item may be dropped onto.
struct DropRule {
    // A dragged kind without a rule is never accepted.
    std::int32_t draggedKind;
    // Kinds of the item the dragged one would become a child of.
    std::initializer_list<std::int32_t> targetKinds;
};
// Only kinds are compared here; CheckDrop runs position and attachment checks before this table
// and the depth limit after it.
const DropRule kDropRules[] = {
    {ikObject, {0}},
    {ikBlock, {1, 2, 5, 6}},
    {ikLightningRod, {1}},
    {ikMPE, {1}},
    {ikFloor, {1}},
    {ikInverter, {1}},
    {ikFuse, {2, 5, 6}},
    {ikRCD, {2, 5, 6}},
    {ikElectrode, {3}},
    {ikConnectionEl, {3}},
    {ikConnectionMPE, {4}},
    {ikEarthing, {4}},
    {ikRoom, {11}},
    {ikTable, {12}},
    {ikConnection, {5, 33}},
    {ikPanel, {15, 17}},
    {ikString, {15}},
    {ikUnknownInstrumentItem, {1, 2, 3, 4, 5, 6, 11, 12, 15, 22, 30, 31, 32, 33, 34, 35, 36, 37,
                               38, 39, 40, 41, 42}},
    {ikMeasurement, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 30, 31, 32,
                     33, 34, 35, 36, 37, 38, 39, 40, 41, 42}},
    {ikMeasurementCurve, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 30, 31,
                          32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}},
    {ikInstObject, {0}},
    {ikInstDistributionBoard, {30}},
    {ikInstSubDistributionBoard, {31, 32, 33}},
    {ikInstCircuit, {31, 32, 33}},
    {ikInstEarthingConductor, {31}},
    {ikInstMainBonding, {31}},
    {ikInstWaterService, {31}},
    {ikInstOilService, {31}},
    {ikInstLightningSystem, {31}},
    {ikInstGasService, {31}},
    {ikInstStructuralSteel, {31}},
    {ikInstOtherService, {31}},
    {ikInstEarthElectrode, {31}},
};
// clang-format on

bool Contains(std::initializer_list<std::int32_t> list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const KindChangeRule* FindKindChangeRule(std::int32_t kind) {
    // First match wins; nullptr means the kind can never be changed to.
    for (const auto& r : kKindChangeRules)
        if (r.newKind == kind) return &r;
    return nullptr;
}

const DropRule* FindDropRule(std::int32_t kind) {
    // nullptr means the dragged kind is refused everywhere; ikRoot, for one, has no rule.
    for (const auto& r : kDropRules)
        if (r.draggedKind == kind) return &r;
    return nullptr;
}

}  // namespace

std::span<const ItemKindInfo> ItemKindTable() {
    // The span views the constant table directly and stays valid for the whole run.
    return kKinds;
}

const ItemKindInfo* FindItemKind(std::int32_t kind) {
    // Kinds not in the table give nullptr, which the queries below turn into neutral answers.
    for (const auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

std::int32_t ItemKindToImageIndex(std::int32_t kind) {
    const ItemKindInfo* info = FindItemKind(kind);
    // An unknown kind gets kNoImage, the same as the root.
    return info ? info->image : kNoImage;
}

std::array<std::uint8_t, 5> DefaultMeasureFlags(std::int32_t kind) {
    const ItemKindInfo* info = FindItemKind(kind);
    // Only Fuse, RCD, Electrode, ConnectionEl, ConnectionMPE and Earthing carry nonzero flags;
    // every other kind, known or not, gets five zeros.
    return info ? info->measureFlags : Flags{};
}

bool IsAddableKind(std::int32_t kind) {
    const ItemKindInfo* info = FindItemKind(kind);
    // Addable means having an add button: Object through String; the root and every kind from
    // ikUnknownInstrumentItem on have none.
    return info && !info->addButton.empty();
}

std::span<const std::int32_t> KindMenuOrder() {
    return kKindMenu;
}

std::span<const std::int32_t> EnabledAddTags(std::int32_t selectedKind) {
    for (const auto& r : kChildRules)
        if (r.selectedKind == selectedKind) return {r.tags.begin(), r.tags.size()};
    return {};
}

bool MayAddKindUnder(std::int32_t kind, std::int32_t parentKind) {
    // The delete tag sits in most rule lists but names no kind, so it is refused before the list
    // is searched.
    if (kind == kDeleteButtonTag || !IsAddableKind(kind)) return false;
    const auto tags = EnabledAddTags(parentKind);
    return std::find(tags.begin(), tags.end(), kind) != tags.end();
}

AddCommandStates ComputeAddCommands(bool hasActiveDocument, const TreeItem* selected) {
    AddCommandStates states;
    // Without an open document or a selection the states come back default-constructed.
    if (!hasActiveDocument || !selected) return states;
    // The delete tag only switches the delete buttons on; every other tag is reported as an
    // addable kind, in rule order.
    for (std::int32_t tag : EnabledAddTags(selected->record().Type)) {
        if (tag == kDeleteButtonTag)
            states.deleteButtons = true;
        else
            states.kinds.push_back(tag);
    }
    return states;
}

bool CanChangeKind(const TreeItem& item, std::int32_t newKind) {
    const TreeItem* parent = item.parent();
    const std::int32_t kind = item.record().Type;
    // Refused for top-level items (the root among them, having no parent), for a change to the
    // same kind, for items under an unknown instrument item and for measurement items.
    if (!parent || newKind == kind || parent->record().Type == ikUnknownInstrumentItem ||
        IsMeasurementKind(kind))
        return false;
    const KindChangeRule* rule = FindKindChangeRule(newKind);
    // The new kind must accept the parent's kind; e.g. ikObject lists only ikRoot, so only a child
    // of the root can become an Object.
    if (!rule || !Contains(rule->parentKinds, parent->record().Type)) return false;
    // Only direct children are checked; an item without children passes whatever the list holds.
    for (std::size_t i = 0; i < item.childCount(); ++i)
        if (!Contains(rule->childKinds, item.child(i)->record().Type)) return false;
    return true;
}

std::vector<std::int32_t> ChangeableKinds(const TreeItem* item) {
    std::vector<std::int32_t> kinds;
    if (!item) return kinds;
    // Only menu kinds are tried, so the result keeps menu order and never holds a kind outside
    // kKindMenu.
    for (std::int32_t k : kKindMenu)
        if (CanChangeKind(*item, k)) kinds.push_back(k);
    return kinds;
}

bool DropKindAccepted(std::int32_t draggedKind, std::int32_t targetKind) {
    const DropRule* rule = FindDropRule(draggedKind);
    return rule && Contains(rule->targetKinds, targetKind);
}

// Gives the absolute level of the deepest item in the subtree, the item itself included; each
// stack entry carries its level as its parent's plus one, so level() is called only once.
int DeepestLevel(const TreeItem& item) {
    const int base = item.level();
    int deepest = base;
    // Iterative walk: a damaged document may nest very deeply.
    std::vector<std::pair<const TreeItem*, int>> stack{{&item, base}};
    while (!stack.empty()) {
        auto [node, level] = stack.back();
        // Children are visited in reverse order, which does not matter because only the maximum is
        // kept.
        stack.pop_back();
        deepest = std::max(deepest, level);
        for (std::size_t i = 0; i < node->childCount(); ++i)
            stack.emplace_back(node->child(i), level + 1);
    }
    return deepest;
}

bool DropDepthAllowed(const TreeItem& dragged, const TreeItem& target) {
    // Height of the dragged subtree, 0 for a leaf. Example: dragged at level 2 with grandchildren
    // at level 4 gives 2; under a target at level 3 the deepest item lands at 3 + 1 + 2 = 6, which
    // must not exceed kMaxItemLevel.
    const int subtreeDepth = DeepestLevel(dragged) - dragged.level();
    return target.level() + 1 + subtreeDepth <= kMaxItemLevel;
}

bool AddDepthAllowed(const TreeItem& parent) {
    // The new child sits one level below parent, so a parent already at kMaxItemLevel refuses it.
    return parent.level() + 1 <= kMaxItemLevel;
}

DropAnswer CheckDrop(const DropQuery& q) {
    if (!q.target || !q.dragged) return DropAnswer::NoTarget;
    // Within one tree these come before every other check, so a drop onto the current parent is
    // refused even in reorder mode.
    if (q.sameTree) {
        if (q.target == q.dragged->parent()) return DropAnswer::OntoOwnParent;
        if (q.target == q.dragged || q.target->isBelow(q.dragged)) return DropAnswer::UnderItself;
    } else if (q.sourceHasAttachmentFolder && !q.targetSavedToFile && q.subtreeOwnsAttachments) {
        return DropAnswer::AttachmentsToUnsaved;
    }
    // Reorder mode skips the kind and depth checks: the target must share the dragged item's
    // parent in the same tree, and the item keeps its parent.
    if (q.reorderMode) {
        if (!q.sameTree || q.target->parent() != q.dragged->parent())
            return DropAnswer::NotASibling;
        return DropAnswer::Reorder;
    }
    // A plain move checks the kind table first, then the depth limit, so a drop that fails both
    // reports KindRefused.
    if (!DropKindAccepted(q.dragged->record().Type, q.target->record().Type))
        return DropAnswer::KindRefused;
    if (!DropDepthAllowed(*q.dragged, *q.target)) return DropAnswer::TooDeep;
    return DropAnswer::Move;
}

}  // namespace quendral
