#pragma once
// Helpers the protocol editors and print pages share: the enabled state of an
// editor's page navigation, the conversion of page-setup margins to the whole
// millimetres of the print pages, and text drawn at an angle.
#include <cstdint>

class QAction;
class QPainter;
class QString;
class QWidget;

namespace quendral::app {

struct ProtocolNavState {
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    bool operator==(const ProtocolNavState&) const = default;
};

// Pages are numbered from 1; a page count of 0 disables everything.
ProtocolNavState ProtocolNavButtonStates(int pageCount, int currentPage);

// The eight navigation controls of one editor: tool buttons and menu entries
// for first, previous, next and last page. Null entries are skipped.
struct ProtocolNavControls {
    QWidget* buttons[4] = {};
    QAction* entries[4] = {};
};
void UpdateProtocolNavButtons(const ProtocolNavControls& controls, int pageCount, int currentPage);

// A page-setup margin in hundredths of a millimetre as whole millimetres,
// halves rounded to the even number: 2500 -> 25, 250 -> 2, 350 -> 4.
std::int32_t MarginHundredthMmToMm(std::int32_t marginHundredthMm);

struct PageMarginsMm {
    std::int32_t leftMm = 10;
    std::int32_t topMm = 10;
};
// Left and top margins of a print page from its family's page-setup margins.
PageMarginsMm ProtocolPageMargins(std::int32_t leftHundredthMm, std::int32_t topHundredthMm);

// Draws `text` with the painter's font turned counter-clockwise by
// `angleTenthDegrees` (900 draws upwards), the top-left corner of the text at
// (x, y), on a transparent background. Does nothing while the program ends.
void TextOutRotated(QPainter& painter, std::int32_t x, std::int32_t y, const QString& text,
                    std::uint16_t angleTenthDegrees);

}  // namespace quendral::app
