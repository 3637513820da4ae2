#include "results/text/ResultMarkup.h"

#include <algorithm>

#include "results/text/MarkupSymbols.h"

namespace quendral {

namespace {

// A numbered text may hold "#K" codes itself. Language files are edited by
// hand, so a text can name itself or a ring of texts; nesting stops at this
// depth, and one line expands at most this many numbered texts in all (a text
// naming itself many times would otherwise grow without bound).
constexpr int kMaxTextCodeDepth = 4;
constexpr int kMaxTextCodeExpansions = 64;

// Three decimal digits at pos, or -1. Leading zeros are allowed; blanks,
// signs and short tails are not a number.
std::int32_t threeDigits(std::string_view line, std::size_t pos) {
    if (pos + 3 > line.size()) return -1;
    std::int32_t n = 0;
    for (std::size_t i = pos; i < pos + 3; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool isPartCode(char c) {
    switch (c) {
        case 'C':
        case 'S':
        case 'V':
        case 'D':
        case 'N':
        case 'R':
        case 'L':
        case 'G':
        case 'U':
        case 'I':
        case 'W':
        case 'Y':
        case 'Q':
        case 'M':
        case 'K':
            return true;
        default:
            return false;
    }
}

class Interpreter {
  public:
    Interpreter(const LanguageTexts& language, const NumberedTexts& numbered)
        : language_(language), numbered_(numbered) {}

    void run(std::string_view line, MarkupMode mode, int depth) {
        std::size_t pos = 1;  // the line kind is not looked at
        while (pos < line.size()) {
            const unsigned char c = static_cast<unsigned char>(line[pos]);
            if (c != '#') {
                if (c >= 32 && c != 255) current_.Text.push_back(static_cast<char>(c));
                ++pos;
                continue;
            }
            storeCurrent();
            ++pos;
            if (pos >= line.size()) break;  // a "#" at the end is dropped
            const char code = line[pos++];
            switch (code) {
                case '#':
                    current_.Text.push_back('#');
                    break;
                case 'K':
                    textCode(threeDigits(line, pos), depth);
                    pos = std::min(pos + 3, line.size());
                    break;
                case 'S':
                    symbolCode(threeDigits(line, pos), mode);
                    pos = std::min(pos + 3, line.size());
                    break;
                case 'A':
                case 'C':
                case 'F':
                case 'H':
                case 'L':
                case 'P':
                    if (pos < line.size()) applyMarkupCode(code, line[pos++]);
                    break;
                default:
                    break;  // an unknown code letter goes with its "#"
            }
        }
        storeCurrent();
    }

    TParsedResultLine result() const {
        TParsedResultLine out;
        out.Segments.assign(slots_.begin(), slots_.begin() + count_);
        out.DetailLevel = level_;
        out.PartCode = part_;
        out.Style = current_;
        out.Style.Text.clear();
        return out;
    }

  private:
    // Text gathered so far becomes the next slot, with the style in force.
    void storeCurrent() {
        if (current_.Text.empty()) return;
        // A line never holds more than the slots it has; further text is dropped.
        if (count_ < slots_.size()) slots_[count_++] = current_;
        current_.Text.clear();
    }

    void textCode(std::int32_t n, int depth) {
        if (n < 0 || depth >= kMaxTextCodeDepth || expansions_ >= kMaxTextCodeExpansions) return;
        const std::string* text = numbered_.Find(n);
        if (!text) return;
        ++expansions_;
        // Numbered texts are always drawn, also inside a line read for the clipboard.
        run("X" + *text, MarkupMode::Write, depth + 1);
    }

    void symbolCode(std::int32_t n, MarkupMode mode) {
        if (n < 0) return;  // not a number: nothing is shown
        if (count_ == 0) {
            count_ = 1;
        } else if (slots_[count_ - 1].HasContent()) {
            if (count_ >= slots_.size()) return;
            ++count_;
        }
        TResultText& slot = slots_[count_ - 1];
        const TSymbolInfo* symbol = FindSymbol(n);
        switch (mode) {
            case MarkupMode::Write:
                slot = current_;
                if (symbol && symbol->HasGlyph) {
                    if (symbol->Glyph.Charset != 0) slot.Charset = symbol->Glyph.Charset;
                    if (!symbol->Glyph.FontName.empty())
                        slot.FontName = std::string(symbol->Glyph.FontName);
                    slot.Text = std::string(1, symbol->Glyph.Character);
                } else if (symbol && !symbol->Picture.Name.empty()) {
                    slot.Picture = n;
                }
                break;
            case MarkupMode::ClipBrd:
                slot = current_;
                slot.Text = SymbolPlainText(n, language_);
                break;
            case MarkupMode::NoSymbols:
                break;
        }
    }

    void applyMarkupCode(char code, char parameter) {
        switch (code) {
            case 'A':
                if (parameter == 'L') current_.Alignment = kAlignLeft;
                if (parameter == 'R') current_.Alignment = kAlignRight;
                if (parameter == 'C') current_.Alignment = kAlignCentre;
                break;
            case 'C':
                if (parameter == 'B') current_.Colour = kColourBlue;
                if (parameter == 'G') current_.Colour = kColourGreen;
                if (parameter == 'R') current_.Colour = kColourRed;
                if (parameter == 'b') current_.Colour = kColourBlack;
                break;
            case 'F':
                if (parameter == 'B') current_.Style |= kStyleBold;
                if (parameter == 'I') current_.Style |= kStyleItalic;
                if (parameter == 'U') current_.Style |= kStyleUnderline;
                break;
            case 'H':
                if (parameter >= '5' && parameter <= '9') current_.Size = parameter - '0';
                if (parameter >= 'A' && parameter <= 'F') current_.Size = 10 + (parameter - 'A');
                break;
            case 'L':
                if (parameter >= '1' && parameter <= '3') level_ = parameter - '0';
                break;
            case 'P':
                // "T" and "Z" are reserved and set nothing, like unknown letters.
                if (isPartCode(parameter)) part_ = parameter;
                break;
            default:
                break;
        }
    }

    const LanguageTexts& language_;
    const NumberedTexts& numbered_;
    std::array<TResultText, TParsedResultLine::kMaxSegments> slots_{};
    std::size_t count_ = 0;
    TResultText current_;
    std::int32_t level_ = 1;
    char part_ = 0;
    int expansions_ = 0;
};

}  // namespace

NumberedTexts::NumberedTexts(const LanguageTexts& texts) {
    texts_.reserve(kCount);
    // Keys "text0" to "text600": the number without leading zeros.
    const std::string stem = "text";
    for (std::int32_t n = 0; n < kCount; ++n)
        texts_.push_back(texts.GetLangText(stem + std::to_string(n)));
}

const std::string* NumberedTexts::Find(std::int32_t n) const {
    if (n < 0 || n >= kCount) return nullptr;
    if (static_cast<std::size_t>(n) >= texts_.size()) {
        static const std::string empty;
        return &empty;
    }
    return &texts_[static_cast<std::size_t>(n)];
}

std::size_t TParsedResultLine::DrawnCount() const {
    std::size_t n = 0;
    while (n < Segments.size() && Segments[n].HasContent())
        ++n;
    return n;
}

std::string TParsedResultLine::PlainText() const {
    std::string text;
    for (std::size_t i = 0, n = DrawnCount(); i < n; ++i)
        text += Segments[i].Text;
    return text;
}

std::string TParsedResultLine::Payload() const {
    return Segments.empty() ? std::string() : Segments.front().Text;
}

TParsedResultLine ParseResultText(std::string_view line, MarkupMode mode,
                                  const LanguageTexts& language, const NumberedTexts& numbered) {
    Interpreter interpreter(language, numbered);
    interpreter.run(line, mode, 0);
    return interpreter.result();
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && text.substr(i, 5) == "#S272") {
            out += "#S272";
            i += 4;
        } else if (text[i] == '#') {
            out += "##";
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace quendral
