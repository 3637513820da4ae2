/*
 * Maps item kinds to their language keys, and identity line numbers to the fields of
 * TInstrumentData.
 */
#include "model/ItemRecords.h"

#include <array>

namespace quendral {

std::string_view StructItemKindKey(std::int32_t kind) {
    // Index 0 is a placeholder, so a kind indexes its own key: kind 5 reads keys[5], "FUSE".
    static constexpr std::array<std::string_view, 18> keys = {
        "",           "OBJECT",      "BLOCK",          "LIGHTNING_ROT", "MPE",      "FUSE",
        "RCD",        "ELECTRODE",   "CONNECTION_EL",  "CONNECTION_MPE", "EARTHING", "FLOR",
        "ROOM",       "TABLE",       "CONNECTION",     "INVERTER",      "PANEL",    "STRING"};
    if (kind < 1 || kind > 17) return {};
    return keys[static_cast<std::size_t>(kind)];
}

std::string* TInstrumentData::line(int n) {
    switch (n) {
        case 1: return &TypeCode;
        case 2: return &Name;
        case 3: return &Model;
        case 4: return &FirmwareVersion;
        case 5: return &HardwareVersion;
        case 6: return &IdentityLine6;
        case 7: return &SerialNumber;
        case 8: return &FirmData;
        case 9: return &UserData;
        case 10: return &DocVersion;
        case 11: return &CalibrationDate;
        default: return nullptr;
    }
}

const std::string* TInstrumentData::line(int n) const {
    // Reuses the switch of the mutable overload, which only hands back an address and changes
    // nothing.
    return const_cast<TInstrumentData*>(this)->line(n);
}

}  // namespace quendral
