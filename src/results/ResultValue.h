#pragma once
// A measured quantity as the instruments send it, and the PV curve that a PV
// curve record leaves in its measurement item.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quendral {

// One quantity: the value text as the instrument sent it (any SI prefix moved
// into the unit), then the unit text. "-" means not measured,
// "#S272#S272#S272" that the instrument had no value, and an empty value that
// the record does not carry the quantity.
struct TResultValue {
    std::string Value;
    std::string Unit;

    bool operator==(const TResultValue&) const = default;
};

// The number a value stands for: one leading "<" or ">" dropped, and the
// unit prefixes "k", "M" and "G" applied when they are the whole unit.
// nullopt when the value text is not a finite number.
std::optional<double> ResultValueNumber(const TResultValue& value);

// One PV curve point: measured voltage and current, the same at standard test
// conditions, measured power and power at standard test conditions.
struct TGraph_Piont {
    TResultValue U;
    TResultValue I;
    TResultValue Ustc;
    TResultValue Istc;
    TResultValue P;
    TResultValue Pstc;

    bool operator==(const TGraph_Piont&) const = default;
};

// The I-U curve of a PV measurement item, written by the decoder.
struct TGraphData_Solar {
    std::vector<TGraph_Piont> Points;
    // Axis maxima of the measured curve.
    double AxisMaxI = 0;
    double AxisMaxU = 0;
    double AxisMaxP = 0;
    // Axis maxima of the standard-conditions curve.
    double AxisMaxIstc = 0;
    double AxisMaxUstc = 0;
    double AxisMaxPstc = 0;
    // Largest values of the measured curve.
    double MaxI = 0;
    double MaxU = 0;
    double MaxP = 0;
    // Largest values of the standard-conditions curve.
    double MaxIstc = 0;
    double MaxUstc = 0;
    double MaxPstc = 0;
    std::int32_t PointCount = 0;

    bool operator==(const TGraphData_Solar&) const = default;
};

}  // namespace quendral
