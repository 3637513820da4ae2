/*
 * Numbers and lays out the results table. ResetRowNumbers clears the row of every item,
 * NumberResultRows hands out consecutive rows from nextRow_ and sets the colour flags, and
 * CountTableRows rebuilds index_ sorted by head row and sums the spans. BuildRowTexts, itemOfRow
 * and ComputeRowHeights read index_, so they reflect only the last CountTableRows. Each numbered
 * item has a head row followed by one row per headline, or by one detail row at Low.
 */
#include "document/view/ResultsRows.h"

#include <algorithm>

namespace quendral {

namespace {

bool Contains(const std::string& line, std::string_view code) {
    return line.find(code) != std::string::npos;
}

// These range tests rely on the kinds between the two bounds being consecutive values.
bool IsGroupParentKind(std::int32_t kind) {
    return kind >= ikObject && kind <= ikMPE;
}
bool IsCircuitKind(std::int32_t kind) {
    return kind >= ikFuse && kind <= ikEarthing;
}
bool IsBlockLikeKind(std::int32_t kind) {
    return kind >= ikBlock && kind <= ikMPE;
}

}  // namespace

bool LevelVisible(DetailMode mode, std::int32_t level) {
    switch (mode) {
        case DetailMode::Full:
            return level >= 1 && level <= 3;
        case DetailMode::Medium:
            return level == 1 || level == 2;
        case DetailMode::Low:
            return level == 1;
    }
    return false;
}

// GroupFirst wins when both flags are set.
std::int32_t HeadRowColourClass(const TStructItemData& item) {
    if (item.GroupFirst) return 2;
    if (item.NestedGroup) return 3;
    return 4;
}

// "A#1" becomes "A##1", so the name cannot start a markup code.
std::string EscapeNameForMarkup(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        out.push_back(c);
        if (c == '#') out.push_back('#');
    }
    return out;
}

// Level 4 with ancestors T (level 1), G and P: p is P, g is G, t climbs to T, giving "T / G / P".
std::string GetItemPath(const TreeItem& item) {
    const int level = item.level();
    if (level <= 1) return {};
    const TreeItem* p = item.parent();
    const TreeItem* g = p ? p->parent() : nullptr;
    const TreeItem* a = g ? g->parent() : nullptr;
    const TreeItem* t = p;
    while (t && t->level() > 1)
        t = t->parent();
    auto name = [](const TreeItem* i) { return i ? i->record().Name : std::string(); };
    const std::string sep = " / ";
    switch (level) {
        case 2:
            return name(p);
        case 3:
            return name(t) + sep + name(p);
        case 4:
            return name(t) + sep + name(g) + sep + name(p);
        case 5:
            return name(t) + sep + name(a) + sep + name(g) + sep + name(p);
        default:
            return name(t) + " / ..." + sep + name(g) + sep + name(p);
    }
}

// Walks with an explicit stack; level is only ever raised, so the caller's value acts as a floor.
void GetMaxLevel(const TreeItem& item, int& level) {
    std::vector<const TreeItem*> stack;
    for (std::size_t i = 0; i < item.childCount(); ++i)
        stack.push_back(item.child(i));
    while (!stack.empty()) {
        const TreeItem* it = stack.back();
        stack.pop_back();
        level = std::max(level, it->level());
        for (std::size_t i = 0; i < it->childCount(); ++i)
            stack.push_back(it->child(i));
    }
}

// Only the first #PV or #PS line counts as the head; later ones fall through to the level tests. A
// line holding several visible level codes counts once per code.
std::int32_t CountRowLines(const std::vector<std::string>& lines, DetailMode mode) {
    std::int32_t count = 0;
    bool headSeen = false;
    for (const auto& line : lines) {
        if (Contains(line, "#PN") || Contains(line, "#PC")) continue;
        if (!headSeen && (Contains(line, "#PV") || Contains(line, "#PS"))) {
            headSeen = true;
            ++count;
            continue;
        }
        if (Contains(line, "#PD")) {
            ++count;
            continue;
        }
        if (Contains(line, "#PT") || Contains(line, "#PZ")) continue;
        if (Contains(line, "#L1")) ++count;
        if (mode != DetailMode::Low && Contains(line, "#L2")) ++count;
        if (mode == DetailMode::Full && Contains(line, "#L3")) ++count;
    }
    return count;
}

