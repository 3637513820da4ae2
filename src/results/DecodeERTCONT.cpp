// Earth continuity: code 17.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Decodes code 17 fields into the ERTCONT block. Fields 3 and 4 come first, fields past 12 are
// Surplus, and an unrouted record reports the rest Unplaced.
FieldUse ERTCONT_17(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_ERTCONT& r = d.R.Funct_ERTCONT;
    switch (f) {
        case 3:
            // The mapping is not one to one: text "3" selects sub-function 0, the layout with a
            // test current, and "0" to "2" select 1 to 3.
            d.SetSelector(r.SubFunct, t, {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 0}, {"4", 4}});
            return Stored;
        case 4:
            d.SetStatus(r.Status, t, StatusKind::Direct);
            return Stored;
        default:
            break;
    }
    if (f > 12) return Surplus;
    if (d.Unrouted) return Unplaced;
    switch (r.SubFunct) {
        case 0: {
            // The test current chosen in field 5 decides what follows the
            // resistance: both polarities at 200 mA, only the System at 7 mA.
            const bool at200 = r.Itest.Value == "200";
            const bool at7 = r.Itest.Value == "7";
            switch (f) {
                case 5:
                    // Text "0" stores 7 mA and "1" stores 200 mA; anything else calls d.Flag() and
                    // leaves Itest unchanged.
                    if (const auto v = FindTextCode(t, {{"0", 7}, {"1", 200}}))
                        r.Itest.Value = *v == 7 ? "7" : "200";
                    else
                        d.Flag();
                    return Stored;
                case 6:
                    d.Raw(r.Lim, t);
                    return Stored;
                case 7:
                    d.Raw(r.R, t);
                    return Stored;
                case 8:
                    if (at200) {
                        d.Raw(r.Rpls, t);
                        return Stored;
                    }
                    if (at7) {
                        d.SetSystem(r.System, t);
                        return Stored;
                    }
                    // With Itest holding neither value, fields 8 to 10 are reported Unplaced.
                    return Unplaced;
                case 9:
                    if (at200) {
                        d.Raw(r.Rmns, t);
                        return Stored;
                    }
                    return at7 ? Ignored : Unplaced;
                case 10:
                    if (at200) {
                        d.SetSystem(r.System, t);
                        return Stored;
                    }
                    return at7 ? Ignored : Unplaced;
                // Fields 11 and 12 carry nothing under sub-function 0.
                default:
                    return Ignored;
            }
        }
        case 1:
        case 3: {
            // Indexed by f - 5: fields 5 to 8 give Lim, R, Rpls and Rmns, field 9 is the System,
            // and fields 10 to 12 are Ignored.
            TResultValue* const targets[4] = {&r.Lim, &r.R, &r.Rpls, &r.Rmns};
            if (f <= 8) {
                d.Raw(*targets[f - 5], t);
                return Stored;
            }
            if (f == 9) {
                d.SetSystem(r.System, t);
                return Stored;
            }
            return Ignored;
        }
        default: {  // 2 and 4: with fuse data
            if (f == 5) {
                if (const auto v =
                        FindTextCode(t, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}})) {
                    // For example, text "2" stores FuseType "C", and text "0" stores an empty
                    // type.
                    constexpr std::string_view kFuse[5] = {"", "B", "C", "D", "Fuse"};
                    r.FuseType.assign(kFuse[*v]);
                } else {
                    d.Flag();
                }
                return Stored;
            }
            if (f == 12) {
                d.SetSystem(r.System, t);
                return Stored;
            }
            // Here f is 6 to 11, since 5 and 12 are handled and larger fields returned. For
            // example, field 9 gives index 3, which is R.
            TResultValue* const targets[6] = {&r.CrossSect, &r.Fuse_I, &r.LimRe,
                                              &r.R,         &r.Rpls,   &r.Rmns};
            d.Raw(*targets[f - 6], t);
            return Stored;
        }
    }
}

}  // namespace quendral::decode
