// The high-voltage insulation tester: codes 201, 202, 204, 206 and 207. Its
// records carry their own time and date texts.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Fields 7 and 8 are stored as plain text and not as values.
FieldUse VOLT_TO_201(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VOLT_TO& r = d.R.Funct_VOLT_TO;
    switch (f) {
        case 3:
            // Other mode texts steer nothing and are not reported.
            if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}})) r.Mode = *v;
            // An unmatched mode leaves Mode as it was, and the field still counts as Stored.
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::StandardTester);
            return Stored;
        case 5:
            d.Raw(r.U, t);
            return Stored;
        case 6:
            d.Raw(r.f, t);
            return Stored;
        case 7:
            d.Text(r.Time, t);
            return Stored;
        case 8:
            d.Text(r.Date, t);
            return Stored;
        default:
            return Surplus;
    }
}

FieldUse ISO_TO_202(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISO_TO& r = d.R.Funct_ISO_TO;
    switch (f) {
        case 3:
            // This code sets its sub-function with SetByte, unlike the SetSelector calls
            // elsewhere. Nothing later in this function reads SubFunct.
            d.SetByte(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::StandardTester);
            return Stored;
        case 13:
            d.Text(r.Time, t);
            return Stored;
        case 14:
            d.Text(r.Date, t);
            return Stored;
        default:
            break;
    }
    // The table is indexed by field number minus 5. Fields 13 and 14 return in the switch above,
    // so its two null entries are never reached. For example, field 15 is index 10, which is AVG,
    // and field 16 is index 11, which is Lim.
    TResultValue* const values[12] = {&r.R,  &r.U,  &r.I,    &r.C,    &r.Rmax, &r.Rmin,
                                      &r.Un, &r.tm, nullptr, nullptr, &r.AVG,  &r.Lim};
    if (f < 5 || f > 16) return Surplus;
    d.Raw(*values[f - 5], t);
    return Stored;
}

FieldUse DIAGN_TO_204(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_DIAGN_TO& r = d.R.Funct_DIAGN_TO;
    switch (f) {
        case 3:
            // Other texts steer nothing and are not reported.
            if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}, {"2", 2}})) {
                r.SubFunct = *v;
            } else {
                d.Unrouted = true;
            }
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Tester);
            return Stored;
        case 17:
        case 18:
        case 19: {
            // Fields 17, 18 and 19 go to t1, t2 and t3 in that order.
            TResultValue& value = f == 17 ? r.t1 : (f == 18 ? r.t2 : r.t3);
            // In sub-function 0 the tester sends each time with its own unit,
            // which replaces the seconds.
            if (r.SubFunct == 0 && !d.Unrouted) {
                const ValueAndTail split = SplitTail(t);
                value.Value.assign(split.Value);
                // The unit is replaced only when a tail was found. A bare number keeps the unit
                // the value already had.
                if (!split.Tail.empty()) value.Unit.assign(split.Tail);
            } else {
                d.Raw(value, t);
            }
            return Stored;
        }
        case 20:
            d.Text(r.Time, t);
            return Stored;
        case 21:
            d.Text(r.Date, t);
            return Stored;
        case 22:
            d.Raw(r.AVG, t);
            return Stored;
        default:
            break;
    }
    // Fields 5 to 15 map to this table by field number minus 5. For example, field 12 is index 7,
    // which is DAR. Field 16 is handled separately because tm is not in the table.
    TResultValue* const values[11] = {&r.R,  &r.U,   &r.I,  &r.C,  &r.R1, &r.R2,
                                      &r.R3, &r.DAR, &r.PI, &r.DD, &r.Un};
    if (f >= 5 && f <= 15) {
        d.Raw(*values[f - 5], t);
        return Stored;
    }
    if (f == 16) {
        d.Raw(r.tm, t);
        return Stored;
    }
    return Surplus;
}

FieldUse STEPV_TO_206(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_STEPV_TO& r = d.R.Funct_STEPV_TO;
    switch (f) {
        case 3:
            // Other texts steer nothing and are not reported.
            if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}, {"2", 2}})) r.SubFunct = *v;
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Tester);
            return Stored;
        case 26:
            d.Text(r.Time, t);
            return Stored;
        case 27:
            d.Text(r.Date, t);
            return Stored;
        case 28:
            d.Raw(r.AVG, t);
            return Stored;
        default:
            break;
    }
    // The table covers fields 5 to 25 through field number minus 5. For example, field 19 is index
    // 14, which is Un. Fields 26 to 28 return in the switch above.
    TResultValue* const values[21] = {&r.R,  &r.U,  &r.I,   &r.C,   &r.R1,  &r.R2,  &r.R3,
                                      &r.R4, &r.R5, &r.U1,  &r.U2,  &r.U3,  &r.U4,  &r.U5,
                                      &r.Un, &r.tm, &r.Um1, &r.Um2, &r.Um3, &r.Um4, &r.Um5};
    if (f < 5 || f > 25) return Surplus;
    d.Raw(*values[f - 5], t);
    return Stored;
}

FieldUse WITHST_TO_207(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_WITHST_TO& r = d.R.Funct_WITHST_TO;
    switch (f) {
        case 3:
            // Other texts steer nothing and are not reported.
            if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}})) r.Mode = *v;
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Tester);
            return Stored;
        case 13:
            d.Text(r.Time, t);
            return Stored;
        case 14:
            d.Text(r.Date, t);
            return Stored;
        case 15:
            d.Raw(r.Tstart, t);
            return Stored;
        case 16:
            return Ignored;
        default:
            break;
    }
    // Fields 5 to 12 map here by field number minus 5. For example, field 9 is index 4, which is
    // Itrigg. Field 15 goes to Tstart and field 16 is read past, both in the switch.
    TResultValue* const values[8] = {&r.U,      &r.I,     &r.Ustart, &r.Uend,
                                     &r.Itrigg, &r.Tramp, &r.Tend,   &r.tm};
    if (f < 5 || f > 12) return Surplus;
    d.Raw(*values[f - 5], t);
    return Stored;
}

}  // namespace quendral::decode
