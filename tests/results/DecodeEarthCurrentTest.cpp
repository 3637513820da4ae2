// Earth (8, 108, 57, 73), current (9, 109, 58), illuminance (13), IMD (14,
// 114, 69), ISFL (15, 115, 68), earth continuity (17), polarity (19, 26),
// connection (20), fault loop (21), earth loop (29), RPE (40) and Zs (42).
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

TEST(DecodeEarth, Cases) {
    // Each case gives a name, the record text, two further decode arguments, a function that sets
    // the expected fields and, where true follows, that unknown content is expected. Fields are
    // counted from the F as f1, so the code is f2, the sub-function f3 and the status f4.
    const std::vector<DecodeCase> cases = {
        {"8 sub-function 2", "F;8;2;0;10;3.5;1;", 0, "",
         [](TResultsData& r) {
             // Code 8 takes the limit from f5, R from f6 and the System from f7.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 2;
             e.Status = 0;
             e.System = 1;
             e.Lim.Value = "10";
             e.R.Value = "3.5";
         }},
        {"108 needs f10 for the System", "F;108;2;0;10;3.5;1;", 0, "",
         [](TResultsData& r) {
             // The same text under 108 sets no System, because 108 reads it from f10 and this
             // record ends earlier; the short record is still not unknown content.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 2;
             e.Status = 0;
             e.Lim.Value = "10";
             e.R.Value = "3.5";
         }},
        {"108 sub-function 1, f11 unknown", "F;108;1;1;10;3.5;3.4;1k;2k;2;x;", 0, "",
         [](TResultsData& r) {
             // The k prefixes on Rc and Rp go in front of the unit text, while R keeps only its
             // value; the x in f11 is the unknown content.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 1;
             e.Status = 1;
             e.System = 2;
             e.Lim.Value = "10";
             e.R.Value = "3.5";
             e.Re = V("3.4", "#S258");
             e.Rc = V("1", "k#S258");
             e.Rp = V("2", "k#S258");
         },
         true},
        {"8 specific earth resistance", "F;8;3;0;5m;;120k;1;2;1;", 0, "",
         [](TResultsData& r) {
             // In sub-function 3 f5 is the distance, with its m tail kept as the unit, and ro
             // keeps only the k prefix as its unit.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 3;
             e.Status = 0;
             e.System = 1;
             e.Dist = V("5", "m");
             e.ro = V("120", "k");
             e.Rc.Value = "1";
             e.Rp.Value = "2";
         }},
        {"57 dash rule on the limit", "F;57;0;0;x;---;3.5;1;2;", 0, "",
         [](TResultsData& r) {
             // f5 holds x, yet nothing is reported unknown, so this layout does not read it; the
             // limit comes from f6, where the run of dashes is stored as a single dash.
             auto& e = r.Funct_EARTH;
             e.Status = 0;
             e.Lim.Value = "-";
             e.R.Value = "3.5";
             e.Rc.Value = "1";
             e.Rp.Value = "2";
         }},
        {"57 sub-function 3, distance with prefix and dash", "F;57;3;2;;-m;80;1;2;x;", 0, "",
         [](TResultsData& r) {
             // Status text 2 is stored as 1, and the distance -m splits into a dash and the unit
             // m; the x in f10 is unknown content.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 3;
             e.Status = 1;
             e.Dist = V("-", "m");
             e.ro.Value = "80";
             e.Rc.Value = "1";
             e.Rp.Value = "2";
         },
         true},
        {"73 sub-function 3", "F;73;3;0;;-5;80k;1;2;", 0, "",
         [](TResultsData& r) {
             // Here the distance text -5 becomes a lone dash with no unit, unlike the distance of
             // code 57.
             auto& e = r.Funct_EARTH;
             e.SubFunct = 3;
             e.Status = 0;
             e.Dist.Value = "-";
             e.ro = V("80", "k");
             e.Rc.Value = "1";
             e.Rp.Value = "2";
         }},
        {"73 sub-function 0 reads only Rc and Rp", "F;73;0;0;;9;9;1;2;", 0, "",
         [](TResultsData& r) {
             // The 9s in f6 and f7 are skipped and count as neither values nor unknown content.
             auto& e = r.Funct_EARTH;
             e.Status = 0;
             e.Rc.Value = "1";
             e.Rp.Value = "2";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeCurrentSensorImdIsfl, Cases) {
    const std::vector<DecodeCase> cases = {
        {"109", "F;109;x;0;10;3.2m;1;x;", 0, "",
         [](TResultsData& r) {
             // The m prefix joins the current unit as mA; the sub-function x is not stored, and
             // the case expects unknown content.
             auto& c = r.Funct_CURRENT;
             c.Status = 0;
             c.System = 1;
             c.Lim.Value = "10";
             c.I = V("3.2", "mA");
         },
         true},
        {"58 one clamp", "F;58;0;0;-;3m;", 0, "",
         [](TResultsData& r) {
             // A dash limit is stored as a dash, and the current again takes mA.
             auto& c = r.Funct_CURRENT;
             c.Status = 0;
             c.Lim.Value = "-";
             c.I = V("3", "mA");
         }},
        {"58 two clamps", "F;58;4;0;1k;2k;", 0, "",
         [](TResultsData& r) {
             // Mode text 4 is stored as sub-function 1 and the values go to I1 and I2 as kA. In
             // the next case mode 2 has no mapping, so only Status is stored and unknown content
             // is reported.
             auto& c = r.Funct_CURRENT;
             c.SubFunct = 1;
             c.Status = 0;
             c.I1 = V("1", "kA");
             c.I2 = V("2", "kA");
         }},
        {"58 unknown clamp mode places no value", "F;58;2;0;1;2;", 0, "",
         [](TResultsData& r) { r.Funct_CURRENT.Status = 0; }, true},
        {"113", "F;113;0;0;300;450;1;", 0, "",
         [](TResultsData& r) {
             // Code 113 reads the limit from f5, the value E from f6 and the System from f7, all
             // without units.
             auto& s = r.Funct_SENSOR;
             s.Status = 0;
             s.System = 1;
             s.Lim.Value = "300";
             s.E.Value = "450";
         }},
        {"14 resistance limit", "F;14;0;1;1;100k;", 0, "",
         [](TResultsData& r) {
             // Status text 1 stays 1, and limit kind text 1 is stored as LimKind 2 with the limit
             // in LimR.
             auto& i = r.Funct_IMD;
             i.Status = 1;
             i.LimKind = 2;
             i.LimR = V("100", "k#S258");
         }},
        {"114 current limit and values; f12 unknown", "F;114;0;0;2;3m;1m;2m;1M;2M;2;x;", 0, "",
         [](TResultsData& r) {
             // Limit kind text 2 becomes LimKind 1 with a current limit; f7 to f10 give I1, I2, R1
             // and R2, f11 the System, and x in f12 is unknown.
             auto& i = r.Funct_IMD;
             i.Status = 0;
             i.System = 2;
             i.LimKind = 1;
             i.LimI = V("3", "mA");
             i.I1 = V("1", "mA");
             i.I2 = V("2", "mA");
             i.R1 = V("1", "M#S258");
             i.R2 = V("2", "M#S258");
         },
         true},
        {"69 reads past its further fields", "F;69;0;0;0;5;1M;1m;2M;2m;x;y;z;", 0, "",
         [](TResultsData& r) {
             // Code 69 alternates R1, I1, R2, I2 from f7 on, stores neither f5 nor f6, and does
             // not flag the x, y and z after them.
             auto& i = r.Funct_IMD;
             i.Status = 0;
             i.R1 = V("1", "M#S258");
             i.I1 = V("1", "mA");
             i.R2 = V("2", "M#S258");
             i.I2 = V("2", "mA");
         }},
        {"115", "F;115;0;0;5m;1m;2m;x;3;", 0, "",
         [](TResultsData& r) {
             // The System comes from f9, past the x in f8, which is not flagged.
             auto& i = r.Funct_ISFL;
             i.Status = 0;
             i.System = 3;
             i.Lim = V("5", "mA");
             i.Isc1 = V("1", "mA");
             i.Isc2 = V("2", "mA");
         }},
        {"68 reads past its further fields", "F;68;0;2;5;1;2;3;4;", 0, "",
         [](TResultsData& r) {
             // Status text 2 becomes 1; values here carry no unit, and the 3 and 4 after them are
             // ignored.
             auto& i = r.Funct_ISFL;
             i.Status = 1;
             i.Lim.Value = "5";
             i.Isc1.Value = "1";
             i.Isc2.Value = "2";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeEarthContinuityPolarityConnection, Cases) {
    const std::vector<DecodeCase> cases = {
        {"17 sub-function 0 at 200 mA", "F;17;3;0;1;2;0.5;0.49;0.51;1;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 3 is stored as 0, and test current text 1 becomes 200 mA; limit,
             // R, Rpls and Rmns follow, then the System in f10.
             auto& e = r.Funct_ERTCONT;
             e.Status = 0;
             e.System = 1;
             e.Itest = V("200", "mA");
             e.Lim.Value = "2";
             e.R.Value = "0.5";
             e.Rpls.Value = "0.49";
             e.Rmns.Value = "0.51";
         }},
        {"17 sub-function 0 at 7 mA", "F;17;3;0;0;2;0.5;2;x;y;", 0, "",
         [](TResultsData& r) {
             // Test current text 0 becomes 7 mA, and this layout has no Rpls or Rmns, so the
             // System moves up to f8 and x and y stay unread.
             auto& e = r.Funct_ERTCONT;
             e.Status = 0;
             e.System = 2;
             e.Itest = V("7", "mA");
             e.Lim.Value = "2";
             e.R.Value = "0.5";
         }},
        {"17 with fuse data", "F;17;1;0;4;1.5;16;2;0.3;0.31;0.29;1;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 1 becomes 2 and fuse type text 4 becomes Fuse; the values run up
             // to the System in f12, and x in f13 is unknown.
             auto& e = r.Funct_ERTCONT;
             e.SubFunct = 2;
             e.Status = 0;
             e.System = 1;
             e.FuseType = "Fuse";
             e.CrossSect.Value = "1.5";
             e.Fuse_I.Value = "16";
             e.LimRe.Value = "2";
             e.R.Value = "0.3";
             e.Rpls.Value = "0.31";
             e.Rmns.Value = "0.29";
         },
         true},
        {"17 unknown fuse type", "F;17;4;0;9;1.5;", 0, "",
         [](TResultsData& r) {
             // Fuse type 9 has no mapping, so FuseType stays empty and unknown content is
             // reported, while the cross-section after it is still stored.
             auto& e = r.Funct_ERTCONT;
             e.SubFunct = 4;
             e.Status = 0;
             e.CrossSect.Value = "1.5";
         },
         true},
        {"19 sub-function 3, unknown answer is none", "F;19;3;0;0.2;7;1;", 0, "",
         [](TResultsData& r) {
             // Answer text 7 leaves Answer at none and, unlike other unmapped enumerations,
             // reports no unknown content.
             auto& p = r.Funct_POLAR;
             p.SubFunct = 3;
             p.Status = 0;
             p.System = 1;
             p.R.Value = "0.2";
         }},
        {"19 sub-function 3, answer", "F;19;3;0;0.2;2;1;", 0, "",
         [](TResultsData& r) {
             // Answer text 2 is stored as 3.
             auto& p = r.Funct_POLAR;
             p.SubFunct = 3;
             p.Status = 0;
             p.System = 1;
             p.R.Value = "0.2";
             p.Answer = 3;
         }},
        {"19 sub-function 5 is a voltage", "F;19;5;0;230;2;1;", 0, "",
         [](TResultsData& r) {
             // Sub-function 5 puts f5 into U instead of R.
             auto& p = r.Funct_POLAR;
             p.SubFunct = 5;
             p.Status = 0;
             p.System = 1;
             p.U.Value = "230";
         }},
        {"26", "F;26;9;0;0.1;255;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 9 is not stored, and System text 255 becomes 6.
             r.Funct_POLAR.Status = 0;
             r.Funct_POLAR.System = 6;
             r.Funct_POLAR.R.Value = "0.1";
         }},
        {"20 one pair", "F;20;2;0;0.4;1;2;;;;;", 0, "",
         [](TResultsData& r) {
             // The four empty fields at the end raise no unknown content.
             auto& c = r.Funct_CorrCONN;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 2;
             c.R.Value = "0.4";
             c.Answer = 2;
         }},
        {"20 all pairs with limits, f12 unknown", "F;20;6;1;1;2;3;4;5;6;1;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 6 reads three resistances from f5 to f7 and their limits from f8 to
             // f10; the System comes from f11.
             auto& c = r.Funct_CorrCONN;
             c.SubFunct = 6;
             c.Status = 1;
             c.System = 1;
             c.Rln.Value = "1";
             c.Rlpe.Value = "2";
             c.Rnpe.Value = "3";
             c.LimRln.Value = "4";
             c.LimRlpe.Value = "5";
             c.LimRnpe.Value = "6";
         },
         true},
        {"21 impedance on two conductors", "F;21;1;0;4;1;2;16;0.4;5;1.1;1.2;", 0, "",
         [](TResultsData& r) {
             // System 4 reads two impedances, Z1 and Z2; device kind text 1 gives RCD and fuse
             // type text 2 gives C.
             auto& f = r.Funct_FOLTLOOP;
             f.SubFunct = 1;
             f.Status = 0;
             f.System = 4;
             f.DeviceKind = "RCD";
             f.FuseType = "C";
             f.I.Value = "16";
             f.t.Value = "0.4";
             f.LimZphe.Value = "5";
             f.Z1.Value = "1.1";
             f.Z2.Value = "1.2";
         }},
        {"21 impedance on one conductor", "F;21;1;0;1;0;0;16;0.4;5;1.1;1.2;", 0, "",
         [](TResultsData& r) {
             // With System 1 only Z is read and the 1.2 is dropped; device kind 0 gives FUSE and
             // fuse type 0 a dash.
             auto& f = r.Funct_FOLTLOOP;
             f.SubFunct = 1;
             f.Status = 0;
             f.System = 1;
             f.DeviceKind = "FUSE";
             f.FuseType = "-";
             f.I.Value = "16";
             f.t.Value = "0.4";
             f.LimZphe.Value = "5";
             f.Z.Value = "1.1";
         }},
        {"21 resistance", "F;21;0;0;1;3;1.5;2.5;16;1;0.8;x;", 0, "",
         [](TResultsData& r) {
             // In sub-function 0 fuse type text 3 gives D, two cross-sections follow, then
             // current, limit and R; the x after R is not flagged.
             auto& f = r.Funct_FOLTLOOP;
             f.Status = 0;
             f.System = 1;
             f.FuseType = "D";
             f.CrossSect1.Value = "1.5";
             f.CrossSect2.Value = "2.5";
             f.I.Value = "16";
             f.LimRphe.Value = "1";
             f.R.Value = "0.8";
         }},
        {"29", "F;29;0;0;12;1;", 0, "",
         [](TResultsData& r) {
             // Code 29 reads Re from f5 and the System from f6.
             r.Funct_LOOP_Re.Status = 0;
             r.Funct_LOOP_Re.System = 1;
             r.Funct_LOOP_Re.Re.Value = "12";
         }},
        {"40", "F;40;2;2;1;0.5;", 0, "",
         [](TResultsData& r) {
             // Mode text 2 and status text 2 are both stored as 1.
             r.Funct_RPE.Mode = 1;
             r.Funct_RPE.Status = 1;
             r.Funct_RPE.Lim.Value = "1";
             r.Funct_RPE.R.Value = "0.5";
         }},
        {"42", "F;42;0;0;30;AC;50;0.5;3;", 0, "",
         [](TResultsData& r) {
             // The RCD type is kept as text, and this layout has no System field.
             auto& z = r.Funct_Zs;
             z.Status = 0;
             z.Idn.Value = "30";
             z.RcdType = "AC";
             z.Ulim.Value = "50";
             z.Zs.Value = "0.5";
             z.Uc.Value = "3";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

}  // namespace
}  // namespace quendral::testing
