// Insulation resistance: codes 2 and 102, 18, 55 and 116.
#include <array>

#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// What one of the fields after the limit holds, by sub-function.
enum class Cell : std::uint8_t {
    // None marks a column the sub-function does not use, and ApplyCell reads it past.
    None,
    // The cells from Rln to R name resistances. ApplyCell stores them with the prefix taken from
    // the field's own name.
    Rln,
    Rlpe,
    Rnpe,
    R1R2,
    R1R3,
    R2R3,
    R,
    // The cells from UmRln to UmR name the test voltages of the resistance with the same suffix.
    // They are stored raw.
    UmRln,
    UmRlpe,
    UmRnpe,
    UmR1R2,
    UmR1R3,
    UmR2R3,
    UmR,
    // Sys2 and Sys102 let one table serve both codes. A column that holds the System under one
    // code is read past under the other.
    Sys,     // the System, whatever the code
    Sys2,    // the System under code "2" only
    Sys102,  // the System under code "102" only
};

using Row = std::array<Cell, 7>;
using enum Cell;

// Fields 7 to 13 of codes 2 and 102 (fields 8 to 14 of code 18 in mode 0),
// rows by sub-function 0 to 23.
constexpr std::array<Row, 24> kRows = {{
    {Rln, UmRln, Sys2, None, None, None, Sys102},
    {Rlpe, UmRlpe, Sys2, None, None, None, Sys102},
    {Rnpe, UmRnpe, Sys2, None, None, None, Sys102},
    {Rln, Rlpe, Rnpe, UmRln, UmRlpe, UmRnpe, Sys},
    {Rlpe, Rnpe, UmRlpe, UmRnpe, Sys, None, Sys102},
    {Rln, Rlpe, UmRln, UmRlpe, Sys, None, Sys102},
    {R1R2, UmR1R2, Sys2, None, None, None, Sys102},
    {R1R3, UmR1R3, Sys2, None, None, None, Sys102},
    {R2R3, UmR2R3, Sys2, None, None, None, Sys102},
    {R1R2, R1R3, R2R3, UmR1R2, UmR1R3, UmR2R3, Sys},
    {Rlpe, UmRlpe, None, None, None, None, Sys102},
    {Rln, UmRln, None, None, None, None, Sys102},
    {R1R2, UmR1R2, None, None, None, None, Sys102},
    {Rnpe, UmRnpe, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
    {R, UmR, None, None, None, None, Sys102},
}};

// Resistances take the prefix of their own name; test voltages are raw.
FieldUse ApplyCell(RecordDecoder& d, Cell cell, std::string_view t, bool code2) {
    // The cell is looked up by RowField from the sub-function row and the column. For example,
    // code 102 in sub-function 0 puts field 9 in column 2, which is Sys2 and so read past; field
    // 13 is in column 6, which is Sys102 and so sets the System.
    TFunct_ISO& r = d.R.Funct_ISO;
    switch (cell) {
        case None:
            return Ignored;
        case Rln:
            d.Prefix(r.Rln, t);
            return Stored;
        case Rlpe:
            d.Prefix(r.Rlpe, t);
            return Stored;
        case Rnpe:
            d.Prefix(r.Rnpe, t);
            return Stored;
        case R1R2:
            d.Prefix(r.R1R2, t);
            return Stored;
        case R1R3:
            d.Prefix(r.R1R3, t);
            return Stored;
        case R2R3:
            d.Prefix(r.R2R3, t);
            return Stored;
        case R:
            d.Prefix(r.R, t);
            return Stored;
        case UmRln:
            d.Raw(r.Um_Rln, t);
            return Stored;
        case UmRlpe:
            d.Raw(r.Um_Rlpe, t);
            return Stored;
        case UmRnpe:
            d.Raw(r.Um_Rnpe, t);
            return Stored;
        case UmR1R2:
            d.Raw(r.Um_R1R2, t);
            return Stored;
        case UmR1R3:
            d.Raw(r.Um_R1R3, t);
            return Stored;
        case UmR2R3:
            d.Raw(r.Um_R2R3, t);
            return Stored;
        case UmR:
            d.Raw(r.Um_R, t);
            return Stored;
        case Sys:
            d.SetSystem(r.System, t);
            return Stored;
        case Sys2:
            if (!code2) return Ignored;
            d.SetSystem(r.System, t);
            return Stored;
        case Sys102:
            if (code2) return Ignored;
            d.SetSystem(r.System, t);
            return Stored;
    }
    // This is reached only if cell holds a value outside the enumerators, because every enumerator
    // returns inside the switch.
    return Ignored;
}

// The column is the field's offset from the first table field, from 0 to 6. The row comes from the
// SubFunct stored earlier in the record, so the sub-function field must precede the table fields.
FieldUse RowField(RecordDecoder& d, std::size_t column, std::string_view t, bool code2) {
    if (d.Unrouted) return Unplaced;
    const std::uint8_t sub = d.R.Funct_ISO.SubFunct;
    // A sub-function outside the 24 rows cannot be placed. This also guards the table index
    // against a SubFunct left over from another layout.
    if (sub >= kRows.size()) return Unplaced;
    return ApplyCell(d, kRows[sub][column], t, code2);
}

}  // namespace

