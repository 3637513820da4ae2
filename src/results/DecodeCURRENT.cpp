// Currents: codes 9 and 109, and code 58.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Code 9 and 109 records have one fixed layout. Field 3 is reported Ignored and sets no
// sub-function. Fields 5 to 7 are stored even when unrouted, and any field outside 3 to 7 is
// Surplus.
FieldUse CURRENT_9(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CURRENT& r = d.R.Funct_CURRENT;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.Lim, t);
            return Stored;
        case 6:
            d.Prefix(r.I, t);
            return Stored;
        case 7:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

FieldUse CURRENT_58(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CURRENT& r = d.R.Funct_CURRENT;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"4", 1}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
        case 6:
            if (d.Unrouted) return Unplaced;
            if (r.SubFunct == 0) {
                if (f == 5)
                    d.Dash(r.Lim, t);
                else
                    d.Prefix(r.I, t);
            } else {
                d.Prefix(f == 5 ? r.I1 : r.I2, t);
            }
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
