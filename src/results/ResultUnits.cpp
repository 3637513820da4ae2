/*
 * Writes the fixed unit texts into the TResultValue members of one record of TResultsData, chosen
 * by an integer layout code. SetResultUnits switches on the code and either lists that record's
 * members directly or hands the record to a helper. Set writes a constant text; SetText writes a
 * language text that the caller's LanguageTexts yields on each call. Only Unit strings change,
 * except for code 206, which also empties Time and Date. Value texts and all other records are
 * left as they are, and a code with no case writes nothing.
 */
#include "results/ResultUnits.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace quendral {

namespace {

// One constant serves every resistance unit below, so all resistance values carry exactly the same
// symbol code.
constexpr std::string_view kOhm = "#S258";
// The degree sign in the ANSI code page of the texts.
constexpr std::string_view kDeg = "\xB0";
// Written as two adjacent literals because "\xB0C" would be read as one hex escape that swallows
// the C as a hex digit; concatenation keeps the degree byte and the letter apart.
constexpr std::string_view kDegC =
    "\xB0"
    "C";

// Assigns one unit text to each listed value, replacing whatever prefix or unit an earlier decode
// left. Every pointer is dereferenced without a check, so each one must point into a live record.
void Set(std::string_view unit, std::initializer_list<TResultValue*> values) {
    for (TResultValue* v : values)
        v->Unit.assign(unit);
}

// Takes a std::string so a language lookup is done once per call, and that one text is copied into
// every listed value.
void SetText(const std::string& unit, std::initializer_list<TResultValue*> values) {
    for (TResultValue* v : values)
        v->Unit = unit;
}

void VoltUnits(TFunct_VOLT& r) {
    Set("V", {&r.Uln, &r.Ulpe, &r.Unpe, &r.U21, &r.U1pe, &r.U2pe});
    Set("Hz", {&r.Freq});
}

void IsoUnits(TFunct_ISO& r) {
    Set(kOhm, {&r.Rln, &r.Roc_pls, &r.Roc_mns, &r.Roc, &r.Rlpe, &r.Rnpe, &r.R, &r.R1R2, &r.R1R3,
               &r.R2R3, &r.Lim, &r.R60});
    Set("V", {&r.Um_Rln, &r.Um_Roc, &r.Um_Rlpe, &r.Um_Rnpe, &r.Um_R, &r.Um_R1R2, &r.Um_R1R3,
              &r.Um_R2R3, &r.Uiso});
    Set("s", {&r.Time});
    // PI and DAR are written with an empty unit, so they also get a unit write on each call.
    Set("", {&r.PI, &r.DAR});
}

// Fuse_I and Uc follow the language in use through "Unit_A" and "Unit_V", where other records use
// the constants "A" and "V".
void ContUnits(TFunct_CONT& r, const LanguageTexts& texts) {
    Set(kOhm, {&r.R, &r.Rpls, &r.Rmns, &r.Lim, &r.Rpe, &r.Rx, &r.LimRpe, &r.LimRx, &r.RPEcal,
               &r.RPE_lim});
    SetText(texts.GetLangText("Unit_A"), {&r.Fuse_I});
    SetText(texts.GetLangText("Unit_V"), {&r.Uc});
}

void ZLineUnits(TFunct_ZLINE& r) {
    Set(kOhm, {&r.Z, &r.R, &r.Xl, &r.Z_lim, &r.Z_ref});
    Set("A", {&r.Isc, &r.Isc_lim, &r.IscMaxLN, &r.IscMinLN, &r.IscMax3ph, &r.IscMin3ph,
              &r.IscMax2ph, &r.IscMin2ph, &r.IscStd, &r.Isc038, &r.Isc076, &r.Isc115});
    // The unit of these comes from the field alone.
    Set("", {&r.Fuse_I, &r.Fuse_t, &r.dU_lim, &r.dU});
}

// RCD is a rated current in mA, unlike this record's other currents in A. Fuse_I and Fuse_t are
// left empty, as in the line-impedance record.
void ZLoopUnits(TFunct_ZLOOP& r) {
    Set(kOhm, {&r.Z, &r.Z1, &r.Z2, &r.R, &r.Xl, &r.Z_lim, &r.Rlim});
    Set("A", {&r.Isc, &r.Isc1, &r.Isc2, &r.Isc_lim, &r.IscMaxLPE, &r.IscMinLPE, &r.IscStd});
    Set("V", {&r.Ub, &r.Uc_lim});
    Set("mA", {&r.RCD});
    Set("", {&r.Fuse_I, &r.Fuse_t});
}

// Grouped by quantity: currents in A, contact voltages and Ulim in V, the nine times in s, and Rl,
// Rl1, Rl2 and Rmax with the ohm code.
void RcdUnits(TFunct_RCD& r) {
    Set("A", {&r.I, &r.Id_0, &r.Id_180, &r.Isym380, &r.Isym379, &r.Idn});
    Set("V", {&r.Uci, &r.Uc, &r.Uc1, &r.Uc2, &r.Ulim});
    Set("s",
        {&r.t, &r.t12_0, &r.t12_180, &r.t1_0, &r.t1_180, &r.t5_0, &r.t5_180, &r.t2_0, &r.t2_180});
    Set(kOhm, {&r.Rl, &r.Rl1, &r.Rl2, &r.Rmax});
}

// STC, measured and per-phase values share V, A, W, Var and VA. The temperature coefficients get
// compound units, while the efficiencies, ModuleValue and CorrT are written empty.
void SolarUnits(TFunct_SOLAR& r) {
    Set("V", {&r.Ustc, &r.Umeas, &r.Uoc_stc, &r.Uoc_meas, &r.Umpp_stc, &r.Umpp_meas, &r.Udc, &r.Uac,
              &r.Uph1, &r.Uph2, &r.Uph3, &r.Umpp, &r.Uoc});
    Set("A", {&r.Istc, &r.Imeas, &r.Isc_stc, &r.Isc_meas, &r.Impp_stc, &r.Impp_meas, &r.Idc, &r.Iac,
              &r.Iph1, &r.Iph2, &r.Iph3, &r.Impp, &r.Isc});
    Set("W", {&r.Pstc, &r.Pmeas, &r.Pstc_max, &r.P_theo, &r.Pmpp_stc, &r.Pmpp_meas, &r.Pdc, &r.Pac,
              &r.Pph1, &r.Pph2, &r.Pph3, &r.Ptot, &r.Pmax});
    Set("Var", {&r.Qph1, &r.Qph2, &r.Qph3, &r.Qtot});
    Set("VA", {&r.Sph1, &r.Sph2, &r.Sph3, &r.Stot});
    Set("W/m2", {&r.Irr, &r.IrrMin});
    Set(kDegC, {&r.T, &r.Tcell_5, &r.Tcell_10, &r.Tcell_15, &r.NOCT});
    // Split the same way as kDegC, so the hex escape ends before the letter C.
    Set("A/"
        "\xB0"
        "C",
        {&r.alfa});
    Set("V/"
        "\xB0"
        "C",
        {&r.beta});
    Set("%/"
        "\xB0"
        "C",
        {&r.gama});
    Set(kOhm, {&r.Rs});
    Set("%", {&r.WarnIrr, &r.WarnUoc});
    Set("", {&r.Pstc_efi, &r.P_efi, &r.Inv_efi, &r.Inv3_efi, &r.ModuleValue, &r.CorrT});
}

// Every voltage, current, frequency and power unit here is a language text, looked up again on
// each call. Only the angles and the percent and unitless values are constant.
void UIfUnits(TFunct_UIf& r, const LanguageTexts& texts) {
    SetText(texts.GetLangText("Unit_V"), {&r.U1, &r.U2, &r.U12, &r.U23, &r.U31, &r.thdU1, &r.thdU2,
                                          &r.thdU12, &r.thdU23, &r.thdU31});
    SetText(texts.GetLangText("Unit_A"), {&r.I1, &r.I2, &r.I3, &r.thdI1, &r.thdI2, &r.thdI3});
    // Phase angles take the bare degree sign, not a language text.
    Set(kDeg, {&r.fiU1, &r.fiU2, &r.fiU12, &r.fiU23, &r.fiU31, &r.fiI1, &r.fiI2, &r.fiI3, &r.fiUI1,
               &r.fiUI2, &r.fiI12});
    SetText(texts.GetLangText("Unit_Hz"), {&r.f});
    SetText(texts.GetLangText("Unit_W"), {&r.P1, &r.P2, &r.Ptot});
    SetText(texts.GetLangText("Unit_VAR"), {&r.Q1, &r.Q2, &r.Qtot});
    SetText(texts.GetLangText("Unit_VA"), {&r.S1, &r.S2, &r.Stot});
    Set("", {&r.PF1, &r.cosfi1, &r.PF2, &r.cosfi2, &r.PFtot});
    Set("%", {&r.thdU1_pct, &r.thdI1_pct, &r.thdU2_pct, &r.thdI2_pct, &r.thdU12_pct, &r.thdU23_pct,
              &r.thdU31_pct, &r.thdI3_pct});
}

// Serves both voltage-test records, which share these seven member names; any record passed in
// needs all of them.
template <class Rec>
void VoltageTestUnits(Rec& r) {
    Set("V", {&r.U, &r.Um, &r.Ulim});
    Set("A", {&r.Iset, &r.Igen, &r.Iflt});
    Set(kOhm, {&r.Rinp});
}

}  // namespace

