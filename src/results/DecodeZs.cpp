// Loop impedance on RCD circuits: code 42.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Code 42 layout, with every field in a fixed place. Field 3 is skipped, status uses the standard
// mapping, field 6 is kept as plain text, and anything after field 9 is surplus.
FieldUse Zs_42(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_Zs& r = d.R.Funct_Zs;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Raw(r.Idn, t);
            return Stored;
        case 6:
            d.Text(r.RcdType, t);
            return Stored;
        case 7:
            d.Raw(r.Ulim, t);
            return Stored;
        case 8:
            d.Raw(r.Zs, t);
            return Stored;
        case 9:
            d.Raw(r.Uc, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
