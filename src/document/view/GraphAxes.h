#pragma once
// The numbers behind the charts: axis maxima chosen from step tables, the
// payloads of chart lines, the insulation graph (resistance and voltage
// against time) and the PV I-U and P-U graphs. Pure functions; the widgets
// only put the answers into charts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/GraphData.h"
#include "model/LanguageTexts.h"
#include "results/ResultValue.h"

namespace quendral {

// Harmonic bars and scope traces: the step above the step at or below m.
// Data below the first step gets the first step; data at or above the last
// step gets the last step, and the chart clips it at the frame.
double HarmonicAxisMax(double m, std::span<const double> steps);
// PV curves in the table: the first step s(k + 1) with s(k) < m <= s(k + 1);
// otherwise the first step (the curve then does not fit, see PvCurveFits).
double PvAxisMax(double m, std::span<const double> steps);
// A curve fits its axes unless a largest value exceeds its axis maximum
// (both largest values 0 always fit).
bool PvCurveFits(double maxX, double axisX, double maxY, double axisY);

// Up to maxCount numbers of a chart payload, each ended by ";" (">" ignored;
// a number that cannot be read counts 0; a missing one too).
std::vector<double> ReadChartNumbers(std::string_view payload, std::size_t maxCount);

struct PvCurvePayload {
    std::vector<double> U, I, P;
    double maxU = 0, maxI = 0, maxP = 0;  // at least 0
};
// "n;" then n voltages, n currents and n powers. A count larger than the
// numbers that follow is cut to what is there.
PvCurvePayload ReadPvCurvePayload(std::string_view payload);

// Bar height in pixels of a harmonic value in a frame frameHeightPx high,
// clipped to 0 .. limitPx so a value above the axis stops at the frame.
int HarmonicBarHeightPx(double value, double axisMax, int frameHeightPx, int limitPx);

// "dd.mm.yyyy  hh:mm:ss" of a date value (days since 30.12.1899).
std::string DateTimeText(double days);

struct GraphPoint {
    double X = 0;
    double Y = 0;
    bool Red = false;
    std::string Label;  // empty: no label
    bool operator==(const GraphPoint&) const = default;
};

struct InsulationGraphPlan {
    double LeftMin = 0, LeftMax = 0;
    bool LeftLog = false;
    double RightMin = 0, RightMax = 0;
    bool RightLog = false;
    double BottomMin = 0, BottomMax = 0;
    double Scale = 1;
    std::string Prefix;
    std::string TitleKey;       // language key of the chart title; empty for another mode
    bool VoltageShown = false;  // series 2, the right axis and the legend
    std::vector<GraphPoint> Resistance;
    std::vector<GraphPoint> Voltage;
    std::string LeftAxisTitle;  // "LeftAxis_15" + "  [" + prefix + " Ohm]"
    std::string StartText;      // "MeasStart_35" + "  " + start + seven blanks
    std::string Panel1, Panel2, Panel3;
};

InsulationGraphPlan ComputeInsulationGraph(const TGraphData& graph, bool autoRange,
                                           const LanguageTexts& texts);

struct PvCurvePlan {
    std::string LabelText;  // shown when the curve does not fit
    bool Fits = true;
    std::vector<GraphPoint> Points;
};

struct PvGraphPlan {
    double IuLeftMax = 0;  // current axis of the I-U chart
    double PuLeftMax = 0;  // power axis of the P-U chart
    double BottomMax = 0;  // voltage axis of both
    // Measured I-U, standard-conditions I-U, measured P-U, standard-conditions P-U.
    PvCurvePlan Curves[4];
    bool IuStcHasPoint = false;
    bool PuStcHasPoint = false;
};

PvGraphPlan ComputePvGraph(const TGraphData_Solar& curve, const LanguageTexts& texts);

}  // namespace quendral
