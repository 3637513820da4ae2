/*
 * Shows a results table as a scrollable two-column grid whose vertical scrolling works in pixels,
 * not rows. setTable stores the row source, the per-row heights and the number-column width, and
 * builds offsets_, a running sum of data-row heights. Every scroll, hit-test and paint step
 * searches offsets_ with upper_bound. Painting builds texts only for the rows from the one under
 * the scroll position down to the viewport's bottom, hands each cell to DrawResultCell through a
 * QtResultCanvas, and draws the fixed header row last. Mouse and keys move a current cell while an
 * anchor stays put unless Shift is held, and the two span the selection; Copy and Select All are
 * only signalled outward.
 */
#include "document/ui/ResultsGrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace quendral::ui {

namespace {
// Each cell draws only its own right and bottom edge in this colour, so the left and top edges of
// a cell come from its neighbours.
const QColor kGridLine(192, 192, 192);
}

ResultsGrid::ResultsGrid(const MarkupTexts& markup, int codePage, SymbolPictureSource pictures,
                         QWidget* parent)
    : QAbstractScrollArea(parent),
      markup_(markup),
      codePage_(codePage),
      pictures_(std::move(pictures)) {
    setFocusPolicy(Qt::StrongFocus);
    // Column 1 always stretches to the viewport's width, so there is nothing to scroll sideways
    // and the horizontal bar is kept at range 0 and hidden.
    horizontalScrollBar()->setRange(0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The base palette colour fills any part of the viewport below the last row.
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void ResultsGrid::setTable(const ResultsRows* rows, DetailMode mode, std::vector<int> heights,
                           int numberColumnWidthPx) {
    rows_ = rows;
    mode_ = mode;
    heights_ = std::move(heights);
    // An empty heights vector still gets a default-height header row, so rowHeightPx(0) stays
    // valid and offsets_ ends up empty.
    if (heights_.empty()) heights_.push_back(ResultsRows::kDefaultRowHeightPx);
    numberWidth_ = numberColumnWidthPx;
    offsets_.clear();
    long long y = 0;
    // heights_[0] is the header, so offsets_ gets one entry per data row, the sum of the data
    // heights above it; e.g. heights {20, 16, 32, 16} give offsets_ {0, 16, 48} and totalHeight_
    // 64.
    for (std::size_t r = 1; r < heights_.size(); ++r) {
        offsets_.push_back(y);
        y += heights_[r];
    }
    totalHeight_ = y;
    // max with 1 keeps clamp's bounds ordered when the table has no rows; the selection then rests
    // on row 1. Clamping also keeps a selection valid after a switch to a shorter table.
    const int last = std::max(1, rowTotal());
    anchorRow_ = std::clamp(anchorRow_, 1, last);
    currentRow_ = std::clamp(currentRow_, 1, last);
    updateScrollBars();
    viewport()->update();
}

std::int32_t ResultsGrid::rowTotal() const {
    return rows_ ? rows_->rowTotal() : 0;
}

int ResultsGrid::rowHeightPx(int row) const {
    // Rows outside heights_, negatives included, count as 0 pixels high instead of failing.
    if (row < 0 || static_cast<std::size_t>(row) >= heights_.size()) return 0;
    return heights_[static_cast<std::size_t>(row)];
}

int ResultsGrid::columnWidthPx(int col) const {
    // Only the number column has a fixed width; the results column takes whatever the viewport
    // leaves, never less than 0.
    if (col == 0) return numberWidth_;
    return std::max(0, viewport()->width() - numberWidth_);
}

CopySelection ResultsGrid::selection() const {
    // Anchor and current are ordered into Left <= Right and Top <= Bottom, whichever way the user
    // dragged.
    return {std::min(anchorCol_, currentCol_), std::max(anchorCol_, currentCol_),
            std::min(anchorRow_, currentRow_), std::max(anchorRow_, currentRow_)};
}

void ResultsGrid::setSelection(int col1, int row1, int col2, int row2) {
    const int last = std::max(1, rowTotal());
    anchorCol_ = std::clamp(col1, 0, 1);
    currentCol_ = std::clamp(col2, 0, 1);
    anchorRow_ = std::clamp(row1, 1, last);
    currentRow_ = std::clamp(row2, 1, last);
    viewport()->update();
}

void ResultsGrid::selectAll() {
    setSelection(0, 1, 1, std::max(1, rowTotal()));
}

int ResultsGrid::rowTop(int row) const {
    // Rows past the end get the last data row's top. The result is capped at INT32_MAX because
    // scroll bar values are int while offsets_ holds 64-bit sums.
    if (row < 1 || offsets_.empty()) return 0;
    const std::size_t i =
        std::min<std::size_t>(static_cast<std::size_t>(row) - 1, offsets_.size() - 1);
    return static_cast<int>(std::min<long long>(offsets_[i], INT32_MAX));
}

int ResultsGrid::topRow() const {
    if (offsets_.empty()) return 1;
    const long long y = verticalScrollBar()->value();
    // upper_bound finds the first row whose top lies past the scroll value, and its index is the
    // 1-based number of the row that contains that value; e.g. offsets_ {0, 16, 48} and value 20
    // stop at 48, index 2, so row 2.
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), y);
    return static_cast<int>(std::max<std::ptrdiff_t>(1, it - offsets_.begin()));
}

