/*
 * Reads and writes the results table's view choices in the settings store. Loading ignores absent
 * or out-of-range values; saving writes the one key chosen by `which`.
 */
#include "document/view/ViewState.h"

namespace quendral {

void LoadViewState(const platform::SettingsStore& store, ViewState& state) {
    if (store.exists("FML_State")) {
        const std::int64_t v = store.readInteger("FML_State", -1);
        if (v >= 0 && v <= 2) state.Mode = static_cast<DetailMode>(v);
    }
    if (store.exists("SUB_State")) {
        const std::int64_t v = store.readInteger("SUB_State", -1);
        if (v == 0 || v == 1) state.SubItems = v == 1;
    }
}

// Any `which` other than "FML" or "SUB" writes nothing and returns false.
bool SaveViewState(platform::SettingsStore& store, const ViewState& state, std::string_view which) {
    if (which == "FML")
        return store.writeInteger("FML_State", static_cast<std::int64_t>(state.Mode));
    if (which == "SUB") return store.writeInteger("SUB_State", state.SubItems ? 1 : 0);
    return false;
}

}  // namespace quendral
