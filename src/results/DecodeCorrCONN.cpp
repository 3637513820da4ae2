// Connection checks: code 20.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Texts "0" to "6" select sub-functions 0 to 6 one to one. Sub-functions 0 to 3 use a short
// layout: R, answer, then System in field 7, with fields 8 to 11 Ignored.
FieldUse CorrCONN_20(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CorrCONN& r = d.R.Funct_CorrCONN;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        default:
            break;
    }
    if (f > 11) return Surplus;
    if (d.Unrouted) return Unplaced;
    const std::uint8_t sub = r.SubFunct;
    if (sub <= 3) {
        switch (f) {
            case 5:
                d.Raw(r.R, t);
                return Stored;
            case 6:
                // Any other answer means that no pair was found.
                r.Answer = FindTextCode(t, {{"0", 1}, {"1", 2}, {"2", 3}}).value_or(0);
                return Stored;
            case 7:
                d.SetSystem(r.System, t);
                return Stored;
            default:
                return Ignored;
        }
    }
    // Indexed by f - 5: fields 5 to 7 give the three measured resistances, and fields 8 to 10 give
    // their limits.
    TResultValue* const values[6] = {&r.Rln, &r.Rlpe, &r.Rnpe, &r.LimRln, &r.LimRlpe, &r.LimRnpe};
    if (f <= 7) {
        d.Raw(*values[f - 5], t);
        return Stored;
    }
    // Sub-function 4 ends with the System in field 8 and carries no limits.
    if (sub == 4) {
        if (f != 8) return Ignored;
        d.SetSystem(r.System, t);
        return Stored;
    }
    if (f == 11) {
        d.SetSystem(r.System, t);
        return Stored;
    }
    // Here f is 8, 9 or 10, so the index is 3 to 5, one of the three limits.
    d.Raw(*values[f - 5], t);
    return Stored;
}

}  // namespace quendral::decode
