// Ring circuit continuity (code 25), continuity of R2 or R1+R2 (27) and the
// varistor test (28, 41).
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

void buildRing25(TBuild& b) {
    const TFunct_RING& f = b.R.Funct_RING;
    std::string headline = "X#PR#L1#K525: ";
    // A SubFunct other than 0 to 2 leaves the headline word empty and skips all max and quarter
    // lines. r1, rN, r2 and the system line are still written.
    if (f.SubFunct == 0) headline += "#K593";
    if (f.SubFunct == 1) headline += "#K594";
    if (f.SubFunct == 2) headline += "#K595";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    b.Add("X#PR#L2r1: " + Q(f.r1));
    b.Add("X#PR#L2rN: " + Q(f.rn));
    b.Add("X#PR#L2r2: " + Q(f.r2));
    const auto rnMax = [&] { b.Add("X#PR#L2(R1+Rn)max: " + Q(f.R1RN)); };
    const auto r2Max = [&] { b.Add("X#PR#L2(R1+R2)max: " + Q(f.R1R2)); };
    const auto rnQuarter = [&] { b.Add("X#PR#L2(r1+rN)/4: " + Q(f.r1rn_4)); };
    const auto r2Quarter = [&] { b.Add("X#PR#L2(r1+r2)/4: " + Q(f.r1r2_4)); };
    // Subfunction 2 combines the lines of the other two, with both max lines first and then both
    // quarter lines.
    if (f.SubFunct == 0) {
        rnMax();
        rnQuarter();
    } else if (f.SubFunct == 1) {
        r2Max();
        r2Quarter();
    } else if (f.SubFunct == 2) {
        rnMax();
        r2Max();
        rnQuarter();
        r2Quarter();
    }
    b.AddSystemLine(f.System);
}

void buildContinuity27(TBuild& b) {
    const TFunct_CONTAT& f = b.R.Funct_CONTAT;
    const LanguageTexts& t = b.T();
    std::string headline = "X#PR#L1#K527: ";
    if (f.SubFunct == 0) headline += "R2";
    if (f.SubFunct == 1) headline += "R1+R2";
    if (f.SubFunct == 2) headline += "#K555";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    const auto plusMinus = [&] {
        b.Add("X#PR#L3R+: " + Q(f.Rpls));
        b.Add("X#PR#L3R-: " + Q(f.Rmns));
    };
    if (f.SubFunct == 0) {
        b.Add("X#PR#L2R2: " + Q(f.R2));
        plusMinus();
    } else if (f.SubFunct == 1) {
        b.Add("X#PR#L2R1+R2: " + Q(f.R1R2));
        plusMinus();
    } else if (f.SubFunct == 2) {
        // The test current selects the lines: 7 mA gives R alone, 200 mA both polarities.
        if (f.Itest.Value == "7") b.Add("X#PR#L2R: " + Q(f.R));
        // The current is compared as text, so a value sent as "200.0" or "7.0" matches neither
        // test and no R line appears. Only the test current line below can follow.
        if (f.Itest.Value == "200") {
            b.Add("X#PR#L2R: " + Q(f.R));
            plusMinus();
        }
        if (Measured(f.Itest)) b.Add("X#PL#L3" + t.GetLangText("text560") + ": " + Q(f.Itest));
    }
    // The limit line is written for every subfunction, but only when Measured holds.
    if (Measured(f.Lim)) b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(f.Lim));
    b.AddSystemLine(f.System);
}

void buildVaristor(TBuild& b) {
    const TFunct_VARISTOR& f = b.R.Funct_VARISTOR;
    // The headline has no subfunction word. StatusSuffix is wrapped in std::string so the
    // concatenation has a string on its left.
    b.Add("X#PR#L1#K528: " + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2U: " + Q(f.U));
    b.Add("X#PR#L2Uac: " + Q(f.Uac));
    b.Add("X#PR#L3Lo lim: " + Q(f.LimLow));
    b.Add("X#PR#L3Hi lim: " + Q(f.LimHigh));
    // Code 41 shares this layout but has no It line.
    if (b.Code == "28") b.Add("X#PR#L3It: " + Q(f.It));
    b.AddSystemLine(f.System);
}

}  // namespace

void BuildRingContinuity(TBuild& b) {
    if (b.Code == "25") buildRing25(b);
    if (b.Code == "27") buildContinuity27(b);
    if (b.Code == "28" || b.Code == "41") buildVaristor(b);
}

}  // namespace quendral::resulttext
