// RCD tests: codes 6 and 106, and code 54.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// The four field layouts that the RCD sub-functions share from field 8 onwards in code 6, and from
// field 7 in code 54.
enum class Group : std::uint8_t { TripTime, TripCurrent, Auto, ContactVoltage };

// Maps a stored sub-function, after the selector's renumbering, to its layout. Values 0 and 7 to 9
// are trip time, 1 and 10 to 12 trip current, and 2 and 13 to 15 the automatic test. Every other
// value, including 3 to 6, is contact voltage; for example, text "13" is stored as 7 and is trip
// time.
Group GroupOf(std::uint8_t sub) {
    if (sub == 0 || (sub >= 7 && sub <= 9)) return Group::TripTime;
    if (sub == 1 || (sub >= 10 && sub <= 12)) return Group::TripCurrent;
    if (sub == 2 || (sub >= 13 && sub <= 15)) return Group::Auto;
    return Group::ContactVoltage;
}

}  // namespace

// Fields 3 to 7 have a fixed meaning for every sub-function. Fields 8 to 17 follow the group of
// the sub-function, and anything past 17 is surplus.
FieldUse RCD_6(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RCD& r = d.R.Funct_RCD;
    switch (f) {
        case 3:
            // Texts "10" to "21" are stored as 4 to 15, so each group covers one unbroken run of
            // values in GroupOf.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0},
                           {"1", 1},
                           {"2", 2},
                           {"3", 3},
                           {"10", 4},
                           {"11", 5},
                           {"12", 6},
                           {"13", 7},
                           {"14", 8},
                           {"15", 9},
                           {"16", 10},
                           {"17", 11},
                           {"18", 12},
                           {"19", 13},
                           {"20", 14},
                           {"21", 15}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.SetSystem(r.System, t);
            return Stored;
        case 6:
            d.Prefix(r.Idn, t);
            return Stored;
        case 7:
            d.Text(r.RcdType, t);
            return Stored;
        default:
            break;
    }
    if (f > 17) return Surplus;
    // Every field from 8 on depends on the sub-function, so none of them has a place while the
    // record is unrouted.
    if (d.Unrouted) return Unplaced;
    const Group g = GroupOf(r.SubFunct);
    // Field 8 holds the multiplier text for trip time and the limit voltage Ulim for every other
    // group.
    if (f == 8) {
        if (g == Group::TripTime)
            d.Text(r.Multiplier, t);
        else
            d.Raw(r.Ulim, t);
        return Stored;
    }
    switch (g) {
        case Group::TripTime:
            switch (f) {
                case 9:
                    d.Raw(r.Ulim, t);
                    return Stored;
                case 10:
                    d.Prefix(r.t, t);
                    return Stored;
                case 11:
                    d.Raw(r.Uc, t);
                    return Stored;
                // Field 15 is skipped. Fields 12 to 14, 16 and 17 are surplus in this group.
                case 15:
                    return Ignored;
                default:
                    return Surplus;
            }
        case Group::TripCurrent:
            switch (f) {
                case 9:
                    d.Prefix(r.I, t);
                    return Stored;
                case 10:
                    d.Raw(r.Uci, t);
                    return Stored;
                case 11:
                    d.Prefix(r.t, t);
                    return Stored;
                case 15:
                    return Ignored;
                default:
                    return Surplus;
            }
        // The automatic test stores fields 9 to 17 through f - 9; for example, field 13 gives
        // index 4, which is t5_0. Index 6 is field 15, which is handled above as the contact
        // voltage.
        case Group::Auto: {
            if (f == 15) {
                d.Raw(r.Uc, t);
                return Stored;
            }
            TResultValue* const targets[9] = {&r.t12_0,  &r.t12_180, &r.t1_0, &r.t1_180, &r.t5_0,
                                              &r.t5_180, nullptr,    &r.t2_0, &r.t2_180};
            d.Prefix(*targets[f - 9], t);
            return Stored;
        }
        // Fields 9 to 12 depend on the system that field 5 stored earlier in the record. TN/TT and
        // IT give Uc, Rl and Rmax and skip field 12, while the range from RV55 to PP230 gives two
        // voltage and resistance pairs.
        case Group::ContactVoltage:
            if (f == 15) return Ignored;
            if (f >= 13) return Surplus;
            if (r.System == sysTNTT || r.System == sysIT) {
                if (f == 12) return Ignored;
                TResultValue* const targets[3] = {&r.Uc, &r.Rl, &r.Rmax};
                d.Raw(*targets[f - 9], t);
                return Stored;
            }
            // This relies on the system values lying in order between sysRV55 and sysPP230.
            if (r.System >= sysRV55 && r.System <= sysPP230) {
                TResultValue* const targets[4] = {&r.Uc1, &r.Rl1, &r.Uc2, &r.Rl2};
                d.Raw(*targets[f - 9], t);
                return Stored;
            }
            // Any other system leaves fields 9 to 12 without a value.
            return Ignored;
    }
    return Ignored;
}

