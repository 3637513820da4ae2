// Voltage, insulation and continuity codes of the first installation-tester
// family and their twins in the 100 family: 1 and 101 voltage and phase
// sequence, 2, 102 and 116 insulation resistance, 3 and 103 continuity, 125
// ring continuity, 127 continuity of R1+R2 and R2.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Adds the limit line only when Measured(limit) holds, so a result whose limit was not measured
// gets no limit line at all; the label comes from the language text under key text559.
void limitLineIfMeasured(TBuild& b, const TResultValue& limit) {
    if (Measured(limit)) b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(limit));
}

// Voltages of a voltage test: TN/TT between line, neutral and PE; other supplies
// between the lines.
void voltageLines(TBuild& b, const TFunct_VOLT& f) {
    // Any System value other than 1 to 5, such as 0 or 6, adds no voltage lines here, although the
    // frequency and system lines are still added by the callers.
    if (f.System == 1) {
        b.Add("X#PR#L2Uln: " + Q(f.Uln));
        b.Add("X#PR#L2Ulpe: " + Q(f.Ulpe));
        b.Add("X#PR#L2Unpe: " + Q(f.Unpe));
    } else if (f.System >= 2 && f.System <= 5) {
        b.Add("X#PR#L2U21: " + Q(f.U21));
        b.Add("X#PR#L2U1pe: " + Q(f.U1pe));
        b.Add("X#PR#L2U2pe: " + Q(f.U2pe));
    }
}

// Unlike voltageLines, this adds its three lines without looking at System; buildVoltage101 checks
// for System 1 to 5 before calling it, while buildVoltage1 calls it for sub-functions 1 and 2 with
// no such check.
void lineVoltages(TBuild& b, const TFunct_VOLT& f) {
    b.Add("X#PR#L2U21: " + Q(f.U21));
    b.Add("X#PR#L2U31: " + Q(f.U1pe));
    b.Add("X#PR#L2U32: " + Q(f.U2pe));
}

void buildVoltage1(TBuild& b) {
    const TFunct_VOLT& f = b.R.Funct_VOLT;
    // The verdict is never shown here: the headline always ends in "no verdict".
    if (b.Variant("AUS") || b.Variant("Aus"))
        b.Add("X#PR#L1#K301/PHASE SEQ.#AR#K000");
    else
        b.Add("X#PR#L1#K301 #K345 #S257#AR#K000");
    // Sub-function 0 shows the supply voltages and 1 or 2 the line voltages; any value above 2
    // gets neither block, so only the headline, frequency and system lines appear.
    if (f.SubFunct == 0) voltageLines(b, f);
    if (f.SubFunct == 1 || f.SubFunct == 2) lineVoltages(b, f);
    b.Add("X#PR#L2f: " + Q(f.Freq));
    // The phase order shown follows only the sub-function: 1 gives 1.2.3 and 2 gives 3.2.1, while
    // code 101 shows 2.1.3 for its sub-function 2.
    if (f.SubFunct == 1) b.Add("X#PR#L2#S257: 1.2.3");
    if (f.SubFunct == 2) b.Add("X#PR#L2#S257: 3.2.1");
    b.AddSystemLine(f.System);
}

void buildVoltage101(TBuild& b) {
    const TFunct_VOLT& f = b.R.Funct_VOLT;
    // Only sub-functions 0 and 3 are voltage readings under the Funct_VOLT headline; every other
    // value, including ones above 3, takes the phase-rotation headline with a status suffix, and
    // only 1 and 2 add an order line.
    if (f.SubFunct == 0 || f.SubFunct == 3) {
        b.Add("X#PR#L1" + b.T().GetLangText("Funct_VOLT"));
        if (f.SubFunct == 0) voltageLines(b, f);
        if (f.SubFunct == 3 && f.System >= 1 && f.System <= 5) lineVoltages(b, f);
        b.Add("X#PR#L2f: " + Q(f.Freq));
    } else {
        b.Add("X#PR#L1" + b.T().GetLangText("Funct_PHASEROT") +
              std::string(StatusSuffix(f.Status)));
        if (f.SubFunct == 1) b.Add("X#PR#L2Ph: 1.2.3");
        if (f.SubFunct == 2) b.Add("X#PR#L2Ph: 2.1.3");
    }
    b.AddSystemLine(f.System);
}

