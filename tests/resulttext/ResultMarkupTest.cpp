// The interpreter of one result line: segments, styles, level and part code.
#include <gtest/gtest.h>

#include <map>

#include "results/text/MarkupSymbols.h"
#include "results/text/ResultMarkup.h"

namespace quendral {
namespace {

using TextMap = std::map<std::string, std::string>;

// Language texts from a table; a missing key reads "**" as in a language file.
class MapTexts : public LanguageTexts {
  public:
    // A missing key gives "**" rather than a braced key, so a test can tell a missing text from a
    // found one.
    explicit MapTexts(TextMap texts) : texts_(std::move(texts)) {}
    std::string GetLangText(std::string_view key) const override {
        auto it = texts_.find(std::string(key));
        return it == texts_.end() ? "**" : it->second;
    }

  private:
    TextMap texts_;
};

// Only the text is set. Every other field keeps its default, and the comparisons check those
// fields too.
TResultText Seg(std::string text) {
    TResultText s;
    s.Text = std::move(text);
    return s;
}

// Sets every style field at once. Style and size default to 0 and 10 for cases that set only
// colour and alignment.
TResultText Styled(std::string text, std::uint32_t colour, std::uint8_t alignment,
                   std::uint8_t style = 0, std::int32_t size = 10) {
    TResultText s = Seg(std::move(text));
    s.Colour = colour;
    s.Alignment = alignment;
    s.Style = style;
    s.Size = size;
    return s;
}

// A picture slot carries only the symbol number and no text.
TResultText Picture(std::int32_t code) {
    TResultText s;
    s.Picture = code;
    return s;
}

// A glyph is one character with its own charset and font name, as Write mode gives for some
// symbols.
TResultText Glyph(char c, std::uint8_t charset, std::string font) {
    TResultText s = Seg(std::string(1, c));
    s.Charset = charset;
    s.FontName = std::move(font);
    return s;
}

// Level 1 and part 0 are what a line without "#L" or "#P" codes reports.
struct TMarkupCase {
    const char* name;
    std::string line;
    MarkupMode mode;
    std::vector<TResultText> segments;
    std::int32_t level = 1;
    char part = 0;
};

class MarkupCases : public ::testing::TestWithParam<TMarkupCase> {};

TEST_P(MarkupCases, GivesSegmentsLevelAndPart) {
    const TMarkupCase& c = GetParam();
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    // The numbered texts read their keys through texts, so both are passed together.
    const TParsedResultLine parsed = ParseResultText(c.line, c.mode, texts, numbered);
    EXPECT_EQ(parsed.Segments, c.segments);
    EXPECT_EQ(parsed.DetailLevel, c.level);
    EXPECT_EQ(parsed.PartCode, c.part);
}

// The first character of a line, here "X", is its kind and is never shown. "#L" sets the level and
// "#P" sets the part letter. In EmptySlotTakenByNextSymbol, the empty slot left by unknown symbol
// 999 is filled by 300. ControlCharactersDropped gives an explicit length of 8 and splits the
// literal so that "b" and "c", both hex digits, do not join the \x01 and \xFF escapes.
const TMarkupCase kMarkupCases[] = {
    {"ResultLine", "X#PR#L2U: 230 V", MarkupMode::Write, {Seg("U: 230 V")}, 2, 'R'},
    {"VerdictBlack",
     "X#PR#L1Test#Cb#ARPASS",
     MarkupMode::Write,
     {Seg("Test"), Styled("PASS", kColourBlack, kAlignRight)},
     1,
     'R'},
    {"VerdictRed",
     "X#PR#L1Test#CR#ARFAIL",
     MarkupMode::Write,
     {Seg("Test"), Styled("FAIL", kColourRed, kAlignRight)},
     1,
     'R'},
    {"LiteralHash", "X##1", MarkupMode::Write, {Seg("#1")}},
    // Every "#" closes the text before it, also a literal one.
    {"LiteralHashSplits", "Xa##b", MarkupMode::Write, {Seg("a"), Seg("#b")}},
    {"OhmGlyph",
     "XR = 5#S258",
     MarkupMode::Write,
     {Seg("R = 5"), Glyph('\xD9', kCharsetGreek, "Courier New")}},
    {"OhmPlain", "XR = 5#S258", MarkupMode::ClipBrd, {Seg("R = 5"), Seg("{imOhm}")}},
    {"TwoPictures", "X#S300#S301", MarkupMode::Write, {Picture(300), Picture(301)}},
    {"TwoPlainSymbols", "X#S300#S301", MarkupMode::ClipBrd, {Seg("AC 0\xB0"), Seg("AC 180\xB0")}},
    {"GlyphKeepsFontAfter",
     "X#S270ab",
     MarkupMode::Write,
     {Glyph('\xA3', kCharsetDefault, "Symbol"), Seg("ab")}},
    {"StylesAccumulate",
     "X#FB#FIab",
     MarkupMode::Write,
     {Styled("ab", kColourBlack, kAlignLeft, kStyleBold | kStyleItalic)}},
    {"StyleRepeatChangesNothing",
     "X#FB#FIab#FBcd",
     MarkupMode::Write,
     {Styled("ab", kColourBlack, kAlignLeft, 3), Styled("cd", kColourBlack, kAlignLeft, 3)}},
    {"FontSize", "X#H7#HCab", MarkupMode::Write, {Styled("ab", kColourBlack, kAlignLeft, 0, 12)}},
    {"UnknownCodeDropped", "X#Xab", MarkupMode::Write, {Seg("ab")}},
    {"UnknownParameterConsumed",
     "X#AXab#L9cd#H0ef",
     MarkupMode::Write,
     {Seg("ab"), Seg("cd"), Seg("ef")}},
    {"ReservedPartCodes", "X#PTab#PZcd", MarkupMode::Write, {Seg("ab"), Seg("cd")}},
    {"UnknownPartLetterKeepsPart", "X#PL#PXab", MarkupMode::Write, {Seg("ab")}, 1, 'L'},
    {"TextCode", "X#K023", MarkupMode::Write, {Seg("{text23}")}},
    {"TextCodeInLine",
     "X#PR#L1a#K000b",
     MarkupMode::Write,
     {Seg("a"), Seg("{text0}"), Seg("b")},
     1,
     'R'},
    {"UnknownSymbolEndsDrawing", "X#S999", MarkupMode::Write, {TResultText{}}},
    {"EmptySlotTakenByNextSymbol", "X#S999#S300", MarkupMode::Write, {Picture(300)}},
    {"NoSymbolsMode", "Xab#S300cd", MarkupMode::NoSymbols, {Seg("ab"), TResultText{}, Seg("cd")}},
    {"HashAtEndDropped", "Xab#", MarkupMode::Write, {Seg("ab")}},
    {"ControlCharactersDropped",
     std::string("Xa\x01"
                 "b\xFF"
                 "c\tz",
                 8),
     MarkupMode::Write,
     {Seg("abcz")}},
    // Text codes and symbols need three digits; anything else shows nothing.
    {"TextCodeOutOfRange", "X#K601x", MarkupMode::Write, {Seg("x")}},
    {"TextCodeNotANumber", "X#K1a3x", MarkupMode::Write, {Seg("x")}},
    {"TextCodeCutShort", "X#K02", MarkupMode::Write, {}},
    {"SymbolNotANumber", "Xa#S2a2x", MarkupMode::Write, {Seg("a"), Seg("x")}},
    {"SymbolCutShort", "Xa#S25", MarkupMode::Write, {Seg("a")}},
    {"OnlyLineKind", "X", MarkupMode::Write, {}},
    {"EmptyLine", "", MarkupMode::Write, {}},
};

INSTANTIATE_TEST_SUITE_P(ResultMarkup, MarkupCases, ::testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes after the last text still change the reported style, level and part, even though they open
// no segment.
TEST(ResultMarkup, StyleAfterTheLastCodeIsReported) {
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    const TParsedResultLine parsed =
        ParseResultText("Xab#CR#FU#AC#HF#L3#PD", MarkupMode::Write, texts, numbered);
    TResultText expected;
    expected.Colour = kColourRed;
    expected.Style = kStyleUnderline;
    expected.Alignment = kAlignCentre;
    expected.Size = 15;
    EXPECT_EQ(parsed.Style, expected);
    EXPECT_EQ(parsed.DetailLevel, 3);
    EXPECT_EQ(parsed.PartCode, 'D');
    EXPECT_EQ(parsed.Segments, std::vector<TResultText>{Seg("ab")});
}

TEST(ResultMarkup, NoMoreThanTwentySegments) {
    // Thirty texts, each closed by "#Cb", would make thirty segments. Only the first twenty are
    // kept, and the picture code at the end is dropped as well.
    std::string line = "X";
    for (int i = 0; i < 30; ++i)
        line += "s" + std::to_string(i) + "#Cb";
    line += "#S300";
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    const TParsedResultLine parsed = ParseResultText(line, MarkupMode::Write, texts, numbered);
    ASSERT_EQ(parsed.Segments.size(), TParsedResultLine::kMaxSegments);
    EXPECT_EQ(parsed.Segments.front(), Seg("s0"));
    EXPECT_EQ(parsed.Segments.back(), Seg("s19"));
}

TEST(ResultMarkup, NumberedTextsKeepStylesAndAreAlwaysDrawn) {
    // text5 holds a symbol code, and text7 holds only a colour code.
    const MapTexts texts(TextMap{{"text5", "x#S300"}, {"text7", "#CR"}});
    const NumberedTexts numbered(texts);
    // A numbered text is interpreted as drawn text even when the line is read
    // for the clipboard; its style codes stay in force for the rest of the line.
    EXPECT_EQ(ParseResultText("X#K005", MarkupMode::ClipBrd, texts, numbered).Segments,
              (std::vector<TResultText>{Seg("x"), Picture(300)}));
    // The red set inside text7 still applies to "ab", which follows the code on the line.
    EXPECT_EQ(ParseResultText("X#K007ab", MarkupMode::Write, texts, numbered).Segments,
              (std::vector<TResultText>{Styled("ab", kColourRed, kAlignLeft)}));
    // A key the language file lacks shows as "**".
    EXPECT_EQ(ParseResultText("X#K009", MarkupMode::Write, texts, numbered).Segments,
              (std::vector<TResultText>{Seg("**")}));
}

// text1 and text2 name each other. Expansion stops after four texts, giving A, B, A, B.
TEST(ResultMarkup, SelfReferringNumberedTextsStop) {
    const MapTexts ring(TextMap{{"text1", "A#K002"}, {"text2", "B#K001"}});
    const NumberedTexts ringNumbers(ring);
    EXPECT_EQ(ParseResultText("X#K001", MarkupMode::Write, ring, ringNumbers).Segments,
              (std::vector<TResultText>{Seg("A"), Seg("B"), Seg("A"), Seg("B")}));

    // A text naming itself many times is bounded in all, not only in depth.
    const MapTexts fan(TextMap{{"text1", "a#K001#K001#K001#K001#K001#K001#K001#K001"}});
    const NumberedTexts fanNumbers(fan);
    // Each expansion of text1 names text1 eight more times, so the segment count would grow at
    // every level. The result is capped at kMaxSegments.
    const TParsedResultLine parsed =
        ParseResultText("X#K001#K001#K001", MarkupMode::Write, fan, fanNumbers);
    EXPECT_EQ(parsed.Segments.size(), TParsedResultLine::kMaxSegments);
}

// PlainText joins the segment texts up to the first empty one.
TEST(ResultMarkup, PlainTextStopsAtTheFirstEmptySlot) {
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    EXPECT_EQ(ParseResultText("XR: 5#S258 ok", MarkupMode::ClipBrd, texts, numbered).PlainText(),
              "R: 5{imOhm} ok");
    // Symbol 346 has a picture but no plain text: the clipboard text ends there.
    EXPECT_EQ(ParseResultText("Xa#S346b", MarkupMode::ClipBrd, texts, numbered).PlainText(), "a");
    // In Write mode the same line gives three drawn segments: "a", the picture and "b".
    EXPECT_EQ(ParseResultText("Xa#S346b", MarkupMode::Write, texts, numbered).DrawnCount(), 3u);
    // Payload is the text that follows the leading part code, here after "#PD".
    EXPECT_EQ(
        ParseResultText("X#PD12.03.2024  10:11:12", MarkupMode::Write, texts, numbered).Payload(),
        "12.03.2024  10:11:12");
}

// EscapeMarkup doubles each "#" except in "#S272". Cases containing that run skip the round trip,
// because it is read as a mark and not as its own text.
TEST(ResultMarkup, EscapedTextShowsAsItself) {
    struct {
        std::string text;
        std::string escaped;
    } const cases[] = {
        {"plain", "plain"},    {"Fuse #K023 #CR", "Fuse ##K023 ##CR"}, {"##", "####"},
        {"x#S258", "x##S258"}, {"#S272#S272#S272", "#S272#S272#S272"}, {"a#", "a##"},
    };
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeMarkup(c.text), c.escaped) << c.text;
        if (c.text.find("#S272") != std::string::npos) continue;
        // Interpreting the escaped text for the clipboard must give back the original text.
        EXPECT_EQ(ParseResultText("X" + EscapeMarkup(c.text), MarkupMode::ClipBrd, texts, numbered)
                      .PlainText(),
                  c.text);
    }
    // The no-value mark stays a mark: three underscores.
    EXPECT_EQ(
        ParseResultText("X" + EscapeMarkup("#S272#S272#S272"), MarkupMode::ClipBrd, texts, numbered)
            .PlainText(),
        "___");
}

// Symbol 258 has no picture because it is a glyph; 260 has an empty plain text; 999 has no entry
// at all.
TEST(MarkupSymbols, TableEntries) {
    const BracedKeyTexts texts;
    EXPECT_EQ(SymbolPlainText(257, texts), "{imSmer}");
    EXPECT_EQ(SymbolPlainText(320, texts), "{imStep}");
    EXPECT_EQ(SymbolPlainText(305, texts), "AC x 1/2 180");
    EXPECT_EQ(SymbolPlainText(341, texts), " ");
    EXPECT_EQ(SymbolPlainText(260, texts), "");
    ASSERT_NE(SymbolPicture(348), nullptr);
    EXPECT_EQ(SymbolPicture(348)->Name, "imPass");
    EXPECT_EQ(SymbolPicture(348)->WidthPx, 15);
    EXPECT_EQ(SymbolPicture(348)->HeightPx, 13);
    EXPECT_EQ(SymbolPicture(330)->Name, "imAC0");
    EXPECT_EQ(SymbolPicture(258), nullptr);  // a glyph, not a picture
    EXPECT_EQ(SymbolPicture(372), nullptr);
    EXPECT_EQ(FindSymbol(999), nullptr);
}

}  // namespace
}  // namespace quendral
