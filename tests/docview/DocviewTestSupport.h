/*
 * Lets tests compare painted output as plain strings. RecordingCanvas turns each drawing call into
 * one entry of ops and measures text with FixedFontMetrics, so widths and heights do not depend on
 * a real display. Item builds a tree record whose HeadlineCount matches its "#L1" lines. Texts
 * wires the markup table to the two tables it reads.
 */
#pragma once
// Helpers of the document-view tests: small trees, a canvas that records what
// is drawn, and the texts every interpretation needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Document.h"
#include "document/view/CellPainter.h"
#include "document/view/ResultCanvas.h"
#include "document/view/ResultsRows.h"

namespace quendral::test {

struct Texts {
    BracedKeyTexts language;
    NumberedTexts numbered;
    // markup is built from references to the two members above, which exist by then because they
    // are declared first.
    MarkupTexts markup{language, numbered};
};

inline TItemsData Item(std::int32_t kind, std::string name, std::vector<std::string> lines = {},
                       std::vector<std::string> records = {}) {
    TItemsData d;
    d.Data.Type = kind;
    d.Data.Name = std::move(name);
    d.Data.ResText = std::move(lines);
    d.Data.FP_String = std::move(records);
    // Every line containing "#L1" counts as a headline; for example, {"X#PR#L1a", "X#PL#L3b"} adds
    // one. This keeps HeadlineCount consistent with the given lines.
    for (const auto& l : d.Data.ResText)
        if (l.find("#L1") != std::string::npos) ++d.Data.HeadlineCount;
    return d;
}

// Records every drawing call as one text line; measures with fixed metrics.
class RecordingCanvas : public ResultCanvas {
  public:
    void setFont(const CellFont& font) override { font_ = font; }
    const CellFont& font() const override { return font_; }
    // Width and height come from FixedFontMetrics for the current font, so layouts come out the
    // same on every machine.
    int textWidthPx(std::string_view text) override { return metrics_.textWidthPx(font_, text); }
    int textHeightPx() override { return metrics_.textHeightPx(font_); }
    void textOut(int x, int y, std::string_view text) override {
        // Each text entry carries position, text and the full font description, so a font change
        // shows up in every later entry.
        ops.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " '" +
                      std::string(text) + "' " + fontText());
    }
    void textOutRotated(int x, int y, std::string_view text, int angle) override {
        ops.push_back("rotated " + std::to_string(x) + "," + std::to_string(y) + " '" +
                      std::string(text) + "' " + std::to_string(angle) + " " + fontText());
    }
    void fillRect(const CellRect& r, std::uint32_t colour) override {
        ops.push_back("fill " + rect(r) + " " + hex(colour));
    }
    void setPen(std::uint32_t colour, int width) override {
        // setPen adds no entry; the pen text is seen only in later line and polyline entries.
        pen_ = hex(colour) + "/" + std::to_string(width);
    }
    void line(int x1, int y1, int x2, int y2) override {
        ops.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + "-" +
                      std::to_string(x2) + "," + std::to_string(y2) + " " + pen_);
    }
    void polyline(const std::vector<CanvasPoint>& points) override {
        // The entry holds only the point count and pen. The points themselves go to polylines, in
        // the same order as their entries.
        std::string s = "polyline " + std::to_string(points.size()) + " " + pen_;
        polylines.push_back(points);
        ops.push_back(s);
    }
    void drawPicture(std::int32_t code, const CellRect& r) override {
        ops.push_back("picture " + std::to_string(code) + " " + rect(r));
    }

    std::vector<std::string> ops;
    std::vector<std::vector<CanvasPoint>> polylines;

    static std::string hex(std::uint32_t c) {
        char b[16];
        // Prints six uppercase hex digits, zero padded; for example, 255 gives "0000FF". Values
        // above 0xFFFFFF print more digits and still fit the buffer.
        std::snprintf(b, sizeof b, "%06X", c);
        return b;
    }

  private:
    static std::string rect(const CellRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }
    std::string fontText() const {
        return font_.Name + "/" + std::to_string(font_.SizePt) + "/" + hex(font_.Colour) + "/" +
               std::to_string(font_.Style) + "/" + std::to_string(font_.Charset);
    }
    FixedFontMetrics metrics_;
    CellFont font_;
    // Until setPen is called, line entries show black at width 1.
    std::string pen_ = "000000/1";
};

}  // namespace quendral::test
