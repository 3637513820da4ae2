/*
 * Carries out the structure edits on a document's item tree: adding, deleting, renaming, changing
 * kind, redefining unknown items, dragging and copying. Each edit checks the kind rules, changes
 * the tree, marks the document modified and, when the context has a ProtocolBookkeeping, calls it
 * in a fixed order around the change. Deletions and moves between documents touch no attachment
 * file; they record deletions and transfers in the PendingAttachmentOperations lists that a save
 * applies. A move first keeps the Object item counts, Object-name fields and rod counts of the
 * general protocol data in step, while the dragged item still has its old parent. Copies into
 * another tree or a print tree share CopyOneItem but prune the subtree differently.
 */
#include "document/edit/StructureEdit.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/AttachmentFolder.h"
#include "model/Functions.h"
#include "model/ItemRecords.h"

namespace quendral {

namespace {

// Fields of the general protocol data that a move keeps in step (texts
// numbered from 1 in the editor, from 0 here).
constexpr std::size_t kObjectItemCountText = 2;  // Object text 3
constexpr std::size_t kBlockObjectNameText = 3;  // Block/MPE text 4
constexpr std::size_t kRodObjectNameText = 3;    // lightning-rod text 4
constexpr std::size_t kRodCountText = 4;         // lightning-rod text 5

void MarkModified(Document& doc) {
    doc.data.Modified = true;
}

// Only kinds with a name box get a default name, and only when the context has a names source; an
// Object leaves every electrical field at its default. Settings not given fall back to "1" for the
// number and an empty text otherwise.
TStructItemData WorkingRecord(std::int32_t kind, const EditContext& ctx, const NewItemSettings& s) {
    TStructItemData r;
    r.Type = kind;
    if (ctx.names && HasStructureNameBox(kind)) r.Name = ctx.names->defaultName(kind);
    r.Number = s.number.value_or("1");
    if (kind != ikObject) {
        r.Phase = s.phase.value_or("");
        r.CrossSect = s.crossSect.value_or("");
        r.Wiring = s.wiring.value_or("");
        r.Insulation = s.insulation.value_or("");
        r.CircBreak = s.circBreak.value_or("");
        r.TripTime = s.tripTime.value_or("");
        r.RCDType = s.rcdType.value_or("");
        r.NomCurr = s.nomCurr.value_or("");
        r.DiffCurr = s.diffCurr.value_or("");
    }
    r.Comment = s.comment.value_or("");
    r.MeasureFlags = DefaultMeasureFlags(kind);
    r.TableRow = 0;
    return r;
}

// Sub-blocks that are not allocated are left unallocated; only allocated ones get their Created
// flag cleared.
void ClearCreatedFlags(TStructItemData& r) {
    r.Created = false;
    if (r.PV.allocated()) r.PV.edit().PV_Created = false;
    if (r.HD384.allocated()) r.HD384.edit().HD384_Created = false;
    if (r.KEHE.allocated()) r.KEHE.edit().KEHE_Created = false;
    if (r.RS.allocated()) r.RS.edit().RS_Created = false;
}

// Steps every new item goes through once it stands in the tree.
void FinishNewItem(Document& doc, TreeItem& item, bool isRoot, const EditContext& ctx) {
    // The marker is set only when the document has an attachment folder; otherwise it stays as the
    // item got it.
    if (doc.data.HasAttachmentFolder) item.marker = AttachmentMarker::OwnsNot;
    item.record().ID = doc.newItemID();
    // The root gets ShowIndex -1, every other new item 0.
    item.record().ShowIndex = isRoot ? -1 : 0;
    ClearCreatedFlags(item.record());
    if (ctx.protocols) {
        ctx.protocols->ClearItemProtocolData(item);
        // Cleared again after ClearItemProtocolData, so AttachItemToProtocols always sees an item
        // with no Created flag set.
        ClearCreatedFlags(item.record());
        ctx.protocols->AttachItemToProtocols(doc, item);
    }
    MarkModified(doc);
}

void ExpandWithSubtree(TreeItem& item) {
    std::vector<TreeItem*> stack{&item};
    while (!stack.empty()) {
        TreeItem* node = stack.back();
        stack.pop_back();
        // The item and every descendant are expanded.
        node->expanded = true;
        for (std::size_t i = 0; i < node->childCount(); ++i)
            stack.push_back(node->child(i));
    }
}

template <class F>
void ForEachInSubtree(TreeItem& item, F&& f) {
    std::vector<TreeItem*> stack{&item};
    while (!stack.empty()) {
        TreeItem* node = stack.back();
        stack.pop_back();
        f(*node);
        // Children are pushed in reverse so they are popped in child order: with children A and B,
        // B is pushed first and A is visited first.
        for (std::size_t i = node->childCount(); i-- > 0;)
            stack.push_back(node->child(i));
    }
}

// The nearest item of kind 1 at or above item.
TreeItem* ObjectAtOrAbove(TreeItem* item) {
    // Starts at the item itself; null in, or no Object on the way up, gives null.
    for (TreeItem* p = item; p; p = p->parent())
        if (p->record().Type == ikObject) return p;
    return nullptr;
}

// Adds delta to a count held as text; a text that is not a number stays.
void AddToCount(std::string& text, int delta) {
    std::int32_t n = 0;
    if (!TryStrToInt(text, n)) return;
    // Computed in 64 bits so adding to a value near the 32-bit limit cannot overflow; "5" with
    // delta -1 becomes "4".
    text = std::to_string(static_cast<std::int64_t>(n) + delta);
}

// The count of an Object changes only when the Object has protocol data.
void AddToObjectCount(TreeItem* object, int delta) {
    // A null Object or a zero delta changes nothing.
    if (!object || !object->record().Created || delta == 0) return;
    AddToCount(object->record().ProtocolData.O_Edits[kObjectItemCountText], delta);
}

// The item itself counts: a Block holding one lightning rod and one fuse gives 2.
int CountBlocksRodsMPEs(TreeItem& item) {
    int k = 0;
    ForEachInSubtree(item, [&](TreeItem& n) {
        const auto t = n.record().Type;
        if (t == ikBlock || t == ikLightningRod || t == ikMPE) ++k;
    });
    return k;
}

// One new item in dest for a source item: record and lists copied.
TreeItem* CopyOneItem(const TreeItem& src, ItemTree& dest, TreeItem* newParent) {
    // The copy keeps the source's ID; callers that need a fresh one set it afterwards.
    TreeItem* copy = newParent ? dest.addLastChild(newParent, TItemsData(src.data))
                               : dest.addTopLevel(TItemsData(src.data));
    copy->expanded = src.expanded;
    copy->marker = src.marker;
    return copy;
}

}  // namespace

AddOutcome AddStructureItem(Document& doc, std::int32_t kind, TreeItem* selected,
                            const EditContext& ctx, const NewItemSettings& settings) {
    // A kind not addable in this build is refused before anything changes.
    if (!IsAddableKind(kind)) return {AddResult::NotAllowed, nullptr};
    TStructItemData working = WorkingRecord(kind, ctx, settings);

    // The first add into an empty tree makes the root whatever kind was asked: it keeps the name
    // createRoot gave it, takes the working record's other fields, becomes the root kind and plans
    // no measures.
    if (doc.tree.empty()) {
        TreeItem* root = doc.tree.createRoot(ctx.texts.GetLangText("AllItems_15"));
        std::string name = root->record().Name;
        root->record() = std::move(working);
        root->record().Type = ikRoot;
        root->record().Name = std::move(name);
        root->record().MeasureFlags = {};
        FinishNewItem(doc, *root, true, ctx);
        return {AddResult::Added, root};
    }

    TreeItem* root = doc.tree.root();
    // An Object always goes under the root; other kinds go under the selection, or under the root
    // when nothing is selected.
    TreeItem* parent = kind == ikObject ? root : (selected ? selected : root);
    // The kind rule is checked before the depth rule, so a refused kind reports NotAllowed even
    // where it would also be too deep.
    if (!MayAddKindUnder(kind, parent->record().Type)) return {AddResult::NotAllowed, nullptr};
    if (!AddDepthAllowed(*parent)) return {AddResult::TooDeep, nullptr};

    working.Name = NextItemName(parent, working.Name);
    TreeItem* item = doc.tree.addLastChild(parent, TItemsData(working));
    // Expanding the parent's subtree shows the new item; the root's expansion is left as it is.
    if (parent != root) ExpandWithSubtree(*parent);
    FinishNewItem(doc, *item, false, ctx);
    return {AddResult::Added, item};
}

std::string NewStructure(Document& doc, int newStructureNumber, const EditContext& ctx) {
    const std::string caption =
        ctx.texts.GetLangText("NewStructure_25") + std::to_string(newStructureNumber);
    doc.tree.clear();
    // The caption has no folder part, so HasOwnAttachmentFolderPath is false until the document is
    // saved under a real path.
    doc.data.FileName = caption;
    doc.data.SavedToFile = false;
    doc.data.HasAttachmentFolder = false;
    doc.data.LastItemID = -1;
    // The tree was just cleared, so the first call makes the root and the second an Object under
    // it.
    AddStructureItem(doc, ikObject, nullptr, ctx);  // the root
    AddStructureItem(doc, ikObject, nullptr, ctx);  // the first Object
    return caption;
}

// Falls back from the selection to the first shown item and then to the root.
TreeItem* ItemToDelete(const Document& doc, TreeItem* selected, TreeItem* firstShown) {
    if (selected) return selected;
    if (firstShown) return firstShown;
    return doc.tree.root();
}

std::string DeleteQuestion(const LanguageTexts& texts, std::string_view languageName,
                           std::string_view itemName) {
    const std::string text = texts.GetLangText("msgDelItemConfirm_3");
    // For "DEUTSCH" the item name comes first: "Name  text ?"; otherwise "text  Name ?", with two
    // spaces in both.
    if (languageName == "DEUTSCH") return std::string(itemName) + "  " + text + " ?";
    return text + "  " + std::string(itemName) + " ?";
}

void DeleteStructureItem(Document& doc, PendingAttachmentOperations& pending, TreeItem& item,
                         const EditContext& ctx) {
    TreeItem* parent = item.parent();
    const bool measurement = IsMeasurementKind(item.record().Type);
    // A non-measurement item is detached while it still stands in the tree; a measurement's record
    // is copied first because the item is destroyed by remove.
    if (!measurement && ctx.protocols)
        ctx.protocols->DetachItemFromProtocols(doc, &item, nullptr, nullptr);
    std::optional<TStructItemData> detached;
    if (measurement) detached = item.record();
    // True only when the item is top-level and alone there, that is when the whole tree goes.
    const bool remakeRoot = !parent && doc.tree.topLevelCount() == 1;

    // The files go when the document is saved over its file, not now: until
    // then the saved document still names them.
    if (doc.data.HasAttachmentFolder && HasOwnAttachmentFolderPath(doc)) {
        const auto folder = AttachmentFolderOf(doc.data.FileName);
        const auto files = ListFolderFiles(folder);
        ForEachInSubtree(item, [&](TreeItem& n) {
            // ID 0 is the root's in a new structure, and every file without
            // an ID reads as 0: such files belong to no item.
            const std::int32_t id = n.record().ID;
            if (id == 0) return;
            for (const auto& f : files)
                if (AttachmentItemID(f) == id) pending.recordDeletion(folder, f);
        });
    }
    // Runs before remove, since dropIncoming walks the subtree from the still-living item.
    pending.dropIncoming(&item);

    doc.tree.remove(&item);
    if (ctx.protocols) {
        // Only a record of type ikMeasurement gets the call with the detached copy; every deletion
        // ends with the call carrying only the old parent.
        if (detached && detached->Type == ikMeasurement)
            ctx.protocols->DetachItemFromProtocols(doc, nullptr, &*detached, parent);
        ctx.protocols->DetachItemFromProtocols(doc, nullptr, nullptr, parent);
    }
    // On the emptied tree AddStructureItem makes a new root.
    if (remakeRoot) AddStructureItem(doc, ikObject, nullptr, ctx);
    MarkModified(doc);
}

bool RenameStructureItem(Document& doc, TreeItem& item, std::string_view name) {
    // An unchanged name returns false and leaves the modified flag alone.
    if (item.record().Name == name) return false;
    item.record().Name = std::string(name);
    MarkModified(doc);
    return true;
}

bool ChangeItemKind(Document& doc, TreeItem& item, std::int32_t newKind) {
    if (!CanChangeKind(item, newKind)) return false;
    item.record().Type = newKind;
    MarkModified(doc);
    return true;
}

int RedefineAll(Document& doc, bool hasSelection) {
    int changed = 0;
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        // Only items of unknown kind change; the table is indexed by level, so an unknown item at
        // level 3 becomes a Fuse, while level 0 and levels above 4 keep their kind.
        if (item->record().Type != ikUnknownInstrumentItem) return;
        static constexpr std::int32_t kByLevel[] = {ikUnknownInstrumentItem, ikObject, ikBlock,
                                                    ikFuse, ikConnection};
        const int level = item->level();
        if (level >= 1 && level <= 4) {
            item->record().Type = kByLevel[level];
            ++changed;
        }
    });
    // The document is marked modified whenever there is a selection, even when no item changed.
    if (hasSelection) MarkModified(doc);
    return changed;
}

