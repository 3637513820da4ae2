#pragma once
// The interpreter of one marked-up result line ("X#PR#L2U: 230 V"): it turns
// the line into styled segments, the line's detail level and its part code.
// It keeps nothing from one line to the next and knows nothing of rows or
// cells; the results table, the painter, the clipboard and the exports read
// what it yields.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/LanguageTexts.h"

namespace quendral {

// Windows colour values (0x00BBGGRR), as the painter and the stored styles use them.
inline constexpr std::uint32_t kColourBlack = 0x000000;
inline constexpr std::uint32_t kColourBlue = 0xFF0000;
inline constexpr std::uint32_t kColourGreen = 0x008000;
inline constexpr std::uint32_t kColourRed = 0x0000FF;

// Bits of TResultText::Style.
inline constexpr std::uint8_t kStyleBold = 1;
inline constexpr std::uint8_t kStyleItalic = 2;
inline constexpr std::uint8_t kStyleUnderline = 4;

inline constexpr std::uint8_t kAlignLeft = 0;
inline constexpr std::uint8_t kAlignRight = 1;
inline constexpr std::uint8_t kAlignCentre = 2;

inline constexpr std::uint8_t kCharsetDefault = 1;
inline constexpr std::uint8_t kCharsetGreek = 161;

// One styled segment of an interpreted line.
struct TResultText {
    std::string Text;          // empty for a picture
    std::int32_t Picture = 0;  // symbol code whose picture the segment shows; 0 = none
    std::uint32_t Colour = kColourBlack;
    std::uint8_t Charset = kCharsetDefault;
    std::string FontName = "Courier New";
    std::uint8_t Style = 0;  // kStyleBold | kStyleItalic | kStyleUnderline
    std::int32_t Size = 10;  // points
    std::uint8_t Alignment = kAlignLeft;

    // A slot with neither text nor picture ends the drawn part of a line.
    bool HasContent() const { return !Text.empty() || Picture != 0; }
    bool operator==(const TResultText&) const = default;
};

// How symbol codes are resolved: drawn (glyphs and pictures), as plain text
// (clipboard, exports), or not at all.
enum class MarkupMode { Write, ClipBrd, NoSymbols };

// The numbered texts "text0" to "text600" that "#K" codes show, read once from
// the language texts when the language is chosen.
class NumberedTexts {
  public:
    static constexpr std::int32_t kCount = 601;

    NumberedTexts() = default;  // every text empty
    explicit NumberedTexts(const LanguageTexts& texts);

    // The text of number n; nullptr outside 0 to 600.
    const std::string* Find(std::int32_t n) const;

  private:
    std::vector<std::string> texts_;
};

// What one line yields.
struct TParsedResultLine {
    static constexpr std::size_t kMaxSegments = 20;

    // Slots 1 to the segment count. A slot may be empty (a symbol without a
    // picture in mode Write, without plain text in mode ClipBrd): readers stop
    // at the first empty slot.
    std::vector<TResultText> Segments;
    std::int32_t DetailLevel = 1;  // 1 to 3
    char PartCode = 0;             // the letter of "#P", 0 when the line sets none
    TResultText Style;             // the style in force after the line's last code (Text empty)

    // Number of slots before the first empty one.
    std::size_t DrawnCount() const;
    // The texts of the drawn slots joined: the clipboard form of the line.
    std::string PlainText() const;
    // The text of the first slot: the payload of part codes such as "D", "N", "G", "M".
    std::string Payload() const;
};

// Interprets one line. The first character (the line kind, "X") is skipped.
// Never fails: codes it does not know are dropped as described in the code.
TParsedResultLine ParseResultText(std::string_view line, MarkupMode mode,
                                  const LanguageTexts& language, const NumberedTexts& numbered);

// Makes text from an instrument or a user safe to put into a result line: every
// "#" is doubled so it shows as itself, except the no-value underscores
// "#S272", which stay marks.
std::string EscapeMarkup(std::string_view text);

}  // namespace quendral
