// Inspection and schedule records (16, 22 to 24, 30 to 32, 36 to 39, 43), the
// insulation and machine testers (201 to 207, 301 to 305) and the other
// special records (25, 27, 28, 33, 35, 41, 61 to 64, 71, 72, 80, 81).
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// Decode tests for inspection checklists, testers and special records, mostly table-driven through
// DecodeCase and CheckCase, where each row pairs an "F;" record text with a lambda filling the
// expected TResultsData. In the checklist records, f4 feeds Status and f5 and f6 usually become
// Answers and Variant. The tester records cover the 2xx codes with Time, Date and AVG fields and
// the 3xx codes, whose values keep their unit text in Value. DecodeInspection also loops over ten
// checklist codes, calling Decode directly. It compares the result against a Blank baseline
// through DifferingRecords and requires UnknownContent to stay false.
TEST(DecodeInspection, Cases) {
    const std::vector<DecodeCase> cases = {
        {"16 answer type 5 is G", "F;16;0;0;12321;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 0 on code 16 maps to answer type SubFunct 5, and f5 goes into G.
             r.Funct_VISUAL.SubFunct = 5;
             r.Funct_VISUAL.Status = 0;
             r.Funct_VISUAL.G = "12321";
         }},
        {"16 answer type 10 is the long CM", "F;16;7;1;111;", 0, "",
         [](TResultsData& r) {
             // Text 7 maps to SubFunct 10, and f5 then fills CM instead of G. The next row shows
             // that type 12 places no answers and is trailing-true.
             r.Funct_VISUAL.SubFunct = 10;
             r.Funct_VISUAL.Status = 1;
             r.Funct_VISUAL.CM = "111";
         }},
        {"16 answer type 12 is unknown and places no answers", "F;16;12;0;1;", 0, "",
         [](TResultsData& r) { r.Funct_VISUAL.Status = 0; }, true},
        {"22 with a seventh field", "F;22;0;1;1120;3;x;", 0, "",
         [](TResultsData& r) {
             // A seventh field on code 22 leaves Answers and Variant placed from f5 and f6, but
             // marks the case trailing-true.
             r.Funct_FULSCHED.Status = 1;
             r.Funct_FULSCHED.Answers = "1120";
             r.Funct_FULSCHED.Variant = "3";
         },
         true},
        {"39", "F;39;0;2;11;1;", 0, "",
         [](TResultsData& r) {
             // Status 2 on code 39 is kept as 2, while some other codes below map the same wire
             // status to 1.
             r.Funct_VISUAL_IPR.Status = 2;
             r.Funct_VISUAL_IPR.Answers = "11";
             r.Funct_VISUAL_IPR.Variant = "1";
         }},
        {"43 with six fields, standard status", "F;43;0;1;1201;x;", 0, "",
         [](TResultsData& r) {
             // Code 43 maps status 1 to Status 5 and sets no Variant. f6 "x" raises no trailing
             // true here.
             r.Funct_VISUAL_EAS.Status = 5;
             r.Funct_VISUAL_EAS.Answers = "1201";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
    // The checklists differ only in the record they fill.
    for (const char* code : {"22", "23", "24", "30", "31", "32", "36", "37", "38", "39"}) {
        // Every run uses the same text, so f4 "3", f5 "12" and f6 "2" are expected as Status,
        // Answers and Variant.
        const Decoded d = Decode(std::string("F;") + code + ";0;3;12;2;");
        // Blank(code) is the baseline for all records, so the comparison also catches a decode
        // that writes into a record other than the matching one.
        TResultsData want = Blank(code);
        const std::string c = code;
        // A generic lambda serves all ten record types, because each one has Status, Answers and
        // Variant members.
        auto set = [](auto& rec) {
            rec.Status = 3;
            rec.Answers = "12";
            rec.Variant = "2";
        };
        // Exactly one condition matches per code. A code added to the list without its own line
        // here would expect an untouched record and fail.
        if (c == "22") set(want.Funct_FULSCHED);
        if (c == "23") set(want.Funct_DOMSCHED);
        if (c == "24") set(want.Funct_FUNCTION);
        if (c == "30") set(want.Funct_REBT_02);
        if (c == "31") set(want.Funct_REBT_73);
        if (c == "32") set(want.Funct_REBT_75);
        if (c == "36") set(want.Funct_VISUAL_DCR);
        if (c == "37") set(want.Funct_VISUAL_DPR);
        if (c == "38") set(want.Funct_VISUAL_ICR);
        if (c == "39") set(want.Funct_VISUAL_IPR);
        // An empty string is the pass condition, and streaming the code tells the ten runs apart
        // in a failure message.
        EXPECT_EQ(DifferingRecords(d.R, want), "") << code;
        // Six-field checklist records must not raise UnknownContent.
        EXPECT_FALSE(d.Out.UnknownContent) << code;
    }
}

TEST(DecodeTesters, Cases) {
    const std::vector<DecodeCase> cases = {
        {"201 status 0 is pass; unknown mode leaves TRMS without a flag",
         "F;201;7;0;5kV;50;12:00;01.01.2024;", 0, "",
         [](TResultsData& r) {
             // Code 201 keeps "5kV" whole in U.Value without a unit split and reads Time and Date
             // from f7 and f8. The sub-function text 7 is stored nowhere and the case has no
             // trailing true.
             auto& v = r.Funct_VOLT_TO;
             v.Status = 0;
             v.U.Value = "5kV";
             v.f.Value = "50";
             v.Time = "12:00";
             v.Date = "01.01.2024";
         }},
        {"202 sub-function 7 is unknown",
         "F;202;7;9;1G;5000;1n;2n;3G;0.5G;5000;60;10:00;02.02.2024;2G;"
         "1M;",
         0, "",
         [](TResultsData& r) {
             // Status 9 on code 202 becomes 11. f5 to f16 run R, U, I, C, Rmax, Rmin, Un, tm,
             // Time, Date, AVG and Lim, and the rejected sub-function 7 makes the case
             // trailing-true.
             auto& i = r.Funct_ISO_TO;
             i.Status = 11;
             i.R.Value = "1G";
             i.U.Value = "5000";
             i.I.Value = "1n";
             i.C.Value = "2n";
             i.Rmax.Value = "3G";
             i.Rmin.Value = "0.5G";
             i.Un.Value = "5000";
             i.tm.Value = "60";
             i.Time = "10:00";
             i.Date = "02.02.2024";
             i.AVG.Value = "2G";
             i.Lim.Value = "1M";
         },
         true},
        {"204 sub-function 0 takes the unit of t1 from the field",
         "F;204;0;0;1;2;3;4;5;6;7;8;9;10;11;12;30s;1min;60;t;d;L;", 0, "",
         [](TResultsData& r) {
             // Code 204 maps status 0 to Status 3. f17 "30s" and f18 "1min" split into units s and
             // min, and f19 "60" with no suffix is still given unit s.
             auto& g = r.Funct_DIAGN_TO;
             g.Status = 3;
             g.R.Value = "1";
             g.U.Value = "2";
             g.I.Value = "3";
             g.C.Value = "4";
             g.R1.Value = "5";
             g.R2.Value = "6";
             g.R3.Value = "7";
             g.DAR.Value = "8";
             g.PI.Value = "9";
             g.DD.Value = "10";
             g.Un.Value = "11";
             g.tm.Value = "12";
             g.t1 = V("30", "s");
             g.t2 = V("1", "min");
             g.t3 = V("60", "s");
             g.Time = "t";
             g.Date = "d";
             g.AVG.Value = "L";
         }},
        {"204 sub-function 1 keeps the whole text", "F;204;1;1;;;;;;;;;;;;;30s;", 0, "",
         [](TResultsData& r) {
             // Under sub-function 1, status 1 becomes 0 and t1 keeps "30s" whole in Value instead
             // of splitting it.
             auto& g = r.Funct_DIAGN_TO;
             g.SubFunct = 1;
             g.Status = 0;
             g.t1.Value = "30s";
         }},
        {"206 status 9", "F;206;2;9;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;t;d;L;",
         0, "",
         [](TResultsData& r) {
             // Code 206 maps status 9 to 11, as 202 does. f5 to f25 carry the numbers 1 to 21,
             // followed by Time, Date and AVG.
             auto& s = r.Funct_STEPV_TO;
             s.SubFunct = 2;
             s.Status = 11;
             // The pointer array lists fields in wire order, so v[i] expects the text i+1, which
             // sits in field f(i+5).
             TResultValue* v[21] = {&s.R,  &s.U,  &s.I,   &s.C,   &s.R1,  &s.R2,  &s.R3,
                                    &s.R4, &s.R5, &s.U1,  &s.U2,  &s.U3,  &s.U4,  &s.U5,
                                    &s.Un, &s.tm, &s.Um1, &s.Um2, &s.Um3, &s.Um4, &s.Um5};
             for (int i = 0; i < 21; ++i)
                 v[i]->Value = std::to_string(i + 1);
             s.Time = "t";
             s.Date = "d";
             s.AVG.Value = "L";
         }},
        {"207 with 16 fields", "F;207;1;2;1;2;3;4;5;6;7;8;t;d;9;x;", 0, "",
         [](TResultsData& r) {
             // Code 207 stores the sub-function in Mode and maps status 2 to 1, with f15 giving
             // Tstart. f16 "x" passes without a trailing true, but the next row's 17-field record
             // places nothing and is trailing-true.
             auto& w = r.Funct_WITHST_TO;
             w.Mode = 1;
             w.Status = 1;
             w.U.Value = "1";
             w.I.Value = "2";
             w.Ustart.Value = "3";
             w.Uend.Value = "4";
             w.Itrigg.Value = "5";
             w.Tramp.Value = "6";
             w.Tend.Value = "7";
             w.tm.Value = "8";
             w.Time = "t";
             w.Date = "d";
             w.Tstart.Value = "9";
         }},
        {"207 with 17 fields", "F;207;0;1;;;;;;;;;;;;;y;", 0, "",
         [](TResultsData& r) { r.Funct_WITHST_TO.Status = 0; }, true},
        {"301", "F;301;1.2mA;x;5kV;3mA;5kV;", 0, "",
         [](TResultsData& r) {
             // The 3xx records have no sub-function or status field. f4 "x" is skipped, and units
             // stay inside each Value.
             auto& m = r.Funct_HV_MT;
             m.I.Value = "1.2mA";
             m.U.Value = "5kV";
             m.Imax.Value = "3mA";
             m.Un.Value = "5kV";
         }},
        {"302, f9 unknown", "F;302;1%;2A;230V;4%;a;b;c;", 0, "",
         [](TResultsData& r) {
             // f7 and f8 are not placed, and the extra f9 makes the case trailing-true.
             auto& m = r.Funct_dU_MT;
             m.dU.Value = "1%";
             m.I.Value = "2A";
             m.U.Value = "230V";
             m.dUmax.Value = "4%";
         },
         true},
        {"303", "F;303;0.1;10A;1V;0.3;", 0, "",
         [](TResultsData& r) {
             // All four fields map in wire order.
             auto& m = r.Funct_R10A_MT;
             m.R.Value = "0.1";
             m.I.Value = "10A";
             m.U.Value = "1V";
             m.Rmax.Value = "0.3";
         }},
        {"304", "F;304;5M;a;b;1M;500V;", 0, "",
         [](TResultsData& r) {
             // f4 and f5 are skipped, and Rmin and Un come from f6 and f7.
             r.Funct_MOhm_MT.R.Value = "5M";
             r.Funct_MOhm_MT.Rmin.Value = "1M";
             r.Funct_MOhm_MT.Un.Value = "500V";
         }},
        {"305", "F;305;0.2s;a;b;c;TN;", 0, "",
         [](TResultsData& r) {
             // Only f3 and f6 are placed; the three fields between them are read past.
             r.Funct_dt_MT.t.Value = "0.2s";
             r.Funct_dt_MT.Syst.Value = "TN";
         }},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeSpecial, Cases) {
    const std::vector<DecodeCase> cases = {
        {"25 sub-function text 3 is unknown", "F;25;3;0;1;2;3;4;", 0, "",
         [](TResultsData& r) {
             // A rejected sub-function still fills r1, rn and r2 from f5 to f7, but leaves f8 and
             // System unplaced.
             auto& g = r.Funct_RING;
             g.Status = 0;
             g.r1.Value = "1";
             g.rn.Value = "2";
             g.r2.Value = "3";
         },
         true},
        {"125 status 255, sub-function 2", "F;125;2;255;1;2;3;4;5;6;7;1;", 0, "",
         [](TResultsData& r) {
             // Status 255 becomes 3, and System comes from f12. The R1RN and R1R2 pair precedes
             // the _4 pair here.
             auto& g = r.Funct_RING;
             g.SubFunct = 2;
             g.Status = 3;
             g.System = 1;
             g.r1.Value = "1";
             g.rn.Value = "2";
             g.r2.Value = "3";
             g.R1RN.Value = "4";
             g.R1R2.Value = "5";
             g.r1rn_4.Value = "6";
             g.r1r2_4.Value = "7";
         }},
        {"25 sub-function 4", "F;25;4;0;1;2;3;4;5;2;6;x;", 0, "",
         [](TResultsData& r) {
             // Sub-function 4 maps to SubFunct 3, with System from f10 and Lim from f11. f12 "x"
             // raises no trailing true.
             auto& g = r.Funct_RING;
             g.SubFunct = 3;
             g.Status = 0;
             g.System = 2;
             g.r1.Value = "1";
             g.rn.Value = "2";
             g.r2.Value = "3";
             g.Rpls.Value = "4";
             g.Rmns.Value = "5";
             g.Lim.Value = "6";
         }},
        {"61 single R1+RN", "F;61;7;0;-;0.5;0.4;0.6;", 0, "",
         [](TResultsData& r) {
             // Code 61 maps 7 to 6 and keeps "-" in Lim as it stands.
             auto& g = r.Funct_RING;
             g.SubFunct = 6;
             g.Status = 0;
             g.Lim.Value = "-";
             g.R1RN_single.Value = "0.5";
             g.Rpls.Value = "0.4";
             g.Rmns.Value = "0.6";
         }},
        {"63, f12 unknown", "F;63;0;1;1;2;3;4;5;6;7;x;", 0, "",
         [](TResultsData& r) {
             // Status 1 becomes 5, and the _4 pair comes before R1RN and R1R2, the reverse of the
             // code 125 order.
             auto& g = r.Funct_RING;
             g.Status = 5;
             g.r1.Value = "1";
             g.rn.Value = "2";
             g.r2.Value = "3";
             g.r1rn_4.Value = "4";
             g.r1r2_4.Value = "5";
             g.R1RN.Value = "6";
             g.R1R2.Value = "7";
         },
         true},
        {"27 sub-function 2 at 7 mA", "F;27;2;0;0;2;0.5;1;x;", 0, "",
         [](TResultsData& r) {
             // f5 selects the test current instead of being stored. Text "0" expects Itest "7" mA,
             // and code 127 with "1" expects "200" mA.
             auto& c = r.Funct_CONTAT;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Itest = V("7", "mA");
             c.Lim.Value = "2";
             c.R.Value = "0.5";
         }},
        {"127 sub-function 2 at 200 mA", "F;127;2;0;1;2;0.5;0.4;0.6;1;", 0, "",
         [](TResultsData& r) {
             // Code 127 adds Rpls and Rmns at f8 and f9, which code 27 in the row above does not
             // carry.
             auto& c = r.Funct_CONTAT;
             c.SubFunct = 2;
             c.Status = 0;
             c.System = 1;
             c.Itest = V("200", "mA");
             c.Lim.Value = "2";
             c.R.Value = "0.5";
             c.Rpls.Value = "0.4";
             c.Rmns.Value = "0.6";
         }},
        {"27 sub-function 0, plug", "F;27;0;1;0;2;0.5;0.4;0.6;1;x;", 0, "",
         [](TResultsData& r) {
             // Under sub-function 0, f5 "0" sets Connector "Plug" and f7 goes into R2 rather than
             // R. The extra f11 makes the case trailing-true.
             auto& c = r.Funct_CONTAT;
             c.Status = 1;
             c.System = 1;
             c.Connector = "Plug";
             c.Lim.Value = "2";
             c.R2.Value = "0.5";
             c.Rpls.Value = "0.4";
             c.Rmns.Value = "0.6";
         },
         true},
        {"62", "F;62;5;0;-;0.5;0.4;0.6;", 0, "",
         [](TResultsData& r) {
             // Code 62 maps 5 to SubFunct 3 and fills R1R2 rather than R.
             auto& c = r.Funct_CONTAT;
             c.SubFunct = 3;
             c.Status = 0;
             c.Lim.Value = "-";
             c.R1R2.Value = "0.5";
             c.Rpls.Value = "0.4";
             c.Rmns.Value = "0.6";
         }},
        {"28", "F;28;0;0;300;400;1m;350;250;1;", 0, "",
         [](TResultsData& r) {
             // f7 "1m" becomes It with unit mA; the other values stay unsplit.
             auto& v = r.Funct_VARISTOR;
             v.Status = 0;
             v.System = 1;
             v.LimLow.Value = "300";
             v.LimHigh.Value = "400";
             v.It = V("1", "mA");
             v.U.Value = "350";
             v.Uac.Value = "250";
         }},
        {"41", "F;41;0;2;300;400;350;250;1;", 0, "",
         [](TResultsData& r) {
             // Code 41 fills the same record without an It field, and status 2 becomes 1.
             auto& v = r.Funct_VARISTOR;
             v.Status = 1;
             v.System = 1;
             v.LimLow.Value = "300";
             v.LimHigh.Value = "400";
             v.U.Value = "350";
             v.Uac.Value = "250";
         }},
        {"33 stores the System in its own record", "F;33;0;0;50V;12;13;2;", 0, "",
         [](TResultsData& r) {
             // Lim is a plain string here, so "50V" is stored without a Value member.
             auto& t = r.Funct_TCH_VOLT;
             t.Status = 0;
             t.System = 2;
             t.Lim = "50V";
             t.Udc.Value = "12";
             t.Uac.Value = "13";
         }},
        {"35", "F;35;0;0;1;0.5k;1k;0.4;0.1;1;", 0, "",
         [](TResultsData& r) {
             // The suffix rule matches line impedance: "0.5k" on Z gives unit "k#S258" and "1k" on
             // Isc gives "kA".
             auto& n = r.Funct_INC_NEUTR;
             n.Status = 0;
             n.System = 1;
             n.Z_lim.Value = "1";
             n.Z = V("0.5", "k#S258");
             n.Isc = V("1", "kA");
             n.R.Value = "0.4";
             n.Xl.Value = "0.1";
         }},
        {"64 sub-function text 0 is neither switch", "F;64;0;0;1;2;3;4;5;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 0 maps to SubFunct 2, and f5 to f9 fill Lim and the four
             // resistances.
             auto& s = r.Funct_SOCKET;
             s.SubFunct = 2;
             s.Status = 0;
             s.Lim.Value = "1";
             s.Rln.Value = "2";
             s.Rlpe.Value = "3";
             s.Rnpe.Value = "4";
             s.Rpe.Value = "5";
         }},
        {"71 dash rule on Rinp", "F;71;0;0;x;1;2;3;-5;50;230;229;", 0, "",
         [](TResultsData& r) {
             // f5 is skipped, and the f9 text "-5" is expected as "-" in Rinp.
             auto& v = r.Funct_CONTVOLT;
             v.Status = 0;
             v.Iflt.Value = "1";
             v.Iset.Value = "2";
             v.Igen.Value = "3";
             v.Rinp.Value = "-";
             v.Ulim.Value = "50";
             v.U.Value = "230";
             v.Um.Value = "229";
         }},
        {"72 fills its own record", "F;72;0;2;x;1;2;3;4k;50;230;229;", 0, "",
         [](TResultsData& r) {
             // Code 72 uses the layout of code 71 but writes Funct_STEPVOLT, maps status 2 to 1
             // and keeps "4k" whole.
             auto& v = r.Funct_STEPVOLT;
             v.Status = 1;
             v.Iflt.Value = "1";
             v.Iset.Value = "2";
             v.Igen.Value = "3";
             v.Rinp.Value = "4k";
             v.Ulim.Value = "50";
             v.U.Value = "230";
             v.Um.Value = "229";
         }},
        {"80 mode text 9 without values: no flag", "F;80;9;4;", 0, "",
         [](TResultsData& r) { r.Funct_RES_MICRO.Status = 9; }},
        {"80 mode text 9 places no values", "F;80;9;4;1;", 0, "",
         [](TResultsData& r) { r.Funct_RES_MICRO.Status = 9; }, true},
        {"80 mode 4 (text 2), further fields read past", "F;80;2;5;1;2;3;4;5;6;7;", 0, "",
         [](TResultsData& r) {
             // Mode text 2 becomes Mode 4 and status 5 becomes 10, and f10 and f11 are read past.
             // Text 9 maps status 4 to 9, and any value after it makes the case trailing-true.
             auto& m = r.Funct_RES_MICRO;
             m.Mode = 4;
             m.Status = 10;
             m.Rx.Value = "1";
             m.Rpls.Value = "2";
             m.Rmns.Value = "3";
             m.Ix.Value = "4";
             m.Iset.Value = "5";
         }},
        {"80 mode 0, f19 unknown", "F;80;0;0;x;1;2;3;4;5;6;x;x;7;8;9;10;M;y;", 0, "",
         [](TResultsData& r) {
             // Mode 0 skips f5, f12 and f13 and puts f18 into ModeText, while f19 makes the case
             // trailing-true.
             auto& m = r.Funct_RES_MICRO;
             m.Status = 0;
             m.Rx.Value = "1";
             m.Ux.Value = "2";
             m.Ix.Value = "3";
             m.Range.Value = "4";
             m.Iset.Value = "5";
             m.Duration.Value = "6";
             m.Rpls.Value = "7";
             m.Rmns.Value = "8";
             m.Tamb.Value = "9";
             m.Tref.Value = "10";
             m.ModeText = "M";
         },
         true},
        {"81", "F;81;0;4;230;50;", 0, "",
         [](TResultsData& r) {
             // Code 81 maps status 4 to 9, as code 80 does.
             r.Funct_VOLT_MICRO.Status = 9;
             r.Funct_VOLT_MICRO.U.Value = "230";
             r.Funct_VOLT_MICRO.f.Value = "50";
         }},
    };
    // Same CheckCase loop as the other tables.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

}  // namespace
}  // namespace quendral::testing
