// PV (66) with the item's curve, power (65) with harmonics and scope, and
// U-I-f (67) records.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// Appends a ';' after every field, so {"a", "b"} gives "a;b;" and an empty list gives an empty
// string. Records built this way always end in a separator.
std::string Join(const std::vector<std::string>& fields) {
    std::string s;
    for (const std::string& f : fields)
        s += f + ";";
    return s;
}

// Builds stem1 up to stemN, so Numbered("v", 3) gives v1, v2, v3, and a count of zero gives
// nothing. With an empty stem the results are the bare numbers "1", "2" and so on.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(stem + std::to_string(i));
    return v;
}

// A curve record up to and including its count field.
std::string CurveHead(int version, const std::string& count) {
    // Code 66 with sub-function text 5 and status 0. CurveHeadExpected stores SubFunct 4 for this
    // text, so the decoder does not keep the raw text.
    std::vector<std::string> f = {"F", "66", "5", "0"};
    for (const std::string& s : Numbered("v", 10))
        f.push_back(s);
    // CurveHeadExpected stores TKind 0 for this "1", and the panel case stores 1 for "2", so the
    // decoder keeps one less than the field.
    f.push_back("1");  // T kind: ambient
    // EnvSource keeps the field as written: "2" here gives 2, and "1" in the panel case gives 1.
    f.push_back("2");  // environment source: synchronised
    for (const std::string& s : Numbered("m", 20))
        f.push_back(s);
    // From version 3 on, three settings sit before the count, so the count and every point field
    // move three places later than in version 2.
    if (version >= 3) {
        f.push_back("c1");
        f.push_back("c2");
        f.push_back("c3");
    }
    f.push_back(count);
    return Join(f);
}

// Starts from Blank("66"), so the fixed units of code 66 are already in place and only the values
// the head carries are filled in. It has to follow CurveHead field for field.
TResultsData CurveHeadExpected(int version) {
    TResultsData r = Blank("66");
    auto& s = r.Funct_SOLAR;
    s.SubFunct = 4;
    s.Status = 0;
    // The ten leading fields alternate between standard-condition and measured values in this
    // order, so v1 is Uoc_stc and v10 is Pmpp_meas.
    TResultValue* const values[10] = {&s.Uoc_stc,  &s.Uoc_meas,  &s.Isc_stc,  &s.Isc_meas,
                                      &s.Umpp_stc, &s.Umpp_meas, &s.Impp_stc, &s.Impp_meas,
                                      &s.Pmpp_stc, &s.Pmpp_meas};
    for (int i = 0; i < 10; ++i)
        values[i]->Value = "v" + std::to_string(i + 1);
    s.TKind = 0;
    s.EnvSource = 2;
    s.Irr.Value = "m1";
    s.T.Value = "m2";
    s.ModuleName = "m3";
    s.Pmax.Value = "m4";
    s.ModuleValue.Value = "m5";
    s.NOCT.Value = "m6";
    s.Umpp.Value = "m7";
    s.Impp.Value = "m8";
    s.Isc.Value = "m9";
    s.Uoc.Value = "m10";
    // The eleventh module field has no leading number. Value therefore stays empty and the whole
    // field goes into Unit ahead of alfa's fixed unit. The "alfa takes its prefix" case shows what
    // happens when a number leads.
    s.alfa = V("",
               "m11A/\xB0"
               "C");  // a tail with no number before it
    s.beta.Value = "m12";
    s.gama.Value = "m13";
    s.Rs.Value = "m14";
    s.ModuleCode1 = "m15";
    s.ModuleCode2 = "m16";
    s.TRef = "m17";
    s.IrrMin.Value = "m18";
    s.ModulesSeries = "m19";
    s.StringsParallel = "m20";
    if (version >= 3) {
        s.CorrT.Value = "c1";
        s.WarnIrr.Value = "c2";
        s.WarnUoc.Value = "c3";
    }
    return r;
}