FieldUse ISO_2(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISO& r = d.R.Funct_ISO;
    switch (f) {
        case 3:
            // Texts "10" and "15" to "19" are not accepted, so the stored index is packed to run
            // from 0 to 23 and matches kRows. For example, "11" becomes row 10 and "20" becomes
            // row 14.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},
                           {"6", 6},   {"7", 7},   {"8", 8},   {"9", 9},   {"11", 10}, {"12", 11},
                           {"13", 12}, {"14", 13}, {"20", 14}, {"21", 15}, {"22", 16}, {"23", 17},
                           {"24", 18}, {"25", 19}, {"26", 20}, {"27", 21}, {"28", 22}, {"29", 23}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.Uiso, t);
            return Stored;
        case 6:
            d.Prefix(r.Lim, t);
            return Stored;
        default:
            // The code text tells the two codes apart for the System columns. For example, field 9
            // maps to column 7 less than 9, which is column 2.
            if (f >= 7 && f <= 13) return RowField(d, f - 7, t, d.Code == "2");
            return Surplus;
    }
}

FieldUse ISO_18(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISO& r = d.R.Funct_ISO;
    // Fields 3 and 4 come before the range and Unrouted checks, so the mode and the status are
    // always read.
    if (f == 3) {
        d.SetSelector(r.Mode, t, {{"0", 0}, {"1", 1}, {"2", 2}});
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Direct);
        return Stored;
    }
    // Any field past 14 counts as Surplus whatever the mode, and this check comes before Unrouted.
    if (f > 14) return Surplus;
    if (d.Unrouted) return Unplaced;
    switch (r.Mode) {
        // Mode 0 matches code 2 shifted by one field: the sub-function is field 5 and is limited
        // to rows 0 to 5. Fields 8 to 14 map to columns 0 to 6.
        case 0:
            switch (f) {
                case 5:
                    d.SetSelector(r.SubFunct, t,
                                  {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}});
                    return Stored;
                case 6:
                    d.Raw(r.Uiso, t);
                    return Stored;
                case 7:
                    d.Prefix(r.Lim, t);
                    return Stored;
                default:
                    // The System cells are those of code "2".
                    return RowField(d, f - 8, t, true);
            }
        // Mode 1 carries a single resistance with its limit, test voltage and System. Fields 9 to
        // 14 are read past.
        case 1:
            switch (f) {
                case 5:
                    d.Prefix(r.Lim, t);
                    return Stored;
                case 6:
                    d.Prefix(r.R, t);
                    return Stored;
                case 7:
                    d.Raw(r.Um_R, t);
                    return Stored;
                case 8:
                    d.SetSystem(r.System, t);
                    return Stored;
                default:
                    return Ignored;
            }
        // Mode 2, and any other Mode value, carries the line-to-earth and neutral-to-earth pairs,
        // then the System at field 10.
        default:
            switch (f) {
                case 5:
                    d.Prefix(r.Lim, t);
                    return Stored;
                case 6:
                    d.Prefix(r.Rlpe, t);
                    return Stored;
                case 7:
                    d.Raw(r.Um_Rlpe, t);
                    return Stored;
                case 8:
                    d.Prefix(r.Rnpe, t);
                    return Stored;
                case 9:
                    d.Raw(r.Um_Rnpe, t);
                    return Stored;
                case 10:
                    d.SetSystem(r.System, t);
                    return Stored;
                default:
                    return Ignored;
            }
    }
}

