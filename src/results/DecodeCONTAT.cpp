// Socket and plug contact checks: codes 27 and 127, and code 62.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Decodes code 27 and 127 fields into the CONTAT block. Fields 3, 4, 6 and 10 are taken whatever
// the routing. The others depend on the SubFunct and test current set earlier in the record.
FieldUse CONTAT_27(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CONTAT& r = d.R.Funct_CONTAT;
    switch (f) {
        case 3:
            // Texts "4" and "5" select sub-functions 3 and 4, so text "3" has no entry.
            d.SetSelector(r.SubFunct, t, {{"0", 0}, {"1", 1}, {"2", 2}, {"4", 3}, {"5", 4}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        case 6:
            d.Raw(r.Lim, t);
            return Stored;
        case 10:
            d.SetSystem(r.System, t);
            return Stored;
        default:
            break;
    }
    if (f > 10) return Surplus;
    if (d.Unrouted) return Unplaced;
    const std::uint8_t sub = r.SubFunct;
    // Sub-function 2 chooses its test current in field 5: both polarities
    // follow at 200 mA, only the System at 7 mA.
    const bool at200 = r.Itest.Value == "200";
    // If Itest holds neither "200" nor "7", sub-function 2 reports fields 8 and 9 Unplaced.
    const bool at7 = r.Itest.Value == "7";
    switch (f) {
        case 5:
            if (sub == 2) {
                // Text "0" stores 7 mA and "1" stores 200 mA; any other text raises d.Flag() and
                // leaves Itest unchanged.
                if (const auto v = FindTextCode(t, {{"0", 7}, {"1", 200}}))
                    r.Itest.Value = *v == 7 ? "7" : "200";
                else
                    d.Flag();
                return Stored;
            }
            if (sub <= 1) {
                // Any other text names no connector.
                if (t == "0")
                    r.Connector = "Plug";
                else if (t == "1")
                    r.Connector = "Universal";
                return Stored;
            }
            // Sub-functions 3 and 4 carry nothing in field 5.
            return Ignored;
        case 7:
            // Field 7 holds R for sub-function 2, R2 for sub-functions 0 and 4, and R1R2 for 1 and
            // 3.
            if (sub == 2)
                d.Raw(r.R, t);
            else
                d.Raw(sub == 0 || sub == 4 ? r.R2 : r.R1R2, t);
            return Stored;
        case 8:
            if (sub != 2 || at200) {
                d.Raw(r.Rpls, t);
                return Stored;
            }
            if (at7) {
                d.SetSystem(r.System, t);
                return Stored;
            }
            return Unplaced;
        default:  // 9
            if (sub != 2 || at200) {
                d.Raw(r.Rmns, t);
                return Stored;
            }
            return at7 ? Ignored : Unplaced;
    }
}

// Code 62 maps texts "5" and "6" to sub-functions 3 and 4 and uses the Standard status kind. Only
// field 6 checks routing; it holds R2 under sub-function 4 and R1R2 otherwise.
FieldUse CONTAT_62(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_CONTAT& r = d.R.Funct_CONTAT;
    switch (f) {
        case 3:
            d.SetSelector(r.SubFunct, t, {{"5", 3}, {"6", 4}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Dash(r.Lim, t);
            return Stored;
        case 6:
            if (d.Unrouted) return Unplaced;
            d.Raw(r.SubFunct == 4 ? r.R2 : r.R1R2, t);
            return Stored;
        case 7:
            d.Raw(r.Rpls, t);
            return Stored;
        case 8:
            d.Raw(r.Rmns, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
