#pragma once
// The ascending steps from which charts choose an axis maximum, and the axis
// ranges of the PV curve that the PV curve record leaves in its item.
#include <array>
#include <span>
#include <string_view>

#include "results/ResultValue.h"

namespace quendral {

// Harmonic bars of voltage results, volts.
inline constexpr std::array<double, 11> RangeHarmU = {50,  100,  150,  200,  250, 400,
                                                      750, 1000, 1250, 1500, 2000};
// Harmonic bars of current results, amperes.
inline constexpr std::array<double, 11> RangeHarmI = {0.1, 1, 2, 5, 10, 20, 50, 100, 200, 300, 500};
// PV curve voltage axis (measured and STC), volts.
inline constexpr std::array<double, 12> RangeU = {25,  50,  100, 200, 300, 400,
                                                  500, 600, 700, 800, 900, 1000};
// PV curve current axis, amperes.
inline constexpr std::array<double, 6> RangeI = {1, 5, 10, 15, 20, 25};
// PV curve power axis, watts.
inline constexpr std::array<double, 12> RangeP = {20,   50,   100,   200,   500,   1000,
                                                  2000, 5000, 10000, 20000, 50000, 100000};

// The axis maximum for data up to `maximum`: the first step at or above it
// (the first step for anything at or below it). Above the last step the axis
// goes on in whole multiples of the last step, so the axis always holds the
// data. Empty steps give `maximum`.
double ChooseAxisMax(double maximum, std::span<const double> steps);

// Sets the largest value and the axis maximum of one curve quantity ("U",
// "I", "P", "Ustc", "Istc" or "Pstc") from the curve's points. A point whose
// value is no number (after one leading "<" or ">" is dropped, and a unit of
// exactly "k", "M" or "G" multiplies it) is skipped; negative values never
// raise the maximum, which starts at 0. An unknown quantity changes nothing.
void SetCurveRange(TGraphData_Solar& curve, std::string_view quantity);

}  // namespace quendral
