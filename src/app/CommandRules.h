#pragma once
// When the main window's commands can be used. The tool buttons and a few
// entries follow UpdateMainControls; the other entries are decided when their
// menu opens. Both are computed here from a plain description of the state.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "model/ItemRecords.h"

namespace quendral::app {

struct MainControlInput {
    int documentWindowCount = 0;
    bool hasActiveDocument = false;
    const TStructItemData* selectedItem = nullptr;  // of the active document
    bool portOpen = false;
    std::string_view checkedModel;  // token of the checked Instrument > Model item
    // Whether a measurement item's first raw record is a PV curve (function
    // code "66", PV kind 0 or 4). Unset: no item counts as one.
    std::function<bool(const TStructItemData&)> isPvCurveMeasurement;
};

struct MainControlStates {
    bool save = false;             // tool button Save
    bool viewStructure = false;    // structure print preview button
    bool viewLightReport = false;  // light report button
    bool send = false;             // Send tool button
    bool download = false;         // DownLoad tool button
    bool graph = false;            // Graph button and File > Draw Graph
    bool pvAnalyse = false;        // File > PV Analyse and its button
    bool moveUpDown = false;       // move button
    bool createReport = false;     // Create and Preview PRO report, button and entry
    bool previewReport = false;
    bool operator==(const MainControlStates&) const = default;
};

MainControlStates ComputeMainControls(const MainControlInput& input);

struct FileMenuStates {
    bool close = false;
    bool save = false;
    bool saveAs = false;
    bool lightReportPreview = false;
    bool structurePreview = false;
    bool printReportToPdf = false;
    bool exportResults = false;
    bool operator==(const FileMenuStates&) const = default;
};
FileMenuStates ComputeFileMenu(int documentWindows, bool resultsTableVisible);

// Copy and Select All: a document is open, its results table is shown and has
// the input focus.
bool ComputeEditMenu(int documentWindows, bool resultsTableVisible, bool resultsTableHasFocus);

struct StructureMenuStates {
    bool addItem = false;
    bool redefineAll = false;
    bool deleteItem = false;
    bool operator==(const StructureMenuStates&) const = default;
};
StructureMenuStates ComputeStructureMenu(int documentWindows, bool rootSelected);

struct InstrumentMenuStates {
    bool sendStructure = false;
    bool pvModules = false;
    bool operator==(const InstrumentMenuStates&) const = default;
};
InstrumentMenuStates ComputeInstrumentMenu(int documentWindows, std::string_view checkedModel);

// The Window menu lists at most this many documents.
inline constexpr std::size_t kWindowListEntries = 12;

}  // namespace quendral::app
