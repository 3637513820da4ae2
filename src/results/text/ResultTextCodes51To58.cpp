// The second family of installation-tester codes: 51 voltage and phase
// rotation, 52 line impedance and voltage drop, 53 loop impedance, 54 RCD,
// 55 insulation resistance, 56 low-ohm resistance and continuity, 57 earth
// resistance, 58 current.
#include <string>

#include "model/Functions.h"
#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// SubFunct 0 is the plain voltage reading, and 1 and 2 are phase rotation; any other SubFunct
// appends no line, not even the headline.
void buildVoltage51(TBuild& b) {
    const TFunct_VOLT& f = b.R.Funct_VOLT;
    const std::uint8_t kind = f.SubFunct;
    if (kind == 0) {
        b.Add("X#PR#L1" + b.T().GetLangText("Funct_VOLT"));
        if (f.System != 2) {
            b.Add("X#PR#L2Uln: " + Q(f.Uln));
            // Uln is always shown, but Ulpe and Unpe are left out when the instrument marked them
            // "-".
            if (Measured(f.Ulpe)) b.Add("X#PR#L2Ulpe: " + Q(f.Ulpe));
            if (Measured(f.Unpe)) b.Add("X#PR#L2Unpe: " + Q(f.Unpe));
        } else {
            // IT supplies have no neutral: the voltages are measured between the lines.
            b.Add("X#PR#L2U12: " + Q(f.U21));
            if (Measured(f.U1pe)) b.Add("X#PR#L2U1pe: " + Q(f.U1pe));
            if (Measured(f.U2pe)) b.Add("X#PR#L2U2pe: " + Q(f.U2pe));
        }
        b.Add("X#PR#L2f: " + Q(f.Freq));
    } else if (kind == 1 || kind == 2) {
        // Phase rotation keeps its three line voltages in the Uln, Ulpe, Unpe slots.
        b.Add("X#PR#L1" + b.T().GetLangText("Funct_VOLT"));
        b.Add("X#PR#L2U12: " + Q(f.Uln));
        if (Measured(f.Ulpe)) b.Add("X#PR#L2U13: " + Q(f.Ulpe));
        if (Measured(f.Unpe)) b.Add("X#PR#L2U23: " + Q(f.Unpe));
        b.Add("X#PR#L2f: " + Q(f.Freq));
        // Symbol 257 is followed by the rotation order: ascending for kind 1, reversed for kind 2.
        b.Add(kind == 1 ? "X#PR#L2#S257: 1.2.3" : "X#PR#L2#S257: 3.2.1");
    }
}

// " L1/N" ... for the six conductor pairs; index 0 to 5.
constexpr std::string_view kLinePairs[] = {" L1/N", " L2/N", " L3/N", " L1/L2", " L1/L3", " L2/L3"};

// The fuse type is free text from the record, so it is escaped. Its line takes part code L, while
// the current and time lines take part code R.
template <class TRecord>
void fuseLines(TBuild& b, const TRecord& f) {
    const LanguageTexts& t = b.T();
    b.Add("X#PL#L3" + t.GetLangText("text582") + ": " + EscapeMarkup(f.FuseType));
    b.Add("X#PR#L3" + t.GetLangText("text536") + ": " + Q(f.Fuse_I));
    b.Add("X#PR#L3" + t.GetLangText("text537") + ": " + Q(f.Fuse_t));
}