FieldUse ISO_55(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISO& r = d.R.Funct_ISO;
    switch (f) {
        case 3:
            // The indexes here run past the 24 rows of kRows, up to 27. That works because this
            // code selects fields by explicit comparisons and never calls RowField. For example,
            // "5" becomes 24 and "1" becomes 10.
            d.SetSelector(r.SubFunct, t,
                          {{"0", 0},
                           {"1", 10},
                           {"2", 11},
                           {"3", 12},
                           {"4", 13},
                           {"5", 24},
                           {"6", 25},
                           {"7", 26},
                           {"8", 14},
                           {"9", 15},
                           {"10", 16},
                           {"11", 17},
                           {"12", 18},
                           {"13", 19},
                           {"14", 20},
                           {"15", 21},
                           {"16", 22},
                           {"17", 23},
                           {"18", 27}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Raw(r.Uiso, t);
            return Stored;
        case 6:
            // The limit is read with PrefixDash, unlike the Prefix calls of the other codes.
            d.PrefixDash(r.Lim, t);
            return Stored;
        case 7:
        case 8:
        case 9: {
            if (d.Unrouted) return Unplaced;
            const std::uint8_t sub = r.SubFunct;
            // Sub-functions 0, 11 and 24 share Rln, and 14 to 23 share R. The values 25 to 27 each
            // have their own field.
            if (f == 7) {
                TResultValue* target = nullptr;
                if (sub == 0 || sub == 11 || sub == 24)
                    target = &r.Rln;
                else if (sub == 10)
                    target = &r.Rlpe;
                else if (sub == 12)
                    target = &r.R1R2;
                else if (sub == 13)
                    target = &r.Rnpe;
                else if (sub >= 14 && sub <= 23)
                    target = &r.R;
                else if (sub == 25)
                    target = &r.Roc_pls;
                else if (sub == 26)
                    target = &r.Roc_mns;
                else if (sub == 27)
                    target = &r.Roc;
                // A sub-function that none of the tests list, such as 1 to 9, leaves target null.
                // The field then comes back Unplaced and nothing is written.
                if (target == nullptr) return Unplaced;
                d.Prefix(*target, t);
                return Stored;
            }
            if (f == 8) {
                TResultValue* target = nullptr;
                // The test voltages follow the same grouping as field 7, except that sub-functions
                // 25 to 27 all share Um_Roc.
                if (sub == 0 || sub == 11 || sub == 24)
                    target = &r.Um_Rln;
                else if (sub == 10)
                    target = &r.Um_Rlpe;
                else if (sub == 12)
                    target = &r.Um_R1R2;
                else if (sub == 13)
                    target = &r.Um_Rnpe;
                else if (sub >= 14 && sub <= 23)
                    target = &r.Um_R;
                else if (sub >= 25 && sub <= 27)
                    target = &r.Um_Roc;
                if (target == nullptr) return Unplaced;
                d.Raw(*target, t);
                return Stored;
            }
            // For example, text "5" stores 24, so field 9 goes to Time; text "8" stores 14, so it
            // goes to DAR.
            const bool timed = sub == 0 || (sub >= 24 && sub <= 27);
            d.Raw(timed ? r.Time : r.DAR, t);
            return Stored;
        }
        // Fields 10 and 11 do not depend on the sub-function.
        case 10:
            d.Raw(r.PI, t);
            return Stored;
        case 11:
            d.Raw(r.R60, t);
            return Stored;
        default:
            return Surplus;
    }
}

// Every value here is taken raw, including R and Uiso, which other codes read with prefixes. There
// is no sub-function.
FieldUse ISO_116(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ISO& r = d.R.Funct_ISO;
    switch (f) {
        case 3:
            return Ignored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 5:
            d.Raw(r.R, t);
            return Stored;
        case 6:
            d.Raw(r.Um_R, t);
            return Stored;
        case 7:
            d.Raw(r.R60, t);
            return Stored;
        case 8:
            d.Raw(r.DAR, t);
            return Stored;
        case 9:
            d.Raw(r.PI, t);
            return Stored;
        case 10:
            d.Raw(r.Uiso, t);
            return Stored;
        case 11:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
