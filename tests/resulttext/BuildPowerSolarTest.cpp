// Codes 65 (power, energy, harmonics, scope), 66 (PV) and 67 (U-I-f).
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::Build;
using testing_support::TBuildCase;
using testing_support::TBuildOptions;
using testing_support::V;

// Returns n spaces; the expected lines use it for the padding between fixed-width columns.
std::string Sp(std::size_t n) {
    return std::string(n, ' ');
}

// Builds one harmonic point from a voltage value and unit and a current value and unit.
THarmonic_Piont H(std::string u, std::string uUnit, std::string i, std::string iUnit) {
    return THarmonic_Piont{V(std::move(u), std::move(uUnit)), V(std::move(i), std::move(iUnit))};
}

// A one-byte unit string used for angles and temperatures; the expected lines carry it byte for
// byte.
const std::string kDeg = "\xB0";

const std::vector<TBuildCase> kCases = {
    {"Code65Power",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         // SubFunct 0 writes the power block with P at level 2 and the rest at level 3. PF with an
         // empty unit prints the bare number.
         f.SubFunct = 0;
         f.P = V("1.2", "kW");
         f.S = V("1.3", "kVA");
         f.Q = V("0.2", "kVar");
         f.PF = V("0.92", "");
         f.THD_U = V("2", "%");
         f.THD_I = V("0.3", "A");
     },
     {"X#PR#L1{Funct_POWER}", "X#PR#L2P: 1.2kW", "X#PR#L3S: 1.3kVA", "X#PR#L3Q: 0.2kVar",
      "X#PR#L3PF: 0.92", "X#PR#L3THD_U: 2%", "X#PR#L3THD_I: 0.3A"}},
    {"Code65Energy",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         // SubFunct 1 puts both energy counters at level 2, labelled E+ and E-.
         f.SubFunct = 1;
         f.Eplus = V("12", "kWh");
         f.Eminus = V("0", "Wh");
         f.P = V("500", "W");
         // The trailing '#' of Time is doubled in the output.
         f.Time = "01:00:00#";
     },
     {"X#PR#L1{Funct_ENERGY}", "X#PR#L2E+: 12kWh", "X#PR#L2E-: 0Wh", "X#PR#L3P: 500W",
      "X#PR#L3Time: 01:00:00##"}},
    {"Code65HarmonicsInMilliampere",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         // Table rows keep values and units as sent. After the "X#PG" line, which is the same in
         // every harmonics case here, "X#PU" lists the voltages and "X#PI" the currents, each
         // value ended by ';'. With all currents in mA the list gives them in A: 125 becomes 0.125
         // and 3.5 becomes 0.0035.
         f.SubFunct = 2;
         f.THD_U = V("2.1", "%");
         f.THD_I = V("10", "A");
         f.Harmonics = {H("230", "V", "125", "mA"), H("5", "V", "3.5", "mA")};
         f.HarmonicCount = "2";
     },
     {"X#PR#L1{Funct_HARMONICS}", "X#PR#L2THD_U: 2.1%", "X#PR#L2THD_I: 10A",
      "X#PR#L3 h    Uh    Ih", "X#PR#L3 0   230V  125mA", "X#PR#L3 1   5V  3.5mA",
      "X#PG5,4.2,23,4.2;9,3.4,9,16.2;", "X#PU230;5;", "X#PI0.125;0.0035;"}},
    {"Code65HarmonicsMixedUnitsCopied",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         f.SubFunct = 2;
         // The current units differ (mA and A), so the "X#PI" list copies 125 and 1.5 unconverted.
         // The THD fields, left unset, print as empty rows.
         f.Harmonics = {H("230", "V", "125", "mA"), H("5", "V", "1.5", "A")};
         f.HarmonicCount = "2";
     },
     {"X#PR#L1{Funct_HARMONICS}", "X#PR#L2THD_U: ", "X#PR#L2THD_I: ", "X#PR#L3 h    Uh    Ih",
      "X#PR#L3 0   230V  125mA", "X#PR#L3 1   5V  1.5A", "X#PG5,4.2,23,4.2;9,3.4,9,16.2;",
      "X#PU230;5;", "X#PI125;1.5;"}},
    // An entry that is no number stays as sent; the document still loads.
    {"Code65HarmonicsUnreadableEntryKept",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         f.SubFunct = 2;
         // All three currents are in mA, so the readable 200 becomes 0.2. The values "<0.1" and
         // the marker text go into the lists as sent.
         f.Harmonics = {H("230", "V", "<0.1", "mA"), H("#S272#S272#S272", "V", "200", "mA"),
                        H("1", "V", "#S272#S272#S272", "mA")};
         f.HarmonicCount = "3";
     },
     {"X#PR#L1{Funct_HARMONICS}", "X#PR#L2THD_U: ", "X#PR#L2THD_I: ", "X#PR#L3 h    Uh    Ih",
      "X#PR#L3 0   230V  <0.1mA", "X#PR#L3 1   #S272#S272#S272V  200mA",
      "X#PR#L3 2   1V  #S272#S272#S272mA", "X#PG5,4.2,23,4.2;9,3.4,9,16.2;",
      "X#PU230;#S272#S272#S272;1;", "X#PI<0.1;0.2;#S272#S272#S272;"}},
    {"Code65HarmonicsNone",
     "65",
     [](TResultsData& r) {
         // With no points the table has only its header, and "X#PU" and "X#PI" are written empty.
         r.Funct_POWER.SubFunct = 2;
         r.Funct_POWER.HarmonicCount = "0";
     },
     {"X#PR#L1{Funct_HARMONICS}", "X#PR#L2THD_U: ", "X#PR#L2THD_I: ", "X#PR#L3 h    Uh    Ih",
      "X#PG5,4.2,23,4.2;9,3.4,9,16.2;", "X#PU", "X#PI"}},
    {"Code65Scope",
     "65",
     [](TResultsData& r) {
         auto& f = r.Funct_POWER;
         // SubFunct 3 prints Uef and Ief, then a run of blank level-2 lines. "X#PW" lists the
         // voltages, "X#PY" the currents, and "X#PQ" the voltages followed by the currents.
         f.SubFunct = 3;
         f.Uef = V("230", "V");
         f.Ief = V("1", "A");
         f.Scope = {TScope_Piont{V("1", "V"), V("0.1", "A")},
                    TScope_Piont{V("-2", "V"), V("0.2", "A")}};
         f.ScopeCount = "2";
     },
     {"X#PR#L1{Funct_SCOPE}",
      "X#PR#L2Uef: 230V",
      "X#PR#L2Ief: 1A",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PR#L2 ",
      "X#PW1;-2;",
      "X#PY0.1;0.2;",
      "X#PQ1;-2;0.1;0.2;"}},
    {"Code65OtherModeWritesNothing", "65", [](TResultsData& r) { r.Funct_POWER.SubFunct = 4; }, {}},
    {"Code67TwoPhases",
     "67",
     [](TResultsData& r) {
         auto& f = r.Funct_UIf;
         // Mode 0 writes the two-phase table. Each L1 cell is padded to 12 characters ("230V" plus
         // 8 spaces, "1A" plus 10) before the L2 value.
         f.Mode = 0;
         f.U1 = V("230", "V");
         f.U2 = V("231", "V");
         f.I1 = V("1", "A");
         f.I2 = V("2", "A");
         f.fiUI1 = V("10", kDeg);
         f.fiUI2 = V("11", kDeg);
         f.P1 = V("200", "W");
         f.P2 = V("400", "W");
         f.Q1 = V("50", "VAR");
         // Q1Char "1" appends #S370, and Q2Char "3" appends #S371 to the values.
         f.Q1Char = "1";
         f.Q2 = V("60", "VAR");
         f.Q2Char = "3";
         f.S1 = V("210", "VA");
         f.S2 = V("420", "VA");
         f.PF1 = V("0.95", "");
         f.PF1Char = "";  // unknown kind: the L1 cell is left out
         f.PF2 = V("0.9", "");
         // PF2Char "0" adds no mark. With the L1 cell gone, 0.9 sits in the first column position.
         f.PF2Char = "0";
         // The cosfi values form the DPF row.
         f.cosfi1 = V("0.98", "");
         f.cosfi2 = V("0.97", "");
         f.fiU1 = V("0", kDeg);
         f.fiU2 = V("120", kDeg);
         f.fiI1 = V("10", kDeg);
         f.fiI2 = V("131", kDeg);
         f.thdU1_pct = V("2", "%");
         f.thdU2_pct = V("3", "%");
         f.thdU1 = V("4.6", "V");
         f.thdU2 = V("6.9", "V");
         f.thdI1_pct = V("10", "%");
         f.thdI2_pct = V("11", "%");
         f.thdI1 = V("0.1", "A");
         f.thdI2 = V("0.2", "A");
         f.f = V("50", "Hz");
         // After a blank line, fiU12 and fiI12 give the single-value u-u and i-i rows.
         f.fiU12 = V("120", kDeg);
         f.fiI12 = V("121", kDeg);
     },
     {"X#PR#L1{Funct_UIf}  2 {Phase_15}",
      "X#PR#L2       L1          L2",
      "X#PR#L2 U    230V" + Sp(8) + "231V",
      "X#PR#L2 I    1A" + Sp(10) + "2A",
      "X#PR#L2#S275u-i  10" + kDeg + Sp(9) + "11" + kDeg,
      "X#PR#L2 P    200W" + Sp(8) + "400W",
      "X#PR#L2 Q    50VAR#S370" + Sp(6) + "60VAR#S371",
      "X#PR#L2 S    210VA" + Sp(7) + "420VA",
      "X#PR#L2 PF   0.9",
      "X#PR#L2DPF   0.98" + Sp(8) + "0.97",
      "X#PR#L2 #S275u   0" + kDeg + Sp(10) + "120" + kDeg,
      "X#PR#L2 #S275i   10" + kDeg + Sp(9) + "131" + kDeg,
      "X#PR#L2thdU  2%" + Sp(10) + "3%",
      "X#PR#L2thdU  4.6V" + Sp(8) + "6.9V",
      "X#PR#L2thdI  10%" + Sp(9) + "11%",
      "X#PR#L2thdI  0.1A" + Sp(8) + "0.2A",
      "X#PR#L2 ",
      "X#PR#L2f:    50Hz",
      "X#PR#L2#S275u-u: 120" + kDeg,
      "X#PR#L2#S275i-i: 121" + kDeg,
      "X#PG3,2.2,27,2.2;8,1.4,8,16.2;"}},
    {"Code67ThreePhases",
     "67",
     [](TResultsData& r) {
         auto& f = r.Funct_UIf;
         // Mode 1 writes the three-phase table with 10-character cells ("400V" plus 6 spaces).
         // Empty cells before a filled one are padded, so thdI3 "0.3A" follows 20 spaces, but
         // trailing empty cells are not written.
         f.Mode = 1;
         f.U12 = V("400", "V");
         f.U23 = V("401", "V");
         f.U31 = V("402", "V");
         f.I1 = V("1", "A");
         f.I2 = V("2", "A");
         f.I3 = V("3", "A");
         f.thdI3 = V("0.3", "A");
         f.f = V("50", "Hz");
         f.Ptot = V("1", "kW");
         f.Qtot = V("2", "kVAR");
         // QtotChar "4" appends #S371, like Q2Char "3" above.
         f.QtotChar = "4";
         f.Stot = V("3", "kVA");
         f.PFtot = V("0.9", "");
         // PFtotChar "x" empties the PF total row, so 0.9 is not written.
         f.PFtotChar = "x";
     },
     {"X#PR#L1{Funct_UIf}  3 {Phase_15}", "X#PR#L2       L12       L23       L31",
      "X#PR#L2 U    400V" + Sp(6) + "401V" + Sp(6) + "402V",
      "X#PR#L2 I    1A" + Sp(8) + "2A" + Sp(8) + "3A", "X#PR#L2 #S275u   " + Sp(20),
      "X#PR#L2 #S275i   " + Sp(20), "X#PR#L2thdU  " + Sp(20), "X#PR#L2thdU  " + Sp(20),
      "X#PR#L2thdI  " + Sp(20), "X#PR#L2thdI  " + Sp(20) + "0.3A", "X#PR#L2 ", "X#PR#L2f:     50Hz",
      "X#PR#L2P{Total_4}:  1kW", "X#PR#L2Q{Total_4}:  2kVAR#S371", "X#PR#L2S{Total_4}:  3kVA",
      "X#PR#L2PF{Total_4}: ", "X#PG3,2.2,37,2.2;8,1.4,8,10.2;"}},
    {"Code67OtherModeWritesNothing", "67", [](TResultsData& r) { r.Funct_UIf.Mode = 4; }, {}},
    {"Code66Environment",
     "66",
     [](TResultsData& r) {
         auto& f = r.Funct_SOLAR;
         // SubFunct 3 gives the environment block. EnvSource 3 leaves the source word after "- "
         // empty, unlike "MEAS." for 1 and "SYNCH." for 2 in the tests below. TKind 1 labels the
         // temperature Tcell instead of Tamb.
         f.SubFunct = 3;
         f.EnvSource = 3;
         f.TKind = 1;
         f.Irr = V("800", "W/m2");
         f.T = V("45", kDeg + "C");
     },
     {"X#PR#L1{Funct_ENV} - ", "X#PR#L2Irr: 800W/m2", "X#PR#L2Tcell: 45" + kDeg + "C"}},
    {"Code66InverterPowerOnly",
     "66",
     [](TResultsData& r) {
         // The inverter block with Mode 1 writes nothing, not even a title.
         r.Funct_SOLAR.SubFunct = 2;
         r.Funct_SOLAR.Mode = 1;
         r.Funct_SOLAR.Pdc = V("1", "kW");
     },
     {}},
    {"Code66InverterThreePhase",
     "66",
     [](TResultsData& r) {
         auto& f = r.Funct_SOLAR;
         f.SubFunct = 2;
         // Mode 2 writes the DC/AC table with 10-character cells. After Inv_efi comes a phase
         // table with 11-character cells ("PHASE 1" plus 4 spaces): Pph1 "3.2kW" is padded by 6,
         // two empty phase cells add 22 spaces, and Total comes last. The Q and S rows have three
         // empty cells, 33 spaces, and no total.
         f.Mode = 2;
         f.Udc = V("600", "V");
         f.Uac = V("400", "V");
         f.Pdc = V("10", "kW");
         f.Pac = V("9.6", "kW");
         f.Inv_efi = V("96", "%");
         f.Pph1 = V("3.2", "kW");
         f.Ptot = V("9.6", "kW");
         f.Inv3_efi = V("95", "%");
     },
     {"X#PR#L1{Funct_INVERT}", "X#PR#L2     DC        AC", "X#PR#L2U   600V" + Sp(6) + "400V",
      "X#PR#L2I   " + Sp(10), "X#PR#L2P   10kW" + Sp(6) + "9.6kW", "X#PG3,2.2,24,2.2;6,1.4,6,5.2;",
      "X#PR#L2 ", "X#PR#L2#S276: 96%", "X#PR#L2 ",
      "X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total", "X#PR#L2U   " + Sp(22),
      "X#PR#L2I   " + Sp(22), "X#PR#L2P   3.2kW" + Sp(6) + Sp(22) + "9.6kW", "X#PR#L2Q   " + Sp(33),
      "X#PR#L2S   " + Sp(33), "X#PG3,9.2,48,9.2;6,8.2,6,14.2;", "X#PR#L2 ", "X#PR#L2#S276: 95%"}},
    {"Code66OtherModeWritesNothing", "66", [](TResultsData& r) { r.Funct_SOLAR.SubFunct = 5; }, {}},
};

