#pragma once
// The time-based insulation curve of a measurement item (resistance and test
// voltage against time), built from the item's graph string when a document loads.
#include <cstdint>
#include <string>
#include <vector>

namespace quendral {

struct TGraphPoint {
    long double U = 0;  // V
    long double R = 0;  // ohm
    long double T = 0;  // s

    bool operator==(const TGraphPoint&) const = default;
};

struct TGraphData {
    std::int32_t Mode = 0;  // 2/3 insulation, 4/5 diagnostic, 6 step voltage; 202/204/206 alike
    double StartTime = 0;   // date and time, days since 30.12.1899
    double UMin = 0;        // V
    double UMax = 0;        // V
    double UThird = 0;      // V, kept only
    std::string UScale;     // "LIN" or "LOG"; empty until a graph string sets it
    double RMin = 0;        // ohm
    double RMax = 0;        // ohm
    double RLimit = 0;      // ohm
    std::string RScale;
    double TStart = 0;  // s
    double TEnd = 0;    // s
    double TThird = 0;  // s, kept only
    std::string TScale;
    std::vector<TGraphPoint> Points;

    bool operator==(const TGraphData&) const = default;
};

}  // namespace quendral
