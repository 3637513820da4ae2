// Line impedance, prospective short-circuit current and voltage drop:
// codes 4 and 104, and code 52.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// The sub-function field of these codes is read as a number.
bool SetZLineSubFunct(RecordDecoder& d, std::string_view t, bool code52) {
    TFunct_ZLINE& r = d.R.Funct_ZLINE;
    // Only digits are accepted, and leading zeros count ("03" is 3). Empty text, a sign, a blank
    // or a value above INT32_MAX gives no number, and therefore no sub-function.
    const auto n = DecimalNumber(t);
    int sub = -1;
    if (n) {
        const std::int32_t v = *n;
        // Codes 4 and 104: text 3 gives 17, the voltage-drop layout, and 4 to 9 give 0. 10 to 15
        // give 3 to 8 (for example, 12 gives 5), 98 gives 9 and 99 gives 16. Any other number,
        // such as 16 or 97, matches nothing.
        if (!code52) {
            if (v == 0 || v == 1 || v == 2)
                sub = v;
            else if (v == 3)
                sub = 17;
            else if (v >= 4 && v <= 9)
                sub = 0;
            else if (v >= 10 && v <= 15)
                sub = v - 7;
            else if (v == 98)
                sub = 9;
            else if (v == 99)
                sub = 16;
        } else {
            // Code 52: 0 and 2 to 9 give 0, and 1 gives 17. 10 to 15 give 3 to 8, and 16 to 21
            // give 10 to 15; for example, 18 gives 12.
            if (v == 0)
                sub = 0;
            else if (v == 1)
                sub = 17;
            else if (v >= 2 && v <= 9)
                sub = 0;
            else if (v >= 10 && v <= 15)
                sub = v - 7;
            else if (v >= 16 && v <= 21)
                sub = v - 6;
        }
    }
    // An unmatched text keeps the earlier SubFunct. Setting Unrouted makes the later fields that
    // depend on the sub-function return Unplaced.
    if (sub < 0) {
        d.Unrouted = true;
        d.Flag();
        return false;
    }
    r.SubFunct = static_cast<std::uint8_t>(sub);
    return true;
}

}  // namespace

// Codes 4 and 104. Fields 3 to 7 and field 10 have the same place for every sub-function; all
// other fields depend on it. The result of SetZLineSubFunct is not needed here, because Unrouted
// carries the failure.
FieldUse ZLINE_4(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ZLINE& r = d.R.Funct_ZLINE;
    switch (f) {
        case 3:
            SetZLineSubFunct(d, t, false);
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Text(r.FuseType, t);
            return Stored;
        case 6:
            d.Prefix(r.Fuse_I, t);
            return Stored;
        case 7:
            d.Prefix(r.Fuse_t, t);
            return Stored;
        case 10:
            d.Prefix(r.Isc, t);
            return Stored;
        default:
            break;
    }
    // A field after 19 is surplus even when the record is unrouted. Without a known sub-function,
    // fields 8, 9 and 11 to 19 are dropped as Unplaced.
    if (f > 19) return Surplus;
    if (d.Unrouted) return Unplaced;
    // Sub-function 17 comes from the text "3" and switches fields 8, 9, 11 and 12 to the
    // voltage-drop set.
    const bool drop = r.SubFunct == 17;
    switch (f) {
        case 8:
            if (drop)
                d.Raw(r.dU_lim, t);
            else if (d.ImpedanceLimitVariant() || r.FuseType.empty())
                d.Raw(r.Z_lim, t);
            else
                d.Raw(r.Isc_lim, t);
            return Stored;
        case 9:
            d.Prefix(drop ? r.dU : r.Z, t);
            return Stored;
        case 11:
            if (drop)
                d.Raw(r.Z, t);
            else
                d.Prefix(r.R, t);
            return Stored;
        case 12:
            if (drop)
                d.Raw(r.Z_ref, t);
            else
                d.Prefix(r.Xl, t);
            return Stored;
        default:
            break;
    }
    // Fields 13 to 19.
    const bool code4 = d.Code == "4";
    if (f == 18) {
        if (code4) return Ignored;
        d.SetSystem(r.System, t);
        return Stored;
    }
    // Sub-functions 1 and 9 (texts "1" and "98") carry line-neutral currents, with the system in
    // field 17. Sub-functions 2 and 16 (texts "2" and "99") carry three-phase and two-phase
    // currents, with the system in field 19.
    switch (r.SubFunct) {
        case 0:
            if (f == 14 && code4) {
                d.SetSystem(r.System, t);
                return Stored;
            }
            return Ignored;
        case 1:
        case 9:
            switch (f) {
                case 13:
                    d.Raw(r.IscMaxLN, t);
                    return Stored;
                case 14:
                    d.Raw(r.IscMinLN, t);
                    return Stored;
                case 15:
                    d.Raw(r.IscStd, t);
                    return Stored;
                case 17:
                    d.SetSystem(r.System, t);
                    return Stored;
                default:
                    return Ignored;
            }
        case 2:
        case 16:
            switch (f) {
                case 13:
                    d.Raw(r.IscMax3ph, t);
                    return Stored;
                case 14:
                    d.Raw(r.IscMin3ph, t);
                    return Stored;
                case 15:
                    d.Raw(r.IscMax2ph, t);
                    return Stored;
                case 16:
                    d.Raw(r.IscMin2ph, t);
                    return Stored;
                case 17:
                    d.Raw(r.IscStd, t);
                    return Stored;
                case 19:
                    d.SetSystem(r.System, t);
                    return Stored;
                default:
                    return Ignored;
            }
        default:  // 3 to 8 and 17
            return Ignored;
    }
}