QUENDRAL_BUILD_TABLE(PowerSolarCases, kCases);

// Rows follow the Harmonics vector, here 13 entries with HarmonicCount unset. The row number is
// right-aligned in two characters, so " 9" and "10" keep the columns in line. The 20 lines are 4
// head lines, 13 rows and 3 closing lines.
TEST(ResultTextPower, HarmonicRowsNumberedFromZero) {
    TResultsData r;
    r.FunctCode = "65";
    r.Funct_POWER.SubFunct = 2;
    r.Funct_POWER.Harmonics.assign(13, H("1", "V", "2", "A"));
    const std::vector<std::string> lines = Build(r);
    ASSERT_EQ(lines.size(), 4u + 13u + 3u);
    EXPECT_EQ(lines[4], "X#PR#L3 0   1V  2A");
    EXPECT_EQ(lines[13], "X#PR#L3 9   1V  2A");
    EXPECT_EQ(lines[14], "X#PR#L310   1V  2A");
    EXPECT_EQ(lines[16], "X#PR#L312   1V  2A");
}

// The rows of the module and measurement settings: the left text padded to 28.
std::string Row(const std::string& left, const std::string& right) {
    return "X#PR#L3" + left + Sp(28 - left.size()) + right;
}

// Builds the lines that close the panel, Uoc/Isc and curve blocks. An environment part's heading
// ends with sourceWord. Then each row pairs module settings on the left with measurement settings
// on the right; the last two rows have no right part. The values come from fillModule.
std::vector<std::string> EnvironmentAndSettings(const std::string& sourceWord,
                                                const std::string& moduleName) {
    return {"X#PR#L3 ",
            "X#PR#L3{Funct_ENV} - " + sourceWord,
            "X#PR#L3 Irr: 1000W/m2",
            "X#PR#L3 Tamb: 25" + kDeg + "C",
            "X#PR#L3 Tcell_5: ",
            "X#PR#L3 Tcell_10: ",
            "X#PR#L3 Tcell_15: ",
            "X#PR#L3 ",
            Row("Module settings: ", "Measurement settings:"),
            Row(" Module: " + moduleName, " Test std: IEC_60891"),
            Row(" Pmax: 250W", " Irr. sens.: PV Cell"),
            Row(" Umpp: ", " Irr. min.: 500W/m2"),
            Row(" Impp: ", " T. sensor: {Tcell_15}"),
            Row(" Uoc: ", " Mod.Ser.: 10"),
            Row(" Isc: ", " Mod.Par.: 2"),
            Row(" NOCT: ", " Correct. T: "),
            Row(" alfa: ", " Warn. Irr: "),
            Row(" beta: ", " Warn. Uoc: "),
            "X#PR#L3 gamma: ",
            "X#PR#L3 Rs: "};
}