// ---- Drag and drop -----------------------------------------------------------

DropAnswer CheckDropRequest(const DropRequest& r) {
    // Any missing document or item refuses the drop as NoTarget.
    if (!r.source || !r.target || !r.dragged || !r.targetItem) return DropAnswer::NoTarget;
    DropQuery q;
    q.dragged = r.dragged;
    q.target = r.targetItem;
    q.sameTree = r.source == r.target;
    q.reorderMode = r.reorderMode;
    q.sourceHasAttachmentFolder = r.source->data.HasAttachmentFolder;
    q.targetSavedToFile = r.target->data.SavedToFile;
    // The subtree is searched for files only when the answer can depend on them: between
    // documents, from a source with a folder, into a document never saved.
    if (!q.sameTree && q.sourceHasAttachmentFolder && !q.targetSavedToFile) {
        static const PendingAttachmentOperations none;
        q.subtreeOwnsAttachments =
            SubtreeHasAttachments(*r.source, r.sourcePending ? *r.sourcePending : none, *r.dragged);
    }
    return CheckDrop(q);
}

// Must run before the tree changes: dragged.parent() must still be the old parent.
void ApplyMoveCounts(TreeItem& dragged, TreeItem& target) {
    const auto kind = dragged.record().Type;
    TreeItem* oldParent = dragged.parent();
    TreeItem* oldObject = ObjectAtOrAbove(oldParent);
    TreeItem* newObject = ObjectAtOrAbove(&target);
    // For a Block, rod or MPE, k counts the item itself and every Block, rod and MPE below it.
    if (kind == ikBlock || kind == ikLightningRod || kind == ikMPE) {
        const int k = CountBlocksRodsMPEs(dragged);
        // The Object-name field and the old Object's count change only when the dragged item has
        // protocol data; the new Object's count follows the target's Created flag.
        if (dragged.record().Created) {
            const std::string objectName = newObject ? newObject->record().Name : std::string();
            auto& pd = dragged.record().ProtocolData;
            if (kind == ikLightningRod)
                pd.S_Edits[kRodObjectNameText] = objectName;
            else
                pd.B_Edits[kBlockObjectNameText] = objectName;
            AddToObjectCount(oldObject, -k);
        }
        if (target.record().Created) AddToObjectCount(newObject, k);
        if (kind == ikLightningRod) {
            auto rodsOf = [](TreeItem* owner, auto&& f) {
                for (std::size_t i = 0; owner && i < owner->childCount(); ++i)
                    if (owner->child(i)->record().Type == ikLightningRod) f(*owner->child(i));
            };
            // Every rod under the old parent with a non-empty count drops by one, the dragged rod
            // included; two rods at "2" both become "1".
            if (oldParent && oldParent->record().Created)
                rodsOf(oldParent, [](TreeItem& rod) {
                    auto& count = rod.record().ProtocolData.S_Edits[kRodCountText];
                    if (!count.empty()) AddToCount(count, -1);
                });
            // Each rod under the target with a count rises by one and the dragged rod takes the
            // last value, or "1" when none has a count: two rods at "2" become "3" and the dragged
            // rod gets "3".
            if (target.record().Created) {
                std::string last = "1";
                rodsOf(&target, [&](TreeItem& rod) {
                    auto& count = rod.record().ProtocolData.S_Edits[kRodCountText];
                    if (count.empty()) return;
                    AddToCount(count, 1);
                    last = count;
                });
                dragged.record().ProtocolData.S_Edits[kRodCountText] = last;
            }
        }
    } else if (kind == ikFuse || kind == ikRCD || kind == ikConnection) {
        // A Fuse, RCD or Connection moves only the count of the Blocks, rods and MPEs below it;
        // the Objects' own Created flags still decide.
        const int k = CountBlocksRodsMPEs(dragged);
        if (k > 0) {
            AddToObjectCount(oldObject, -k);
            AddToObjectCount(newObject, k);
        }
    }
}

