#pragma once
// Text measures of the results table, asked through an interface: the widgets
// layer answers with the screen's fonts, tests with fixed metrics.
#include <cstdint>
#include <string>
#include <string_view>

#include "results/text/ResultMarkup.h"

namespace quendral {

// The font of one piece of result text.
struct CellFont {
    std::string Name = "Courier New";
    std::uint8_t Charset = kCharsetDefault;
    std::uint8_t Style = 0;  // kStyleBold | kStyleItalic | kStyleUnderline
    std::int32_t SizePt = 10;
    std::uint32_t Colour = kColourBlack;  // Windows colour value 0x00BBGGRR

    bool operator==(const CellFont&) const = default;
};

// The font a segment (or a line's final style) asks for.
CellFont FontOf(const TResultText& style);

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Width in pixels of text (bytes of the code page) in font.
    virtual int textWidthPx(const CellFont& font, std::string_view text) const = 0;
    // Height in pixels of a line of text in font (the letter "H").
    virtual int textHeightPx(const CellFont& font) const = 0;
};

// Every character is round(0.8 x size) pixels wide and a line round(1.6 x
// size) pixels high, whatever the font: Courier New 10 gives 8 x 16.
class FixedFontMetrics : public FontMetrics {
  public:
    int textWidthPx(const CellFont& font, std::string_view text) const override;
    int textHeightPx(const CellFont& font) const override;
    static int charWidthPx(std::int32_t sizePt);
    static int lineHeightPx(std::int32_t sizePt);
};

// Rounding of the painter and the table: to the nearest whole number, halves
// to even.
int RoundHalfEven(double value);

}  // namespace quendral
