/*
 * Turns stored graph data into drawing plans for the results graphs. The payload readers split
 * semicolon-separated text into numbers and read anything unreadable as 0. The axis helpers pick
 * an axis maximum from a step list and check whether a curve fits its axes. ComputeInsulationGraph
 * scales resistances, sets axis ranges and titles by graph mode and clips readings above range to
 * a limit. ComputePvGraph lays out four current and power curves against voltage, two measured and
 * two at STC.
 */
#include "document/view/GraphAxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/GraphString.h"
#include "document/view/FontMetrics.h"
#include "model/Functions.h"
#include "results/text/ResultTextCommon.h"

namespace quendral {

namespace {

// Drops '>' and blanks, so "> 2000" reads as 2000. Empty, unparsable or non-finite text gives 0.
double ReadNumber(std::string_view text) {
    std::string cleaned;
    for (char c : text)
        if (c != '>' && c != ' ') cleaned.push_back(c);
    if (cleaned.empty()) return 0;
    try {
        const double v = StrToFloatAnySep(cleaned);
        return std::isfinite(v) ? v : 0;
    } catch (const ConversionError&) {
        return 0;
    }
}

constexpr double kAboveRange = 1e36;  // readings above the range carry larger values

}  // namespace

// Returns the upper end of the interval [steps[k], steps[k+1]) that holds m. With steps 10, 20,
// 50: m 15 gives 20, m 20 gives 50, m 70 gives 50 and m 5 gives 10.
double HarmonicAxisMax(double m, std::span<const double> steps) {
    if (steps.empty()) return 1;
    if (!(m >= steps.front())) return steps.front();  // also NaN
    for (std::size_t k = 0; k + 1 < steps.size(); ++k)
        if (steps[k] <= m && m < steps[k + 1]) return steps[k + 1];
    return steps.back();
}

// Intervals here are (steps[k], steps[k+1]], so with steps 10, 20, 50, m 20 gives 20 and m 30
// gives 50. An m in no interval, such as 5 or 70, gives the first step.
double PvAxisMax(double m, std::span<const double> steps) {
    if (steps.empty()) return 1;
    for (std::size_t k = 0; k + 1 < steps.size(); ++k)
        if (steps[k] < m && m <= steps[k + 1]) return steps[k + 1];
    return steps.front();
}

// Both maxima 0 (no curve data) counts as fitting. A NaN maximum compares false and fits too.
bool PvCurveFits(double maxX, double axisX, double maxY, double axisY) {
    if (maxX == 0 && maxY == 0) return true;
    return !(maxY > axisY || maxX > axisX);
}

// A trailing ';' adds no field, and empty fields read 0. The result always has exactly maxCount
// values: "1;;3" with maxCount 4 gives 1, 0, 3, 0.
std::vector<double> ReadChartNumbers(std::string_view payload, std::size_t maxCount) {
    std::vector<double> values;
    values.reserve(maxCount);
    std::size_t pos = 0;
    while (values.size() < maxCount && pos < payload.size()) {
        std::size_t end = payload.find(';', pos);
        if (end == std::string_view::npos) end = payload.size();
        values.push_back(ReadNumber(payload.substr(pos, end - pos)));
        pos = end + 1;
    }
    values.resize(maxCount, 0.0);
    return values;
}

PvCurvePayload ReadPvCurvePayload(std::string_view payload) {
    std::vector<double> all;
    std::size_t pos = 0;
    while (pos < payload.size()) {
        std::size_t end = payload.find(';', pos);
        if (end == std::string_view::npos) end = payload.size();
        all.push_back(ReadNumber(payload.substr(pos, end - pos)));
        pos = end + 1;
    }
    PvCurvePayload out;
    if (all.empty()) return out;
    const double declared = all.front();
    // The first number is the declared point count, followed by all U values, then all I, then all
    // P. n is that count limited to the complete triples present. A count of 0, a negative count
    // or NaN gives no points, and the 1e9 cap keeps the cast in range. For example,
    // "2;1;2;3;4;5;6" gives U 1, 2, I 3, 4 and P 5, 6.
    const std::size_t available = (all.size() - 1) / 3;
    std::size_t n = 0;
    if (declared > 0)
        n = std::min<std::size_t>(available, static_cast<std::size_t>(std::min(declared, 1e9)));
    for (std::size_t i = 0; i < n; ++i) {
        out.U.push_back(all[1 + i]);
        out.I.push_back(all[1 + n + i]);
        out.P.push_back(all[1 + 2 * n + i]);
        out.maxU = std::max(out.maxU, out.U.back());
        out.maxI = std::max(out.maxI, out.I.back());
        out.maxP = std::max(out.maxP, out.P.back());
    }
    return out;
}

// A zero value still gets 2 px, and a value equal to axisMax gets 80 % of the frame plus 2. With
// frame 100, axis 50 and value 25 the height is 25·100·0.8/50 + 2 = 42. A non-positive or NaN axis
// gives 2, and every result is capped at limitPx, with a negative limit read as 0.
int HarmonicBarHeightPx(double value, double axisMax, int frameHeightPx, int limitPx) {
    limitPx = std::max(limitPx, 0);
    if (!(axisMax > 0)) return std::min(2, limitPx);
    const double h = value * frameHeightPx * 0.8 / axisMax + 2;
    if (!(h > 0)) return 0;  // also NaN
    return std::min(RoundHalfEven(h), limitPx);
}

std::string DateTimeText(double days) {
    if (!std::isfinite(days) || days < -693593 || days > 2958466) return {};
    // Days since 30.12.1899 to a civil date.
    const double whole = std::floor(days);
    // Seconds are rounded, so a fraction just short of a whole day reaches 86400 and carries into
    // the next day. For example, 1.5 gives 31.12.1899  12:00:00.
    long long secondsOfDay = std::llround((days - whole) * 86400.0);
    long long dayNumber = static_cast<long long>(whole);
    if (secondsOfDay >= 86400) {
        secondsOfDay -= 86400;
        ++dayNumber;
    }
    // Days from 1970-01-01: 30.12.1899 is day -25569.
    long long z = dayNumber - 25569 + 719468;
    // Counts in 400-year eras of 146097 days, with years starting in March so the leap day ends
    // the year. January and February therefore belong to the next civil year, hence the ++y below.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%02lld.%02lld.%04lld  %02lld:%02lld:%02lld", d, m, y,
                  secondsOfDay / 3600, (secondsOfDay / 60) % 60, secondsOfDay % 60);
    return buffer;
}

