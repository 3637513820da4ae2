#pragma once
// What the results cell painter draws on: the screen grid and the printer
// through a QPainter, tests through a recording canvas. Coordinates are
// pixels of the target; texts are bytes of the code page, or of the Greek
// code page when the font's character set is 161.
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/view/FontMetrics.h"

namespace quendral {

struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const CellRect&) const = default;
};

struct CanvasPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

class ResultCanvas {
  public:
    virtual ~ResultCanvas() = default;
    virtual void setFont(const CellFont& font) = 0;
    virtual const CellFont& font() const = 0;
    virtual int textWidthPx(std::string_view text) = 0;
    virtual int textHeightPx() = 0;
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // Text turned counter-clockwise by angleTenthDeg tenths of a degree.
    virtual void textOutRotated(int x, int y, std::string_view text, int angleTenthDeg) = 0;
    // Colours are Windows colour values (0x00BBGGRR).
    virtual void fillRect(const CellRect& rect, std::uint32_t colour) = 0;
    virtual void setPen(std::uint32_t colour, int widthPx) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void polyline(const std::vector<CanvasPoint>& points) = 0;
    // The picture of a symbol code, scaled into the rectangle.
    virtual void drawPicture(std::int32_t symbolCode, const CellRect& target) = 0;
};

}  // namespace quendral