// nextRow_ is left as it is; NumberFromSelection sets it to 1 afterwards.
void ResultsRows::ResetRowNumbers(const ItemTree& tree) {
    tree.forEachInTreeOrder([](TreeItem* item) { item->record().TableRow = 0; });
    numberedCount_ = 0;
    rowTotal_ = 0;
    index_.clear();
}

// HeadlineCount 3 gives 4 rows at Full or Medium and 2 at Low; a negative count is treated as 0,
// giving 1 row.
std::int32_t ResultsRows::rowSpan(const TStructItemData& item, DetailMode mode) const {
    const std::int32_t headlines = std::max<std::int32_t>(item.HeadlineCount, 0);
    if (mode == DetailMode::Low) return headlines > 0 ? 2 : 1;
    return headlines + 1;
}

// Rows follow the order of the calls, so the walk order decides the numbering.
void ResultsRows::numberMeasurement(TreeItem& item, DetailMode mode) {
    TStructItemData& r = item.record();
    r.TableRow = nextRow_;
    nextRow_ += rowSpan(r, mode);
    ++numberedCount_;
}

void ResultsRows::NumberResultRows(TreeItem* start, DetailMode mode, bool subItems) {
    if (!start) return;
    // A selected measurement item gets its rows alone and the flags of a non-first child.
    if (IsMeasurementKind(start->record().Type)) {
        numberMeasurement(*start, mode);
        start->record().GroupFirst = 0;
        start->record().NestedGroup = 0;
        start->record().ShowParentVerdict = 1;
        return;
    }
    // Depth first, without recursion: a damaged document may nest deeply.
    std::vector<TreeItem*> stack{start};
    while (!stack.empty()) {
        TreeItem* item = stack.back();
        stack.pop_back();
        TStructItemData& r = item->record();
        // Pre-order visits reset each structure item's GroupTaken before any descendant can claim
        // it.
        r.GroupTaken = 0;
        r.ShowParentVerdict = 0;
        bool first = true;
        for (std::size_t i = 0; i < item->childCount(); ++i) {
            TreeItem* child = item->child(i);
            TStructItemData& c = child->record();
            if (!IsMeasurementKind(c.Type)) continue;
            c.ShowParentVerdict = 1;
            if (!first) {
                c.GroupFirst = 0;
                c.NestedGroup = 0;
            } else if (IsGroupParentKind(r.Type)) {
                c.GroupFirst = 1;
                r.GroupTaken = 1;
            } else if (IsCircuitKind(r.Type)) {
                for (TreeItem* up = item->parent(); up; up = up->parent()) {
                    TStructItemData& u = up->record();
                    if (!IsBlockLikeKind(u.Type)) continue;
                    if (u.GroupTaken == 0) {
                        c.GroupFirst = 1;
                        u.GroupTaken = 1;
                        break;
                    }
                    c.NestedGroup = 1;
                }
            }
            first = false;
            numberMeasurement(*child, mode);
        }
        // Children are pushed in reverse so they pop in tree order; measurement children were
        // already numbered above. Without subItems only the start item's own measurement children
        // get rows.
        if (subItems) {
            for (std::size_t i = item->childCount(); i-- > 0;) {
                TreeItem* child = item->child(i);
                if (!IsMeasurementKind(child->record().Type)) stack.push_back(child);
            }
        }
    }
}

void ResultsRows::rebuildIndex(const ItemTree& tree) {
    index_.clear();
    tree.forEachInTreeOrder([this](TreeItem* item) {
        if (item->record().TableRow > 0) index_.push_back(item);
    });
    // Items that share a row keep their tree order because the sort is stable.
    std::stable_sort(index_.begin(), index_.end(), [](const TreeItem* a, const TreeItem* b) {
        return a->record().TableRow < b->record().TableRow;
    });
}

