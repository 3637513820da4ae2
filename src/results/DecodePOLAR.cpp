// Polarity: codes 19 and 26.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Field 3 picks the sub-function that decides where fields 5 and 6 go, so those two are unplaced
// while the record is unrouted. Field 7 always sets the system.
FieldUse POLAR_19(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_POLAR& r = d.R.Funct_POLAR;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            if (d.Unrouted) return Unplaced;
            // Sub-functions 0 to 3 store a resistance and 4 to 6 a voltage; for example,
            // sub-function 5 writes U.
            d.Raw(r.SubFunct <= 3 ? r.R : r.U, t);
            return Stored;
        case 6:
            if (d.Unrouted) return Unplaced;
            if (r.SubFunct == 3) {
                // Any other answer means that no pair was found.
                r.Answer = FindTextCode(t, {{"0", 1}, {"1", 2}, {"2", 3}}).value_or(0);
                return Stored;
            }
            d.SetSystem(r.System, t);
            return Stored;
        case 7:
            // With sub-function 3, field 6 holds the answer, so the system arrives here instead.
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

// Code 26 has no sub-function: field 3 is skipped, then come status, R and system, and any later
// field is surplus.
FieldUse POLAR_26(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_POLAR& r = d.R.Funct_POLAR;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.R, t);
            return Stored;
        case 6:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
