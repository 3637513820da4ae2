// Insulation between the conductors (code 18), polarity (codes 19 and 26) and
// correct connection of the conductors (code 20).
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// The resistance and its Um share one L2 line, separated by two blanks. The label passed in
// carries its own ": ".
void resistanceWithUm(TBuild& b, std::string_view label, const TResultValue& r,
                      const TResultValue& um) {
    b.Add("X#PR#L2" + std::string(label) + Q(r) + "  Um: " + Q(um));
}

// Sub-functions 0 to 2 choose the headline word and the value lines, and only sub-function 0 adds
// a conductor-selection word and the Uiso line. Any other sub-function gives a bare title followed
// by the limit and system lines.
void buildInsulation18(TBuild& b) {
    const TFunct_ISO& f = b.R.Funct_ISO;
    // Code 18 keeps its sub-function in Mode and the conductor selection in SubFunct.
    const std::uint8_t sub = f.Mode;
    const std::uint8_t selection = f.SubFunct;
    std::string headline = "X#PR#L1#K318: ";
    if (sub == 0) headline += "#K555";
    if (sub == 1) headline += "#K576";
    if (sub == 2) headline += "#K577";
    if (sub == 0) {
        static constexpr std::string_view kWords[] = {"  #K320", "  #K321", "  #K322",
                                                      "  #K323", "  #K343", "  #K344"};
        // The bound check keeps a selection of 6 or more from reading past the six table entries,
        // leaving the headline without a word.
        if (selection < 6) headline += kWords[selection];
    }
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));

    // These three writers are reused by the six selections. Each case writes its lines in the
    // order Rln, Rlpe, Rnpe.
    const auto rln = [&] { resistanceWithUm(b, "Rln: ", f.Rln, f.Um_Rln); };
    const auto rlpe = [&] { resistanceWithUm(b, "Rlpe: ", f.Rlpe, f.Um_Rlpe); };
    const auto rnpe = [&] { resistanceWithUm(b, "Rnpe: ", f.Rnpe, f.Um_Rnpe); };
    if (sub == 0) {
        switch (selection) {
            case 0:
                rln();
                break;
            case 1:
                rlpe();
                break;
            case 2:
                rnpe();
                break;
            case 3:
                rln();
                rlpe();
                rnpe();
                break;
            case 4:
                rlpe();
                rnpe();
                break;
            case 5:
                rln();
                rlpe();
                break;
            default:
                break;
        }
        b.Add("X#PL#L3Uiso: " + Q(f.Uiso));
    } else if (sub == 1) {
        resistanceWithUm(b, "R: ", f.R, f.Um_R);
    } else if (sub == 2) {
        rlpe();
        rnpe();
    }
    // As with code 68, the limit line needs only Measured.
    if (Measured(f.Lim)) b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(f.Lim));
    b.AddSystemLine(f.System);
}

// Pairs 1 to 3 give the suffix of the resistance label. Any other value gives an empty suffix, so
// the line reads "R: ".
std::string pairSuffix(std::uint8_t pair) {
    if (pair == 1) return "ln";
    if (pair == 2) return "lpe";
    if (pair == 3) return "npe";
    return {};
}

// SubFunct 0 to 6 picks the mode text. Values 0 to 3 then show R with the pair suffix taken from
// Answer, 4 to 6 show U, and 7 or more show no value line.
void buildPolarity19(TBuild& b) {
    const TFunct_POLAR& f = b.R.Funct_POLAR;
    static constexpr std::string_view kModeKeys[] = {LK("text565"), LK("text566"), LK("text567"),
                                                     LK("text568"), LK("text569"), LK("text570"),
                                                     LK("text571")};
    std::string text = "X#PR#L1#K319: ";
    if (f.SubFunct < 7) text += b.T().GetLangText(kModeKeys[f.SubFunct]);
    // A long mode text continues under the text after the title, so the
    // continuation is indented by the title's length.
    const std::vector<std::string> pieces = b.Wrap(text);
    // The verdict is attached only to the first wrapped piece, and the remaining pieces become L2
    // lines.
    b.Add(pieces.front() + std::string(StatusSuffix(f.Status)));
    const std::string indent(b.T().GetLangText("text319").size(), ' ');
    for (std::size_t i = 1; i < pieces.size(); ++i)
        b.Add("X#PR#L2" + indent + pieces[i]);
    if (f.SubFunct <= 3) b.Add("X#PR#L2R" + pairSuffix(f.Answer) + ": " + Q(f.R));
    if (f.SubFunct >= 4 && f.SubFunct <= 6) b.Add("X#PR#L2U: " + Q(f.U));
    b.AddSystemLine(f.System);
}

// Code 26 shares the TFunct_POLAR record with code 19 but prints only R.
void buildPolarity26(TBuild& b) {
    const TFunct_POLAR& f = b.R.Funct_POLAR;
    b.Add("X#PR#L1#K526" + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2R: " + Q(f.R));
    b.AddSystemLine(f.System);
}

// Modes 0 to 3 use title "#K520" and one R line; modes 4 to 6 use "#K549" and three resistances.
// Modes 5 and 6 also add three limit lines. For example, mode 5 gives a "Switch ON" headline, the
// Rlpe, Rnpe and Rln lines, then their limits.
void buildConnection20(TBuild& b) {
    const TFunct_CorrCONN& f = b.R.Funct_CorrCONN;
    const std::uint8_t mode = f.SubFunct;
    static constexpr std::string_view kModeWords[] = {"#K572",   "#K573",     "#K574",     "#K575",
                                                      "General", "Switch ON", "Switch OFF"};
    // A mode of 7 or more still gets the "#K549" title but no mode word and no value lines.
    std::string headline = mode <= 3 ? "X#PR#L1#K520: " : "X#PR#L1#K549: ";
    if (mode < 7) headline += kModeWords[mode];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (mode <= 3) b.Add("X#PR#L2R" + pairSuffix(f.Answer) + ": " + Q(f.R));
    if (mode >= 4 && mode <= 6) {
        b.Add("X#PR#L2Rlpe: " + Q(f.Rlpe));
        b.Add("X#PR#L2Rnpe: " + Q(f.Rnpe));
        b.Add("X#PR#L2Rln: " + Q(f.Rln));
    }
    if (mode == 5 || mode == 6) {
        b.Add("X#PR#L3Rlpe_lim: " + Q(f.LimRlpe));
        b.Add("X#PR#L3Rnpe_lim: " + Q(f.LimRnpe));
        b.Add("X#PR#L3Rln_lim: " + Q(f.LimRln));
    }
    b.AddSystemLine(f.System);
}

}  // namespace

// Code 26 is routed to its own short builder, and any other code writes nothing.
void BuildConductorChecks(TBuild& b) {
    if (b.Code == "18") buildInsulation18(b);
    if (b.Code == "19") buildPolarity19(b);
    if (b.Code == "26") buildPolarity26(b);
    if (b.Code == "20") buildConnection20(b);
}

}  // namespace quendral::resulttext