// TKind 0 and EnvSource 1 give the Tamb label and the "MEAS." source word. "PV#250" is expected
// back as "PV##250".
void fillModule(TFunct_SOLAR& f) {
    f.TKind = 0;
    f.EnvSource = 1;
    f.Irr = V("1000", "W/m2");
    f.T = V("25", kDeg + "C");
    f.ModuleName = "PV#250";
    f.Pmax = V("250", "W");
    f.ModuleCode1 = "2";
    f.ModuleCode2 = "4";
    f.IrrMin = V("500", "W/m2");
    f.TRef = "2";
    f.ModulesSeries = "10";
    f.StringsParallel = "2";
}

TEST(ResultTextSolar, PanelTable) {
    TResultsData r;
    r.FunctCode = "66";
    auto& f = r.Funct_SOLAR;
    // SubFunct 0 writes the STC/MEAS table with 11-character cells. Pm has only its STC cell,
    // padded, and Pt starts with an empty 11-space cell before P_theo.
    f.SubFunct = 0;
    fillModule(f);
    f.Ustc = V("30.5", "V");
    f.Umeas = V("29", "V");
    f.Istc = V("8.2", "A");
    f.Imeas = V("7.9", "A");
    f.Pstc = V("250", "W");
    f.Pmeas = V("229", "W");
    f.Pstc_max = V("252", "W");
    f.P_theo = V("240", "W");
    // The marker text given as efficiency is written as "___" before its unit.
    f.Pstc_efi = V("#S272#S272#S272", "%");
    f.P_efi = V("95", "%");
    std::vector<std::string> expected = {"X#PR#L1{Funct_PANEL}",
                                         "X#PR#L2     STC        MEAS",
                                         "X#PR#L2U   30.5V" + Sp(6) + "29V",
                                         "X#PR#L2I   8.2A" + Sp(7) + "7.9A",
                                         "X#PR#L2P   250W" + Sp(7) + "229W",
                                         "X#PR#L2Pm  252W" + Sp(7),
                                         "X#PR#L2Pt  " + Sp(11) + "240W",
                                         "X#PR#L2#S276   ___%" + Sp(7) + "95%",
                                         "X#PG3,2.2,25,2.2;6,1.4,6,8.2;"};
    const auto tail = EnvironmentAndSettings("MEAS.", "PV##250");
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Build(r), expected);
}

