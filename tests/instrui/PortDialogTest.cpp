// The port dialog as a user meets it: a tester on one of the listed ports,
// a path added by hand, Auto Find, then OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "InstrumentTestSupport.h"
#include "instrument/ui/PortDialog.h"
#include "instrument/ui/TransferWindow.h"
#include "platform/PortList.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument::ui {
namespace {

// Qt allows only one QApplication per process, so it is built once on the first call and shared.
// argc and argv are static because QApplication keeps referring to them for its whole lifetime.
QApplication& app() {
    static int argc = 1;
    static char name[] = "instrui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}

// Decodes text for the dialog and the window as Latin-1, one byte per character. Because c_str()
// is used, decoding stops at the first NUL.
QString latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.c_str());
}

// Members initialise in declaration order, so settings and the rig exist before PortSettings and
// the dialog use them. The port lister captures this and reads systemPorts on each call, so a test
// may change that list before showing the dialog.
struct DialogRig {
    test::PtyRig rig;
    platform::MemorySettingsStore settings;
    std::vector<std::string> systemPorts{"/dev/quendral-test-none"};
    PortSettings ports{settings, rig.link, [this] { return systemPorts; }};
    std::vector<std::string> messages;
    std::unique_ptr<PortDialog> dialog;

    DialogRig() {
        app();
        ports.FormCreate();
        dialog = std::make_unique<PortDialog>(ports, rig.session, rig.texts, latin1);
        dialog->setMessageSink([this](const std::string& text) { messages.push_back(text); });
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < dialog->portList()->count(); ++i)
            out << dialog->portList()->itemText(i);
        return out;
    }
};

TEST(PortDialog, PathAddedByHandIsListedKeptAndChosenWithOk) {
    DialogRig t;
    t.rig.AddTester("QT640");
    t.dialog->prepareToShow();
    // Before a path is typed in, only the one system port from the lister is offered.
    EXPECT_EQ(t.listed(), QStringList{"/dev/quendral-test-none"});

    t.dialog->manualPathEdit()->setText(QString::fromStdString(t.rig.PathOf(0)));
    emit t.dialog->manualPathEdit()->returnPressed();
    // Pressing Return adds the typed path, clears the field and selects the new entry at index 1.
    EXPECT_TRUE(t.dialog->manualPathEdit()->text().isEmpty());
    EXPECT_EQ(t.listed(),
              (QStringList{"/dev/quendral-test-none", QString::fromStdString(t.rig.PathOf(0))}));
    EXPECT_EQ(t.dialog->portList()->currentIndex(), 1);

    // Cancel stores nothing; OK stores the path and the baud index.
    EXPECT_FALSE(t.settings.exists("COMPort"));
    t.dialog->acceptChoice();
    EXPECT_EQ(t.settings.readString("COMPort"), t.rig.PathOf(0));
    // OK stores the current baud index, 5 here, together with the path, and points the link at
    // that path.
    EXPECT_EQ(t.settings.readInteger("BaudRate", -1), 5);
    EXPECT_EQ(t.rig.link.PortPath(), t.rig.PathOf(0));

    // The hand-added path survives a new dialog (a new start).
    PortSettings again(t.settings, t.rig.link, [] { return std::vector<std::string>{}; });
    again.FormCreate();
    EXPECT_EQ(again.Ports(), std::vector<std::string>{t.rig.PathOf(0)});
    EXPECT_EQ(again.SelectedPort(), 0);
}

TEST(PortDialog, AutoFindIdentifiesTheTesterAndSelectsItsModel) {
    DialogRig t;
    simtester::SimOptions options;
    options.lineBaud = 9600;
    t.rig.AddTester("QT640", options);
    platform::addManualPort(t.settings, t.rig.PathOf(0));
    t.dialog->prepareToShow();
    EXPECT_EQ(t.dialog->modelLabelText(), "{mmInstrModelAutoFind_15}");

    // The tester answers at 9600. After OK that rate is stored as baud index 1, and the single
    // message names it. The Auto Find button is enabled again once the search ends.
    ASSERT_TRUE(t.dialog->runAutoFind());
    EXPECT_EQ(t.rig.models.CheckedToken(), "QT640");
    EXPECT_EQ(t.rig.models.ProtocolGeneration(), 3);
    EXPECT_EQ(t.dialog->modelLabelText(), "QT 640");
    EXPECT_EQ(t.dialog->portList()->currentText(), QString::fromStdString(t.rig.PathOf(0)));
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].find("9600"), std::string::npos);
    EXPECT_TRUE(t.dialog->autoFindButton()->isEnabled());
    // Found, but not stored until OK.
    EXPECT_FALSE(t.settings.exists("BaudRate"));
    t.dialog->acceptChoice();
    EXPECT_EQ(t.settings.readInteger("BaudRate", -1), 1);
}

TEST(TransferWindow, ShowsTheLinkStateAndCancelSetsTheFlag) {
    app();
    TransferWindow window;
    BracedKeyTexts texts;
    window.setTextDecoder(latin1);
    window.FormCreate(texts);
    window.Show();
    window.SetLabel("Reading records");
    window.SetGauge(140);
    window.ShowGaugeGr(true);
    window.SetGaugeGr(30);
    EXPECT_TRUE(window.isVisible());
    // SetGauge(140) is clamped to 100.
    EXPECT_EQ(window.Gauge(), 100);
    static_cast<QDialog&>(window).reject();  // Escape or the window's close button
    EXPECT_TRUE(window.Cancelled);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quendral::instrument::ui
