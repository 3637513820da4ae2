// Fault-loop impedance: codes 5 and 105, and code 53.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Codes 5 and 105. Field 3's sub-function decides fields 6 to 8 and field 14, and field 5's system
// decides fields 10 to 13. Both are stored before the fields they steer, because fields arrive in
// order.
FieldUse ZLOOP_5(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ZLOOP& r = d.R.Funct_ZLOOP;
    switch (f) {
        case 3:
            // The texts "1" and "3" both give 2. The text "9" gives 12, the RCD layout of fields 6
            // to 8. Texts such as "4" or "6" are unknown and mark the record unrouted.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0},
                           {"1", 2},
                           {"2", 1},
                           {"3", 2},
                           {"5", 5},
                           {"9", 12},
                           {"10", 6},
                           {"11", 7},
                           {"12", 8},
                           {"13", 9},
                           {"14", 10},
                           {"15", 11}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.SetSystem(r.System, t);
            return Stored;
        case 6:
        case 7:
        case 8:
            // When the sub-function is unknown, the field is dropped. The record is flagged only
            // when the field is non-empty.
            if (d.Unrouted) return Unplaced;
            // With sub-function 12 the three fields are RCD values; for example, field 7 goes to
            // Rlim. Otherwise they are the fuse type, the prefixed fuse current and the prefixed
            // fuse time.
            if (r.SubFunct == 12) {
                TResultValue* const targets[3] = {&r.RCD, &r.Rlim, &r.Uc_lim};
                d.Raw(*targets[f - 6], t);
            } else if (f == 6) {
                d.Text(r.FuseType, t);
            } else {
                d.Prefix(f == 7 ? r.Fuse_I : r.Fuse_t, t);
            }
            return Stored;
        case 9:
            // Field 6 has already filled FuseType. When it is empty, the limit is a Z limit
            // regardless of the market variant.
            d.Raw(d.ImpedanceLimitVariant() || r.FuseType.empty() ? r.Z_lim : r.Isc_lim, t);
            return Stored;
        case 10:
        case 11:
        case 12:
        case 13:
            // A system that is none of these (none, or not shown) has no place
            // for the impedances.
            if (r.System == sysTNTT || r.System == sysIT) {
                TResultValue* const targets[4] = {&r.Z, &r.Isc, &r.R, &r.Xl};
                d.Prefix(*targets[f - 10], t);
                return Stored;
            }
            // Systems from sysRV55 to sysPP230 take two raw impedances in fields 10 and 11, then
            // two prefixed currents in fields 12 and 13.
            if (r.System >= sysRV55 && r.System <= sysPP230) {
                if (f == 10)
                    d.Raw(r.Z1, t);
                else if (f == 11)
                    d.Raw(r.Z2, t);
                else
                    d.Prefix(f == 12 ? r.Isc1 : r.Isc2, t);
                return Stored;
            }
            // Any other system drops fields 10 to 13 without flagging the record.
            return Ignored;
        case 14:
            if (d.Unrouted) return Unplaced;
            // Only sub-function 1 (text "2") carries a value in field 14.
            if (r.SubFunct != 1) return Ignored;
            d.Raw(r.IscMaxLPE, t);
            return Stored;
        case 15:
            d.Raw(r.IscMinLPE, t);
            return Stored;
        case 16:
            d.Raw(r.IscStd, t);
            return Stored;
        case 17:
            d.Raw(r.Ub, t);
            return Stored;
        case 18:
            return Ignored;
        default:
            return Surplus;
    }
}

// ZLOOP_53 reads no system field, so the system is preset to sysTNTT before the first field.
void ZLOOP_53_Begin(RecordDecoder& d) {
    d.R.Funct_ZLOOP.System = sysTNTT;
}

// Code 53 layout. Every field has a fixed place. The sub-function is stored but steers nothing
// here, so an unknown text only marks the record unrouted and flags it. Unlike codes 5 and 105,
// field 8 depends on the market variant alone.
FieldUse ZLOOP_53(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ZLOOP& r = d.R.Funct_ZLOOP;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t,
                          {{"1", 3},
                           {"2", 4},
                           {"10", 6},
                           {"11", 7},
                           {"12", 8},
                           {"13", 9},
                           {"14", 10},
                           {"15", 11}});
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
            d.Raw(d.ImpedanceLimitVariant() ? r.Z_lim : r.Isc_lim, t);
            return Stored;
        case 9:
            d.Prefix(r.Z, t);
            return Stored;
        case 10:
            d.Prefix(r.Isc, t);
            return Stored;
        case 11:
            d.Prefix(r.R, t);
            return Stored;
        case 12:
            d.Prefix(r.Xl, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
