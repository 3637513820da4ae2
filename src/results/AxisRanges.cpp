/*
 * Derives chart axis maxima for PV curves. ChooseAxisMax takes the smallest step that holds the
 * data, or past the last step the next whole multiple of that step. SetCurveRange uses the
 * quantity name to choose a point member, two output fields of the curve and a step table. It
 * scans every point for the largest numeric value of that member, then writes the maximum and the
 * axis maximum derived from it.
 */
#include "results/AxisRanges.h"

#include <cmath>
#include <optional>

#include "model/Functions.h"

namespace quendral {

double ChooseAxisMax(double maximum, std::span<const double> steps) {
    if (steps.empty()) return maximum;
    if (maximum <= steps.front()) return steps.front();
    // Worked example with RangeU and a maximum of 130: 100 < 130 <= 200, so the axis ends at 200.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] < maximum && maximum <= steps[i + 1]) return steps[i + 1];
    const double last = steps.back();
    // A NaN maximum fails every comparison above and lands here, getting the last step. With
    // RangeU a finite 1500 gives ceil(1.5) * 1000 = 2000.
    if (last <= 0 || !std::isfinite(maximum)) return last;
    return std::ceil(maximum / last) * last;
}

void SetCurveRange(TGraphData_Solar& curve, std::string_view quantity) {
    // A pointer to the TResultValue member read from each point, so one scan loop serves all six
    // quantities.
    TResultValue TGraph_Piont::*member = nullptr;
    double* maxOut = nullptr;
    double* axisOut = nullptr;
    std::span<const double> steps;
    if (quantity == "U") {
        member = &TGraph_Piont::U;
        maxOut = &curve.MaxU;
        axisOut = &curve.AxisMaxU;
        steps = RangeU;
    } else if (quantity == "I") {
        member = &TGraph_Piont::I;
        maxOut = &curve.MaxI;
        axisOut = &curve.AxisMaxI;
        steps = RangeI;
    } else if (quantity == "P") {
        member = &TGraph_Piont::P;
        maxOut = &curve.MaxP;
        axisOut = &curve.AxisMaxP;
        steps = RangeP;
    } else if (quantity == "Ustc") {
        member = &TGraph_Piont::Ustc;
        maxOut = &curve.MaxUstc;
        axisOut = &curve.AxisMaxUstc;
        steps = RangeU;
    } else if (quantity == "Istc") {
        member = &TGraph_Piont::Istc;
        maxOut = &curve.MaxIstc;
        axisOut = &curve.AxisMaxIstc;
        steps = RangeI;
    } else if (quantity == "Pstc") {
        member = &TGraph_Piont::Pstc;
        maxOut = &curve.MaxPstc;
        axisOut = &curve.AxisMaxPstc;
        steps = RangeP;
    } else {
        return;
    }
    // If no point holds a positive number, the maximum stays 0, and the axis gets the first step,
    // e.g. 25 for "U".
    double maximum = 0;
    for (const TGraph_Piont& point : curve.Points) {
        const std::optional<double> v = ResultValueNumber(point.*member);
        if (v && *v > maximum) maximum = *v;
    }
    *maxOut = maximum;
    *axisOut = ChooseAxisMax(maximum, steps);
}

}  // namespace quendral
