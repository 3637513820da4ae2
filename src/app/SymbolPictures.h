#pragma once
// The small pictures that result text shows for its symbol codes: RCD test
// kinds and multipliers, inspection outcomes, check boxes, load
// characteristics. Each picture has the size the results table reserves for
// it; all are drawn here, pixel by pixel where they are small.
#include <QPixmap>
#include <span>
#include <string_view>

namespace quendral::app {

struct SymbolPictureInfo {
    std::string_view name;  // e.g. "imPass"
    int widthPx;
    int heightPx;
};

// All 68 pictures, in a fixed order.
std::span<const SymbolPictureInfo> SymbolPictureList();

// The picture of a name; a null pixmap for an unknown name. Pictures are made
// once and kept.
QPixmap SymbolPicture(std::string_view name);

}  // namespace quendral::app
