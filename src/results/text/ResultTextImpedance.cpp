// Line impedance (codes 4, 104) and loop impedance (5, 105). The system byte
// chooses the impedance layout (TN/TT, IT) or the resistance layout of the
// reduced-voltage and PP230 supplies; the market variant chooses between
// impedance limits and short-circuit current limits.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// The fuse lines of one record; the decoder sends "*F" as the fuse type when
// the instrument had no fuse data.
template <class TRecord>
void fuseTypeLine(TBuild& b, const TRecord& f) {
    // Writes the result text for line impedance (codes 4, 104) and loop impedance (5, 105).
    // BuildImpedance dispatches on b.Code; each builder chooses its headline from SubFunct and
    // System, adds the main values, then fuse lines through three helper templates usable with any
    // record that has FuseType, Fuse_I and Fuse_t, and ends with AddSystemLine. impedanceLayout
    // (System 1, 2) and resistanceLayout (3 to 5) never overlap, so other System values get
    // neither layout. Wherever a limit is written, b.ZLimitVariant() chooses Z_lim over Isc_lim.
    b.Add("X#PL#L3" + b.T().GetLangText("text582") + ": " + EscapeMarkup(f.FuseType));
}
template <class TRecord>
void fuseCurrentLine(TBuild& b, const TRecord& f) {
    b.Add("X#PR#L3" + b.T().GetLangText("text536") + ": " + Q(f.Fuse_I));
}
template <class TRecord>
void fuseTimeLine(TBuild& b, const TRecord& f) {
    b.Add("X#PR#L3" + b.T().GetLangText("text537") + ": " + Q(f.Fuse_t));
}

bool impedanceLayout(std::uint8_t system) {
    return system == 1 || system == 2;
}
bool resistanceLayout(std::uint8_t system) {
    return system >= 3 && system <= 5;
}

void buildLine4(TBuild& b) {
    const TFunct_ZLINE& f = b.R.Funct_ZLINE;
    const LanguageTexts& t = b.T();
    std::string headline = "X#PR#L1#K304";
    // SubFunct 17 is the voltage drop form and takes the dU branch below; 1 and 2 name the L-N or
    // L-L measurement.
    if (f.SubFunct == 17) headline += " dU";
    if (f.SubFunct == 1) headline += ": m#S258 L-N";
    if (f.SubFunct == 2) headline += ": m#S258 L-L";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));

    // The fuse type line needs FuseType both non-empty and Valued, while current, time and limit
    // lines need only Valued.
    const bool fuseValued = Valued(f.FuseType);
    const bool fusePresent = !f.FuseType.empty();
    if (f.SubFunct != 17) {
        b.Add("X#PR#L2Z: " + Q(f.Z));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
        b.Add("X#PR#L3R: " + Q(f.R));
        b.Add("X#PR#L3Xl: " + Q(f.Xl));
        if (fusePresent && fuseValued) fuseTypeLine(b, f);
        if (fuseValued) {
            if (Present(f.Fuse_I)) fuseCurrentLine(b, f);
            if (Present(f.Fuse_t)) fuseTimeLine(b, f);
            // Limit choice: the Z-limit variant shows Z_lim; otherwise Isc_lim when a fuse type is
            // present; otherwise Z_lim only if Fuse_I is Valued, else no limit.
            if (b.ZLimitVariant())
                b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
            else if (fusePresent)
                b.Add("X#PR#L3" + t.GetLangText("Quant_Isc_lim") + ": " + Q(f.Isc_lim));
            else if (Valued(f.Fuse_I))
                // Without a fuse type the decoder keeps the limit as an impedance.
                b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
        }
        // These ranges follow the fuse block, so a SubFunct 1 record gets fuse lines and then the
        // L-N short-circuit range; 2 and 16 get three- and two-phase ranges.
        if (f.SubFunct == 1 || f.SubFunct == 9) {
            b.Add("X#PR#L3IscMaxLN: " + Q(f.IscMaxLN));
            b.Add("X#PR#L3IscMinLN: " + Q(f.IscMinLN));
            b.Add("X#PR#L3IscStd: " + Q(f.IscStd));
        }
        if (f.SubFunct == 2 || f.SubFunct == 16) {
            b.Add("X#PR#L3IscMax3ph: " + Q(f.IscMax3ph));
            b.Add("X#PR#L3IscMin3ph: " + Q(f.IscMin3ph));
            b.Add("X#PR#L3IscMax2ph: " + Q(f.IscMax2ph));
            b.Add("X#PR#L3IscMin2ph: " + Q(f.IscMin2ph));
            b.Add("X#PR#L3IscStd: " + Q(f.IscStd));
        }
    } else {
        b.Add("X#PR#L2dU: " + Q(f.dU));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
        b.Add("X#PR#L3Z: " + Q(f.Z));
        // Zref needs both Present and Valued, unlike the other dU lines, which are always written.
        if (Present(f.Z_ref) && Valued(f.Z_ref)) b.Add("X#PR#L3Zref: " + Q(f.Z_ref));
        b.Add("X#PR#L3dU_lim: " + Q(f.dU_lim));
        if (fusePresent && fuseValued) fuseTypeLine(b, f);
        if (fuseValued && Present(f.Fuse_I)) fuseCurrentLine(b, f);
        if (fuseValued && Present(f.Fuse_t)) fuseTimeLine(b, f);
    }
    b.AddSystemLine(f.System);
}

