// The small codes of the second installation-tester family: 61 to 64 (ring,
// continuity and socket tests), 68 first-fault current, 69 insulation
// monitoring device, 71 and 72 contact and step voltage, 73 earth resistance
// by clamps, 80 and 81 the micro-ohmmeter.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// The limit line uses "#PL" where the value lines use "#PR", sits at level L3, and is labelled by
// the language text "text559".
void limitLine(TBuild& b, const TResultValue& limit) {
    b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(limit));
}

// Shared tail of codes 61 and 62. R+ and R- are always written, but the limit line only when the
// limit is both Measured and Valued, so an unfilled limit adds no line.
void plusMinusLimit(TBuild& b, const TResultValue& rpls, const TResultValue& rmns,
                    const TResultValue& lim) {
    b.Add("X#PR#L3R+: " + Q(rpls));
    b.Add("X#PR#L3R-: " + Q(rmns));
    if (Measured(lim) && Valued(lim)) limitLine(b, lim);
}

// Code 61 reads the same TFunct_RING record as code 63. SubFunct 3 to 6 picks r1, rn, r2 or R1+RN,
// both for the headline word and for the single L2 value line. Any other SubFunct gives a bare
// title and no L2 value line, though the R+, R- and limit lines still follow.
void buildContinuity61(TBuild& b) {
    const TFunct_RING& f = b.R.Funct_RING;
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_CONT");
    // Each test compares against a different SubFunct value, so at most one word is appended
    // before the verdict suffix.
    if (f.SubFunct == 3) headline += " r1";
    if (f.SubFunct == 4) headline += " rn";
    if (f.SubFunct == 5) headline += " r2";
    if (f.SubFunct == 6) headline += " R1+RN";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 3) b.Add("X#PR#L2r1: " + Q(f.r1));
    if (f.SubFunct == 4) b.Add("X#PR#L2rn: " + Q(f.rn));
    if (f.SubFunct == 5) b.Add("X#PR#L2r2: " + Q(f.r2));
    // Uses R1RN_single, not the R1RN field that code 63 prints.
    if (f.SubFunct == 6) b.Add("X#PR#L2R1+RN: " + Q(f.R1RN_single));
    plusMinusLimit(b, f.Rpls, f.Rmns, f.Lim);
}

// Code 62 maps SubFunct 4 to R2 and SubFunct 3 to R1+R2. Any other value gives a bare title
// followed only by the R+, R- and limit lines.
void buildContinuity62(TBuild& b) {
    const TFunct_CONTAT& f = b.R.Funct_CONTAT;
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_CONT");
    if (f.SubFunct == 4) headline += " R2";
    if (f.SubFunct == 3) headline += " R1+R2";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 4) b.Add("X#PR#L2R2: " + Q(f.R2));
    if (f.SubFunct == 3) b.Add("X#PR#L2R1+R2: " + Q(f.R1R2));
    plusMinusLimit(b, f.Rpls, f.Rmns, f.Lim);
}

// Code 63 prints all seven ring values unconditionally, with no limit line and no system line.
void buildRing63(TBuild& b) {
    const TFunct_RING& f = b.R.Funct_RING;
    b.Add("X#PR#L1#K525" + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2r1: " + Q(f.r1));
    b.Add("X#PR#L2rN: " + Q(f.rn));
    b.Add("X#PR#L2r2: " + Q(f.r2));
    b.Add("X#PR#L2R1+RN: " + Q(f.R1RN));
    b.Add("X#PR#L2R1+R2: " + Q(f.R1R2));
    b.Add("X#PR#L2(r1+rN)/4: " + Q(f.r1rn_4));
    b.Add("X#PR#L2(r1+r2)/4: " + Q(f.r1r2_4));
}

// For example, SubFunct 2 writes the three L2 values, no switch line and the Rpe line. SubFunct 1
// omits Rpe, and SubFunct 0 writes "ON" and then Rpe.
void buildSocket64(TBuild& b) {
    const TFunct_SOCKET& f = b.R.Funct_SOCKET;
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_SOCKET") + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Rln: " + Q(f.Rln));
    b.Add("X#PR#L2Rlpe: " + Q(f.Rlpe));
    b.Add("X#PR#L2Rnpe: " + Q(f.Rnpe));
    // These switch lines are fixed English and are not looked up through the language texts.
    if (f.SubFunct == 1) b.Add("X#PR#L3Limits: Socket switch OFF");
    if (f.SubFunct == 0) b.Add("X#PR#L3Limits: Socket switch ON");
    if (f.SubFunct != 1) b.Add("X#PR#L2Rpe: " + Q(f.Rpe));
    if (Measured(f.Lim) && Valued(f.Lim)) limitLine(b, f.Lim);
}

