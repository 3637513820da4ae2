/*
 * Draws one cell of the results table onto a ResultCanvas, either the screen or a printer, or
 * writes it as plain text into a ClipGrid for the clipboard. DrawResultCell makes a Painter per
 * cell, and its run step picks header, number-column or results-column handling. Each encoded line
 * is parsed by ParseResultText and dispatched on its part code to text lines, verdict lines,
 * rules, harmonic bars, scope traces or PV curves. Font and the H height and width change line by
 * line, and the layout is measured in those units. BuildCopyText runs the same painter with the
 * ClipBrd target over every selected cell and joins the grid with tabs and CRLF.
 */
#include "document/view/CellPainter.h"

#include <algorithm>
#include <cmath>

#include "document/view/GraphAxes.h"
#include "platform/CodePage.h"
#include "results/AxisRanges.h"
#include "results/text/MarkupSymbols.h"
#include "results/text/ResultTextCommon.h"

namespace quendral {

namespace {

// Slots whose charset is the Greek one are read with this code page, whatever the document's code
// page is.
constexpr int kGreekCodePage = 1253;
// A left-aligned segment with exactly this text is drawn without the detail indent in textLine.
constexpr std::string_view kUnindentedText = "Methods of protection against electric shock";

// Each byte is looked up on its own, so the code page is treated as single-byte and the output has
// as many characters as the input has bytes.
std::u32string ToUnicode(std::string_view bytes, int codePage) {
    const auto cp = platform::CodePage::get(codePage);
    std::u32string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out.push_back(cp->toUnicode(b));
    return out;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        platform::appendUtf8(out, c);
    return out;
}

// The plain text of one slot, in Unicode.
std::u32string SlotText(const TResultText& slot, const LanguageTexts& texts, int codePage) {
    // A slot without text stands for a picture. Picture 0 marks an empty slot and gives an empty
    // string, which PlainLineText then skips.
    if (slot.Text.empty()) {
        if (slot.Picture == 0) return {};
        // The characteristic letters of breakers have a picture only.
        if (slot.Picture == 370) return U"C";
        if (slot.Picture == 371) return U"L";
        // Any other picture falls back to the symbol's plain text from the language texts.
        return ToUnicode(SymbolPlainText(slot.Picture, texts), codePage);
    }
    if (slot.FontName == "Symbol" && slot.Text == "\xA3") return U">=";
    if (slot.Charset == kCharsetGreek) {
        if (slot.Text == "\xD9") return ToUnicode(SymbolPlainText(258, texts), codePage);
        // rho, phi, eta: the Greek code page gives the letters themselves.
        return ToUnicode(slot.Text, kGreekCodePage);
    }
    return ToUnicode(slot.Text, codePage);
}

// Appends segment while dropping an overlap with the end of text. It checks a two-character repeat
// first, then a one-character repeat, then a leading 'A' after text ending in "F", "F " or "A ".
// E.g. "abc" plus "bcd" gives "abcd", and "x=" plus "=5" gives "x=5".
void JoinSegment(std::u32string& text, std::u32string segment) {
    if (segment.size() >= 2 && text.size() >= 2 &&
        text.compare(text.size() - 2, 2, segment, 0, 2) == 0) {
        segment.erase(0, 2);
    } else if (!segment.empty() && !text.empty() && text.back() == segment.front()) {
        segment.erase(0, 1);
    } else if (!segment.empty() && segment.front() == U'A' &&
               (text.ends_with(U"F") || text.ends_with(U"F ") || text.ends_with(U"A "))) {
        segment.erase(0, 1);
    }
    text += segment;
}

std::string NumberText(double v) {
    return FormatFloatGeneral(v);
}

// Per-cell state: top_ and bottom_ bound the cell vertically, hH_ and wH_ are the current font's
// line height and the width of "H", w0_ keeps the default font's H width for margins and indents,
// and lastPart_ is the part code of the last parsed line.
class Painter {
  public:
    Painter(const CellPaintContext& c, const MarkupTexts& m, ResultCanvas* canvas, ClipGrid* clip)
        : c_(c), m_(m), canvas_(canvas), clip_(clip) {}

