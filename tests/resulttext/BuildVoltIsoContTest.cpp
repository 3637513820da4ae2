// Codes 1, 101, 2, 102, 116, 3, 103, 125 and 127.
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// A case may carry a fourth string after its expected lines; here only Code1AusReversedSequence
// and Code3ContinuityVornelix pass one.
const std::vector<TBuildCase> kCases = {
    {"Code1VoltageTnTt",
     "1",
     [](TResultsData& r) {
         // Status 1 still yields "#K000", as does the unset Status of the next three cases;
         // SubFunct 0 lists Uln, Ulpe, Unpe and f before the system line.
         auto& f = r.Funct_VOLT;
         f.Status = 1;  // the headline never shows it
         f.System = 1;
         f.SubFunct = 0;
         f.Uln = V("230", "V");
         f.Ulpe = V("229", "V");
         f.Unpe = V("1", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1#K301 #K345 #S257#AR#K000", "X#PR#L2Uln: 230V", "X#PR#L2Ulpe: 229V",
      "X#PR#L2Unpe: 1V", "X#PR#L2f: 50Hz", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code1AusReversedSequence",
     "1",
     [](TResultsData& r) {
         // With the fourth string and SubFunct 2 the headline reads "/PHASE SEQ.", U1pe and U2pe
         // are labelled U31 and U32, and a "#S257: 3.2.1" line follows f without any field being
         // set for it.
         auto& f = r.Funct_VOLT;
         f.System = 2;
         f.SubFunct = 2;
         f.U21 = V("400", "V");
         f.U1pe = V("401", "V");
         f.U2pe = V("399", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1#K301/PHASE SEQ.#AR#K000", "X#PR#L2U21: 400V", "X#PR#L2U31: 401V", "X#PR#L2U32: 399V",
      "X#PR#L2f: 50Hz", "X#PR#L2#S257: 3.2.1", "X#PR#L3{System_7} {Unit_SYS-IT}"},
     "AUS"},
    {"Code1NoSystemOnlyFrequency",
     "1",
     [](TResultsData& r) {
         // Without a System the set Uln is not printed; only the frequency line follows the
         // headline.
         r.Funct_VOLT.Uln = V("230", "V");
         r.Funct_VOLT.Freq = V("50", "Hz");
     },
     {"X#PR#L1#K301 #K345 #S257#AR#K000", "X#PR#L2f: 50Hz"}},
    {"Code1ItSupplyVoltages",
     "1",
     [](TResultsData& r) {
         // System 5 maps to "{Unit_SYS-PP230}" and keeps the U1pe and U2pe labels; the unset
         // frequency still prints as "f: ".
         auto& f = r.Funct_VOLT;
         f.System = 5;
         f.U21 = V("230", "V");
         f.U1pe = V("115", "V");
         f.U2pe = V("116", "V");
     },
     {"X#PR#L1#K301 #K345 #S257#AR#K000", "X#PR#L2U21: 230V", "X#PR#L2U1pe: 115V",
      "X#PR#L2U2pe: 116V", "X#PR#L2f: ", "X#PR#L3{System_7} {Unit_SYS-PP230}"}},
    {"Code101PhaseRotation",
     "101",
     [](TResultsData& r) {
         // Code 101 with SubFunct 2 expects "Ph: 2.1.3" with only Status, System and SubFunct set.
         r.Funct_VOLT.Status = 0;
         r.Funct_VOLT.System = 2;
         r.Funct_VOLT.SubFunct = 2;
     },
     {"X#PR#L1{Funct_PHASEROT}#Cb#AR#K023", "X#PR#L2Ph: 2.1.3", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code101LineVoltagesWithoutSystem",
     "101",
     [](TResultsData& r) {
         // With SubFunct 3 and no System the set U21 is not shown; the headline has no status
         // suffix, as in the next case where Status is also unset.
         r.Funct_VOLT.SubFunct = 3;
         r.Funct_VOLT.U21 = V("400", "V");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2f: "}},
    {"Code101LineVoltages",
     "101",
     [](TResultsData& r) {
         // System 3 relabels U1pe and U2pe as U31 and U32, the same labels the fourth-string case
         // uses.
         auto& f = r.Funct_VOLT;
         f.SubFunct = 3;
         f.System = 3;
         f.U21 = V("55", "V");
         f.U1pe = V("56", "V");
         f.U2pe = V("57", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2U21: 55V", "X#PR#L2U31: 56V", "X#PR#L2U32: 57V",
      "X#PR#L2f: 50Hz", "X#PR#L3{System_7} {Unit_SYS-RV55}"}},
    {"Code2ThreeLineResistances",
     "2",
     [](TResultsData& r) {
         // SubFunct 9 prints one "R: value  Um: value" line per pair, with two spaces before Um;
         // the "-" limit drops the "{text559}" line, and Uiso uses "#PL" instead of "#PR".
         auto& f = r.Funct_ISO;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 9;
         f.R1R2 = V("10", "M#S258");
         f.Um_R1R2 = V("500", "V");
         f.R1R3 = V(">999", "M#S258");
         f.Um_R1R3 = V("501", "V");
         f.R2R3 = V("20", "M#S258");
         f.Um_R2R3 = V("502", "V");
         f.Uiso = V("500", "V");
         f.Lim = V("-", "M#S258");
     },
     {"X#PR#L1#K302: #K592#Cb#AR#K023", "X#PR#L2R12: 10M#S258  Um: 500V",
      "X#PR#L2R13: >999M#S258  Um: 501V", "X#PR#L2R23: 20M#S258  Um: 502V", "X#PL#L3Uiso: 500V",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code2UnknownSubFunction",
     "2",
     [](TResultsData& r) {
         // Unknown SubFunct 10 leaves "#K302: " bare with no status suffix for Status 3, while the
         // empty Uiso and the set limit still print.
         r.Funct_ISO.Status = 3;
         r.Funct_ISO.SubFunct = 10;
         r.Funct_ISO.Lim = V("1", "M#S258");
     },
     {"X#PR#L1#K302: ", "X#PL#L3Uiso: ", "X#PL#L3{text559}: 1M#S258"}},
    {"Code102NoResistanceLine",
     "102",
     [](TResultsData& r) {
         // SubFunct 5 prints no resistance line, only Uiso and the limit.
         r.Funct_ISO.Status = 1;
         r.Funct_ISO.SubFunct = 5;
         r.Funct_ISO.Uiso = V("500", "V");
         r.Funct_ISO.Lim = V("1", "M#S258");
     },
     {"X#PR#L1{Funct_R-ISO}#CR#AR#K020", "X#PL#L3Uiso: 500V", "X#PL#L3{text559}: 1M#S258"}},
    {"Code102NamedPair",
     "102",
     [](TResultsData& r) {
         // SubFunct 17 adds "L1/PE"; a "-" limit with an empty unit is still dropped, and Status 5
         // gives "#K000".
         auto& f = r.Funct_ISO;
         f.Status = 5;
         f.SubFunct = 17;
         f.R = V("5", "M#S258");
         f.Um_R = V("250", "V");
         f.Uiso = V("250", "V");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_R-ISO} L1/PE#Cb#AR#K000", "X#PR#L2R: 5M#S258  Um: 250V", "X#PL#L3Uiso: 250V"}},
    {"Code102LineToEarth",
     "102",
     [](TResultsData& r) {
         // SubFunct 10 prints Rlpe and Um_Rlpe under the plain "R" label after "L/E"; Status 6
         // omits the "#K" suffix.
         auto& f = r.Funct_ISO;
         f.Status = 6;
         f.SubFunct = 10;
         f.Rlpe = V("7", "M#S258");
         f.Um_Rlpe = V("510", "V");
     },
     // An empty limit is not the not-measured mark: its line is written.
     {"X#PR#L1{Funct_R-ISO} L/E#Cb#AR", "X#PR#L2R: 7M#S258  Um: 510V",
      "X#PL#L3Uiso: ", "X#PL#L3{text559}: "}},
    {"Code116Diagnostic",
     "116",
     [](TResultsData& r) {
         // Without a SubFunct, R60, DAR and PI follow Uiso, with DAR and PI dropping their "x"
         // unit; the system line comes last.
         auto& f = r.Funct_ISO;
         f.Status = 0;
         f.System = 1;
         f.R = V("100", "G#S258");
         f.Um_R = V("5000", "V");
         f.Uiso = V("5000", "V");
         f.R60 = V("90", "G#S258");
         f.DAR = V("1.3", "x");
         f.PI = V("2.1", "x");
     },
     {"X#PR#L1{Funct_R_DIAGN}#Cb#AR#K023", "X#PR#L2R: 100G#S258  Um: 5000V", "X#PL#L3Uiso: 5000V",
      "X#PL#L3R60: 90G#S258", "X#PL#L3DAR: 1.3", "X#PL#L3PI: 2.1",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code116WithoutOptionalValues",
     "116",
     [](TResultsData& r) { r.Funct_ISO.Status = 1; },
     {"X#PR#L1{Funct_R_DIAGN}#CR#AR#K020", "X#PR#L2R:   Um: ", "X#PL#L3Uiso: "}},
    {"Code3ContinuityVornelix",
     "3",
     [](TResultsData& r) {
         // With the fourth string "VORNELIX", SubFunct 0 gives "#K303: #K325" and prints the limit
         // because Lim is not "-".
         auto& f = r.Funct_CONT;
         f.SubFunct = 0;
         f.Status = 0;
         f.R = V("0.12", "#S258");
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1#K303: #K325#Cb#AR#K023", "X#PR#L2R: 0.12#S258", "X#PL#L3{text559}: 2#S258"},
     "VORNELIX"},
    {"Code3LowOhmNamesConductors",
     "3",
     [](TResultsData& r) {
         // SubFunct 1 appends "NPE" and adds R+ and R- lines; the "-" limit drops the limit line.
         auto& f = r.Funct_CONT;
         f.SubFunct = 1;
         f.Status = 1;
         f.System = 1;
         f.R = V("0.5", "#S258");
         f.Rpls = V("0.49", "#S258");
         f.Rmns = V("0.51", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K303: #K326 NPE#CR#AR#K020", "X#PR#L2R: 0.5#S258", "X#PR#L3R+: 0.49#S258",
      "X#PR#L3R-: 0.51#S258", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code3LineToPe",
     "3",
     [](TResultsData& r) {
         // SubFunct 4 appends "LPE", and Status 2 gives "#CR#AR#K024".
         r.Funct_CONT.SubFunct = 4;
         r.Funct_CONT.Status = 2;
         r.Funct_CONT.R = V("0.3", "#S258");
         r.Funct_CONT.Lim = V("-", "");
     },
     {"X#PR#L1#K303: #K325 LPE#CR#AR#K024", "X#PR#L2R: 0.3#S258"}},
    {"Code3PeWithoutFuseData",
     "3",
     [](TResultsData& r) {
         // With Variant "1" no Fuse_I line is expected although Fuse_I is set; Rx prints as
         // "{text598}", the "-" LimRpe is dropped and LimRx prints as "{text596}".
         auto& f = r.Funct_CONT;
         f.SubFunct = 2;
         f.Status = 0;
         f.Variant = "1";
         f.Rpe = V("0.5", "#S258");
         f.Rx = V("0.6", "#S258");
         f.Fuse_I = V("16", "A");
         f.LimRpe = V("-", "");
         f.LimRx = V("1", "#S258");
     },
     {"X#PR#L1#K303: #K529#Cb#AR#K023", "X#PR#L2Rpe: 0.5#S258", "X#PR#L2{text598}: 0.6#S258",
      "X#PL#L3{text596}: 1#S258"}},
    {"Code3PeWithFuseData",
     "3",
     [](TResultsData& r) {
         // Variant "0" adds the Fuse_I and Uc lines and prints LimRpe as "{text559}" before LimRx.
         auto& f = r.Funct_CONT;
         f.SubFunct = 2;
         f.Status = 0;
         f.Variant = "0";
         f.Rpe = V("0.5", "#S258");
         f.Rx = V("0.6", "#S258");
         f.Fuse_I = V("16", "A");
         f.Uc = V("12", "V");
         f.LimRpe = V("0.8", "#S258");
         f.LimRx = V("1", "#S258");
     },
     {"X#PR#L1#K303: #K529#Cb#AR#K023", "X#PR#L2Rpe: 0.5#S258", "X#PR#L2{text598}: 0.6#S258",
      "X#PR#L3Fuse_I: 16A", "X#PR#L3Uc: 12V", "X#PL#L3{text559}: 0.8#S258",
      "X#PL#L3{text596}: 1#S258"}},
    {"Code3PeLoopWithoutFuse",
     "3",
     [](TResultsData& r) {
         // SubFunct 5 leaves two spaces after "#K303:"; with this Fuse_I value the set RPE_lim is
         // not expected, and the '#' in Fuse_I is not doubled.
         auto& f = r.Funct_CONT;
         f.SubFunct = 5;
         f.Status = 5;
         f.Rpe = V("0.4", "#S258");
         f.RPEcal = V("0.45", "#S258");
         f.Fuse_I = V("#S272#S272#S272", "A");
         f.Uc = V("3", "V");
         f.RPE_lim = V("1", "#S258");
     },
     {"X#PR#L1#K303:  R-PE(loop)#Cb#AR#K000", "X#PR#L2Rpe: 0.4#S258", "X#PR#L3RPEcal: 0.45#S258",
      "X#PR#L3Fuse_I: #S272#S272#S272A", "X#PR#L3Uc: 3V"}},
    {"Code3PeLoopWithFuse",
     "3",
     [](TResultsData& r) {
         // With Fuse_I "10" the RPE_lim line appears after Uc, and the unset Rpe, RPEcal and Uc
         // still print empty.
         auto& f = r.Funct_CONT;
         f.SubFunct = 5;
         f.Status = 0;
         f.Fuse_I = V("10", "A");
         f.RPE_lim = V("1", "#S258");
     },
     {"X#PR#L1#K303:  R-PE(loop)#Cb#AR#K023", "X#PR#L2Rpe: ", "X#PR#L3RPEcal: ",
      "X#PR#L3Fuse_I: 10A", "X#PR#L3Uc: ", "X#PR#L3RPE_lim: 1#S258"}},
    {"Code103LowOhm",
     "103",
     [](TResultsData& r) {
         // Code 103 names this mode "{Funct_R-LowOhm}" and shows the limit after R-, before the
         // system line.
         auto& f = r.Funct_CONT;
         f.SubFunct = 1;
         f.Status = 0;
         f.System = 1;
         f.R = V("0.2", "#S258");
         f.Rpls = V("0.21", "#S258");
         f.Rmns = V("0.19", "#S258");
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1{Funct_R-LowOhm}#Cb#AR#K023", "X#PR#L2R: 0.2#S258", "X#PR#L3R+: 0.21#S258",
      "X#PR#L3R-: 0.19#S258", "X#PL#L3{text559}: 2#S258", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code103OtherMode",
     "103",
     [](TResultsData& r) {
         // SubFunct 3 gives a headline with no mode text, and System 6 prints "{System_7} " with
         // no unit.
         r.Funct_CONT.SubFunct = 3;
         r.Funct_CONT.Status = 0;
         r.Funct_CONT.System = 6;
     },
     {"X#PR#L1#Cb#AR#K023", "X#PR#L3{System_7} "}},
    {"Code125NoPairMode",
     "125",
     [](TResultsData& r) {
         // In code 125, SubFunct 6 gives no mode text, yet R+, R- and the limit still print while
         // no R line is expected.
         auto& f = r.Funct_RING;
         f.SubFunct = 6;
         f.Status = 0;
         f.Rpls = V("0.3", "#S258");
         f.Rmns = V("0.4", "#S258");
         f.Lim = V("1", "#S258");
     },
     {"X#PR#L1#Cb#AR#K023", "X#PR#L3R+: 0.3#S258", "X#PR#L3R-: 0.4#S258",
      "X#PL#L3{text559}: 1#S258"}},
    {"Code125NeutralRing",
     "125",
     [](TResultsData& r) {
         // SubFunct 4 prints rn under the "R" label after "{Funct_CONT} rn", with R+ and R- left
         // empty.
         auto& f = r.Funct_RING;
         f.SubFunct = 4;
         f.Status = 1;
         f.rn = V("0.7", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_CONT} rn#CR#AR#K020", "X#PR#L2R: 0.7#S258", "X#PR#L3R+: ", "X#PR#L3R-: "}},
    {"Code127R1R2",
     "127",
     [](TResultsData& r) {
         // Code 127 SubFunct 3 prints R1R2 as "R" and does not show the set R2.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 3;
         f.Status = 0;
         f.R1R2 = V("0.8", "#S258");
         f.R2 = V("0.1", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_CONT} R1+R2#Cb#AR#K023", "X#PR#L2R: 0.8#S258", "X#PR#L3R+: ", "X#PR#L3R-: "}},
    {"Code127R2",
     "127",
     [](TResultsData& r) {
         // SubFunct 4 prints R2 as "R" instead, and System 4 maps to "{Unit_SYS-RV63}".
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 4;
         f.Status = 0;
         f.R1R2 = V("0.8", "#S258");
         f.R2 = V("0.1", "#S258");
         f.Lim = V("-", "");
         f.System = 4;
     },
     {"X#PR#L1{Funct_CONT} R2#Cb#AR#K023", "X#PR#L2R: 0.1#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PR#L3{System_7} {Unit_SYS-RV63}"}},
};

// The unnamed namespace lets this kCases share its name with the table in the other file.
QUENDRAL_BUILD_TABLE(VoltIsoContCases, kCases);

}  // namespace
}  // namespace quendral
