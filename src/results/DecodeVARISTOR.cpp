// Varistors: codes 28 and 41.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Code 28 layout. Status uses the direct mapping, and field 7 is a prefixed value whose
// unit-prefix tail goes in front of the unit. The system comes last, in field 10, and later fields
// are surplus.
FieldUse VARISTOR_28(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VARISTOR& r = d.R.Funct_VARISTOR;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.LimLow, t);
            return Stored;
        case 6:
            d.Raw(r.LimHigh, t);
            return Stored;
        case 7:
            d.Prefix(r.It, t);
            return Stored;
        case 8:
            d.Raw(r.U, t);
            return Stored;
        case 9:
            d.Raw(r.Uac, t);
            return Stored;
        case 10:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

// Code 41 fills the same record as code 28, but it uses the standard status mapping and has no
// prefixed field. The fields after the two limits therefore move up by one: U is field 7, Uac is
// field 8 and the system is field 9.
FieldUse VARISTOR_41(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VARISTOR& r = d.R.Funct_VARISTOR;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Raw(r.LimLow, t);
            return Stored;
        case 6:
            d.Raw(r.LimHigh, t);
            return Stored;
        case 7:
            d.Raw(r.U, t);
            return Stored;
        case 8:
            d.Raw(r.Uac, t);
            return Stored;
        case 9:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
