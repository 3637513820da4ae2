// Touch voltage: code 33.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Places the fields of a code 33 record into the touch-voltage record by field number. Field 3 is
// skipped, field 4 uses the direct status mapping, and fields 5 to 8 are stored. Anything after
// field 8 is surplus.
FieldUse TCH_VOLT_33(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_TCH_VOLT& r = d.R.Funct_TCH_VOLT;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Text(r.Lim, t);
            return Stored;
        case 6:
            d.Raw(r.Udc, t);
            return Stored;
        case 7:
            d.Raw(r.Uac, t);
            return Stored;
        case 8:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