void ResultsGrid::setTopRow(int row) {
    verticalScrollBar()->setValue(rowTop(row));
}

void ResultsGrid::updateScrollBars() {
    // The header row stays fixed, so only the height below it counts as visible. The range lets
    // the last row's bottom reach the viewport's bottom, the page step is that visible height and
    // a single step is one default row.
    const int visible = std::max(0, viewport()->height() - rowHeightPx(0));
    const long long range = std::max<long long>(0, totalHeight_ - visible);
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<long long>(range, INT32_MAX)));
    verticalScrollBar()->setPageStep(std::max(1, visible));
    verticalScrollBar()->setSingleStep(ResultsRows::kDefaultRowHeightPx);
}

void ResultsGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The visible height changes with the size, so the scroll range and page step are recomputed.
    updateScrollBars();
}

bool ResultsGrid::inSelection(int col, int row) const {
    const CopySelection s = selection();
    return col >= s.Left && col <= s.Right && row >= s.Top && row <= s.Bottom;
}

// Works with any painter: paintEvent passes the viewport, and other callers may pass an offscreen
// painter and area. Column 0 spans 0 to numberWidth_ and column 1 spans from there to the area's
// width. Selected cells are highlighted only when focused is true.
void ResultsGrid::paintTable(QPainter& painter, const QRect& area, bool focused) const {
    QtResultCanvas canvas(painter, codePage_, pictures_);
    const int width = area.width();
    const int h0 = rowHeightPx(0);
    const int x1 = numberWidth_;
    const int x2 = width;
    auto cellContext = [&](int row, int col, int top, int height) {
        CellPaintContext c;
        c.Target = PaintTarget::Tabela;
        c.Rect = {col == 0 ? 0 : x1, top, col == 0 ? x1 : x2, top + height};
        c.RowHeightPx = height;
        c.Row = row;
        c.Col = col;
        c.Mode = mode_;
        c.Selected = focused && row > 0 && inSelection(col, row);
        c.RowTotal = rows_ ? rows_->rowTotal() : 0;
        c.CodePage = codePage_;
        return c;
    };
    auto drawCell = [&](const std::vector<std::string>& lines, const CellPaintContext& c,
                        const QColor& base) {
        // CellRect edges are exclusive, so the QRect is built from inclusive corners one pixel in.
        // The clip keeps DrawResultCell inside the cell, and save/restore keeps clip and pen from
        // carrying into the next cell.
        const QRect rect(QPoint(c.Rect.Left, c.Rect.Top),
                         QPoint(c.Rect.Right - 1, c.Rect.Top + c.RowHeightPx - 1));
        painter.save();
        painter.setClipRect(rect);
        painter.fillRect(rect, base);
        DrawResultCell(lines, c, markup_, &canvas, nullptr);
        painter.setPen(kGridLine);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.restore();
    };

    // Data rows below the fixed header row.
    const long long scroll = verticalScrollBar()->value();
    // Rows are clipped below the header so a partly scrolled row cannot paint over it. The walk
    // starts at the row under the scroll value and stops at the first row whose top lies below the
    // area, so only visible rows are built.
    if (rows_ && !offsets_.empty()) {
        auto it = std::upper_bound(offsets_.begin(), offsets_.end(), scroll);
        int row = static_cast<int>(std::max<std::ptrdiff_t>(1, it - offsets_.begin()));
        painter.save();
        painter.setClipRect(QRect(0, h0, width, std::max(0, area.height() - h0)));
        for (; row <= rows_->rowTotal(); ++row) {
            // Table pixels become viewport pixels as header height plus the row's offset minus the
            // scroll; e.g. h0 20, offset 48 and scroll 40 put row 3 at y 28.
            const long long top = h0 + offsets_[static_cast<std::size_t>(row) - 1] - scroll;
            if (top >= area.height()) break;
            const int height = rowHeightPx(row);
            const std::vector<std::string> lines = rows_->BuildRowTexts(row, mode_, markup_.Texts);
            for (int col = 0; col < 2; ++col)
                drawCell(lines, cellContext(row, col, static_cast<int>(top), height), Qt::white);
        }
        painter.restore();
    }
    // The header is drawn last and with no texts; for row 0 DrawResultCell draws the captions
    // itself.
    const QColor headerColour = palette().color(QPalette::Button);
    for (int col = 0; col < 2; ++col)
        drawCell({}, cellContext(0, col, 0, h0), headerColour);
}

void ResultsGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    paintTable(painter, viewport()->rect(), hasFocus());
}

std::pair<int, int> ResultsGrid::cellAt(const QPoint& p) const {
    // Points in the header map to row 0, which the mouse handlers ignore. Other points are shifted
    // by the scroll value into table pixels and looked up the same way topRow does it; points
    // below the last row clamp to the last row.
    const int col = p.x() < numberWidth_ ? 0 : 1;
    if (p.y() < rowHeightPx(0)) return {0, col};
    const long long y =
        p.y() - rowHeightPx(0) + static_cast<long long>(verticalScrollBar()->value());
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), y);
    int row = static_cast<int>(it - offsets_.begin());
    row = std::clamp(row, 1, std::max(1, rowTotal()));
    return {row, col};
}

void ResultsGrid::ensureVisible(int row) {
    // Scrolls as little as needed: up to the row's top when it lies above the view, otherwise
    // until its bottom meets the visible bottom. The scroll never goes past the row's top, so a
    // row taller than the view still shows its start.
    const int visible = std::max(0, viewport()->height() - rowHeightPx(0));
    const int top = rowTop(row);
    const int bottom = top + rowHeightPx(row);
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + visible)
        bar->setValue(std::min(top, bottom - visible));
}

void ResultsGrid::moveCurrent(int col, int row, bool extend) {
    // Without extend the anchor follows the current cell and the selection collapses to one cell.
    // With extend only the current cell moves, so the selection grows or shrinks from the anchor.
    currentCol_ = std::clamp(col, 0, 1);
    currentRow_ = std::clamp(row, 1, std::max(1, rowTotal()));
    if (!extend) {
        anchorCol_ = currentCol_;
        anchorRow_ = currentRow_;
    }
    ensureVisible(currentRow_);
    viewport()->update();
}

void ResultsGrid::mousePressEvent(QMouseEvent* event) {
    // Focus is taken for any button, so keys and the menu work after a right click; only left
    // presses move the selection, and Shift extends it.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    const auto [row, col] = cellAt(event->position().toPoint());
    if (row == 0) return;
    moveCurrent(col, row, event->modifiers() & Qt::ShiftModifier);
}

void ResultsGrid::mouseMoveEvent(QMouseEvent* event) {
    // A drag with the left button held always extends from the anchor set by the press.
    if (!(event->buttons() & Qt::LeftButton)) return;
    const auto [row, col] = cellAt(event->position().toPoint());
    if (row == 0) return;
    moveCurrent(col, row, true);
}

void ResultsGrid::keyPressEvent(QKeyEvent* event) {
    // Copy and Select All are only signalled; the owner builds the copy text and decides whether
    // to call selectAll.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        emit selectAllRequested();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Page Up and Page Down move by the number of default-height rows that fit below the header,
    // at least one, whatever the real row heights are.
    const int page =
        std::max(1, (viewport()->height() - rowHeightPx(0)) / ResultsRows::kDefaultRowHeightPx);
    switch (event->key()) {
        case Qt::Key_Up:
            moveCurrent(currentCol_, currentRow_ - 1, extend);
            break;
        case Qt::Key_Down:
            moveCurrent(currentCol_, currentRow_ + 1, extend);
            break;
        case Qt::Key_Left:
            moveCurrent(currentCol_ - 1, currentRow_, extend);
            break;
        case Qt::Key_Right:
            moveCurrent(currentCol_ + 1, currentRow_, extend);
            break;
        case Qt::Key_PageUp:
            moveCurrent(currentCol_, currentRow_ - page, extend);
            break;
        case Qt::Key_PageDown:
            moveCurrent(currentCol_, currentRow_ + page, extend);
            break;
        case Qt::Key_Home:
            moveCurrent(currentCol_, 1, extend);
            break;
        case Qt::Key_End:
            // With an empty table rowTotal is 0, and moveCurrent clamps that to row 1.
            moveCurrent(currentCol_, rowTotal(), extend);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            break;
    }
}

void ResultsGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The selection highlight depends on focus, so the whole viewport is repainted on every focus
    // change.
    viewport()->update();
    emit focusEntered();
}

void ResultsGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ResultsGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The entries emit the same signals as the keys. exec blocks until the menu closes, so the
    // menu on the stack outlives its use.
    menu.addAction(copyText_, this, &ResultsGrid::copyRequested);
    menu.addAction(selectAllText_, this, &ResultsGrid::selectAllRequested);
    menu.exec(event->globalPos());
}

}  // namespace quendral::ui