    void run(const std::vector<std::string>& lines) {
        const bool toClip = c_.Target == PaintTarget::ClipBrd;
        // The call returns without output when the target's sink is null. Except for printing, it
        // also returns for rows past max(RowTotal, 1) and for columns other than 0 and 1.
        if (toClip ? clip_ == nullptr : canvas_ == nullptr) return;
        if (c_.Target != PaintTarget::Printer &&
            (c_.Row < 0 || c_.Row > std::max(c_.RowTotal, 1) || c_.Col < 0 || c_.Col > 1))
            return;
        top_ = c_.Rect.Top;
        bottom_ = c_.Rect.Top + c_.RowHeightPx;
        if (!toClip) {
            canvas_->setFont(CellFont{});
            hH_ = canvas_->textHeightPx();
            wH_ = canvas_->textWidthPx("H");
            canvas_->setPen(kColourBlack, 1);
        } else {
            // There is no canvas for clipboard output, so fixed metrics are used; no layout
            // depends on them there.
            hH_ = 16;
            wH_ = 8;
        }
        // w0_ is read from the default font before any line changes the font, so margins and
        // indents stay the same for every line of the cell.
        w0_ = wH_;
        if (c_.Row == 0) {
            // The header row has no clipboard text; BuildCopyText never passes row 0.
            if (!toClip) header();
            return;
        }
        if (c_.Col == 0)
            numberColumn(lines);
        else
            resultsColumn(lines);
        if (toClip) {
            // clipRowMax holds the furthest row written by either column, and BuildCopyText starts
            // the next table row from there.
            clip_->clipRowMax = std::max(clip_->clipRowMax, clip_->clipRow);
            return;
        }
        // Rows whose final line was an S, V or D part get a separator line along the cell's top.
        if (lastPart_ == 'S' || lastPart_ == 'V' || lastPart_ == 'D') {
            canvas_->setPen(kColourBlack, 1);
            canvas_->line(c_.Rect.Left, top_, c_.Rect.Right, top_);
        }
        // The table's last row also gets a line along its bottom.
        if (c_.Row == c_.RowTotal) {
            canvas_->setPen(kColourBlack, 1);
            canvas_->line(c_.Rect.Left, bottom_, c_.Rect.Right, bottom_);
        }
        // When printing, the results column draws its left border itself, one pixel past the cell
        // at both ends.
        if (c_.Target == PaintTarget::Printer && c_.Col == 1) {
            canvas_->setPen(kColourBlack, 1);
            canvas_->line(c_.Rect.Left, top_ - 1, c_.Rect.Left, bottom_ + 1);
        }
    }

  private:
    CellRect cell() const { return {c_.Rect.Left, top_, c_.Rect.Right, bottom_}; }

    TParsedResultLine prepare(const std::string& line) {
        // Every line sets the font from its style and refreshes hH_ and wH_, so the layout of that
        // line uses its own metrics; lastPart_ ends as the part code of the cell's final line.
        TParsedResultLine parsed = ParseResultText(line, MarkupMode::Write, m_.Texts, m_.Numbered);
        lastPart_ = parsed.PartCode;
        if (canvas_) {
            canvas_->setFont(FontOf(parsed.Style));
            hH_ = canvas_->textHeightPx();
            wH_ = canvas_->textWidthPx("H");
        }
        return parsed;
    }

    void header() {
        CellFont f;
        f.Name = "MS Sans Serif";
        f.Style = kStyleBold;
        canvas_->setFont(f);
        // Captions sit a sixth of a line below the top. Column 0 centres its caption and column 1
        // starts two H widths in; both texts come from the language texts.
        const int y = top_ + RoundHalfEven(hH_ / 6.0);
        if (c_.Col == 0) {
            const std::string text = m_.Texts.GetLangText("No_3");
            const int w = canvas_->textWidthPx(text);
            canvas_->textOut(c_.Rect.Left + RoundHalfEven((c_.Rect.Right - c_.Rect.Left - w) / 2.0),
                             y, text);
        } else {
            canvas_->textOut(c_.Rect.Left + 2 * wH_, y, m_.Texts.GetLangText("Results_10"));
        }
    }

    std::uint32_t fillColour(std::uint32_t colour) const {
        // Only the on-screen table replaces the fill with the selection colour; printed cells keep
        // their class colours.
        return c_.Target == PaintTarget::Tabela && c_.Selected ? kSelectedCellColour : colour;
    }

