// Residual-current device tests of the first installation-tester family (code
// 6) and its twin in the 100 family (code 106): trip time (t), ramp trip
// current (I), the automatic sequence (Auto) and contact voltage (Uc).
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Shared by every subfunction of both codes. The label comes from the language texts and the type
// text is escaped.
std::string typeLine(TBuild& b, const TFunct_RCD& f) {
    return "X#PR#L3" + b.T().GetLangText("Quant_type") + ": " + EscapeMarkup(f.RcdType);
}

std::string multiplierLine(TBuild& b, const TFunct_RCD& f) {
    return "X#PR#L3" + b.T().GetLangText("Quant_mult") + " " + EscapeMarkup(f.Multiplier);
}

// Uc test: one contact voltage on TN/TT and IT, two on the other supplies.
bool singleLayout(std::uint8_t system) {
    return system == 1 || system == 2;
}
bool pairedLayout(std::uint8_t system) {
    return system >= 3 && system <= 5;
}

void buildRcd6(TBuild& b) {
    const TFunct_RCD& f = b.R.Funct_RCD;
    static constexpr std::string_view kModeWords[] = {"#K335", "#K336", "#K337", "#K338"};
    std::string headline = "X#PR#L1#K538: ";
    // The guard keeps the index inside the four mode words. A SubFunct of 4 or more leaves the
    // headline with no mode word before the status.
    if (f.SubFunct < 4) headline += kModeWords[f.SubFunct];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    switch (f.SubFunct) {
        case 0:
            b.Add("X#PR#L2t: " + Q(f.t));
            b.Add("X#PR#L3Uc: " + Q(f.Uc));
            b.Add("X#PR#L3Idn: " + Q(f.Idn));
            b.Add(typeLine(b, f));
            b.Add(multiplierLine(b, f));
            break;
        case 1:
            b.Add("X#PR#L2I: " + Q(f.I));
            b.Add("X#PR#L3Uci: " + Q(f.Uci));
            b.Add("X#PR#L3t: " + Q(f.t));
            b.Add("X#PR#L3Idn: " + Q(f.Idn));
            b.Add(typeLine(b, f));
            break;
        case 2: {
            // Each symbol column is tested on its own, so a type naming two
            // kinds shows both symbols. The twice-rated times come before the
            // five-times ones, as the instruments show them.
            struct TAutoLine {
                const TResultValue* value;
                std::string_view a, b, c;
            };
            const TAutoLine kLines[] = {
                {&f.t12_0, "#S304: ", "#S306: ", "#S324: "},
                {&f.t12_180, "#S305: ", "#S307: ", "#S325: "},
                {&f.t1_0, "#S308: ", "#S310: ", "#S326: "},
                {&f.t1_180, "#S309: ", "#S311: ", "#S327: "},
                {&f.t2_0, "#S356: ", "#S358: ", "#S360: "},
                {&f.t2_180, "#S357: ", "#S359: ", "#S361: "},
                {&f.t5_0, "#S312: ", "#S314: ", "#S328: "},
                {&f.t5_180, "#S313: ", "#S315: ", "#S329: "},
            };
            // These are substring tests, so an RcdType holding "318" and "323" sets a and c, and
            // each label then carries both symbols, as in "t#S304: #S324: " before the value. With
            // no match the label is a bare "t".
            const bool a = f.RcdType.find("318") != std::string::npos;
            const bool bb = f.RcdType.find("319") != std::string::npos;
            const bool c = f.RcdType.find("323") != std::string::npos;
            for (const TAutoLine& line : kLines) {
                // Times that are not Present are skipped, so the list holds only what the sequence
                // measured.
                if (!Present(*line.value)) continue;
                std::string text = "X#PR#L2t";
                if (a) text += line.a;
                if (bb) text += line.b;
                if (c) text += line.c;
                b.Add(text + Q(*line.value));
            }
            b.Add("X#PR#L3Uc: " + Q(f.Uc));
            b.Add("X#PR#L3Idn: " + Q(f.Idn));
            b.Add(typeLine(b, f));
            break;
        }
        case 3:
            if (singleLayout(f.System)) {
                b.Add("X#PR#L2Uc: " + Q(f.Uc));
                b.Add("X#PR#L3Rl: " + Q(f.Rl));
                if (Present(f.Rmax)) b.Add("X#PR#L3Rmax: " + Q(f.Rmax));
            } else if (pairedLayout(f.System)) {
                b.Add("X#PR#L2Uc1: " + Q(f.Uc1));
                b.Add("X#PR#L2Uc2: " + Q(f.Uc2));
                b.Add("X#PR#L3Rl1: " + Q(f.Rl1));
                b.Add("X#PR#L3Rl2: " + Q(f.Rl2));
            }
            b.Add("X#PR#L3Idn: " + Q(f.Idn));
            b.Add(typeLine(b, f));
            break;
        default:
            break;
    }
    // Ulim and the system line follow every subfunction, unknown ones included.
    b.Add("X#PR#L3Ulim: " + Q(f.Ulim));
    b.AddSystemLine(f.System);
}