// Expects the layout code, not the code text: "104" becomes 4 through LayoutFunctionCode and lands
// in case 4 together with 52. Codes in one case fill the same record, so they get identical units.
void SetResultUnits(int code, TResultsData& d, const LanguageTexts& texts) {
    switch (code) {
        case 1:
        case 51:
            VoltUnits(d.Funct_VOLT);
            break;
        case 2:
        case 18:
        case 55:
        case 116:
            IsoUnits(d.Funct_ISO);
            break;
        case 3:
        case 56:
            ContUnits(d.Funct_CONT, texts);
            break;
        case 4:
        case 52:
            ZLineUnits(d.Funct_ZLINE);
            break;
        case 5:
        case 53:
            ZLoopUnits(d.Funct_ZLOOP);
            break;
        case 6:
        case 54:
            RcdUnits(d.Funct_RCD);
            break;
        case 8:
        case 57:
        // ro and Dist carry the unit sent in their fields, so only an empty fixed unit is written
        // for them.
        case 73: {
            auto& r = d.Funct_EARTH;
            Set(kOhm, {&r.R, &r.Re, &r.Rc, &r.Rp, &r.Lim});
            Set("", {&r.ro, &r.Dist});
            break;
        }
        case 9:
        case 58: {
            auto& r = d.Funct_CURRENT;
            Set("A", {&r.I, &r.Lim, &r.I1, &r.I2});
            break;
        }
        case 13: {
            auto& r = d.Funct_SENSOR;
            Set("lux", {&r.E, &r.Lim});
            break;
        }
        case 14:
        case 69: {
            auto& r = d.Funct_IMD;
            Set(kOhm, {&r.R1, &r.R2, &r.LimR});
            Set("A", {&r.I1, &r.I2, &r.LimI});
            break;
        }
        case 15:
        case 68: {
            auto& r = d.Funct_ISFL;
            Set("A", {&r.Isc1, &r.Isc2, &r.Lim});
            break;
        }
        case 17: {
            auto& r = d.Funct_ERTCONT;
            Set(kOhm, {&r.R, &r.Rpls, &r.Rmns, &r.Lim, &r.LimRe});
            Set("mA", {&r.Itest});
            Set("mm2", {&r.CrossSect});
            Set("A", {&r.Fuse_I});
            break;
        }
        case 19:
        case 26: {
            auto& r = d.Funct_POLAR;
            Set(kOhm, {&r.R});
            Set("V", {&r.U});
            break;
        }
        case 20: {
            auto& r = d.Funct_CorrCONN;
            Set(kOhm, {&r.R, &r.Rln, &r.Rlpe, &r.Rnpe, &r.LimRln, &r.LimRlpe, &r.LimRnpe});
            break;
        }
        case 21: {
            auto& r = d.Funct_FOLTLOOP;
            Set(kOhm, {&r.Z, &r.R, &r.Z1, &r.Z2, &r.LimRphe, &r.LimZphe});
            Set("mm2", {&r.CrossSect1, &r.CrossSect2});
            Set("A", {&r.I});
            Set("s", {&r.t});
            break;
        }
        // Three codes share the ring record; R1RN_single, which is filled by code 61, gets the ohm
        // code along with the rest.
        case 25:
        case 61:
        case 63: {
            auto& r = d.Funct_RING;
            Set(kOhm, {&r.r1, &r.rn, &r.r2, &r.R1RN, &r.R1R2, &r.r1rn_4, &r.r1r2_4, &r.Rpls,
                       &r.Rmns, &r.Lim, &r.R1RN_single});
            break;
        }
        case 27:
        case 62: {
            auto& r = d.Funct_CONTAT;
            Set(kOhm, {&r.R2, &r.R1R2, &r.R, &r.Rpls, &r.Rmns, &r.Lim});
            Set("mA", {&r.Itest});
            break;
        }
        case 28:
        case 41: {
            auto& r = d.Funct_VARISTOR;
            Set("V", {&r.U, &r.Uac, &r.LimLow, &r.LimHigh});
            Set("A", {&r.It});
            break;
        }
        case 29:
            Set(kOhm, {&d.Funct_LOOP_Re.Re});
            break;
        case 33:
            Set("V", {&d.Funct_TCH_VOLT.Udc, &d.Funct_TCH_VOLT.Uac});
            break;
        case 35: {
            auto& r = d.Funct_INC_NEUTR;
            Set(kOhm, {&r.Z, &r.R, &r.Xl, &r.Z_lim});
            Set("A", {&r.Isc});
            break;
        }
        case 40:
            Set(kOhm, {&d.Funct_RPE.Lim, &d.Funct_RPE.R});
            break;
        case 42: {
            auto& r = d.Funct_Zs;
            Set("V", {&r.Ulim, &r.Uc});
            Set(kOhm, {&r.Zs});
            Set("A", {&r.Idn});
            break;
        }
        case 64: {
            auto& r = d.Funct_SOCKET;
            Set(kOhm, {&r.Rln, &r.Rlpe, &r.Rnpe, &r.Rpe, &r.Lim});
            break;
        }
        // THD_I is given A while THD_U is written without a unit; Eplus and Eminus are energies in
        // Wh.
        case 65: {
            auto& r = d.Funct_POWER;
            Set("W", {&r.P});
            Set("VA", {&r.S});
            Set("Var", {&r.Q});
            Set("", {&r.PF, &r.THD_U});
            Set("A", {&r.THD_I, &r.Ief});
            Set("Wh", {&r.Eplus, &r.Eminus});
            Set("V", {&r.Uef});
            break;
        }
        case 66:
            SolarUnits(d.Funct_SOLAR);
            break;
        case 67:
            UIfUnits(d.Funct_UIf, texts);
            break;
        // U has no fixed unit in this record, so it is set empty and keeps only what its field
        // sends; the frequency is in Hz.
        case 201:
            Set("", {&d.Funct_VOLT_TO.U});
            Set("Hz", {&d.Funct_VOLT_TO.f});
            break;
        case 202: {
            auto& r = d.Funct_ISO_TO;
            Set(kOhm, {&r.R, &r.Rmax, &r.Rmin, &r.Lim});
            Set("V", {&r.U, &r.Un});
            Set("A", {&r.I});
            Set("F", {&r.C});
            Set("", {&r.tm, &r.AVG});
            break;
        }
        case 204: {
            auto& r = d.Funct_DIAGN_TO;
            Set(kOhm, {&r.R, &r.R1, &r.R2, &r.R3});
            Set("V", {&r.U, &r.Un});
            Set("A", {&r.I});
            Set("F", {&r.C});
            Set("", {&r.DAR, &r.PI, &r.DD, &r.tm});
            Set("s", {&r.t1, &r.t2, &r.t3});
            break;
        }
        // This is the only case that touches more than units. Time and Date are emptied here,
        // before the fields are read, so a record without them leaves them empty.
        case 206: {
            auto& r = d.Funct_STEPV_TO;
            Set(kOhm, {&r.R, &r.R1, &r.R2, &r.R3, &r.R4, &r.R5});
            Set("V", {&r.U, &r.U1, &r.U2, &r.U3, &r.U4, &r.U5, &r.Un, &r.Um1, &r.Um2, &r.Um3,
                      &r.Um4, &r.Um5});
            Set("A", {&r.I});
            Set("F", {&r.C});
            Set("", {&r.tm});
            r.Time.clear();
            r.Date.clear();
            break;
        }
        case 207: {
            auto& r = d.Funct_WITHST_TO;
            Set("V", {&r.U, &r.Ustart, &r.Uend});
            Set("A", {&r.I, &r.Itrigg});
            Set("", {&r.Tramp, &r.Tend, &r.tm, &r.Tstart});
            break;
        }
        case 71:
            VoltageTestUnits(d.Funct_CONTVOLT);
            break;
        case 72:
            VoltageTestUnits(d.Funct_STEPVOLT);
            break;
        case 80: {
            auto& r = d.Funct_RES_MICRO;
            Set(kOhm, {&r.Rx, &r.Rpls, &r.Rmns, &r.Range});
            Set("V", {&r.Ux});
            Set("A", {&r.Ix, &r.Iset});
            Set("", {&r.Duration});
            Set(kDegC, {&r.Tamb, &r.Tref});
            break;
        }
        case 81:
            Set("V", {&d.Funct_VOLT_MICRO.U});
            Set("Hz", {&d.Funct_VOLT_MICRO.f});
            break;
        // Codes without a case change no unit and leave every unit as it was. These include 0 for
        // an unknown code, the checklist codes and 301 to 305.
        default:
            break;
    }
}

}  // namespace quendral
