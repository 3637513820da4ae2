/*
 * Names items and places windows. NameHistory keeps typed names, newest first, and grows until
 * trim cuts it to kKept. RenameItem always stores the name and marks the document modified, then
 * uses EnclosingObject to decide whether protocol data needs a refresh.
 */
#include "document/view/ItemNaming.h"

#include <algorithm>

#include "document/view/FontMetrics.h"

namespace quendral {

void NameHistory::remember(std::string_view name) {
    // A name already in the list keeps its place; it is not moved to the front.
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return;
    names_.insert(names_.begin(), std::string(name));
}

void NameHistory::trim() {
    if (names_.size() > kKept) names_.resize(kKept);
}

bool NameEditable(const TreeItem& item, const ItemTree& tree) {
    return &item != tree.root() && !IsMeasurementKind(item.record().Type);
}

TreeItem* EnclosingObject(TreeItem& item) {
    // Only ikObject counts for the item itself, while ancestors may also be ikInstObject.
    if (item.record().Type == ikObject) return &item;
    for (TreeItem* up = item.parent(); up; up = up->parent())
        if (up->record().Type == ikObject || up->record().Type == ikInstObject) return up;
    return nullptr;
}

bool RenameItem(Document& doc, TreeItem& item, std::string_view name) {
    item.record().Name = std::string(name);
    doc.data.Modified = true;
    static constexpr std::int32_t kRefreshKinds[] = {1, 2, 5, 6, 14, 15, 16, 17, 31, 32, 33};
    const std::int32_t kind = item.record().Type;
    if (std::find(std::begin(kRefreshKinds), std::end(kRefreshKinds), kind) ==
        std::end(kRefreshKinds))
        return false;
    // True only for a listed kind that has an enclosing Object; otherwise the rename still stands.
    return EnclosingObject(item) != nullptr;
}

int CascadeOffsetPx(int openWindows, int scrollBarWidthPx) {
    // One window with a 17-pixel bar: 17 x 1.35 = 22.95, rounded to 23; two windows give 45.9, so
    // 46.
    return RoundHalfEven(static_cast<double>(openWindows) * scrollBarWidthPx * 1.35);
}

}  // namespace quendral