void buildRcd106(TBuild& b) {
    const TFunct_RCD& f = b.R.Funct_RCD;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    // Each test comes as a plain subfunction (0, 1, 2) and as three per-line variants, while 3 to
    // 6 are the Uc test. For example, sub 11 is in groupI and gets " L2/PE", and sub 3 gets no
    // line suffix. A sub above 15 falls in no group and yields only the headline, type and system
    // lines.
    const bool groupT = sub == 0 || (sub >= 7 && sub <= 9);
    const bool groupI = sub == 1 || (sub >= 10 && sub <= 12);
    const bool groupAuto = sub == 2 || (sub >= 13 && sub <= 15);
    const bool groupUc = sub >= 3 && sub <= 6;
    std::string headline = "X#PR#L1";
    if (groupT) headline += t.GetLangText("Funct_RCD-t");
    if (groupI) headline += t.GetLangText("Funct_RCD-I") + " #S320";
    if (groupAuto) headline += t.GetLangText("Funct_RCD-Auto");
    if (groupUc) headline += t.GetLangText("Funct_RCD-Uc");
    if (sub == 4 || sub == 7 || sub == 10 || sub == 13) headline += " L1/PE";
    if (sub == 5 || sub == 8 || sub == 11 || sub == 14) headline += " L2/PE";
    if (sub == 6 || sub == 9 || sub == 12 || sub == 15) headline += " L3/PE";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (groupT) {
        b.Add("X#PR#L2t: " + Q(f.t));
        b.Add("X#PR#L3Uc: " + Q(f.Uc));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
        b.Add(multiplierLine(b, f));
    } else if (groupI) {
        b.Add("X#PR#L2I: " + Q(f.I));
        b.Add("X#PR#L3Uci: " + Q(f.Uci));
        b.Add("X#PR#L3tI: " + Q(f.t));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
    } else if (groupAuto) {
        // Unlike code 6 this list has no t2 times, so the five-times pair is numbered t5 and t6.
        const std::pair<std::string_view, const TResultValue*> kTimes[] = {
            {"X#PR#L2t1: ", &f.t12_0},  {"X#PR#L2t2: ", &f.t12_180}, {"X#PR#L2t3: ", &f.t1_0},
            {"X#PR#L2t4: ", &f.t1_180}, {"X#PR#L2t5: ", &f.t5_0},    {"X#PR#L2t6: ", &f.t5_180},
        };
        for (const auto& [label, value] : kTimes)
            if (Present(*value)) b.Add(std::string(label) + Q(*value));
        b.Add("X#PR#L3Uc: " + Q(f.Uc));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
    } else if (groupUc) {
        if (singleLayout(f.System)) {
            b.Add("X#PR#L2Uc: " + Q(f.Uc));
            b.Add("X#PR#L3Rl: " + Q(f.Rl));
            // Here Ulim sits inside the Uc layouts, so an unknown system drops it. Code 6 writes
            // it in every case.
            b.Add("X#PR#L3Ulim: " + Q(f.Ulim));
            // Rmax is shown under the label Rlim.
            if (Present(f.Rmax)) b.Add("X#PR#L3Rlim: " + Q(f.Rmax));
        } else if (pairedLayout(f.System)) {
            b.Add("X#PR#L2Uc1: " + Q(f.Uc1));
            b.Add("X#PR#L2Uc2: " + Q(f.Uc2));
            b.Add("X#PR#L3Rl1: " + Q(f.Rl1));
            b.Add("X#PR#L3Rl2: " + Q(f.Rl2));
            b.Add("X#PR#L3Ulim: " + Q(f.Ulim));
        }
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
    }
    // The type line is written for every group, and also when no group matches.
    b.Add(typeLine(b, f));
    b.AddSystemLine(f.System);
}

}  // namespace

void BuildRcd(TBuild& b) {
    // Codes are matched as exact strings, and other codes add nothing.
    if (b.Code == "6") buildRcd6(b);
    if (b.Code == "106") buildRcd106(b);
}

}  // namespace quendral::resulttext
