#pragma once
// The structure tree of a document as a Qt item model: one column, the item
// names, the root ("AllItems_15") as the only top-level row.
#include <QAbstractItemModel>
#include <QIcon>
#include <functional>

#include "document/ItemTree.h"

namespace quendral::ui {

class ItemTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    ItemTreeModel(ItemTree& tree, int codePage, QString header, QObject* parent = nullptr);

    // Icon of an item kind (the main window's image list); none by default.
    void setIconSource(std::function<QIcon(std::int32_t kind)> icons) { icons_ = std::move(icons); }
    // After the tree changed in a way the model did not see.
    void reload();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Items are dragged as a whole subtree; the window that receives the drop
    // finds the dragged item as the selected item of the source tree, so the
    // data carries nothing but its format.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    static QString itemMimeType();

    TreeItem* itemOf(const QModelIndex& index) const;
    QModelIndex indexOf(const TreeItem* item) const;

  private:
    ItemTree& tree_;
    int codePage_;
    QString header_;
    std::function<QIcon(std::int32_t)> icons_;
};

}  // namespace quendral::ui