TEST(DecodeSolar, CurveOfVersion2) {
    // The head ends at field 37: 4 leading fields, 10 values, 2 kinds, 20 module fields and the
    // count. Two points of six columns reach field 49, so "extra" is f50. Point fields come column
    // by column: both U values, then both I, Ustc, Istc, P and Pstc.
    const std::string rec =
        CurveHead(2, "2") +
        "10;80;1;2;10;11;3;4;#S272#S272#S272;0.5k;#S272#S272#S272#S272;9;extra;";
    TGraphData_Solar curve;
    curve.AxisMaxU = 999;  // the record replaces all of it
    const Decoded d = Decode(rec, 2, "", &curve);
    EXPECT_TRUE(d.Out.UnknownContent);  // f50 has no place in version 2
    EXPECT_EQ(DifferingRecords(d.R, CurveHeadExpected(2)), "");

    // Built from a default curve, so operator== checks every member, including the maxima and axis
    // ends that the decoder derives.
    TGraphData_Solar want;
    want.PointCount = 2;
    want.Points.resize(2);
    want.Points[0].U.Value = "10";
    want.Points[1].U.Value = "80";
    want.Points[0].I.Value = "1";
    want.Points[1].I.Value = "2";
    want.Points[0].Ustc.Value = "10";
    want.Points[1].Ustc.Value = "11";
    want.Points[0].Istc.Value = "3";
    want.Points[1].Istc.Value = "4";
    // A P field made only of #S272 marks reads as value "0", and so does the Pstc field of the
    // same point.
    want.Points[0].P.Value = "0";
    want.Points[1].P = V("0.5", "k");
    want.Points[0].Pstc.Value = "0";
    want.Points[1].Pstc.Value = "9";
    // Each maximum is the largest point value of its column. MaxP is 500 because "0.5k" is scaled
    // by its prefix here, while the point itself keeps "0.5" with unit "k".
    want.MaxU = 80;
    // Each axis end is derived from its maximum: 80 gives 100, 2 and 4 give 5, 11 gives 25, 500
    // stays 500, and 9 gives 20.
    want.AxisMaxU = 100;
    want.MaxI = 2;
    want.AxisMaxI = 5;
    want.MaxUstc = 11;
    want.AxisMaxUstc = 25;
    want.MaxIstc = 4;
    want.AxisMaxIstc = 5;
    want.MaxP = 500;
    want.AxisMaxP = 500;
    want.MaxPstc = 9;
    want.AxisMaxPstc = 20;
    EXPECT_TRUE(curve == want);
    EXPECT_EQ(curve.Points[1].P, V("0.5", "k"));
    EXPECT_EQ(curve.AxisMaxU, 100);
}

// After the single point's six fields, version 3 reads three cell temperatures and then Extra. The
// record ends exactly there.
TEST(DecodeSolar, CurveOfVersion3HasSettingsBeforeAndTemperaturesAfter) {
    const std::string rec = CurveHead(3, "1") + "10;1;10;1;10;10;25;26;27;ext;";
    TGraphData_Solar curve;
    const Decoded d = Decode(rec, 3, "", &curve);
    TResultsData want = CurveHeadExpected(3);
    want.Funct_SOLAR.Tcell_5.Value = "25";
    want.Funct_SOLAR.Tcell_10.Value = "26";
    want.Funct_SOLAR.Tcell_15.Value = "27";
    want.Funct_SOLAR.Extra = "ext";
    EXPECT_FALSE(d.Out.UnknownContent);
    EXPECT_EQ(DifferingRecords(d.R, want), "");
    EXPECT_EQ(curve.PointCount, 1);
    ASSERT_EQ(curve.Points.size(), 1u);
    // The Pstc field "10" has no prefix, so its unit stays empty.
    EXPECT_EQ(curve.Points[0].Pstc, V("10", ""));
    // One more field has no place.
    EXPECT_TRUE(Decode(rec + "x;", 3, "", &curve).Out.UnknownContent);
}