TEST(ResultTextSolar, UocIscTable) {
    TResultsData r;
    r.FunctCode = "66";
    auto& f = r.Funct_SOLAR;
    // SubFunct 1 uses 10-character cells, and EnvSource 2 changes the source word to "SYNCH.".
    f.SubFunct = 1;
    fillModule(f);
    f.EnvSource = 2;
    f.Uoc_stc = V("37", "V");
    f.Uoc_meas = V("36", "V");
    f.Isc_stc = V("8.8", "A");
    std::vector<std::string> expected = {
        "X#PR#L1{Funct_UoIsc}", "X#PR#L2      STC       MEAS", "X#PR#L2Uoc  37V" + Sp(7) + "36V",
        "X#PR#L2Isc  8.8A" + Sp(6), "X#PG3,2.2,25,2.2;7,1.4,7,4.2;"};
    const auto tail = EnvironmentAndSettings("SYNCH.", "PV##250");
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Build(r), expected);
}

// The STC values are the measured texts with "1" appended ("10" becomes "101"), so the STC and
// measured curve lines can be told apart. P and Pstc share the same text.
TGraph_Piont Point(std::string u, std::string i, std::string p, std::string pUnit) {
    TGraph_Piont point;
    point.U = V(u, "V");
    point.I = V(i, "A");
    point.Ustc = V(u + "1", "V");
    point.Istc = V(i + "1", "A");
    point.P = V(p, pUnit);
    point.Pstc = V(p, pUnit);
    return point;
}

