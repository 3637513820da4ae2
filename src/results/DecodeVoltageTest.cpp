// Continuous and stepped voltage tests: codes 71 and 72, one layout, each code
// filling its own record.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// One field layout shared by codes 71 and 72. Rec is the record each code fills and must have the
// members used below. Fields 3 and 5 are skipped, status uses the standard mapping, field 9 keeps
// a leading "-" only as the not-measured mark, and fields after 12 are surplus.
template <class Rec>
FieldUse VoltageTest(RecordDecoder& d, Rec& r, std::size_t f, std::string_view t) {
    switch (f) {
        case 3:
        case 5:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 6:
            d.Raw(r.Iflt, t);
            return Stored;
        case 7:
            d.Raw(r.Iset, t);
            return Stored;
        case 8:
            d.Raw(r.Igen, t);
            return Stored;
        case 9:
            d.Dash(r.Rinp, t);
            return Stored;
        case 10:
            d.Raw(r.Ulim, t);
            return Stored;
        case 11:
            d.Raw(r.U, t);
            return Stored;
        case 12:
            d.Raw(r.Um, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace

// Fills Funct_CONTVOLT only. STEPVOLT_72 feeds the same layout into Funct_STEPVOLT.
FieldUse CONTVOLT_71(RecordDecoder& d, std::size_t f, std::string_view t) {
    return VoltageTest(d, d.R.Funct_CONTVOLT, f, t);
}

FieldUse STEPVOLT_72(RecordDecoder& d, std::size_t f, std::string_view t) {
    return VoltageTest(d, d.R.Funct_STEPVOLT, f, t);
}

}  // namespace quendral::decode