    // Scans lines until the first S line, whose payload is the row number. C lines of class 2 to 4
    // fill the cell with the class colour, or for the clipboard with WithColourTags remember a tag
    // to append to the number. For the clipboard, any other line before the S advances clipRow and
    // ends the cell with nothing written. On a canvas, a cell without an S line is filled with the
    // number colour over any class fill.
    void numberColumn(const std::vector<std::string>& lines) {
        const bool toClip = c_.Target == PaintTarget::ClipBrd;
        bool drawn = false;
        std::string tag;
        for (const auto& line : lines) {
            const TParsedResultLine parsed = prepare(line);
            if (parsed.PartCode == 'C') {
                const std::int32_t cls = ClassOf(parsed);
                if (cls >= 2 && cls <= 4) {
                    if (!toClip)
                        canvas_->fillRect(cell(), fillColour(ColourOfClass(cls)));
                    else if (c_.WithColourTags)
                        tag = ColourTagOfClass(cls);
                }
                continue;
            }
            if (parsed.PartCode == 'S') {
                const std::string number = parsed.Payload();
                if (toClip) {
                    clip_->set(clip_->clipRow, c_.Col,
                               ToUtf8(ToUnicode(number, c_.CodePage)) + tag);
                    ++clip_->clipRow;
                } else {
                    const int w = canvas_->textWidthPx(number);
                    canvas_->textOut(
                        c_.Rect.Left + RoundHalfEven((c_.Rect.Right - c_.Rect.Left - w) / 2.0),
                        top_ + RoundHalfEven(hH_ / 6.0), number);
                }
                drawn = true;
                break;
            }
            if (toClip) {
                ++clip_->clipRow;
                return;
            }
        }
        if (!drawn && !toClip) canvas_->fillRect(cell(), fillColour(kNumberCellColour));
    }

    static std::int32_t ClassOf(const TParsedResultLine& parsed) {
        const std::string p = parsed.Payload();
        // Only a one-character payload from '0' to '4' is a class; e.g. "3" gives 3, while "12" or
        // "x" give -1.
        if (p.size() != 1 || p[0] < '0' || p[0] > '4') return -1;
        return p[0] - '0';
    }

    // The text cut to fit widthPx, ending in "..." when cut; whole when it fits.
    std::string FitText(const std::string& text, int widthPx) {
        // One byte is removed per step and the text is measured again, so the cost grows with the
        // text's length. If even "..." alone does not fit, the result is empty.
        if (canvas_->textWidthPx(text) <= widthPx) return text;
        std::string cut = text;
        while (!cut.empty()) {
            cut.pop_back();
            if (canvas_->textWidthPx(cut + "...") <= widthPx) return cut + "...";
        }
        return {};
    }

