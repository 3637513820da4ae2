/*
 * Keeps the document's items as an owned tree below a hidden top node. The top's children are the
 * top-level items, the first of them the root, and every node owns its children through
 * unique_ptr. Each insertion raises count_, remove lowers it by the size of the removed subtree,
 * and moves use detach and attach without changing it. Each node caches its position in
 * indexHint_, which index() checks before searching. After loading, RebuildTreeFromList hangs the
 * flat top-level items under the items their PIDs name and orders siblings along their BID chains.
 */
#include "document/ItemTree.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

namespace quendral {

// ---- TreeItem ----------------------------------------------------------------

TreeItem::~TreeItem() {
    // Free the subtree without recursion: a chain of nested items as deep as a
    // damaged file makes it must not exhaust the stack.
    std::vector<std::unique_ptr<TreeItem>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<TreeItem> node = std::move(pending.back());
        pending.pop_back();
        // The popped node hands its children to pending before it is destroyed at the end of this
        // pass. Its own destructor therefore finds nothing to free.
        for (auto& c : node->children_)
            pending.push_back(std::move(c));
        node->children_.clear();
    }
}

// The top node is hidden: a top-level item reports no parent, so its level() is 0.
TreeItem* TreeItem::parent() const {
    if (!parent_ || parent_->isTop_) return nullptr;
    return parent_;
}

TreeItem* TreeItem::child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
}

TreeItem* TreeItem::lastChild() const {
    return children_.empty() ? nullptr : children_.back().get();
}

std::size_t TreeItem::index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    // Inserting or erasing a sibling leaves later hints stale; a stale hint falls through to the
    // search, which stores the new position.
    if (indexHint_ < siblings.size() && siblings[indexHint_].get() == this) return indexHint_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) {
            indexHint_ = i;
            return i;
        }
    return 0;
}

TreeItem* TreeItem::nextSibling() const {
    if (!parent_) return nullptr;
    return parent_->child(index() + 1);
}

TreeItem* TreeItem::prevSibling() const {
    if (!parent_) return nullptr;
    const std::size_t i = index();
    return i == 0 ? nullptr : parent_->child(i - 1);
}

