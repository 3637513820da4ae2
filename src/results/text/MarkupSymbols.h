#pragma once
// The symbol codes of result text ("#S" and three digits): what each one shows
// as plain text (clipboard, exports), as a font glyph, or as a small picture.
// The pictures themselves are drawn by the results painter; here a symbol only
// names its picture and the picture's size.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/LanguageTexts.h"

namespace quendral {

// Drawn as one character of a font (Greek letters, the underscore of the
// no-value mark, the "greater or equal" sign).
struct TSymbolGlyph {
    std::uint8_t Charset = 0;   // 0: keep the segment's character set
    std::string_view FontName;  // empty: keep the segment's font
    char Character = 0;
};

struct TSymbolPicture {
    std::string_view Name;  // the picture's name, e.g. "imPass"
    std::int32_t WidthPx = 0;
    std::int32_t HeightPx = 0;
};

struct TSymbolInfo {
    std::int32_t Code = 0;
    // Plain text; three symbols take a language text instead (LangKey not empty).
    std::string_view PlainText;
    std::string_view LangKey;
    bool HasGlyph = false;
    TSymbolGlyph Glyph;
    TSymbolPicture Picture;  // Name empty: no picture
};

// The entry of a symbol code, or nullptr for a code that has neither text nor
// picture (259 to 269, 999, ...).
const TSymbolInfo* FindSymbol(std::int32_t code);

// Plain text of a symbol as the clipboard shows it (empty for codes without one).
std::string SymbolPlainText(std::int32_t code, const LanguageTexts& texts);

// The picture a symbol shows in drawn text, or nullptr when it shows a glyph or
// nothing.
const TSymbolPicture* SymbolPicture(std::int32_t code);

// The decoder's mark for a value the instrument did not deliver: three
// underscores in drawn text.
inline constexpr std::string_view kNoValueMark = "#S272#S272#S272";

}  // namespace quendral