void resistanceWithUm(TBuild& b, std::string_view label, const TResultValue& r,
                      const TResultValue& um) {
    // Resistance and its Um value share one line, separated by two spaces, with the label placed
    // directly before the resistance.
    b.Add("X#PR#L2" + std::string(label) + Q(r) + "  Um: " + Q(um));
}

void buildInsulation2(TBuild& b) {
    const TFunct_ISO& f = b.R.Funct_ISO;
    // The ten headline words are indexed by SubFunct 0 to 9, the same values the switch below
    // handles; for SubFunct 10 or more the headline gets no word but still its status suffix.
    static constexpr std::string_view kWords[] = {"#K320", "#K321", "#K322", "#K323", "#K343",
                                                  "#K344", "#K589", "#K590", "#K591", "#K592"};
    std::string headline = "X#PR#L1#K302: ";
    if (f.SubFunct < 10) headline += kWords[f.SubFunct];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    // Each lambda pairs a resistance with its own Um field, so the switch only chooses which pairs
    // to print and in what order, e.g. sub-function 3 prints Rln, Rlpe, then Rnpe.
    const auto rln = [&] { resistanceWithUm(b, "Rln: ", f.Rln, f.Um_Rln); };
    const auto rlpe = [&] { resistanceWithUm(b, "Rlpe: ", f.Rlpe, f.Um_Rlpe); };
    const auto rnpe = [&] { resistanceWithUm(b, "Rnpe: ", f.Rnpe, f.Um_Rnpe); };
    const auto r12 = [&] { resistanceWithUm(b, "R12: ", f.R1R2, f.Um_R1R2); };
    const auto r13 = [&] { resistanceWithUm(b, "R13: ", f.R1R3, f.Um_R1R3); };
    const auto r23 = [&] { resistanceWithUm(b, "R23: ", f.R2R3, f.Um_R2R3); };
    switch (f.SubFunct) {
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
        case 6:
            r12();
            break;
        case 7:
            r13();
            break;
        case 8:
            r23();
            break;
        case 9:
            r12();
            r13();
            r23();
            break;
        // Sub-functions above 9 print no resistance line; Uiso, the limit when measured and the
        // system line still follow.
        default:
            break;
    }
    b.Add("X#PL#L3Uiso: " + Q(f.Uiso));
    limitLineIfMeasured(b, f.Lim);
    b.AddSystemLine(f.System);
}

void buildInsulation102(TBuild& b) {
    const TFunct_ISO& f = b.R.Funct_ISO;
    // Fourteen pair labels for sub-functions 10 to 23, indexed by sub - 10; e.g. sub 12 gives
    // kPairs[2], " L/L".
    static constexpr std::string_view kPairs[] = {" L/E",  " L/N",   " L/L",   " N/E",   " L1/N",
                                                  " L2/N", " L3/N",  " L1/PE", " L2/PE", " L3/PE",
                                                  " N/PE", " L1/L2", " L1/L3", " L2/L3"};
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_R-ISO");
    if (sub >= 10 && sub <= 23) headline += kPairs[sub - 10];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    // Resistance source by sub-function: 0 and 11 use Rln, 10 Rlpe, 12 R1R2, 13 Rnpe and 14 to 23
    // the plain R; 1 to 9 and anything above 23 print no resistance but still Uiso and the limit.
    if (sub == 0 || sub == 11) resistanceWithUm(b, "R: ", f.Rln, f.Um_Rln);
    if (sub == 10) resistanceWithUm(b, "R: ", f.Rlpe, f.Um_Rlpe);
    if (sub == 12) resistanceWithUm(b, "R: ", f.R1R2, f.Um_R1R2);
    if (sub == 13) resistanceWithUm(b, "R: ", f.Rnpe, f.Um_Rnpe);
    if (sub >= 14 && sub <= 23) resistanceWithUm(b, "R: ", f.R, f.Um_R);
    b.Add("X#PL#L3Uiso: " + Q(f.Uiso));
    limitLineIfMeasured(b, f.Lim);
    b.AddSystemLine(f.System);
}

