// Illuminance: codes 13 and 113.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// A fixed layout: field 3 is skipped, then come status, the limit, the illuminance E and the
// system. Any field past 7 is surplus.
FieldUse SENSOR_13(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SENSOR& r = d.R.Funct_SENSOR;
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
            d.Raw(r.E, t);
            return Stored;
        case 7:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
