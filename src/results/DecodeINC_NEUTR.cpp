// Neutral impedance: code 35.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// The limit in field 5 is taken raw, while the measured impedance, current, resistance and
// reactance take prefixes. The System closes the record at field 10, and anything after it is
// Surplus.
FieldUse INC_NEUTR_35(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_INC_NEUTR& r = d.R.Funct_INC_NEUTR;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.Z_lim, t);
            return Stored;
        case 6:
            d.Prefix(r.Z, t);
            return Stored;
        case 7:
            d.Prefix(r.Isc, t);
            return Stored;
        case 8:
            d.Prefix(r.R, t);
            return Stored;
        case 9:
            d.Prefix(r.Xl, t);
            return Stored;
        case 10:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