InsulationGraphPlan ComputeInsulationGraph(const TGraphData& g, bool autoRange,
                                           const LanguageTexts& texts) {
    InsulationGraphPlan plan;
    const ResistanceScale rs = ResistanceDisplayScale(g);
    plan.Scale = rs.scale;
    plan.Prefix = rs.prefix;
    const double scale = rs.scale;

    double rmin = 0;
    bool haveMin = false;
    // The first point always takes part in the minimum, even when above range. Later points take
    // part only at or below kAboveRange.
    for (std::size_t i = 0; i < g.Points.size(); ++i) {
        const double r = static_cast<double>(g.Points[i].R);
        if (i == 0 || r <= kAboveRange) {
            rmin = haveMin ? std::min(rmin, r) : r;
            haveMin = true;
        }
    }
    rmin *= scale;

    // Leaves 5 % headroom above RMax, rounded unless rounding would give 0, so a maximum below 0.5
    // keeps its fraction.
    plan.LeftMax = scale * 1.05 * g.RMax;
    if (RoundHalfEven(plan.LeftMax) > 0) plan.LeftMax = RoundHalfEven(plan.LeftMax);
    plan.LeftMin = scale * 0.95 * g.RMin;
    if (g.RScale == "LIN") plan.LeftMin = RoundHalfEven(plan.LeftMin);
    // Raises a fractional minimum by powers of ten while it stays well below the smallest reading.
    // LeftMin 0.001 with rmin 5 rises to 0.01, then 0.1, and stops because 1 is not below 0.5.
    if (plan.LeftMin < 1) {
        // A minimum of 0 stays 0; the guard on the count keeps a damaged graph finite.
        for (int i = 0;
             i < 400 && plan.LeftMin > 0 && 10 * plan.LeftMin <= 1 && 10 * plan.LeftMin < rmin / 10;
             ++i)
            plan.LeftMin *= 10;
    }
    plan.RightMax = RoundHalfEven(g.UMax);
    plan.RightMin = RoundHalfEven(0.95 * g.UMin);
    plan.BottomMax = g.TEnd;
    plan.BottomMin = g.TStart;
    plan.LeftLog = g.RScale == "LOG";

    plan.StartText =
        texts.GetLangText("MeasStart_35") + "  " + DateTimeText(g.StartTime) + "       ";
    plan.LeftAxisTitle = texts.GetLangText("LeftAxis_15") + "  [" + plan.Prefix + " Ohm]";

    if (autoRange) {
        double m = 0;
        for (const auto& p : g.Points) {
            const double r = static_cast<double>(p.R) * scale;
            if (r <= kAboveRange * scale) m = std::max(m, r);
        }
        // Uses 6 % above the largest in-range reading, and only when that lies strictly between
        // the axis minimum and maximum, so auto range can only narrow the axis.
        const double candidate = RoundHalfEven(1.06 * m);
        if (m > 0 && candidate > plan.LeftMin && candidate < plan.LeftMax) plan.LeftMax = candidate;
    }

    const int mode = g.Mode;
    // Modes 202, 204 and 206 are checked against RLimit. Modes 6 and 206 also draw a voltage curve
    // on the right axis.
    const bool tester = mode == 202 || mode == 204 || mode == 206;
    const bool step = mode == 6 || mode == 206;
    if (mode == 2 || mode == 3 || mode == 202)
        plan.TitleKey = LK("Funct_INSUL-RES");
    else if (mode == 4 || mode == 5 || mode == 204)
        plan.TitleKey = LK("Funct_DIAGN-TEST");
    else if (step) {
        plan.TitleKey = LK("Funct_STEP-VOLT");
        plan.VoltageShown = true;
        plan.RightLog = g.UScale == "LOG";
    }

    const double span = g.TEnd - g.TStart;
    bool outOfRange = false;
    double ramp = 0;
    for (const auto& p : g.Points) {
        double r = static_cast<double>(p.R) * scale;
        const double t = static_cast<double>(p.T);
        // Readings below RMin plot at 0.
        if (r < scale * g.RMin) r = 0;
        bool above = false;
        if (mode >= 2 && mode <= 6)
            above = r > kAboveRange * scale || r > scale * g.RMax;
        else if (tester)
            above = r >= scale * g.RLimit;
        const std::string label = SecondsToHMS(RoundHalfEven(t));
        if (above) {
            // Equal start and end times leave no ramp to place the point on:
            // it counts as at the end of the test.
            const double q = span > 0 ? (t - g.TStart) * 100 / span : 100;
            // In step modes the clip limit follows the elapsed share q of the test in fifths of
            // RLimit: RLimit 500 with q 45 gives 300. A q outside 0 to 100 keeps the ramp of the
            // previous point.
            double limit;
            if (step) {
                if (q >= 0 && q < 20)
                    ramp = RoundHalfEven(0.2 * g.RLimit);
                else if (q >= 20 && q < 40)
                    ramp = RoundHalfEven(0.4 * g.RLimit);
                else if (q >= 40 && q < 60)
                    ramp = RoundHalfEven(0.6 * g.RLimit);
                else if (q >= 60 && q < 80)
                    ramp = RoundHalfEven(0.8 * g.RLimit);
                else if (q >= 80 && q <= 100)
                    ramp = RoundHalfEven(1.0 * g.RLimit);
                limit = ramp;
            } else {
                limit = RoundHalfEven(g.RLimit);
            }
            // A point above range is drawn at the smaller of RMax and the limit and flagged. The
            // first point after such a run is flagged too, with no label, which closes the marked
            // stretch.
            plan.Resistance.push_back({t, scale * std::min(g.RMax, limit), true, label});
            outOfRange = true;
        } else if (outOfRange) {
            plan.Resistance.push_back({t, r, true, ""});
            outOfRange = false;
        } else {
            plan.Resistance.push_back({t, r, false, label});
        }
        if (step) plan.Voltage.push_back({t, static_cast<double>(p.U), false, ""});
    }
    plan.Panel1 = " T: ";
    plan.Panel2 = " R: ";
    if (tester || step) plan.Panel3 = " U: ";
    return plan;
}

