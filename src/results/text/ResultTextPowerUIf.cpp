// Power, energy, harmonics and scope (code 65) and the two- and three-phase
// U-I-f table (code 67). Besides result lines they write column tables, rule
// lines ("X#PG") and chart data lines ("X#PU", "X#PI", "X#PW", "X#PY", "X#PQ").
#include <string>

#include "model/Functions.h"
#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Harmonic currents are charted in amperes; the instruments send small ones
// in mA. An entry that is no number is kept as sent rather than stopping the
// document load.
std::string milliampereToAmpere(const std::string& value) {
    // Parses the text with either decimal separator and divides by 1000, so "12.5" becomes 0.0125
    // in FormatFloatGeneral's form. A ConversionError returns the original text unchanged.
    try {
        return FormatFloatGeneral(StrToFloatAnySep(value) / 1000);
    } catch (const ConversionError&) {
        return value;
    }
}

// Writes the two THD lines and one text row per harmonic, then a rule line and two chart lines
// whose values follow list order, each ended by ";".
void buildHarmonics(TBuild& b, const TFunct_POWER& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_HARMONICS"));
    b.Add("X#PR#L2THD_U: " + Q(f.THD_U));
    b.Add("X#PR#L2THD_I: " + Q(f.THD_I));
    b.Add("X#PR#L3 h    Uh    Ih");
    // The decoder sizes the list by its count; the list is what is there.
    const std::vector<THarmonic_Piont>& points = f.Harmonics;
    // Rows are numbered from 0, and indices below 10 get a leading space so " 3" and "12" take the
    // same width.
    for (std::size_t i = 0; i < points.size(); ++i) {
        b.Add("X#PR#L3" + std::string(i < 10 ? " " : "") + std::to_string(i) + "   " +
              Q(points[i].U) + "  " + Q(points[i].I));
    }
    b.Add("X#PG5,4.2,23,4.2;9,3.4,9,16.2;");
    std::string voltage = "X#PU";
    for (const THarmonic_Piont& p : points)
        voltage += p.U.Value + ";";
    b.Add(std::move(voltage));
    // Conversion to amperes is all or nothing. If any point's current unit differs from "mA",
    // every current goes out as sent, so the chart never mixes units. An empty list leaves the
    // flag true and yields a bare "X#PI".
    bool allMilliampere = true;
    for (const THarmonic_Piont& p : points)
        if (p.I.Unit != "mA") allMilliampere = false;
    std::string current = "X#PI";
    for (const THarmonic_Piont& p : points)
        current += (allMilliampere ? milliampereToAmpere(p.I.Value) : p.I.Value) + ";";
    b.Add(std::move(current));
}

void buildScope(TBuild& b, const TFunct_POWER& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_SCOPE"));
    b.Add("X#PR#L2Uef: " + Q(f.Uef));
    b.Add("X#PR#L2Ief: " + Q(f.Ief));
    // Rows the chart is drawn over.
    for (int i = 0; i < 18; ++i)
        b.Add("X#PR#L2 ");
    std::string u = "X#PW";
    std::string i = "X#PY";
    // Voltages and currents are gathered in one pass, each followed by ";", in scope point order.
    for (const TScope_Piont& p : f.Scope) {
        u += p.U.Value + ";";
        i += p.I.Value + ";";
    }
    // u is copied rather than moved because it is read again below for the combined line.
    b.Add(u);
    b.Add(std::move(i));
    // substr(4) drops the four-character "X#PW" start, so the combined line holds all voltages and
    // then all currents. Points (U 1, I 3) and (U 2, I 4) give "X#PQ1;2;3;4;".
    std::string both = "X#PQ" + u.substr(4);
    for (const TScope_Piont& p : f.Scope)
        both += p.I.Value + ";";
    b.Add(std::move(both));
}

void buildPower65(TBuild& b) {
    const TFunct_POWER& f = b.R.Funct_POWER;
    const LanguageTexts& t = b.T();
    // A SubFunct outside 0 to 3 adds nothing, not even a headline.
    switch (f.SubFunct) {
        case 0:
            b.Add("X#PR#L1" + t.GetLangText("Funct_POWER"));
            b.Add("X#PR#L2P: " + Q(f.P));
            b.Add("X#PR#L3S: " + Q(f.S));
            b.Add("X#PR#L3Q: " + Q(f.Q));
            b.Add("X#PR#L3PF: " + Q(f.PF));
            b.Add("X#PR#L3THD_U: " + Q(f.THD_U));
            b.Add("X#PR#L3THD_I: " + Q(f.THD_I));
            break;
        case 1:
            b.Add("X#PR#L1" + t.GetLangText("Funct_ENERGY"));
            b.Add("X#PR#L2E+: " + Q(f.Eplus));
            b.Add("X#PR#L2E-: " + Q(f.Eminus));
            b.Add("X#PR#L3P: " + Q(f.P));
            b.Add("X#PR#L3Time: " + EscapeMarkup(f.Time));
            break;
        case 2:
            buildHarmonics(b, f);
            break;
        case 3:
            buildScope(b, f);
            break;
        default:
            break;
    }
}

// The load-character picture after a reactive power or power factor:
// "1"/"2" one kind, "3"/"4" the other, "0" none.
std::string_view characterMark(const std::string& kind) {
    // Kinds "1" and "2" share one mark and "3" and "4" the other. "0" and any other text give an
    // empty mark.
    if (kind == "1" || kind == "2") return "#S370";
    if (kind == "3" || kind == "4") return "#S371";
    return "";
}

// Separates "0", whose value is shown with no mark, from unknown kinds, whose value markedRow and
// the total lines leave out.
bool knownCharacter(const std::string& kind) {
    return kind == "0" || kind == "1" || kind == "2" || kind == "3" || kind == "4";
}