    void resultsColumn(const std::vector<std::string>& lines) {
        const bool toClip = c_.Target == PaintTarget::ClipBrd;
        int y = top_ + RoundHalfEven(hH_ / 6.0);
        // y starts a sixth of a line below the top and moves down per drawn line. mw collects the
        // widest final-segment width of R and L lines, and the harmonic bars are placed to the
        // right of it.
        int mw = 0;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const bool last = j + 1 == lines.size();
            const TParsedResultLine parsed = prepare(lines[j]);
            // Text runs between 1.5 default H widths from the left edge and 3 from the right edge.
            const int x0 = c_.Rect.Left + RoundHalfEven(1.5 * w0_);
            const int r0 = c_.Rect.Right - 3 * w0_;
            switch (parsed.PartCode) {
                // N and S lines draw nothing in this column.
                case 'N':
                case 'S':
                    break;
                case 'C': {
                    const std::int32_t cls = ClassOf(parsed);
                    // Unlike the number column, any class from 0 to 4 fills the results cell.
                    if (!toClip && cls >= 0)
                        canvas_->fillRect(cell(), fillColour(ColourOfClass(cls)));
                    break;
                }
                case 'V':
                    if (toClip) {
                        writeClip(PlainLineText(parsed, m_.Texts, c_.CodePage, false), false);
                    } else {
                        // Where the right-aligned texts (the verdict) will
                        // end up, so the path on the left stops short of them
                        // in a narrow column instead of running underneath.
                        int leftLimit = r0;
                        for (const auto& seg : parsed.Segments) {
                            if (seg.Text.empty()) break;
                            if (seg.Alignment != kAlignRight) continue;
                            canvas_->setFont(FontOf(seg));
                            leftLimit -= 2 * canvas_->textWidthPx(seg.Text);
                        }
                        // Right-aligned segments are placed from r leftward, and each moves r by
                        // twice its width so neighbouring ones keep a gap. Left segments move x by
                        // their full width even when FitText shortened them. Both loops stop at
                        // the first segment without text.
                        int x = x0, r = r0;
                        for (const auto& seg : parsed.Segments) {
                            if (seg.Text.empty()) break;
                            canvas_->setFont(FontOf(seg));
                            const int w = canvas_->textWidthPx(seg.Text);
                            if (seg.Alignment == kAlignRight) {
                                canvas_->textOut(r - w, y, seg.Text);
                                r -= 2 * w;
                            } else {
                                const std::string shown = FitText(seg.Text, leftLimit - x);
                                canvas_->textOut(x, y, shown);
                                x += w;
                            }
                        }
                        y += hH_;
                    }
                    break;
                case 'D':
                    if (toClip) {
                        // The payload is written with clearLeft set, so the number column is
                        // blanked on that clip row.
                        writeClip(ToUtf8(ToUnicode(parsed.Payload(), c_.CodePage)), true);
                    } else {
                        // The payload is drawn as it is; y moves down except after the cell's last
                        // line.
                        canvas_->textOut(x0, y, parsed.Payload());
                        if (!last) y += hH_;
                    }
                    break;
                case 'R':
                case 'L':
                    textLine(parsed, x0, r0, last, y, mw);
                    break;
                case 'G':
                    // Rules are left out in low detail.
                    if (!toClip && c_.Mode != DetailMode::Low) rules(parsed.Payload());
                    break;
                case 'U':
                case 'I':
                    if (!toClip) harmonicBars(parsed.Payload(), parsed.PartCode == 'U', mw);
                    break;
                case 'W':
                case 'Y':
                case 'Q':
                    if (!toClip) scope(parsed.Payload(), parsed.PartCode);
                    break;
                case 'M':
                case 'K':
                    if (!toClip) pvCurves(parsed.Payload(), parsed.PartCode == 'M');
                    break;
                default:
                    break;
            }
        }
    }

    // Writes at the current clip row and then moves to the next row. BuildCopyText fills column 0
    // before column 1 from the same start row, so a clearLeft write from column 1 blanks whatever
    // column 0 left on that row.
    void writeClip(const std::string& text, bool clearLeft) {
        clip_->set(clip_->clipRow, c_.Col, text);
        if (clearLeft && c_.Col > 0) clip_->set(clip_->clipRow, c_.Col - 1, "");
        ++clip_->clipRow;
    }