// A count that is no number gives an empty curve, even though Points held three entries before.
// With no points the axis ends fall to 25, 1 and 20. The head alone is not flagged, but any field
// after the count is.
TEST(DecodeSolar, CountThatIsNoNumberGivesNoPointsAndLaterFieldsAreUnknown) {
    TGraphData_Solar curve;
    curve.Points.resize(3);
    const Decoded d = Decode(CurveHead(2, "x"), 2, "", &curve);
    EXPECT_FALSE(d.Out.UnknownContent);
    EXPECT_TRUE(curve.Points.empty());
    EXPECT_EQ(curve.PointCount, 0);
    EXPECT_EQ(curve.AxisMaxU, 25);
    EXPECT_EQ(curve.AxisMaxI, 1);
    EXPECT_EQ(curve.AxisMaxP, 20);
    EXPECT_TRUE(Decode(CurveHead(2, "x") + "1;", 2, "", &curve).Out.UnknownContent);
}

TEST(DecodeSolar, CountsThatDoNotFitTheRecordAreCutToIt) {
    // The counts here are negative, the largest 32-bit value, one beyond 32 bits, and more points
    // than there are fields. Each is flagged unknown, the point list never grows past the three
    // fields present, and PointCount matches its size.
    for (const char* count : {"-5", "2147483647", "99999999999", "50"}) {
        SCOPED_TRACE(count);
        TGraphData_Solar curve;
        const std::string rec = CurveHead(2, count) + "1;2;3;";
        const Decoded d = Decode(rec, 2, "", &curve);
        EXPECT_TRUE(d.Out.UnknownContent);
        EXPECT_LE(curve.Points.size(), 3u);
        EXPECT_EQ(curve.PointCount, static_cast<std::int32_t>(curve.Points.size()));
    }
    // 50 points declared, 3 fields present: the three are U values.
    TGraphData_Solar curve;
    // The count is cut to the fields that exist, not to whole six-field groups. All three fields
    // fill U and every later column stays empty.
    Decode(CurveHead(2, "50") + "1;2;3;", 2, "", &curve);
    ASSERT_EQ(curve.Points.size(), 3u);
    EXPECT_EQ(curve.Points[2].U.Value, "3");
    EXPECT_EQ(curve.Points[2].I.Value, "");
}

TEST(DecodeSolar, CurveRecordWithoutItemWritesNoCurve) {
    // With no curve given, the twelve point fields are still consumed without being flagged, and
    // the head decodes the same as it does with a curve.
    const std::string rec = CurveHead(2, "2") + "10;80;1;2;10;11;3;4;5;6;7;8;";
    const Decoded d = Decode(rec, 2, "", nullptr);
    EXPECT_FALSE(d.Out.UnknownContent);
    EXPECT_EQ(DifferingRecords(d.R, CurveHeadExpected(2)), "");
}