void buildUIf67(TBuild& b) {
    const TFunct_UIf& f = b.R.Funct_UIf;
    const LanguageTexts& t = b.T();
    // Mode 0 is the two-phase table and mode 1 the three-phase one; any other mode writes nothing.
    if (f.Mode == 0) {
        b.Add("X#PR#L1" + t.GetLangText("Funct_UIf") + "  2 " + t.GetLangText("Phase_15"));
        const auto row = [&](std::string_view label, const TResultValue& l1,
                             const TResultValue& l2) {
            b.Add(std::string(label) + PadResultValue(Q(l1), 12) + Q(l2));
        };
        // An L1 cell with an unknown character kind is left out of the row.
        const auto markedRow = [&](std::string_view label, const TResultValue& l1,
                                   const std::string& kind1, const TResultValue& l2,
                                   const std::string& kind2) {
            std::string line(label);
            // Only the L1 cell depends on its kind. The L2 value is always written, with an empty
            // mark when its kind is "0" or unknown.
            if (knownCharacter(kind1))
                line += PadResultValue(Q(l1) + std::string(characterMark(kind1)), 12);
            line += Q(l2) + std::string(characterMark(kind2));
            b.Add(std::move(line));
        };
        b.Add("X#PR#L2       L1          L2");
        row("X#PR#L2 U    ", f.U1, f.U2);
        row("X#PR#L2 I    ", f.I1, f.I2);
        row("X#PR#L2#S275u-i  ", f.fiUI1, f.fiUI2);
        row("X#PR#L2 P    ", f.P1, f.P2);
        markedRow("X#PR#L2 Q    ", f.Q1, f.Q1Char, f.Q2, f.Q2Char);
        row("X#PR#L2 S    ", f.S1, f.S2);
        markedRow("X#PR#L2 PF   ", f.PF1, f.PF1Char, f.PF2, f.PF2Char);
        row("X#PR#L2DPF   ", f.cosfi1, f.cosfi2);
        row("X#PR#L2 #S275u   ", f.fiU1, f.fiU2);
        row("X#PR#L2 #S275i   ", f.fiI1, f.fiI2);
        // Each THD appears twice per column under the same label, first from the _pct field and
        // then from the plain one.
        row("X#PR#L2thdU  ", f.thdU1_pct, f.thdU2_pct);
        row("X#PR#L2thdU  ", f.thdU1, f.thdU2);
        row("X#PR#L2thdI  ", f.thdI1_pct, f.thdI2_pct);
        row("X#PR#L2thdI  ", f.thdI1, f.thdI2);
        b.Add("X#PR#L2 ");
        b.Add("X#PR#L2f:    " + Q(f.f));
        b.Add("X#PR#L2#S275u-u: " + Q(f.fiU12));
        b.Add("X#PR#L2#S275i-i: " + Q(f.fiI12));
        // The rule line is added after all rows so it follows the table it frames.
        b.Add("X#PG3,2.2,27,2.2;8,1.4,8,16.2;");
    } else if (f.Mode == 1) {
        b.Add("X#PR#L1" + t.GetLangText("Funct_UIf") + "  3 " + t.GetLangText("Phase_15"));
        const auto row = [&](std::string_view label, const TResultValue& c1, const TResultValue& c2,
                             const TResultValue& c3) {
            b.Add(std::string(label) + PadResultValue(Q(c1), 10) + PadResultValue(Q(c2), 10) +
                  Q(c3));
        };
        b.Add("X#PR#L2       L12       L23       L31");
        row("X#PR#L2 U    ", f.U12, f.U23, f.U31);
        row("X#PR#L2 I    ", f.I1, f.I2, f.I3);
        row("X#PR#L2 #S275u   ", f.fiU12, f.fiU23, f.fiU31);
        row("X#PR#L2 #S275i   ", f.fiI1, f.fiI2, f.fiI3);
        row("X#PR#L2thdU  ", f.thdU12_pct, f.thdU23_pct, f.thdU31_pct);
        row("X#PR#L2thdU  ", f.thdU12, f.thdU23, f.thdU31);
        row("X#PR#L2thdI  ", f.thdI1_pct, f.thdI2_pct, f.thdI3_pct);
        row("X#PR#L2thdI  ", f.thdI1, f.thdI2, f.thdI3);
        b.Add("X#PR#L2 ");
        b.Add("X#PR#L2f:     " + Q(f.f));
        const std::string total = t.GetLangText("Total_4");
        b.Add("X#PR#L2P" + total + ":  " + Q(f.Ptot));
        // With an unknown QtotChar the label is still written but the value stays empty; the PF
        // total below follows the same rule.
        std::string q = "X#PR#L2Q" + total + ":  ";
        if (knownCharacter(f.QtotChar)) q += Q(f.Qtot) + std::string(characterMark(f.QtotChar));
        b.Add(std::move(q));
        b.Add("X#PR#L2S" + total + ":  " + Q(f.Stot));
        std::string pf = "X#PR#L2PF" + total + ": ";
        if (knownCharacter(f.PFtotChar)) pf += Q(f.PFtot) + std::string(characterMark(f.PFtotChar));
        b.Add(std::move(pf));
        b.Add("X#PG3,2.2,37,2.2;8,1.4,8,10.2;");
    }
}

}  // namespace

void BuildPowerAndUIf(TBuild& b) {
    // These are two independent tests on exact code strings, so any other code adds no line.
    if (b.Code == "65") buildPower65(b);
    if (b.Code == "67") buildUIf67(b);
}

}  // namespace quendral::resulttext