// Example: sub 12 takes " dU" plus kLinePairs[2], giving "X#PR#L1#K304 dU L3/N" and then the
// status suffix. Sub 5 takes only " L3/N". Subfunctions 1, 2, 9 and 16 get just the headline.
void buildLineImpedance52(TBuild& b) {
    const TFunct_ZLINE& f = b.R.Funct_ZLINE;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1#K304";
    if ((sub >= 10 && sub <= 15) || sub == 17) headline += " dU";
    if (sub >= 3 && sub <= 8) headline += kLinePairs[sub - 3];
    if (sub >= 10 && sub <= 15) headline += kLinePairs[sub - 10];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));

    // Fuse data and the limit derived from it are shown only when the fuse type is not the
    // no-value mark.
    const bool fuse = Valued(f.FuseType);
    if (sub == 0 || (sub >= 3 && sub <= 8)) {
        b.Add("X#PR#L2Z: " + Q(f.Z));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
        if (fuse) {
            fuseLines(b, f);
            if (b.ZLimitVariant())
                b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
            else
                b.Add("X#PR#L3" + t.GetLangText("Quant_Isc_lim") + ": " + Q(f.Isc_lim));
            // Only the TUVO variant adds the percentage short-circuit lines, each only when the
            // record carries it.
            if (b.Variant("TUVO")) {
                if (Present(f.Isc038)) b.Add("X#PR#L3Isc(0.38%): " + Q(f.Isc038));
                if (Present(f.Isc076)) b.Add("X#PR#L3Isc(0.76%): " + Q(f.Isc076));
                if (Present(f.Isc115)) b.Add("X#PR#L3Isc(1.15%): " + Q(f.Isc115));
            }
        }
    } else if ((sub >= 10 && sub <= 15) || sub == 17) {
        b.Add("X#PR#L2dU: " + Q(f.dU));
        if (fuse) fuseLines(b, f);
        b.Add("X#PR#L3dU_lim: " + Q(f.dU_lim));
        b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
        b.Add("X#PR#L3Z: " + Q(f.Z));
        if (Present(f.Z_ref)) b.Add("X#PR#L3Zref: " + Q(f.Z_ref));
    }
}

// Sub 3 and 6 to 8 name numbered text 305, and sub 4 and 9 to 11 name Zs(rcd); other subfunctions
// get a headline of only the status suffix. The Z and Isc lines follow in every case.
void buildLoopImpedance53(TBuild& b) {
    const TFunct_ZLOOP& f = b.R.Funct_ZLOOP;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1";
    if (sub == 3 || (sub >= 6 && sub <= 8)) headline += "#K305";
    if (sub == 4 || (sub >= 9 && sub <= 11)) headline += "Zs(rcd)";
    if (sub == 6 || sub == 9) headline += " L1/PE";
    if (sub == 7 || sub == 10) headline += " L2/PE";
    if (sub == 8 || sub == 11) headline += " L3/PE";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    b.Add("X#PR#L2Z: " + Q(f.Z));
    b.Add("X#PR#L3" + t.GetLangText("Quant_Isc") + ": " + Q(f.Isc));
    if (Valued(f.FuseType)) {
        fuseLines(b, f);
        if (b.ZLimitVariant())
            b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
        else
            b.Add("X#PR#L3" + t.GetLangText("Quant_Isc_lim") + ": " + Q(f.Isc_lim));
    }
}

// Contact voltage below its limit: the instrument went on to measure the trip
// current's contact voltage and time. The texts are compared as numbers (as
// texts "9.8" would sort after "50"); only when one of them is no number does
// the character order decide.
bool contactVoltageBelowLimit(const TResultValue& uc, const TResultValue& ulim) {
    // If either text fails to convert with ConversionError, the texts are compared by character
    // instead.
    try {
        return StrToFloatAnySep(uc.Value) < StrToFloatAnySep(ulim.Value);
    } catch (const ConversionError&) {
        return uc.Value < ulim.Value;
    }
}

// The symbol-and-colon piece of an automatic-sequence line, by RCD type words.
struct TAutoColumn {
    std::string_view A, B, C;
};

// The type text decides the column by the first match in this order: "300" or "318" gives A, "302"
// or "319" gives B, and "323" gives C. A type holding both "300" and "323" therefore takes A. The
// EV or QT fallback applies to time lines only, and anything else gets a plain ": ".
std::string_view autoPiece(const std::string& type, const TAutoColumn& col, bool timeLine) {
    const auto has = [&](std::string_view word) { return type.find(word) != std::string::npos; };
    if (has("300") || has("318")) return col.A;
    if (has("302") || has("319")) return col.B;
    if (has("323")) return col.C;
    if (timeLine && (has("EV") || has("QT"))) return col.A;
    return ": ";
}

