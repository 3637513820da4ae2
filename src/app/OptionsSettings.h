#pragma once
// The two options of the Options dialog: the certificate type that Create
// report builds and whether new protocols take the last used field contents.
#include <cstdint>

#include "platform/SettingsStore.h"

namespace quendral::app {

enum class CertificateType : int {
    None = -1,
    General = 0,
    PV = 1,
    HD384 = 2,
    KEHE = 3,
    RUS = 4,
};

struct OptionsValues {
    int certType = 0;       // -1 (none) to 4
    bool loadTexts = true;  // "Load last used contents"
};

// A stored certificate type outside -1 to 4 becomes the nearer end.
int ClampCertType(std::int64_t stored);

// Values that exist replace the ones in `values`; missing values leave them.
void LoadOptions(const platform::SettingsStore& settings, OptionsValues& values);
// Writes "CertType_GEN_PV" and "LoadTexts" (0 or 1).
void SaveOptions(platform::SettingsStore& settings, const OptionsValues& values);

}  // namespace quendral::app