void buildLine104(TBuild& b) {
    const TFunct_ZLINE& f = b.R.Funct_ZLINE;
    const LanguageTexts& t = b.T();
    // Maps SubFunct 3 to 8 to a phase pair; SubFunct 6 gives index 3, " L1/L2".
    static constexpr std::string_view kPairs[] = {" L1/N",  " L2/N",  " L3/N",
                                                  " L1/L2", " L1/L3", " L2/L3"};
    std::string headline = "X#PR#L1";
    if (impedanceLayout(f.System)) headline += t.GetLangText("Funct_Z-LINE");
    if (resistanceLayout(f.System)) headline += t.GetLangText("Funct_R-LINE");
    if (f.SubFunct >= 3 && f.SubFunct <= 8) headline += kPairs[f.SubFunct - 3];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (impedanceLayout(f.System)) b.Add("X#PR#L2Z: " + Q(f.Z));
    // The resistance layout prints the Z field under the label R.
    if (resistanceLayout(f.System)) b.Add("X#PR#L2R: " + Q(f.Z));
    b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
    // Apart from "*F", the limit, type, current and time lines are written unconditionally, unlike
    // code 4, which checks Present for each.
    if (f.FuseType != "*F") {
        // Binds a reference to one of the record's own limit fields, chosen by market variant.
        const TResultValue& limit = b.ZLimitVariant() ? f.Z_lim : f.Isc_lim;
        b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(limit));
        fuseTypeLine(b, f);
        fuseCurrentLine(b, f);
        fuseTimeLine(b, f);
    }
    b.AddSystemLine(f.System);
}