// Subfunctions split into four groups: 0 and 7 to 9 time, 1 and 10 to 12 trip current, 2 and 13 to
// 15 automatic, 3 to 6 contact voltage. Subfunctions 4 to 6 also add a pair suffix. A subfunction
// outside all groups gets the headline only, with no Ulim line.
void buildRcd54(TBuild& b) {
    const TFunct_RCD& f = b.R.Funct_RCD;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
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

    // The type line is built once and closes each group's block.
    const std::string typeLine =
        "X#PR#L3" + t.GetLangText("Quant_type") + ": " + EscapeMarkup(f.RcdType);
    if (groupI) {
        b.Add("X#PR#L2I: " + Q(f.I));
        // When the contact voltage stays under its limit, Uci and the trip time are shown;
        // otherwise Uc alone is shown.
        if (contactVoltageBelowLimit(f.Uc, f.Ulim)) {
            b.Add("X#PR#L3Uci: " + Q(f.Uci));
            b.Add("X#PR#L3t: " + Q(f.t));
        } else {
            b.Add("X#PR#L3Uc: " + Q(f.Uc));
        }
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
        b.Add(typeLine);
    } else if (groupAuto) {
        // Compared whole and case-sensitively, so "AUS" and "Aus" are separate entries here.
        // ZLimitVariant, by contrast, lists only "Aus".
        const bool twiceRated = b.Variant("AUS") || b.Variant("Aus") || b.Variant("NEWZELAND");
        struct TAutoLine {
            const TResultValue* value;
            TAutoColumn col;
            bool timeLine;
            bool shown;
        };
        // Rows appear in table order. The times-two rows appear only in the twiceRated variants,
        // and any row whose value is empty is skipped.
        const TAutoLine kLines[] = {
            {&f.t1_0, {"#S308: ", "#S310: ", "#S326: "}, true, true},
            {&f.t1_180, {"#S309: ", "#S311: ", "#S327: "}, true, true},
            {&f.t2_0, {"#S356: ", "#S358: ", "#S360: "}, true, twiceRated},
            {&f.t2_180, {"#S357: ", "#S359: ", "#S361: "}, true, twiceRated},
            {&f.t5_0, {"#S312: ", "#S314: ", "#S328: "}, true, true},
            {&f.t5_180, {"#S313: ", "#S315: ", "#S329: "}, true, true},
            {&f.t12_0, {"#S304: ", "#S306: ", "#S324: "}, true, true},
            {&f.t12_180, {"#S305: ", "#S307: ", "#S325: "}, true, true},
            {&f.Id_0, {"#S375: ", "#S377: ", "#S380: "}, false, true},
            {&f.Id_180, {"#S376: ", "#S378: ", "#S379: "}, false, true},
        };
        for (const TAutoLine& line : kLines) {
            if (!line.shown || !Present(*line.value)) continue;
            // Example: a type text containing "319" on the t5_0 row gives "X#PR#L2t#S314: " plus
            // the value. A type containing "300" on the Id_0 row gives "X#PR#L2I#S320#S375: " plus
            // the value.
            b.Add(std::string(line.timeLine ? "X#PR#L2t" : "X#PR#L2I#S320") +
                  std::string(autoPiece(f.RcdType, line.col, line.timeLine)) + Q(*line.value));
        }
        // Only EV or QT types put a symbol and colon before the DC current values; for other types
        // the value follows symbol 320 directly.
        const bool evType =
            f.RcdType.find("EV") != std::string::npos || f.RcdType.find("QT") != std::string::npos;
        if (Present(f.Isym380))
            b.Add("X#PR#L2Idc#S320" + std::string(evType ? "#S380: " : "") + Q(f.Isym380));
        if (Present(f.Isym379))
            b.Add("X#PR#L2Idc#S320" + std::string(evType ? "#S379: " : "") + Q(f.Isym379));
        b.Add("X#PR#L3Uc: " + Q(f.Uc));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
        b.Add(typeLine);
    } else if (groupUc) {
        b.Add("X#PR#L2Uc: " + Q(f.Uc));
        b.Add("X#PR#L3Rl: " + Q(f.Rl));
        if (Present(f.Rmax)) b.Add("X#PR#L3Rmax: " + Q(f.Rmax));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
        b.Add(typeLine);
    } else if (groupT) {
        b.Add("X#PR#L2t: " + Q(f.t));
        b.Add("X#PR#L3Uc: " + Q(f.Uc));
        b.Add("X#PR#L3Idn: " + Q(f.Idn));
        b.Add(typeLine);
        // The multiplier line is the language text, a blank, then the escaped multiplier text.
        b.Add("X#PR#L3" + t.GetLangText("Quant_mult") + " " + EscapeMarkup(f.Multiplier));
    }
    // Ulim closes every grouped build.
    if (groupT || groupI || groupAuto || groupUc) b.Add("X#PR#L3Ulim: " + Q(f.Ulim));
}

