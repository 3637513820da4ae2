// Power, energy, harmonics and scope: code 65.
#include <string>
#include <vector>

#include "model/Functions.h"
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// Upper bounds of the arrays a record may ask for, beyond the bound that the
// record's own fields already set.
constexpr std::int32_t kMaxHarmonics = 1000;
constexpr std::int32_t kMaxScopeSamples = 100000;

// Reads the count field of the harmonics or the scope: a count that is no
// number counts as 0; a count that is negative, larger than the fields that
// follow it or than `limit` is cut down, and is unknown content. The count
// text kept in the record always matches the array length.
std::size_t ReadCount(RecordDecoder& d, std::size_t f, std::string_view t, std::int32_t limit,
                      std::string& countText) {
    std::int32_t n = 0;
    if (!TryStrToInt(t, n)) {
        countText = "0";
        return 0;
    }
    const std::size_t available = d.FieldsAfter(f);
    std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
    bool cut = n < 0;
    if (count > static_cast<std::size_t>(limit)) {
        count = static_cast<std::size_t>(limit);
        cut = true;
    }
    if (count > available) {
        count = available;
        cut = true;
    }
    if (cut) {
        d.Flag();
        countText = std::to_string(count);
    } else {
        countText.assign(t);
    }
    return count;
}

// Fields 8 onwards: U of elements 0 to N-1, then I of elements 0 to N-1.
template <class Point>
FieldUse ArrayField(RecordDecoder& d, std::vector<Point>& points, std::size_t f, std::string_view t,
                    bool prefixAll) {
    const std::size_t n = points.size();
    std::size_t index = 0;
    bool isU = true;
    if (f == 8 || f <= n + 7) {
        index = f - 8;
    } else if (f <= 2 * n + 7) {
        index = f - n - 8;
        isU = false;
    } else {
        return Surplus;
    }
    if (index >= n) return Unplaced;  // an empty array has no element 0
    TResultValue& value = isU ? points[index].U : points[index].I;
    // Only the first twelve harmonic orders have a unit of their own to carry a
    // prefix; the prefix of a higher order is dropped.
    if (prefixAll || index <= 11)
        d.Prefix(value, t);
    else
        d.PrefixDropTail(value, t);
    return Stored;
}

template <class Point>
void SizeArray(std::vector<Point>& points, std::size_t count) {
    points.assign(count, Point{});
    for (Point& p : points) {
        p.U.Unit = "V";
        p.I.Unit = "A";
    }
}

}  // namespace

FieldUse POWER_65(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_POWER& r = d.R.Funct_POWER;
    if (f == 3) {
        d.SetSelector(r.SubFunct, t, {{"1", 0}, {"2", 1}, {"3", 2}, {"6", 3}});
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Standard);
        return Stored;
    }
    // Without a known sub-function no value field has a place.
    if (d.Unrouted) return Surplus;
    switch (r.SubFunct) {
        case 0: {
            if (f > 10) return Surplus;
            TResultValue* const values[6] = {&r.P, &r.S, &r.Q, &r.PF, &r.THD_U, &r.THD_I};
            d.Raw(*values[f - 5], t);
            return Stored;
        }
        case 1:
            switch (f) {
                case 5:
                    d.Raw(r.P, t);
                    return Stored;
                case 6:
                    d.Raw(r.Eplus, t);
                    return Stored;
                case 7:
                    d.Raw(r.Eminus, t);
                    return Stored;
                case 8:
                    d.Text(r.Time, t);
                    return Stored;
                default:
                    return Surplus;
            }
        case 2:
            switch (f) {
                case 5:
                    d.Raw(r.THD_U, t);
                    return Stored;
                case 6:
                    d.Raw(r.THD_I, t);
                    return Stored;
                case 7:
                    SizeArray(r.Harmonics, ReadCount(d, f, t, kMaxHarmonics, r.HarmonicCount));
                    return Stored;
                default:
                    return ArrayField(d, r.Harmonics, f, t, false);
            }
        default:  // 3
            switch (f) {
                case 5:
                    d.Raw(r.Uef, t);
                    return Stored;
                case 6:
                    d.Raw(r.Ief, t);
                    return Stored;
                case 7:
                    SizeArray(r.Scope, ReadCount(d, f, t, kMaxScopeSamples, r.ScopeCount));
                    return Stored;
                default:
                    return ArrayField(d, r.Scope, f, t, true);
            }
    }
}

}  // namespace quendral::decode