void buildDiagnostic116(TBuild& b) {
    const TFunct_ISO& f = b.R.Funct_ISO;
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_R_DIAGN") + std::string(StatusSuffix(f.Status)));
    // R, Uiso and the system line are always added; R60, DAR and PI only when Present. DAR and PI
    // are appended as their Value text, while R60 goes through Q.
    resistanceWithUm(b, "R: ", f.R, f.Um_R);
    b.Add("X#PL#L3Uiso: " + Q(f.Uiso));
    if (Present(f.R60)) b.Add("X#PL#L3R60: " + Q(f.R60));
    if (Present(f.DAR)) b.Add("X#PL#L3DAR: " + f.DAR.Value);
    if (Present(f.PI)) b.Add("X#PL#L3PI: " + f.PI.Value);
    b.AddSystemLine(f.System);
}

void buildContinuity3(TBuild& b) {
    const TFunct_CONT& f = b.R.Funct_CONT;
    const LanguageTexts& t = b.T();
    const std::uint8_t mode = f.SubFunct;
    // The conductor names NPE and LPE are dropped from the headline for the AUS, Aus and VORNELIX
    // variants; e.g. mode 4 gives "#K325 LPE" elsewhere and only "#K325" there.
    const bool namesConductors = !(b.Variant("AUS") || b.Variant("Aus") || b.Variant("VORNELIX"));
    std::string headline = "X#PR#L1#K303: ";
    // Modes 0 and 4, and 1 and 3, share their headline word and differ by the conductor suffix;
    // modes 2 and 5 never take a suffix, and modes above 5 get only the status suffix.
    if (mode == 1) headline += "#K326";
    if (mode == 0) headline += "#K325";
    if ((mode == 0 || mode == 1) && namesConductors) headline += " NPE";
    if (mode == 2) headline += "#K529";
    if (mode == 3) headline += "#K326";
    if (mode == 4) headline += "#K325";
    if ((mode == 3 || mode == 4) && namesConductors) headline += " LPE";
    if (mode == 5) headline += " R-PE(loop)";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    // Modes 1 and 3 add the R+ and R- readings after R, modes 0 and 4 only R; in all four the
    // limit line appears only when measured.
    switch (mode) {
        case 1:
        case 3:
            b.Add("X#PR#L2R: " + Q(f.R));
            b.Add("X#PR#L3R+: " + Q(f.Rpls));
            b.Add("X#PR#L3R-: " + Q(f.Rmns));
            limitLineIfMeasured(b, f.Lim);
            break;
        case 0:
        case 4:
            b.Add("X#PR#L2R: " + Q(f.R));
            limitLineIfMeasured(b, f.Lim);
            break;
        case 2:
            b.Add("X#PR#L2Rpe: " + Q(f.Rpe));
            b.Add("X#PR#L2" + t.GetLangText("text598") + ": " + Q(f.Rx));
            // Fuse current and contact voltage follow only in the variant that sends them.
            if (f.Variant == "0") {
                b.Add("X#PR#L3Fuse_I: " + Q(f.Fuse_I));
                b.Add("X#PR#L3Uc: " + Q(f.Uc));
            }
            // Mode 2 has two limits: LimRpe goes through limitLineIfMeasured, while LimRx is
            // always added under the text596 label.
            limitLineIfMeasured(b, f.LimRpe);
            b.Add("X#PL#L3" + t.GetLangText("text596") + ": " + Q(f.LimRx));
            break;
        case 5:
            b.Add("X#PR#L2Rpe: " + Q(f.Rpe));
            b.Add("X#PR#L3RPEcal: " + Q(f.RPEcal));
            b.Add("X#PR#L3Fuse_I: " + Q(f.Fuse_I));
            b.Add("X#PR#L3Uc: " + Q(f.Uc));
            // In mode 5 Fuse_I and Uc are always added, RPE_lim only when Fuse_I is Valued, and no
            // limitLineIfMeasured call is made.
            if (Valued(f.Fuse_I)) b.Add("X#PR#L3RPE_lim: " + Q(f.RPE_lim));
            break;
        default:
            break;
    }
    b.AddSystemLine(f.System);
}