// Only Uoc is filled. Each empty STC cell is written as 10 spaces, and the empty MEAS cell is
// dropped.
std::vector<std::string> CurveHead() {
    return {"X#PR#L1{Funct_UI}",
            "X#PR#L2       STC       MEAS",
            "X#PR#L2Uoc   37V" + Sp(7) + "36V",
            "X#PR#L2Isc   " + Sp(10),
            "X#PR#L2Umpp  " + Sp(10),
            "X#PR#L2Impp  " + Sp(10),
            "X#PR#L2Pmpp  " + Sp(10),
            "X#PG3,2.2,26,2.2;8,1.4,8,7.2;"};
}

// Lays out the curve output: the head table, ten blank lines, the STC curve line, ten blank lines,
// the measured curve line, then the common tail.
std::vector<std::string> CurveLines(const std::string& stc, const std::string& measured) {
    std::vector<std::string> lines = CurveHead();
    for (int i = 0; i < 10; ++i)
        lines.push_back("X#PR#L2 ");
    lines.push_back(stc);
    for (int i = 0; i < 10; ++i)
        lines.push_back("X#PR#L2 ");
    lines.push_back(measured);
    const auto tail = EnvironmentAndSettings("MEAS.", "PV##250");
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

TEST(ResultTextSolar, CurveLinesInWatts) {
    TResultsData r;
    r.FunctCode = "66";
    auto& f = r.Funct_SOLAR;
    f.SubFunct = 4;
    fillModule(f);
    f.Uoc_stc = V("37", "V");
    f.Uoc_meas = V("36", "V");
    TGraphData_Solar curve;
    // Powers are scaled by their prefix unit: "1.2" with k becomes 1200, and "1,2" with a comma
    // and "<1.2" come out as 1200 too. Each curve line gives the count, then the voltages,
    // currents and powers, each ended by ';'. "X#PM" uses the STC values and "X#PK" the measured
    // ones.
    curve.Points = {Point("10", "8", "1.2", "k"), Point("20", "7", "1,2", "k"),
                    Point("30", "6", "<1.2", "k")};
    curve.PointCount = 3;
    TBuildOptions options;
    options.Curve = &curve;
    EXPECT_EQ(Build(r, options), CurveLines("X#PM3;101;201;301;81;71;61;1200;1200;1200;",
                                            "X#PK3;10;20;30;8;7;6;1200;1200;1200;"));
}

// An empty power value gives an empty entry, never the point before it.
TEST(ResultTextSolar, EmptyPowerGivesEmptyEntry) {
    TResultsData r;
    r.FunctCode = "66";
    auto& f = r.Funct_SOLAR;
    f.SubFunct = 4;
    fillModule(f);
    f.Uoc_stc = V("37", "V");
    f.Uoc_meas = V("36", "V");
    TGraphData_Solar curve;
    // Where "2" with k gives 2000, an empty power leaves an empty entry, and "abc" with unit M is
    // kept as sent.
    curve.Points = {Point("10", "8", "2", "k"), Point("20", "7", "", "k"),
                    Point("30", "6", "abc", "M")};
    curve.PointCount = 3;
    TBuildOptions options;
    options.Curve = &curve;
    EXPECT_EQ(Build(r, options), CurveLines("X#PM3;101;201;301;81;71;61;2000;;abc;",
                                            "X#PK3;10;20;30;8;7;6;2000;;abc;"));
}

TEST(ResultTextSolar, CurveCountNeverExceedsThePoints) {
    TResultsData r;
    r.FunctCode = "66";
    auto& f = r.Funct_SOLAR;
    f.SubFunct = 4;
    fillModule(f);
    f.Uoc_stc = V("37", "V");
    f.Uoc_meas = V("36", "V");
    TGraphData_Solar curve;
    curve.Points = {Point("10", "8", "100", "")};
    // A count of 1000 with one point writes that single point, and "100" with an empty unit stays
    // 100.
    curve.PointCount = 1000;
    TBuildOptions options;
    options.Curve = &curve;
    EXPECT_EQ(Build(r, options), CurveLines("X#PM1;101;81;100;", "X#PK1;10;8;100;"));
    // A negative count, like a null curve, writes a count of 0 and no values.
    curve.PointCount = -5;
    EXPECT_EQ(Build(r, options), CurveLines("X#PM0;", "X#PK0;"));
    options.Curve = nullptr;
    EXPECT_EQ(Build(r, options), CurveLines("X#PM0;", "X#PK0;"));
}

}  // namespace
}  // namespace quendral
