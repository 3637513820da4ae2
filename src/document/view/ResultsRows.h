#pragma once
// The rows of the results table: which measurement items under the selected
// item get rows and which numbers, the marked-up lines of each row at the
// chosen detail, visible line counts, row heights and item paths. Everything
// here is computed from the item tree; the grid only draws what it answers.
#include <cstdint>
#include <string>
#include <vector>

#include "document/ItemTree.h"
#include "document/view/FontMetrics.h"
#include "model/LanguageTexts.h"
#include "results/text/ResultMarkup.h"

namespace quendral {

// The "Full" / "Medium" / "Low" choice: detail levels 1 to 3, 1 and 2, 1 only.
enum class DetailMode : std::int32_t { Full = 0, Medium = 1, Low = 2 };

// Whether a line of detail level `level` is shown at `mode`.
bool LevelVisible(DetailMode mode, std::int32_t level);

// The language and numbered texts every interpretation of a line needs.
struct MarkupTexts {
    const LanguageTexts& Texts;
    const NumberedTexts& Numbered;
};

// Colour class of a measurement item's head row: 2 group first, 3 nested
// group, 4 other measurement items.
std::int32_t HeadRowColourClass(const TStructItemData& item);

// The path of an item's ancestors shown in its head row: empty for levels 0
// and 1; "P", "T / P", "T / G / P", "T / A / G / P", and from level 6 on
// "T / ... / G / P" (T the level-1 ancestor, A, G, P great-grandparent,
// grandparent and parent). Names stay bytes, unescaped.
std::string GetItemPath(const TreeItem& item);

// Makes an item name plain text inside a result line: "#" becomes "##".
std::string EscapeNameForMarkup(std::string_view name);

// Deepest tree level among the descendants of item; `level` is left unchanged
// when item has no children.
void GetMaxLevel(const TreeItem& item, int& level);

// Number of text lines the lines of one row take at mode.
std::int32_t CountRowLines(const std::vector<std::string>& lines, DetailMode mode);

class ResultsRows {
  public:
    // Table row of every item := 0; numbered item count and row total := 0.
    void ResetRowNumbers(const ItemTree& tree);
    // Numbers the measurement items under item (and, with subItems, under its
    // structure descendants) and sets their colour flags.
    void NumberResultRows(TreeItem* item, DetailMode mode, bool subItems);
    // Sets and returns the row total of the numbered items.
    std::int32_t CountTableRows(const ItemTree& tree, DetailMode mode);

    // The numbering the window does after a change: colour flags from the
    // root, rows from `selected` (nullptr: no rows), then the row total.
    void Renumber(const ItemTree& tree, TreeItem* selected, DetailMode mode, bool subItems);
    // Rows only, from `selected` (a change of selection or of detail).
    void NumberFromSelection(const ItemTree& tree, TreeItem* selected, DetailMode mode,
                             bool subItems);

    // The lines of table row `row` (1 to the row total); empty for row 0, a
    // row no item claims, or a window without numbered items.
    std::vector<std::string> BuildRowTexts(std::int32_t row, DetailMode mode,
                                           const LanguageTexts& texts) const;

    // Heights in pixels of rows 0 to the row total (row 0 the header), as the
    // grid sets them. Rows whose height the lines do not decide keep 20.
    std::vector<int> ComputeRowHeights(const FontMetrics& metrics, DetailMode mode,
                                       const MarkupTexts& markup) const;
    // Width of the number column: the wider of the "No_3" text and the
    // numbered item count, plus the height of "H".
    int NumberColumnWidth(const FontMetrics& metrics, const LanguageTexts& texts) const;

    std::int32_t rowTotal() const { return rowTotal_; }
    std::int32_t numberedCount() const { return numberedCount_; }
    std::int32_t nextRow() const { return nextRow_; }
    void setNextRow(std::int32_t row) { nextRow_ = row; }
    // The item whose rows contain `row`, or nullptr.
    const TreeItem* itemOfRow(std::int32_t row, DetailMode mode) const;
    // The numbered items, ascending by their head row.
    const std::vector<TreeItem*>& numberedItems() const { return index_; }

    static constexpr int kDefaultRowHeightPx = 20;

  private:
    void numberMeasurement(TreeItem& item, DetailMode mode);
    void rebuildIndex(const ItemTree& tree);
    std::int32_t rowSpan(const TStructItemData& item, DetailMode mode) const;

    std::int32_t numberedCount_ = 0;
    std::int32_t rowTotal_ = 0;
    std::int32_t nextRow_ = 1;
    std::vector<TreeItem*> index_;
};

}  // namespace quendral