TEST(DecodeSolar, Cases) {
    // Each case gives a name, the record, protocol version 0, no market, the changes from Blank of
    // its code, and whether unknown content is expected.
    const std::vector<DecodeCase> cases = {
        {"panel with module tail",
         "F;66;1;2;" + Join(Numbered("p", 10)) + "2;1;" + Join(Numbered("t", 26)) + "extra;x;", 0,
         "",
         [](TResultsData& r) {
             // Sub-function text 1 leaves SubFunct at its Blank value, and status "2" is stored as
             // 1. At version 0 all 26 module fields are read, including the settings and cell
             // temperatures, before Extra. The trailing "x" is unknown.
             auto& s = r.Funct_SOLAR;
             s.Status = 1;
             TResultValue* const panel[10] = {&s.Ustc,   &s.Istc,  &s.Pstc,     &s.Umeas,
                                              &s.Imeas,  &s.Pmeas, &s.Pstc_max, &s.Pstc_efi,
                                              &s.P_theo, &s.P_efi};
             for (int i = 0; i < 10; ++i)
                 panel[i]->Value = "p" + std::to_string(i + 1);
             s.TKind = 1;
             s.EnvSource = 1;
             s.Irr.Value = "t1";
             s.T.Value = "t2";
             s.ModuleName = "t3";
             s.Pmax.Value = "t4";
             s.ModuleValue.Value = "t5";
             s.NOCT.Value = "t6";
             s.Umpp.Value = "t7";
             s.Impp.Value = "t8";
             s.Isc.Value = "t9";
             s.Uoc.Value = "t10";
             s.alfa.Unit =
                 "t11A/\xB0"
                 "C";
             s.beta.Value = "t12";
             s.gama.Value = "t13";
             s.Rs.Value = "t14";
             s.ModuleCode1 = "t15";
             s.ModuleCode2 = "t16";
             s.TRef = "t17";
             s.IrrMin.Value = "t18";
             s.ModulesSeries = "t19";
             s.StringsParallel = "t20";
             s.CorrT.Value = "t21";
             s.WarnIrr.Value = "t22";
             s.WarnUoc.Value = "t23";
             s.Tcell_5.Value = "t24";
             s.Tcell_10.Value = "t25";
             s.Tcell_15.Value = "t26";
             s.Extra = "extra";
         },
         true},
        {"alfa takes its prefix", "F;66;2;0;1;2;3;4;1;0;;;;;;;;;;;-0.5m;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 2 stores SubFunct 1. Its four values come in a different order
             // from the curve head, with the stc pair first. Among the module fields only alfa is
             // set, and its "m" prefix joins the fixed unit.
             auto& s = r.Funct_SOLAR;
             s.SubFunct = 1;
             s.Status = 0;
             s.Uoc_stc.Value = "1";
             s.Isc_stc.Value = "2";
             s.Uoc_meas.Value = "3";
             s.Isc_meas.Value = "4";
             s.alfa = V("-0.5",
                        "mA/\xB0"
                        "C");
         }},
        {"inverter, power only", "F;66;3;0;1;100;95;0.95;x;", 0, "",
         [](TResultsData& r) {
             // Text 3 stores SubFunct 2. Mode 1 takes three fields, so "x" is the first unknown
             // one.
             auto& s = r.Funct_SOLAR;
             s.SubFunct = 2;
             s.Status = 0;
             s.Mode = 1;
             s.Pdc.Value = "100";
             s.Pac.Value = "95";
             s.Inv_efi.Value = "0.95";
         },
         true},
        {"inverter, three-phase", "F;66;3;0;2;" + Join(Numbered("i", 26)), 0, "",
         [](TResultsData& r) {
             // Mode 2 maps 26 fields in this order. The record ends right after them, so nothing
             // is flagged.
             auto& s = r.Funct_SOLAR;
             s.SubFunct = 2;
             s.Status = 0;
             s.Mode = 2;
             TResultValue* const v[26] = {
                 &s.Udc,  &s.Uac,  &s.Idc,  &s.Iac,  &s.Pdc,     &s.Pac,  &s.Inv_efi,
                 &s.Pph1, &s.Pph2, &s.Pph3, &s.Ptot, &s.Qph1,    &s.Qph2, &s.Qph3,
                 &s.Qtot, &s.Sph1, &s.Sph2, &s.Sph3, &s.Stot,    &s.Uph1, &s.Uph2,
                 &s.Uph3, &s.Iph1, &s.Iph2, &s.Iph3, &s.Inv3_efi};
             for (int i = 0; i < 26; ++i)
                 v[i]->Value = "i" + std::to_string(i + 1);
         }},
        {"inverter with an unknown mode places nothing", "F;66;3;0;5;1;2;", 0, "",
         [](TResultsData& r) {
             // An unknown mode keeps Mode at its Blank value and places no values, and the fields
             // after it are flagged.
             r.Funct_SOLAR.SubFunct = 2;
             r.Funct_SOLAR.Status = 0;
         },
         true},
        {"environment", "F;66;4;0;2;0;800;25;", 0, "",
         [](TResultsData& r) {
             // Text 4 stores SubFunct 3. The kind "2" becomes TKind 1, the source "0" leaves
             // EnvSource as in Blank, and irradiance and temperature follow.
             auto& s = r.Funct_SOLAR;
             s.SubFunct = 3;
             s.Status = 0;
             s.TKind = 1;
             s.Irr.Value = "800";
             s.T.Value = "25";
         }},
    };
    // CheckCase decodes each record without a curve, takes the code from the text after "F;", and
    // compares every member of the result.
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodePower, Cases) {
    const std::vector<DecodeCase> cases = {
        {"power", "F;65;1;0;100;110;20;0.9;3;2;", 0, "",
         [](TResultsData& r) {
             // Sub-function text 1 leaves SubFunct at its Blank value. P, S, Q, PF and the two THD
             // values follow in record order.
             auto& p = r.Funct_POWER;
             p.Status = 0;
             p.P.Value = "100";
             p.S.Value = "110";
             p.Q.Value = "20";
             p.PF.Value = "0.9";
             p.THD_U.Value = "3";
             p.THD_I.Value = "2";
         }},
        {"energy", "F;65;2;0;100;5k;1k;01:00:00;", 0, "",
         [](TResultsData& r) {
             auto& p = r.Funct_POWER;
             // Text 2 stores SubFunct 1. The energies keep their prefixes inside Value, and the
             // time is copied as text.
             p.SubFunct = 1;
             p.Status = 0;
             p.P.Value = "100";
             p.Eplus.Value = "5k";
             p.Eminus.Value = "1k";
             p.Time = "01:00:00";
         }},
        {"harmonics with count 3, f14 unknown", "F;65;3;0;3;2;3;230;5m;1;10;2m;0.1;x;", 0, "",
         [](TResultsData& r) {
             auto& p = r.Funct_POWER;
             p.SubFunct = 2;
             p.Status = 0;
             p.THD_U.Value = "3";
             p.THD_I.Value = "2";
             p.HarmonicCount = "3";
             p.Harmonics = {{V("230", "V"), V("10", "A")},
                            {V("5", "mV"), V("2", "mA")},
                            {V("1", "V"), V("0.1", "A")}};
         },
         true},
        {"harmonics count that is no number", "F;65;3;0;3;2;x;5;", 0, "",
         [](TResultsData& r) {
             // A count that is no number is stored as "0". No harmonics are read, and the "5"
             // after it is unknown.
             auto& p = r.Funct_POWER;
             p.SubFunct = 2;
             p.Status = 0;
             p.THD_U.Value = "3";
             p.THD_I.Value = "2";
             p.HarmonicCount = "0";
         },
         true},
        {"harmonic orders above 11 lose their prefix",
         "F;65;3;0;;;13;" + Join(Numbered("", 12)) + "13m;" + Join(Numbered("", 13)), 0, "",
         [](TResultsData& r) {
             auto& p = r.Funct_POWER;
             p.SubFunct = 2;
             p.Status = 0;
             p.HarmonicCount = "13";
             p.Harmonics.resize(13);
             for (int i = 0; i < 13; ++i) {
                 p.Harmonics[i].U = V(std::to_string(i + 1), "V");
                 p.Harmonics[i].I = V(std::to_string(i + 1), "A");
             }
             p.Harmonics[12].U = V("13", "V");
         }},
        {"scope", "F;65;6;0;230;1;2;1k;2;3m;4;", 0, "",
         [](TResultsData& r) {
             auto& p = r.Funct_POWER;
             // Text 6 stores SubFunct 3. After Uef, Ief and the count, the samples come as all U,
             // then all I. So "1k" and "2" are voltages, and "3m" and "4" are currents.
             p.SubFunct = 3;
             p.Status = 0;
             p.Uef.Value = "230";
             p.Ief.Value = "1";
             p.ScopeCount = "2";
             p.Scope = {{V("1", "kV"), V("3", "mA")}, {V("2", "V"), V("4", "A")}};
         }},
        {"scope count cut to the fields present", "F;65;6;0;230;1;1000;1;2;", 0, "",
         [](TResultsData& r) {
             auto& p = r.Funct_POWER;
             p.SubFunct = 3;
             p.Status = 0;
             p.Uef.Value = "230";
             p.Ief.Value = "1";
             p.ScopeCount = "2";
             p.Scope = {{V("1", "V"), V("", "A")}, {V("2", "V"), V("", "A")}};
         },
         true},
        {"negative harmonic count", "F;65;3;0;1;2;-4;1;", 0, "",
         [](TResultsData& r) {
             // A negative count is stored as "0", just like a non-number, which leaves the "1"
             // after it unknown.
             auto& p = r.Funct_POWER;
             p.SubFunct = 2;
             p.Status = 0;
             p.THD_U.Value = "1";
             p.THD_I.Value = "2";
             p.HarmonicCount = "0";
         },
         true},
        {"sub-function text 4 is unknown", "F;65;4;0;1;", 0, "",
         [](TResultsData& r) { r.Funct_POWER.Status = 0; }, true},
        {"sub-function text 5 is unknown", "F;65;5;0;", 0, "",
         [](TResultsData& r) { r.Funct_POWER.Status = 0; }, true},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

TEST(DecodeUIf, Cases) {
    // Across these cases, mode text 1 leaves Mode at its Blank value, text 2 stores Mode 1, and
    // text 0 places only Status and flags the rest.
    const std::vector<DecodeCase> cases = {
        {"two phases, f40 unknown", "F;67;1;0;" + Join(Numbered("a", 35)) + "x;", 0, "",
         [](TResultsData& r) {
             // Fields 13, 15, 19 and 21 hold the Q and PF characters. They go to the Char members,
             // marked nullptr in the table. The 35 fields end at f39, so "x" is f40.
             auto& u = r.Funct_UIf;
             u.Status = 0;
             TResultValue* const v[35] = {
                 &u.U1,    &u.U2,        &u.I1,        &u.I2,        &u.fiUI1,     &u.fiUI2,
                 &u.f,     &u.fiU12,     &u.fiI12,     &u.P1,        &u.P2,        &u.Q1,
                 nullptr,  &u.Q2,        nullptr,      &u.S1,        &u.S2,        &u.PF1,
                 nullptr,  &u.PF2,       nullptr,      &u.cosfi1,    &u.cosfi2,    &u.fiU1,
                 &u.fiI1,  &u.fiU2,      &u.fiI2,      &u.thdU1_pct, &u.thdU2_pct, &u.thdU1,
                 &u.thdU2, &u.thdI1_pct, &u.thdI2_pct, &u.thdI1,     &u.thdI2};
             for (int i = 0; i < 35; ++i)
                 if (v[i] != nullptr) v[i]->Value = "a" + std::to_string(i + 1);
             u.Q1Char = "a13";
             u.Q2Char = "a15";
             u.PF1Char = "a19";
             u.PF2Char = "a21";
         },
         true},
        {"three phases", "F;67;2;0;" + Join(Numbered("b", 31)), 0, "",
         [](TResultsData& r) {
             auto& u = r.Funct_UIf;
             // Of the 31 fields, the sixteenth and nineteenth are the Qtot and PFtot characters;
             // all others are values.
             u.Mode = 1;
             u.Status = 0;
             TResultValue* const v[31] = {
                 &u.U12,    &u.U23,        &u.U31,        &u.I1,         &u.I2,     &u.I3,
                 &u.fiU12,  &u.fiU23,      &u.fiU31,      &u.fiI1,       &u.fiI2,   &u.fiI3,
                 &u.f,      &u.Ptot,       &u.Qtot,       nullptr,       &u.Stot,   &u.PFtot,
                 nullptr,   &u.thdU12_pct, &u.thdU23_pct, &u.thdU31_pct, &u.thdU12, &u.thdU23,
                 &u.thdU31, &u.thdI1_pct,  &u.thdI2_pct,  &u.thdI3_pct,  &u.thdI1,  &u.thdI2,
                 &u.thdI3};
             for (int i = 0; i < 31; ++i)
                 if (v[i] != nullptr) v[i]->Value = "b" + std::to_string(i + 1);
             u.QtotChar = "b16";
             u.PFtotChar = "b19";
         }},
        {"mode text 0 is unknown", "F;67;0;0;1;", 0, "",
         [](TResultsData& r) { r.Funct_UIf.Status = 0; }, true},
    };
    for (const DecodeCase& c : cases)
        CheckCase(c);
}

}  // namespace
}  // namespace quendral::testing