    void textLine(const TParsedResultLine& parsed, int x, int r, bool last, int& y, int& mw) {
        const int level = parsed.DetailLevel;
        // Medium hides level 3 and Low hides level 2 and above. Visible level 2 lines indent by 2
        // default H widths, and level 3 by 4 in Full mode; e.g. Full mode, level 3 and w0_ 8 give
        // a 32 px indent. The clipboard gets the same number of spaces.
        if (c_.Mode == DetailMode::Medium && level == 3) return;
        if (c_.Mode == DetailMode::Low && level >= 2) return;
        int indentSteps = 0;
        if (c_.Mode == DetailMode::Full && level == 2) indentSteps = 2;
        if (c_.Mode == DetailMode::Full && level == 3) indentSteps = 4;
        if (c_.Mode == DetailMode::Medium && level == 2) indentSteps = 2;
        if (c_.Target == PaintTarget::ClipBrd) {
            writeClip(std::string(static_cast<std::size_t>(indentSteps), ' ') +
                          PlainLineText(parsed, m_.Texts, c_.CodePage, true),
                      true);
            return;
        }
        const int indent = indentSteps * w0_;
        bool hadText = false;
        int lastTextWidth = -1;
        for (const auto& seg : parsed.Segments) {
            if (!seg.Text.empty()) {
                canvas_->setFont(FontOf(seg));
                const int w = canvas_->textWidthPx(seg.Text);
                hadText = true;
                lastTextWidth = w;
                if (seg.Alignment == kAlignLeft) {
                    // The indent shifts each left segment where it is drawn, but x moves only by
                    // text widths, so the indent is not added up across segments.
                    const int dx = seg.Text == kUnindentedText ? 0 : indent;
                    canvas_->textOut(x + dx, y, seg.Text);
                    x += w;
                } else if (seg.Alignment == kAlignRight) {
                    canvas_->textOut(r - w, y, seg.Text);
                    r -= w;
                }
            } else if (seg.Picture != 0) {
                const TSymbolPicture* pic = SymbolPicture(seg.Picture);
                if (!pic || pic->HeightPx <= 0) continue;
                // Pictures are scaled to the line height; e.g. a 40×20 picture with hH_ 16 gives s
                // 0.8 and a 32×16 target whose right and bottom edges are inclusive.
                const double s = static_cast<double>(hH_) / pic->HeightPx;
                const int w = static_cast<int>(std::trunc(pic->WidthPx * s));
                const int h = static_cast<int>(std::trunc(pic->HeightPx * s));
                canvas_->drawPicture(seg.Picture, {x + indent, y, x + indent + w - 1, y + h - 1});
                x += w;
            }
            // A slot with neither (a symbol without a picture) is skipped, so
            // the values after it still show.
        }
        // y moves down a full line only after a line that had text and is not the cell's last. The
        // last line adds a quarter line instead.
        if (lastTextWidth > mw) mw = lastTextWidth;
        if (hadText && !last) y += hH_;
        if (last) y += RoundHalfEven(hH_ / 4.0);
    }

    // The payload holds rules separated by ';', each given as four comma-separated numbers in H
    // widths and H heights from the cell's top-left corner. Commas become ';' so that
    // ReadChartNumbers reads the four values. E.g. "0,1,10,1" with wH_ 8 and hH_ 16 draws from
    // (Left, top+16) to (Left+80, top+16). Rules that end below the cell's bottom are skipped.
    void rules(const std::string& payload) {
        canvas_->setPen(kColourBlack, 1);
        std::size_t pos = 0;
        while (pos < payload.size()) {
            std::size_t end = payload.find(';', pos);
            if (end == std::string::npos) end = payload.size();
            const std::vector<double> v = ReadChartNumbers(
                [&] {
                    std::string s(payload.substr(pos, end - pos));
                    std::replace(s.begin(), s.end(), ',', ';');
                    return s;
                }(),
                4);
            pos = end + 1;
            // Sums in floating point: a damaged rule cannot overflow a coordinate.
            const int x1 = RoundHalfEven(c_.Rect.Left + std::nearbyint(wH_ * v[0]));
            const int y1 = RoundHalfEven(top_ + std::nearbyint(hH_ * v[1]));
            const int x2 = RoundHalfEven(c_.Rect.Left + std::nearbyint(wH_ * v[2]));
            const int y2 = RoundHalfEven(top_ + std::nearbyint(hH_ * v[3]));
            if (y2 <= bottom_) canvas_->line(x1, y1, x2, y2);
        }
    }

    // One sixteenth of the line height, rounded half to even and at least 1; e.g. hH_ 40 gives
    // 2.5, which rounds to 2. Axes are drawn twice as thick.
    int penWidth() const { return std::max(1, RoundHalfEven(hH_ / 16.0)); }

    void axes(int x0, int y0, int x1, int y1) {
        canvas_->setPen(kColourBlack, 2 * penWidth());
        canvas_->polyline({{x0, y0}, {x0, y1}, {x1, y1}});
    }

