// Axis steps and the PV curve ranges.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"
#include "results/AxisRanges.h"

namespace quendral::testing {
namespace {

TEST(AxisRanges, Tables) {
    // The step tables are pinned value for value, since every axis choice below depends on their
    // exact entries.
    EXPECT_EQ(RangeHarmU,
              (std::array<double, 11>{50, 100, 150, 200, 250, 400, 750, 1000, 1250, 1500, 2000}));
    EXPECT_EQ(RangeHarmI, (std::array<double, 11>{0.1, 1, 2, 5, 10, 20, 50, 100, 200, 300, 500}));
    EXPECT_EQ(RangeU,
              (std::array<double, 12>{25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(RangeI, (std::array<double, 6>{1, 5, 10, 15, 20, 25}));
    EXPECT_EQ(RangeP, (std::array<double, 12>{20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000,
                                              50000, 100000}));
}

TEST(AxisRanges, ChooseAxisMax) {
    // Each case is a maximum, a step table and the expected axis top. Zero and negatives give the
    // first step, and a value equal to a step keeps it. Above the last step the axis becomes the
    // next multiple of that step: 2500 on RangeU gives 3000, and 2001 on RangeHarmU gives 4000,
    // not 2500.
    const std::vector<std::tuple<double, std::span<const double>, double>> cases = {
        {0, RangeU, 25},          {-5, RangeU, 25},         {25, RangeU, 25},
        {25.01, RangeU, 50},      {80, RangeU, 100},        {120, RangeU, 200},
        {1000, RangeU, 1000},     {1000.5, RangeU, 2000},   {2500, RangeU, 3000},
        {1, RangeI, 1},           {1.1, RangeI, 5},         {25, RangeI, 25},
        {26, RangeI, 50},         {100001, RangeP, 200000}, {0.05, RangeHarmI, 0.1},
        {2001, RangeHarmU, 4000},
    };
    for (const auto& [maximum, steps, axis] : cases)
        EXPECT_EQ(ChooseAxisMax(maximum, steps), axis) << maximum;
}

// Only U is filled on each point; every other quantity keeps its default.
TGraphData_Solar CurveOf(const std::vector<TResultValue>& u) {
    TGraphData_Solar c;
    for (const TResultValue& v : u) {
        TGraph_Piont p;
        p.U = v;
        c.Points.push_back(p);
    }
    return c;
}

TEST(AxisRanges, SetCurveRange) {
    struct Case {
        std::vector<TResultValue> U;
        double Max;
        double Axis;
    };
    // Max is the largest U after scaling: k, M and G multiply by a thousand, a million and a
    // billion, so <0,5 with k gives 500 (the comma read as a decimal point and the sign ignored).
    // A tail such as kV leaves the number as it is. Negatives and unreadable text count as zero,
    // and values that overflow a double, before or after scaling, count as nothing. An empty curve
    // gives 0 and the first step, 25.
    const std::vector<Case> cases = {
        {{V("10", "V"), V("80", "V"), V("45", "V")}, 80, 100},
        {{}, 0, 25},
        {{V("-10", ""), V("-1", "")}, 0, 25},
        {{V(">120", "")}, 120, 200},
        {{V("<0,5", "k")}, 500, 500},
        {{V("1.2", "M")}, 1200000, 1200000},
        {{V("0.001", "G")}, 1000000, 1000000},
        {{V("1", "kV")}, 1, 25},  // only k, M and G on their own scale
        {{V("x", ""), V("", ""), V("#S272#S272#S272", ""), V("30", "")}, 30, 50},
        {{V("1e400", ""), V("1e308", "G")}, 0, 25},
    };
    for (const Case& c : cases) {
        TGraphData_Solar curve = CurveOf(c.U);
        SetCurveRange(curve, "U");
        EXPECT_EQ(curve.MaxU, c.Max);
        EXPECT_EQ(curve.AxisMaxU, c.Axis);
        // Asking for U leaves the Ustc pair at zero.
        EXPECT_EQ(curve.MaxUstc, 0);
        EXPECT_EQ(curve.AxisMaxUstc, 0);
    }
}

TEST(AxisRanges, SetCurveRangePerQuantity) {
    TGraphData_Solar curve;
    curve.Points.resize(1);
    // The six values are given in the order U, I, Ustc, Istc, P, Pstc, so each maximum shows which
    // field fed it.
    curve.Points[0] = {V("1", ""), V("2", ""), V("3", ""), V("4", ""), V("5", ""), V("6", "")};
    // The unknown name x changes none of the checked fields.
    for (const char* q : {"U", "I", "P", "Ustc", "Istc", "Pstc", "x"})
        SetCurveRange(curve, q);
    EXPECT_EQ(curve.MaxU, 1);
    EXPECT_EQ(curve.AxisMaxU, 25);
    EXPECT_EQ(curve.MaxI, 2);
    EXPECT_EQ(curve.AxisMaxI, 5);
    EXPECT_EQ(curve.MaxUstc, 3);
    EXPECT_EQ(curve.AxisMaxUstc, 25);
    EXPECT_EQ(curve.MaxIstc, 4);
    EXPECT_EQ(curve.AxisMaxIstc, 5);
    EXPECT_EQ(curve.MaxP, 5);
    EXPECT_EQ(curve.AxisMaxP, 20);
    EXPECT_EQ(curve.MaxPstc, 6);
    EXPECT_EQ(curve.AxisMaxPstc, 20);
}

}  // namespace
}  // namespace quendral::testing
