/*
 * Keeps one constant table of symbol codes, strictly ascending and checked at compile time, where
 * each entry holds plain text or a language key, an optional font glyph and an optional picture.
 * FindSymbol binary-searches the table. SymbolPlainText and SymbolPicture derive their answers
 * from the entry it finds. Returned pointers point into the static table and stay valid for the
 * whole run.
 */
#include "results/text/MarkupSymbols.h"

#include <algorithm>
#include <array>

namespace quendral {

namespace {

// An entry with plain text and a picture but no glyph and no language key; the clipboard shows the
// text and drawn lines show the picture.
constexpr TSymbolInfo text(std::int32_t code, std::string_view plain, std::string_view picture,
                           std::int32_t w, std::int32_t h) {
    return TSymbolInfo{code, plain, {}, false, {}, {picture, w, h}};
}

// An entry drawn as one font character and with no picture; a charset of 0 or an empty font name
// leaves the segment's own charset or font in force.
constexpr TSymbolInfo glyph(std::int32_t code, std::string_view plain, std::uint8_t charset,
                            std::string_view font, char c) {
    return TSymbolInfo{code, plain, {}, true, {charset, font, c}, {}};
}

// "\xB0" is the degree sign of the ANSI code pages. Code 305 has no degree
// sign in its plain text; exports have always shown it so.
constexpr std::array kSymbols = {
    TSymbolInfo{257, {}, LK("imSmer"), false, {}, {"imSmer", 10, 13}},
    TSymbolInfo{258, {}, LK("imOhm"), true, {161, {}, '\xD9'}, {}},
    glyph(270, ">=", 0, "Symbol", '\xA3'),
    glyph(272, "_", 0, "Courier New", '_'),
    glyph(274, "", 161, {}, '\xF1'),
    glyph(275, "", 161, {}, '\xF6'),
    glyph(276, "", 161, {}, '\xE7'),
    text(277, "x 1/2", "imX12", 10, 16),
    text(278, "x 1", "imX1", 10, 16),
    text(279, "x 5", "imX5", 10, 16),
    text(300, "AC 0\xB0", "imAC0", 21, 16),
    text(301, "AC 180\xB0", "imAC180", 21, 16),
    text(302, "A 0\xB0", "imA0", 21, 16),
    text(303, "A 180\xB0", "imA180", 21, 16),
    text(304, "AC x 1/2 0\xB0", "imAc120", 15, 16),
    text(305, "AC x 1/2 180", "imAc12180", 15, 16),
    text(306, "A x 1/2 0\xB0", "imA120", 15, 16),
    text(307, "A x 1/2 180\xB0", "imA12180", 15, 16),
    text(308, "AC x 1 0\xB0", "imAC10", 15, 16),
    text(309, "AC x 1 180\xB0", "imAC1180", 15, 16),
    text(310, "A x 1 0\xB0", "imA10", 15, 16),
    text(311, "A x 1 180\xB0", "imA1180", 15, 16),
    text(312, "AC x 5 0\xB0", "imAC50", 15, 16),
    text(313, "AC x 5 180\xB0", "imAC5180", 15, 16),
    text(314, "A x 5 0\xB0", "imA50", 15, 16),
    text(315, "A x 5 180\xB0", "imA5180", 15, 16),
    text(316, "G", "imGen", 13, 16),
    text(317, "S", "imSel", 12, 16),
    text(318, "AC", "imAC0_v", 21, 16),
    text(319, "A", "imA0_v", 21, 16),
    TSymbolInfo{320, {}, LK("imStep"), false, {}, {"imStep", 14, 16}},
    text(321, "B neg", "imBm", 21, 16),
    text(322, "B pos", "imBp", 21, 16),
    text(323, "B", "imB", 21, 16),
    text(324, "B x 1/2 pos", "imB12p", 15, 16),
    text(325, "B x 1/2 neg", "imB12m", 15, 16),
    text(326, "B x 1 pos", "imB1p", 15, 16),
    text(327, "B x 1 neg", "imB1m", 15, 16),
    text(328, "B x 5 pos", "imB5p", 15, 16),
    text(329, "B x 5 neg", "imB5m", 15, 16),
    text(330, "AC 0\xB0", "imAC0", 21, 16),
    text(331, "AC 180\xB0", "imAC180", 21, 16),
    text(332, "A 0\xB0", "imA0", 21, 16),
    text(333, "A 180\xB0", "imA180", 21, 16),
    text(341, " ", "imClamp", 22, 16),
    text(342, "  ", "imUnChecked", 11, 13),
    text(343, "  ", "imNonSelected", 11, 13),
    text(344, "  ", "imChecked", 11, 13),
    text(346, "", "imEmpty", 13, 16),
    text(348, "  ", "imPass", 15, 13),
    text(349, "  ", "imFail", 15, 13),
    text(350, "  ", "imBlanc", 15, 13),
    text(351, "  ", "imL", 15, 13),
    text(352, "  ", "imMinus", 15, 13),
    text(356, "AC x 2 0\xB0", "imAC20", 15, 16),
    text(357, "AC x 2 180\xB0", "imAC2180", 15, 16),
    text(358, "A x 2 0\xB0", "imA20", 15, 16),
    text(359, "A x 2 180\xB0", "imA2180", 15, 16),
    text(360, "B x 2 pos", "imB2p", 15, 16),
    text(361, "B x 2 neg", "imB2m", 15, 16),
    text(363, "  ", "imNA", 15, 13),
    text(364, "  ", "imFI", 15, 13),
    text(365, "  ", "imC1", 15, 13),
    text(366, "  ", "imC2", 15, 13),
    text(367, "  ", "imC3", 15, 13),
    text(370, "", "imC_charact", 6, 13),
    text(371, "", "imL_charact", 7, 13),
    text(375, "AC 0\xB0", "imAC0_s", 14, 16),
    text(376, "AC 180\xB0", "imAC180_s", 14, 16),
    text(377, "A 0\xB0", "imA0_s", 14, 16),
    text(378, "A 180\xB0", "imA180_s", 14, 16),
    text(379, "B neg", "imBm_s", 15, 16),
    text(380, "B pos", "imBp_s", 15, 16),
};

// Requires strictly rising codes, so a duplicate code fails the build as well as a code out of
// order.
constexpr bool sortedByCode() {
    for (std::size_t i = 1; i < kSymbols.size(); ++i)
        if (kSymbols[i - 1].Code >= kSymbols[i].Code) return false;
    return true;
}
static_assert(sortedByCode(), "the symbol table is searched by halving");

}  // namespace

// lower_bound yields the first entry whose code is not below the one asked for. Example: 259 lands
// on 270, the codes differ, and nullptr results.
const TSymbolInfo* FindSymbol(std::int32_t code) {
    auto it = std::lower_bound(kSymbols.begin(), kSymbols.end(), code,
                               [](const TSymbolInfo& s, std::int32_t c) { return s.Code < c; });
    if (it == kSymbols.end() || it->Code != code) return nullptr;
    return &*it;
}

// A language key takes precedence over plain text. Only the entries for 257, 258 and 320 carry a
// key, and they have no plain text of their own.
std::string SymbolPlainText(std::int32_t code, const LanguageTexts& texts) {
    const TSymbolInfo* symbol = FindSymbol(code);
    if (!symbol) return {};
    if (!symbol->LangKey.empty()) return texts.GetLangText(symbol->LangKey);
    return std::string(symbol->PlainText);
}

// Every glyph entry has an empty picture name, so glyph symbols give nullptr here. Codes missing
// from the table also give nullptr.
const TSymbolPicture* SymbolPicture(std::int32_t code) {
    const TSymbolInfo* symbol = FindSymbol(code);
    if (!symbol || symbol->Picture.Name.empty()) return nullptr;
    return &symbol->Picture;
}

}  // namespace quendral
