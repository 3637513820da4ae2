#pragma once
// What structure editing asks of the protocol data: the protocol numbers and
// rows of the items kept in step with the tree. The protocol-data code fills
// this interface; until it does, NoProtocolBookkeeping leaves every protocol
// block as it is.
#include "document/Document.h"

namespace quendral {

class ProtocolBookkeeping {
  public:
    virtual ~ProtocolBookkeeping() = default;

    // A new item: its protocol data emptied, its Created flags cleared.
    virtual void ClearItemProtocolData(TreeItem& item) = 0;
    // Called once after a new item was added under its parent.
    virtual void AttachItemToProtocols(Document& doc, TreeItem& item) = 0;
    // Three calls: before an item that is not a measurement is deleted (item
    // given); after a measurement item was deleted or moved away (a detached
    // copy of its record and its old parent); once more after every deletion
    // (only the old parent, nullptr when the root went).
    virtual void DetachItemFromProtocols(Document& doc, const TreeItem* item,
                                         const TStructItemData* detachedMeasurement,
                                         TreeItem* oldParent) = 0;
    // Before a subtree moves (not in reordering mode): its rows leave the old
    // tables and go to the target's, and between documents it is numbered
    // after the target document's largest protocol number. The item counts of
    // the Objects, the Object-name fields and the rod counts are already kept
    // by the move itself (ApplyMoveCounts).
    virtual void MoveItemProtocolData(Document& source, Document& target, TreeItem& dragged,
                                      TreeItem& targetItem) = 0;
    // After the move: movedItem is the subtree at its new place (in target),
    // oldParent its parent before (in source). Refills what measurement items
    // fed and refreshes the family protocols on both sides.
    virtual void ItemMoved(Document& source, Document& target, TreeItem& movedItem,
                           TreeItem* oldParent) = 0;
    // After a reordering among siblings: the parent's row tables follow the
    // new order.
    virtual void ItemReordered(Document& doc, TreeItem& item) = 0;
};

class NoProtocolBookkeeping final : public ProtocolBookkeeping {
  public:
    void ClearItemProtocolData(TreeItem&) override {}
    void AttachItemToProtocols(Document&, TreeItem&) override {}
    void DetachItemFromProtocols(Document&, const TreeItem*, const TStructItemData*,
                                 TreeItem*) override {}
    void MoveItemProtocolData(Document&, Document&, TreeItem&, TreeItem&) override {}
    void ItemMoved(Document&, Document&, TreeItem&, TreeItem*) override {}
    void ItemReordered(Document&, TreeItem&) override {}
};

}  // namespace quendral
