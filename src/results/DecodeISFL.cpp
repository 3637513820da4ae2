// Insulation fault locators: codes 15 and 115, and code 68.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Fields 5 to 7 hold the limit and two currents with prefixes. Field 8 is read past, and field 9
// carries the System; anything after field 9 is Surplus.
FieldUse ISFL_15(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISFL& r = d.R.Funct_ISFL;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Prefix(r.Lim, t);
            return Stored;
        case 6:
            d.Prefix(r.Isc1, t);
            return Stored;
        case 7:
            d.Prefix(r.Isc2, t);
            return Stored;
        case 8:
            return Ignored;
        case 9:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

// This layout has the same values in fields 5 to 7 as code 15, but it uses the Standard status
// kind and has no System field.
FieldUse ISFL_68(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISFL& r = d.R.Funct_ISFL;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Prefix(r.Lim, t);
            return Stored;
        case 6:
            d.Prefix(r.Isc1, t);
            return Stored;
        case 7:
            d.Prefix(r.Isc2, t);
            return Stored;
        default:
            // This tester appends fields of its own.
            return Ignored;
    }
}

}  // namespace quendral::decode
