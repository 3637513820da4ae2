// Inspection schedules (codes 22 to 24, 30 to 32, 36 to 39) and the single
// check of code 43. A schedule arrives in parts, one record per part; items are
// numbered over the whole schedule, so each part starts at a fixed item number.
#include <array>
#include <charconv>
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// How an item text carries its style: kinds A and B in the first three
// characters, kind C as a number before the first "~".
enum class StyleKind { A, B, C };

// Lays out visual inspection schedules and the single code 43 check as text lines.
// BuildInspectionList writes code 43 directly; otherwise it finds the kMembers row whose Code
// equals b.Code and calls buildSchedule. buildSchedule reads the record's part (its Variant
// field), answers and status through the three code lookups, writes the headline only for part
// "1", then one wrapped line per answer character. Item n is the part's first item plus the answer
// index; its text comes from KeyPrefix followed by n, and splitStyle turns the text's style code
// into markup placed after "X#PR".
struct TScheduleMember {
    std::string_view Code;
    std::string_view KeyPrefix;
    std::string_view Headline;  // written before TitleKey's text (empty key: none)
    std::string_view TitleKey;
    std::array<int, 8> FirstItem;  // first item number of parts "1", "2", ...; 0 ends the list
    StyleKind Kind;
};

constexpr std::array kMembers = {
    TScheduleMember{"22", "VisualFS_", "X#PR#FB#L1#K522", "", {1, 9, 14, 30, 59}, StyleKind::A},
    TScheduleMember{"23", "VisualDS_", "X#PR#FB#L1#K523", "", {1, 8, 11, 19, 48}, StyleKind::A},
    TScheduleMember{"24", "VisualFI_", "X#PR#FB#L1#K524", "", {1}, StyleKind::A},
    TScheduleMember{
        "30", "Visual_02_", "X#PR#FB#L1#K530", "", {1, 8, 15, 18, 20, 31, 36, 41}, StyleKind::B},
    TScheduleMember{
        "31", "Visual_73_", "X#PR#FB#L1#K531", "", {1, 8, 13, 15, 26, 31, 36}, StyleKind::B},
    TScheduleMember{
        "32", "Visual_75_", "X#PR#FB#L1#K532", "", {1, 8, 12, 14, 22, 25, 30}, StyleKind::B},
    TScheduleMember{"36",
                    "Visual_DCR_",
                    "X#PR#FB#L1",
                    LK("Funct_Visual_DCR"),
                    {1, 8, 11, 20, 49},
                    StyleKind::C},
    TScheduleMember{
        "37", "Visual_DPR_", "X#PR#FB#L1", LK("Funct_Visual_DPR"), {1, 35, 64}, StyleKind::C},
    TScheduleMember{"38",
                    "Visual_ICR_",
                    "X#PR#FB#L1",
                    LK("Funct_Visual_ICR"),
                    {1, 9, 14, 30, 59},
                    StyleKind::C},
    TScheduleMember{
        "39", "Visual_IPR_", "X#PR#FB#L1", LK("Funct_Visual_IPR"), {1, 48, 93}, StyleKind::C},
};

// The first item number of a part text; 0 for a part the schedule does not have.
int firstItemOf(const TScheduleMember& member, std::string_view part) {
    // Stops at the first 0 entry; for code 22, part "3" returns 14. Code 24 knows only part "1",
    // so any other part returns 0 and numbering starts at item 0.
    for (std::size_t i = 0; i < member.FirstItem.size() && member.FirstItem[i] != 0; ++i)
        if (part == std::to_string(i + 1)) return member.FirstItem[i];
    return 0;
}

// Splits an item text into the markup that follows "X#PR" and the text proper.
std::pair<std::string, std::string> splitStyle(StyleKind kind, const std::string& itemText) {
    std::string style;
    std::string text;
    // Kind C: the characters after the first one, up to the first '~', must parse completely as a
    // decimal number; "S10~Heading" gives 10, style "#FB#FU#L1" and text "Heading". Without '~'
    // the whole text is returned unstyled.
    if (kind == StyleKind::C) {
        const std::size_t tilde = itemText.find('~');
        if (tilde == std::string::npos) return {"", itemText};
        const std::string code = itemText.substr(0, tilde);
        text = itemText.substr(tilde + 1);
        int number = -1;
        if (code.size() >= 2) {
            const char* first = code.data() + 1;
            const char* last = code.data() + code.size();
            auto [ptr, ec] = std::from_chars(first, last, number);
            // A partial parse, such as "S7a", counts as no number, so no style is set.
            if (ec != std::errc() || ptr != last) number = -1;
        }
        if (number == 3 || number == 4) style = "#FB#L1";
        if (number == 7) style = "#H9#FB#L1";
        if (number == 8) style = "#H9#L1";
        if (number == 10) style = "#FB#FU#L1";
        return {style, text};
    }
    // Kinds A and B: the second character selects the style and the text starts at the fourth. '8'
    // gives "#H9#L1" for A but "#H9#L2" for B, and only A knows '6'.
    const std::string code = itemText.substr(0, 3);
    text = itemText.size() > 3 ? itemText.substr(3) : std::string();
    const char c = code.size() >= 2 ? code[1] : '\0';
    if (c == '4') style = "#FB#L1";
    if (c == '7') style = "#H9#FB#L1";
    if (kind == StyleKind::A) {
        if (c == '6') style = "#FB#FU#L1";
        if (c == '8') style = "#H9#L1";
    } else {
        if (c == '8') style = "#H9#L2";
    }
    return {style, text};
}