    // Reads 12 values and takes the axis top from their maximum through HarmonicAxisMax. The
    // voltage chart spans 12 to 33 H widths right of mw and the current chart 38 to 59, so both
    // fit side by side. Bars are 1.5 H widths apart and rise from a fifth of a line above the x
    // axis.
    void harmonicBars(const std::string& payload, bool voltage, int mw) {
        const std::vector<double> v = ReadChartNumbers(payload, 12);
        double m = 0;
        for (double d : v)
            m = std::max(m, d);
        const double axis =
            voltage ? HarmonicAxisMax(m, RangeHarmU) : HarmonicAxisMax(m, RangeHarmI);
        const int left = c_.Rect.Left;
        const int x0 = left + mw + (voltage ? 12 : 38) * wH_;
        const int x1 = left + mw + (voltage ? 33 : 59) * wH_;
        const int y0 = top_ + 5 * hH_;
        const int y1 = bottom_ - 2 * hH_;
        axes(x0, y0, x1, y1);
        const int ly = y0 - RoundHalfEven(hH_ / 4.0);
        canvas_->textOut(x0 - 3 * wH_, ly, voltage ? "Uh" : "Ih");
        canvas_->textOut(x0 + wH_, ly, NumberText(axis) + (voltage ? "V" : "A"));
        canvas_->textOut(x0 + wH_, y1 + RoundHalfEven(hH_ / 4.0), "h0     . . .    h11");
        canvas_->setPen(kColourBlack, penWidth());
        const int base = y1 - RoundHalfEven(0.2 * hH_);
        for (int i = 0; i < 12; ++i) {
            const int x = x0 + RoundHalfEven(1.5 * (i + 1) * wH_);
            const int h =
                HarmonicBarHeightPx(v[static_cast<std::size_t>(i)], axis, y1 - y0, base - y0);
            canvas_->line(x, base, x, base - h);
        }
    }

    // W draws 205 voltage values in a frame 5 to 32 H widths in, and Y draws 205 current values in
    // a frame 37 to 64 H widths in. Q reads 410 values, uses the first 205 as voltage and the rest
    // as current, and draws both in the left frame moved to the lower half of the cell. The zero
    // line yz runs through the frame's middle.
    void scope(const std::string& payload, char part) {
        const bool both = part == 'Q';
        const std::vector<double> v = ReadChartNumbers(payload, both ? 410 : 205);
        std::vector<double> u, i;
        if (part == 'W' || both) u.assign(v.begin(), v.begin() + 205);
        if (part == 'Y') i.assign(v.begin(), v.begin() + 205);
        if (both) i.assign(v.begin() + 205, v.end());
        double mu = 0, mi = 0;
        for (double d : u)
            mu = std::max(mu, std::fabs(d));
        for (double d : i)
            mi = std::max(mi, std::fabs(d));
        const int left = c_.Rect.Left;
        const double q = bottom_ - 4.0 * hH_ - top_;
        int x0 = left + 5 * wH_, x1 = left + 32 * wH_;
        int y0 = top_ + 4 * hH_;
        int y1 = RoundHalfEven(y0 + q / 2 - 2.0 * hH_);
        if (part == 'Y') {
            x0 = left + 37 * wH_;
            x1 = left + 64 * wH_;
        }
        if (both) {
            y0 = RoundHalfEven(top_ + 4.0 * hH_ + q / 2);
            y1 = RoundHalfEven(top_ + q + 2.0 * hH_);
        }
        const int yz = RoundHalfEven(y0 + (y1 - y0) / 2.0);
        const double axisU = HarmonicAxisMax(mu, RangeHarmU);
        const double axisI = HarmonicAxisMax(mi, RangeHarmI);
        axes(x0, y0, x1, y1);
        canvas_->setPen(kColourBlack, penWidth());
        canvas_->line(x0, yz, x1, yz);
        const int ly = y0 - RoundHalfEven(hH_ / 4.0);
        if (both) {
            canvas_->textOut(x0 - 4 * wH_, ly, "U/I");
            canvas_->textOut(x0 + wH_, ly, NumberText(axisU) + "V/" + NumberText(axisI) + "A");
        } else {
            canvas_->textOut(x0 - 2 * wH_, ly, part == 'W' ? "U" : "I");
            canvas_->textOut(x0 + wH_, ly,
                             part == 'W' ? NumberText(axisU) + "V" : NumberText(axisI) + "A");
        }
        canvas_->textOut(x0 + 26 * wH_, y1 + RoundHalfEven(hH_ / 4.0), "t");
        const int step = std::max(1, (x1 - x0) / 205);
        auto trace = [&](const std::vector<double>& values, double axis) {
            if (values.empty()) return;
            // A value equal to the axis top lands 40% of the frame's height from the zero line;
            // e.g. a 100 px frame, axis 10 and value 10 put the point 40 px from yz. Points are at
            // least one pixel apart horizontally.
            const double scale = (y1 - y0) * 0.8 / axis * 0.5;
            std::vector<CanvasPoint> points;
            points.reserve(values.size());
            for (std::size_t k = 0; k < values.size(); ++k) {
                // Values beyond the last axis step stay inside the frame.
                const double raw = yz - std::nearbyint(scale * values[k]);
                const int y = RoundHalfEven(std::clamp(raw, static_cast<double>(std::min(y0, y1)),
                                                       static_cast<double>(std::max(y0, y1))));
                points.push_back({x0 + RoundHalfEven(0.5 * wH_) + static_cast<int>(k) * step, y});
            }
            canvas_->polyline(points);
        };
        trace(u, axisU);
        trace(i, axisI);
    }