// The total is the sum of the spans at mode, which can differ from nextRow_ - 1 when the mode
// differs from the numbering mode.
std::int32_t ResultsRows::CountTableRows(const ItemTree& tree, DetailMode mode) {
    rebuildIndex(tree);
    std::int32_t total = 0;
    for (const TreeItem* item : index_)
        total += rowSpan(item->record(), mode);
    rowTotal_ = total;
    return total;
}

void ResultsRows::NumberFromSelection(const ItemTree& tree, TreeItem* selected, DetailMode mode,
                                      bool subItems) {
    ResetRowNumbers(tree);
    nextRow_ = 1;
    NumberResultRows(selected, mode, subItems);
    CountTableRows(tree, mode);
}

// The first pass also hands out rows, but NumberFromSelection resets them; only the colour flags,
// which the reset does not touch, remain.
void ResultsRows::Renumber(const ItemTree& tree, TreeItem* selected, DetailMode mode,
                           bool subItems) {
    // The numbering from the root only sets the colour flags of the whole tree.
    NumberResultRows(tree.root(), mode, subItems);
    NumberFromSelection(tree, selected, mode, subItems);
}

const TreeItem* ResultsRows::itemOfRow(std::int32_t row, DetailMode mode) const {
    if (row <= 0 || index_.empty()) return nullptr;
    // upper_bound finds the first item whose head row lies past row. With head rows 1 (span 3) and
    // 4, row 3 lands before the second item, so the item at 1 is taken, and 3 < 1 + 3 keeps it.
    auto it = std::upper_bound(
        index_.begin(), index_.end(), row,
        [](std::int32_t r, const TreeItem* item) { return r < item->record().TableRow; });
    if (it == index_.begin()) return nullptr;
    const TreeItem* item = *(it - 1);
    const TStructItemData& r = item->record();
    if (row >= r.TableRow + rowSpan(r, mode)) return nullptr;
    return item;
}

std::vector<std::string> ResultsRows::BuildRowTexts(std::int32_t row, DetailMode mode,
                                                    const LanguageTexts& texts) const {
    std::vector<std::string> lines;
    // Unlike itemOfRow, this does not check that row lies inside the item's span.
    if (row <= 0 || numberedCount_ == 0) return lines;
    auto it = std::upper_bound(
        index_.begin(), index_.end(), row,
        [](std::int32_t r, const TreeItem* item) { return r < item->record().TableRow; });
    if (it == index_.begin()) return lines;
    const TreeItem* item = *(it - 1);
    const TStructItemData& r = item->record();
    // The ordinal is the item's 1-based place in index_: with head rows 1 and 4, row 4 gives 2.
    const std::int32_t ordinal = static_cast<std::int32_t>(it - index_.begin());

    if (row == r.TableRow) {
        lines.push_back("X#PC" + std::to_string(HeadRowColourClass(r)));
        lines.push_back("X#PS" + std::to_string(ordinal));
        std::string head = "X#PV" + EscapeNameForMarkup(GetItemPath(*item));
        if (r.ShowParentVerdict) {
            head += "#Cb#AR";
            const TreeItem* parent = item->parent();
            // A missing parent gives -1, which matches no verdict, so nothing is appended.
            const int status = parent ? parent->record().Status : -1;
            if (status == isPass)
                head += texts.GetLangText("text23");
            else if (status == isNoVerdict)
                head += texts.GetLangText("text22");
            else if (status == isFail)
                head += texts.GetLangText("text20");
        }
        lines.push_back(std::move(head));
        for (const auto& line : r.ResText)
            if (Contains(line, "#PD")) {
                lines.push_back(line);
                break;
            }
        return lines;
    }

    // Detail row k shows the k-th #L1 headline and the lines after it up to the next #L1, with
    // colour class k % 2. Lines before the first headline are not shown, and #PD lines never are.
    if (mode != DetailMode::Low) {
        const std::int32_t k = row - r.TableRow;
        if (k < 1 || k > r.HeadlineCount) return lines;
        std::int32_t seen = 0;
        bool inBlock = false;
        for (const auto& line : r.ResText) {
            const bool headline = Contains(line, "#L1");
            if (headline) {
                if (inBlock) break;
                if (++seen == k) {
                    inBlock = true;
                    lines.push_back("X#PC" + std::to_string(k % 2));
                    lines.push_back(line);
                }
                continue;
            }
            if (!inBlock) continue;
            if (Contains(line, "#PD")) continue;
            if (mode == DetailMode::Medium && (Contains(line, "#PI") || Contains(line, "#PU")))
                continue;
            lines.push_back(line);
        }
        return lines;
    }

    // At Low the single detail row holds every line except those with a left-out code, whatever
    // its level.
    if (row == r.TableRow + 1 && r.HeadlineCount > 0) {
        lines.push_back("X#PC1");
        static constexpr std::string_view kLeftOut[] = {"#PD", "#PU", "#PI", "#PW",
                                                        "#PY", "#PQ", "#PM", "#PK"};
        for (const auto& line : r.ResText) {
            bool skip = false;
            for (auto code : kLeftOut)
                if (Contains(line, code)) skip = true;
            if (!skip) lines.push_back(line);
        }
    }
    return lines;
}

