// Earth resistance: codes 8 and 108, 57 and 73.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Decodes code 8 and 108 fields into the EARTH block. Texts "0" to "3" select sub-functions 0 to
// 3. Field 10's System is stored before the Unrouted test. Fields 5 to 9 depend on routing and on
// SubFunct, so field 3 must already have been decoded for them to land in the right members.
FieldUse EARTH_8(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_EARTH& r = d.R.Funct_EARTH;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 10:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            break;
    }
    if (f > 10) return Surplus;
    if (d.Unrouted) return Unplaced;
    // Under "108" the System comes from field 10 alone.
    const bool code8 = d.Code == "8";
    // Under code "8", the System sits at field 9 for sub-function 0 and at field 7 for
    // sub-function 2. Other codes report those fields Ignored.
    auto systemCode8 = [&]() {
        if (!code8) return Ignored;
        d.SetSystem(r.System, t);
        return Stored;
    };
    switch (r.SubFunct) {
        case 0:
            switch (f) {
                case 5:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 6:
                    d.Raw(r.R, t);
                    return Stored;
                case 7:
                    d.Prefix(r.Rc, t);
                    return Stored;
                case 8:
                    d.Prefix(r.Rp, t);
                    return Stored;
                default:  // 9
                    return systemCode8();
            }
        // Sub-function 1 uses all of fields 5 to 9 for values, so its System comes only from field
        // 10.
        case 1:
            switch (f) {
                case 5:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 6:
                    d.Raw(r.R, t);
                    return Stored;
                case 7:
                    d.Prefix(r.Re, t);
                    return Stored;
                case 8:
                    d.Prefix(r.Rc, t);
                    return Stored;
                default:  // 9
                    d.Prefix(r.Rp, t);
                    return Stored;
            }
        // Sub-function 2 carries only Lim and R; fields 8 and 9 are Ignored.
        case 2:
            switch (f) {
                case 5:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 6:
                    d.Raw(r.R, t);
                    return Stored;
                case 7:
                    return systemCode8();
                default:
                    return Ignored;
            }
        // Field 6 carries nothing here, and Dist, ro, Rc and Rp all pass through Prefix.
        default:  // 3: specific earth resistance
            switch (f) {
                case 5:
                    d.Prefix(r.Dist, t);
                    return Stored;
                case 6:
                    return Ignored;
                case 7:
                    d.Prefix(r.ro, t);
                    return Stored;
                case 8:
                    d.Prefix(r.Rc, t);
                    return Stored;
                default:  // 9
                    d.Prefix(r.Rp, t);
                    return Stored;
            }
    }
}

// Code 57 takes texts "0" to "4" and the Standard status kind, and field 5 is always Ignored.
// Field 6 holds Dist under sub-function 3 and Lim otherwise. Field 7 holds ro or R on the same
// rule. Fields 8 and 9 hold Rc and Rp, except under sub-function 2, where they are Ignored.
FieldUse EARTH_57(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_EARTH& r = d.R.Funct_EARTH;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            return Ignored;
        case 6:
        case 7:
        case 8:
        case 9: {
            if (d.Unrouted) return Unplaced;
            const std::uint8_t sub = r.SubFunct;
            if (f == 6) {
                if (sub == 3)
                    d.PrefixDash(r.Dist, t);
                else
                    d.Dash(r.Lim, t);
            } else if (f == 7) {
                d.Raw(sub == 3 ? r.ro : r.R, t);
            } else {
                if (sub == 2) return Ignored;
                d.Prefix(f == 8 ? r.Rc : r.Rp, t);
            }
            return Stored;
        }
        default:
            return Surplus;
    }
}

// Code 73 fills fields 6 and 7 only under sub-function 4 (Lim, R) or 3 (Dist, ro); for example,
// sub-function 0 reports them Ignored. Fields 8 and 9 skip the Unrouted test and are stored for
// every sub-function.
FieldUse EARTH_73(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_EARTH& r = d.R.Funct_EARTH;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            return Ignored;
        case 6:
            if (d.Unrouted) return Unplaced;
            if (r.SubFunct == 4) {
                d.Dash(r.Lim, t);
                return Stored;
            }
            if (r.SubFunct == 3) {
                d.Dash(r.Dist, t);
                return Stored;
            }
            return Ignored;
        case 7:
            if (d.Unrouted) return Unplaced;
            if (r.SubFunct == 4) {
                d.Raw(r.R, t);
                return Stored;
            }
            if (r.SubFunct == 3) {
                d.Prefix(r.ro, t);
                return Stored;
            }
            return Ignored;
        case 8:
            d.Prefix(r.Rc, t);
            return Stored;
        case 9:
            d.Prefix(r.Rp, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
