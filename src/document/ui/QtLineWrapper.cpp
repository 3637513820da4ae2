/*
 * Implements the core's LineWrapper by measuring pieces of a result text with the grid's default
 * cell font. Each line-feed-separated paragraph is broken greedily at the last blank that fits
 * widthPx_, and a word wider than the width is split at its longest prefix that fits. The width
 * can change between calls through setWidthPx.
 */
#include "document/ui/QtLineWrapper.h"

#include <QFontMetrics>

#include "document/ui/QtResultCanvas.h"

namespace quendral::ui {

QtLineWrapper::QtLineWrapper(int widthPx, int codePage)
    : widthPx_(widthPx), codePage_(codePage), font_(QtFontOf(CellFont{})) {}

std::vector<std::string> QtLineWrapper::Wrap(std::string_view text) const {
    const QFontMetrics metrics(font_);
    const CellFont cell;
    auto width = [&](std::string_view s) {
        return metrics.horizontalAdvance(QtTextOf(s, cell, codePage_));
    };
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test is <= so a trailing line feed yields a final empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // One paragraph: greedy, breaking at the last blank that fits.
        while (true) {
            // A single character is emitted even when it is too wide, so every pass consumes text.
            if (width(para) <= widthPx_ || para.size() <= 1) {
                out.emplace_back(para);
                break;
            }
            // fit is the longest prefix that fits, but at least one character, measured one
            // character longer at a time.
            std::size_t fit = 1;
            while (fit < para.size() && width(para.substr(0, fit + 1)) <= widthPx_)
                ++fit;
            // Searching from fit also finds a blank just past the fitting prefix. Example: if "ab
            // " fits in "ab cd", fit is 3 and the blank is at 2; the line becomes "ab" and the
            // next starts at "cd".
            std::size_t cut = para.rfind(' ', fit);
            std::size_t next;
            // No blank, or only a leading one: the word is cut hard at fit.
            if (cut == std::string_view::npos || cut == 0) {
                cut = fit;
                next = fit;
            } else {
                next = cut;
                while (cut > 0 && para[cut - 1] == ' ')
                    --cut;
                while (next < para.size() && para[next] == ' ')
                    ++next;
            }
            out.emplace_back(para.substr(0, cut));
            para.remove_prefix(next);
            // Blanks left after a cut are skipped, so a paragraph ending in blanks emits no extra
            // empty line.
            if (para.empty()) break;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    if (out.empty()) out.emplace_back();
    return out;
}

}  // namespace quendral::ui
