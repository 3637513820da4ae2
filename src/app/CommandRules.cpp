/*
 * Turns plain descriptions of the window state into enable flags for tool buttons and menu
 * entries. Every function here is pure, keeps no state and looks models up in the instrument model
 * table by their token. An unknown token makes FindModel return null, which turns off Send, Send
 * Structure and PV modules.
 */
#include "app/CommandRules.h"

#include <algorithm>
#include <array>

#include "instrument/ModelTable.h"

namespace quendral::app {

namespace {

// Instrument > Send Structure is refused for these models only; unlike the
// Send tool button it allows Auto Find and the models whose upload was never
// finished.
constexpr std::array<std::string_view, 15> kNoSendStructureInMenu = {
    "QT520", "QT550", "QT552", "QT610", "QT611", "QT620", "QT630",     "PD620",
    "PD625", "PD640", "PD650", "VK410", "VK430", "VK440", "KR51004419"};

}  // namespace

MainControlStates ComputeMainControls(const MainControlInput& in) {
    MainControlStates s;
    const bool anyDocument = in.documentWindowCount != 0;
    s.save = anyDocument;
    s.viewStructure = anyDocument;
    s.viewLightReport = anyDocument;
    const auto* model = instrument::FindModel(in.checkedModel);
    // Send also needs a closed port and a known model whose table entry offers structure upload.
    s.send = anyDocument && !in.portOpen && model && model->sendStructureOffered;
    s.download = !in.portOpen;
    s.graph = anyDocument;
    s.pvAnalyse = anyDocument;
    s.moveUpDown = anyDocument;
    s.createReport = in.hasActiveDocument && anyDocument;
    s.previewReport = s.createReport;
    // With a selected item in the active document, Graph follows that item: it is on when either
    // point list holds a point, so an empty GraphData with 5 SolarGraph points still enables it.
    // PV Analyse stays off unless a measurement item passes the callback.
    if (in.hasActiveDocument && anyDocument && in.selectedItem) {
        const TStructItemData& item = *in.selectedItem;
        s.graph = !item.GraphData.Points.empty() || !item.SolarGraph.Points.empty();
        s.pvAnalyse = false;
        if (IsMeasurementKind(item.Type) && in.isPvCurveMeasurement)
            s.pvAnalyse = in.isPvCurveMeasurement(item);
    }
    return s;
}

FileMenuStates ComputeFileMenu(int documentWindows, bool resultsTableVisible) {
    const bool any = documentWindows > 0;
    // The values follow the field order of FileMenuStates; only exportResults also needs the
    // results table shown.
    return {any, any, any, any, any, any, any && resultsTableVisible};
}

bool ComputeEditMenu(int documentWindows, bool resultsTableVisible, bool resultsTableHasFocus) {
    return documentWindows > 0 && resultsTableVisible && resultsTableHasFocus;
}

StructureMenuStates ComputeStructureMenu(int documentWindows, bool rootSelected) {
    const bool any = documentWindows > 0;
    return {any, any, any && !rootSelected};
}

InstrumentMenuStates ComputeInstrumentMenu(int documentWindows, std::string_view checkedModel) {
    const auto* model = instrument::FindModel(checkedModel);
    InstrumentMenuStates s;
    // The list is matched by exact token, so any known model outside it gets Send Structure once a
    // document is open.
    s.sendStructure = documentWindows > 0 && model &&
                      std::find(kNoSendStructureInMenu.begin(), kNoSendStructureInMenu.end(),
                                checkedModel) == kNoSendStructureInMenu.end();
    // Unlike sendStructure, this flag does not depend on open documents.
    s.pvModules = model && model->exchangesPvModules();
    return s;
}

}  // namespace quendral::app
