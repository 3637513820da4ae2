// Visual inspections and inspection schedules: code 16, code 43 and the
// checklists of codes 22 to 24, 30 to 32 and 36 to 39. Their values are answer
// texts, one character per checklist item, stored as received.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

FieldUse VISUAL_16(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VISUAL& r = d.R.Funct_VISUAL;
    switch (f) {
        // Stored values for texts "0" to "5" are 5 down to 0, and for "6" to "11" they are 11 down
        // to 6.
        case 3:
            // The testers count the answer types from the other end.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 5},
                           {"1", 4},
                           {"2", 3},
                           {"3", 2},
                           {"4", 1},
                           {"5", 0},
                           {"6", 11},
                           {"7", 10},
                           {"8", 9},
                           {"9", 8},
                           {"10", 7},
                           {"11", 6}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5: {
            // Field 5 needs the sub-function from field 3 to choose its family, so it cannot be
            // placed when that failed.
            if (d.Unrouted) return Unplaced;
            std::string* const families[6] = {&r.E, &r.EE, &r.WS, &r.SB, &r.CM, &r.G};
            // The remainder by 6 folds the two halves together. For example, text "0" stores 5,
            // which selects G. Text "6" stores 11, and 11 % 6 is 5, so it also selects G. Text "5"
            // stores 0, which selects E.
            d.Text(*families[r.SubFunct % 6], t);
            return Stored;
        }
        default:
            return Surplus;
    }
}

FieldUse VISUAL_EAS_43(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_VISUAL_EAS& r = d.R.Funct_VISUAL_EAS;
    switch (f) {
        // Code 43 reads past both the sub-function and the field after the answers. Its status
        // uses the Standard kind, unlike the other checklists.
        case 3:
        case 6:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Text(r.Answers, t);
            return Stored;
        default:
            return Surplus;
    }
}

namespace {

// Rec must have Status, Answers and Variant members. The checklist codes differ only in which
// record they fill.
template <class Rec>
FieldUse Checklist(RecordDecoder& d, Rec& r, std::size_t f, std::string_view t) {
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Text(r.Answers, t);
            return Stored;
        case 6:
            d.Text(r.Variant, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace

// Each of these wrappers binds one checklist code to its own record in d.R.
FieldUse FULSCHED_22(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_FULSCHED, f, t);
}
FieldUse DOMSCHED_23(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_DOMSCHED, f, t);
}
FieldUse FUNCTION_24(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_FUNCTION, f, t);
}
FieldUse REBT_02_30(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_REBT_02, f, t);
}
FieldUse REBT_73_31(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_REBT_73, f, t);
}
FieldUse REBT_75_32(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_REBT_75, f, t);
}
FieldUse VISUAL_DCR_36(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_VISUAL_DCR, f, t);
}
FieldUse VISUAL_DPR_37(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_VISUAL_DPR, f, t);
}
FieldUse VISUAL_ICR_38(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_VISUAL_ICR, f, t);
}
FieldUse VISUAL_IPR_39(RecordDecoder& d, std::size_t f, std::string_view t) {
    return Checklist(d, d.R.Funct_VISUAL_IPR, f, t);
}

}  // namespace quendral::decode
