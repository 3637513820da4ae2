// Line impedance (4, 104, 52), loop impedance (5, 105, 53) and RCD (6, 106,
// 54) records, with the market-variant limit rule and the layout versions.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// Table-driven decode tests for line impedance, loop impedance and RCD records, filling
// Funct_ZLINE, Funct_ZLOOP and Funct_RCD respectively. Each DecodeCase holds a name, the
// semicolon-separated "F;" record text, a numeric member (the RCD cases name it the layout
// version), a market string and a lambda that fills the expected TResultsData. Some cases also
// carry a trailing true, always on cases whose names mention unknown content. Fields are counted
// from the leading F as f1, so f2 is the record code, f3 the sub-function text and f4 the status.
// Each test builds its table and hands every entry to CheckCase in order.
TEST(DecodeLineImpedance, Cases) {
    // Only fields the lambda touches differ from the default record, so a field left out of a
    // lambda is expected to stay untouched.
    const std::vector<DecodeCase> cases = {
        {"104 sub-function 98 with L-N maxima",
         "F;104;98;0;B;16A;0.4s;80;0.5k;460;0.4;0.2;500;"
         "300;400;x;1;2;",
         0, "",
         [](TResultsData& r) {
             // For code 104 with wire sub-function 98, the f9 text "0.5k" splits into Value "0.5"
             // and unit "k#S258". The f6 and f7 texts "16A" and "0.4s" split into units A and s.
             auto& z = r.Funct_ZLINE;
             // Wire text 98 is expected as SubFunct 9, so SubFunct is mapped rather than copied.
             z.SubFunct = 9;
             z.Status = 0;
             // In the 104 layout the System comes from f18 ("2"); the x in f16 is expected to
             // leave no trace, and the case has no trailing true.
             z.System = 2;
             z.FuseType = "B";
             z.Fuse_I = V("16", "A");
             z.Fuse_t = V("0.4", "s");
             // With fuse type B and the empty market string, f8 lands in Isc_lim; compare the
             // NEWZELAND and Aus cases below.
             z.Isc_lim.Value = "80";
             z.Z = V("0.5", "k#S258");
             z.Isc.Value = "460";
             z.R.Value = "0.4";
             z.Xl.Value = "0.2";
             // f13 to f15 fill the L-N maximum, minimum and IscStd in that wire order.
             z.IscMaxLN.Value = "500";
             z.IscMinLN.Value = "300";
             z.IscStd.Value = "400";
         }},
        {"4 reads 4 to 9 as sub-function 0; System from f14", "F;4;7;0;;16;0.4;2.3;0.5;460;;;;1;",
         0, "",
         [](TResultsData& r) {
             // SubFunct is not set, so wire sub-function 7 on code 4 is expected to leave it at
             // its default, like 0.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             // Here System is read from f14 ("1"), unlike the f18 position used for code 104.
             z.System = 1;
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Z_lim.Value = "2.3";  // no fuse type: an impedance limit
             z.Z.Value = "0.5";
             z.Isc.Value = "460";
         }},
        {"4 with sub-function 16 is unknown", "F;4;16;0;B;", 0, "",
         [](TResultsData& r) {
             // The sub-function is rejected, yet Status and FuseType are still expected from f4
             // and f5, together with the trailing true.
             r.Funct_ZLINE.Status = 0;
             r.Funct_ZLINE.FuseType = "B";
         },
         true},
        {"4 with a sub-function that is no number is unknown", "F;4;x;0;", 0, "",
         [](TResultsData& r) { r.Funct_ZLINE.Status = 0; }, true},
        {"fuse type B gives a current limit", "F;4;0;0;B;16;0.4;80;", 0, "",
         [](TResultsData& r) {
             // Baseline for the market rule: fuse type B, empty market, f8 "80" goes to Isc_lim.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
         }},
        {"NEWZELAND gives an impedance limit", "F;4;0;0;B;16;0.4;2.3;", 0, "NEWZELAND",
         [](TResultsData& r) {
             // The same record shape under market NEWZELAND sends f8 to Z_lim instead of Isc_lim.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Z_lim.Value = "2.3";
         }},
        {"Aus gives an impedance limit", "F;4;0;0;B;16;0.4;2.3;", 0, "Aus",
         [](TResultsData& r) {
             // Market "Aus" behaves like NEWZELAND and puts f8 into Z_lim.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Z_lim.Value = "2.3";
         }},
        {"AUS is compared case-sensitively", "F;4;0;0;B;16;0.4;80;", 0, "AUS",
         [](TResultsData& r) {
             // Market "AUS" differs from "Aus" only in case and still expects Isc_lim, so a change
             // to case-insensitive matching would break this case.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
         }},
        {"voltage drop", "F;104;3;0;B;16;0.4;4%;1.2%;460;0.5;0.3;;;;;;1;", 0, "",
         [](TResultsData& r) {
             auto& z = r.Funct_ZLINE;
             // Sub-function 3 on code 104 maps to SubFunct 17, with f8 and f9 read as voltage-drop
             // limit and value. f8 "4%" stays whole in dU_lim.Value, while f9 "1.2%" splits into
             // "1.2" and unit "%".
             z.SubFunct = 17;
             z.Status = 0;
             z.System = 1;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.dU_lim.Value = "4%";
             z.dU = V("1.2", "%");
             // In this layout Isc comes from f10 and Z from f11, the reverse of the sub-function
             // 98 order where Z is f9.
             z.Isc.Value = "460";
             z.Z.Value = "0.5";
             z.Z_ref.Value = "0.3";
         }},
        {"three-phase currents, f20 is unknown",
         "F;4;2;0;C;20;5;100;0.1;2k;0.1;0.05;1;2;3;4;5;;2;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 2 on code 4 passes through as SubFunct 2, and f13 to f17 fill the
             // three- and two-phase maxima and minima, then IscStd. The x in f20 makes this a
             // trailing-true case.
             auto& z = r.Funct_ZLINE;
             z.SubFunct = 2;
             z.Status = 0;
             z.System = 2;
             z.FuseType = "C";
             z.Fuse_I.Value = "20";
             z.Fuse_t.Value = "5";
             z.Isc_lim.Value = "100";
             z.Z.Value = "0.1";
             // On Isc the k suffix becomes unit "kA": "2k" yields Value "2", unit "kA". On Z the
             // same suffix gives "k#S258".
             z.Isc = V("2", "kA");
             z.R.Value = "0.1";
             z.Xl.Value = "0.05";
             z.IscMax3ph.Value = "1";
             z.IscMin3ph.Value = "2";
             z.IscMax2ph.Value = "3";
             z.IscMin2ph.Value = "4";
             z.IscStd.Value = "5";
         },
         true},
        {"52 with sub-function 16 is voltage drop on L1-N",
         "F;52;16;0;B;16;0.4;80;0.5;460;4;1.2;0.3;", 0, "",
         [](TResultsData& r) {
             auto& z = r.Funct_ZLINE;
             // Code 52 maps sub-function 16 to SubFunct 10. No system field is read; System 1 is
             // expected. f11 to f13 give dU_lim, dU and Z_ref, and unsuffixed values stay Value
             // only.
             z.SubFunct = 10;
             z.Status = 0;
             z.System = 1;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
             z.Z.Value = "0.5";
             z.Isc.Value = "460";
             z.dU_lim.Value = "4";
             z.dU.Value = "1.2";
             z.Z_ref.Value = "0.3";
         }},
        {"52 without a fuse type still gives a current limit",
         "F;52;0;0;;16;0.4;80;0.5;460;1k;2k;3k;", 0, "",
         [](TResultsData& r) {
             // An empty fuse type on code 52 still yields Isc_lim, unlike code 4, where it yields
             // Z_lim. f11 to f13 ("1k", "2k", "3k") become Isc038, Isc076 and Isc115 with unit kA.
             auto& z = r.Funct_ZLINE;
             z.Status = 0;
             z.System = 1;
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
             z.Z.Value = "0.5";
             z.Isc.Value = "460";
             z.Isc038 = V("1", "kA");
             z.Isc076 = V("2", "kA");
             z.Isc115 = V("3", "kA");
         }},
        {"52 record without fields is a TN/TT one", "F;52;", 0, "",
         [](TResultsData& r) { r.Funct_ZLINE.System = 1; }},
    };
    // Every entry goes through the same CheckCase, so a new layout needs only a new row. The final
    // bare "F;52;" row shows that System 1 for code 52 comes from no field.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeLoopImpedance, Cases) {
    const std::vector<DecodeCase> cases = {
        {"105 without fuse type gives the impedance limit",
         "F;105;0;0;1;;;;1.5;0.8;290;0.7;0.2;;1;2;50;9;", 0, "",
         [](TResultsData& r) {
             // In loop records the System is f5, before the fuse type. With f6 empty, f9 goes to
             // Z_lim; f15 to f17 fill IscMinLPE, IscStd and Ub. f18 "9" is not placed, and the
             // case has no trailing true.
             auto& z = r.Funct_ZLOOP;
             z.Status = 0;
             z.System = 1;
             z.Z_lim.Value = "1.5";
             z.Z.Value = "0.8";
             z.Isc.Value = "290";
             z.R.Value = "0.7";
             z.Xl.Value = "0.2";
             z.IscMinLPE.Value = "1";
             z.IscStd.Value = "2";
             z.Ub.Value = "50";
         }},
        {"5 with a two-conductor system", "F;5;0;0;3;B;16;0.4;80;1.2k;1.3k;1k;2k;", 0, "",
         [](TResultsData& r) {
             // System 3 selects the two-conductor layout. f10 and f11 keep "1.2k" and "1.3k" whole
             // in Z1 and Z2, while f12 and f13 split into kA for Isc1 and Isc2.
             auto& z = r.Funct_ZLOOP;
             z.Status = 0;
             z.System = 3;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
             z.Z1.Value = "1.2k";
             z.Z2.Value = "1.3k";
             z.Isc1 = V("1", "kA");
             z.Isc2 = V("2", "kA");
         }},
        {"5 with System 255 places no impedance", "F;5;0;0;255;B;16;0.4;80;1;2;3;4;", 0, "",
         [](TResultsData& r) {
             // System text 255 is expected as System 6, and f10 to f13 are placed nowhere, with no
             // trailing true.
             auto& z = r.Funct_ZLOOP;
             z.Status = 0;
             z.System = 6;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
         }},
        {"5 sub-function 12 is the series resistance", "F;5;9;0;1;30;1667;50;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 9 maps to SubFunct 12. f6 to f9 fill RCD, Rlim, Uc_lim and Z_lim in
             // that order, and Z_lim keeps the non-numeric "x" as it stands.
             auto& z = r.Funct_ZLOOP;
             z.SubFunct = 12;
             z.Status = 0;
             z.System = 1;
             z.RCD.Value = "30";
             z.Rlim.Value = "1667";
             z.Uc_lim.Value = "50";
             z.Z_lim.Value = "x";
         }},
        {"5 sub-function text 2 is 1, with IscMaxLPE; f19 unknown",
         "F;5;2;1;2;C;10;5;50;1;230;1;0.1;900;100;500;25;;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 2 maps to SubFunct 1 and status 1 stays 1. f14 "900" fills
             // IscMaxLPE, which was empty in the 105 case, and f19 "x" sets the trailing true.
             auto& z = r.Funct_ZLOOP;
             z.SubFunct = 1;
             z.Status = 1;
             z.System = 2;
             z.FuseType = "C";
             z.Fuse_I.Value = "10";
             z.Fuse_t.Value = "5";
             z.Isc_lim.Value = "50";
             z.Z.Value = "1";
             z.Isc.Value = "230";
             z.R.Value = "1";
             z.Xl.Value = "0.1";
             z.IscMaxLPE.Value = "900";
             z.IscMinLPE.Value = "100";
             z.IscStd.Value = "500";
             z.Ub.Value = "25";
         },
         true},
        {"5 sub-function text 4 is unknown", "F;5;4;0;", 0, "",
         [](TResultsData& r) { r.Funct_ZLOOP.Status = 0; }, true},
        {"53 sub-function text 0 is unknown", "F;53;0;0;B;16;0.4;80;0.5;460;", 0, "",
         [](TResultsData& r) {
             // Code 53 has no system field and expects System 1, with the fuse type at f5. The
             // sub-function is rejected, yet f5 to f10 are still placed.
             auto& z = r.Funct_ZLOOP;
             z.Status = 0;
             z.System = 1;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Isc_lim.Value = "80";
             z.Z.Value = "0.5";
             z.Isc.Value = "460";
         },
         true},
        {"53 VORNELIX", "F;53;2;2;B;16;0.4;1.4;0.5;460;0.4;0.1;", 0, "VORNELIX",
         [](TResultsData& r) {
             // Market VORNELIX with fuse type B sends f8 to Z_lim, like NEWZELAND and Aus.
             // Sub-function 2 maps to SubFunct 4, and status 2 becomes Status 1.
             auto& z = r.Funct_ZLOOP;
             z.SubFunct = 4;
             z.Status = 1;
             z.System = 1;
             z.FuseType = "B";
             z.Fuse_I.Value = "16";
             z.Fuse_t.Value = "0.4";
             z.Z_lim.Value = "1.4";
             z.Z.Value = "0.5";
             z.Isc.Value = "460";
             z.R.Value = "0.4";
             z.Xl.Value = "0.1";
         }},
    };
    // Same CheckCase loop as the line-impedance table.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeRcd, Cases) {
    const std::vector<DecodeCase> cases = {
        {"6 trip current on L1; f15 ignored, f12 unknown", "F;6;16;0;1;30m;AC;50;21m;10;25m;x;;;;",
         0, "",
         [](TResultsData& r) {
             // Code 6 maps sub-function 16 to SubFunct 10. The m suffix depends on the field:
             // "30m" and "21m" become mA on Idn and I, and "25m" becomes ms on t. f12 "x" gives
             // the trailing true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 10;
             c.Status = 0;
             c.System = 1;
             c.Idn = V("30", "mA");
             c.RcdType = "AC";
             c.Ulim.Value = "50";
             c.I = V("21", "mA");
             c.Uci.Value = "10";
             c.t = V("25", "ms");
         },
         true},
        {"6 trip time", "F;6;0;0;1;30;A;x1;50;25m;4;", 0, "",
         [](TResultsData& r) {
             // Sub-function 0 inserts Multiplier at f8 as a plain string, shifting Ulim, t and Uc
             // to f9 to f11. "30" without a suffix stays Value only.
             auto& c = r.Funct_RCD;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "A";
             c.Multiplier = "x1";
             c.Ulim.Value = "50";
             c.t = V("25", "ms");
             c.Uc.Value = "4";
         }},
        {"6 automatic test", "F;6;2;0;1;30;AC;50;10m;11m;12m;13m;14m;15m;3;16m;17m;", 0, "",
         [](TResultsData& r) {
             // The wire order is t12, t1 and t5 pairs, then Uc at f15, then the t2 pair at f16 and
             // f17, so Uc sits between the time pairs.
             auto& c = r.Funct_RCD;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Ulim.Value = "50";
             c.t12_0 = V("10", "ms");
             c.t12_180 = V("11", "ms");
             c.t1_0 = V("12", "ms");
             c.t1_180 = V("13", "ms");
             c.t5_0 = V("14", "ms");
             c.t5_180 = V("15", "ms");
             c.Uc.Value = "3";
             c.t2_0 = V("16", "ms");
             c.t2_180 = V("17", "ms");
         }},
        {"6 contact voltage, two conductors", "F;6;3;0;4;30;AC;25;1;2;3;4;", 0, "",
         [](TResultsData& r) {
             // With System 4, f9 to f12 fill two conductor pairs: Uc1, Rl1, Uc2 and Rl2.
             auto& c = r.Funct_RCD;
             c.SubFunct = 3;
             c.Status = 0;
             c.System = 4;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Ulim.Value = "25";
             c.Uc1.Value = "1";
             c.Rl1.Value = "2";
             c.Uc2.Value = "3";
             c.Rl2.Value = "4";
         }},
        {"6 contact voltage, one conductor", "F;6;3;0;2;30;AC;25;1;2k;3;4;", 0, "",
         [](TResultsData& r) {
             // System 2 selects the single-conductor fields Uc, Rl and Rmax, with "2k" kept whole.
             // f12 "4" is not placed and raises no trailing true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 3;
             c.Status = 0;
             c.System = 2;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Ulim.Value = "25";
             c.Uc.Value = "1";
             c.Rl.Value = "2k";
             c.Rmax.Value = "3";
         }},
        {"54 auto test, version 1", "F;54;3;0;30m;A;50;1;2;3;4;5;6;7;8;9;a;b;c;d;", 1, "",
         [](TResultsData& r) {
             // Code 54 has no system field and expects System 1, and sub-function 3 maps to
             // SubFunct 2. Under version 1, f8 to f16 run t1, t5, t12, Id pairs, then Uc. f17 to
             // f20 are not placed and the case has no trailing true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Idn = V("30", "mA");
             c.RcdType = "A";
             c.Ulim.Value = "50";
             c.t1_0.Value = "1";
             c.t1_180.Value = "2";
             c.t5_0.Value = "3";
             c.t5_180.Value = "4";
             c.t12_0.Value = "5";
             c.t12_180.Value = "6";
             c.Id_0.Value = "7";
             c.Id_180.Value = "8";
             c.Uc.Value = "9";
         }},
        {"54 version 1, f21 is unknown", "F;54;3;0;30;A;50;1;2;3;4;5;6;7;8;9;a;b;c;d;e;", 0, "",
         [](TResultsData& r) {
             // Numeric member 0 with a 21st field expects the same placement as the version-1 case
             // above, plus the trailing true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "A";
             c.Ulim.Value = "50";
             c.t1_0.Value = "1";
             c.t1_180.Value = "2";
             c.t5_0.Value = "3";
             c.t5_180.Value = "4";
             c.t12_0.Value = "5";
             c.t12_180.Value = "6";
             c.Id_0.Value = "7";
             c.Id_180.Value = "8";
             c.Uc.Value = "9";
         },
         true},
        {"54 auto test, version 2, prefixes as code 6",
         "F;54;3;0;30;A;50;1m;2m;3m;4m;5m;6m;7m;8m;9m;10m;11;12;13;", 2, "",
         [](TResultsData& r) {
             // Version 2 puts the t2 pair at f10 and f11, right after t1. It splits the m suffixes
             // into ms and mA, and adds Uc, Isym380 and Isym379 at f18 to f20.
             auto& c = r.Funct_RCD;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "A";
             c.Ulim.Value = "50";
             c.t1_0 = V("1", "ms");
             c.t1_180 = V("2", "ms");
             c.t2_0 = V("3", "ms");
             c.t2_180 = V("4", "ms");
             c.t5_0 = V("5", "ms");
             c.t5_180 = V("6", "ms");
             c.t12_0 = V("7", "ms");
             c.t12_180 = V("8", "ms");
             c.Id_0 = V("9", "mA");
             c.Id_180 = V("10", "mA");
             c.Uc.Value = "11";
             c.Isym380.Value = "12";
             c.Isym379.Value = "13";
         }},
        {"54 trip time: the second contact voltage wins", "F;54;1;2;30;AC;x1;50;20m;5;6;", 0, "",
         [](TResultsData& r) {
             // Sub-function 1 leaves SubFunct unset and status 2 becomes 1. f10 "5" and f11 "6"
             // both carry contact voltage, and only the later "6" is expected in Uc.
             auto& c = r.Funct_RCD;
             c.Status = 1;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Multiplier = "x1";
             c.Ulim.Value = "50";
             c.t = V("20", "ms");
             c.Uc.Value = "6";
         }},
        {"54 trip current", "F;54;2;0;30;AC;50;22m;10;30m;4;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 2 maps to SubFunct 1. f8 to f11 give I (mA), Uci, t (ms) and Uc, and
             // f12 "x" gives the trailing true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 1;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Ulim.Value = "50";
             c.I = V("22", "mA");
             c.Uci.Value = "10";
             c.t = V("30", "ms");
             c.Uc.Value = "4";
         },
         true},
        {"54 contact voltage, version 2 tail", "F;54;4;0;30;AC;50;3;100;1.6k;;;;;;;;5;;;", 2, "",
         [](TResultsData& r) {
             // Under version 2, sub-function 4 maps to SubFunct 3. f9 and f10 fill Rl and Rmax,
             // and Uc comes from f18 ("5"). f8 "3" is not placed, and the case is trailing-true.
             auto& c = r.Funct_RCD;
             c.SubFunct = 3;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "AC";
             c.Ulim.Value = "50";
             c.Uc.Value = "5";
             c.Rl.Value = "100";
             c.Rmax.Value = "1.6k";
         },
         true},
        {"54 sub-function text 0 is unknown", "F;54;0;0;30;AC;50;", 0, "",
         [](TResultsData& r) {
             // A rejected sub-function still places Idn and RcdType, but f7 "50" is not expected
             // in Ulim.
             auto& c = r.Funct_RCD;
             c.Status = 0;
             c.System = 1;
             c.Idn.Value = "30";
             c.RcdType = "AC";
         },
         true},
    };
    // Same CheckCase loop as the other two tables.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

}  // namespace
}  // namespace quendral::testing