// ZLINE_52 reads no system field, so the system is preset to sysTNTT before the first field.
void ZLINE_52_Begin(RecordDecoder& d) {
    d.R.Funct_ZLINE.System = sysTNTT;
}

// Code 52 layout. Fields 3 to 10 have fixed places. Fields 11 to 13 carry a voltage-drop triple
// for sub-functions 17 and 10 to 15, and three currents for sub-functions 0 and 3 to 8. Any other
// sub-function leaves them Unplaced.
FieldUse ZLINE_52(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ZLINE& r = d.R.Funct_ZLINE;
    switch (f) {
        case 3:
            SetZLineSubFunct(d, t, true);
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Text(r.FuseType, t);
            return Stored;
        case 6:
            d.Prefix(r.Fuse_I, t);
            return Stored;
        case 7:
            d.Prefix(r.Fuse_t, t);
            return Stored;
        case 8:
            // Unlike codes 4 and 104, a missing fuse type does not make it a Z limit.
            d.Raw(d.ImpedanceLimitVariant() ? r.Z_lim : r.Isc_lim, t);
            return Stored;
        case 9:
            d.Prefix(r.Z, t);
            return Stored;
        case 10:
            d.Prefix(r.Isc, t);
            return Stored;
        case 11:
        case 12:
        case 13: {
            if (d.Unrouted) return Unplaced;
            const std::uint8_t sub = r.SubFunct;
            // For example, the text "18" gives 12, a drop layout. The text "5" gives 0, so field
            // 12 goes to Isc076.
            const bool drop = sub == 17 || (sub >= 10 && sub <= 15);
            const bool single = sub == 0 || (sub >= 3 && sub <= 8);
            if (!drop && !single) return Unplaced;
            TResultValue* const dropTargets[3] = {&r.dU_lim, &r.dU, &r.Z_ref};
            TResultValue* const iscTargets[3] = {&r.Isc038, &r.Isc076, &r.Isc115};
            // Fields 11 to 13 give f - 11 as 0 to 2, which indexes both three-entry tables.
            d.Prefix(drop ? *dropTargets[f - 11] : *iscTargets[f - 11], t);
            return Stored;
        }
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