PvGraphPlan ComputePvGraph(const TGraphData_Solar& c, const LanguageTexts& texts) {
    PvGraphPlan plan;
    // Each axis takes the larger of the measured and STC maxima, so one axis can hold both curves.
    plan.IuLeftMax = std::max(c.AxisMaxI, c.AxisMaxIstc);
    plan.PuLeftMax = std::max(c.AxisMaxP, c.AxisMaxPstc);
    plan.BottomMax = std::max(c.AxisMaxU, c.AxisMaxUstc);
    struct CurveSource {
        const char* label;
        TResultValue TGraph_Piont::*x;
        TResultValue TGraph_Piont::*y;
        double maxX, axisX, maxY, axisY;
    };
    // Each entry pairs a label with member pointers for x and y and the maxima that PvCurveFits
    // checks. Curves 0 and 2 read measured values, curves 1 and 3 STC values.
    const CurveSource sources[4] = {
        {"Imeas or Umeas  ", &TGraph_Piont::U, &TGraph_Piont::I, c.MaxU, c.AxisMaxU, c.MaxI,
         c.AxisMaxI},
        {"Istc or Ustc  ", &TGraph_Piont::Ustc, &TGraph_Piont::Istc, c.MaxUstc, c.AxisMaxUstc,
         c.MaxIstc, c.AxisMaxIstc},
        {"Pmeas or Umeas  ", &TGraph_Piont::U, &TGraph_Piont::P, c.MaxU, c.AxisMaxU, c.MaxP,
         c.AxisMaxP},
        {"Pstc or Ustc  ", &TGraph_Piont::Ustc, &TGraph_Piont::Pstc, c.MaxUstc, c.AxisMaxUstc,
         c.MaxPstc, c.AxisMaxPstc},
    };
    double lastX = 0, lastY = 0;
    // An unreadable or non-finite value repeats the last good one. lastX and lastY are shared by
    // all four curves, so a bad first value takes the last value of the curve before it, or 0 at
    // the very start.
    auto read = [](const TResultValue& v, double& last) {
        try {
            const double d = StrToFloatAnySep(ResultValueToPlain(v));
            if (std::isfinite(d)) last = d;
        } catch (const ConversionError&) {
        }
        return last;
    };
    for (int k = 0; k < 4; ++k) {
        const CurveSource& s = sources[k];
        PvCurvePlan& curve = plan.Curves[k];
        bool hasPoint = false;
        // A curve that does not fit its axes gets the corrupt-data label and no points.
        if (!PvCurveFits(s.maxX, s.axisX, s.maxY, s.axisY)) {
            curve.Fits = false;
            curve.LabelText = s.label + texts.GetLangText("msgDataCorrupt_35");
        } else {
            for (const auto& p : c.Points) {
                const double x = read(p.*(s.x), lastX);
                const double y = read(p.*(s.y), lastY);
                curve.Points.push_back({x, y, false, ""});
                if (x != 0 && y != 0) hasPoint = true;
            }
        }
        // Only the two STC curves record whether any of their points has both coordinates
        // non-zero.
        if (k == 1) plan.IuStcHasPoint = hasPoint;
        if (k == 3) plan.PuStcHasPoint = hasPoint;
    }
    return plan;
}

}  // namespace quendral
