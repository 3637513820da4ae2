/*
 * Supplies fixed test metrics, where widths and heights are multiples of the font size rounded by
 * RoundHalfEven, together with the rounding shared by the painter and the table.
 */
#include "document/view/FontMetrics.h"

#include <cmath>
#include <limits>

namespace quendral {

CellFont FontOf(const TResultText& style) {
    CellFont f;
    f.Name = style.FontName;
    f.Charset = style.Charset;
    f.Style = style.Style;
    f.SizePt = style.Size;
    f.Colour = style.Colour;
    return f;
}

int RoundHalfEven(double value) {
    // NaN and infinities give 0, and results beyond int are clamped. nearbyint rounds halves to
    // even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int FixedFontMetrics::charWidthPx(std::int32_t sizePt) {
    return RoundHalfEven(0.8 * sizePt);
}
int FixedFontMetrics::lineHeightPx(std::int32_t sizePt) {
    return RoundHalfEven(1.6 * sizePt);
}

int FixedFontMetrics::textWidthPx(const CellFont& font, std::string_view text) const {
    // Counts bytes, so a character of two bytes counts twice. For example, "abc" at 10 pt is 3 × 8
    // = 24 px.
    return static_cast<int>(text.size()) * charWidthPx(font.SizePt);
}

int FixedFontMetrics::textHeightPx(const CellFont& font) const {
    return lineHeightPx(font.SizePt);
}

}  // namespace quendral
