#pragma once
// The painter's canvas and font metrics over Qt: the results grid on screen
// and any QPainter (printer, offscreen image). Texts are converted from the
// code page at the moment they are drawn.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string_view>

#include "document/view/FontMetrics.h"
#include "document/view/ResultCanvas.h"

class QPainter;

namespace quendral::ui {

// The picture of a symbol by its name ("imPass"); a null pixmap draws nothing.
using SymbolPictureSource = std::function<QPixmap(std::string_view name)>;

QColor ColourFromWindows(std::uint32_t colour);
// The screen font of a result-text font (fonts the system lacks fall back to
// a font of the same kind).
QFont QtFontOf(const CellFont& font);
// Text of the code page (or the Greek one for character set 161, or the
// symbol font's letters) as Unicode.
QString QtTextOf(std::string_view bytes, const CellFont& font, int codePage);

class QtFontMetricsSource : public FontMetrics {
  public:
    explicit QtFontMetricsSource(int codePage = 1252) : codePage_(codePage) {}
    int textWidthPx(const CellFont& font, std::string_view text) const override;
    int textHeightPx(const CellFont& font) const override;

  private:
    int codePage_;
};

class QtResultCanvas : public ResultCanvas {
  public:
    QtResultCanvas(QPainter& painter, int codePage, SymbolPictureSource pictures);

    void setFont(const CellFont& font) override;
    const CellFont& font() const override { return font_; }
    int textWidthPx(std::string_view text) override;
    int textHeightPx() override;
    void textOut(int x, int y, std::string_view text) override;
    void textOutRotated(int x, int y, std::string_view text, int angleTenthDeg) override;
    void fillRect(const CellRect& rect, std::uint32_t colour) override;
    void setPen(std::uint32_t colour, int widthPx) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const std::vector<CanvasPoint>& points) override;
    void drawPicture(std::int32_t symbolCode, const CellRect& target) override;

  private:
    QPainter& painter_;
    int codePage_;
    SymbolPictureSource pictures_;
    CellFont font_;
    QFont qfont_;
};

}  // namespace quendral::ui
