#pragma once
// The results cell painter: renders one cell of the results table from the
// lines of its row, on a canvas (screen grid, printer) or as plain text into
// the clipboard grid that copy and the exports read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/view/ResultCanvas.h"
#include "document/view/ResultsRows.h"

namespace quendral {

enum class PaintTarget { Tabela, Printer, ClipBrd };

// Row background colours by colour class (Windows colour values).
std::uint32_t ColourOfClass(std::int32_t colourClass);
inline constexpr std::uint32_t kNumberCellColour = 0x00D9FFFF;
inline constexpr std::uint32_t kSelectedCellColour = 0x00F0CAA6;  // sky blue
// " #EBA056", " #F0D575", " #FFFFC8" for classes 2, 3, 4; empty otherwise.
std::string ColourTagOfClass(std::int32_t colourClass);

// The plain-text cells of copied rows, two columns, text in UTF-8.
class ClipGrid {
  public:
    static constexpr int kColumns = 2;

    void clear();
    void set(int row, int col, std::string text);
    // Empties the cells of rows from to to (both included).
    void clearRows(int from, int to);
    const std::string& cell(int row, int col) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

    int clipRow = 0;     // the row the next text goes to
    int clipRowMax = 0;  // one more than the highest row written

  private:
    std::vector<std::array<std::string, kColumns>> rows_;
};

struct CellPaintContext {
    PaintTarget Target = PaintTarget::Tabela;
    bool WithColourTags = false;
    CellRect Rect;  // Rect.Bottom is not read: the row height decides
    int RowHeightPx = ResultsRows::kDefaultRowHeightPx;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    DetailMode Mode = DetailMode::Full;
    bool Selected = false;  // on screen: the grid has the focus and the cell is selected
    std::int32_t RowTotal = 0;
    int CodePage = 1252;  // code page of the texts, for the plain-text target
};

// Draws one cell. canvas may be nullptr for the plain-text target, which
// writes into clip (nullptr for the drawing targets).
void DrawResultCell(const std::vector<std::string>& lines, const CellPaintContext& context,
                    const MarkupTexts& markup, ResultCanvas* canvas, ClipGrid* clip);

// The plain text (UTF-8) of one interpreted line's segments as the clipboard
// gets it: symbols as their plain text, Greek glyphs as their letters, and
// segments without text skipped rather than ending the line. Left segments
// are joined with the clipboard's joining rule when joinRule is set, else
// directly; right-aligned segments follow after six blanks.
std::string PlainLineText(const TParsedResultLine& line, const LanguageTexts& texts, int codePage,
                          bool joinRule);

// The text of copied table rows T to B, columns L to R: one line per
// clipboard-grid row, cells separated by TAB, lines by CR LF, no line end
// after the last line. UTF-8.
struct CopySelection {
    int Left = 0, Right = 1, Top = 1, Bottom = 1;
};
// withColourTags: head-row numbers carry their colour tag (the PDF report source).
std::string BuildCopyText(const ResultsRows& rows, const CopySelection& selection, DetailMode mode,
                          const MarkupTexts& markup, int codePage, bool withColourTags = false);

}  // namespace quendral