// With base 15 the header is 15 + 5 = 20. At Full, ResText with a headline, two level-2 lines, a
// headline and one level-2 line (all 15 high) gives a head row of 20, row head + 1 = 30 + 15 + 5 =
// 50 and row head + 2 = 15 + 15 + 5 = 35.
std::vector<int> ResultsRows::ComputeRowHeights(const FontMetrics& metrics, DetailMode mode,
                                                const MarkupTexts& markup) const {
    const CellFont defaultFont;
    const double base = metrics.textHeightPx(defaultFont);
    const double x = base / 3;
    std::vector<int> heights(static_cast<std::size_t>(std::max(rowTotal_, 0)) + 1,
                             kDefaultRowHeightPx);
    heights[0] = RoundHalfEven(base + x);
    auto set = [&](std::int32_t row, double value) {
        if (row >= 1 && row <= rowTotal_)
            heights[static_cast<std::size_t>(row)] = RoundHalfEven(value);
    };
    for (const TreeItem* item : index_) {
        const TStructItemData& r = item->record();
        const std::int32_t head = r.TableRow;
        const std::int32_t last = head + rowSpan(r, mode) - 1;
        set(head, base + x);
        std::int32_t current = head;
        double acc = 0, prev = 0, d = 0, e = 0;
        for (const auto& line : r.ResText) {
            const TParsedResultLine parsed =
                ParseResultText(line, MarkupMode::Write, markup.Texts, markup.Numbered);
            const double h = metrics.textHeightPx(FontOf(parsed.Style));
            const bool headline = Contains(line, "#L1");
            if (headline) {
                // d keeps the previous headline's height and e the current one, because a headline
                // is added to acc before acc is reset.
                d = e;
                e = h;
            }
            if (Contains(line, "#PD")) {
                set(head, 2 * h + x);
                continue;
            }
            for (std::int32_t level = 1; level <= 3; ++level)
                if (LevelVisible(mode, level) && Contains(line, "#L" + std::to_string(level))) {
                    prev = acc;
                    acc += h;
                }
            if (!headline) continue;
            // At Low acc is never reset, so the single detail row sums every visible level-1 line.
            if (mode == DetailMode::Low) {
                current = head + 1;
                continue;
            }
            // The extra blocks' lines keep adding to acc, and so to the last row.
            if (current >= last) continue;  // more headlines than the count: rows stay
            ++current;
            if (current - 1 > head) set(current - 1, prev + d + x);
            acc = 0;
        }
        // When no visible line follows the last headline, acc is 0 and that row keeps the default
        // height.
        if (acc > 0) set(current, mode == DetailMode::Low ? acc + x : acc + e + x);
    }
    return heights;
}

// Adding the height of the default font pads the wider of the column title and the digits of the
// count.
int ResultsRows::NumberColumnWidth(const FontMetrics& metrics, const LanguageTexts& texts) const {
    const CellFont defaultFont;
    const int base = metrics.textHeightPx(defaultFont);
    const int a = metrics.textWidthPx(defaultFont, texts.GetLangText("No_3"));
    const int b = metrics.textWidthPx(defaultFont, std::to_string(numberedCount_));
    return std::max(a, b) + base;
}

}  // namespace quendral