// Subfunctions 24 to 27 have their own headline names, and every other subfunction uses the R-ISO
// text. Sub 10 to 23 add kPairs[sub - 10]; for example, sub 15 adds " L2/N".
void buildInsulation55(TBuild& b) {
    const TFunct_ISO& f = b.R.Funct_ISO;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1";
    if (sub == 24)
        headline += t.GetLangText("Funct_ISO_PV");
    else if (sub == 25)
        headline += t.GetLangText("Funct_ISO_PLS");
    else if (sub == 26)
        headline += t.GetLangText("Funct_ISO_MNS");
    else if (sub == 27)
        headline += "ROC";
    else
        headline += t.GetLangText("Funct_R-ISO");
    static constexpr std::string_view kPairs[] = {" L/E",  " L/N",   " L/L",   " N/E",   " L1/N",
                                                  " L2/N", " L3/N",  " L1/PE", " L2/PE", " L3/PE",
                                                  " N/PE", " L1/L2", " L1/L3", " L2/L3"};
    if (sub >= 10 && sub <= 23) headline += kPairs[sub - 10];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));

    // The resistance and its measuring voltage share one level-2 line, separated by two blanks.
    const auto main = [&](std::string_view label, const TResultValue& r, const TResultValue& um) {
        b.Add("X#PR#L2" + std::string(label) + Q(r) + "  Um: " + Q(um));
    };
    // Sub 11 reads Rln like sub 0. Subfunctions 1 to 9 and above 27 get no main line but still get
    // the Uiso and optional lines below.
    if (sub == 0 || sub == 24 || sub == 11) main("R: ", f.Rln, f.Um_Rln);
    if (sub == 25) main("Roc+: ", f.Roc_pls, f.Um_Roc);
    if (sub == 26) main("Roc-: ", f.Roc_mns, f.Um_Roc);
    if (sub == 27) main("Roc: ", f.Roc, f.Um_Roc);
    if (sub == 10) main("R: ", f.Rlpe, f.Um_Rlpe);
    if (sub == 12) main("R: ", f.R1R2, f.Um_R1R2);
    if (sub == 13) main("R: ", f.Rnpe, f.Um_Rnpe);
    if (sub >= 14 && sub <= 23) main("R: ", f.R, f.Um_R);

    b.Add("X#PL#L3Uiso: " + Q(f.Uiso));
    // The limit needs both a measured value and a real value, so neither "-" nor the no-value mark
    // is shown.
    if (Measured(f.Lim) && Valued(f.Lim))
        b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(f.Lim));
    if (Present(f.Time)) b.Add("X#PL#L3Time: " + Q(f.Time));
    // DAR and PI are shown without a unit, as the bare value text.
    if (Present(f.DAR)) b.Add("X#PL#L2DAR: " + f.DAR.Value);
    if (Present(f.PI)) b.Add("X#PL#L2PI: " + f.PI.Value);
    if (Present(f.R60)) b.Add("X#PL#L2R60: " + Q(f.R60));
}