namespace {

// The subtree copied into another document with fresh IDs; pairs of source
// and copy in tree order.
std::vector<std::pair<TreeItem*, TreeItem*>> CopyIntoDocument(TreeItem& dragged, Document& target,
                                                              TreeItem& newParent) {
    std::vector<std::pair<TreeItem*, TreeItem*>> pairs;
    // Pre-order with children pushed in reverse, so copies are added under their parent's copy in
    // child order; pairs.front() is the copy of the dragged item.
    std::vector<std::pair<TreeItem*, TreeItem*>> stack{{&dragged, &newParent}};
    while (!stack.empty()) {
        auto [src, parent] = stack.back();
        stack.pop_back();
        TreeItem* copy = CopyOneItem(*src, target.tree, parent);
        // Every copy takes a fresh ID from the target document, so it cannot clash with the
        // target's items.
        copy->record().ID = target.newItemID();
        pairs.emplace_back(src, copy);
        for (std::size_t i = src->childCount(); i-- > 0;)
            stack.emplace_back(src->child(i), copy);
    }
    return pairs;
}

}  // namespace

DropOutcome DropStructureItem(const DropRequest& r, const EditContext& ctx) {
    const DropAnswer answer = CheckDropRequest(r);
    if (answer != DropAnswer::Move && answer != DropAnswer::Reorder) return {answer, nullptr};
    Document& source = *r.source;
    Document& target = *r.target;
    TreeItem& dragged = *r.dragged;
    TreeItem& targetItem = *r.targetItem;

    if (answer == DropAnswer::Reorder) {
        // Reordering stays within the source tree: the item takes the target's index among the
        // siblings.
        source.tree.moveToPosition(&dragged, targetItem.index());
        MarkModified(source);
        if (ctx.protocols) ctx.protocols->ItemReordered(source, dragged);
        return {answer, &dragged};
    }

    // Read before ApplyMoveCounts and the move, for ItemMoved at the end.
    TreeItem* oldParent = dragged.parent();
    ApplyMoveCounts(dragged, targetItem);
    if (ctx.protocols) ctx.protocols->MoveItemProtocolData(source, target, dragged, targetItem);

    TreeItem* moved = &dragged;
    if (&source == &target) {
        // Within one document the subtree becomes the target's last child.
        source.tree.moveToEnd(&dragged, &targetItem);
    } else {
        const auto pairs = CopyIntoDocument(dragged, target, targetItem);
        moved = pairs.front().second;
        // The files go with the items: recorded now, moved at the saves.
        bool files = false;
        const bool sourceFolder =
            source.data.HasAttachmentFolder && HasOwnAttachmentFolderPath(source);
        const auto folder =
            sourceFolder ? AttachmentFolderOf(source.data.FileName) : std::filesystem::path{};
        const auto listing = sourceFolder ? ListFolderFiles(folder) : std::vector<std::string>{};
        for (const auto& [src, copy] : pairs) {
            const std::int32_t id = src->record().ID;
            // ID 0 is skipped as in a deletion; each matching file becomes one transfer shared by
            // both lists, and with only one list present only that side records it.
            if (id != 0)
                for (const auto& f : listing) {
                    if (AttachmentItemID(f) != id) continue;
                    auto t = std::make_shared<AttachmentTransfer>();
                    t->folder = folder;
                    t->fileName = f;
                    if (r.sourcePending) r.sourcePending->recordOutgoing(t);
                    if (r.targetPending) r.targetPending->recordIncoming(t, copy);
                    files = true;
                }
            // Files the source itself was still waiting for pass on to the copy.
            if (r.sourcePending)
                for (auto& t : r.sourcePending->takeIncoming(src)) {
                    if (r.targetPending) r.targetPending->recordIncoming(std::move(t), copy);
                    files = true;
                }
        }
        // The source subtree goes only after every pair was handled; the source pointers in pairs
        // are not used afterwards.
        source.tree.remove(&dragged);
        // Setting the flag lets the refresh below mark the copies that wait for files.
        if (files) target.data.HasAttachmentFolder = true;
        if (target.data.HasAttachmentFolder) {
            static const PendingAttachmentOperations none;
            RefreshAttachmentMarkers(target, r.targetPending ? *r.targetPending : none);
        }
    }
    MarkModified(source);
    MarkModified(target);
    // moved is the copy in the target after a move between documents, otherwise the dragged item
    // itself.
    if (ctx.protocols) ctx.protocols->ItemMoved(source, target, *moved, oldParent);
    return {answer, moved};
}

