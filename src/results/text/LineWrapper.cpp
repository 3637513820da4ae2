/*
 * Splits text at line feeds into paragraphs, dropping one carriage return before each feed, and
 * lets wrapParagraph append each paragraph's fixed-width pieces to one shared vector, so every
 * paragraph gives at least one line.
 */
#include "results/text/LineWrapper.h"

#include <algorithm>

namespace quendral {

namespace {

// Example, width 8, "ab cd efghij": the rest is 12 long, the scan from index 8 down finds the
// blank at 5, "ab cd" is appended, the blank is skipped to 6, and "efghij" fits.
void wrapParagraph(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    const std::size_t before = lines.size();
    std::size_t pos = 0;
    bool first = true;
    // The first pass is forced so an empty paragraph still appends one empty line.
    while (first || pos < text.size()) {
        first = false;
        const std::string_view rest = text.substr(pos);
        if (rest.size() <= width) {
            lines.emplace_back(rest);
            return;
        }
        // Last blank at index 1..width of the rest: the line before it fits.
        std::size_t brk = std::string_view::npos;
        for (std::size_t i = width; i >= 1; --i) {
            if (rest[i] == ' ') {
                brk = i;
                break;
            }
        }
        std::size_t next;
        // No blank in reach: the cut falls after exactly width characters.
        if (brk == std::string_view::npos) {
            lines.emplace_back(rest.substr(0, width));
            next = pos + width;
        } else {
            std::string_view piece = rest.substr(0, brk);
            while (!piece.empty() && piece.back() == ' ')
                piece.remove_suffix(1);
            // A run of leading blanks longer than the width gives no line of its own.
            if (!piece.empty()) lines.emplace_back(piece);
            next = pos + brk;
        }
        while (next < text.size() && text[next] == ' ')
            ++next;
        if (next >= text.size()) {
            // Example, ten blanks at width 8: the break is at 8, the trimmed piece is empty, and
            // the skip reaches the end, so one empty line is appended instead.
            if (lines.size() == before) lines.emplace_back();  // blanks only
            return;
        }
        pos = next;
    }
}

}  // namespace

// Raising the width keeps every pass advancing by at least one character.
FixedWidthWrapper::FixedWidthWrapper(std::size_t widthChars)
    : width_(std::max(widthChars, kMinWidthChars)) {}

std::vector<std::string> FixedWidthWrapper::Wrap(std::string_view text) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t lf = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapParagraph(paragraph, width_, lines);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

}  // namespace quendral
