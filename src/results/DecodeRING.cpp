// Ring circuits: codes 25 and 125, 61 and 63.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Fields 5 to 7 always hold r1, rn and r2. Fields 8 to 12 are laid out by the sub-function, and
// anything past 12 is surplus.
FieldUse RING_25(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RING& r = d.R.Funct_RING;
    switch (f) {
        case 3:
            // Texts "4" to "6" store 3 to 5. Text "3" is not among the known sub-functions.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0}, {"1", 1}, {"2", 2}, {"4", 3}, {"5", 4}, {"6", 5}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Ring);
            return Stored;
        case 5:
            d.Raw(r.r1, t);
            return Stored;
        case 6:
            d.Raw(r.rn, t);
            return Stored;
        case 7:
            d.Raw(r.r2, t);
            return Stored;
        default:
            break;
    }
    if (f > 12) return Surplus;
    if (d.Unrouted) return Unplaced;
    // Fields 8 to 12 by sub-function: the values, the place of the System, and
    // nothing (ignored) in the other places.
    TResultValue* row[5] = {};
    // The column, counted from field 8, that holds the system instead of a value.
    int systemAt = 0;
    // For example, sub-function 2 gives field 8 R1RN, 9 R1R2, 10 r1rn_4, 11 r1r2_4 and 12 the
    // system. Sub-functions 3 to 5 give 8 Rpls, 9 Rmns, 10 the system and 11 Lim, and field 12 is
    // skipped.
    switch (r.SubFunct) {
        case 0:
            row[0] = &r.R1RN;
            row[1] = &r.r1rn_4;
            systemAt = 2;
            break;
        case 1:
            row[0] = &r.R1R2;
            row[1] = &r.r1r2_4;
            systemAt = 2;
            break;
        case 2:
            row[0] = &r.R1RN;
            row[1] = &r.R1R2;
            row[2] = &r.r1rn_4;
            row[3] = &r.r1r2_4;
            systemAt = 4;
            break;
        default:  // 3 to 5
            row[0] = &r.Rpls;
            row[1] = &r.Rmns;
            row[3] = &r.Lim;
            systemAt = 2;
            break;
    }
    const std::size_t column = f - 8;
    // The system column is tested before the null check, because its slot in the row is always
    // null.
    if (static_cast<int>(column) == systemAt) {
        d.SetSystem(r.System, t);
        return Stored;
    }
    if (row[column] == nullptr) return Ignored;
    d.Raw(*row[column], t);
    return Stored;
}

// Code 61 has four fields after the status: the limit, one single value chosen by the
// sub-function, then Rpls and Rmns.
FieldUse RING_61(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RING& r = d.R.Funct_RING;
    switch (f) {
        case 3:
            // The selector stores 3 to 6, so SubFunct - 3 below indexes the four single values.
            d.SetSelector(r.SubFunct, t, {{"2", 3}, {"3", 4}, {"4", 5}, {"7", 6}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
        case 6:
        case 7:
        case 8: {
            // Field 6 needs the sub-function, and fields 5 to 8 are all unplaced while it is
            // unknown.
            if (d.Unrouted) return Unplaced;
            if (f == 5) {
                d.Dash(r.Lim, t);
            } else if (f == 6) {
                TResultValue* const single[4] = {&r.r1, &r.rn, &r.r2, &r.R1RN_single};
                // Sub-function 3 stores r1, 4 stores rn, 5 stores r2 and 6 stores R1RN_single.
                d.Raw(*single[r.SubFunct - 3], t);
            } else {
                d.Raw(f == 7 ? r.Rpls : r.Rmns, t);
            }
            return Stored;
        }
        default:
            return Surplus;
    }
}

// Code 63 has no sub-function: field 3 is skipped, and fields 5 to 11 fill seven values in a fixed
// order.
FieldUse RING_63(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_RING& r = d.R.Funct_RING;
    if (f == 3) return Ignored;
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Standard);
        return Stored;
    }
    if (f > 11) return Surplus;
    TResultValue* const values[7] = {&r.r1, &r.rn, &r.r2, &r.r1rn_4, &r.r1r2_4, &r.R1RN, &r.R1R2};
    // The table is indexed by f - 5; for example, field 8 is r1rn_4 and field 11 is R1R2.
    d.Raw(*values[f - 5], t);
    return Stored;
}

}  // namespace quendral::decode
