// Raw records through the decoder and the builder: one record of every family
// of codes, compared with the whole line list; and random records that must
// never make either of them fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "results/ResultDecoder.h"
#include "results/text/BuildResultText.h"
#include "results/text/ResultMarkup.h"

namespace quendral {
namespace {

// One chained case: a name for the test instance, a raw record exactly as the decoder receives it,
// and every line the builder must append for it, in order.
struct TChainCase {
    const char* name;
    std::string record;
    std::vector<std::string> lines;
};

// Prints only the record, so a failing parameter shows the input text rather than the long
// expected list.
void PrintTo(const TChainCase& c, std::ostream* os) {
    *os << c.record;
}

// The caller supplies the curve because the decoder writes into it and the builder reads it back
// through the context. The same object must reach both calls, and the caller can inspect it
// afterwards.
std::vector<std::string> DecodeAndBuild(const std::string& record, TGraphData_Solar& curve) {
    const BracedKeyTexts texts;
    const FixedWidthWrapper wrapper(60);
    TResultsData results;
    // Decoder and context get the same variant, "EU". The integer 0 is the argument that the
    // random test below varies from 0 to 3.
    DecodeResultRecord(record, 0, "EU", texts, results, &curve);
    const TResultTextContext context{texts, wrapper, "EU", 1, &curve};
    std::vector<std::string> lines;
    // The whole list is compared, so a line that is added, missing or moved fails the case, not
    // only a wrong text.
    BuildResultText(results, context, lines);
    return lines;
}

class ChainCases : public ::testing::TestWithParam<TChainCase> {};

// A fresh curve for each case keeps the points decoded for one record out of the next.
TEST_P(ChainCases, RecordGivesTheWholeLineList) {
    TGraphData_Solar curve;
    EXPECT_EQ(DecodeAndBuild(GetParam().record, curve), GetParam().lines);
}

// The literal is split because a hex escape runs on over every hex digit and "C" is one. Written
// as one literal, "\xB0C" would become a single escape out of a char's range.
const std::string kDegC =
    "\xB0"
    "C";

// The cases fix the builder's order, not the field order. In RcdAutomaticSequence the record gives
// 20m to 25m, then a 1, then 26m and 27m, yet the lines run 20, 21, 22, 23, 26, 27, 24, 25 ms. In
// Codes61To81 the fourth and fifth values come out as the last two lines.
const TChainCase kChainCases[] = {
    {"VoltageInsulationContinuity",
     "F;1;0;0;1;0;0;230;229;1;50;",
     {"X#PR#L1#K301 #K345 #S257#AR#K000", "X#PR#L2Uln: 230V", "X#PR#L2Ulpe: 229V",
      "X#PR#L2Unpe: 1V", "X#PR#L2f: 50Hz", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"LineAndLoopImpedance",
     "F;4;0;0;B;16;0.4;80;0.5;460;0.4;0.2;;1;",
     {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.5#S258", "X#PR#L3{Quant_Isc}: 460A",
      "X#PR#L3R: 0.4#S258", "X#PR#L3Xl: 0.2#S258", "X#PL#L3{text582}: B", "X#PR#L3{text536}: 16",
      "X#PR#L3{text537}: 0.4", "X#PR#L3{Quant_Isc_lim}: 80A",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"RcdAutomaticSequence",
     "F;6;2;0;1;30m;AC;50;20m;21m;22m;23m;24m;25m;1;26m;27m;",
     {"X#PR#L1#K538: #K337#Cb#AR#K023", "X#PR#L2t20ms", "X#PR#L2t21ms", "X#PR#L2t22ms",
      "X#PR#L2t23ms", "X#PR#L2t26ms", "X#PR#L2t27ms", "X#PR#L2t24ms", "X#PR#L2t25ms",
      "X#PR#L3Uc: 1V", "X#PR#L3Idn: 30mA", "X#PR#L3{Quant_type}: AC", "X#PR#L3Ulim: 50V",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"EarthCurrentSensor",
     "F;108;2;0;10;3.5;1;",
     {"X#PR#L1{Funct_EARTH} #K342#Cb#AR#K023", "X#PR#L2R: 3.5#S258", "X#PL#L3{text559}: 10#S258"}},
    {"VisualInspection",
     "F;16;0;0;12321;",
     {"X#PR#L1#K316: #K555#Cb#AR#K023", "X#PR#L2 #S344 {Visual_G1}", "X#PR#L2 #S342 {Visual_G2}",
      "X#PR#L2 {Visual_G3}", "X#PR#L2 #S342 {Visual_G4}", "X#PR#L2 #S344 {Visual_G5}"}},
    {"EarthContinuity",
     "F;17;3;0;1;2;0.5;0.49;0.51;1;",
     {"X#PR#L1#K317: #K555#Cb#AR#K023", "X#PR#L2R: 0.5#S258", "X#PR#L3R+: 0.49#S258",
      "X#PR#L3R-: 0.51#S258", "X#PL#L3{text560}: 200mA", "X#PL#L3{text559}: 2#S258",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"InspectionSchedule",
     "F;22;0;0;12;1;",
     {"X#PR#FB#L1#K522#Cb#AR#K023", "X#PR #S348 sualFS_1}", "X#PR #S349 sualFS_2}"}},
    {"ConductorInsulation",
     "F;18;0;0;4;500;1;10;20;501;502;3;",
     {"X#PR#L1#K318: #K555  #K343#Cb#AR#K023", "X#PR#L2Rlpe: 10#S258  Um: 501V",
      "X#PR#L2Rnpe: 20#S258  Um: 502V", "X#PL#L3Uiso: 500V", "X#PL#L3{text559}: 1#S258",
      "X#PR#L3{System_7} {Unit_SYS-RV55}"}},
    {"FaultLoop",
     "F;21;0;0;1;3;1.5;2.5;16;1;0.8;",
     {"X#PR#L1#K521: {text580}#Cb#AR#K023", "X#PR#L2R: 0.8#S258", "X#PR#L3{text561}: D",
      "X#PR#L3{text562}: ", "X#PR#L3  {text578}: 1.5mm2", "X#PR#L3  {text579}: 2.5mm2",
      "X#PR#L3  {text564}: 16A", "X#PR#L3  Rphe_lim: 1#S258",
      "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"RingContinuity",
     "F;25;4;0;1;2;3;4;5;2;6;",
     {"X#PR#L1#K525: #Cb#AR#K023", "X#PR#L2r1: 1#S258", "X#PR#L2rN: 2#S258", "X#PR#L2r2: 3#S258",
      "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"MachineTester",
     "F;301;1.2mA;x;5kV;3mA;5kV;",
     {"X#PR#L1{HV_16}", "X#PR#L2I: 1.2mA", "X#PR#L2U: 5kV", "X#PR#L3Un: 5kV", "X#PR#L3Imax: 3mA"}},
    // The contact voltage 9.8 V is below its limit of 50 V as a number.
    {"Codes51To58",
     "F;54;2;0;30;A;50;21m;1.2;28m;9.8;",
     {"X#PR#L1{Funct_RCD-I} #S320#Cb#AR#K023", "X#PR#L2I: 21mA", "X#PR#L3Uci: 1.2V",
      "X#PR#L3t: 28ms", "X#PR#L3Idn: 30A", "X#PR#L3{Quant_type}: A", "X#PR#L3Ulim: 50V"}},
    {"Codes61To81",
     "F;63;0;1;1;2;3;4;5;6;7;",
     {"X#PR#L1#K525#Cb#AR#K000", "X#PR#L2r1: 1#S258", "X#PR#L2rN: 2#S258", "X#PR#L2r2: 3#S258",
      "X#PR#L2R1+RN: 6#S258", "X#PR#L2R1+R2: 7#S258", "X#PR#L2(r1+rN)/4: 4#S258",
      "X#PR#L2(r1+r2)/4: 5#S258"}},
    {"PowerHarmonics",
     "F;65;3;0;2.1;10;2;230;5;125m;3.5m;",
     {"X#PR#L1{Funct_HARMONICS}", "X#PR#L2THD_U: 2.1", "X#PR#L2THD_I: 10A", "X#PR#L3 h    Uh    Ih",
      "X#PR#L3 0   230V  125mA", "X#PR#L3 1   5V  3.5mA", "X#PG5,4.2,23,4.2;9,3.4,9,16.2;",
      "X#PU230;5;", "X#PI0.125;0.0035;"}},
    {"InsulationTester",
     "F;201;1;2;5kV;50;12:00;01.01.2024;",
     {"X#PD01.01.2024  12:00", "X#PR#L1{Funct_VOLTAGE}", "X#PR#L2U: 5kV", "X#PR#L2f: 50Hz"}},
};

// Each instance is named after its case name, so a failure names the code family.
INSTANTIATE_TEST_SUITE_P(ResultTextChain, ChainCases, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The PV record is checked on its own because its curve lines depend on the curve the decoder
// fills, not only on the result fields.
TEST(ResultTextChain, PvCurveRecordFillsTheCurveLines) {
    const std::string record =
        "F;66;5;0;37;36;8.8;8.5;30;29;8.2;8;246;232;"  // STC and measured values
        "1;1;1000;25;PV1;250;1;45;30;8.3;8.9;37.5;0.005;-0.12;-0.4;0.3;2;1;1;500;10;2;"  // module
        "2;0;30;8.9;0;0;31;9;0;0;0.24k;0;250;";  // two curve points
    // The two value columns take the record's first ten values in pairs: 37 and 36 for Uoc, down
    // to 246 and 232 for Pmpp.
    std::vector<std::string> expected = {
        "X#PR#L1{Funct_UI}",           "X#PR#L2       STC       MEAS", "X#PR#L2Uoc   37V       36V",
        "X#PR#L2Isc   8.8A      8.5A", "X#PR#L2Umpp  30V       29V",   "X#PR#L2Impp  8.2A      8A",
        "X#PR#L2Pmpp  246W      232W", "X#PG3,2.2,26,2.2;8,1.4,8,7.2;"};
    // Ten blank level-2 lines come before each of the two point-list lines.
    for (int i = 0; i < 10; ++i)
        expected.push_back("X#PR#L2 ");
    expected.push_back("X#PM2;0;31;9;0;0;250;");
    for (int i = 0; i < 10; ++i)
        expected.push_back("X#PR#L2 ");
    // The record's "0.24k" comes out here as 240, while the X#PM line carries 31, 9 and 250.
    // Values with a prefix are written as plain numbers in these lines.
    expected.push_back("X#PK2;0;30;8.9;0;0;240;");
    // Settings rows pair a module setting on the left with a measurement setting on the right. The
    // gamma and Rs rows have only the left part.
    const std::vector<std::string> tail = {
        "X#PR#L3 ",
        "X#PR#L3{Funct_ENV} - MEAS.",
        "X#PR#L3 Irr: 1000W/m2",
        "X#PR#L3 Tamb: 25" + kDegC,
        "X#PR#L3 Tcell_5: " + kDegC,
        "X#PR#L3 Tcell_10: " + kDegC,
        "X#PR#L3 Tcell_15: " + kDegC,
        "X#PR#L3 ",
        "X#PR#L3Module settings:            Measurement settings:",
        "X#PR#L3 Module: PV1                 Test std: IEC_60891",
        "X#PR#L3 Pmax: 250W                  Irr. sens.: Mono",
        "X#PR#L3 Umpp: 30V                   Irr. min.: 500W/m2",
        "X#PR#L3 Impp: 8.3A                  T. sensor: {Tamb_15}",
        "X#PR#L3 Uoc: 37.5V                  Mod.Ser.: 10",
        "X#PR#L3 Isc: 8.9A                   Mod.Par.: 2",
        "X#PR#L3 NOCT: 45" + kDegC + "                  Correct. T: ",
        "X#PR#L3 alfa: 0.005A/" + kDegC + "             Warn. Irr: %",
        "X#PR#L3 beta: -0.12V/" + kDegC + "             Warn. Uoc: %",
        "X#PR#L3 gamma: -0.4%/" + kDegC,
        "X#PR#L3 Rs: 0.3#S258"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    TGraphData_Solar curve;
    EXPECT_EQ(DecodeAndBuild(record, curve), expected);
    // The decoder must have stored both of the record's curve points in the caller's curve.
    EXPECT_EQ(curve.PointCount, 2);
}

// Damaged and random records: decoding and building never fail, and every line
// built interprets without leaving its twenty segments.
TEST(ResultTextChain, RandomRecordsNeverFail) {
    // A fixed seed makes the 3000 records the same on every run. Each expectation streams the
    // record, so a failure can be replayed from its output.
    std::mt19937 random(20240312);
    const char* codes[] = {
        "1",   "2",   "3",   "4",   "5",   "6",   "8",   "9",   "13",  "14", "15",  "16",  "17",
        "18",  "19",  "20",  "21",  "22",  "25",  "27",  "28",  "29",  "33", "35",  "36",  "40",
        "42",  "43",  "51",  "52",  "53",  "54",  "55",  "56",  "57",  "58", "61",  "62",  "63",
        "64",  "65",  "66",  "67",  "68",  "69",  "71",  "73",  "80",  "81", "101", "104", "105",
        "106", "116", "125", "201", "202", "204", "206", "207", "301", "305"};
    // The fragments cover odd input: empty and dash fields, markup codes and a lone "#", an
    // unknown symbol, unit prefixes, a comma decimal, a "<" bound, and large or negative numbers.
    const char* pieces[] = {"0",
                            "1",
                            "2",
                            "3",
                            "4",
                            "9",
                            "17",
                            "255",
                            "-",
                            "",
                            "#S272#S272#S272",
                            "<0.1",
                            "1.5k",
                            "12,5",
                            "x",
                            "#",
                            "##K023",
                            "#S999",
                            "3m",
                            "1000000",
                            "-5",
                            "*F",
                            "Fuse",
                            "318EV"};
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    // Width 30 is half the width used by the table cases, so more lines are wrapped and split.
    const FixedWidthWrapper wrapper(30);
    for (int n = 0; n < 3000; ++n) {
        // Each record starts with "F;" and one of the listed codes; only the fields after the code
        // are random.
        std::string record = std::string("F;") + codes[random() % std::size(codes)] + ";";
        // The record gets from 0 to 59 fields, so it may end right after its code.
        const int fields = static_cast<int>(random() % 60);
        for (int f = 0; f < fields; ++f)
            record += std::string(pieces[random() % std::size(pieces)]) + ";";
        // Results, curve and line list are fresh for every record.
        TResultsData results;
        TGraphData_Solar curve;
        std::vector<std::string> lines;
        std::size_t widest = 0;
        // A single lambda lets EXPECT_NO_THROW cover decoding, building and interpreting together.
        const auto decodeBuildAndRead = [&] {
            // The decoder gets a random integer from 0 to 3 and the variant "TUVO", while the
            // builder context below gets "Aus".
            DecodeResultRecord(record, static_cast<std::int32_t>(random() % 4), "TUVO", texts,
                               results, &curve);
            const TResultTextContext context{texts, wrapper, "Aus", 1, &curve};
            BuildResultText(results, context, lines);
            for (const std::string& line : lines)
                widest = std::max(
                    widest,
                    ParseResultText(line, MarkupMode::ClipBrd, texts, numbered).Segments.size());
        };
        EXPECT_NO_THROW(decodeBuildAndRead()) << record;
        // widest is the largest segment count of any built line. It stays 0 when no line was
        // built.
        EXPECT_LE(widest, TParsedResultLine::kMaxSegments) << record;
    }
}

}  // namespace
}  // namespace quendral