// A code matching none of these returns the IPR record's answers; partOf and statusOf behave the
// same way, so callers pass only member codes.
const std::string& answersOf(const TResultsData& r, std::string_view code) {
    if (code == "22") return r.Funct_FULSCHED.Answers;
    if (code == "23") return r.Funct_DOMSCHED.Answers;
    if (code == "24") return r.Funct_FUNCTION.Answers;
    if (code == "30") return r.Funct_REBT_02.Answers;
    if (code == "31") return r.Funct_REBT_73.Answers;
    if (code == "32") return r.Funct_REBT_75.Answers;
    if (code == "36") return r.Funct_VISUAL_DCR.Answers;
    if (code == "37") return r.Funct_VISUAL_DPR.Answers;
    if (code == "38") return r.Funct_VISUAL_ICR.Answers;
    return r.Funct_VISUAL_IPR.Answers;
}

const std::string& partOf(const TResultsData& r, std::string_view code) {
    if (code == "22") return r.Funct_FULSCHED.Variant;
    if (code == "23") return r.Funct_DOMSCHED.Variant;
    if (code == "24") return r.Funct_FUNCTION.Variant;
    if (code == "30") return r.Funct_REBT_02.Variant;
    if (code == "31") return r.Funct_REBT_73.Variant;
    if (code == "32") return r.Funct_REBT_75.Variant;
    if (code == "36") return r.Funct_VISUAL_DCR.Variant;
    if (code == "37") return r.Funct_VISUAL_DPR.Variant;
    if (code == "38") return r.Funct_VISUAL_ICR.Variant;
    return r.Funct_VISUAL_IPR.Variant;
}

std::uint8_t statusOf(const TResultsData& r, std::string_view code) {
    if (code == "22") return r.Funct_FULSCHED.Status;
    if (code == "23") return r.Funct_DOMSCHED.Status;
    if (code == "24") return r.Funct_FUNCTION.Status;
    if (code == "30") return r.Funct_REBT_02.Status;
    if (code == "31") return r.Funct_REBT_73.Status;
    if (code == "32") return r.Funct_REBT_75.Status;
    if (code == "36") return r.Funct_VISUAL_DCR.Status;
    if (code == "37") return r.Funct_VISUAL_DPR.Status;
    if (code == "38") return r.Funct_VISUAL_ICR.Status;
    return r.Funct_VISUAL_IPR.Status;
}

void buildSchedule(TBuild& b, const TScheduleMember& member) {
    const std::string& part = partOf(b.R, b.Code);
    const int first = firstItemOf(member, part);
    // Only the first part carries the headline; later parts continue the same list.
    if (part == "1") {
        std::string headline(member.Headline);
        if (!member.TitleKey.empty()) headline += b.T().GetLangText(member.TitleKey);
        headline += StatusSuffix(statusOf(b.R, b.Code));
        b.Add(std::move(headline));
    }
    const std::string& answers = answersOf(b.R, b.Code);
    for (std::size_t k = 0; k < answers.size(); ++k) {
        // For code 23 part "2" (first item 8), the answer at index 2 becomes item 10 with key
        // "VisualDS_10".
        const int n = first + static_cast<int>(k);
        const std::string itemText =
            b.T().GetLangText(std::string(member.KeyPrefix) + std::to_string(n));
        auto [style, text] = splitStyle(member.Kind, itemText);
        const std::string prefix = "X#PR" + style;
        // Each answer character is turned into a symbol by VisualAnswerSymbol for this code and
        // placed before the item text.
        b.WrapResultLine(prefix, std::string(VisualAnswerSymbol(b.Code, answers[k])) + text);
    }
}

}  // namespace

void BuildInspectionList(TBuild& b) {
    // Code 43 has no item list: all answers go on one escaped line, and the return skips the
    // schedule table.
    if (b.Code == "43") {
        const TFunct_VISUAL_EAS& f = b.R.Funct_VISUAL_EAS;
        b.Add("X#PR#L1#K316: " +
              std::string(StatusSuffix(f.Status, StatusSuffixSet::WithoutHidden)));
        b.Add("X#PR#L2" + b.T().GetLangText("Protect_10") + ": " + EscapeMarkup(f.Answers));
        return;
    }
    // A code found in no row adds nothing.
    for (const TScheduleMember& member : kMembers)
        if (member.Code == b.Code) buildSchedule(b, member);
}

}  // namespace quendral::resulttext
