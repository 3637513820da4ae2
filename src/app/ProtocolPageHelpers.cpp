/*
 * Enables page navigation controls from the page count and the current page, rounds page-setup
 * margins to whole millimetres, and draws rotated text with a painter whose state is restored
 * afterwards.
 */
#include "app/ProtocolPageHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace quendral::app {

ProtocolNavState ProtocolNavButtonStates(int pageCount, int currentPage) {
    if (pageCount == 0) return {};
    // With 3 pages, page 1 enables only next and last, page 3 only first and previous, and page 2
    // all four.
    const bool back = currentPage >= 2;
    const bool forward = currentPage < pageCount;
    return {back, back, forward, forward};
}

void UpdateProtocolNavButtons(const ProtocolNavControls& controls, int pageCount, int currentPage) {
    const auto state = ProtocolNavButtonStates(pageCount, currentPage);
    // The order first, previous, next, last matches the order of the buttons and entries arrays.
    const bool enabled[4] = {state.first, state.previous, state.next, state.last};
    for (int i = 0; i < 4; ++i) {
        if (controls.buttons[i]) controls.buttons[i]->setEnabled(enabled[i]);
        if (controls.entries[i]) controls.entries[i]->setEnabled(enabled[i]);
    }
}

std::int32_t MarginHundredthMmToMm(std::int32_t marginHundredthMm) {
    const std::int64_t value = marginHundredthMm;
    std::int64_t quotient = value / 100;
    std::int64_t remainder = value % 100;
    // For -250 the quotient is -2 and the remainder -50, corrected to -3 and 50; the tie then
    // rounds to the even -2.
    if (remainder < 0) {  // floor division for negative margins
        remainder += 100;
        quotient -= 1;
    }
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) ++quotient;
    return static_cast<std::int32_t>(quotient);
}

PageMarginsMm ProtocolPageMargins(std::int32_t leftHundredthMm, std::int32_t topHundredthMm) {
    return {MarginHundredthMmToMm(leftHundredthMm), MarginHundredthMmToMm(topHundredthMm)};
}

void TextOutRotated(QPainter& painter, std::int32_t x, std::int32_t y, const QString& text,
                    std::uint16_t angleTenthDegrees) {
    if (QCoreApplication::closingDown()) return;
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.translate(x, y);
    // Screen y grows downwards, so a counter-clockwise turn is a negative angle.
    painter.rotate(-angleTenthDegrees / 10.0);
    // Drawing at the font's ascent puts the baseline one ascent below the origin, so the top of
    // the text lies at (x, y).
    painter.drawText(QPointF(0, QFontMetrics(painter.font()).ascent()), text);
    painter.restore();
    painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace quendral::app