void buildContinuity103(TBuild& b) {
    const TFunct_CONT& f = b.R.Funct_CONT;
    const std::uint8_t mode = f.SubFunct;
    std::string headline = "X#PR#L1";
    if (mode == 1) headline += b.T().GetLangText("Funct_R-LowOhm");
    if (mode == 0) headline += b.T().GetLangText("Funct_CONT");
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    // Only modes 0 and 1 get value lines; any other mode yields just the prefix with its status
    // suffix, followed by the system line.
    if (mode <= 1) b.Add("X#PR#L2R: " + Q(f.R));
    if (mode == 1) {
        b.Add("X#PR#L3R+: " + Q(f.Rpls));
        b.Add("X#PR#L3R-: " + Q(f.Rmns));
    }
    if (mode <= 1) limitLineIfMeasured(b, f.Lim);
    b.AddSystemLine(f.System);
}

void buildRing125(TBuild& b) {
    const TFunct_RING& f = b.R.Funct_RING;
    std::string headline = "X#PR#L1";
    // Sub-functions 3, 4 and 5 choose r1, rn or r2 for both the headline suffix and the R line;
    // R+, R-, the limit and the system line are added for every sub-function, including values
    // outside 3 to 5 that get no R line.
    if (f.SubFunct >= 3 && f.SubFunct <= 5) headline += b.T().GetLangText("Funct_CONT");
    if (f.SubFunct == 3) headline += " r1";
    if (f.SubFunct == 4) headline += " rn";
    if (f.SubFunct == 5) headline += " r2";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 3) b.Add("X#PR#L2R: " + Q(f.r1));
    if (f.SubFunct == 4) b.Add("X#PR#L2R: " + Q(f.rn));
    if (f.SubFunct == 5) b.Add("X#PR#L2R: " + Q(f.r2));
    b.Add("X#PR#L3R+: " + Q(f.Rpls));
    b.Add("X#PR#L3R-: " + Q(f.Rmns));
    limitLineIfMeasured(b, f.Lim);
    b.AddSystemLine(f.System);
}

void buildContinuity127(TBuild& b) {
    const TFunct_CONTAT& f = b.R.Funct_CONTAT;
    // Unlike buildRing125, the Funct_CONT text heads every sub-function here; 3 selects R1R2 and 4
    // R2, and any other value leaves only the R+ and R- lines, the limit and the system line.
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_CONT");
    if (f.SubFunct == 3) headline += " R1+R2";
    if (f.SubFunct == 4) headline += " R2";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 3) b.Add("X#PR#L2R: " + Q(f.R1R2));
    if (f.SubFunct == 4) b.Add("X#PR#L2R: " + Q(f.R2));
    b.Add("X#PR#L3R+: " + Q(f.Rpls));
    b.Add("X#PR#L3R-: " + Q(f.Rmns));
    limitLineIfMeasured(b, f.Lim);
    b.AddSystemLine(f.System);
}

}  // namespace

// Each code string selects at most one builder, since the tested values are distinct; a code not
// listed here adds nothing to b.
void BuildVoltageIsoContinuity(TBuild& b) {
    if (b.Code == "1") buildVoltage1(b);
    if (b.Code == "101") buildVoltage101(b);
    if (b.Code == "2") buildInsulation2(b);
    if (b.Code == "102") buildInsulation102(b);
    if (b.Code == "116") buildDiagnostic116(b);
    if (b.Code == "3") buildContinuity3(b);
    if (b.Code == "103") buildContinuity103(b);
    if (b.Code == "125") buildRing125(b);
    if (b.Code == "127") buildContinuity127(b);
}

}  // namespace quendral::resulttext
