// Insulation monitoring devices: codes 14 and 114, and code 69.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// Fields 5 and 6, alike in both layouts: the kind of the limit, then the limit.
FieldUse ImdLimit(RecordDecoder& d, std::size_t f, std::string_view t) {
    // Field 5 is stored even when the decoder is Unrouted. Field 6 depends on the LimKind that
    // field 5 left.
    TFunct_IMD& r = d.R.Funct_IMD;
    if (f == 5) {
        // The stored value is not the text's number: "1" becomes 2, which means a resistance
        // limit, and "2" becomes 1, which means a current limit. For example, field 5 "1" followed
        // by field 6 sends field 6 to LimR.
        d.SetSelector(r.LimKind, t, {{"0", 0}, {"1", 2}, {"2", 1}});
        return Stored;
    }
    if (d.Unrouted) return Unplaced;
    if (r.LimKind == 2) {
        d.Prefix(r.LimR, t);
        return Stored;
    }
    if (r.LimKind == 1) {
        d.Prefix(r.LimI, t);
        return Stored;
    }
    // LimKind 0, from text "0", means the record has no limit value, so field 6 is read past.
    return Ignored;
}

}  // namespace

// In this layout field 7 and field 8 are the currents, fields 9 and 10 are the resistances, and
// field 11 carries the System. Anything after that is Surplus.
FieldUse IMD_14(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_IMD& r = d.R.Funct_IMD;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
        case 6:
            return ImdLimit(d, f, t);
        case 7:
            d.Prefix(r.I1, t);
            return Stored;
        case 8:
            d.Prefix(r.I2, t);
            return Stored;
        case 9:
            d.Prefix(r.R1, t);
            return Stored;
        case 10:
            d.Prefix(r.R2, t);
            return Stored;
        case 11:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

// This layout differs from code 14: it uses the Standard status kind, puts the resistance before
// the current in each pair, and carries no System.
FieldUse IMD_69(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_IMD& r = d.R.Funct_IMD;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
        case 6:
            return ImdLimit(d, f, t);
        case 7:
            d.Prefix(r.R1, t);
            return Stored;
        case 8:
            d.Prefix(r.I1, t);
            return Stored;
        case 9:
            d.Prefix(r.R2, t);
            return Stored;
        case 10:
            d.Prefix(r.I2, t);
            return Stored;
        default:
            // This tester appends fields of its own.
            return Ignored;
    }
}

}  // namespace quendral::decode
