/*
 * Presents an ItemTree to Qt views without copying it: every index carries the raw TreeItem
 * pointer, rows come from each item's own index, and children are read from the tree on demand.
 * The model keeps no state of its own apart from the tree reference, so it learns of changes only
 * through reload, which resets all attached views. Drags carry only a format marker, not the item.
 */
#include "document/ui/ItemTreeModel.h"

#include <QMimeData>

#include "platform/CodePage.h"

namespace quendral::ui {

ItemTreeModel::ItemTreeModel(ItemTree& tree, int codePage, QString header, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), codePage_(codePage), header_(std::move(header)) {}

void ItemTreeModel::reload() {
    // With no cache to rebuild, the begin/end pair only makes views drop every index and stored
    // pointer; it has to happen before a view touches items that were deleted or moved.
    beginResetModel();
    endResetModel();
}

TreeItem* ItemTreeModel::itemOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex ItemTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 exists; a null item from child or topLevel, as for a row past the end, yields
    // an invalid index.
    if (row < 0 || column != 0) return {};
    TreeItem* item = nullptr;
    if (TreeItem* p = itemOf(parent))
        item = p->child(static_cast<std::size_t>(row));
    else
        item = tree_.topLevel(static_cast<std::size_t>(row));
    return item ? createIndex(row, 0, item) : QModelIndex();
}

QModelIndex ItemTreeModel::parent(const QModelIndex& child) const {
    const TreeItem* item = itemOf(child);
    if (!item) return {};
    TreeItem* p = item->parent();
    // A top-level item has no parent and so gets the invalid index, which places it under the
    // view's root.
    if (!p) return {};
    return createIndex(static_cast<int>(p->index()), 0, p);
}

QModelIndex ItemTreeModel::indexOf(const TreeItem* item) const {
    if (!item) return {};
    return createIndex(static_cast<int>(item->index()), 0, const_cast<TreeItem*>(item));
}

int ItemTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0) return 0;
    if (const TreeItem* p = itemOf(parent)) return static_cast<int>(p->childCount());
    return static_cast<int>(tree_.topLevelCount());
}

int ItemTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ItemTreeModel::data(const QModelIndex& index, int role) const {
    const TreeItem* item = itemOf(index);
    if (!item) return {};
    // Tooltip and display both show the name converted from the document's code page; an icon is
    // given only once an icon source is set.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromStdString(
            platform::CodePage::get(codePage_)->toUtf8(item->record().Name));
    if (role == Qt::DecorationRole && icons_) return icons_(item->record().Type);
    return {};
}

QVariant ItemTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return header_;
    return {};
}

Qt::ItemFlags ItemTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions ItemTreeModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions ItemTreeModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

QString ItemTreeModel::itemMimeType() {
    return QStringLiteral("application/x-quendral-structure-item");
}

QStringList ItemTreeModel::mimeTypes() const {
    return {itemMimeType()};
}

QMimeData* ItemTreeModel::mimeData(const QModelIndexList& indexes) const {
    // An empty selection gives null, so no drag starts; otherwise the caller owns the new
    // QMimeData, which holds only the format with empty bytes.
    if (indexes.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(itemMimeType(), QByteArray());
    return data;
}

}  // namespace quendral::ui