int TreeItem::level() const {
    int level = 0;
    for (const TreeItem* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

// Starts at the parent, so an item is not below itself. The walk stops at the top node.
bool TreeItem::isBelow(const TreeItem* ancestor) const {
    if (!ancestor) return false;
    for (const TreeItem* p = parent_; p && !p->isTop_; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// ---- ItemTree ----------------------------------------------------------------

ItemTree::ItemTree() : top_(new TreeItem(TItemsData{})) {
    top_->isTop_ = true;
}
ItemTree::~ItemTree() = default;
// The moved-from tree gets a fresh empty top node, so it stays usable.
ItemTree::ItemTree(ItemTree&& other) noexcept
    : top_(std::exchange(other.top_, std::unique_ptr<TreeItem>(new TreeItem(TItemsData{})))),
      count_(std::exchange(other.count_, 0)) {
    other.top_->isTop_ = true;
}
ItemTree& ItemTree::operator=(ItemTree&& other) noexcept {
    if (this != &other) {
        std::swap(top_, other.top_);
        std::swap(count_, other.count_);
        // After the swap, other holds this tree's old items; clearing it frees them.
        other.clear();
    }
    return *this;
}

TreeItem* ItemTree::root() const {
    return top_->child(0);
}
std::size_t ItemTree::topLevelCount() const {
    return top_->children_.size();
}
TreeItem* ItemTree::topLevel(std::size_t i) const {
    return top_->child(i);
}

void ItemTree::clear() {
    top_->children_.clear();
    count_ = 0;
}

// An existing root is returned as it is, whatever its name. Otherwise the tree has no top-level
// items, so the new item becomes child 0 and with it the root.
TreeItem* ItemTree::createRoot(std::string_view name) {
    if (TreeItem* r = root()) return r;
    TItemsData data;
    data.Data.Type = ikRoot;
    data.Data.Name.assign(name);
    return addTopLevel(std::move(data));
}

TreeItem* ItemTree::attach(TreeItem* parent, std::size_t position, std::unique_ptr<TreeItem> item) {
    TreeItem* p = holder(parent);
    // A position past the end appends. Hints of the siblings after it go stale and are repaired by
    // index().
    position = std::min(position, p->children_.size());
    item->parent_ = p;
    item->indexHint_ = position;
    TreeItem* raw = item.get();
    p->children_.insert(p->children_.begin() + static_cast<std::ptrdiff_t>(position),
                        std::move(item));
    return raw;
}

// Ownership passes to the caller, and count_ is unchanged; remove or a later attach decides what
// happens to the item.
std::unique_ptr<TreeItem> ItemTree::detach(TreeItem* item) {
    TreeItem* p = item->parent_;
    const std::size_t i = item->index();
    std::unique_ptr<TreeItem> owned = std::move(p->children_[i]);
    p->children_.erase(p->children_.begin() + static_cast<std::ptrdiff_t>(i));
    owned->parent_ = nullptr;
    return owned;
}

TreeItem* ItemTree::addTopLevel(TItemsData data) {
    return addLastChild(nullptr, std::move(data));
}

TreeItem* ItemTree::addEmptyTopLevel() {
    ++count_;
    return attach(nullptr, top_->children_.size(), std::unique_ptr<TreeItem>(new TreeItem()));
}

TreeItem* ItemTree::addLastChild(TreeItem* parent, TItemsData data) {
    return insertChild(parent, holder(parent)->children_.size(), std::move(data));
}

TreeItem* ItemTree::addFirstChild(TreeItem* parent, TItemsData data) {
    return insertChild(parent, 0, std::move(data));
}

TreeItem* ItemTree::insertChild(TreeItem* parent, std::size_t position, TItemsData data) {
    ++count_;
    return attach(parent, position, std::unique_ptr<TreeItem>(new TreeItem(std::move(data))));
}

bool ItemTree::moveToEnd(TreeItem* item, TreeItem* newParent) {
    if (!item || item == newParent) return false;
    // Moving an item under its own descendant would detach the subtree that holds the new parent.
    if (newParent && newParent->isBelow(item)) return false;
    TreeItem* target = holder(newParent);
    auto owned = detach(item);
    attach(newParent, target->children_.size(), std::move(owned));
    return true;
}

bool ItemTree::moveToPosition(TreeItem* item, std::size_t position) {
    if (!item || !item->parent_) return false;
    TreeItem* p = item->parent_;
    auto owned = detach(item);
    // The position counts the siblings after the item has been taken out. For [a, b, c], moving a
    // to 2 gives [b, c, a].
    position = std::min(position, p->children_.size());
    owned->parent_ = p;
    owned->indexHint_ = position;
    p->children_.insert(p->children_.begin() + static_cast<std::ptrdiff_t>(position),
                        std::move(owned));
    return true;
}

void ItemTree::remove(TreeItem* item) {
    if (!item || !item->parent_) return;
    std::size_t removed = 0;
    // Counts the item and all its descendants before they are freed. An item with two children
    // removes 3 from count_, and min keeps count_ from going below 0.
    std::vector<const TreeItem*> stack{item};
    while (!stack.empty()) {
        const TreeItem* n = stack.back();
        stack.pop_back();
        ++removed;
        for (const auto& c : n->children_)
            stack.push_back(c.get());
    }
    detach(item);  // freed here
    count_ -= std::min(removed, count_);
}

std::vector<TreeItem*> ItemTree::treeOrder() const {
    std::vector<TreeItem*> items;
    items.reserve(count_);
    forEachInTreeOrder([&](TreeItem* item) { items.push_back(item); });
    return items;
}

TreeItem* ItemTree::nextInTreeOrder(const TreeItem* item) const {
    if (!item) return nullptr;
    if (TreeItem* c = item->firstChild()) return c;
    // Pre-order: with no child, the next item is the next sibling of the nearest item upward that
    // has one. The climb stops at the top node, so the last item gives nullptr.
    for (const TreeItem* n = item; n && !n->isTop_; n = n->parent_)
        if (TreeItem* s = n->nextSibling()) return s;
    return nullptr;
}

// The whole tree is visited even after a match; an index past the end gives nullptr.
TreeItem* ItemTree::itemAt(std::size_t absoluteIndex) const {
    std::size_t i = 0;
    TreeItem* found = nullptr;
    forEachInTreeOrder([&](TreeItem* item) {
        if (!found && i++ == absoluteIndex) found = item;
    });
    return found;
}

// An item that is not found gives count_.
std::size_t ItemTree::absoluteIndex(const TreeItem* item) const {
    std::size_t i = 0, found = count_;
    forEachInTreeOrder([&](TreeItem* t) {
        if (t == item) found = i;
        ++i;
    });
    return found;
}

// The root is never matched, and the first match in the order of forEachInTreeOrder wins.
TreeItem* ItemTree::findByID(std::int32_t id) const {
    TreeItem* found = nullptr;
    const TreeItem* r = root();
    forEachInTreeOrder([&](TreeItem* item) {
        if (!found && item != r && item->record().ID == id) found = item;
    });
    return found;
}

// Starts at 0, so a tree with only negative IDs, or with no items but the root, gives 0.
std::int32_t ItemTree::highestID() const {
    std::int32_t highest = 0;
    const TreeItem* r = root();
    forEachInTreeOrder([&](TreeItem* item) {
        if (item != r) highest = std::max(highest, item->record().ID);
    });
    return highest;
}

void ItemTree::orderSiblingsByBID(TreeItem* parent) {
    auto& children = parent->children_;
    const std::size_t n = children.size();
    if (n < 2) return;
    // Position j takes the first child (at j or later) whose BID is the ID of
    // the child placed before it (-1 for position 0); when none matches, the
    // child at j stays. Children not yet placed keep their relative order, so
    // "the first at j or later" is the first unplaced one in the old order.
    std::unordered_map<std::int32_t, std::vector<std::size_t>> byBID;
    // Built from the back, so each list holds its earliest index at the back, where pop_back takes
    // it. Children [C (ID 3, BID 2), A (ID 1, BID -1), B (ID 2, BID 1)] become [A, B, C].
    for (std::size_t i = n; i-- > 0;)
        byBID[children[i]->record().BID].push_back(i);
    std::vector<bool> placed(n, false);
    std::vector<std::unique_ptr<TreeItem>> ordered;
    ordered.reserve(n);
    std::size_t firstUnplaced = 0;
    std::int32_t previousID = -1;
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t take = n;
        auto it = byBID.find(previousID);
        if (it != byBID.end()) {
            auto& candidates = it->second;  // reversed: the earliest at the back
            // Indexes already placed by the fallback are dropped only when they are met here.
            while (!candidates.empty() && placed[candidates.back()])
                candidates.pop_back();
            if (!candidates.empty()) {
                take = candidates.back();
                candidates.pop_back();
                previousID = children[take]->record().ID;
            }
        }
        if (take == n) {
            // Fewer than n children have been placed at this point, so an unplaced one is always
            // found; firstUnplaced only moves forward.
            while (placed[firstUnplaced])
                ++firstUnplaced;
            take = firstUnplaced;
        }
        placed[take] = true;
        ordered.push_back(std::move(children[take]));
    }
    children = std::move(ordered);
    // Every child has moved, so each hint is set anew.
    for (std::size_t i = 0; i < n; ++i)
        children[i]->indexHint_ = i;
}

// Expects the root as top-level item 0, with every later top-level item flat in file order.
// Returns the container made for items without a usable parent, or nullptr when every item found
// one.
TreeItem* ItemTree::RebuildTreeFromList(std::string_view unknownName) {
    TreeItem* r = root();
    if (!r) return nullptr;

    // Take the flat items out, in file order.
    std::vector<std::unique_ptr<TreeItem>> pending;
    // The root exists, so the top node has at least one child and the subtraction cannot wrap.
    pending.reserve(top_->children_.size() - 1);
    for (std::size_t i = 1; i < top_->children_.size(); ++i)
        pending.push_back(std::move(top_->children_[i]));
    top_->children_.resize(1);

    // Candidate parents by ID, in file order. The original tree searched in
    // tree order; for IDs that occur once both agree, and with duplicates the
    // first item of the file wins, as it does for every document written with
    // distinct IDs.
    std::unordered_map<std::int32_t, std::vector<TreeItem*>> byID;
    std::int32_t highest = 0;
    for (auto& item : pending) {
        byID[item->record().ID].push_back(item.get());
        highest = std::max(highest, item->record().ID);
    }

    TreeItem* container = nullptr;
    for (auto& owned : pending) {
        TreeItem* item = owned.get();
        TreeItem* parent = nullptr;
        const std::int32_t pid = item->record().PID;
        // PID -1 puts the item directly under the root.
        if (pid == -1) {
            parent = r;
        } else if (auto it = byID.find(pid); it != byID.end()) {
            // Never the item itself or one of its own descendants: that is a
            // cycle in the file, and moving there would lose the subtree.
            for (TreeItem* c : it->second)
                if (c != item && !c->isBelow(item)) {
                    // If A's PID names B and B's PID names A, A goes under B first. Then A is
                    // below B, so B finds no parent and goes into the container.
                    parent = c;
                    break;
                }
        }
        if (!parent) {
            if (!container) {
                TItemsData data;
                data.Data.Type = ikRoot;
                data.Data.Name.assign(unknownName);
                data.Data.Number = "1";
                // One above the highest ID in the file, so the container does not share an ID; at
                // the int32 maximum it reuses that value.
                data.Data.ID =
                    highest < std::numeric_limits<std::int32_t>::max() ? highest + 1 : highest;
                container = insertChild(r, 0, std::move(data));
            }
            parent = container;
        }
        // Items are appended in file order; their final order among siblings comes from the BID
        // pass below.
        TreeItem* p = holder(parent);
        owned->parent_ = p;
        owned->indexHint_ = p->children_.size();
        p->children_.push_back(std::move(owned));
    }

    // Order the children of every item along their BID chains.
    std::vector<TreeItem*> stack{r};
    // A stack instead of recursion, so a deep tree cannot exhaust the call stack. The container
    // sits under the root, so its children are ordered too.
    while (!stack.empty()) {
        TreeItem* node = stack.back();
        stack.pop_back();
        orderSiblingsByBID(node);
        for (auto& c : node->children_)
            stack.push_back(c.get());
    }
    return container;
}

}  // namespace quendral
