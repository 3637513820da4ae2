// Visual inspection (code 16) and earth continuity (code 17) of the first
// installation-tester family.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// One row of the checklist table: the headline word, the prefix of the language keys for its
// items, and the inclusive range of item numbers.
struct TVisualKind {
    std::string_view Headline;
    std::string_view KeyPrefix;
    int FirstItem;
    int LastItem;
};

// Kinds 0 to 5 and 6 to 11 are the two halves of the same six checklists; both
// halves read their answers from the start of the answer text.
constexpr TVisualKind kVisualKinds[] = {
    {"#K550", "Visual_E", 1, 8},   {"#K551", "Visual_EE", 1, 7},  {"#K552", "Visual_WS", 1, 7},
    {"#K553", "Visual_SB", 1, 7},  {"#K554", "Visual_CM", 1, 6},  {"#K555", "Visual_G", 1, 5},
    {"#K550", "Visual_E", 9, 17},  {"#K551", "Visual_EE", 8, 15}, {"#K552", "Visual_WS", 8, 14},
    {"#K553", "Visual_SB", 8, 14}, {"#K554", "Visual_CM", 7, 13}, {"#K555", "Visual_G", 6, 10},
};

const std::string& answersOf(const TFunct_VISUAL& f) {
    // SubFunct % 6 maps both halves to the same answer text, so 1 and 7 both read EE.
    switch (f.SubFunct % 6) {
        case 0:
            return f.E;
        case 1:
            return f.EE;
        case 2:
            return f.WS;
        case 3:
            return f.SB;
        case 4:
            return f.CM;
        default:
            return f.G;
    }
}

void buildVisual16(TBuild& b) {
    const TFunct_VISUAL& f = b.R.Funct_VISUAL;
    std::string headline = "X#PR#L1#K316: ";
    // The table has twelve rows, so this guard keeps the index in range. A value of 12 or more
    // gives a headline without a kind word and, below, no items.
    if (f.SubFunct < 12) headline += kVisualKinds[f.SubFunct].Headline;
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct >= 12) return;
    const TVisualKind& kind = kVisualKinds[f.SubFunct];
    const std::string& answers = answersOf(f);
    for (int item = kind.FirstItem; item <= kind.LastItem; ++item) {
        // Answers are counted from the start of the range. For SubFunct 7, item 8 reads answers[0]
        // and item 15 reads answers[7].
        const std::size_t position = static_cast<std::size_t>(item - kind.FirstItem);
        // When the answer text is shorter than the range, the remaining items get '\0'. It is
        // still passed to VisualAnswerSymbol alongside their text.
        const char answer = position < answers.size() ? answers[position] : '\0';
        const std::string text =
            b.T().GetLangText(std::string(kind.KeyPrefix) + std::to_string(item));
        b.WrapResultLine("", std::string(VisualAnswerSymbol("16", answer)) + " " + text);
    }
}

void buildEarthContinuity17(TBuild& b) {
    const TFunct_ERTCONT& f = b.R.Funct_ERTCONT;
    const LanguageTexts& t = b.T();
    std::string headline = "X#PR#L1#K317: ";
    if (f.SubFunct == 0) headline += "#K555";
    if (f.SubFunct == 1) headline += "#K556";
    if (f.SubFunct == 2) headline += "#K557";
    if (f.SubFunct == 3) headline += "#K558";
    if (f.SubFunct == 4) headline += "#K557-Fast";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    const auto plusMinus = [&] {
        b.Add("X#PR#L3R+: " + Q(f.Rpls));
        b.Add("X#PR#L3R-: " + Q(f.Rmns));
    };
    const auto limit = [&] {
        if (Measured(f.Lim)) b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(f.Lim));
    };
    // Subfunctions 1 and 3 share the R, polarity and limit lines, and 2 and 4 swap the limit for
    // the fuse block. Unknown values add nothing between the headline and the system line.
    switch (f.SubFunct) {
        case 0:
            // The test current selects the lines: 7 mA gives R alone, 200 mA both polarities.
            if (f.Itest.Value == "7") b.Add("X#PR#L2R: " + Q(f.R));
            if (f.Itest.Value == "200") {
                b.Add("X#PR#L2R: " + Q(f.R));
                plusMinus();
            }
            if (Measured(f.Itest)) b.Add("X#PL#L3" + t.GetLangText("text560") + ": " + Q(f.Itest));
            limit();
            break;
        case 1:
        case 3:
            b.Add("X#PR#L2R: " + Q(f.R));
            plusMinus();
            limit();
            break;
        case 2:
        case 4:
            b.Add("X#PR#L2R: " + Q(f.R));
            plusMinus();
            // The fuse block appears only when a fuse type was sent. The literal "Fuse" is
            // replaced by a language text, and other types are shown escaped.
            if (!f.FuseType.empty()) {
                b.Add("X#PL#L3" + t.GetLangText("text561") + ": " +
                      (f.FuseType == "Fuse" ? t.GetLangText("text585") : EscapeMarkup(f.FuseType)));
                b.Add("X#PL#L3" + t.GetLangText("text562") + ": ");
                b.Add("X#PL#L3  " + t.GetLangText("text563") + ": " + Q(f.CrossSect));
                b.Add("X#PL#L3  " + t.GetLangText("text564") + ": " + Q(f.Fuse_I));
                b.Add("X#PL#L3  Re_lim: " + Q(f.LimRe));
            }
            break;
        default:
            break;
    }
    b.AddSystemLine(f.System);
}

}  // namespace

void BuildVisualAndEarthCont(TBuild& b) {
    // Codes are matched as exact strings, and other codes add nothing.
    if (b.Code == "16") buildVisual16(b);
    if (b.Code == "17") buildEarthContinuity17(b);
}

}  // namespace quendral::resulttext
