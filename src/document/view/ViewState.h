#pragma once
// The detail choice and the "SUB Items" choice of the results table, kept in
// the user's settings as "FML_State" and "SUB_State"; windows created later
// start with the last choice.
#include "document/view/ResultsRows.h"
#include "platform/SettingsStore.h"

namespace quendral {

struct ViewState {
    DetailMode Mode = DetailMode::Full;
    bool SubItems = true;
};

// Values that are missing (or out of range) leave state as it is.
void LoadViewState(const platform::SettingsStore& store, ViewState& state);
// Writes "FML_State" (which == "FML") or "SUB_State" (which == "SUB").
bool SaveViewState(platform::SettingsStore& store, const ViewState& state, std::string_view which);

}  // namespace quendral