    // Draws two charts side by side, current against voltage starting 4 H widths in and power
    // against voltage starting at 41. The standard chart sits 9 lines down and the measured one
    // 19, so both can share a cell. The x scale fits axisU into 90% of 31 H widths and the y scale
    // fits the axis top into 90% of 7 lines.
    void pvCurves(const std::string& payload, bool standard) {
        const PvCurvePayload data = ReadPvCurvePayload(payload);
        const double axisU = PvAxisMax(data.maxU, RangeU);
        const double axisI = PvAxisMax(data.maxI, RangeI);
        const double axisP = PvAxisMax(data.maxP, RangeP);
        const int left = c_.Rect.Left;
        const int y0 = top_ + (standard ? 9 : 19) * hH_;
        const int y1 = y0 + 7 * hH_;
        const int iuX0 = left + 4 * wH_;
        canvas_->textOut(iuX0 + RoundHalfEven(31 * 0.4 * wH_), y0 - hH_,
                         standard ? "STANDARD CONDITIONS" : "MEASURED");
        const double xs = 31.0 * wH_ * 0.9 / axisU;
        for (int chart = 0; chart < 2; ++chart) {
            const bool power = chart == 1;
            const int x0 = power ? left + 41 * wH_ : iuX0;
            const double axisY = power ? axisP : axisI;
            const double maxY = power ? data.maxP : data.maxI;
            const std::vector<double>& ys = power ? data.P : data.I;
            axes(x0, y0, x0 + 31 * wH_, y1);
            canvas_->textOut(x0 + wH_, y0 - RoundHalfEven(hH_ / 4.0),
                             NumberText(axisY) + (power ? "W" : "A"));
            canvas_->textOut(x0 + 27 * wH_, y1 + RoundHalfEven(hH_ / 4.0), NumberText(axisU) + "V");
            // When PvCurveFits rejects a chart, a rotated red bold message replaces its curve. The
            // font is then set back to black regular before the next chart.
            if (!PvCurveFits(data.maxU, axisU, maxY, axisY)) {
                const CellFont saved = canvas_->font();
                CellFont red = saved;
                red.Colour = kColourRed;
                red.Style = kStyleBold;
                red.SizePt = saved.SizePt + 2;
                canvas_->setFont(red);
                canvas_->textOutRotated(x0 + 50, y1 - 50, m_.Texts.GetLangText("msgDataCorrupt_35"),
                                        150);
                CellFont back = saved;
                back.Colour = kColourBlack;
                back.Style = 0;
                canvas_->setFont(back);
                continue;
            }
            if (data.U.empty()) continue;
            const double yscale = 7.0 * hH_ * 0.9 / axisY;
            std::vector<CanvasPoint> points;
            for (std::size_t k = 0; k < data.U.size(); ++k)
                points.push_back({RoundHalfEven(x0 + std::nearbyint(data.U[k] * xs)),
                                  RoundHalfEven(y1 - ys[k] * yscale)});
            canvas_->setPen(kColourBlack, penWidth());
            canvas_->polyline(points);
        }
    }

    const CellPaintContext& c_;
    const MarkupTexts& m_;
    ResultCanvas* canvas_;
    ClipGrid* clip_;
    int top_ = 0, bottom_ = 0;
    int hH_ = 16, wH_ = 8, w0_ = 8;
    char lastPart_ = 0;
};

}  // namespace

// Classes outside 0 to 4 get the same value as class 1.
std::uint32_t ColourOfClass(std::int32_t colourClass) {
    switch (colourClass) {
        case 0:
            return 0x00D9FFFF;
        case 1:
            return 0x00FFFFFF;
        case 2:
            return 0x0056A0EB;
        case 3:
            return 0x0075D5F0;
        case 4:
            return 0x00BFFFFF;
        default:
            return 0x00FFFFFF;
    }
}

