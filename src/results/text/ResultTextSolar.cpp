// PV measurements (code 66): panel, Uoc/Isc, inverter, environment and the
// I-U curve, with STC/measured column tables, the environment block, the
// module and measurement settings, and the curve data lines "X#PM" (standard
// test conditions) and "X#PK" (as measured).
#include <algorithm>
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Unknown sources give an empty word, which leaves the heading ending in " - ".
std::string_view sourceWord(std::uint8_t source) {
    if (source == 1) return "MEAS.";
    if (source == 0) return "MANUAL";
    if (source == 2) return "SYNCH.";
    return "";
}

// Any other kind gives no label, so the value follows "T" directly.
std::string_view temperatureLabel(std::uint8_t kind) {
    if (kind == 0) return "amb: ";
    if (kind == 1) return "cell: ";
    return "";
}

// Shared by the panel, Uoc/Isc and curve outputs. The blank rows before and after set it apart
// from the tables.
void environmentBlock(TBuild& b, const TFunct_SOLAR& f) {
    b.Add("X#PR#L3 ");
    b.Add("X#PR#L3" + b.T().GetLangText("Funct_ENV") + " - " +
          std::string(sourceWord(f.EnvSource)));
    b.Add("X#PR#L3 Irr: " + Q(f.Irr));
    b.Add("X#PR#L3 T" + std::string(temperatureLabel(f.TKind)) + Q(f.T));
    b.Add("X#PR#L3 Tcell_5: " + Q(f.Tcell_5));
    b.Add("X#PR#L3 Tcell_10: " + Q(f.Tcell_10));
    b.Add("X#PR#L3 Tcell_15: " + Q(f.Tcell_15));
    b.Add("X#PR#L3 ");
}

void settingsBlock(TBuild& b, const TFunct_SOLAR& f) {
    // Left texts go through PadResultValue with width 28, so the right-hand settings form a second
    // column.
    const auto row = [&](const std::string& left, const std::string& right) {
        b.Add("X#PR#L3" + PadResultValue(left, 28) + right);
    };
    // Codes without a match leave these words empty, and their row shows the label with nothing
    // after it.
    std::string standard;
    if (f.ModuleCode1 == "1") standard = "CEI_82_25";
    if (f.ModuleCode1 == "2") standard = "IEC_60891";
    std::string sensor;
    if (f.ModuleCode2 == "1") sensor = "Mono";
    if (f.ModuleCode2 == "2") sensor = "Poly";
    if (f.ModuleCode2 == "3") sensor = "Pyran.";
    if (f.ModuleCode2 == "4") sensor = "PV Cell";
    std::string tSensor;
    if (f.TRef == "1") tSensor = b.T().GetLangText("Tamb_15");
    if (f.TRef == "2") tSensor = b.T().GetLangText("Tcell_15");
    row("Module settings: ", "Measurement settings:");
    row(" Module: " + EscapeMarkup(f.ModuleName), " Test std: " + standard);
    row(" Pmax: " + Q(f.Pmax), " Irr. sens.: " + sensor);
    row(" Umpp: " + Q(f.Umpp), " Irr. min.: " + Q(f.IrrMin));
    row(" Impp: " + Q(f.Impp), " T. sensor: " + tSensor);
    row(" Uoc: " + Q(f.Uoc), " Mod.Ser.: " + EscapeMarkup(f.ModulesSeries));
    row(" Isc: " + Q(f.Isc), " Mod.Par.: " + EscapeMarkup(f.StringsParallel));
    row(" NOCT: " + Q(f.NOCT), " Correct. T: " + Q(f.CorrT));
    row(" alfa: " + Q(f.alfa), " Warn. Irr: " + Q(f.WarnIrr));
    row(" beta: " + Q(f.beta), " Warn. Uoc: " + Q(f.WarnUoc));
    // gamma and Rs have no right-hand partner, so they are written as single-column rows.
    b.Add("X#PR#L3 gamma: " + Q(f.gama));
    b.Add("X#PR#L3 Rs: " + Q(f.Rs));
}

void buildPanel(TBuild& b, const TFunct_SOLAR& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_PANEL"));
    b.Add("X#PR#L2     STC        MEAS");
    b.Add("X#PR#L2U   " + PadResultValue(Q(f.Ustc), 11) + Q(f.Umeas));
    b.Add("X#PR#L2I   " + PadResultValue(Q(f.Istc), 11) + Q(f.Imeas));
    b.Add("X#PR#L2P   " + PadResultValue(Q(f.Pstc), 11) + Q(f.Pmeas));
    // Pm has an STC value only. Pt has a blank STC cell, so its value lands in the MEAS column.
    b.Add("X#PR#L2Pm  " + PadResultValue(Q(f.Pstc_max), 11));
    b.Add("X#PR#L2Pt  " + PadResultValue(" ", 11) + Q(f.P_theo));
    b.Add("X#PR#L2#S276   " + PadResultValue(Q(f.Pstc_efi), 11) + Q(f.P_efi));
    b.Add("X#PG3,2.2,25,2.2;6,1.4,6,8.2;");
    environmentBlock(b, f);
    settingsBlock(b, f);
}

void buildUocIsc(TBuild& b, const TFunct_SOLAR& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_UoIsc"));
    b.Add("X#PR#L2      STC       MEAS");
    b.Add("X#PR#L2Uoc  " + PadResultValue(Q(f.Uoc_stc), 10) + Q(f.Uoc_meas));
    b.Add("X#PR#L2Isc  " + PadResultValue(Q(f.Isc_stc), 10) + Q(f.Isc_meas));
    b.Add("X#PG3,2.2,25,2.2;7,1.4,7,4.2;");
    environmentBlock(b, f);
    settingsBlock(b, f);
}

