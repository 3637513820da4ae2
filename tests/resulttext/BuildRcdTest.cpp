// Codes 6 and 106: residual-current devices.
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// Each case gives a name, a result code, a lambda filling TResultsData and the lines expected in
// order; a field left unset prints with nothing after its colon.
const std::vector<TBuildCase> kCases = {
    {"Code6TripTime",
     "6",
     [](TResultsData& r) {
         // Status 0 ends the headline with "#Cb#AR#K023" and System 1 adds the "{Unit_SYS-TN/TT}"
         // line; across this table the colonless multiplier line appears only where Multiplier is
         // set.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 0;
         f.t = V("23", "ms");
         f.Uc = V("2.1", "V");
         f.Idn = V("30", "mA");
         f.RcdType = "AC";
         f.Multiplier = "x1";
         f.Ulim = V("50", "V");
     },
     {"X#PR#L1#K538: #K335#Cb#AR#K023", "X#PR#L2t: 23ms", "X#PR#L3Uc: 2.1V", "X#PR#L3Idn: 30mA",
      "X#PR#L3{Quant_type}: AC", "X#PR#L3{Quant_mult} x1", "X#PR#L3Ulim: 50V",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code6Ramp",
     "6",
     [](TResultsData& r) {
         // Status 1 gives "#CR#AR#K020"; a '#' inside RcdType is expected doubled, so "A#S"
         // becomes "A##S".
         auto& f = r.Funct_RCD;
         f.Status = 1;
         f.SubFunct = 1;
         f.I = V("21", "mA");
         f.Uci = V("1.5", "V");
         f.t = V("30", "ms");
         f.Idn = V("30", "mA");
         f.RcdType = "A#S";
     },
     {"X#PR#L1#K538: #K336#CR#AR#K020", "X#PR#L2I: 21mA", "X#PR#L3Uci: 1.5V", "X#PR#L3t: 30ms",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A##S", "X#PR#L3Ulim: "}},
    {"Code6AutoColumnA",
     "6",
     [](TResultsData& r) {
         // SubFunct 2 with RcdType "#S318" gives each time a single tag after "t", ordered t12,
         // t1, t2, t5, with the 0 reading before the 180 reading of each pair.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.SubFunct = 2;
         f.RcdType = "#S318";
         f.t12_0 = V(">300", "ms");
         f.t12_180 = V(">300", "ms");
         f.t1_0 = V("20", "ms");
         f.t1_180 = V("22", "ms");
         f.t2_0 = V("12", "ms");
         f.t2_180 = V("13", "ms");
         f.t5_0 = V("8", "ms");
         f.t5_180 = V("9", "ms");
         f.Uc = V("1", "V");
         f.Idn = V("30", "mA");
     },
     {"X#PR#L1#K538: #K337#Cb#AR#K023", "X#PR#L2t#S304: >300ms", "X#PR#L2t#S305: >300ms",
      "X#PR#L2t#S308: 20ms", "X#PR#L2t#S309: 22ms", "X#PR#L2t#S356: 12ms", "X#PR#L2t#S357: 13ms",
      "X#PR#L2t#S312: 8ms", "X#PR#L2t#S313: 9ms", "X#PR#L3Uc: 1V", "X#PR#L3Idn: 30mA",
      "X#PR#L3{Quant_type}: ##S318", "X#PR#L3Ulim: "}},
    {"Code6AutoTwoColumnsAndNoColumn",
     "6",
     [](TResultsData& r) {
         // With "319/323" each time carries two tags and only the set times appear; t2_0 prints
         // before t5_0 although it is assigned after it, so line order does not follow the lambda.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.SubFunct = 2;
         f.RcdType = "319/323";
         f.t5_0 = V("8", "ms");
         f.t2_0 = V("12", "ms");
     },
     {"X#PR#L1#K538: #K337#Cb#AR#K023", "X#PR#L2t#S358: #S360: 12ms", "X#PR#L2t#S314: #S328: 8ms",
      "X#PR#L3Uc: ", "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: 319/323", "X#PR#L3Ulim: "}},
    {"Code6AutoPlainType",
     "6",
     [](TResultsData& r) {
         // A plain RcdType such as "AC" drops both tag and colon, giving "t20ms"; Status 6 leaves
         // the headline with no "#K" suffix.
         auto& f = r.Funct_RCD;
         f.SubFunct = 2;
         f.Status = 6;
         f.RcdType = "AC";
         f.t1_0 = V("20", "ms");
     },
     {"X#PR#L1#K538: #K337#Cb#AR", "X#PR#L2t20ms",
      "X#PR#L3Uc: ", "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: AC", "X#PR#L3Ulim: "}},
    {"Code6ContactVoltageSingle",
     "6",
     [](TResultsData& r) {
         // System 2 maps to "{Unit_SYS-IT}"; with Rmax unset no Rmax line is expected.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 2;
         f.SubFunct = 3;
         f.Uc = V("3", "V");
         f.Rl = V("10", "#S258");
         f.Idn = V("30", "mA");
         f.RcdType = "A";
         f.Ulim = V("25", "V");
     },
     {"X#PR#L1#K538: #K338#Cb#AR#K023", "X#PR#L2Uc: 3V", "X#PR#L3Rl: 10#S258", "X#PR#L3Idn: 30mA",
      "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 25V", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code6ContactVoltagePaired",
     "6",
     [](TResultsData& r) {
         // System 3 swaps the single Uc and Rl lines for numbered pairs, and the set Rmax is not
         // expected, unlike Code6RmaxWhenPresent under System 1.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 3;
         f.SubFunct = 3;
         f.Uc1 = V("1", "V");
         f.Uc2 = V("2", "V");
         f.Rl1 = V("11", "#S258");
         f.Rl2 = V("12", "#S258");
         f.Rmax = V("100", "#S258");
     },
     {"X#PR#L1#K538: #K338#Cb#AR#K023", "X#PR#L2Uc1: 1V", "X#PR#L2Uc2: 2V", "X#PR#L3Rl1: 11#S258",
      "X#PR#L3Rl2: 12#S258", "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: ", "X#PR#L3Ulim: ",
      "X#PR#L3{System_7} {Unit_SYS-RV55}"}},
    {"Code6ContactVoltageNoSystem",
     "6",
     [](TResultsData& r) {
         // Status 5 ends the headline with "#K000"; without a System no Uc, Rl, Rmax or system
         // line is expected.
         r.Funct_RCD.SubFunct = 3;
         r.Funct_RCD.Status = 5;
         r.Funct_RCD.Rmax = V("100", "#S258");
     },
     {"X#PR#L1#K538: #K338#Cb#AR#K000", "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: ", "X#PR#L3Ulim: "}},
    {"Code6RmaxWhenPresent",
     "6",
     [](TResultsData& r) {
         // Rmax lands between Rl and Idn, while the unset Uc and Rl lines still print empty.
         r.Funct_RCD.SubFunct = 3;
         r.Funct_RCD.Status = 0;
         r.Funct_RCD.System = 1;
         r.Funct_RCD.Rmax = V("1666", "#S258");
     },
     {"X#PR#L1#K538: #K338#Cb#AR#K023", "X#PR#L2Uc: ", "X#PR#L3Rl: ", "X#PR#L3Rmax: 1666#S258",
      "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: ", "X#PR#L3Ulim: ",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code6UnknownMode",
     "6",
     [](TResultsData& r) {
         // SubFunct 4 adds no mode key after "#K538: ", and Ulim is the only measurement line.
         r.Funct_RCD.SubFunct = 4;
         r.Funct_RCD.Status = 0;
         r.Funct_RCD.Ulim = V("50", "V");
     },
     {"X#PR#L1#K538: #Cb#AR#K023", "X#PR#L3Ulim: 50V"}},
    {"Code106RampOnL2",
     "106",
     [](TResultsData& r) {
         // Code 106 names the function in braces instead of "#K538"; SubFunct 11 gives "#S320
         // L2/PE", the time is labelled "tI", and no Ulim line appears, unlike code 6.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 11;
         f.I = V("18", "mA");
         f.Uci = V("1", "V");
         f.t = V("25", "ms");
         f.Idn = V("30", "mA");
         f.RcdType = "A";
     },
     {"X#PR#L1{Funct_RCD-I} #S320 L2/PE#Cb#AR#K023", "X#PR#L2I: 18mA", "X#PR#L3Uci: 1V",
      "X#PR#L3tI: 25ms", "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code106TripTimeOnL3",
     "106",
     [](TResultsData& r) {
         // No Ulim line is expected for this code-106 trip-time mode, even though code 6 prints an
         // empty one.
         auto& f = r.Funct_RCD;
         f.Status = 1;
         f.SubFunct = 9;
         f.t = V(">300", "ms");
         f.Multiplier = "x5";
     },
     {"X#PR#L1{Funct_RCD-t} L3/PE#CR#AR#K020", "X#PR#L2t: >300ms",
      "X#PR#L3Uc: ", "X#PR#L3Idn: ", "X#PR#L3{Quant_mult} x5", "X#PR#L3{Quant_type}: "}},
    {"Code106Auto",
     "106",
     [](TResultsData& r) {
         // SubFunct 13 prints the set times as t1, t4 and t6 for t12_0, t1_180 and t5_180; RcdType
         // "318" passes through unchanged.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.SubFunct = 13;
         f.t12_0 = V(">300", "ms");
         f.t1_180 = V("20", "ms");
         f.t2_0 = V("10", "ms");  // twice-rated times are not shown by this code
         f.t5_180 = V("9", "ms");
         f.RcdType = "318";
     },
     {"X#PR#L1{Funct_RCD-Auto} L1/PE#Cb#AR#K023", "X#PR#L2t1: >300ms", "X#PR#L2t4: 20ms",
      "X#PR#L2t6: 9ms", "X#PR#L3Uc: ", "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: 318"}},
    {"Code106ContactVoltagePaired",
     "106",
     [](TResultsData& r) {
         // Here Ulim precedes Idn, the reverse of code 6, and System 4 maps to "{Unit_SYS-RV63}".
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 4;
         f.SubFunct = 3;
         f.Uc1 = V("1", "V");
         f.Uc2 = V("2", "V");
         f.Rl1 = V("11", "#S258");
         f.Rl2 = V("12", "#S258");
         f.Ulim = V("25", "V");
         f.Idn = V("30", "mA");
         f.RcdType = "AC";
     },
     {"X#PR#L1{Funct_RCD-Uc}#Cb#AR#K023", "X#PR#L2Uc1: 1V", "X#PR#L2Uc2: 2V", "X#PR#L3Rl1: 11#S258",
      "X#PR#L3Rl2: 12#S258", "X#PR#L3Ulim: 25V", "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: AC",
      "X#PR#L3{System_7} {Unit_SYS-RV63}"}},
    {"Code106ContactVoltageSingle",
     "106",
     [](TResultsData& r) {
         // SubFunct 5 adds "L2/PE" and prints Rmax under the label "Rlim", after Ulim.
         auto& f = r.Funct_RCD;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 5;
         f.Uc = V("3", "V");
         f.Rl = V("9", "#S258");
         f.Ulim = V("50", "V");
         f.Rmax = V("1666", "#S258");
     },
     {"X#PR#L1{Funct_RCD-Uc} L2/PE#Cb#AR#K023", "X#PR#L2Uc: 3V", "X#PR#L3Rl: 9#S258",
      "X#PR#L3Ulim: 50V", "X#PR#L3Rlim: 1666#S258",
      "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: ", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code106UnknownMode",
     "106",
     [](TResultsData& r) {
         // System 6 gives a "{System_7} " line with no unit text, and the headline carries only
         // the status suffix.
         r.Funct_RCD.SubFunct = 16;
         r.Funct_RCD.Status = 0;
         r.Funct_RCD.System = 6;
         r.Funct_RCD.RcdType = "B";
     },
     {"X#PR#L1#Cb#AR#K023", "X#PR#L3{Quant_type}: B", "X#PR#L3{System_7} "}},
};

// kCases sits in an unnamed namespace, so the same name in the other test file does not clash at
// link time.
QUENDRAL_BUILD_TABLE(RcdCases, kCases);

}  // namespace
}  // namespace quendral
