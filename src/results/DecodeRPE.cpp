// PE-conductor resistance: code 40.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// A fixed layout: field 3 is the mode, with text "1" stored as 0 and "2" as 1, then come status,
// limit and R. Any field past 6 is surplus.
FieldUse RPE_40(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RPE& r = d.R.Funct_RPE;
    switch (f) {
        case 3:
            d.SetByte(r.Mode, t, {{"1", 0}, {"2", 1}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Raw(r.Lim, t);
            return Stored;
        case 6:
            d.Raw(r.R, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
