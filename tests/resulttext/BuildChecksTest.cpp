// Codes 18 to 21, 25 to 29, 33, 35, 40 to 42, the machine tester (301 to 305),
// earth, current, illumination, IMD and ISFL (8, 9, 13 to 15 and their 100
// twins), and the insulation tester (201 to 207).
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// Each case gives a code, a setup that fills only the fields the case is about, and the expected
// lines. Fields the setup leaves alone keep their defaults, which is why many expected lines end
// with nothing after the colon.
const std::vector<TBuildCase> kChecks = {
    {"Code18SelectionWithoutConductorWord",
     "18",
     [](TResultsData& r) {
         // With SubFunct 6 only Uiso and the limit are listed, each on its own line. System 1 adds
         // the system line that ends the list.
         auto& f = r.Funct_ISO;
         f.Status = 0;
         f.System = 1;
         f.Mode = 0;
         f.SubFunct = 6;
         f.Uiso = V("500", "V");
         f.Lim = V("1", "M#S258");
     },
     {"X#PR#L1#K318: #K555#Cb#AR#K023", "X#PL#L3Uiso: 500V", "X#PL#L3{text559}: 1M#S258",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code18AllThree",
     "18",
     [](TResultsData& r) {
         // SubFunct 3 with Mode 0 lists all three resistances, each with its own Um. Lim "-"
         // leaves the limit line out, unlike in the first case.
         auto& f = r.Funct_ISO;
         f.Status = 1;
         f.Mode = 0;
         f.SubFunct = 3;
         f.Rln = V("10", "M#S258");
         f.Um_Rln = V("500", "V");
         f.Rlpe = V("11", "M#S258");
         f.Um_Rlpe = V("501", "V");
         f.Rnpe = V("12", "M#S258");
         f.Um_Rnpe = V("502", "V");
         f.Uiso = V("500", "V");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K318: #K555  #K323#CR#AR#K020", "X#PR#L2Rln: 10M#S258  Um: 500V",
      "X#PR#L2Rlpe: 11M#S258  Um: 501V", "X#PR#L2Rnpe: 12M#S258  Um: 502V", "X#PL#L3Uiso: 500V"}},
    {"Code18SingleResistance",
     "18",
     [](TResultsData& r) {
         // Mode 1 shows the single R with its Um in place of the three pairs.
         auto& f = r.Funct_ISO;
         f.Status = 0;
         f.Mode = 1;
         f.SubFunct = 3;
         f.R = V("20", "M#S258");
         f.Um_R = V("250", "V");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K318: #K576#Cb#AR#K023", "X#PR#L2R: 20M#S258  Um: 250V"}},
    {"Code18EarthPair",
     "18",
     [](TResultsData& r) {
         // Mode 2 lists Rlpe and Rnpe with empty Um values. Status 6 ends the header with no
         // status text, and System 6 leaves nothing after the system label.
         auto& f = r.Funct_ISO;
         f.Status = 6;
         f.Mode = 2;
         f.Rlpe = V("1", "M#S258");
         f.Rnpe = V("2", "M#S258");
         f.Lim = V("-", "");
         f.System = 6;
     },
     {"X#PR#L1#K318: #K577#Cb#AR",
      "X#PR#L2Rlpe: 1M#S258  Um: ", "X#PR#L2Rnpe: 2M#S258  Um: ", "X#PR#L3{System_7} "}},
    {"Code19PolarityResistance",
     "19",
     [](TResultsData& r) {
         // Answer 0 shows the polarity result as R.
         auto& f = r.Funct_POLAR;
         f.SubFunct = 2;
         f.Status = 0;
         f.Answer = 0;
         f.R = V("0.3", "#S258");
     },
     {"X#PR#L1#K319: {text567}#Cb#AR#K023", "X#PR#L2R: 0.3#S258"}},
    {"Code19PolarityVoltage",
     "19",
     [](TResultsData& r) {
         // Status 1 swaps #Cb for #CR and changes the header ending. Answer 2 shows only U, even
         // though R is set as well.
         auto& f = r.Funct_POLAR;
         f.SubFunct = 4;
         f.Status = 1;
         f.System = 1;
         f.Answer = 2;
         f.R = V("0.3", "#S258");
         f.U = V("230", "V");
     },
     {"X#PR#L1#K319: {text569}#CR#AR#K020", "X#PR#L2U: 230V",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code19PairNames",
     "19",
     [](TResultsData& r) {
         // Answer 3 labels the same R value Rnpe, and Status 5 gives yet another header ending.
         r.Funct_POLAR.SubFunct = 0;
         r.Funct_POLAR.Status = 5;
         r.Funct_POLAR.Answer = 3;
         r.Funct_POLAR.R = V("1", "#S258");
     },
     {"X#PR#L1#K319: {text565}#Cb#AR#K000", "X#PR#L2Rnpe: 1#S258"}},
    {"Code26Resistance",
     "26",
     [](TResultsData& r) {
         // Code 26 shares the polarity fields with 19 but has its own header without a mode text.
         // Status 2 gives a third ending, and System 2 its own system name.
         r.Funct_POLAR.Status = 2;
         r.Funct_POLAR.System = 2;
         r.Funct_POLAR.R = V("0.4", "#S258");
     },
     {"X#PR#L1#K526#CR#AR#K024", "X#PR#L2R: 0.4#S258", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code20SinglePair",
     "20",
     [](TResultsData& r) {
         // Answer 1 labels the single R as Rln.
         auto& f = r.Funct_CorrCONN;
         f.SubFunct = 1;
         f.Status = 0;
         f.Answer = 1;
         f.R = V("0.2", "#S258");
     },
     {"X#PR#L1#K520: #K573#Cb#AR#K023", "X#PR#L2Rln: 0.2#S258"}},
    {"Code20GeneralWithoutLimits",
     "20",
     [](TResultsData& r) {
         // The general mode lists Rlpe, Rnpe, Rln in that order, not the order they are set. With
         // no limits set, no limit lines follow.
         auto& f = r.Funct_CorrCONN;
         f.SubFunct = 4;
         f.Status = 0;
         f.Rln = V("1", "#S258");
         f.Rlpe = V("2", "#S258");
         f.Rnpe = V("3", "#S258");
     },
     {"X#PR#L1#K549: General#Cb#AR#K023", "X#PR#L2Rlpe: 2#S258", "X#PR#L2Rnpe: 3#S258",
      "X#PR#L2Rln: 1#S258"}},
    {"Code20SwitchOffWithLimits",
     "20",
     [](TResultsData& r) {
         // The switch-off mode keeps that same order, first for the empty readings and then for
         // the three limit lines.
         auto& f = r.Funct_CorrCONN;
         f.SubFunct = 6;
         f.Status = 1;
         f.System = 1;
         f.LimRln = V("4", "#S258");
         f.LimRlpe = V("5", "#S258");
         f.LimRnpe = V("6", "#S258");
     },
     {"X#PR#L1#K549: Switch OFF#CR#AR#K020",
      "X#PR#L2Rlpe: ", "X#PR#L2Rnpe: ", "X#PR#L2Rln: ", "X#PR#L3Rlpe_lim: 5#S258",
      "X#PR#L3Rnpe_lim: 6#S258", "X#PR#L3Rln_lim: 4#S258", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code21ResistanceWithoutDevice",
     "21",
     [](TResultsData& r) {
         // FuseType "-" still prints the fuse line, with a placeholder text in place of the dash.
         auto& f = r.Funct_FOLTLOOP;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 0;
         f.R = V("0.5", "#S258");
         f.FuseType = "-";
     },
     {"X#PR#L1#K521: {text580}#Cb#AR#K023", "X#PR#L2R: 0.5#S258",
      "X#PR#L3{text561}: #S272#S272#S272", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code21ResistanceWithFuse",
     "21",
     [](TResultsData& r) {
         // A named fuse type adds the conductor and fuse lines, indented by two spaces. R is
         // listed with nothing after the colon because the setup leaves it unset.
         auto& f = r.Funct_FOLTLOOP;
         f.Status = 1;
         f.SubFunct = 0;
         f.FuseType = "Fuse";
         f.CrossSect1 = V("2.5", "mm2");
         f.CrossSect2 = V("1.5", "mm2");
         f.I = V("16", "A");
         f.LimRphe = V("1.2", "#S258");
     },
     {"X#PR#L1#K521: {text580}#CR#AR#K020", "X#PR#L2R: ", "X#PR#L3{text561}: {text585}",
      "X#PR#L3{text562}: ", "X#PR#L3  {text578}: 2.5mm2", "X#PR#L3  {text579}: 1.5mm2",
      "X#PR#L3  {text564}: 16A", "X#PR#L3  Rphe_lim: 1.2#S258"}},
    {"Code21ImpedanceNoSystem",
     "21",
     [](TResultsData& r) {
         // DeviceKind RCD prints YES on the RCD line. The time line appears because t holds a
         // value, and Zphe_lim has two spaces after its colon.
         auto& f = r.Funct_FOLTLOOP;
         f.Status = 0;
         f.SubFunct = 1;
         f.DeviceKind = "RCD";
         f.FuseType = "Fuse";
         f.I = V("16", "A");
         f.t = V("0.4", "s");
         f.LimZphe = V("2", "#S258");
     },
     {"X#PR#L1#K521: {text581}#Cb#AR#K023", "X#PR#L3RCD: YES", "X#PR#L3{text561}: {text585}",
      "X#PR#L3  {text564}: 16A", "X#PR#L3  {text584}: 0.4s", "X#PR#L3  Zphe_lim:  2#S258"}},
    {"Code21ImpedanceBreakerTwoLoops",
     "21",
     [](TResultsData& r) {
         // This case expects Z1 and Z2 lines and no Z line. DeviceKind FUSE prints NO, and the #
         // in the fuse type is doubled in the output, so C#1 becomes C##1. No time line appears
         // here, although t is set.
         auto& f = r.Funct_FOLTLOOP;
         f.Status = 0;
         f.System = 3;
         f.SubFunct = 1;
         f.Z1 = V("1", "#S258");
         f.Z2 = V("2", "#S258");
         f.DeviceKind = "FUSE";
         f.FuseType = "C#1";
         f.t = V("0.4", "s");
     },
     {"X#PR#L1#K521: {text581}#Cb#AR#K023", "X#PR#L2Z1: 1#S258", "X#PR#L2Z2: 2#S258",
      "X#PR#L3RCD: NO", "X#PR#L3{text561}: C##1",
      "X#PR#L3  {text564}: ", "X#PR#L3  Zphe_lim:  ", "X#PR#L3{System_7} {Unit_SYS-RV55}"}},
    {"Code21FuseWithoutTime",
     "21",
     [](TResultsData& r) {
         // An empty DeviceKind leaves the RCD line with neither YES nor NO, and t "-" drops the
         // time line.
         auto& f = r.Funct_FOLTLOOP;
         f.Status = 0;
         f.System = 2;
         f.SubFunct = 1;
         f.Z = V("0.9", "#S258");
         f.FuseType = "Fuse";
         f.t = V("-", "s");
     },
     {"X#PR#L1#K521: {text581}#Cb#AR#K023", "X#PR#L2Z: 0.9#S258",
      "X#PR#L3RCD: ", "X#PR#L3{text561}: {text585}",
      "X#PR#L3  {text564}: ", "X#PR#L3  Zphe_lim:  ", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code29EarthRe",
     "29",
     [](TResultsData& r) {
         // Code 29 lists only Re.
         r.Funct_LOOP_Re.Status = 0;
         r.Funct_LOOP_Re.Re = V("15", "#S258");
     },
     {"X#PR#L1#K529: #Cb#AR#K023", "X#PR#L2Re: 15#S258"}},
    {"Code33NoValueLimit",
     "33",
     [](TResultsData& r) {
         // A limit equal to this repeated placeholder text is left out entirely, whereas 50V in
         // the next case gets its limit line.
         auto& f = r.Funct_TCH_VOLT;
         f.Status = 0;
         f.Udc = V("1", "V");
         f.Uac = V("2", "V");
         f.Lim = "#S272#S272#S272";
     },
     {"X#PR#L1#K533: #Cb#AR#K023", "X#PR#L2Udc: 1V", "X#PR#L2Uac: 2V"}},
    {"Code33Limit",
     "33",
     [](TResultsData& r) {
         auto& f = r.Funct_TCH_VOLT;
         f.Status = 1;
         f.System = 1;
         f.Lim = "50V";
     },
     {"X#PR#L1#K533: #CR#AR#K020", "X#PR#L2Udc: ", "X#PR#L2Uac: ", "X#PL#L3{text559}: 50V",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code35Neutral",
     "35",
     [](TResultsData& r) {
         // All five neutral values are listed, with Isc under a braced quantity name.
         auto& f = r.Funct_INC_NEUTR;
         f.Status = 0;
         f.Z = V("0.3", "#S258");
         f.Isc = V("766", "A");
         f.R = V("0.29", "#S258");
         f.Xl = V("0.01", "#S258");
         f.Z_lim = V("1", "#S258");
     },
     {"X#PR#L1#K535#Cb#AR#K023", "X#PR#L2Z: 0.3#S258", "X#PR#L3{Quant_Isc}: 766A",
      "X#PR#L3R: 0.29#S258", "X#PR#L3Xl: 0.01#S258", "X#PR#L3Z_lim: 1#S258"}},
    {"Code40PlainHiddenStatusAddsNothing",
     "40",
     [](TResultsData& r) {
         // Mode 0 with Status 6 leaves the header as Rpe: with nothing after it.
         r.Funct_RPE.Mode = 0;
         r.Funct_RPE.Status = 6;
         r.Funct_RPE.R = V("0.2", "#S258");
         r.Funct_RPE.Lim = V("1", "#S258");
     },
     {"X#PR#L1Rpe:", "X#PR#L2R: 0.2#S258", "X#PR#L3{text559}: 1#S258"}},
    {"Code40OtherMode",
     "40",
     [](TResultsData& r) {
         // Across these three cases, Modes 0, 2 and 1 give the header with a colon, without one,
         // and with (rcd):.
         r.Funct_RPE.Mode = 2;
         r.Funct_RPE.Status = 0;
     },
     {"X#PR#L1Rpe#Cb#AR#K023", "X#PR#L2R: ", "X#PR#L3{text559}: "}},
    {"Code40WithRcd",
     "40",
     [](TResultsData& r) {
         r.Funct_RPE.Mode = 1;
         r.Funct_RPE.Status = 1;
     },
     {"X#PR#L1Rpe(rcd):#CR#AR#K020", "X#PR#L2R: ", "X#PR#L3{text559}: "}},
    {"Code42SystemFromFirstByte",
     "42",
     [](TResultsData& r) {
         // RcdType is printed as given under a braced label, and System 1 ends the list with its
         // system line.
         auto& f = r.Funct_Zs;
         f.System = 1;
         f.Status = 0;
         f.Zs = V("0.8", "#S258");
         f.Uc = V("1", "V");
         f.Idn = V("30", "mA");
         f.RcdType = "AC";
         f.Ulim = V("1666", "#S258");
     },
     {"X#PR#L1Zs:#Cb#AR#K023", "X#PR#L2Zs: 0.8#S258", "X#PR#L2Uc: 1V", "X#PR#L3Idn: 30mA",
      "X#PR#L3{Quant_type}: AC", "X#PR#L3{text559}: 1666#S258",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code25AllDerivedValues",
     "25",
     [](TResultsData& r) {
         // SubFunct 2 lists all seven values in a fixed order: r1, rN, r2, the two maxima, then
         // the two quarter values.
         auto& f = r.Funct_RING;
         f.SubFunct = 2;
         f.Status = 0;
         f.r1 = V("0.4", "#S258");
         f.rn = V("0.41", "#S258");
         f.r2 = V("0.6", "#S258");
         f.R1RN = V("0.2", "#S258");
         f.R1R2 = V("0.25", "#S258");
         f.r1rn_4 = V("0.2", "#S258");
         f.r1r2_4 = V("0.25", "#S258");
     },
     {"X#PR#L1#K525: #K595#Cb#AR#K023", "X#PR#L2r1: 0.4#S258", "X#PR#L2rN: 0.41#S258",
      "X#PR#L2r2: 0.6#S258", "X#PR#L2(R1+Rn)max: 0.2#S258", "X#PR#L2(R1+R2)max: 0.25#S258",
      "X#PR#L2(r1+rN)/4: 0.2#S258", "X#PR#L2(r1+r2)/4: 0.25#S258"}},
    {"Code25OtherMode",
     "25",
     [](TResultsData& r) {
         // SubFunct 3 lists only the three r values, which are empty here.
         r.Funct_RING.SubFunct = 3;
         r.Funct_RING.Status = 1;
         r.Funct_RING.System = 1;
     },
     {"X#PR#L1#K525: #CR#AR#K020",
      "X#PR#L2r1: ", "X#PR#L2rN: ", "X#PR#L2r2: ", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code25NeutralRing",
     "25",
     [](TResultsData& r) {
         // SubFunct 0 adds only the R1+Rn pair of derived lines to the three r values.
         r.Funct_RING.SubFunct = 0;
         r.Funct_RING.Status = 0;
         r.Funct_RING.R1RN = V("0.2", "#S258");
     },
     {"X#PR#L1#K525: #K593#Cb#AR#K023", "X#PR#L2r1: ", "X#PR#L2rN: ", "X#PR#L2r2: ",
      "X#PR#L2(R1+Rn)max: 0.2#S258", "X#PR#L2(r1+rN)/4: "}},
    {"Code27SettingWithoutResistance",
     "27",
     [](TResultsData& r) {
         // At 20 mA no R line appears, although R is set, and the limit line follows the current
         // line.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 2;
         f.Status = 0;
         f.Itest = V("20", "mA");
         f.R = V("0.3", "#S258");
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1#K527: #K555#Cb#AR#K023", "X#PL#L3{text560}: 20mA", "X#PL#L3{text559}: 2#S258"}},
    {"Code27HighCurrent",
     "27",
     [](TResultsData& r) {
         // At 200 mA, R, R+ and R- are listed, and Lim "-" drops the limit line.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 2;
         f.Status = 0;
         f.Itest = V("200", "mA");
         f.R = V("0.3", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K527: #K555#Cb#AR#K023", "X#PR#L2R: 0.3#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text560}: 200mA"}},
    {"Code27NotMeasuredSetting",
     "27",
     [](TResultsData& r) {
         // Itest "-" drops the current line too, leaving only the header and the system line.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 2;
         f.Status = 0;
         f.System = 2;
         f.Itest = V("-", "mA");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K527: #K555#Cb#AR#K023", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code27R1R2",
     "27",
     [](TResultsData& r) {
         // SubFunct 1 shows R1+R2 in place of R, followed by the R+ and R- lines.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 1;
         f.Status = 1;
         f.R1R2 = V("0.8", "#S258");
         f.Lim = V("1", "#S258");
     },
     {"X#PR#L1#K527: R1+R2#CR#AR#K020", "X#PR#L2R1+R2: 0.8#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text559}: 1#S258"}},
    {"Code28Varistor",
     "28",
     [](TResultsData& r) {
         // All five varistor values are listed in the order U, Uac, Lo lim, Hi lim, It.
         auto& f = r.Funct_VARISTOR;
         f.Status = 0;
         f.U = V("470", "V");
         f.Uac = V("300", "V");
         f.LimLow = V("400", "V");
         f.LimHigh = V("500", "V");
         f.It = V("1", "mA");
     },
     {"X#PR#L1#K528: #Cb#AR#K023", "X#PR#L2U: 470V", "X#PR#L2Uac: 300V", "X#PR#L3Lo lim: 400V",
      "X#PR#L3Hi lim: 500V", "X#PR#L3It: 1mA"}},
    {"Code41VaristorWithoutCurrent",
     "41",
     [](TResultsData& r) {
         // Code 41 shares code 28's header. It is set to 1mA here, yet no It line is expected.
         auto& f = r.Funct_VARISTOR;
         f.Status = 1;
         f.System = 1;
         f.It = V("1", "mA");
     },
     {"X#PR#L1#K528: #CR#AR#K020", "X#PR#L2U: ", "X#PR#L2Uac: ", "X#PR#L3Lo lim: ",
      "X#PR#L3Hi lim: ", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code301HighVoltage",
     "301",
     [](TResultsData& r) {
         // For these codes the unit is written inside the value text, and the Unit member is never
         // printed: x appears in no expected line.
         auto& f = r.Funct_HV_MT;
         f.Un = V("1000V", "x");
         f.Imax = V("10mA", "x");
         f.I = V("2.5mA", "x");
         f.U = V("1010V", "x");
     },
     {"X#PR#L1{HV_16}", "X#PR#L2I: 2.5mA", "X#PR#L2U: 1010V", "X#PR#L3Un: 1000V",
      "X#PR#L3Imax: 10mA"}},
    {"Code302VoltageDrop",
     "302",
     [](TResultsData& r) {
         // Here the repeated placeholder is printed as it stands, unlike the limit of code 33.
         r.Funct_dU_MT.dU = V("1.2V", "");
         r.Funct_dU_MT.dUmax = V("#S272#S272#S272", "");
     },
     {"X#PR#L1{dU_16}", "X#PR#L2dU: 1.2V",
      "X#PR#L2I: ", "X#PR#L2U: ", "X#PR#L3dUmax: #S272#S272#S272"}},
    {"Code303Resistance",
     "303",
     [](TResultsData& r) { r.Funct_R10A_MT.R = V("0.1#", ""); },
     {"X#PR#L1{R-10A_16}", "X#PR#L2R: 0.1##", "X#PR#L2I: ", "X#PR#L2U: ", "X#PR#L3Rmax: "}},
    {"Code304AllEmpty",
     "304",
     nullptr,
     {"X#PR#L1{MOhm_16}", "X#PR#L2R: ", "X#PR#L3Un: ", "X#PR#L3Rmin: "}},
    {"Code305Time",
     "305",
     [](TResultsData& r) {
         // Code 305 lists only t and Syst.
         r.Funct_dt_MT.t = V("120ms", "");
         r.Funct_dt_MT.Syst = V("TN", "");
     },
     {"X#PR#L1{dT_16}", "X#PR#L2t: 120ms", "X#PR#L3Syst: TN"}},
};

// The three tables are handed to QUENDRAL_BUILD_TABLE under separate names.
QUENDRAL_BUILD_TABLE(ChecksCases, kChecks);

const std::vector<TBuildCase> kEarthCurrent = {
    {"Code8ThreePoleAus",
     "8",
     [](TResultsData& r) {
         // This case carries Aus after its lines and expects T1 and T2 where the next case,
         // without it, expects Rc and Rp.
         auto& f = r.Funct_EARTH;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 1;
         f.R = V("12", "#S258");
         f.Re = V("11", "#S258");
         f.Rc = V("100", "#S258");
         f.Rp = V("200", "#S258");
         f.Lim = V("20", "#S258");
     },
     {"X#PR#L1#K308: #K341#Cb#AR#K023", "X#PR#L2R: 12#S258", "X#PR#L3Re: 11#S258",
      "X#PR#L3T1: 100#S258", "X#PR#L3T2: 200#S258", "X#PL#L3{text559}: 20#S258",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"},
     "Aus"},
    {"Code8ThreePoleEu",
     "8",
     [](TResultsData& r) {
         // Lim "-" drops the limit line, and Status 1 swaps #Cb for #CR.
         auto& f = r.Funct_EARTH;
         f.Status = 1;
         f.SubFunct = 1;
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K308: #K341#CR#AR#K020", "X#PR#L2R: ", "X#PR#L3Re: ", "X#PR#L3Rc: ", "X#PR#L3Rp: "}},
    {"Code8SpecificResistanceKeepsDistance",
     "8",
     [](TResultsData& r) {
         // Dist "-" is still printed with its unit as -m, unlike a "-" limit, which drops its
         // line.
         auto& f = r.Funct_EARTH;
         f.Status = 0;
         f.SubFunct = 3;
         f.ro = V("150", "#S258m");
         f.Dist = V("-", "m");
         f.Lim = V("20", "#S258");
     },
     {"X#PR#L1#K308: #S274#Cb#AR#K023", "X#PR#L2#S274: 150#S258m",
      "X#PR#L3Rc: ", "X#PR#L3Rp: ", "X#PR#L3{text597}: -m"}},
    {"Code8OtherMode",
     "8",
     [](TResultsData& r) {
         // SubFunct 4 shows no reading lines, only the header and the system line.
         r.Funct_EARTH.Status = 0;
         r.Funct_EARTH.SubFunct = 4;
         r.Funct_EARTH.System = 2;
     },
     {"X#PR#L1#K308: #Cb#AR#K023", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code108TwoPole",
     "108",
     [](TResultsData& r) {
         // Code 108 has a braced header. Its SubFunct 2 gives the two-pole set with only R, and 0
         // gives three-pole, whereas code 8 uses 1 for three-pole.
         r.Funct_EARTH.Status = 0;
         r.Funct_EARTH.SubFunct = 2;
         r.Funct_EARTH.R = V("5", "#S258");
         r.Funct_EARTH.Lim = V("10", "#S258");
     },
     {"X#PR#L1{Funct_EARTH} #K342#Cb#AR#K023", "X#PR#L2R: 5#S258", "X#PL#L3{text559}: 10#S258"}},
    {"Code108OtherMode",
     "108",
     [](TResultsData& r) {
         // SubFunct 1 under 108 gives the header alone.
         r.Funct_EARTH.Status = 0;
         r.Funct_EARTH.SubFunct = 1;
     },
     {"X#PR#L1#Cb#AR#K023"}},
    {"Code108ThreePole",
     "108",
     [](TResultsData& r) {
         r.Funct_EARTH.Status = 1;
         r.Funct_EARTH.SubFunct = 0;
         r.Funct_EARTH.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_EARTH}#CR#AR#K020", "X#PR#L2R: ", "X#PR#L3Rc: ", "X#PR#L3Rp: "}},
    {"Code9NotMeasuredLimit",
     "9",
     [](TResultsData& r) {
         // Lim "-" drops the limit line, leaving only I.
         r.Funct_CURRENT.Status = 0;
         r.Funct_CURRENT.I = V("3", "A");
         r.Funct_CURRENT.Lim = V("-", "");
     },
     {"X#PR#L1#K309#Cb#AR#K023", "X#PR#L2I: 3A"}},
    {"Code109Current",
     "109",
     [](TResultsData& r) {
         // Code 109 has its own braced header, and System 3 its own system name.
         r.Funct_CURRENT.Status = 1;
         r.Funct_CURRENT.System = 3;
         r.Funct_CURRENT.I = V("3", "A");
         r.Funct_CURRENT.Lim = V("2", "A");
     },
     {"X#PR#L1{Funct_CURRENT}#CR#AR#K020", "X#PR#L2I: 3A", "X#PL#L3{text559}: 2A",
      "X#PR#L3{System_7} {Unit_SYS-RV55}"}},
    {"Code13Illumination",
     "13",
     [](TResultsData& r) {
         // The illumination value and its limit both carry lux as given.
         r.Funct_SENSOR.Status = 0;
         r.Funct_SENSOR.E = V("500", "lux");
         r.Funct_SENSOR.Lim = V("300", "lux");
     },
     {"X#PR#L1#K313#Cb#AR#K023", "X#PR#L2E: 500lux", "X#PL#L3{text559}: 300lux"}},
    {"Code113Illumination",
     "113",
     [](TResultsData& r) {
         // Code 113 has a braced header, and Lim "-" drops its line.
         r.Funct_SENSOR.Status = 0;
         r.Funct_SENSOR.System = 1;
         r.Funct_SENSOR.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_ILLUM}#Cb#AR#K023", "X#PR#L2E: ", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code14NoLimitKind",
     "14",
     [](TResultsData& r) {
         // With LimKind left at its default, no limit line appears even though LimI holds 5mA.
         auto& f = r.Funct_IMD;
         f.Status = 0;
         f.R1 = V("50", "k#S258");
         f.LimI = V("5", "mA");
     },
     {"X#PR#L1#K314#Cb#AR#K023", "X#PR#L2R1: 50k#S258",
      "X#PR#L2R2: ", "X#PR#L2I1: ", "X#PR#L2I2: "}},
    {"Code14ResistanceLimitShownWhenNotMeasured",
     "14",
     [](TResultsData& r) {
         // LimKind 2 picks the resistance limit, and its "-" is still printed with the unit.
         auto& f = r.Funct_IMD;
         f.Status = 1;
         f.LimKind = 2;
         f.LimR = V("-", "k#S258");
     },
     {"X#PR#L1#K314#CR#AR#K020",
      "X#PR#L2R1: ", "X#PR#L2R2: ", "X#PR#L2I1: ", "X#PR#L2I2: ", "X#PL#L3{text559}: -k#S258"}},
    {"Code114CurrentLimitNotMeasured",
     "114",
     [](TResultsData& r) {
         // LimKind 1 picks the current limit, and here a "-" drops the line instead.
         auto& f = r.Funct_IMD;
         f.Status = 0;
         f.System = 2;
         f.LimKind = 1;
         f.LimI = V("-", "mA");
     },
     {"X#PR#L1{Funct_IMD-CHECK}#Cb#AR#K023", "X#PR#L2R1: ", "X#PR#L2R2: ", "X#PR#L2I1: ",
      "X#PR#L2I2: ", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code114CurrentLimit",
     "114",
     [](TResultsData& r) {
         // The same current limit holding a value gets its limit line.
         auto& f = r.Funct_IMD;
         f.Status = 0;
         f.LimKind = 1;
         f.LimI = V("5", "mA");
     },
     {"X#PR#L1{Funct_IMD-CHECK}#Cb#AR#K023",
      "X#PR#L2R1: ", "X#PR#L2R2: ", "X#PR#L2I1: ", "X#PR#L2I2: ", "X#PL#L3{text559}: 5mA"}},
    {"Code15Isfl",
     "15",
     [](TResultsData& r) {
         // Both currents and the limit are listed.
         auto& f = r.Funct_ISFL;
         f.Status = 0;
         f.Isc1 = V("2", "mA");
         f.Isc2 = V("3", "mA");
         f.Lim = V("10", "mA");
     },
     {"X#PR#L1#K315#Cb#AR#K023", "X#PR#L2Isc1: 2mA", "X#PR#L2Isc2: 3mA", "X#PL#L3{text559}: 10mA"}},
    {"Code115Isfl",
     "115",
     [](TResultsData& r) {
         // Status 2 and System 5 each give their own ending and system name.
         r.Funct_ISFL.Status = 2;
         r.Funct_ISFL.System = 5;
         r.Funct_ISFL.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_ISFL}#CR#AR#K024",
      "X#PR#L2Isc1: ", "X#PR#L2Isc2: ", "X#PR#L3{System_7} {Unit_SYS-PP230}"}},
};

QUENDRAL_BUILD_TABLE(EarthCurrentCases, kEarthCurrent);

const std::vector<TBuildCase> kInsulationTester = {
    {"Code201Trms",
     "201",
     [](TResultsData& r) {
         // The date and time share the first line, two spaces apart. Mode 0 adds TRMS to the
         // header.
         auto& f = r.Funct_VOLT_TO;
         f.Mode = 0;
         f.U = V("230", "V");
         f.f = V("50", "Hz");
         f.Date = "12.03.2024";
         f.Time = "10:11:12";
     },
     {"X#PD12.03.2024  10:11:12", "X#PR#L1{Funct_VOLTAGE} TRMS", "X#PR#L2U: 230V",
      "X#PR#L2f: 50Hz"}},
    {"Code201PlainEmptyDate",
     "201",
     [](TResultsData& r) { r.Funct_VOLT_TO.Mode = 1; },
     {"X#PD  ", "X#PR#L1{Funct_VOLTAGE}", "X#PR#L2U: ", "X#PR#L2f: "}},
    {"Code202PlainWithoutTimer",
     "202",
     [](TResultsData& r) {
         // A # in the date is doubled, as in other values. SubFunct 0 lists Rmax and Rmin and no
         // timer line.
         auto& f = r.Funct_ISO_TO;
         f.SubFunct = 0;
         f.Status = 1;
         f.R = V("10", "G#S258");
         f.Date = "#1";
     },
     {"X#PD##1  ", "X#PR#L1{Funct_INSUL-RES}", "X#PR#L2R: 10G#S258",
      "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L2C: ", "X#PR#L2Rmax: ", "X#PR#L2Rmin: ", "X#PR#L3Un: "}},
    {"Code202Timed",
     "202",
     [](TResultsData& r) {
         // SubFunct 2 drops Rmax and Rmin and adds Timer1, Lim and AVG.
         auto& f = r.Funct_ISO_TO;
         f.SubFunct = 2;
         f.Status = 0;
         f.tm = V("60", "s");
         f.Lim = V("1", "G#S258");
     },
     {"X#PD  ", "X#PR#L1{Funct_INSUL-RES}#Cb#AR#K023", "X#PR#L2R: ", "X#PR#L2U: ", "X#PR#L2I: ",
      "X#PR#L2C: ", "X#PR#L3Un: ", "X#PR#L3Timer1: 60s", "X#PR#L3Lim: 1G#S258", "X#PR#L3AVG: "}},
    {"Code204Timed",
     "204",
     [](TResultsData& r) {
         // The timed mode builds the labels R1(30s) and R2(60s) from t1 and t2. R3 is set but not
         // listed.
         auto& f = r.Funct_DIAGN_TO;
         f.SubFunct = 1;
         f.Status = 1;
         f.t1 = V("30", "s");
         f.R1 = V("1", "G#S258");
         f.t2 = V("60", "s");
         f.R2 = V("2", "G#S258");
         f.R3 = V("3", "G#S258");
         f.DD = V("0.5", "");
     },
     {"X#PD  ", "X#PR#L1{Funct_DIAGN-TEST}#CR#AR#K020",
      "X#PR#L2R: ", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L2C: ", "X#PR#L2R1(30s): 1G#S258",
      "X#PR#L2R2(60s): 2G#S258", "X#PR#L3DAR: ", "X#PR#L3DD: 0.5", "X#PR#L3Un: ", "X#PR#L3AVG: "}},
    {"Code204Plain",
     "204",
     [](TResultsData& r) {
         // The plain mode labels R3 with t3, as R(600s), and lists PI.
         auto& f = r.Funct_DIAGN_TO;
         f.SubFunct = 0;
         f.t3 = V("600", "s");
         f.R3 = V("3", "G#S258");
         f.PI = V("2", "");
     },
     {"X#PD  ", "X#PR#L1{Funct_DIAGN-TEST}", "X#PR#L2R: ", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L2C: ",
      "X#PR#L2R(600s): 3G#S258", "X#PR#L3Un: ", "X#PR#L3tm: ", "X#PR#L3DAR: ", "X#PR#L3PI: 2"}},
    {"Code206StepsAlwaysFive",
     "206",
     [](TResultsData& r) {
         // All five step lines appear even when only one is filled. An empty Um leaves the
         // parentheses empty, as in R().
         auto& f = r.Funct_STEPV_TO;
         f.SubFunct = 0;
         f.Um1 = V("60", "s");
         f.R1 = V("5", "G#S258");
         f.U1 = V("500", "V");
     },
     {"X#PD  ", "X#PR#L1{Funct_STEP-VOLT}", "X#PR#L2R: ", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L2C: ",
      "X#PR#L2R(60s): 5G#S258        U1: 500V",
      "X#PR#L2R():         U2: ", "X#PR#L2R():         U3: ", "X#PR#L2R():         U4: ",
      "X#PR#L2R():         U5: ", "X#PR#L3Un: ", "X#PR#L3tm: "}},
    {"Code206Timed",
     "206",
     [](TResultsData& r) {
         // The timed mode numbers each step's resistance, R1 to R5.
         auto& f = r.Funct_STEPV_TO;
         f.SubFunct = 1;
         f.Status = 0;
     },
     {"X#PD  ", "X#PR#L1{Funct_STEP-VOLT}#Cb#AR#K023",
      "X#PR#L2R: ", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L2C: ", "X#PR#L2R1():         U1: ",
      "X#PR#L2R2():         U2: ", "X#PR#L2R3():         U3: ", "X#PR#L2R4():         U4: ",
      "X#PR#L2R5():         U5: ", "X#PR#L3Un: ", "X#PR#L3Timer1: ", "X#PR#L3AVG: "}},
    {"Code207Ramp",
     "207",
     [](TResultsData& r) {
         // Mode 1 lists the ramp settings from Itrigg through Tend.
         auto& f = r.Funct_WITHST_TO;
         f.Mode = 1;
         f.Status = 0;
         f.Itrigg = V("5", "mA");
     },
     {"X#PD  ", "X#PR#L1{Funct_WITH-VOLT}", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L3Itrigg: 5mA",
      "X#PR#L3Ustart: ", "X#PR#L3Uend: ", "X#PR#L3Tramp: ", "X#PR#L3Tstart: ", "X#PR#L3Tend: "}},
    {"Code207Steps",
     "207",
     [](TResultsData& r) {
         // Mode 0 lists start and stop voltages and the step time, taken from Tramp.
         auto& f = r.Funct_WITHST_TO;
         f.Mode = 0;
         f.Tramp = V("10", "s");
     },
     {"X#PD  ", "X#PR#L1{Funct_WITH-VOLT}", "X#PR#L2U: ", "X#PR#L2I: ", "X#PR#L3Un_start: ",
      "X#PR#L3Un_stop: ", "X#PR#L3Itrigg: ", "X#PR#L3Tstep: 10s", "X#PR#L3Tend: ", "X#PR#L3tm: "}},
};

QUENDRAL_BUILD_TABLE(InsulationTesterCases, kInsulationTester);

}  // namespace
}  // namespace quendral
