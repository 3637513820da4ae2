// When the main window's commands can be used.
#include <gtest/gtest.h>

#include "app/CommandRules.h"
#include "instrument/ModelTable.h"

namespace quendral::app {
namespace {

// hasActiveDocument follows the window count, so any count above zero means an active document;
// the port is closed unless stated otherwise.
MainControlInput Input(int windows, std::string_view model, bool portOpen = false) {
    MainControlInput in;
    in.documentWindowCount = windows;
    in.hasActiveDocument = windows > 0;
    in.checkedModel = model;
    in.portOpen = portOpen;
    return in;
}

TEST(MainControls, NoDocumentOpen) {
    const auto s = ComputeMainControls(Input(0, "QT640"));
    MainControlStates expected;
    expected.download = true;  // only Download, while the port is closed
    EXPECT_EQ(s, expected);
}

TEST(MainControls, DocumentOpenWithoutSelection) {
    const auto s = ComputeMainControls(Input(1, "QT640"));
    MainControlStates expected;
    // The chained assignments set only the listed flags; the rest keep their MainControlStates
    // defaults, so EXPECT_EQ also proves them off.
    expected.save = expected.viewStructure = expected.viewLightReport = true;
    expected.send = expected.download = true;
    expected.graph = expected.pvAnalyse = expected.moveUpDown = true;
    expected.createReport = expected.previewReport = true;
    EXPECT_EQ(s, expected);
}

TEST(MainControls, AnOpenPortDisablesDownloadAndSend) {
    const auto s = ComputeMainControls(Input(1, "QT640", true));
    EXPECT_FALSE(s.download);
    EXPECT_FALSE(s.send);
    EXPECT_TRUE(s.save);
}

TEST(MainControls, SendButtonFollowsTheModel) {
    // The models whose structure upload the Send button never offers.
    const std::vector<std::string_view> refused = {
        "QT520", "QT550", "QT552", "QT610",  "QT611",      "QT620",   "QT630", "QT740",
        "QT750", "QT752", "QT790", "PD620",  "PD625",      "PD640",   "PD650", "LX720B",
        "VK410", "VK430", "VK440", "ZR320M", "KR51004419", "AutoFind"};
    // Models without a menu item are skipped; for the rest, Send is expected on unless the token
    // is in the refused list.
    for (const auto& model : instrument::InstrumentModels()) {
        if (!model.hasMenuItem()) continue;
        const bool expectSend =
            std::find(refused.begin(), refused.end(), model.token) == refused.end();
        EXPECT_EQ(ComputeMainControls(Input(1, model.token)).send, expectSend) << model.token;
    }
}

TEST(MainControls, SelectedItemRefinesGraphAndPvAnalyse) {
    TStructItemData item;
    item.Type = ikMeasurement;
    auto in = Input(1, "QT640");
    // selectedItem points at the local item, which is changed between calls, so each
    // ComputeMainControls call sees its current state.
    in.selectedItem = &item;
    auto s = ComputeMainControls(in);
    // A measurement with no curve points leaves Graph off.
    EXPECT_FALSE(s.graph);
    EXPECT_FALSE(s.pvAnalyse);  // no PV test given: never a PV curve

    item.SolarGraph.Points.resize(3);  // PV curve points only
    EXPECT_TRUE(ComputeMainControls(in).graph);
    item.SolarGraph.Points.clear();
    item.GraphData.Points.resize(2);
    EXPECT_TRUE(ComputeMainControls(in).graph);

    // With the predicate answering true, changing only the item's Type to fuse turns pvAnalyse
    // off, so the predicate is asked only for measurements.
    in.isPvCurveMeasurement = [](const TStructItemData&) { return true; };
    EXPECT_TRUE(ComputeMainControls(in).pvAnalyse);
    item.Type = ikFuse;  // not a measurement: not decoded at all
    EXPECT_FALSE(ComputeMainControls(in).pvAnalyse);
}

TEST(FileMenu, Rules) {
    EXPECT_EQ(ComputeFileMenu(0, false), FileMenuStates{});
    // Only the last flag depends on the second argument; any open window turns the first six on.
    EXPECT_EQ(ComputeFileMenu(2, false),
              (FileMenuStates{true, true, true, true, true, true, false}));
    EXPECT_EQ(ComputeFileMenu(1, true), (FileMenuStates{true, true, true, true, true, true, true}));
}

TEST(EditMenu, NeedsTheFocusedResultsTable) {
    // Edit is on only when all three inputs hold; removing any one turns it off.
    EXPECT_TRUE(ComputeEditMenu(1, true, true));
    EXPECT_FALSE(ComputeEditMenu(1, true, false));
    EXPECT_FALSE(ComputeEditMenu(1, false, true));
    EXPECT_FALSE(ComputeEditMenu(0, true, true));
}

TEST(StructureMenu, DeleteNeedsAnItemBelowTheRoot) {
    // With a window open, a true second argument turns off only the third state, matching the rule
    // that Delete needs an item below the root.
    EXPECT_EQ(ComputeStructureMenu(0, false), StructureMenuStates{});
    EXPECT_EQ(ComputeStructureMenu(1, true), (StructureMenuStates{true, true, false}));
    EXPECT_EQ(ComputeStructureMenu(1, false), (StructureMenuStates{true, true, true}));
}

TEST(InstrumentMenu, SendStructureAndPvModules) {
    // Auto Find: the tool button refuses, the menu entry allows.
    EXPECT_FALSE(ComputeMainControls(Input(1, "AutoFind")).send);
    EXPECT_TRUE(ComputeInstrumentMenu(1, "AutoFind").sendStructure);
    // VK410: both refuse.
    EXPECT_FALSE(ComputeMainControls(Input(1, "VK410")).send);
    EXPECT_FALSE(ComputeInstrumentMenu(1, "VK410").sendStructure);
    // QT740: the menu allows what the button refuses.
    EXPECT_TRUE(ComputeInstrumentMenu(1, "QT740").sendStructure);
    // With no document window, sendStructure stays off even for a model the menu allows.
    EXPECT_FALSE(ComputeInstrumentMenu(0, "QT640").sendStructure);
    for (const auto& model : instrument::InstrumentModels()) {
        if (!model.hasMenuItem()) continue;
        // Only QT570 and QT571 report PV modules, and this holds with the window count at 0.
        const bool pv = model.token == "QT570" || model.token == "QT571";
        EXPECT_EQ(ComputeInstrumentMenu(0, model.token).pvModules, pv) << model.token;
    }
}

}  // namespace
}  // namespace quendral::app
