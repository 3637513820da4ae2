// Machine testers (codes 301 to 305). Their fields arrive as whole texts with
// the unit inside, so only the value texts are shown, escaped like any other
// instrument text; the headline has no verdict and there is no system line.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

void BuildMachineTester(TBuild& b) {
    const LanguageTexts& t = b.T();
    const TResultsData& r = b.R;
    if (b.Code == "301") {
        const TFunct_HV_MT& f = r.Funct_HV_MT;
        b.Add("X#PR#L1" + t.GetLangText("HV_16"));
        b.Add("X#PR#L2I: " + EscapeMarkup(f.I.Value));
        b.Add("X#PR#L2U: " + EscapeMarkup(f.U.Value));
        b.Add("X#PR#L3Un: " + EscapeMarkup(f.Un.Value));
        b.Add("X#PR#L3Imax: " + EscapeMarkup(f.Imax.Value));
    } else if (b.Code == "302") {
        const TFunct_dU_MT& f = r.Funct_dU_MT;
        b.Add("X#PR#L1" + t.GetLangText("dU_16"));
        b.Add("X#PR#L2dU: " + EscapeMarkup(f.dU.Value));
        b.Add("X#PR#L2I: " + EscapeMarkup(f.I.Value));
        b.Add("X#PR#L2U: " + EscapeMarkup(f.U.Value));
        b.Add("X#PR#L3dUmax: " + EscapeMarkup(f.dUmax.Value));
    } else if (b.Code == "303") {
        const TFunct_R10A_MT& f = r.Funct_R10A_MT;
        b.Add("X#PR#L1" + t.GetLangText("R-10A_16"));
        b.Add("X#PR#L2R: " + EscapeMarkup(f.R.Value));
        b.Add("X#PR#L2I: " + EscapeMarkup(f.I.Value));
        b.Add("X#PR#L2U: " + EscapeMarkup(f.U.Value));
        b.Add("X#PR#L3Rmax: " + EscapeMarkup(f.Rmax.Value));
    } else if (b.Code == "304") {
        const TFunct_MOhm_MT& f = r.Funct_MOhm_MT;
        b.Add("X#PR#L1" + t.GetLangText("MOhm_16"));
        b.Add("X#PR#L2R: " + EscapeMarkup(f.R.Value));
        b.Add("X#PR#L3Un: " + EscapeMarkup(f.Un.Value));
        b.Add("X#PR#L3Rmin: " + EscapeMarkup(f.Rmin.Value));
    } else if (b.Code == "305") {
        const TFunct_dt_MT& f = r.Funct_dt_MT;
        b.Add("X#PR#L1" + t.GetLangText("dT_16"));
        b.Add("X#PR#L2t: " + EscapeMarkup(f.t.Value));
        b.Add("X#PR#L3Syst: " + EscapeMarkup(f.Syst.Value));
    }
}

}  // namespace quendral::resulttext
