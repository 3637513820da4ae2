// Fault loop (code 21), earth resistance Re (29), touch voltage (33), neutral
// conductor impedance (35), PE-conductor resistance (40) and Zs with a
// residual-current device (42).
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Writes the result text for the fault loop family: codes 21, 29, 33, 35, 40 and 42.
// BuildFaultLoopChecks dispatches on b.Code, and each builder reads its Funct_ record, writes a
// headline with a status suffix, its value lines through Q and finally AddSystemLine. Codes 40 and
// 42 request the WithoutHidden status set. Only code 21 has sub-functions: 0 gives a resistance
// layout and 1 an impedance layout, both sharing one protective-device line built before the
// branch.
void buildFaultLoop21(TBuild& b) {
    const TFunct_FOLTLOOP& f = b.R.Funct_FOLTLOOP;
    const LanguageTexts& t = b.T();
    std::string headline = "X#PR#L1#K521: ";
    if (f.SubFunct == 0) headline += t.GetLangText("text580");
    if (f.SubFunct == 1) headline += t.GetLangText("text581");
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));

    // A fuse type of "-" means no device: the device line gets kNoValueMark and every indented
    // device detail line below is skipped.
    const bool noDevice = f.FuseType == "-";
    std::string deviceLine = "X#PR#L3" + t.GetLangText("text561") + ": ";
    // Three cases: "-" gives the no-value mark, the literal "Fuse" is replaced by translated
    // text585, and any other type string is passed through EscapeMarkup before joining the markup
    // line.
    if (noDevice)
        deviceLine += kNoValueMark;
    else if (f.FuseType == "Fuse")
        deviceLine += t.GetLangText("text585");
    else
        deviceLine += EscapeMarkup(f.FuseType);

    // A SubFunct other than 0 or 1 writes only the headline and the system line.
    if (f.SubFunct == 0) {
        b.Add("X#PR#L2R: " + Q(f.R));
        b.Add(deviceLine);
        if (!noDevice) {
            b.Add("X#PR#L3" + t.GetLangText("text562") + ": ");
            b.Add("X#PR#L3  " + t.GetLangText("text578") + ": " + Q(f.CrossSect1));
            b.Add("X#PR#L3  " + t.GetLangText("text579") + ": " + Q(f.CrossSect2));
            b.Add("X#PR#L3  " + t.GetLangText("text564") + ": " + Q(f.I));
            b.Add("X#PR#L3  Rphe_lim: " + Q(f.LimRphe));
        }
    } else if (f.SubFunct == 1) {
        // System 1 or 2 shows a single Z, 3 to 5 shows Z1 and Z2; any other system value shows
        // neither.
        if (f.System == 1 || f.System == 2) {
            b.Add("X#PR#L2Z: " + Q(f.Z));
        } else if (f.System >= 3 && f.System <= 5) {
            b.Add("X#PR#L2Z1: " + Q(f.Z1));
            b.Add("X#PR#L2Z2: " + Q(f.Z2));
        }
        // A DeviceKind other than "FUSE" or "RCD" still adds the line, with an empty value after
        // "RCD: ".
        std::string rcd = "X#PR#L3RCD: ";
        if (f.DeviceKind == "FUSE") rcd += "NO";
        if (f.DeviceKind == "RCD") rcd += "YES";
        b.Add(std::move(rcd));
        b.Add(deviceLine);
        if (!noDevice) {
            b.Add("X#PR#L3  " + t.GetLangText("text564") + ": " + Q(f.I));
            // The trip time is written only when measured and the device type is exactly "Fuse".
            if (Measured(f.t) && f.FuseType == "Fuse")
                b.Add("X#PR#L3  " + t.GetLangText("text584") + ": " + Q(f.t));
            b.Add("X#PR#L3  Zphe_lim:  " + Q(f.LimZphe));
        }
    }
    b.AddSystemLine(f.System);
}

void buildEarthRe29(TBuild& b) {
    const TFunct_LOOP_Re& f = b.R.Funct_LOOP_Re;
    b.Add("X#PR#L1#K529: " + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Re: " + Q(f.Re));
    b.AddSystemLine(f.System);
}

void buildTouchVoltage33(TBuild& b) {
    const TFunct_TCH_VOLT& f = b.R.Funct_TCH_VOLT;
    b.Add("X#PR#L1#K533: " + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Udc: " + Q(f.Udc));
    b.Add("X#PR#L2Uac: " + Q(f.Uac));
    // Lim is a plain string here, not a result value, so it is skipped when "-" or not Valued and
    // written escaped instead of through Q.
    if (f.Lim != "-" && Valued(f.Lim))
        b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + EscapeMarkup(f.Lim));
    b.AddSystemLine(f.System);
}

void buildNeutral35(TBuild& b) {
    const TFunct_INC_NEUTR& f = b.R.Funct_INC_NEUTR;
    b.Add("X#PR#L1#K535" + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Z: " + Q(f.Z));
    b.Add("X#PR#L3" + b.T().GetLangText("Quant_Isc") + ": " + Q(f.Isc));
    b.Add("X#PR#L3R: " + Q(f.R));
    b.Add("X#PR#L3Xl: " + Q(f.Xl));
    b.Add("X#PR#L3Z_lim: " + Q(f.Z_lim));
    b.AddSystemLine(f.System);
}

void buildPeConductor40(TBuild& b) {
    const TFunct_RPE& f = b.R.Funct_RPE;
    std::string headline = "X#PR#L1Rpe";
    if (f.Mode == 0) headline += ":";
    if (f.Mode == 1) headline += "(rcd):";
    // Mode 0 or 1 adds the colon; any other Mode leaves "Rpe" with no colon before the suffix.
    headline += StatusSuffix(f.Status, StatusSuffixSet::WithoutHidden);
    b.Add(std::move(headline));
    b.Add("X#PR#L2R: " + Q(f.R));
    b.Add("X#PR#L3" + b.T().GetLangText("text559") + ": " + Q(f.Lim));
    b.AddSystemLine(f.System);
}

void buildZsRcd42(TBuild& b) {
    const TFunct_Zs& f = b.R.Funct_Zs;
    b.Add("X#PR#L1Zs:" + std::string(StatusSuffix(f.Status, StatusSuffixSet::WithoutHidden)));
    b.Add("X#PR#L2Zs: " + Q(f.Zs));
    b.Add("X#PR#L2Uc: " + Q(f.Uc));
    b.Add("X#PR#L3Idn: " + Q(f.Idn));
    b.Add("X#PR#L3" + b.T().GetLangText("Quant_type") + ": " + EscapeMarkup(f.RcdType));
    b.Add("X#PR#L3" + b.T().GetLangText("text559") + ": " + Q(f.Ulim));
    b.AddSystemLine(f.System);
}

}  // namespace

void BuildFaultLoopChecks(TBuild& b) {
    if (b.Code == "21") buildFaultLoop21(b);
    if (b.Code == "29") buildEarthRe29(b);
    if (b.Code == "33") buildTouchVoltage33(b);
    if (b.Code == "35") buildNeutral35(b);
    if (b.Code == "40") buildPeConductor40(b);
    if (b.Code == "42") buildZsRcd42(b);
}

}  // namespace quendral::resulttext
