// Codes 51 to 58.
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// Fills a ramp record: sub-function 1, status 0, type A, 30 mA, with fixed I, Uci and t. Only Uc
// and Ulim change between callers. The expected lines show two branches: Uc below Ulim prints Uci
// and t, while Uc at or above Ulim prints Uc instead. The strings are taken by value and moved
// into V.
void rcdRamp(TFunct_RCD& f, std::string uc, std::string ulim) {
    f.Status = 0;
    f.System = 1;
    f.SubFunct = 1;
    f.I = V("21", "mA");
    f.Uci = V("1.2", "V");
    f.t = V("28", "ms");
    f.Uc = V(std::move(uc), "V");
    f.Ulim = V(std::move(ulim), "V");
    f.Idn = V("30", "mA");
    f.RcdType = "A";
}

// Fills an auto record: sub-function 2, status 0, with fixed values for the four trip times, the
// two phase currents and the two Isym currents. Only RcdType varies, so the three auto cases
// differ only in the type and the trailing string. Those two decide which time and current lines
// appear and with which labels; for example, EV300 leaves out the t2_180 line.
void rcdAuto(TFunct_RCD& f, std::string type) {
    f.Status = 0;
    f.System = 1;
    f.SubFunct = 2;
    f.RcdType = std::move(type);
    f.t1_0 = V("20", "ms");
    f.t2_180 = V("13", "ms");
    f.t5_0 = V("8", "ms");
    // The ">300" reading stays text, and the output has the unit appended as ">300ms".
    f.t12_180 = V(">300", "ms");
    f.Id_0 = V("18", "mA");
    f.Id_180 = V("19", "mA");
    f.Isym380 = V("40", "mA");
    f.Isym379 = V("41", "mA");
    f.Uc = V("1", "V");
    f.Idn = V("30", "mA");
    f.Ulim = V("50", "V");
}

