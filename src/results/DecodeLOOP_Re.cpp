// Earth loop resistance: code 29.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// The earth loop resistance is read raw in field 5, and the System follows in field 6. Anything
// past field 6 is Surplus.
FieldUse LOOP_Re_29(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_LOOP_Re& r = d.R.Funct_LOOP_Re;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.Re, t);
            return Stored;
        case 6:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