void buildLoop5(TBuild& b) {
    const TFunct_ZLOOP& f = b.R.Funct_ZLOOP;
    const LanguageTexts& t = b.T();
    std::string headline = "X#PR#L1#K305";
    if (f.SubFunct == 1) headline += ": m#S258 L-PE";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (impedanceLayout(f.System)) {
        b.Add("X#PR#L2Z: " + Q(f.Z));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
        b.Add("X#PR#L3R: " + Q(f.R));
        b.Add("X#PR#L3Xl: " + Q(f.Xl));
    } else if (resistanceLayout(f.System)) {
        b.Add("X#PR#L2Z1: " + Q(f.Z1));
        b.Add("X#PR#L2Z2: " + Q(f.Z2));
        b.Add("X#PR#L3Isc1: " + Q(f.Isc1));
        b.Add("X#PR#L3Isc2: " + Q(f.Isc2));
    }
    // A usable fuse needs FuseType non-empty and Valued; this gates the fuse block in both
    // branches below.
    const bool fuse = !f.FuseType.empty() && Valued(f.FuseType);
    const auto testKind = [&](std::string_view key) {
        b.Add("X#PL#L3" + t.GetLangText("text583") + ": " + std::string(key));
    };
    // Non-TUVO: everything below depends on a fuse. SubFunct 0 and 2 name the test kind, 1 writes
    // none, and any other value writes the test label with empty text.
    if (!b.Variant("TUVO")) {
        if (fuse) {
            if (f.SubFunct != 1) {
                std::string kind;
                if (f.SubFunct == 0) kind = t.GetLangText("text539");
                if (f.SubFunct == 2) kind = t.GetLangText("text538");
                testKind(kind);
            }
            fuseTypeLine(b, f);
            if (Present(f.Fuse_I)) fuseCurrentLine(b, f);
            if (Present(f.Fuse_t)) fuseTimeLine(b, f);
            if (b.ZLimitVariant())
                b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
            else
                b.Add("X#PR#L3" + t.GetLangText("Quant_Isc_lim") + ": " + Q(f.Isc_lim));
        }
    } else {
        // TUVO: the test kind line does not depend on a fuse, SubFunct 12 shows RCD data in place
        // of fuse lines, fuse lines skip the Present checks, and the limit is always Isc_lim.
        if (f.SubFunct == 0) testKind(t.GetLangText("text539"));
        if (f.SubFunct == 2) testKind(t.GetLangText("text538"));
        if (f.SubFunct == 12) {
            b.Add("X#PL#L3" + t.GetLangText("Test_6") + " Rs(RCD)");
            b.Add("X#PL#L3RCD: " + EscapeMarkup(f.RCD.Value));
            b.Add("X#PL#L3Rlim: " + Q(f.Rlim));
            b.Add("X#PL#L3Uc: " + Q(f.Uc_lim));
        } else if (fuse) {
            fuseTypeLine(b, f);
            fuseCurrentLine(b, f);
            fuseTimeLine(b, f);
            b.Add("X#PR#L3" + t.GetLangText("Quant_Isc_lim") + ": " + Q(f.Isc_lim));
        }
    }
    // Added after either branch, so a SubFunct 1 record always ends with these four lines before
    // the system line.
    if (f.SubFunct == 1) {
        b.Add("X#PR#L3IscMaxLPE: " + Q(f.IscMaxLPE));
        b.Add("X#PR#L3IscMinLPE: " + Q(f.IscMinLPE));
        b.Add("X#PR#L3IscStd: " + Q(f.IscStd));
        b.Add("X#PR#L3Ub: " + Q(f.Ub));
    }
    b.AddSystemLine(f.System);
}

void buildLoop105(TBuild& b) {
    const TFunct_ZLOOP& f = b.R.Funct_ZLOOP;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1";
    // Impedance layout: sub 0 and 6 to 8 are loop names, 2 and 9 to 11 are ZsRCD, and 6 to 11 add
    // a phase; sub 10 gives ZsRCD plus " L2/PE". Other subs, such as 1, add no name.
    if (impedanceLayout(f.System)) {
        if (sub == 0 || (sub >= 6 && sub <= 8)) headline += t.GetLangText("Funct_Z-LOOP");
        if (sub == 2 || (sub >= 9 && sub <= 11)) headline += t.GetLangText("Funct_ZsRCD");
        if (sub == 6 || sub == 9) headline += " L1/PE";
        if (sub == 7 || sub == 10) headline += " L2/PE";
        if (sub == 8 || sub == 11) headline += " L3/PE";
    } else if (resistanceLayout(f.System)) {
        headline += t.GetLangText("Funct_R-LOOP");
    }
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (impedanceLayout(f.System)) {
        b.Add("X#PR#L2Z: " + Q(f.Z));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
    } else if (resistanceLayout(f.System)) {
        // The resistance layout shows Z1 and Z2 as R1 and R2, each followed by its own
        // short-circuit current.
        b.Add("X#PR#L2R1: " + Q(f.Z1));
        b.Add("X#PR#L3Isc1: " + Q(f.Isc1));
        b.Add("X#PR#L2R2: " + Q(f.Z2));
        b.Add("X#PR#L3Isc2: " + Q(f.Isc2));
    }
    if (f.FuseType != "*F") {
        const TResultValue& limit = b.ZLimitVariant() ? f.Z_lim : f.Isc_lim;
        b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(limit));
        fuseTypeLine(b, f);
        fuseCurrentLine(b, f);
        fuseTimeLine(b, f);
    }
    b.AddSystemLine(f.System);
}

}  // namespace

void BuildImpedance(TBuild& b) {
    if (b.Code == "4") buildLine4(b);
    if (b.Code == "104") buildLine104(b);
    if (b.Code == "5") buildLoop5(b);
    if (b.Code == "105") buildLoop105(b);
}

}  // namespace quendral::resulttext
