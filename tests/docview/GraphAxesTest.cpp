/*
 * Checks the axis plans computed for insulation, step-voltage and diagnostic graphs and for solar
 * I-U and P-U curves, plus the small parsers and helpers behind charts. ComputeInsulationGraph
 * turns a TGraphData into ranges, a unit prefix, titles and scaled points with red marks.
 * ComputePvGraph picks axis maxima and refuses curves that do not fit. Each test builds its input
 * by hand and compares plan fields with worked values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "document/view/GraphAxes.h"

namespace quendral {
namespace {

// Pairs are (resistance, time), and every point gets 500 V. The voltage axis is linear from 480 to
// 1010, and the test time runs from 0 to 60 unless a test changes it.
TGraphData Graph(int mode, std::vector<std::pair<double, double>> rt, double rmin, double rmax,
                 double rlimit, const std::string& scale = "LOG") {
    TGraphData g;
    g.Mode = mode;
    g.RMin = rmin;
    g.RMax = rmax;
    g.RLimit = rlimit;
    g.RScale = scale;
    g.UScale = "LIN";
    g.UMin = 480;
    g.UMax = 1010;
    g.TStart = 0;
    g.TEnd = 60;
    g.StartTime = 45364.5;  // 13.03.2024 12:00:00
    for (const auto& [r, t] : rt)
        g.Points.push_back({500, r, t});
    return g;
}

TEST(InsulationGraph, LogCaseRaisesTheMinimumByDecades) {
    BracedKeyTexts texts;
    const TGraphData g = Graph(2, {{2.0e9, 0}, {2.1e9, 30}, {1.9e9, 60}}, 0.5e6, 20e9, 20e9);
    const InsulationGraphPlan p = ComputeInsulationGraph(g, false, texts);
    EXPECT_EQ(p.Prefix, "G");
    // Readings near 2e9 Ohm pick the G prefix, so values are multiplied by 1e-9. LeftMax 21 is
    // 1.05 × RMax 20e9 in those units, and the starting minimum 0.000475 matches 0.95 × RMin 0.5e6
    // in them.
    EXPECT_DOUBLE_EQ(p.Scale, 1e-9);
    EXPECT_DOUBLE_EQ(p.LeftMax, 21);
    // 0.000475, raised to 0.00475 and 0.0475; 0.475 is not below 1.9 / 10.
    EXPECT_NEAR(p.LeftMin, 0.0475, 1e-12);
    EXPECT_TRUE(p.LeftLog);
    EXPECT_EQ(p.RightMax, 1010);
    // RightMin 456 is 0.95 × UMin 480, while RightMax keeps UMax 1010.
    EXPECT_EQ(p.RightMin, 456);
    EXPECT_EQ(p.BottomMin, 0);
    EXPECT_EQ(p.BottomMax, 60);
    EXPECT_EQ(p.TitleKey, "Funct_INSUL-RES");
    EXPECT_FALSE(p.VoltageShown);
    EXPECT_EQ(p.LeftAxisTitle, "{LeftAxis_15}  [G Ohm]");
    EXPECT_EQ(p.StartText, "{MeasStart_35}  13.03.2024  12:00:00       ");
    EXPECT_EQ(p.Panel3, "");
    ASSERT_EQ(p.Resistance.size(), 3u);
    // The 2.1e9 reading at 30 s becomes Y 2.1 in G units, labelled with its time as hh:mm:ss.
    EXPECT_EQ(p.Resistance[1], (GraphPoint{30, 2.1, false, "00:00:30"}));
}

TEST(InsulationGraph, LinearScaleRoundsTheMinimumAndZeroStaysZero) {
    BracedKeyTexts texts;
    const TGraphData g = Graph(3, {{250e3, 0}, {250e3, 10}}, 0, 1e9, 1e9, "LIN");
    const InsulationGraphPlan p = ComputeInsulationGraph(g, false, texts);
    EXPECT_EQ(p.Prefix, "k");
    // With a linear scale, a zero RMin gives LeftMin 0. LeftMax 1050000 is 1.05 × RMax 1e9 in k
    // units.
    EXPECT_EQ(p.LeftMin, 0);
    EXPECT_EQ(p.LeftMax, 1050000);
    EXPECT_FALSE(p.LeftLog);
}

TEST(InsulationGraph, ReadingsAboveTheRangeAreRedAtTheClippedValue) {
    BracedKeyTexts texts;
    // Mode 2: above the resistance maximum; the next reading in range is red without label.
    const TGraphData g =
        Graph(2, {{5e6, 0}, {2e12, 20}, {6e6, 40}, {7e6, 60}}, 1e6, 1e9, 5e8, "LIN");
    const InsulationGraphPlan p = ComputeInsulationGraph(g, false, texts);
    ASSERT_EQ(p.Prefix, "M");
    // The 2e12 reading is drawn red at 500, which is RLimit 5e8 in M units, not RMax. Readings in
    // range keep their value; for example, 5e6 gives 5.
    const std::vector<GraphPoint> expected = {{0, 5, false, "00:00:00"},
                                              {20, 500, true, "00:00:20"},
                                              {40, 6, true, ""},
                                              {60, 7, false, "00:01:00"}};
    ASSERT_EQ(p.Resistance.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.Resistance[i].X, expected[i].X);
        EXPECT_NEAR(p.Resistance[i].Y, expected[i].Y, 1e-9);
        EXPECT_EQ(p.Resistance[i].Red, expected[i].Red) << i;
        EXPECT_EQ(p.Resistance[i].Label, expected[i].Label);
    }
}

TEST(InsulationGraph, StepVoltageRampAndEqualTimes) {
    BracedKeyTexts texts;
    // Mode 206: at or above the limit; the ramp limit follows the time share.
    TGraphData g =
        Graph(206, {{1e9, 5}, {1e9, 15}, {2e6, 20}, {1e9, 30}, {1e9, 40}, {1e9, 55}, {1e9, 90}},
              1e6, 2e9, 1e9, "LIN");
    // A LOG voltage scale makes the right axis logarithmic.
    g.UScale = "LOG";
    InsulationGraphPlan p = ComputeInsulationGraph(g, false, texts);
    EXPECT_EQ(p.TitleKey, "Funct_STEP-VOLT");
    EXPECT_TRUE(p.VoltageShown);
    EXPECT_TRUE(p.RightLog);
    EXPECT_EQ(p.Panel3, " U: ");
    ASSERT_EQ(p.Resistance.size(), 7u);
    std::vector<double> values;
    for (const auto& pt : p.Resistance)
        values.push_back(std::round(pt.Y * 1e6) / 1e6);
    // Scale M: 0.2 and 0.4 of 1000 MOhm, one in range, 0.6, 0.8, 1.0, and past
    // the end time the ramp value before it.
    EXPECT_EQ(values, (std::vector<double>{200, 400, 2, 600, 800, 1000, 1000}));
    EXPECT_EQ(p.Voltage.size(), 7u);

    // Equal start and end times: the share is taken as the end of the test.
    g.TStart = g.TEnd = 10;
    p = ComputeInsulationGraph(g, false, texts);
    EXPECT_EQ(p.Resistance[0].Y, 1000);
    // Start and end both at 10 leave a zero time span, and the value must still come out finite.
    EXPECT_TRUE(std::isfinite(p.Resistance[0].Y));
}

TEST(InsulationGraph, DiagnosticHidesVoltageAndAutoRangeShrinksTheAxis) {
    BracedKeyTexts texts;
    const TGraphData g = Graph(204, {{100e6, 0}, {120e6, 60}}, 1e6, 1e9, 5e9, "LIN");
    InsulationGraphPlan p = ComputeInsulationGraph(g, false, texts);
    EXPECT_EQ(p.TitleKey, "Funct_DIAGN-TEST");
    EXPECT_FALSE(p.VoltageShown);
    EXPECT_EQ(p.Panel3, " U: ");
    // Without auto range, LeftMax is 1.05 × RMax 1e9 in M units. With auto range, the axis follows
    // the highest reading of 120 instead.
    EXPECT_EQ(p.LeftMax, 1050);
    p = ComputeInsulationGraph(g, true, texts);
    EXPECT_EQ(p.LeftMax, 127);  // round(1.06 x 120)
}

TEST(PvGraph, CurvesThatDoNotFitAreRefused) {
    BracedKeyTexts texts;
    TGraphData_Solar c;
    c.AxisMaxU = 50;
    c.AxisMaxUstc = 100;
    c.AxisMaxI = 5;
    c.AxisMaxIstc = 10;
    c.AxisMaxP = 200;
    c.AxisMaxPstc = 500;
    c.MaxU = 40;
    c.MaxI = 7;  // above its axis
    c.MaxP = 150;
    c.MaxUstc = 45;
    c.MaxIstc = 8;
    c.MaxPstc = 300;
    TGraph_Piont a;
    a.U = {"40", "V"};
    a.I = {"7", "A"};
    a.P = {"0.15", "k"};
    a.Ustc = {"45", "V"};
    a.Istc = {"x", "A"};
    a.Pstc = {"300", "W"};
    c.Points = {a};
    const PvGraphPlan p = ComputePvGraph(c, texts);
    // Each axis maximum is the larger of the measured and the STC axis values: 10 from 5 and 10,
    // 500 from 200 and 500, and 100 from 50 and 100.
    EXPECT_EQ(p.IuLeftMax, 10);
    EXPECT_EQ(p.PuLeftMax, 500);
    EXPECT_EQ(p.BottomMax, 100);
    // The measured current 7 lies above its axis maximum of 5, so the first curve is refused: it
    // keeps no points and carries the corrupt-data label.
    EXPECT_FALSE(p.Curves[0].Fits);
    EXPECT_EQ(p.Curves[0].LabelText, "Imeas or Umeas  {msgDataCorrupt_35}");
    EXPECT_TRUE(p.Curves[0].Points.empty());
    // The unreadable current repeats the value read before it.
    EXPECT_EQ(p.Curves[1].Points, (std::vector<GraphPoint>{{45, 0, false, ""}}));
    // IuStcHasPoint is false even though the STC current curve holds a point.
    EXPECT_FALSE(p.IuStcHasPoint);
    // "0.15" with unit "k" becomes 150, so the k unit multiplies by 1000, while "300" with unit W
    // stays 300.
    EXPECT_EQ(p.Curves[2].Points, (std::vector<GraphPoint>{{40, 150, false, ""}}));
    EXPECT_EQ(p.Curves[3].Points, (std::vector<GraphPoint>{{45, 300, false, ""}}));
    EXPECT_TRUE(p.PuStcHasPoint);
}

TEST(ChartPayloads, NumbersAndCounts) {
    // A leading '>' is skipped and a comma is read as the decimal point. An unreadable field gives
    // 0, and fields absent up to the count are padded with 0.
    EXPECT_EQ(ReadChartNumbers("1;>2,5;x;-3;", 5), (std::vector<double>{1, 2.5, 0, -3, 0}));
    const PvCurvePayload pv = ReadPvCurvePayload("9;1;2;3;4;5;6;");  // says 9, holds 2
    EXPECT_EQ(pv.U, (std::vector<double>{1, 2}));
    EXPECT_EQ(pv.I, (std::vector<double>{3, 4}));
    EXPECT_EQ(pv.P, (std::vector<double>{5, 6}));
    // A negative count yields no values.
    EXPECT_EQ(ReadPvCurvePayload("-4;1;").U.size(), 0u);
    EXPECT_EQ(HarmonicBarHeightPx(160, 200, 188, 185), 122);
    // Out-of-range inputs are clamped: 5000 gives 185 and -50 gives 0.
    EXPECT_EQ(HarmonicBarHeightPx(5000, 200, 188, 185), 185);
    EXPECT_EQ(HarmonicBarHeightPx(-50, 200, 188, 185), 0);
    // The day fraction .75 becomes the time 18:00:00.
    EXPECT_EQ(DateTimeText(2.75), "01.01.1900  18:00:00");
}

}  // namespace
}  // namespace quendral
