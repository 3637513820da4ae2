// Voltage (1, 101, 51), insulation (2, 102, 18, 55, 116) and continuity
// (3, 103, 56) records.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// The fields are status, System, a second system field, sub-function, three voltages and
// frequency. Which voltage members are filled depends on the final System.
TEST(DecodeVoltage, Cases) {
    const std::vector<DecodeCase> cases = {
        {"101 IT supply fills the other-supply voltages", "F;101;0;0;2;0;0;231;130;101;49.9;", 0,
         "",
         [](TResultsData& r) {
             // With System 2 the voltages go to U21, U1pe and U2pe. A second system field of "0"
             // leaves System at 2.
             auto& v = r.Funct_VOLT;
             v.Status = 0;
             v.System = 2;
             v.U21.Value = "231";
             v.U1pe.Value = "130";
             v.U2pe.Value = "101";
             v.Freq.Value = "49.9";
         }},
        {"101 TN/TT supply fills L-N, L-PE, N-PE", "F;101;0;0;1;0;0;231;130;101;49.9;", 0, "",
         [](TResultsData& r) {
             // The same record with System 1 fills Uln, Ulpe and Unpe instead.
             auto& v = r.Funct_VOLT;
             v.Status = 0;
             v.System = 1;
             v.Uln.Value = "231";
             v.Ulpe.Value = "130";
             v.Unpe.Value = "101";
             v.Freq.Value = "49.9";
         }},
        {"second system field overrides", "F;1;0;3;2;1;0;230;229;1;50;", 0, "",
         [](TResultsData& r) {
             // The second system field 1 replaces the 2 before it, so the L-N names are used.
             // Status 3 is kept as written.
             auto& v = r.Funct_VOLT;
             v.Status = 3;
             v.System = 1;
             v.Uln.Value = "230";
             v.Ulpe.Value = "229";
             v.Unpe.Value = "1";
             v.Freq.Value = "50";
         }},
        {"second system field 255 leaves the first", "F;1;0;0;2;255;0;230;229;1;50;", 0, "",
         [](TResultsData& r) {
             auto& v = r.Funct_VOLT;
             v.Status = 0;
             v.System = 2;
             v.U21.Value = "230";
             v.U1pe.Value = "229";
             v.U2pe.Value = "1";
             v.Freq.Value = "50";
         }},
        {"second system field 7 is unknown", "F;1;0;0;2;7;", 0, "",
         [](TResultsData& r) {
             // A second system value of 7 stops decoding right after System is stored. Nothing
             // later is placed, and the record is flagged.
             r.Funct_VOLT.Status = 0;
             r.Funct_VOLT.System = 2;
         },
         true},
        {"phase sequence under TN/TT uses the other names", "F;1;0;0;1;0;2;400;399;398;50;", 0, "",
         [](TResultsData& r) {
             // Sub-function 2 fills U21, U1pe and U2pe, even though System 1 would otherwise pick
             // the L-N names.
             auto& v = r.Funct_VOLT;
             v.Status = 0;
             v.System = 1;
             v.SubFunct = 2;
             v.U21.Value = "400";
             v.U1pe.Value = "399";
             v.U2pe.Value = "398";
             v.Freq.Value = "50";
         }},
        {"unknown sub-function places no voltage", "F;1;0;0;1;0;4;400;399;398;50;", 0, "",
         [](TResultsData& r) {
             // Sub-function 4 places no voltage, yet the frequency after the voltages is still
             // stored.
             r.Funct_VOLT.Status = 0;
             r.Funct_VOLT.System = 1;
             r.Funct_VOLT.Freq.Value = "50";
         },
         true},
        {"51 dash rule", "F;51;0;0;1;0;230;---;-1;50;", 0, "",
         [](TResultsData& r) {
             // Code 51 has no second system field, so the sub-function follows System directly.
             // Both "---" and "-1" are stored as a single "-".
             auto& v = r.Funct_VOLT;
             v.Status = 0;
             v.System = 1;
             v.Uln.Value = "230";
             v.Ulpe.Value = "-";
             v.Unpe.Value = "-";
             v.Freq.Value = "50";
         }},
        {"51 IT supply, standard status", "F;51;0;2;2;1;230;-;115;50;", 0, "",
         [](TResultsData& r) {
             // In code 51, status "2" stores rsFail, and a "-" field is kept as "-".
             auto& v = r.Funct_VOLT;
             v.Status = rsFail;
             v.System = 2;
             v.SubFunct = 1;
             v.U21.Value = "230";
             v.U1pe.Value = "-";
             v.U2pe.Value = "115";
             v.Freq.Value = "50";
         }},
        {"51 field 11 is unknown", "F;51;0;1;1;0;230;229;1;50;x;", 0, "",
         [](TResultsData& r) {
             auto& v = r.Funct_VOLT;
             // Status "1" stores rsNoVerdict. The ten fields end with the frequency, so the
             // eleventh is unknown.
             v.Status = rsNoVerdict;
             v.System = 1;
             v.Uln.Value = "230";
             v.Ulpe.Value = "229";
             v.Unpe.Value = "1";
             v.Freq.Value = "50";
         },
         true},
    };
    // Each case is checked against Blank of its code plus the listed changes.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeInsulation, Cases) {
    const std::vector<DecodeCase> cases = {
        {"2 sub-function 0, System from f9, prefix into the unit", "F;2;0;0;500;1M;2.5M;512;1;", 0,
         "",
         [](TResultsData& r) {
             // A prefixed value moves its prefix into Unit ahead of the fixed unit code, so "1M"
             // gives {"1", "M#S258"}. System comes from f9.
             auto& i = r.Funct_ISO;
             i.Status = 0;
             i.System = 1;
             i.Uiso.Value = "500";
             i.Lim = V("1", "M#S258");
             i.Rln = V("2.5", "M#S258");
             i.Um_Rln.Value = "512";
         }},
        {"102 sub-function 0 ignores f9, System from f13", "F;102;0;0;500;1;200;512;1;;;;2;", 0, "",
         [](TResultsData& r) {
             // Code 102 reads System from f13 instead. The "1" at f9 places nothing, and "2" at
             // f13 gives System 2.
             auto& i = r.Funct_ISO;
             i.Status = 0;
             i.System = 2;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.Rln.Value = "200";
             i.Um_Rln.Value = "512";
         }},
        {"2 ignores f13", "F;2;0;0;500;1;200;512;1;;;;2;", 0, "",
         [](TResultsData& r) {
             // Code 2 reads only f9, so f13 is ignored without being flagged.
             auto& i = r.Funct_ISO;
             i.Status = 0;
             i.System = 1;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.Rln.Value = "200";
             i.Um_Rln.Value = "512";
         }},
        {"sub-function text 10 is unknown and places no resistance", "F;2;10;0;500;1M;2.5M;500;", 0,
         "",
         [](TResultsData& r) {
             // Sub-function text 10 has no mapping. Uiso and Lim are placed but no resistance is,
             // and the case is flagged.
             auto& i = r.Funct_ISO;
             i.Status = 0;
             i.Uiso.Value = "500";
             i.Lim = V("1", "M#S258");
         },
         true},
        {"sub-function text 20 is pair L1-N", "F;2;20;0;500;1;>999M;510;", 0, "",
         [](TResultsData& r) {
             // Text 20 stores SubFunct 14 and writes the single pair to R and Um_R. ">999M" keeps
             // ">999" as its value.
             auto& i = r.Funct_ISO;
             i.SubFunct = 14;
             i.Status = 0;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.R = V(">999", "M#S258");
             i.Um_R.Value = "510";
         }},
        {"2 sub-function 3", "F;2;3;1;500;1;10;20;30;501;502;503;2;", 0, "",
         [](TResultsData& r) {
             // With three resistances and three voltages, the System field falls at f13 for code 2
             // as well.
             auto& i = r.Funct_ISO;
             i.SubFunct = 3;
             i.Status = 1;
             i.System = 2;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.Rln.Value = "10";
             i.Rlpe.Value = "20";
             i.Rnpe.Value = "30";
             i.Um_Rln.Value = "501";
             i.Um_Rlpe.Value = "502";
             i.Um_Rnpe.Value = "503";
         }},
        {"102 sub-function 3", "F;102;3;1;500;1;10;20;30;501;502;503;2;", 0, "",
         [](TResultsData& r) {
             // Code 102 decodes this layout exactly as code 2 does.
             auto& i = r.Funct_ISO;
             i.SubFunct = 3;
             i.Status = 1;
             i.System = 2;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.Rln.Value = "10";
             i.Rlpe.Value = "20";
             i.Rnpe.Value = "30";
             i.Um_Rln.Value = "501";
             i.Um_Rlpe.Value = "502";
             i.Um_Rnpe.Value = "503";
         }},
        {"102 sub-function 9, then f14 is unknown", "F;102;9;0;1000;2;1G;2G;3G;1;2;3;4;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 9 fills the R1R2, R1R3 and R2R3 pairs with G prefixes and takes System
             // 4 from f13. The "x" at f14 is therefore unknown.
             auto& i = r.Funct_ISO;
             i.SubFunct = 9;
             i.Status = 0;
             i.System = 4;
             i.Uiso.Value = "1000";
             i.Lim.Value = "2";
             i.R1R2 = V("1", "G#S258");
             i.R1R3 = V("2", "G#S258");
             i.R2R3 = V("3", "G#S258");
             i.Um_R1R2.Value = "1";
             i.Um_R1R3.Value = "2";
             i.Um_R2R3.Value = "3";
         },
         true},
        {"18 mode 0 reads the code-2 layout one field later", "F;18;0;0;4;500;1;10;20;501;502;3;",
         0, "",
         [](TResultsData& r) {
             // Code 18 has its mode in f3, and the sub-function 4 comes from f5. This sub-function
             // fills only the L-PE and N-PE pairs, and System 3 comes from the last field.
             auto& i = r.Funct_ISO;
             i.Mode = 0;
             i.SubFunct = 4;
             i.Status = 0;
             i.System = 3;
             i.Uiso.Value = "500";
             i.Lim.Value = "1";
             i.Rlpe.Value = "10";
             i.Rnpe.Value = "20";
             i.Um_Rlpe.Value = "501";
             i.Um_Rnpe.Value = "502";
         }},
        {"18 mode 1", "F;18;1;2;1M;5k;250;1;a;b;c;d;e;f;", 0, "",
         [](TResultsData& r) {
             // In mode 1, status "2" stays 2, and one resistance is read with its limit and
             // voltage. System comes from f8. The six trailing text fields are not flagged.
             auto& i = r.Funct_ISO;
             i.Mode = 1;
             i.Status = 2;
             i.System = 1;
             i.Lim = V("1", "M#S258");
             i.R = V("5", "k#S258");
             i.Um_R.Value = "250";
         }},
        {"18 mode 2, f15 is unknown", "F;18;2;0;1;7;500;8;501;5;;;;;x;", 0, "",
         [](TResultsData& r) {
             // Mode 2 pairs each resistance with its voltage, L-PE then N-PE, and reads System 5
             // at f10. Four empty fields follow, so "x" at f15 is unknown.
             auto& i = r.Funct_ISO;
             i.Mode = 2;
             i.Status = 0;
             i.System = 5;
             i.Lim.Value = "1";
             i.Rlpe.Value = "7";
             i.Um_Rlpe.Value = "500";
             i.Rnpe.Value = "8";
             i.Um_Rnpe.Value = "501";
         },
         true},
        {"55 sub-function 18 is Roc with time", "F;55;18;2;1000;-;3M;1010;60;2.1;900k;", 0, "",
         [](TResultsData& r) {
             // Code 55 stores sub-function 18 as SubFunct 27 and status "2" as 1. Lim "-" and R60
             // "900k" are kept raw, while Roc moves its prefix into the unit.
             auto& i = r.Funct_ISO;
             i.SubFunct = 27;
             i.Status = 1;
             i.Uiso.Value = "1000";
             i.Lim.Value = "-";
             i.Roc = V("3", "M#S258");
             i.Um_Roc.Value = "1010";
             i.Time.Value = "60";
             i.PI.Value = "2.1";
             i.R60.Value = "900k";
         }},
        {"55 sub-function 8 reads DAR in f9", "F;55;8;0;500;1M;20M;505;1.3;", 0, "",
         [](TResultsData& r) {
             // Sub-function 8 stores SubFunct 14, writes the pair to R and Um_R, and reads DAR
             // from f9.
             auto& i = r.Funct_ISO;
             i.SubFunct = 14;
             i.Status = 0;
             i.Uiso.Value = "500";
             i.Lim = V("1", "M#S258");
             i.R = V("20", "M#S258");
             i.Um_R.Value = "505";
             i.DAR.Value = "1.3";
         }},
        {"116 stores raw values", "F;116;9;0;2.5M;500;3M;1.2;2.0;500;1;", 0, "",
         [](TResultsData& r) {
             // Code 116 keeps every value raw, prefix included, in the order R, Um_R, R60, DAR,
             // PI, Uiso, then System. SubFunct stays at its Blank value despite the "9".
             auto& i = r.Funct_ISO;
             i.Status = 0;
             i.System = 1;
             i.R.Value = "2.5M";
             i.Um_R.Value = "500";
             i.R60.Value = "3M";
             i.DAR.Value = "1.2";
             i.PI.Value = "2.0";
             i.Uiso.Value = "500";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeContinuity, Cases) {
    const std::vector<DecodeCase> cases = {
        {"3 sub-function 1 with System in f9", "F;3;1;0;2;0.5;0.49;0.51;3;;0.1;2;", 0, "",
         [](TResultsData& r) {
             // The limit comes first at f5, then R, Rpls and Rmns. f10 is empty, and Rx reads f11.
             auto& c = r.Funct_CONT;
             c.SubFunct = 1;
             c.Status = 0;
             c.System = 2;
             c.Lim.Value = "2";
             c.R.Value = "0.5";
             c.Rpls.Value = "0.49";
             c.Rmns.Value = "0.51";
             c.Rx.Value = "0.1";
         }},
        {"103 takes the System from f12 alone", "F;103;0;0;2;0.5;3;;;;0.1;1;", 0, "",
         [](TResultsData& r) {
             // Code 103 takes System only from f12, so the "3" at f7 places nothing.
             auto& c = r.Funct_CONT;
             c.Status = 0;
             c.System = 1;
             c.Lim.Value = "2";
             c.R.Value = "0.5";
             c.Rx.Value = "0.1";
         }},
        {"sub-function 2, variant 1 ignores f6 and f7", "F;3;2;0;1;16;50;1;2;0.3;0.4;1;", 0, "",
         [](TResultsData& r) {
             // Variant 1 leaves Fuse_I and Uc blank. Limits and values follow as LimRpe, LimRx,
             // Rpe and Rx.
             auto& c = r.Funct_CONT;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Variant = "1";
             c.LimRpe.Value = "1";
             c.LimRx.Value = "2";
             c.Rpe.Value = "0.3";
             c.Rx.Value = "0.4";
         }},
        {"sub-function 2, variant 0 stores f6 and f7 raw", "F;3;2;0;0;16A;50;1;2;0.3;0.4;1;", 0, "",
         [](TResultsData& r) {
             // Variant 0 stores f6 and f7 as written, "16A" included.
             auto& c = r.Funct_CONT;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Variant = "0";
             c.Fuse_I.Value = "16A";
             c.Uc.Value = "50";
             c.LimRpe.Value = "1";
             c.LimRx.Value = "2";
             c.Rpe.Value = "0.3";
             c.Rx.Value = "0.4";
         }},
        {"sub-function 5 drops the fuse current's prefix", "F;3;5;1;16A;50;1.4;1.2;1.1;2;0.2;1;x;",
         0, "",
         [](TResultsData& r) {
             // Sub-function 5 keeps only the number of "16A". The record's fields end at f12, so
             // "x" at f13 is unknown.
             auto& c = r.Funct_CONT;
             c.SubFunct = 5;
             c.Status = 1;
             c.System = 1;
             c.Fuse_I.Value = "16";
             c.Uc.Value = "50";
             c.RPE_lim.Value = "1.4";
             c.RPEcal.Value = "1.2";
             c.Rpe.Value = "1.1";
             c.Rx.Value = "0.2";
         },
         true},
        {"56 sub-function 0 ignores f7 and f8", "F;56;0;0;-;0.3;9;9;", 0, "",
         [](TResultsData& r) {
             // Code 56 sub-function 0 takes Lim and R. The two "9" fields after them are ignored
             // without being flagged.
             auto& c = r.Funct_CONT;
             c.Status = 0;
             c.Lim.Value = "-";
             c.R.Value = "0.3";
         }},
        {"56 sub-function 1, f9 is unknown", "F;56;1;2;2;0.3;0.29;0.31;x;", 0, "",
         [](TResultsData& r) {
             // Status "2" is stored as 1. Sub-function 1 adds Rpls and Rmns, which leaves f9
             // unknown.
             auto& c = r.Funct_CONT;
             c.SubFunct = 1;
             c.Status = 1;
             c.Lim.Value = "2";
             c.R.Value = "0.3";
             c.Rpls.Value = "0.29";
             c.Rmns.Value = "0.31";
         },
         true},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

}  // namespace
}  // namespace quendral::testing
