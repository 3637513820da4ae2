// Sockets: code 64.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// A fixed layout: the sub-function and status come first, then the limit and four resistances in
// fields 6 to 9. Any later field is surplus.
FieldUse SOCKET_64(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SOCKET& r = d.R.Funct_SOCKET;
    switch (f) {
        case 3:
            // Text "0" stores 2, while "1" and "2" store 0 and 1.
            d.SetByte(r.SubFunct, t, {{"0", 2}, {"1", 0}, {"2", 1}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Standard);
            return Stored;
        case 5:
            d.Raw(r.Lim, t);
            return Stored;
        case 6:
            d.Raw(r.Rln, t);
            return Stored;
        case 7:
            d.Raw(r.Rlpe, t);
            return Stored;
        case 8:
            d.Raw(r.Rnpe, t);
            return Stored;
        case 9:
            d.Raw(r.Rpe, t);
            return Stored;
        default:
            return Surplus;
    }
}

}  // namespace quendral::decode
