// Fault loop: code 21.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// The testers send the fuse type as a number.
void SetFuseType(RecordDecoder& d, std::string& target, std::string_view t) {
    // The testers' codes "0" to "4" are used directly as indexes into this table; for example, "2"
    // gives index 2 and stores "C". Any other text, such as "5", leaves target unchanged and calls
    // Flag.
    constexpr std::string_view kTypes[5] = {"-", "B", "C", "D", "Fuse"};
    if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}))
        target.assign(kTypes[*v]);
    else
        d.Flag();
}

}  // namespace

// Fields 3 to 5 are read the same way in both layouts. From field 6 on, the layout follows the
// SubFunct set by field 3, so field 3 must come before them in the record.
FieldUse FOLTLOOP_21(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_FOLTLOOP& r = d.R.Funct_FOLTLOOP;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            break;
    }
    // This check is made before the Unrouted one, so any field past 12 counts as Surplus whatever
    // the sub-function.
    if (f > 12) return Surplus;
    if (d.Unrouted) return Unplaced;
    // In sub-function 0, fields 6 to 11 hold the fuse type, two cross sections, the current, the
    // resistance limit and the resistance. Field 12 is read past.
    if (r.SubFunct == 0) {
        switch (f) {
            case 6:
                SetFuseType(d, r.FuseType, t);
                return Stored;
            case 7:
                d.Raw(r.CrossSect1, t);
                return Stored;
            case 8:
                d.Raw(r.CrossSect2, t);
                return Stored;
            case 9:
                d.Raw(r.I, t);
                return Stored;
            case 10:
                d.Raw(r.LimRphe, t);
                return Stored;
            case 11:
                d.Raw(r.R, t);
                return Stored;
            default:
                return Ignored;
        }
    }
    // Both tests compare System as set by field 5. The two-conductor test takes every System value
    // from sysRV55 to sysPP230 in enumeration order, so it depends on that order.
    const bool single = r.System == sysTNTT || r.System == sysIT;
    const bool twoConductors = r.System >= sysRV55 && r.System <= sysPP230;
    switch (f) {
        case 6:
            // Text "0" stores "FUSE" and "1" stores "RCD". Other texts are flagged but still count
            // as Stored, and DeviceKind keeps its previous text.
            if (const auto v = FindTextCode(t, {{"0", 0}, {"1", 1}}))
                r.DeviceKind = *v == 0 ? "FUSE" : "RCD";
            else
                d.Flag();
            return Stored;
        case 7:
            SetFuseType(d, r.FuseType, t);
            return Stored;
        case 8:
            d.Raw(r.I, t);
            return Stored;
        case 9:
            d.Raw(r.t, t);
            return Stored;
        case 10:
            d.Raw(r.LimZphe, t);
            return Stored;
        case 11:
            // Field 11 goes to Z for the single-impedance systems and to Z1 for the two-conductor
            // ones. Any other System reads past it.
            if (single) {
                d.Raw(r.Z, t);
                return Stored;
            }
            if (twoConductors) {
                d.Raw(r.Z1, t);
                return Stored;
            }
            return Ignored;
        default:  // 12
            // Only the two-conductor systems have a second impedance, so Z2 is filled only for
            // them.
            if (!twoConductors) return Ignored;
            d.Raw(r.Z2, t);
            return Stored;
    }
}

}  // namespace quendral::decode