// Unlike codes 61, 62 and 64, the limit line here needs only Measured, not Valued, and the system
// line closes the text.
void buildIsfl68(TBuild& b) {
    const TFunct_ISFL& f = b.R.Funct_ISFL;
    b.Add("X#PR#L1#K315" + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Isc1: " + Q(f.Isc1));
    b.Add("X#PR#L2Isc2: " + Q(f.Isc2));
    if (Measured(f.Lim)) limitLine(b, f.Lim);
    b.AddSystemLine(f.System);
}

// A LimKind other than 1 or 2 writes no limit line at all.
void buildImd69(TBuild& b) {
    const TFunct_IMD& f = b.R.Funct_IMD;
    b.Add("X#PR#L1#K314" + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2R1: " + Q(f.R1));
    b.Add("X#PR#L2R2: " + Q(f.R2));
    b.Add("X#PR#L2I1: " + Q(f.I1));
    b.Add("X#PR#L2I2: " + Q(f.I2));
    // The limit kind names the limit the record filled.
    if (f.LimKind == 1) limitLine(b, f.LimI);
    if (f.LimKind == 2) limitLine(b, f.LimR);
    b.AddSystemLine(f.System);
}

// Shared by codes 71 and 72. It is a template because their records are different types with the
// same field names. The caller passes the title already translated.
template <class TRecord>
void buildTestVoltage(TBuild& b, const TRecord& f, std::string_view title) {
    b.Add("X#PR#L1" + std::string(title) + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2U: " + Q(f.U));
    b.Add("X#PR#L2Um: " + Q(f.Um));
    // Exactly one current line appears: Igen when it is Valued, otherwise the set current Iset.
    if (Valued(f.Igen))
        b.Add("X#PR#L3Igen: " + Q(f.Igen));
    else
        b.Add("X#PR#L3Iset: " + Q(f.Iset));
    b.Add("X#PR#L3Iflt: " + Q(f.Iflt));
    b.Add("X#PR#L3Rinp: " + Q(f.Rinp));
    b.Add("X#PR#L3Ulim: " + Q(f.Ulim));
}

// Rc and Rp are printed for every sub-function. SubFunct 4 adds R, while SubFunct 3 adds the
// "#S274" value from ro and the Dist line.
void buildEarthClamps73(TBuild& b) {
    const TFunct_EARTH& f = b.R.Funct_EARTH;
    // Sub-functions other than 3 and 4 still get a well-formed headline: one
    // without a title but with the part, level and verdict.
    std::string headline = "X#PR#L1";
    if (f.SubFunct == 4) headline += b.T().GetLangText("Funct_EARTH_RE");
    if (f.SubFunct == 3) headline += b.T().GetLangText("Funct_EARTH") + " #S274";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 4) b.Add("X#PR#L2R: " + Q(f.R));
    if (f.SubFunct == 3) b.Add("X#PR#L2#S274: " + Q(f.ro));
    b.Add("X#PR#L3Rc: " + Q(f.Rc));
    b.Add("X#PR#L3Rp: " + Q(f.Rp));
    if (f.SubFunct == 3) b.Add("X#PR#L3Dist: " + Q(f.Dist));
}

// WithHighLow lets status 9 and 10 end the headline with HIGH or LOW. Mode 0 writes the full list
// and returns early, and every other mode falls through to the short list.
void buildMicroOhm80(TBuild& b) {
    const TFunct_RES_MICRO& f = b.R.Funct_RES_MICRO;
    const LanguageTexts& t = b.T();
    b.Add("X#PR#L1" + t.GetLangText("Funct_RESIST") +
          std::string(StatusSuffix(f.Status, StatusSuffixSet::WithHighLow)));
    b.Add("X#PR#L2Rx: " + Q(f.Rx));
    // In mode 0, Rx, Ix, Range and Iset are always written; the other values appear only when
    // Present.
    if (f.Mode == 0) {
        if (Present(f.Rpls)) b.Add("X#PR#L2R+: " + Q(f.Rpls));
        if (Present(f.Rmns)) b.Add("X#PR#L2R-: " + Q(f.Rmns));
        if (Present(f.Ux)) b.Add("X#PR#L2Ux: " + Q(f.Ux));
        b.Add("X#PR#L2Ix: " + Q(f.Ix));
        if (Present(f.Tamb)) b.Add("X#PR#L2Amb: " + Q(f.Tamb));
        if (Present(f.Tref)) b.Add("X#PR#L2Ref: " + Q(f.Tref));
        b.Add("X#PR#L3" + t.GetLangText("Range_15") + ": " + Q(f.Range));
        b.Add("X#PR#L3" + t.GetLangText("text560") + ": " + Q(f.Iset));
        if (Present(f.Duration))
            b.Add("X#PR#L3" + t.GetLangText("Duration_15") + ": " + Q(f.Duration));
        // ModeText goes through EscapeMarkup before joining the markup line, and an empty text
        // adds no line.
        if (!f.ModeText.empty())
            b.Add("X#PR#L3" + t.GetLangText("Mode_10") + ": " + EscapeMarkup(f.ModeText));
        return;
    }
    // The short list of the single, inductive, continuous and "text595" modes.
    if (f.Mode != 3) {
        if (Present(f.Rpls)) b.Add("X#PR#L2R+: " + Q(f.Rpls));
        if (Present(f.Rmns)) b.Add("X#PR#L2R-: " + Q(f.Rmns));
    }
    if (Present(f.Ix)) b.Add("X#PR#L2Ix: " + Q(f.Ix));
    b.Add("X#PR#L3" + t.GetLangText("text560") + ": " + Q(f.Iset));
    // Modes 1 to 4 each append one mode word. Any other nonzero mode leaves the line ending after
    // ": ".
    std::string mode = "X#PR#L3" + t.GetLangText("Mode_10") + ": ";
    if (f.Mode == 1) mode += t.GetLangText("Single_10");
    if (f.Mode == 2) mode += t.GetLangText("text595");
    if (f.Mode == 3) mode += t.GetLangText("Induct_10");
    if (f.Mode == 4) mode += t.GetLangText("Contin_10");
    b.Add(std::move(mode));
}

// Code 81 writes only U and, when Present, f.
void buildMicroVolt81(TBuild& b) {
    const TFunct_VOLT_MICRO& f = b.R.Funct_VOLT_MICRO;
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_VOLT") +
          std::string(StatusSuffix(f.Status, StatusSuffixSet::WithHighLow)));
    b.Add("X#PR#L2U: " + Q(f.U));
    if (Present(f.f)) b.Add("X#PR#L2f: " + Q(f.f));
}

}  // namespace

// Dispatches on the code string, and a code outside this list writes nothing. Codes 71 and 72
// share buildTestVoltage, each with its own record and translated title.
void BuildCodes61To81(TBuild& b) {
    if (b.Code == "61") buildContinuity61(b);
    if (b.Code == "62") buildContinuity62(b);
    if (b.Code == "63") buildRing63(b);
    if (b.Code == "64") buildSocket64(b);
    if (b.Code == "68") buildIsfl68(b);
    if (b.Code == "69") buildImd69(b);
    if (b.Code == "71")
        buildTestVoltage(b, b.R.Funct_CONTVOLT, b.T().GetLangText("Funct_CONTVOLT"));
    if (b.Code == "72")
        buildTestVoltage(b, b.R.Funct_STEPVOLT, b.T().GetLangText("Funct_STEPVOLT"));
    if (b.Code == "73") buildEarthClamps73(b);
    if (b.Code == "80") buildMicroOhm80(b);
    if (b.Code == "81") buildMicroVolt81(b);
}

}  // namespace quendral::resulttext