// Only classes 2 to 4 have a tag; others give an empty string, so nothing is appended to the
// number.
std::string ColourTagOfClass(std::int32_t colourClass) {
    switch (colourClass) {
        case 2:
            return " #EBA056";
        case 3:
            return " #F0D575";
        case 4:
            return " #FFFFC8";
        default:
            return {};
    }
}

void ClipGrid::clear() {
    rows_.clear();
    clipRow = 0;
    clipRowMax = 0;
}

void ClipGrid::set(int row, int col, std::string text) {
    // Negative rows and out-of-range columns are ignored; rows are added on demand up to the one
    // written.
    if (row < 0 || col < 0 || col >= kColumns) return;
    if (static_cast<std::size_t>(row) >= rows_.size())
        rows_.resize(static_cast<std::size_t>(row) + 1);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

void ClipGrid::clearRows(int from, int to) {
    // Only rows that already exist are reset; the grid never shrinks.
    for (int r = std::max(from, 0); r <= to && r < rowCount(); ++r)
        rows_[static_cast<std::size_t>(r)] = {};
}

const std::string& ClipGrid::cell(int row, int col) const {
    static const std::string empty;
    // Out-of-range cells return a reference to a static empty string, valid for the whole program
    // run.
    if (row < 0 || row >= rowCount() || col < 0 || col >= kColumns) return empty;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::string PlainLineText(const TParsedResultLine& line, const LanguageTexts& texts, int codePage,
                          bool joinRule) {
    // All left segments come first, joined by JoinSegment when joinRule is set. Right segments
    // follow them, each after six spaces, wherever they stood in the line. Segments with other
    // alignments are dropped.
    std::u32string left, right;
    for (const auto& seg : line.Segments) {
        std::u32string t = SlotText(seg, texts, codePage);
        if (t.empty()) continue;
        if (seg.Alignment == kAlignRight) {
            right += U"      " + t;
        } else if (seg.Alignment == kAlignLeft) {
            if (joinRule)
                JoinSegment(left, std::move(t));
            else
                left += t;
        }
    }
    return ToUtf8(left + right);
}

void DrawResultCell(const std::vector<std::string>& lines, const CellPaintContext& context,
                    const MarkupTexts& markup, ResultCanvas* canvas, ClipGrid* clip) {
    Painter painter(context, markup, canvas, clip);
    painter.run(lines);
}

std::string BuildCopyText(const ResultsRows& rows, const CopySelection& sel, DetailMode mode,
                          const MarkupTexts& markup, int codePage, bool withColourTags) {
    ClipGrid grid;
    const int left = std::clamp(sel.Left, 0, 1), right = std::clamp(sel.Right, 0, 1);
    // Each selected row starts at the highest clip row written so far. Rows from there are
    // cleared, and each selected column restarts at that start so the columns of one table row
    // line up; clipRowMax then marks where the next row starts.
    for (int i = std::max(sel.Top, 1); i <= sel.Bottom && i <= rows.rowTotal(); ++i) {
        const int start = grid.clipRowMax;
        const std::vector<std::string> lines = rows.BuildRowTexts(i, mode, markup.Texts);
        grid.clearRows(start, start + rows.rowTotal());
        for (int j = left; j <= right; ++j) {
            grid.clipRow = start;
            CellPaintContext c;
            c.Target = PaintTarget::ClipBrd;
            c.WithColourTags = withColourTags;
            c.Row = i;
            c.Col = j;
            c.Mode = mode;
            c.RowTotal = rows.rowTotal();
            c.CodePage = codePage;
            DrawResultCell(lines, c, markup, nullptr, &grid);
        }
    }
    std::string text;
    // Columns are joined with tabs and rows with CRLF, with no CRLF after the last row.
    for (int r = 0; r < grid.clipRowMax; ++r) {
        for (int j = left; j <= right; ++j) {
            if (j > left) text += '\t';
            text += grid.cell(r, j);
        }
        if (r + 1 < grid.clipRowMax) text += "\r\n";
    }
    return text;
}

}  // namespace quendral