// Each entry holds a case name, the result code as text, and a lambda that fills one record of
// TResultsData. It then lists the exact output lines in order, plus an optional trailing string
// such as "TUVO". A field that is never set shows up as its label with nothing after it, e.g. "Z:
// ".
const std::vector<TBuildCase> kCases = {
    {"Code51Voltage",
     "51",
     [](TResultsData& r) {
         auto& f = r.Funct_VOLT;
         f.System = 1;
         f.Uln = V("230", "V");
         // A "-" value drops the whole line: the expected lines skip Ulpe. A field left unset
         // still prints its label.
         f.Ulpe = V("-", "V");
         f.Unpe = V("2", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2Uln: 230V", "X#PR#L2Unpe: 2V", "X#PR#L2f: 50Hz"}},
    {"Code51VoltageIt",
     "51",
     [](TResultsData& r) {
         auto& f = r.Funct_VOLT;
         // System 2 swaps in phase labels. Field U21 prints as "U12", and U2pe, given "-", is
         // dropped.
         f.System = 2;
         f.U21 = V("400", "V");
         f.U1pe = V("230", "V");
         f.U2pe = V("-", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2U12: 400V", "X#PR#L2U1pe: 230V", "X#PR#L2f: 50Hz"}},
    {"Code51HiddenSystemTakesNeutralLabels",
     "51",
     [](TResultsData& r) {
         // Only Uln is set. Ulpe, Unpe and f are unset, not "-", so each still prints as an empty
         // label. System 6 picks the same labels as system 1.
         r.Funct_VOLT.System = 6;
         r.Funct_VOLT.Uln = V("230", "V");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2Uln: 230V", "X#PR#L2Ulpe: ", "X#PR#L2Unpe: ", "X#PR#L2f: "}},
    {"Code51RotationReversed",
     "51",
     [](TResultsData& r) {
         auto& f = r.Funct_VOLT;
         // SubFunct 2 prints Uln under U12 and Unpe under U23. It drops Ulpe, which is "-" with no
         // unit, and adds a final "#S257: 3.2.1" line.
         f.SubFunct = 2;
         f.Uln = V("400", "V");
         f.Ulpe = V("-", "");
         f.Unpe = V("401", "V");
         f.Freq = V("50", "Hz");
     },
     {"X#PR#L1{Funct_VOLT}", "X#PR#L2U12: 400V", "X#PR#L2U23: 401V", "X#PR#L2f: 50Hz",
      "X#PR#L2#S257: 3.2.1"}},
    {"Code51OtherKindWritesNothing", "51", [](TResultsData& r) { r.Funct_VOLT.SubFunct = 3; }, {}},
    {"Code52TuvoWithFuse",
     "52",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         // Status 0 gives a headline ending "#Cb#AR#K023", and status 1 gives "#CR#AR#K020".
         // SubFunct 3 adds " L1/N" to the headline. With fuse type gG and the TUVO string, all
         // fuse, Isc_lim, Isc038 and Isc115 lines follow.
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 3;
         f.Z = V("0.3", "#S258");
         f.Isc = V("766", "A");
         f.FuseType = "gG";
         f.Fuse_I = V("16", "A");
         f.Fuse_t = V("5", "s");
         f.Isc_lim = V("65", "A");
         f.Isc038 = V("700", "A");
         f.Isc115 = V("600", "A");
     },
     {"X#PR#L1#K304 L1/N#Cb#AR#K023", "X#PR#L2Z: 0.3#S258", "X#PR#L3{Quant_Isc}: 766A",
      "X#PL#L3{text582}: gG", "X#PR#L3{text536}: 16A", "X#PR#L3{text537}: 5s",
      "X#PR#L3{Quant_Isc_lim}: 65A", "X#PR#L3Isc(0.38%): 700A", "X#PR#L3Isc(1.15%): 600A"},
     "TUVO"},
    {"Code52NoValueFuse",
     "52",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 1;
         // The repeated #S272 fuse type prints no fuse lines. Isc038 is set but produces no line,
         // and SubFunct is unset, so the headline has no pair suffix.
         f.FuseType = "#S272#S272#S272";
         f.Isc038 = V("700", "A");
     },
     {"X#PR#L1#K304#CR#AR#K020", "X#PR#L2Z: ", "X#PR#L3{Quant_Isc}: "},
     "TUVO"},
    {"Code52ImpedanceLimitVornelix",
     "52",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 0;
         // SubFunct 8 gives " L2/L3". Under VORNELIX a Z_lim line takes the place of the Isc_lim
         // line. Fuse_I and Fuse_t are unset, so they print as empty labels.
         f.SubFunct = 8;
         f.FuseType = "B";
         f.Z_lim = V("1.4", "#S258");
     },
     {"X#PR#L1#K304 L2/L3#Cb#AR#K023", "X#PR#L2Z: ", "X#PR#L3{Quant_Isc}: ", "X#PL#L3{text582}: B",
      "X#PR#L3{text536}: ", "X#PR#L3{text537}: ", "X#PR#L3Z_lim: 1.4#S258"},
     "VORNELIX"},
    {"Code52VoltageDropWithoutPair",
     "52",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 0;
         // SubFunct 17 is the voltage-drop layout: dU, then dU_lim, Isc and Z. There are no fuse
         // lines because the fuse type is the repeated #S272 text.
         f.SubFunct = 17;
         f.dU = V("1.1", "%");
         f.dU_lim = V("4", "%");
         f.Z = V("0.3", "#S258");
         f.FuseType = "#S272#S272#S272";
     },
     {"X#PR#L1#K304 dU#Cb#AR#K023", "X#PR#L2dU: 1.1%", "X#PR#L3dU_lim: 4%",
      "X#PR#L3{Quant_Isc}: ", "X#PR#L3Z: 0.3#S258"}},
    {"Code52VoltageDropOnPair",
     "52",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 0;
         // SubFunct 13 adds " dU L1/L2". With fuse C, the fuse lines sit between dU and dU_lim,
         // and Zref comes last.
         f.SubFunct = 13;
         f.FuseType = "C";
         f.Z_ref = V("0.1", "#S258");
     },
     {"X#PR#L1#K304 dU L1/L2#Cb#AR#K023", "X#PR#L2dU: ", "X#PL#L3{text582}: C",
      "X#PR#L3{text536}: ", "X#PR#L3{text537}: ", "X#PR#L3dU_lim: ", "X#PR#L3{Quant_Isc}: ",
      "X#PR#L3Z: ", "X#PR#L3Zref: 0.1#S258"}},
    {"Code52OtherSubFunctionHeadlineOnly",
     "52",
     [](TResultsData& r) {
         r.Funct_ZLINE.Status = 0;
         // SubFunct 9 under code 52 expects only the headline, with no pair suffix.
         r.Funct_ZLINE.SubFunct = 9;
     },
     {"X#PR#L1#K304#Cb#AR#K023"}},
    {"Code53ZsRcdVornelix",
     "53",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 0;
         // Under code 53, SubFunct 9 heads with "Zs(rcd) L1/PE". Fuse_t is unset and prints empty,
         // and Z_lim follows the fuse lines under VORNELIX.
         f.SubFunct = 9;
         f.Z = V("0.7", "#S258");
         f.Isc = V("328", "A");
         f.FuseType = "B";
         f.Fuse_I = V("16", "A");
         f.Z_lim = V("2.7", "#S258");
     },
     {"X#PR#L1Zs(rcd) L1/PE#Cb#AR#K023", "X#PR#L2Z: 0.7#S258", "X#PR#L3{Quant_Isc}: 328A",
      "X#PL#L3{text582}: B", "X#PR#L3{text536}: 16A",
      "X#PR#L3{text537}: ", "X#PR#L3Z_lim: 2.7#S258"},
     "VORNELIX"},
    {"Code53LoopEu",
     "53",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 1;
         // SubFunct 7 heads with "#K305 L2/PE". With no trailing string, the limit line is
         // Isc_lim, not Z_lim.
         f.SubFunct = 7;
         f.FuseType = "gG";
         f.Isc_lim = V("80", "A");
     },
     {"X#PR#L1#K305 L2/PE#CR#AR#K020", "X#PR#L2Z: ", "X#PR#L3{Quant_Isc}: ", "X#PL#L3{text582}: gG",
      "X#PR#L3{text536}: ", "X#PR#L3{text537}: ", "X#PR#L3{Quant_Isc_lim}: 80A"}},
    // The contact voltage is compared with its limit as a number: 9.8 V is
    // below 50 V although the text "9.8" sorts after "50".
    {"Code54RampBelowLimitAsNumbers",
     "54",
     [](TResultsData& r) { rcdRamp(r.Funct_RCD, "9.8", "50"); },
     {"X#PR#L1{Funct_RCD-I} #S320#Cb#AR#K023", "X#PR#L2I: 21mA", "X#PR#L3Uci: 1.2V",
      "X#PR#L3t: 28ms", "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 50V"}},
    {"Code54RampAboveLimit",
     "54",
     [](TResultsData& r) { rcdRamp(r.Funct_RCD, "60,5", "50"); },
     {"X#PR#L1{Funct_RCD-I} #S320#Cb#AR#K023", "X#PR#L2I: 21mA", "X#PR#L3Uc: 60,5V",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 50V"}},
    {"Code54RampComparesTextWhenNotANumber",
     "54",
     [](TResultsData& r) { rcdRamp(r.Funct_RCD, "<5", "50"); },
     {"X#PR#L1{Funct_RCD-I} #S320#Cb#AR#K023", "X#PR#L2I: 21mA", "X#PR#L3Uc: <5V",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 50V"}},
    {"Code54RampNoValueComparesText",
     "54",
     [](TResultsData& r) { rcdRamp(r.Funct_RCD, "#S272#S272#S272", "50"); },
     {"X#PR#L1{Funct_RCD-I} #S320#Cb#AR#K023", "X#PR#L2I: 21mA", "X#PR#L3Uci: 1.2V",
      "X#PR#L3t: 28ms", "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 50V"}},
    {"Code54AutoEvType",
     "54",
     [](TResultsData& r) { rcdAuto(r.Funct_RCD, "EV300"); },
     {"X#PR#L1{Funct_RCD-Auto}#Cb#AR#K023", "X#PR#L2t#S308: 20ms", "X#PR#L2t#S312: 8ms",
      "X#PR#L2t#S305: >300ms", "X#PR#L2I#S320#S375: 18mA", "X#PR#L2I#S320#S376: 19mA",
      "X#PR#L2Idc#S320#S380: 40mA", "X#PR#L2Idc#S320#S379: 41mA", "X#PR#L3Uc: 1V",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: EV300", "X#PR#L3Ulim: 50V"},
     "HUNGARIAN"},
    {"Code54AutoAusTwiceRated",
     "54",
     [](TResultsData& r) { rcdAuto(r.Funct_RCD, "302"); },
     {"X#PR#L1{Funct_RCD-Auto}#Cb#AR#K023", "X#PR#L2t#S310: 20ms", "X#PR#L2t#S359: 13ms",
      "X#PR#L2t#S314: 8ms", "X#PR#L2t#S307: >300ms", "X#PR#L2I#S320#S377: 18mA",
      "X#PR#L2I#S320#S378: 19mA", "X#PR#L2Idc#S32040mA", "X#PR#L2Idc#S32041mA", "X#PR#L3Uc: 1V",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: 302", "X#PR#L3Ulim: 50V"},
     "AUS"},
    {"Code54AutoQtAndPlainCurrents",
     "54",
     [](TResultsData& r) { rcdAuto(r.Funct_RCD, "QT"); },
     {"X#PR#L1{Funct_RCD-Auto}#Cb#AR#K023", "X#PR#L2t#S308: 20ms", "X#PR#L2t#S357: 13ms",
      "X#PR#L2t#S312: 8ms", "X#PR#L2t#S305: >300ms", "X#PR#L2I#S320: 18mA", "X#PR#L2I#S320: 19mA",
      "X#PR#L2Idc#S320#S380: 40mA", "X#PR#L2Idc#S320#S379: 41mA", "X#PR#L3Uc: 1V",
      "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: QT", "X#PR#L3Ulim: 50V"},
     "NEWZELAND"},
    {"Code54ContactVoltageOnL3",
     "54",
     [](TResultsData& r) {
         auto& f = r.Funct_RCD;
         f.Status = 0;
         // SubFunct 6 heads with "{Funct_RCD-Uc} L3/PE" and adds an Rl line. Idn and type are
         // unset, so they print empty.
         f.SubFunct = 6;
         f.Uc = V("2", "V");
         f.Rl = V("60", "#S258");
         f.Ulim = V("50", "V");
     },
     {"X#PR#L1{Funct_RCD-Uc} L3/PE#Cb#AR#K023", "X#PR#L2Uc: 2V", "X#PR#L3Rl: 60#S258",
      "X#PR#L3Idn: ", "X#PR#L3{Quant_type}: ", "X#PR#L3Ulim: 50V"}},
    {"Code54TripTimeOnL1",
     "54",
     [](TResultsData& r) {
         auto& f = r.Funct_RCD;
         f.Status = 1;
         // SubFunct 7 heads with "{Funct_RCD-t} L1/PE". The multiplier line has no colon:
         // "{Quant_mult} x1/2".
         f.SubFunct = 7;
         f.t = V(">300", "ms");
         f.Multiplier = "x1/2";
     },
     {"X#PR#L1{Funct_RCD-t} L1/PE#CR#AR#K020", "X#PR#L2t: >300ms", "X#PR#L3Uc: ", "X#PR#L3Idn: ",
      "X#PR#L3{Quant_type}: ", "X#PR#L3{Quant_mult} x1/2", "X#PR#L3Ulim: "}},
    {"Code55Roc",
     "55",
     [](TResultsData& r) {
         auto& f = r.Funct_ISO;
         f.Status = 0;
         // SubFunct 27 heads with "ROC" and puts Roc and Um on one line, split by two spaces. A
         // Lim of the repeated #S272 text prints no limit line.
         f.SubFunct = 27;
         f.Roc = V("50", "M#S258");
         f.Um_Roc = V("1000", "V");
         f.Uiso = V("1000", "V");
         f.Lim = V("#S272#S272#S272", "");
     },
     {"X#PR#L1ROC#Cb#AR#K023", "X#PR#L2Roc: 50M#S258  Um: 1000V", "X#PL#L3Uiso: 1000V"}},
    {"Code55PvWithExtras",
     "55",
     [](TResultsData& r) {
         auto& f = r.Funct_ISO;
         f.Status = 1;
         // SubFunct 24 prints Rln under the label R. It then adds limit, Time, DAR, PI and R60
         // lines; DAR and PI have an empty unit, so nothing follows the number.
         f.SubFunct = 24;
         f.Rln = V("0.5", "M#S258");
         f.Um_Rln = V("1000", "V");
         f.Uiso = V("1000", "V");
         f.Lim = V("1", "M#S258");
         f.Time = V("60", "s");
         f.DAR = V("1.4", "");
         f.PI = V("2", "");
         f.R60 = V("3", "G#S258");
     },
     {"X#PR#L1{Funct_ISO_PV}#CR#AR#K020", "X#PR#L2R: 0.5M#S258  Um: 1000V", "X#PL#L3Uiso: 1000V",
      "X#PL#L3{text559}: 1M#S258", "X#PL#L3Time: 60s", "X#PL#L2DAR: 1.4", "X#PL#L2PI: 2",
      "X#PL#L2R60: 3G#S258"}},
    {"Code55PairAndNoMainLine",
     "55",
     [](TResultsData& r) {
         auto& f = r.Funct_ISO;
         f.Status = 0;
         // SubFunct 12 adds " L/L" and prints R1R2 with Um_R1R2. A Lim of "-" prints no limit
         // line, and Uiso is unset, so it prints empty.
         f.SubFunct = 12;
         f.R1R2 = V("99", "M#S258");
         f.Um_R1R2 = V("500", "V");
         f.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_R-ISO} L/L#Cb#AR#K023", "X#PR#L2R: 99M#S258  Um: 500V", "X#PL#L3Uiso: "}},
    {"Code55SubFunctionWithoutMainLine",
     "55",
     [](TResultsData& r) {
         r.Funct_ISO.Status = 0;
         // SubFunct 5 expects no R line, only the headline and an empty Uiso.
         r.Funct_ISO.SubFunct = 5;
         r.Funct_ISO.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_R-ISO}#Cb#AR#K023", "X#PL#L3Uiso: "}},
    {"Code56LowOhm",
     "56",
     [](TResultsData& r) {
         auto& f = r.Funct_CONT;
         // SubFunct 1 prints R, R+ and R-, then the limit.
         f.SubFunct = 1;
         f.Status = 0;
         f.R = V("0.2", "#S258");
         f.Rpls = V("0.2", "#S258");
         f.Rmns = V("0.21", "#S258");
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1{Funct_R-LowOhm}#Cb#AR#K023", "X#PR#L2R: 0.2#S258", "X#PR#L3R+: 0.2#S258",
      "X#PR#L3R-: 0.21#S258", "X#PL#L3{text559}: 2#S258"}},
    {"Code56Continuity",
     "56",
     [](TResultsData& r) {
         // SubFunct 0 uses the {Funct_CONT} headline. A "-" limit leaves only the R line.
         r.Funct_CONT.SubFunct = 0;
         r.Funct_CONT.Status = 1;
         r.Funct_CONT.R = V("5", "#S258");
         r.Funct_CONT.Lim = V("-", "");
     },
     {"X#PR#L1{Funct_CONT}#CR#AR#K020", "X#PR#L2R: 5#S258"}},
    {"Code56OtherMode",
     "56",
     [](TResultsData& r) {
         // SubFunct 2 yields a headline with no function name and nothing after it.
         r.Funct_CONT.SubFunct = 2;
         r.Funct_CONT.Status = 0;
     },
     {"X#PR#L1#Cb#AR#K023"}},
    {"Code57FourWire",
     "57",
     [](TResultsData& r) {
         auto& f = r.Funct_EARTH;
         f.Status = 0;
         // SubFunct 0 heads with "#K308: {Funct_4WIRE}" and prints R, Rc, Rp and the limit.
         f.SubFunct = 0;
         f.R = V("12", "#S258");
         f.Rc = V("100", "#S258");
         f.Rp = V("200", "#S258");
         f.Lim = V("20", "#S258");
     },
     {"X#PR#L1#K308: {Funct_4WIRE}#Cb#AR#K023", "X#PR#L2R: 12#S258", "X#PR#L3Rc: 100#S258",
      "X#PR#L3Rp: 200#S258", "X#PL#L3{text559}: 20#S258"}},
    {"Code57SpecificResistanceNoDistance",
     "57",
     [](TResultsData& r) {
         auto& f = r.Funct_EARTH;
         // Status 5 gives the ending "#Cb#AR#K000". Dist "-" drops the distance line. Lim is set,
         // yet the expected lines have no limit line.
         f.Status = 5;
         f.SubFunct = 3;
         f.ro = V("150", "#S258m");
         f.Dist = V("-", "m");
         f.Lim = V("20", "#S258");
     },
     {"X#PR#L1#K308: #S274#Cb#AR#K000", "X#PR#L2#S274: 150#S258m", "X#PR#L3Rc: ", "X#PR#L3Rp: "}},
    {"Code57TwoPole",
     "57",
     [](TResultsData& r) {
         auto& f = r.Funct_EARTH;
         f.Status = 0;
         // SubFunct 2 heads with "#K342". A "-" limit leaves only R.
         f.SubFunct = 2;
         f.R = V("12", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K308: #K342#Cb#AR#K023", "X#PR#L2R: 12#S258"}},
    {"Code57OtherSubFunction",
     "57",
     [](TResultsData& r) {
         r.Funct_EARTH.Status = 1;
         // SubFunct 5 leaves the headline with "#K308: " followed directly by the status codes.
         r.Funct_EARTH.SubFunct = 5;
     },
     {"X#PR#L1#K308: #CR#AR#K020"}},
    // A one-clamp record carries no clamp currents: it names no clamp.
    {"Code58OneClampNamesNoClamp",
     "58",
     [](TResultsData& r) {
         auto& f = r.Funct_CURRENT;
         f.Status = 0;
         f.SubFunct = 0;
         f.I = V("3.2", "A");
         f.Lim = V("5", "A");
     },
     {"X#PR#L1#K309#Cb#AR#K023", "X#PR#L2I: 3.2A", "X#PL#L3{text559}: 5A"}},
    {"Code58OnlySecondClamp",
     "58",
     [](TResultsData& r) {
         auto& f = r.Funct_CURRENT;
         f.Status = 0;
         // With I1 at "-" and I2 set, only C2 is named, and the reading prints under the plain
         // label I.
         f.SubFunct = 1;
         f.I1 = V("-", "A");
         f.I2 = V("2", "A");
     },
     {"X#PR#L1#K309  C2#Cb#AR#K023", "X#PR#L2I: 2A"}},
    {"Code58BothClamps",
     "58",
     [](TResultsData& r) {
         auto& f = r.Funct_CURRENT;
         f.Status = 1;
         // With both clamps set, the headline names "C1,C2" and each current keeps its own label.
         f.SubFunct = 1;
         f.I1 = V("1", "A");
         f.I2 = V("2", "A");
     },
     {"X#PR#L1#K309  C1,C2#CR#AR#K020", "X#PR#L2I1: 1A", "X#PR#L2I2: 2A"}},
    {"Code58FirstClampOnly",
     "58",
     [](TResultsData& r) {
         auto& f = r.Funct_CURRENT;
         f.Status = 0;
         f.SubFunct = 1;
         // I2 is unset, not "-", and still only C1 is named.
         f.I1 = V("1", "A");
     },
     {"X#PR#L1#K309  C1#Cb#AR#K023", "X#PR#L2I: 1A"}},
};

// The table is handed to the macro from BuilderTestSupport.h under the name Codes51To58Cases.
QUENDRAL_BUILD_TABLE(Codes51To58Cases, kCases);

}  // namespace
}  // namespace quendral
