/*
 * Lets the core's result drawing and layout run on Qt: core font descriptions, Windows colour
 * values and code-page bytes become QFont, QColor and QString. QtResultCanvas keeps the current
 * CellFont and puts its QFont on the painter, so text widths and text output follow the last
 * setFont. QtFontMetricsSource measures the same way without a painter. Symbol pictures come from
 * the optional picture source.
 */
#include "document/ui/QtResultCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "platform/CodePage.h"
#include "results/text/MarkupSymbols.h"
#include "results/text/ResultMarkup.h"

namespace quendral::ui {

// Reads the value the way Windows stores colours, red in the low byte: 0x0000FF is red and
// 0xFF0000 blue.
QColor ColourFromWindows(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QFont QtFontOf(const CellFont& f) {
    QFont font(QString::fromStdString(f.Name));
    // The style hint picks a fallback family when the named font is missing; the size is kept at 1
    // pt or more.
    if (f.Name == "Courier New")
        font.setStyleHint(QFont::TypeWriter);
    else
        font.setStyleHint(QFont::SansSerif);
    font.setPointSize(std::max(1, f.SizePt));
    font.setBold(f.Style & kStyleBold);
    font.setItalic(f.Style & kStyleItalic);
    font.setUnderline(f.Style & kStyleUnderline);
    return font;
}

QString QtTextOf(std::string_view bytes, const CellFont& font, int codePage) {
    // Symbol-font bytes become the code points of the same value, except 0xA3, which becomes
    // U+2265 (≥).
    if (font.Name == "Symbol") {
        // The few letters of the symbol font that result text uses.
        QString s;
        for (unsigned char b : bytes)
            s += b == 0xA3 ? QChar(0x2265) : QChar(b);
        return s;
    }
    // Text in the Greek charset is always decoded with code page 1253, whatever page the document
    // uses.
    const int cp = font.Charset == kCharsetGreek ? 1253 : codePage;
    return QString::fromStdString(platform::CodePage::get(cp)->toUtf8(bytes));
}

int QtFontMetricsSource::textWidthPx(const CellFont& font, std::string_view text) const {
    return QFontMetrics(QtFontOf(font)).horizontalAdvance(QtTextOf(text, font, codePage_));
}

int QtFontMetricsSource::textHeightPx(const CellFont& font) const {
    return QFontMetrics(QtFontOf(font)).height();
}

QtResultCanvas::QtResultCanvas(QPainter& painter, int codePage, SymbolPictureSource pictures)
    : painter_(painter), codePage_(codePage), pictures_(std::move(pictures)) {
    setFont(CellFont{});
}

void QtResultCanvas::setFont(const CellFont& font) {
    font_ = font;
    qfont_ = QtFontOf(font);
    painter_.setFont(qfont_);
}

int QtResultCanvas::textWidthPx(std::string_view text) {
    return painter_.fontMetrics().horizontalAdvance(QtTextOf(text, font_, codePage_));
}

int QtResultCanvas::textHeightPx() {
    return painter_.fontMetrics().height();
}

void QtResultCanvas::textOut(int x, int y, std::string_view text) {
    // save/restore keeps the text colour from replacing the pen set by setPen for lines. The
    // ascent is added because drawText places text on its baseline, while callers give the top
    // edge.
    painter_.save();
    painter_.setPen(ColourFromWindows(font_.Colour));
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), QtTextOf(text, font_, codePage_));
    painter_.restore();
}

void QtResultCanvas::textOutRotated(int x, int y, std::string_view text, int angleTenthDeg) {
    painter_.save();
    painter_.setPen(ColourFromWindows(font_.Colour));
    painter_.translate(x, y);
    // Turns about (x, y) by tenths of a degree counter-clockwise; 900 gives 90° upward, negated
    // because Qt rotates clockwise.
    painter_.rotate(-angleTenthDeg / 10.0);
    painter_.drawText(0, painter_.fontMetrics().ascent(), QtTextOf(text, font_, codePage_));
    painter_.restore();
}

void QtResultCanvas::fillRect(const CellRect& r, std::uint32_t colour) {
    // Core rectangles exclude their right and bottom edges, while a QRect made from two points
    // includes both corners, hence the -1: Left 0 and Right 10 fill 10 pixels.
    painter_.fillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)),
                      ColourFromWindows(colour));
}

void QtResultCanvas::setPen(std::uint32_t colour, int widthPx) {
    QPen pen(ColourFromWindows(colour));
    // A width of zero or less still draws a one-pixel line.
    pen.setWidth(std::max(1, widthPx));
    painter_.setPen(pen);
}

void QtResultCanvas::line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
}

void QtResultCanvas::polyline(const std::vector<CanvasPoint>& points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const auto& p : points)
        polygon << QPoint(p.X, p.Y);
    painter_.drawPolyline(polygon);
}

void QtResultCanvas::drawPicture(std::int32_t symbolCode, const CellRect& r) {
    const TSymbolPicture* picture = SymbolPicture(symbolCode);
    // Nothing is drawn when the symbol has no picture, there is no source, or the source returns a
    // null pixmap; otherwise the pixmap is scaled into the rectangle, at least 1×1.
    if (!picture || !pictures_) return;
    const QPixmap pixmap = pictures_(picture->Name);
    if (pixmap.isNull()) return;
    painter_.drawPixmap(
        QRect(r.Left, r.Top, std::max(1, r.Right - r.Left), std::max(1, r.Bottom - r.Top)), pixmap);
}

}  // namespace quendral::ui
