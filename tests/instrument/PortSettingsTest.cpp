// The port dialog's logic: list, selection, settings and what reaches the link.
#include <gtest/gtest.h>

#include "InstrumentTestSupport.h"
#include "instrument/PortSettings.h"
#include "platform/PortList.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument {
namespace {

// Tests PortSettings, the logic behind the serial-port dialog, together with the dialog captions
// and the TransferProgress window. SettingsRig wires PortSettings to in-memory settings, a fake
// link and a lambda that returns the mutable system vector, so a test can change the scanned list
// between refills. FormCreate reads the COMPort path and the BaudRate index, selects them and
// applies them to the link. Later selections reach the link and the settings only through
// SavePortSettings. The expected values trace the baud table: index 0 gives 4800, 1 gives 9600, 4
// gives 57600 and 6 gives 256000.
struct SettingsRig {
    test::FakeRig rig;
    platform::MemorySettingsStore settings;
    std::vector<std::string> system = {"/dev/serial/by-id/usb-A", "/dev/ttyS0", "/dev/ttyUSB2",
                                       "/dev/ttyUSB10"};
    // Declared last so that settings, rig.link and system are constructed before PortSettings
    // keeps references to them.
    PortSettings ports{settings, rig.link, [this] { return system; }};
};

TEST(PortSettings, CreationAppliesTheSavedPortAndBaudRate) {
    SettingsRig t;
    t.settings.writeString("COMPort", "/dev/ttyUSB2");
    t.settings.writeInteger("BaudRate", 1);
    t.ports.FormCreate();
    EXPECT_EQ(t.ports.Ports(), t.system);
    EXPECT_EQ(t.ports.SelectedPortName(), "/dev/ttyUSB2");
    EXPECT_EQ(t.ports.SelectedBaudRate(), 9600);
    EXPECT_EQ(t.rig.link.PortPath(), "/dev/ttyUSB2");
    EXPECT_EQ(t.rig.link.PortBaudRate(), 9600);
}

TEST(PortSettings, SavedValuesThatDoNotFit) {
    struct Case {
        std::string port;
        std::int64_t baud;
        std::string selected;
        int baudRate;
    };
    // An unlisted or empty saved port falls back to the first listed entry. An out-of-range index,
    // whether 9 or -1, falls back to 115200.
    const std::vector<Case> cases = {
        {"/dev/ttyUSB7", 9, "/dev/serial/by-id/usb-A", 115200},  // unlisted port, bad index
        {"", -1, "/dev/serial/by-id/usb-A", 115200},
        {"/dev/ttyS0", 6, "/dev/ttyS0", 256000},
        {"/dev/ttyS0", 0, "/dev/ttyS0", 4800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        SettingsRig t;
        t.settings.writeString("COMPort", c.port);
        t.settings.writeInteger("BaudRate", c.baud);
        t.ports.FormCreate();
        EXPECT_EQ(t.ports.SelectedPortName(), c.selected);
        EXPECT_EQ(t.rig.link.PortBaudRate(), c.baudRate);
    }
}

TEST(PortSettings, SaveWritesThePathAndTheIndexAndApplies) {
    SettingsRig t;
    t.ports.FormCreate();
    // Index 3 of the four-entry system list is /dev/ttyUSB10, and baud index 4 is 57600.
    t.ports.SelectPort(3);
    t.ports.SelectBaudIndex(4);
    // The link still holds the first entry that FormCreate applied, because selecting alone does
    // not apply.
    EXPECT_EQ(t.rig.link.PortPath(), "/dev/serial/by-id/usb-A");  // not before OK
    t.ports.SavePortSettings();
    EXPECT_EQ(t.settings.readString("COMPort"), "/dev/ttyUSB10");
    EXPECT_EQ(t.settings.readInteger("BaudRate", -1), 4);
    EXPECT_EQ(t.rig.link.PortPath(), "/dev/ttyUSB10");
    EXPECT_EQ(t.rig.link.PortBaudRate(), 57600);
}

// With nothing listed, nothing is selected and the link keeps its own path. Saving writes no
// COMPort but still stores baud index 5, the default.
TEST(PortSettings, EmptyListLeavesThePortAlone) {
    SettingsRig t;
    t.system.clear();
    t.rig.link.SetPortPath("/dev/ttyKEPT");
    t.ports.FormCreate();
    EXPECT_EQ(t.ports.SelectedPort(), -1);
    EXPECT_EQ(t.rig.link.PortPath(), "/dev/ttyKEPT");
    t.ports.SavePortSettings();
    EXPECT_FALSE(t.settings.exists("COMPort"));
    EXPECT_EQ(t.settings.readInteger("BaudRate", -1), 5);
}

TEST(PortSettings, RefillKeepsTheSelectedPath) {
    SettingsRig t;
    t.ports.FormCreate();
    t.ports.SelectPortPath("/dev/ttyUSB2");
    t.system.insert(t.system.begin(), "/dev/serial/by-id/usb-0");
    // The new entry shifts every index by one, yet the selection follows the path, not the old
    // index.
    t.ports.FillCOMPortList();
    EXPECT_EQ(t.ports.SelectedPortName(), "/dev/ttyUSB2");
    // Index 3 is now /dev/ttyUSB2, the selected path, so the selection falls back to the first
    // entry.
    t.system.erase(t.system.begin() + 3);  // the adapter was pulled out
    t.ports.FillCOMPortList();
    EXPECT_EQ(t.ports.SelectedPort(), 0);
}

TEST(PortSettings, PathsAddedByHand) {
    SettingsRig t;
    t.ports.FormCreate();
    // The trimmed path is appended after the system ports and selected at once.
    EXPECT_TRUE(t.ports.AddManualPort("  /dev/pts/7 "));
    EXPECT_EQ(t.ports.SelectedPortName(), "/dev/pts/7");
    EXPECT_EQ(t.ports.Ports().back(), "/dev/pts/7");
    EXPECT_FALSE(t.ports.AddManualPort("/dev/pts/7"));
    EXPECT_FALSE(t.ports.AddManualPort(""));
    // Kept across runs.
    SettingsRig again;
    // Only the stored COMPortPaths string carries over; FormShow rebuilds the list from it.
    again.settings.writeString("COMPortPaths", t.settings.readString("COMPortPaths"));
    again.ports.FormShow();
    EXPECT_EQ(again.ports.Ports().back(), "/dev/pts/7");
    EXPECT_TRUE(again.ports.RemoveManualPort("/dev/pts/7"));
    // After removal, only the system ports remain.
    EXPECT_EQ(again.ports.Ports(), again.system);
}

TEST(PortSettings, DialogCaptions) {
    // BracedKeyTexts renders each text key in braces, so the expectations show the key. The frame
    // titles get a space on each side.
    BracedKeyTexts texts;
    const auto t = PortDialogCaptions(texts);
    EXPECT_EQ(t.caption, "{frmCOMPort_35}");
    EXPECT_EQ(t.portFrame, " {rgComPort_10} ");
    EXPECT_EQ(t.baudFrame, " {rgBaudRate_15} ");
    EXPECT_EQ(t.ok, "{btnOK_8}");
    EXPECT_EQ(t.cancel, "{btnCancel_8}");
    EXPECT_EQ(t.autoFind, "{btnAutoFind_12}");
    EXPECT_EQ(t.autoFinding, "{AutoFinding_50}");
    EXPECT_EQ(t.instrumentModel, "{InstrModel_25}");
}

TEST(TransferProgress, CreationAndCancel) {
    BracedKeyTexts texts;
    TransferProgress progress;
    progress.Cancelled = true;
    // FormCreate clears a Cancelled flag left set before it.
    progress.FormCreate(texts);
    EXPECT_EQ(progress.Caption(), "{frmTransfering_35}");
    EXPECT_EQ(progress.CancelText(), "{btnCancel_8}");
    EXPECT_FALSE(progress.Cancelled);
    progress.Show();
    // Gauge values are clamped to the range 0 to 100, as 140 and -3 show.
    progress.SetGauge(140);
    EXPECT_EQ(progress.Gauge(), 100);
    progress.SetGaugeGr(-3);
    EXPECT_EQ(progress.GaugeGr(), 0);
    progress.btnCancelClick();
    EXPECT_TRUE(progress.Cancelled);
    EXPECT_FALSE(progress.Visible());
}

}  // namespace
}  // namespace quendral::instrument