void buildInverter(TBuild& b, const TFunct_SOLAR& f) {
    // Inverter kind 1 carries only the DC and AC power and shows no lines.
    if (f.Mode != 0 && f.Mode != 2) return;
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_INVERT"));
    b.Add("X#PR#L2     DC        AC");
    b.Add("X#PR#L2U   " + PadResultValue(Q(f.Udc), 10) + Q(f.Uac));
    b.Add("X#PR#L2I   " + PadResultValue(Q(f.Idc), 10) + Q(f.Iac));
    b.Add("X#PR#L2P   " + PadResultValue(Q(f.Pdc), 10) + Q(f.Pac));
    b.Add("X#PG3,2.2,24,2.2;6,1.4,6,5.2;");
    b.Add("X#PR#L2 ");
    b.Add("X#PR#L2#S276: " + Q(f.Inv_efi));
    if (f.Mode != 2) return;
    const auto p = [](const TResultValue& v) { return PadResultValue(Q(v), 11); };
    b.Add("X#PR#L2 ");
    b.Add("X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total");
    b.Add("X#PR#L2U   " + p(f.Uph1) + p(f.Uph2) + Q(f.Uph3));
    b.Add("X#PR#L2I   " + p(f.Iph1) + p(f.Iph2) + Q(f.Iph3));
    b.Add("X#PR#L2P   " + p(f.Pph1) + p(f.Pph2) + p(f.Pph3) + Q(f.Ptot));
    b.Add("X#PR#L2Q   " + p(f.Qph1) + p(f.Qph2) + p(f.Qph3) + Q(f.Qtot));
    b.Add("X#PR#L2S   " + p(f.Sph1) + p(f.Sph2) + p(f.Sph3) + Q(f.Stot));
    b.Add("X#PG3,9.2,48,9.2;6,8.2,6,14.2;");
    b.Add("X#PR#L2 ");
    b.Add("X#PR#L2#S276: " + Q(f.Inv3_efi));
}

// Unlike the shared environment block, this output stands alone: a headline with only irradiance
// and temperature, and no cell temperatures or settings.
void buildEnvironment(TBuild& b, const TFunct_SOLAR& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_ENV") + " - " +
          std::string(sourceWord(f.EnvSource)));
    b.Add("X#PR#L2Irr: " + Q(f.Irr));
    b.Add("X#PR#L2T" + std::string(temperatureLabel(f.TKind)) + Q(f.T));
}

// "X#PM" / "X#PK": count, then the voltages, currents and powers of every
// point, each ended by ";", so a reader splits the payload into 1 + 3n fields.
std::string curveLine(std::string_view start, const std::vector<TGraph_Piont>& points,
                      std::size_t n, bool stc) {
    std::string line(start);
    line += std::to_string(n) + ";";
    for (std::size_t i = 0; i < n; ++i)
        line += (stc ? points[i].Ustc : points[i].U).Value + ";";
    for (std::size_t i = 0; i < n; ++i)
        line += (stc ? points[i].Istc : points[i].I).Value + ";";
    for (std::size_t i = 0; i < n; ++i)
        line += ResultValueToPlain(stc ? points[i].Pstc : points[i].P) + ";";
    return line;
}

void buildCurve(TBuild& b, const TFunct_SOLAR& f) {
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_UI"));
    b.Add("X#PR#L2       STC       MEAS");
    b.Add("X#PR#L2Uoc   " + PadResultValue(Q(f.Uoc_stc), 10) + Q(f.Uoc_meas));
    b.Add("X#PR#L2Isc   " + PadResultValue(Q(f.Isc_stc), 10) + Q(f.Isc_meas));
    b.Add("X#PR#L2Umpp  " + PadResultValue(Q(f.Umpp_stc), 10) + Q(f.Umpp_meas));
    b.Add("X#PR#L2Impp  " + PadResultValue(Q(f.Impp_stc), 10) + Q(f.Impp_meas));
    b.Add("X#PR#L2Pmpp  " + PadResultValue(Q(f.Pmpp_stc), 10) + Q(f.Pmpp_meas));
    b.Add("X#PG3,2.2,26,2.2;8,1.4,8,7.2;");
    static const std::vector<TGraph_Piont> kNoPoints;
    // A missing curve item falls back to the empty static list, so both data lines carry just
    // "0;".
    const std::vector<TGraph_Piont>& points = b.C.SolarCurve ? b.C.SolarCurve->Points : kNoPoints;
    // The count the item states, but never more than the points it holds.
    const std::int32_t stated = b.C.SolarCurve ? b.C.SolarCurve->PointCount : 0;
    // A negative count clamps to 0, and a stated 5 with only 3 points gives 3, so curveLine never
    // indexes past the list.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(stated, 0)), points.size());
    // As in the scope output, blank rows give the chart room before each data line.
    for (int i = 0; i < 10; ++i)
        b.Add("X#PR#L2 ");
    b.Add(curveLine("X#PM", points, n, true));
    for (int i = 0; i < 10; ++i)
        b.Add("X#PR#L2 ");
    b.Add(curveLine("X#PK", points, n, false));
    environmentBlock(b, f);
    settingsBlock(b, f);
}

}  // namespace

void BuildSolar(TBuild& b) {
    const TFunct_SOLAR& f = b.R.Funct_SOLAR;
    // A SubFunct above 4 writes nothing.
    switch (f.SubFunct) {
        case 0:
            buildPanel(b, f);
            break;
        case 1:
            buildUocIsc(b, f);
            break;
        case 2:
            buildInverter(b, f);
            break;
        case 3:
            buildEnvironment(b, f);
            break;
        case 4:
            buildCurve(b, f);
            break;
        default:
            break;
    }
}

}  // namespace quendral::resulttext
