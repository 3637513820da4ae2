#pragma once
// The structure tree of a document: items in tree order (depth first, parents
// before children), each owning its TItemsData. Item 0 in tree order is the
// root (kind 0); while a document is read, the items stand flat as top-level
// items after the root until RebuildTreeFromList nests them.
//
// Every walk over the tree is iterative and subtrees are freed without
// recursion, so a damaged document that nests thousands of items cannot
// exhaust the stack.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/ItemRecords.h"

namespace quendral {

// Image indexes of the main window's image list that the tree shows.
inline constexpr std::int32_t kImageGraphMark = 62;        // the item has graph points
inline constexpr std::int32_t kImageOwnsAttachments = 76;  // second slot: attachment files
inline constexpr std::int32_t kImageNoAttachments = 77;    // second slot: none

// The second image slot of an item. Only documents with an attachment folder
// show it: items that own attachment files, and all the others.
enum class AttachmentMarker : std::uint8_t { None, Owns, OwnsNot };

class ItemTree;

class TreeItem {
  public:
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;
    ~TreeItem();

    TItemsData data;
    AttachmentMarker marker = AttachmentMarker::None;
    bool expanded = false;

    TStructItemData& record() { return data.Data; }
    const TStructItemData& record() const { return data.Data; }

    // nullptr for a top-level item (the root among them).
    TreeItem* parent() const;
    std::size_t childCount() const { return children_.size(); }
    // nullptr when i is out of range.
    TreeItem* child(std::size_t i) const;
    TreeItem* firstChild() const { return child(0); }
    TreeItem* lastChild() const;
    // Position among its siblings (top-level items count among themselves).
    std::size_t index() const;
    TreeItem* nextSibling() const;
    TreeItem* prevSibling() const;
    // 0 for the root (and any top-level item), 1 for its children, ...
    int level() const;
    // True when the item lies somewhere below `ancestor` (not the item itself).
    bool isBelow(const TreeItem* ancestor) const;

  private:
    friend class ItemTree;
    TreeItem() = default;
    explicit TreeItem(TItemsData d) : data(std::move(d)) {}

    TreeItem* parent_ = nullptr;  // the tree's hidden top for top-level items
    bool isTop_ = false;          // the hidden top that holds the top-level items
    std::vector<std::unique_ptr<TreeItem>> children_;
    mutable std::size_t indexHint_ = 0;  // where index() last found the item
};

class ItemTree {
  public:
    ItemTree();
    ~ItemTree();
    ItemTree(ItemTree&&) noexcept;
    ItemTree& operator=(ItemTree&&) noexcept;
    ItemTree(const ItemTree&) = delete;
    ItemTree& operator=(const ItemTree&) = delete;

    // The first top-level item, nullptr for an empty tree.
    TreeItem* root() const;
    bool empty() const { return count_ == 0; }
    // Number of items, the root included.
    std::size_t count() const { return count_; }
    std::size_t topLevelCount() const;
    TreeItem* topLevel(std::size_t i) const;

    // Removes every item.
    void clear();
    // Makes the root of an empty tree: kind 0, the given name. Returns the
    // existing root when there is one.
    TreeItem* createRoot(std::string_view name);

    TreeItem* addTopLevel(TItemsData data);
    // A top-level item with an empty record, made in place (a record is large:
    // the reader fills it where it stays).
    TreeItem* addEmptyTopLevel();
    // parent nullptr: among the top-level items.
    TreeItem* addLastChild(TreeItem* parent, TItemsData data);
    TreeItem* addFirstChild(TreeItem* parent, TItemsData data);
    // position is clamped to the number of children.
    TreeItem* insertChild(TreeItem* parent, std::size_t position, TItemsData data);

    // Moves an item with its subtree to the end of newParent's children
    // (nullptr: the end of the top-level items). Refused (false) when
    // newParent is the item itself or lies below it.
    bool moveToEnd(TreeItem* item, TreeItem* newParent);
    // Sets the item's position among its siblings (clamped to the last).
    bool moveToPosition(TreeItem* item, std::size_t position);
    // Deletes the item with its subtree.
    void remove(TreeItem* item);

    // Items in tree order: depth first, parents before children, the
    // top-level items one after another.
    std::vector<TreeItem*> treeOrder() const;
    template <class F>
    void forEachInTreeOrder(F&& f) const;
    // The item that follows in tree order, nullptr after the last.
    TreeItem* nextInTreeOrder(const TreeItem* item) const;
    TreeItem* itemAt(std::size_t absoluteIndex) const;
    // Position in tree order; count() when the item is not in this tree.
    std::size_t absoluteIndex(const TreeItem* item) const;
    // The first item after the root, in tree order, whose ID is id.
    TreeItem* findByID(std::int32_t id) const;
    // The highest ID of all items but the root; 0 when there is none.
    std::int32_t highestID() const;

    // Nests the items that stand flat after the root (in file order, each with
    // the ID, PID and BID of the file): every item moves to the end of its
    // parent's children, then siblings are ordered along their BID chains.
    // An item whose parent cannot be found, is itself, or lies in its own
    // subtree (a cycle) goes under a container named unknownName (kind 0, the
    // root's first child, made when first needed, with an ID above every
    // other). Returns the container or nullptr. Does nothing without a root.
    TreeItem* RebuildTreeFromList(std::string_view unknownName);

  private:
    TreeItem* attach(TreeItem* parent, std::size_t position, std::unique_ptr<TreeItem> item);
    std::unique_ptr<TreeItem> detach(TreeItem* item);
    TreeItem* holder(TreeItem* parent) const { return parent ? parent : top_.get(); }
    static void orderSiblingsByBID(TreeItem* parent);

    std::unique_ptr<TreeItem> top_;
    std::size_t count_ = 0;
};

template <class F>
void ItemTree::forEachInTreeOrder(F&& f) const {
    // Explicit stack of (item, next child to visit).
    std::vector<std::pair<const TreeItem*, std::size_t>> stack;
    stack.emplace_back(top_.get(), 0);
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next >= node->children_.size()) {
            stack.pop_back();
            continue;
        }
        TreeItem* item = node->children_[next++].get();
        f(item);
        if (!item->children_.empty()) stack.emplace_back(item, 0);
    }
}

}  // namespace quendral
