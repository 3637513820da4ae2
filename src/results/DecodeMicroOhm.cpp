// Micro-ohmmeter: code 80, and its voltage function, code 81.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Routes one field of a code 80 record by its number f. Field 3 is the mode and field 4 the
// status, and the mode then picks one of two layouts for the fields after them.
FieldUse RES_MICRO_80(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RES_MICRO& r = d.R.Funct_RES_MICRO;
    if (f == 3) {
        // An unknown mode is no unknown content by itself; the values it
        // leaves without a place are.
        d.SetSelector(r.Mode, t, {{"0", 0}, {"1", 1}, {"2", 4}, {"3", 3}, {"4", 2}}, true);
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Micro);
        return Stored;
    }
    // Any mode except 0 uses the short layout of fields 5 to 9. Mode 0 and an unrouted record fall
    // through to the long layout below.
    if (r.Mode != 0 && !d.Unrouted) {
        TResultValue* const values[5] = {&r.Rx, &r.Rpls, &r.Rmns, &r.Ix, &r.Iset};
        // Fields past 9 are ignored, which keeps f - 5 inside the five slots.
        if (f > 9) return Ignored;
        d.Raw(*values[f - 5], t);
        return Stored;
    }
    // This check runs before the routing check, so field 19 of an unrouted record is surplus
    // rather than unplaced.
    if (f > 18) return Surplus;
    if (d.Unrouted) return Unplaced;
    switch (f) {
        case 5:
        case 12:
        case 13:
            return Ignored;
        case 18:
            d.Text(r.ModeText, t);
            return Stored;
        default: {
            // The table is indexed by f - 6: field 6 is Rx, 11 is Duration, 14 is Rpls and 17 is
            // Tref. The null slots are fields 12, 13 and 18, which the cases above take first.
            TResultValue* const values[13] = {&r.Rx,       &r.Ux,   &r.Ix,   &r.Range, &r.Iset,
                                              &r.Duration, nullptr, nullptr, &r.Rpls,  &r.Rmns,
                                              &r.Tamb,     &r.Tref, nullptr};
            d.Raw(*values[f - 6], t);
            return Stored;
        }
    }
}

// A fixed layout: field 3 is skipped, then come status, U and f, and any later field is surplus.
FieldUse VOLT_MICRO_81(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VOLT_MICRO& r = d.R.Funct_VOLT_MICRO;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Micro);
            return Stored;
        case 5:
            d.Raw(r.U, t);
            return Stored;
        case 6:
            d.Raw(r.f, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
