#pragma once
// The results table on screen: a two-column grid (number, results) whose
// header row and data rows are drawn by the results cell painter. Rows come
// from the headless row builder; only the visible rows are built and drawn,
// so long tables scroll without delay.
#include <QAbstractScrollArea>
#include <vector>

#include "document/ui/QtResultCanvas.h"
#include "document/view/CellPainter.h"
#include "document/view/ResultsRows.h"

namespace quendral::ui {

class ResultsGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    ResultsGrid(const MarkupTexts& markup, int codePage, SymbolPictureSource pictures,
                QWidget* parent = nullptr);

    // rows must live until the next setTable; heights holds rows 0 to the row total.
    void setTable(const ResultsRows* rows, DetailMode mode, std::vector<int> heights,
                  int numberColumnWidthPx);
    std::int32_t rowTotal() const;
    int rowHeightPx(int row) const;
    int columnWidthPx(int col) const;

    // Data rows are 1 to the row total; columns 0 (number) and 1 (results).
    CopySelection selection() const;
    void setSelection(int col1, int row1, int col2, int row2);
    void selectAll();
    int topRow() const;
    void setTopRow(int row);

    // Captions of the popup menu's Copy and Select All entries.
    void setMenuTexts(const QString& copy, const QString& selectAll) {
        copyText_ = copy;
        selectAllText_ = selectAll;
    }

    // Draws the visible part of the table into painter (offscreen pictures).
    void paintTable(QPainter& painter, const QRect& area, bool focused) const;

  signals:
    void copyRequested();
    void selectAllRequested();
    void focusEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void updateScrollBars();
    // Row and column under a viewport point (row 0 for the header).
    std::pair<int, int> cellAt(const QPoint& point) const;
    int rowTop(int row) const;  // in table pixels, the header excluded
    void ensureVisible(int row);
    void moveCurrent(int col, int row, bool extend);
    bool inSelection(int col, int row) const;

    const MarkupTexts& markup_;
    int codePage_;
    SymbolPictureSource pictures_;
    const ResultsRows* rows_ = nullptr;
    DetailMode mode_ = DetailMode::Full;
    std::vector<int> heights_{ResultsRows::kDefaultRowHeightPx};
    std::vector<long long> offsets_;  // top of data row r (1-based) at offsets_[r - 1]
    long long totalHeight_ = 0;
    int numberWidth_ = 40;
    QString copyText_ = "Copy";
    QString selectAllText_ = "Select All";
    int anchorCol_ = 0, anchorRow_ = 1, currentCol_ = 0, currentRow_ = 1;
};

}  // namespace quendral::ui
