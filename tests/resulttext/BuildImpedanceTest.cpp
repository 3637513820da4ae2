// Codes 4, 104, 5 and 105: line and loop impedance.
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::TBuildCase;
using testing_support::V;

// Fills the fields that the code 4 cases share. Status 0 gives the title tail "#Cb#AR#K023", and
// System 1 gives the closing "{System_7} {Unit_SYS-TN/TT}" row. Z goes at level 2, and Isc, R and
// Xl go at level 3. Cases that set System to 0 lose the closing system row.
void lineBasics(TFunct_ZLINE& f) {
    f.Status = 0;
    f.System = 1;
    f.Z = V("0.45", "#S258");
    f.Isc = V("511", "A");
    f.R = V("0.4", "#S258");
    f.Xl = V("0.1", "#S258");
}

// Each entry holds a case name, the function code, a filler for TResultsData and the lines
// expected in order. A trailing string, where present ("VORNELIX", "Aus", "NEWZELAND", "TUVO"),
// changes which rows appear, as the paired cases show.
const std::vector<TBuildCase> kCases = {
    {"Code4WithFuseEu",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // FuseType comes out left-aligned ("#PL") under text582. Fuse_I, Fuse_t and Isc_lim stay
         // right-aligned under text536, text537 and Quant_Isc_lim.
         f.FuseType = "gG";
         f.Fuse_I = V("16", "A");
         f.Fuse_t = V("0.4", "s");
         f.Isc_lim = V("80", "A");
         // Z_lim is filled, yet the expected lines hold no Z_lim row; the only limit shown is
         // Isc_lim.
         f.Z_lim = V("2.8", "#S258");
     },
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PL#L3{text582}: gG", "X#PR#L3{text536}: 16A",
      "X#PR#L3{text537}: 0.4s", "X#PR#L3{Quant_Isc_lim}: 80A",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code4WithFuseVornelix",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // The data is as above but without Fuse_t and Isc_lim, and with the "VORNELIX" string. No
         // fuse-time row is written, and Z_lim now appears as its own row.
         f.FuseType = "B";
         f.Fuse_I = V("16", "A");
         f.Z_lim = V("2.8", "#S258");
     },
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PL#L3{text582}: B", "X#PR#L3{text536}: 16A",
      "X#PR#L3Z_lim: 2.8#S258", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"},
     "VORNELIX"},
    {"Code4NoFuseTypeMarkedCurrent",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // System 0 leaves out the closing system row.
         f.System = 0;
         // With the current set to the marker text, the fuse-current row keeps it as sent, but the
         // Z_lim row is dropped. The next case, with "16", does show Z_lim. No FuseType means no
         // text582 row in either case.
         f.Fuse_I = V("#S272#S272#S272", "A");
         f.Z_lim = V("2.8", "#S258");
     },
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PR#L3{text536}: #S272#S272#S272A"}},
    {"Code4NoFuseTypeNumericCurrent",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         f.System = 0;
         f.Fuse_I = V("16", "A");
         f.Z_lim = V("2.8", "#S258");
     },
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PR#L3{text536}: 16A",
      "X#PR#L3Z_lim: 2.8#S258"}},
    {"Code4NoValueFuseKeepsMaxima",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // SubFunct 1 turns the title into "#K304: m#S258 L-N" and adds the IscMaxLN, IscMinLN and
         // IscStd rows. Status 1 gives the tail "#CR#AR#K020".
         f.SubFunct = 1;
         f.Status = 1;
         // FuseType set to the marker text suppresses every fuse row, even the text536 row for the
         // filled Fuse_I.
         f.FuseType = "#S272#S272#S272";
         f.Fuse_I = V("16", "A");
         f.IscMaxLN = V("600", "A");
         f.IscMinLN = V("400", "A");
         f.IscStd = V("500", "A");
     },
     {"X#PR#L1#K304: m#S258 L-N#CR#AR#K020", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PR#L3IscMaxLN: 600A", "X#PR#L3IscMinLN: 400A",
      "X#PR#L3IscStd: 500A", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code4ThreePhaseMaxima",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // SubFunct 2 titles the block "L-L" and writes all five three- and two-phase maxima rows.
         // Only IscMax3ph is filled, so the other four come out with nothing after the colon.
         f.SubFunct = 2;
         f.System = 0;
         f.FuseType = "#S272#S272#S272";
         f.IscMax3ph = V("1", "kA");
     },
     {"X#PR#L1#K304: m#S258 L-L#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PR#L3IscMax3ph: 1kA",
      "X#PR#L3IscMin3ph: ", "X#PR#L3IscMax2ph: ", "X#PR#L3IscMin2ph: ", "X#PR#L3IscStd: "}},
    {"Code4VoltageDrop",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         // SubFunct 17 adds " dU" to the title and puts dU at level 2. Z drops to level 3,
         // followed by Zref and dU_lim, and the R and Xl that lineBasics filled are not written.
         f.SubFunct = 17;
         f.dU = V("1.2", "%");
         f.dU_lim = V("4", "%");
         f.Z_ref = V("0.2", "#S258");
         f.FuseType = "C";
         f.Fuse_I = V("10", "A");
     },
     {"X#PR#L1#K304 dU#Cb#AR#K023", "X#PR#L2dU: 1.2%", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3Z: 0.45#S258", "X#PR#L3Zref: 0.2#S258", "X#PR#L3dU_lim: 4%", "X#PL#L3{text582}: C",
      "X#PR#L3{text536}: 10A", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code4FuseTypeIsEscaped",
     "4",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         lineBasics(f);
         f.System = 0;
         // A '#' inside the fuse type is doubled on output ("gG#CR" becomes "gG##CR"), so it stays
         // apart from codes such as the "#CR" in the status tails.
         f.FuseType = "gG#CR";
         f.Isc_lim = V("80", "A");
     },
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.45#S258", "X#PR#L3{Quant_Isc}: 511A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.1#S258", "X#PL#L3{text582}: gG##CR",
      "X#PR#L3{Quant_Isc_lim}: 80A"}},
    {"Code104ResistanceLayout",
     "104",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 0;
         // System 4 with SubFunct 4 gives the "{Funct_R-LINE} L2/N" title and the Unit_SYS-RV63
         // row. Z is printed under the label R, and Isc_lim appears as a left-aligned text559 row
         // instead of under Quant_Isc_lim.
         f.System = 4;
         f.SubFunct = 4;
         f.Z = V("0.8", "#S258");
         f.Isc = V("80", "A");
         f.FuseType = "B";
         f.Fuse_I = V("16", "A");
         f.Fuse_t = V("0.4", "s");
         f.Isc_lim = V("80", "A");
     },
     {"X#PR#L1{Funct_R-LINE} L2/N#Cb#AR#K023", "X#PR#L2R: 0.8#S258", "X#PR#L3{Quant_Isc}: 80A",
      "X#PL#L3{text559}: 80A", "X#PL#L3{text582}: B", "X#PR#L3{text536}: 16A",
      "X#PR#L3{text537}: 0.4s", "X#PR#L3{System_7} {Unit_SYS-RV63}"}},
    {"Code104NoFuseData",
     "104",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 1;
         f.System = 1;
         f.Z = V("0.8", "#S258");
         // FuseType "*F" writes no fuse rows at all. The Quant_Isc row still appears, though Isc
         // is empty.
         f.FuseType = "*F";
     },
     {"X#PR#L1{Funct_Z-LINE}#CR#AR#K020", "X#PR#L2Z: 0.8#S258",
      "X#PR#L3{Quant_Isc}: ", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code104EmptyFuseTypeAus",
     "104",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLINE;
         f.Status = 0;
         // With no SubFunct and System 0 under "Aus", the title carries no function text and no
         // level-2 row is written. The empty fuse rows are all written, and Z_lim goes under
         // text559.
         f.System = 0;
         f.Z_lim = V("1.4", "#S258");
     },
     {"X#PR#L1#Cb#AR#K023", "X#PR#L3{Quant_Isc}: ", "X#PL#L3{text559}: 1.4#S258",
      "X#PL#L3{text582}: ", "X#PR#L3{text536}: ", "X#PR#L3{text537}: "},
     "Aus"},
    {"Code5LoopEu",
     "5",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 0;
         f.System = 1;
         f.SubFunct = 0;
         f.Z = V("0.6", "#S258");
         f.Isc = V("383", "A");
         f.R = V("0.55", "#S258");
         f.Xl = V("0.05", "#S258");
         // For code 5 with SubFunct 0, an extra left-aligned text583 row carries {text539} before
         // the fuse rows.
         f.FuseType = "gG";
         f.Fuse_I = V("16", "A");
         f.Isc_lim = V("80", "A");
     },
     {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z: 0.6#S258", "X#PR#L3{Quant_Isc}: 383A",
      "X#PR#L3R: 0.55#S258", "X#PR#L3Xl: 0.05#S258", "X#PL#L3{text583}: {text539}",
      "X#PL#L3{text582}: gG", "X#PR#L3{text536}: 16A", "X#PR#L3{Quant_Isc_lim}: 80A",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code5OtherSubFunctionEmptyTestKind",
     "5",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 0;
         // System 3 and SubFunct 3 under "NEWZELAND" list Z1 and Z2 at level 2, then Isc1 and
         // Isc2. The text583 row is written with nothing after the colon, and the system row names
         // Unit_SYS-RV55.
         f.System = 3;
         f.SubFunct = 3;
         f.Z1 = V("1", "#S258");
         f.Z2 = V("2", "#S258");
         f.Isc1 = V("55", "A");
         f.Isc2 = V("27", "A");
         f.FuseType = "B";
         f.Z_lim = V("2.3", "#S258");
     },
     {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z1: 1#S258", "X#PR#L2Z2: 2#S258", "X#PR#L3Isc1: 55A",
      "X#PR#L3Isc2: 27A", "X#PL#L3{text583}: ", "X#PL#L3{text582}: B", "X#PR#L3Z_lim: 2.3#S258",
      "X#PR#L3{System_7} {Unit_SYS-RV55}"},
     "NEWZELAND"},
    {"Code5TuvoSeriesResistance",
     "5",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 0;
         f.System = 1;
         // SubFunct 12 under "TUVO" replaces the fuse rows with the "{Test_6} Rs(RCD)" block. The
         // RCD row shows 30 without its mA unit, Rlim keeps its unit, and Uc_lim is labelled Uc.
         // FuseType gG is not written.
         f.SubFunct = 12;
         f.Z = V("0.6", "#S258");
         f.FuseType = "gG";
         f.RCD = V("30", "mA");
         f.Rlim = V("1666", "#S258");
         f.Uc_lim = V("50", "V");
     },
     {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z: 0.6#S258", "X#PR#L3{Quant_Isc}: ", "X#PR#L3R: ",
      "X#PR#L3Xl: ", "X#PL#L3{Test_6} Rs(RCD)", "X#PL#L3RCD: 30", "X#PL#L3Rlim: 1666#S258",
      "X#PL#L3Uc: 50V", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"},
     "TUVO"},
    {"Code5TuvoMaxima",
     "5",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         // Under "TUVO", SubFunct 1 titles the block "L-PE". With Status 1 no Z row is written,
         // the fuse rows appear even when empty, and Ub closes the list after the three L-PE
         // maxima rows.
         f.Status = 1;
         f.System = 0;
         f.SubFunct = 1;
         f.FuseType = "B";
         f.Isc_lim = V("80", "A");
         f.IscMaxLPE = V("500", "A");
         f.Ub = V("20", "V");
     },
     {"X#PR#L1#K305: m#S258 L-PE#CR#AR#K020", "X#PL#L3{text582}: B",
      "X#PR#L3{text536}: ", "X#PR#L3{text537}: ", "X#PR#L3{Quant_Isc_lim}: 80A",
      "X#PR#L3IscMaxLPE: 500A", "X#PR#L3IscMinLPE: ", "X#PR#L3IscStd: ", "X#PR#L3Ub: 20V"},
     "TUVO"},
    {"Code105ZsRcdPair",
     "105",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         f.Status = 0;
         f.System = 2;
         // SubFunct 10 with System 2 gives the "{Funct_ZsRCD} L2/PE" title and Unit_SYS-IT. As
         // with code 104, "*F" leaves out every fuse row.
         f.SubFunct = 10;
         f.Z = V("0.9", "#S258");
         f.Isc = V("255", "A");
         f.FuseType = "*F";
     },
     {"X#PR#L1{Funct_ZsRCD} L2/PE#Cb#AR#K023", "X#PR#L2Z: 0.9#S258", "X#PR#L3{Quant_Isc}: 255A",
      "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code105ResistanceLayout",
     "105",
     [](TResultsData& r) {
         auto& f = r.Funct_ZLOOP;
         // Status 2 yields the tail "#CR#AR#K024", and System 5 names Unit_SYS-PP230. SubFunct 6
         // prints each R row straight before its own Isc row (R1, Isc1, R2, Isc2), unlike the
         // grouped Z1, Z2, Isc1, Isc2 order of the code 5 case above.
         f.Status = 2;
         f.System = 5;
         f.SubFunct = 6;
         f.Z1 = V("1", "#S258");
         f.Isc1 = V("55", "A");
         f.Z2 = V("2", "#S258");
         f.Isc2 = V("27", "A");
         f.FuseType = "C";
         f.Isc_lim = V("50", "A");
         f.Fuse_I = V("6", "A");
         f.Fuse_t = V("5", "s");
     },
     {"X#PR#L1{Funct_R-LOOP}#CR#AR#K024", "X#PR#L2R1: 1#S258", "X#PR#L3Isc1: 55A",
      "X#PR#L2R2: 2#S258", "X#PR#L3Isc2: 27A", "X#PL#L3{text559}: 50A", "X#PL#L3{text582}: C",
      "X#PR#L3{text536}: 6A", "X#PR#L3{text537}: 5s", "X#PR#L3{System_7} {Unit_SYS-PP230}"}},
};

QUENDRAL_BUILD_TABLE(ImpedanceCases, kCases);

}  // namespace
}  // namespace quendral