TreeItem* CopyStructItem(const TreeItem& item, ItemTree& dest, TreeItem* newParent,
                         bool withMeasurements) {
    // A measurement at the top gives null; below it, a measurement child is left out with its
    // whole subtree.
    if (!withMeasurements && IsMeasurementKind(item.record().Type)) return nullptr;
    TreeItem* top = nullptr;
    std::vector<std::pair<const TreeItem*, TreeItem*>> stack{{&item, newParent}};
    while (!stack.empty()) {
        auto [src, parent] = stack.back();
        stack.pop_back();
        TreeItem* copy = CopyOneItem(*src, dest, parent);
        // Copies carry no attachment marker; IDs stay those of the source.
        copy->marker = AttachmentMarker::None;
        if (!top) top = copy;
        for (std::size_t i = src->childCount(); i-- > 0;) {
            const TreeItem* child = src->child(i);
            if (withMeasurements || !IsMeasurementKind(child->record().Type))
                stack.emplace_back(child, copy);
        }
    }
    return top;
}

TreeItem* CopyItemToPrintTree(const TreeItem& item, ItemTree& dest, TreeItem* newParent) {
    if (IsMeasurementKind(item.record().Type)) return nullptr;
    struct Step {
        const TreeItem* src;
        TreeItem* parent;
        bool whole;
    };
    TreeItem* top = nullptr;
    std::vector<Step> stack{{&item, newParent, true}};
    while (!stack.empty()) {
        const Step s = stack.back();
        stack.pop_back();
        const auto kind = s.src->record().Type;
        // Below the top item, Blocks are left out with their subtrees, and measurements
        // everywhere.
        if (IsMeasurementKind(kind) || (!s.whole && kind == ikBlock)) continue;
        TreeItem* copy = CopyOneItem(*s.src, dest, s.parent);
        copy->marker = AttachmentMarker::None;
        if (!top) top = copy;
        // The top item always brings its children; a rod or MPE below it is copied without its
        // children.
        if (s.whole || (kind != ikBlock && kind != ikLightningRod && kind != ikMPE))
            for (std::size_t i = s.src->childCount(); i-- > 0;)
                stack.push_back({s.src->child(i), copy, false});
    }
    return top;
}

EditPopupStates ComputeEditPopup(const TreeItem* selected, bool treeHasFocus) {
    EditPopupStates s;
    if (!selected || !treeHasFocus) return s;
    // Every item but the root may be deleted; the attachments entry needs an item marked Owns.
    s.deleteItem = selected->level() != 0;
    s.attachments = selected->marker == AttachmentMarker::Owns;
    return s;
}

}  // namespace quendral
