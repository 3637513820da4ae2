#pragma once
// Naming items in the document window: which items take a name, the history
// of typed names, the rename itself with its consequences (modified document,
// protocol data to refresh). Attachment files take the new name when the
// document is saved.
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"

namespace quendral {

// Names typed into the name box, most recent first, at most ten after a trim.
class NameHistory {
  public:
    static constexpr std::size_t kKept = 10;
    // Puts the name in front when it is not there yet.
    void remember(std::string_view name);
    // Keeps the ten most recent names (done at every selection).
    void trim();
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

// The root and measurement items keep their names.
bool NameEditable(const TreeItem& item, const ItemTree& tree);

// Sets the item's name and marks the document modified. True when the
// protocol data of the enclosing Object must be refreshed once editing ends
// (kinds 1, 2, 5, 6, 14 to 17, 31 to 33 inside an Object or an installation
// object).
bool RenameItem(Document& doc, TreeItem& item, std::string_view name);


// The Object that encloses an item (the item itself when it is one, else its
// nearest ancestor of kind 1 or 30); nullptr when there is none.
TreeItem* EnclosingObject(TreeItem& item);

// Where a new document window opens: right of and below the top-left corner
// by round(open windows x scroll-bar width x 1.35) pixels in both directions
// (23 pixels per window with the usual 17-pixel scroll bar).
int CascadeOffsetPx(int openWindows, int scrollBarWidthPx);

}  // namespace quendral
