/*
 * Converts a TResultValue into a double, or nullopt when its text yields no finite number.
 */
#include "results/ResultValue.h"

#include <cmath>
#include <string_view>

#include "model/Functions.h"

namespace quendral {

std::optional<double> ResultValueNumber(const TResultValue& value) {
    std::string_view text = value.Value;
    if (text.empty()) return std::nullopt;
    if (text.front() == '<' || text.front() == '>') text.remove_prefix(1);
    double number = 0;
    try {
        number = StrToFloatAnySep(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    // Only a unit that is exactly "k", "M" or "G" scales the number: "2.5" with "k" gives 2500,
    // while "kV" leaves 2.5.
    if (value.Unit == "k")
        number *= 1e3;
    else if (value.Unit == "M")
        number *= 1e6;
    else if (value.Unit == "G")
        number *= 1e9;
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace quendral
