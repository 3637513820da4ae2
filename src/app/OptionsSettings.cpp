/*
 * Moves the two options to and from the settings store under "CertType_GEN_PV" and "LoadTexts",
 * keeping the certificate type within -1 to 4.
 */
#include "app/OptionsSettings.h"

#include <algorithm>

namespace quendral::app {

int ClampCertType(std::int64_t stored) {
    return static_cast<int>(std::clamp<std::int64_t>(stored, -1, 4));
}

void LoadOptions(const platform::SettingsStore& settings, OptionsValues& values) {
    // A value stored as anything other than an integer is ignored and the previous value stays;
    // any nonzero LoadTexts counts as true.
    if (const auto v = settings.read("CertType_GEN_PV"))
        if (const auto* i = std::get_if<std::int64_t>(&*v)) values.certType = ClampCertType(*i);
    if (const auto v = settings.read("LoadTexts"))
        if (const auto* i = std::get_if<std::int64_t>(&*v)) values.loadTexts = *i != 0;
}

void SaveOptions(platform::SettingsStore& settings, const OptionsValues& values) {
    settings.writeInteger("CertType_GEN_PV", values.certType);
    settings.writeInteger("LoadTexts", values.loadTexts ? 1 : 0);
}

}  // namespace quendral::app
