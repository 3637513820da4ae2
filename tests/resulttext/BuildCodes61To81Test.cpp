// Codes 61 to 64, 68, 69, 71 to 73, 80 and 81.
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// These entries use the same layout as the other table: name, code, filler, expected lines. Unset
// fields print as empty labels, and "-" or the repeated #S272 text drops a limit line.
const std::vector<TBuildCase> kCases = {
    {"Code61SingleR1Rn",
     "61",
     [](TResultsData& r) {
         // SubFunct 6 heads with "R1+RN" and prints R1RN_single under the R1+RN label. R+ and R-
         // follow, and there is no limit line.
         auto& f = r.Funct_RING;
         f.SubFunct = 6;
         f.Status = 0;
         f.R1RN = V("9", "#S258");  // the slot of code 63, not shown here
         f.R1RN_single = V("0.4", "#S258");
         f.Rpls = V("0.41", "#S258");
         f.Rmns = V("0.39", "#S258");
         f.Lim = V("#S272#S272#S272", "");
     },
     {"X#PR#L1{Funct_CONT} R1+RN#Cb#AR#K023", "X#PR#L2R1+RN: 0.4#S258", "X#PR#L3R+: 0.41#S258",
      "X#PR#L3R-: 0.39#S258"}},
    {"Code61R1",
     "61",
     [](TResultsData& r) {
         auto& f = r.Funct_RING;
         // SubFunct 3 heads with r1. R+ and R- are unset, so they print empty before the limit.
         f.SubFunct = 3;
         f.Status = 1;
         f.r1 = V("0.3", "#S258");
         f.Lim = V("1", "#S258");
     },
     {"X#PR#L1{Funct_CONT} r1#CR#AR#K020", "X#PR#L2r1: 0.3#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text559}: 1#S258"}},
    {"Code62R2",
     "62",
     [](TResultsData& r) {
         // Code 62 reads Funct_CONTAT but still heads with {Funct_CONT}. SubFunct 4 selects R2,
         // and SubFunct 3 below selects R1+R2.
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 4;
         f.Status = 0;
         f.R2 = V("0.2", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_CONT} R2#Cb#AR#K023", "X#PR#L2R2: 0.2#S258", "X#PR#L3R+: ", "X#PR#L3R-: "}},
    {"Code62R1R2",
     "62",
     [](TResultsData& r) {
         auto& f = r.Funct_CONTAT;
         f.SubFunct = 3;
         f.Status = 0;
         f.R1R2 = V("0.5", "#S258");
         f.Lim = V("1", "#S258");
     },
     {"X#PR#L1{Funct_CONT} R1+R2#Cb#AR#K023", "X#PR#L2R1+R2: 0.5#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text559}: 1#S258"}},
    {"Code63OnlyR1",
     "63",
     [](TResultsData& r) {
         // Only r1 is set, yet all seven ring lines appear in fixed order, the rest empty, with no
         // limit line.
         r.Funct_RING.Status = 0;
         r.Funct_RING.r1 = V("0.3", "#S258");
     },
     {"X#PR#L1#K525#Cb#AR#K023", "X#PR#L2r1: 0.3#S258", "X#PR#L2rN: ", "X#PR#L2r2: ",
      "X#PR#L2R1+RN: ", "X#PR#L2R1+R2: ", "X#PR#L2(r1+rN)/4: ", "X#PR#L2(r1+r2)/4: "}},
    {"Code64NoSwitch",
     "64",
     [](TResultsData& r) {
         auto& f = r.Funct_SOCKET;
         // SubFunct 2 prints all four socket resistances and then the limit.
         f.SubFunct = 2;
         f.Status = 0;
         f.Rln = V("0.5", "#S258");
         f.Rlpe = V("0.6", "#S258");
         f.Rnpe = V("0.7", "#S258");
         f.Rpe = V("0.1", "#S258");
         f.Lim = V("1", "#S258");
     },
     {"X#PR#L1{Funct_SOCKET}#Cb#AR#K023", "X#PR#L2Rln: 0.5#S258", "X#PR#L2Rlpe: 0.6#S258",
      "X#PR#L2Rnpe: 0.7#S258", "X#PR#L2Rpe: 0.1#S258", "X#PL#L3{text559}: 1#S258"}},
    {"Code64SwitchOff",
     "64",
     [](TResultsData& r) {
         auto& f = r.Funct_SOCKET;
         // SubFunct 1 replaces the Rpe line with "Limits: Socket switch OFF", even though Rpe is
         // set.
         f.SubFunct = 1;
         f.Status = 1;
         f.Rpe = V("0.1", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_SOCKET}#CR#AR#K020",
      "X#PR#L2Rln: ", "X#PR#L2Rlpe: ", "X#PR#L2Rnpe: ", "X#PR#L3Limits: Socket switch OFF"}},
    {"Code64SwitchOn",
     "64",
     [](TResultsData& r) {
         // SubFunct 0 prints "Socket switch ON" and then an empty Rpe line after it. This is the
         // opposite order to SubFunct 1.
         r.Funct_SOCKET.SubFunct = 0;
         r.Funct_SOCKET.Status = 5;
         r.Funct_SOCKET.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_SOCKET}#Cb#AR#K000", "X#PR#L2Rln: ", "X#PR#L2Rlpe: ", "X#PR#L2Rnpe: ",
      "X#PR#L3Limits: Socket switch ON", "X#PR#L2Rpe: "}},
    {"Code68UnknownSystemEndsAfterBlank",
     "68",
     [](TResultsData& r) {
         auto& f = r.Funct_ISFL;
         f.Status = 0;
         // An unknown System 7 ends the list with "{System_7} " and a trailing space, with no unit
         // text after it.
         f.System = 7;
         f.Isc1 = V("2", "mA");
         f.Isc2 = V("3", "mA");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K315#Cb#AR#K023", "X#PR#L2Isc1: 2mA", "X#PR#L2Isc2: 3mA", "X#PR#L3{System_7} "}},
    {"Code69CurrentLimit",
     "69",
     [](TResultsData& r) {
         auto& f = r.Funct_IMD;
         f.Status = 0;
         f.System = 2;
         f.R1 = V("50", "k#S258");
         f.R2 = V("55", "k#S258");
         f.I1 = V("1", "mA");
         f.I2 = V("2", "mA");
         // LimKind 1 takes the limit from LimI, giving 5mA. System 2 adds "{Unit_SYS-IT}" after
         // "{System_7}".
         f.LimKind = 1;
         f.LimI = V("5", "mA");
         f.LimR = V("30", "k#S258");
     },
     {"X#PR#L1#K314#Cb#AR#K023", "X#PR#L2R1: 50k#S258", "X#PR#L2R2: 55k#S258", "X#PR#L2I1: 1mA",
      "X#PR#L2I2: 2mA", "X#PL#L3{text559}: 5mA", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code69ResistanceLimit",
     "69",
     [](TResultsData& r) {
         auto& f = r.Funct_IMD;
         f.Status = 1;
         // LimKind 2 takes LimR (30k) instead of LimI. System is unset, so no system line follows.
         f.LimKind = 2;
         f.LimI = V("5", "mA");
         f.LimR = V("30", "k#S258");
     },
     {"X#PR#L1#K314#CR#AR#K020",
      "X#PR#L2R1: ", "X#PR#L2R2: ", "X#PR#L2I1: ", "X#PR#L2I2: ", "X#PL#L3{text559}: 30k#S258"}},
    {"Code71GeneratedCurrent",
     "71",
     [](TResultsData& r) {
         auto& f = r.Funct_CONTVOLT;
         f.Status = 0;
         f.U = V("12", "V");
         f.Um = V("0.5", "V");
         f.Iset = V("10", "A");
         // Iset is set but not printed while Igen holds a value; the output shows Igen 9.8A.
         f.Igen = V("9.8", "A");
         f.Iflt = V("1000", "A");
         f.Rinp = V("1", "k#S258");
         f.Ulim = V("50", "V");
     },
     {"X#PR#L1{Funct_CONTVOLT}#Cb#AR#K023", "X#PR#L2U: 12V", "X#PR#L2Um: 0.5V", "X#PR#L3Igen: 9.8A",
      "X#PR#L3Iflt: 1000A", "X#PR#L3Rinp: 1k#S258", "X#PR#L3Ulim: 50V"}},
    {"Code72SetCurrentWhenNoGenerated",
     "72",
     [](TResultsData& r) {
         auto& f = r.Funct_STEPVOLT;
         f.Status = 1;
         f.Iset = V("10", "A");
         // Igen holds only the repeated #S272 text, so Iset (10A) is printed in its place.
         f.Igen = V("#S272#S272#S272", "A");
     },
     {"X#PR#L1{Funct_STEPVOLT}#CR#AR#K020", "X#PR#L2U: ", "X#PR#L2Um: ", "X#PR#L3Iset: 10A",
      "X#PR#L3Iflt: ", "X#PR#L3Rinp: ", "X#PR#L3Ulim: "}},
    {"Code73Clamps",
     "73",
     [](TResultsData& r) {
         auto& f = r.Funct_EARTH;
         f.Status = 0;
         // SubFunct 4 heads with "{Funct_EARTH_RE}" and prints R, Rc and Rp with no limit line.
         f.SubFunct = 4;
         f.R = V("8", "#S258");
         f.Rc = V("80", "#S258");
         f.Rp = V("90", "#S258");
     },
     {"X#PR#L1{Funct_EARTH_RE}#Cb#AR#K023", "X#PR#L2R: 8#S258", "X#PR#L3Rc: 80#S258",
      "X#PR#L3Rp: 90#S258"}},
    {"Code73SpecificResistance",
     "73",
     [](TResultsData& r) {
         auto& f = r.Funct_EARTH;
         f.Status = 1;
         // SubFunct 3 heads with "{Funct_EARTH} #S274". Unlike code 57, a Dist of "-" still
         // prints, as "-m".
         f.SubFunct = 3;
         f.ro = V("120", "#S258m");
         f.Dist = V("-", "m");
     },
     {"X#PR#L1{Funct_EARTH} #S274#CR#AR#K020", "X#PR#L2#S274: 120#S258m",
      "X#PR#L3Rc: ", "X#PR#L3Rp: ", "X#PR#L3Dist: -m"}},
    // Other sub-functions still begin with a well-formed headline.
    {"Code73OtherSubFunctionHeadline",
     "73",
     [](TResultsData& r) {
         r.Funct_EARTH.Status = 0;
         // SubFunct 1 still prints empty Rc and Rp lines after the headline.
         r.Funct_EARTH.SubFunct = 1;
     },
     {"X#PR#L1#Cb#AR#K023", "X#PR#L3Rc: ", "X#PR#L3Rp: "}},
    {"Code80FullListHigh",
     "80",
     [](TResultsData& r) {
         auto& f = r.Funct_RES_MICRO;
         f.Mode = 0;
         // Status 9 ends the headline with "HIGH" instead of a status code.
         f.Status = 9;
         f.Rx = V("12.5", "m#S258");
         f.Rpls = V("12.4", "m#S258");
         f.Ix = V("10", "A");
         // The literal is split so the hex escape stops before "C", which is itself a hex digit
         // and would otherwise be absorbed into the escape.
         f.Tref = V("20",
                    "\xB0"
                    "C");
         f.Range = V("20", "m#S258");
         f.Iset = V("10", "A");
         // A '#' in ModeText comes out doubled: "Auto#1" becomes "Auto##1".
         f.ModeText = "Auto#1";
     },
     {"X#PR#L1{Funct_RESIST}#Cb#ARHIGH", "X#PR#L2Rx: 12.5m#S258", "X#PR#L2R+: 12.4m#S258",
      "X#PR#L2Ix: 10A",
      "X#PR#L2Ref: 20\xB0"
      "C",
      "X#PR#L3{Range_15}: 20m#S258", "X#PR#L3{text560}: 10A", "X#PR#L3{Mode_10}: Auto##1"}},
    {"Code80InductiveLow",
     "80",
     [](TResultsData& r) {
         auto& f = r.Funct_RES_MICRO;
         // Mode 3 prints "{Induct_10}". Status 10 gives "LOW". Rpls and Rmns are set but only Rx
         // is printed.
         f.Mode = 3;
         f.Status = 10;
         f.Rx = V("1", "#S258");
         f.Rpls = V("1", "#S258");
         f.Rmns = V("1", "#S258");
     },
     {"X#PR#L1{Funct_RESIST}#Cb#ARLOW", "X#PR#L2Rx: 1#S258",
      "X#PR#L3{text560}: ", "X#PR#L3{Mode_10}: {Induct_10}"}},
    {"Code80Single",
     "80",
     [](TResultsData& r) {
         auto& f = r.Funct_RES_MICRO;
         // Mode 1 prints "{Single_10}" and shows Rmns under the label R-.
         f.Mode = 1;
         f.Status = 0;
         f.Rx = V("1", "#S258");
         f.Rmns = V("1.1", "#S258");
         f.Ix = V("1", "A");
     },
     {"X#PR#L1{Funct_RESIST}#Cb#AR#K023", "X#PR#L2Rx: 1#S258", "X#PR#L2R-: 1.1#S258",
      "X#PR#L2Ix: 1A", "X#PR#L3{text560}: ", "X#PR#L3{Mode_10}: {Single_10}"}},
    {"Code81WithoutFrequency",
     "81",
     [](TResultsData& r) {
         // f is unset, so the output has no frequency line, not even an empty one.
         r.Funct_VOLT_MICRO.Status = 0;
         r.Funct_VOLT_MICRO.U = V("230", "V");
     },
     {"X#PR#L1{Funct_VOLT}#Cb#AR#K023", "X#PR#L2U: 230V"}},
    {"Code81WithFrequency",
     "81",
     [](TResultsData& r) {
         // Status 9 gives "HIGH", and with f set a frequency line follows U.
         r.Funct_VOLT_MICRO.Status = 9;
         r.Funct_VOLT_MICRO.U = V("230", "V");
         r.Funct_VOLT_MICRO.f = V("50", "Hz");
     },
     {"X#PR#L1{Funct_VOLT}#Cb#ARHIGH", "X#PR#L2U: 230V", "X#PR#L2f: 50Hz"}},
};

// The table is handed to the macro under the name Codes61To81Cases.
QUENDRAL_BUILD_TABLE(Codes61To81Cases, kCases);

}  // namespace
}  // namespace quendral