// Mode 1 is low-ohm and mode 0 is continuity. Higher modes get a headline of only the status
// suffix and nothing after it.
void buildContinuity56(TBuild& b) {
    const TFunct_CONT& f = b.R.Funct_CONT;
    const std::uint8_t mode = f.SubFunct;
    std::string headline = "X#PR#L1";
    if (mode == 1) headline += b.T().GetLangText("Funct_R-LowOhm");
    if (mode == 0) headline += b.T().GetLangText("Funct_CONT");
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (mode > 1) return;
    b.Add("X#PR#L2R: " + Q(f.R));
    if (mode == 1) {
        b.Add("X#PR#L3R+: " + Q(f.Rpls));
        b.Add("X#PR#L3R-: " + Q(f.Rmns));
    }
    if (Measured(f.Lim) && Valued(f.Lim))
        b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(f.Lim));
}

// Sub 1 and 2 name numbered texts, sub 3 names symbol 274, and sub 0 and 4 use the four-wire text.
// Sub 5 and above get the headline alone. Unlike codes 55 and 56, the limit here is checked only
// for the "-" mark.
void buildEarth57(TBuild& b) {
    const TFunct_EARTH& f = b.R.Funct_EARTH;
    const LanguageTexts& t = b.T();
    const std::uint8_t sub = f.SubFunct;
    std::string headline = "X#PR#L1#K308: ";
    if (sub == 1) headline += "#K341";
    if (sub == 2) headline += "#K342";
    if (sub == 3) headline += "#S274";
    if (sub == 4 || sub == 0) headline += t.GetLangText("Funct_4WIRE");
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    const auto limit = [&] {
        if (Measured(f.Lim)) b.Add("X#PL#L3" + t.GetLangText("text559") + ": " + Q(f.Lim));
    };
    const auto probes = [&] {
        b.Add("X#PR#L3Rc: " + Q(f.Rc));
        b.Add("X#PR#L3Rp: " + Q(f.Rp));
    };
    if (sub == 0 || sub == 1 || sub == 4) {
        b.Add("X#PR#L2R: " + Q(f.R));
        probes();
        limit();
    } else if (sub == 2) {
        b.Add("X#PR#L2R: " + Q(f.R));
        limit();
    } else if (sub == 3) {
        // Sub 3 shows the ro value under symbol 274 and adds the distance only when it was
        // measured.
        b.Add("X#PR#L2#S274: " + Q(f.ro));
        probes();
        if (Measured(f.Dist)) b.Add("X#PR#L3" + t.GetLangText("text597") + ": " + Q(f.Dist));
    }
}

// SubFunct 0 gives one total current with its limit. SubFunct 1 gives one line per clamp present,
// labelled I1 and I2 only when both are present. Example: clamp 1 alone gives headline "  C1" and
// "X#PR#L2I: " plus I1.
void buildCurrent58(TBuild& b) {
    const TFunct_CURRENT& f = b.R.Funct_CURRENT;
    // A clamp reading exists only when the record carries it and the clamp
    // measured: an empty value (a one-clamp record) names no clamp.
    const bool c1 = Present(f.I1) && Measured(f.I1);
    const bool c2 = Present(f.I2) && Measured(f.I2);
    std::string headline = "X#PR#L1#K309";
    if (c1 && c2)
        headline += "  C1,C2";
    else if (c1)
        headline += "  C1";
    else if (c2)
        headline += "  C2";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 0) {
        b.Add("X#PR#L2I: " + Q(f.I));
        if (Measured(f.Lim)) b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(f.Lim));
    } else if (f.SubFunct == 1) {
        if (c1) b.Add(std::string(c2 ? "X#PR#L2I1: " : "X#PR#L2I: ") + Q(f.I1));
        if (c2) b.Add(std::string(c1 ? "X#PR#L2I2: " : "X#PR#L2I: ") + Q(f.I2));
    }
}

}  // namespace

// The code is compared as whole text, so at most one branch runs, and any code outside "51" to
// "58" appends nothing.
void BuildCodes51To58(TBuild& b) {
    if (b.Code == "51") buildVoltage51(b);
    if (b.Code == "52") buildLineImpedance52(b);
    if (b.Code == "53") buildLoopImpedance53(b);
    if (b.Code == "54") buildRcd54(b);
    if (b.Code == "55") buildInsulation55(b);
    if (b.Code == "56") buildContinuity56(b);
    if (b.Code == "57") buildEarth57(b);
    if (b.Code == "58") buildCurrent58(b);
}

}  // namespace quendral::resulttext
