// Voltage and phase sequence: codes 1 and 101, and code 51.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Layout of codes 1 and 101. Fields 8 to 10 go to targets chosen from the system and the
// sub-function. Fields arrive in order, so fields 5 to 7 have already been decoded by then.
FieldUse VOLT_1(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VOLT& r = d.R.Funct_VOLT;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.SetSystem(r.System, t);
            return Stored;
        case 6:
            // A second system field that overrides the first one when it names a
            // supply; "0" and "255" leave the first one standing.
            if (const auto v = FindTextCode(t, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}))
                r.System = *v;
            else if (t != "0" && t != "255")
                d.Flag();
            return Stored;
        case 7:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}});
            return Stored;
        case 8:
        case 9:
        case 10: {
            // If the sub-function text was unknown, the three voltages have no place. They are
            // dropped, and the record is flagged only when the text is non-empty.
            if (d.Unrouted) return Unplaced;
            // Only sub-function 0 with system sysTNTT uses the Uln/Ulpe/Unpe set. For example,
            // sub-function 1, or system sysIT, sends field 8 to U21.
            const bool tnTT = r.SubFunct == 0 && r.System == sysTNTT;
            TResultValue* const targets[3] = {tnTT ? &r.Uln : &r.U21, tnTT ? &r.Ulpe : &r.U1pe,
                                              tnTT ? &r.Unpe : &r.U2pe};
            d.Raw(*targets[f - 8], t);
            return Stored;
        }
        case 11:
            d.Raw(r.Freq, t);
            return Stored;
        default:
            return Surplus;
    }
}

// Code 51 layout. `it` is read afresh at each call, so from field 7 on it reflects the system
// stored by field 5. Fields 8 and 9 turn a leading "-" into the not-measured mark. The
// sub-function steers nothing here, so an unknown text only flags the record.
FieldUse VOLT_51(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VOLT& r = d.R.Funct_VOLT;
    const bool it = r.System == sysIT;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.SetSystem(r.System, t);
            return Stored;
        case 6:
            d.SetByte(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}});
            return Stored;
        case 7:
            d.Raw(it ? r.U21 : r.Uln, t);
            return Stored;
        case 8:
            d.Dash(it ? r.U1pe : r.Ulpe, t);
            return Stored;
        case 9:
            d.Dash(it ? r.U2pe : r.Unpe, t);
            return Stored;
        case 10:
            d.Raw(r.Freq, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