// Code 54 has no system field, so its record starts with System set to TN/TT.
void RCD_54_Begin(RecordDecoder& d) {
    d.R.Funct_RCD.System = sysTNTT;
}

// Fields 8 to 16 follow the forms of code 6: trip times take the prefix of
// their own name, the trip current that of "I", the trip currents of the
// automatic test that of their own name, and the rest is raw.
FieldUse RCD_54(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RCD& r = d.R.Funct_RCD;
    // From protocol version 2 on, fields 17 to 20 carry values and the automatic test uses the new
    // field order.
    const bool newLayout = d.ProtVer >= 2;
    switch (f) {
        case 3:
            // Code 54 numbers its base sub-functions from "1" where code 6 numbers them from "0",
            // yet both store 0 to 3, so GroupOf treats them alike.
            d.SetSelector(r.SubFunct, t,
                          {{"1", 0},
                           {"2", 1},
                           {"3", 2},
                           {"4", 3},
                           {"10", 4},
                           {"11", 5},
                           {"12", 6},
                           {"13", 7},
                           {"14", 8},
                           {"15", 9},
                           {"16", 10},
                           {"17", 11},
                           {"18", 12},
                           {"19", 13},
                           {"20", 14},
                           {"21", 15}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Prefix(r.Idn, t);
            return Stored;
        case 6:
            d.Text(r.RcdType, t);
            return Stored;
        // Fields 17 to 20 are handled before the routing check, so they are stored even when the
        // sub-function is unknown. In the old layout they are skipped.
        case 17:
            if (!newLayout) return Ignored;
            d.Prefix(r.Id_180, t);
            return Stored;
        case 18:
            if (!newLayout) return Ignored;
            d.Raw(r.Uc, t);
            return Stored;
        case 19:
            if (!newLayout) return Ignored;
            d.Raw(r.Isym380, t);
            return Stored;
        case 20:
            if (!newLayout) return Ignored;
            d.Raw(r.Isym379, t);
            return Stored;
        default:
            break;
    }
    // Fields past 20 are surplus before the routing check. Fields 7 to 16 need a known
    // sub-function.
    if (f > 20) return Surplus;
    if (d.Unrouted) return Unplaced;
    const Group g = GroupOf(r.SubFunct);
    // Field 7 plays the part of field 8 in code 6.
    if (f == 7) {
        if (g == Group::TripTime)
            d.Text(r.Multiplier, t);
        else
            d.Raw(r.Ulim, t);
        return Stored;
    }
    // Fields 8 to 16.
    if (g == Group::Auto) {
        // The table is indexed by f - 8 for fields 8 to 16. Field 16 is Uc in the old order and
        // Id_0 in the new one.
        TResultValue* const oldOrder[9] = {&r.t1_0,    &r.t1_180, &r.t5_0,   &r.t5_180, &r.t12_0,
                                           &r.t12_180, &r.Id_0,   &r.Id_180, &r.Uc};
        TResultValue* const newOrder[9] = {&r.t1_0,   &r.t1_180, &r.t2_0,    &r.t2_180, &r.t5_0,
                                           &r.t5_180, &r.t12_0,  &r.t12_180, &r.Id_0};
        TResultValue& target = *(newLayout ? newOrder : oldOrder)[f - 8];
        // The entry is matched by address, so the contact voltage is stored raw while the times
        // and trip currents take a prefix.
        if (&target == &r.Uc)
            d.Raw(target, t);
        else
            d.Prefix(target, t);
        return Stored;
    }
    // The other groups use only fields 8 to 11. Field 16 is skipped, and fields 12 to 15 are
    // surplus.
    if (f >= 12) return f == 16 ? Ignored : Surplus;
    switch (g) {
        case Group::TripTime:
            // The field after the contact voltage holds it again and wins.
            if (f == 8)
                d.Raw(r.Ulim, t);
            else if (f == 9)
                d.Prefix(r.t, t);
            else
                d.Raw(r.Uc, t);
            return Stored;
        // Trip current: field 8 is I, 9 is Uci, 10 is the trip time and 11 is Uc.
        case Group::TripCurrent:
            if (f == 8)
                d.Prefix(r.I, t);
            else if (f == 9)
                d.Raw(r.Uci, t);
            else if (f == 10)
                d.Prefix(r.t, t);
            else
                d.Raw(r.Uc, t);
            return Stored;
        // Unlike code 6, the contact voltage layout does not vary with the system: field 8 is Uc,
        // 9 is Rl, 10 is Rmax and 11 is skipped.
        default: {  // contact voltage
            if (f == 11) return Ignored;
            TResultValue* const targets[3] = {&r.Uc, &r.Rl, &r.Rmax};
            d.Raw(*targets[f - 8], t);
            return Stored;
        }
    }
}

}  // namespace quendral::decode
