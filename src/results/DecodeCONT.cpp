// Continuity and PE resistance: codes 3 and 103, and code 56.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Decodes field f of a code 3 or 103 record into the CONT block and reports how the field was
// used. Fields 3 and 4 come first, then fields past 12 are Surplus, then field 12's System. Fields
// 5 to 11 depend on routing and on the SubFunct set earlier by field 3.
FieldUse CONT_3(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CONT& r = d.R.Funct_CONT;
    if (f == 3) {
        // Texts "0" to "5" select sub-functions 0 to 5 one to one.
        d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}});
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Direct);
        return Stored;
    }
    if (f > 12) return Surplus;
    // Under "103" the System comes from field 12 alone.
    const bool code3 = d.Code == "3";
    // Stores the System at the field that ends a sub-function's layout (7, 9 or 10), but only for
    // code "3". Any other code reports that field Ignored.
    auto systemCode3 = [&]() {
        if (!code3) return Ignored;
        d.SetSystem(r.System, t);
        return Stored;
    };
    // Field 12 is taken before the Unrouted test, so its System is Stored even for an unrouted
    // record.
    if (f == 12) {
        d.SetSystem(r.System, t);
        return Stored;
    }
    // For an unrouted record, fields 5 to 11 are reported Unplaced and leave the block untouched.
    if (d.Unrouted) return Unplaced;
    // Field 11 goes to Rx whatever the sub-function.
    if (f == 11) {
        d.Raw(r.Rx, t);
        return Stored;
    }
    switch (r.SubFunct) {
        case 0:
        case 4:
            switch (f) {
                case 5:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 6:
                    d.Raw(r.R, t);
                    return Stored;
                case 7:
                    return systemCode3();
                default:
                    return Ignored;
            }
        case 1:
        case 3:
            switch (f) {
                case 5:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 6:
                    d.Raw(r.R, t);
                    return Stored;
                case 7:
                    d.Raw(r.Rpls, t);
                    return Stored;
                case 8:
                    d.Raw(r.Rmns, t);
                    return Stored;
                case 9:
                    return systemCode3();
                default:
                    return Ignored;
            }
        // Fields 6 and 7 keep a value only when field 5 has already set Variant to "0". For
        // example, Variant "1" reports them Ignored and leaves Fuse_I and Uc as they were.
        case 2:
            switch (f) {
                case 5:
                    d.Text(r.Variant, t);
                    return Stored;
                case 6:
                    if (r.Variant != "0") return Ignored;
                    d.Raw(r.Fuse_I, t);
                    return Stored;
                case 7:
                    if (r.Variant != "0") return Ignored;
                    d.Raw(r.Uc, t);
                    return Stored;
                case 8:
                    d.Raw(r.LimRpe, t);
                    return Stored;
                case 9:
                    d.Raw(r.LimRx, t);
                    return Stored;
                case 10:
                    d.Raw(r.Rpe, t);
                    return Stored;
                default:
                    return Ignored;
            }
        // Any SubFunct outside 0 to 4 takes this layout.
        default:  // 5
            switch (f) {
                case 5:
                    // The unit of the fuse current stays the language's ampere.
                    d.PrefixDropTail(r.Fuse_I, t);
                    return Stored;
                case 6:
                    d.Raw(r.Uc, t);
                    return Stored;
                case 7:
                    d.Raw(r.RPE_lim, t);
                    return Stored;
                case 8:
                    d.Raw(r.RPEcal, t);
                    return Stored;
                case 9:
                    d.Raw(r.Rpe, t);
                    return Stored;
                case 10:
                    return systemCode3();
                default:
                    return Ignored;
            }
    }
}

// Code 56 has one short layout: selector texts "0" and "1" only, and the Standard status kind.
// Fields 5 and 6 are stored even when unrouted; only fields 7 and 8 check routing. Any field
// outside 3 to 8 is Surplus.
FieldUse CONT_56(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CONT& r = d.R.Funct_CONT;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Dash(r.Lim, t);
            return Stored;
        case 6:
            d.Raw(r.R, t);
            return Stored;
        case 7:
        case 8:
            if (d.Unrouted) return Unplaced;
            if (r.SubFunct != 1) return Ignored;
            // Field 7 goes to Rpls and field 8 to Rmns, and only under sub-function 1.
            d.Raw(f == 7 ? r.Rpls : r.Rmns, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
