// The port search over pseudo-terminals with simulated testers behind them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "InstrumentTestSupport.h"
#include "instrument/PortAutoFind.h"
#include "instrument/PortSettings.h"
#include "platform/PortList.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument {
namespace {

namespace fs = std::filesystem;
using test::PtyRig;

// Stands in for the dialog. It records every message, each change of the searching state, the last
// model label and every probe in order, so tests can compare the whole search sequence.
class RecordingAutoFindUi : public AutoFindUi {
  public:
    void ShowInformation(const std::string& text) override { messages.push_back(text); }
    void SetSearching(bool on) override { searching.push_back(on); }
    void SetModelLabel(const std::string& text) override { label = text; }
    void OnProbe(const AutoFindProbe& probe) override { probes.push_back(probe); }
    std::vector<std::string> messages;
    std::vector<bool> searching;
    std::string label = "(unchanged)";
    std::vector<AutoFindProbe> probes;
};

// Ports with stable names, in a folder of the test's own: ttySIM1, ttySIM2 ...
// pointing at the pseudo-terminals of the rig.
class PortFolder {
  public:
    // The process id and a counter shared by all instances give each rig its own folder, so tests
    // in one process or in parallel processes do not collide.
    PortFolder() {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() / ("quendral-autofind-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    ~PortFolder() {
        std::error_code ec;
        // Removal errors go into ec instead of throwing from the destructor.
        fs::remove_all(dir_, ec);
    }
    std::string Link(int n, const std::string& target) {
        const fs::path p = dir_ / ("ttySIM" + std::to_string(n));
        fs::create_symlink(target, p);
        return p.string();
    }

  private:
    fs::path dir_;
};

// Members build in declaration order. Settings and the rig's link come before PortSettings, and
// PortSettings, the session and ui come before PortAutoFind, which holds references to them. The
// system lister returns nothing, so only the ports added by hand below are searched.
struct AutoFindRig {
    PtyRig rig;
    PortFolder folder;
    platform::MemorySettingsStore settings;
    std::vector<std::string> paths;
    PortSettings ports{settings, rig.link, [] { return std::vector<std::string>{}; }};
    RecordingAutoFindUi ui;
    PortAutoFind search{ports, rig.session, ui};

    // One tester per entry; an empty token is a port with nothing behind it.
    AutoFindRig(const std::vector<std::string>& tokens, int testerBaud) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            simtester::SimOptions options;
            options.lineBaud = testerBaud;
            // A silent tester holds the port but never answers.
            options.silent = tokens[i].empty();
            rig.AddTester(tokens[i].empty() ? "QT640" : tokens[i], options);
            // Ports are registered in token order, so port index i in the probes refers to
            // paths[i].
            paths.push_back(folder.Link(static_cast<int>(i) + 1, rig.PathOf(i)));
            platform::addManualPort(settings, paths.back());
        }
    }
};

// Builds the pass-2 probes for one port and one family, from baud index fromBaud down to toBaud
// inclusive. For example, PassTwo(A, 0, 6, 0) gives seven probes at indices 6, 5 … 0.
std::vector<AutoFindProbe> PassTwo(LinkMode family, int port, int fromBaud, int toBaud) {
    std::vector<AutoFindProbe> out;
    for (int b = fromBaud; b >= toBaud; --b)
        out.push_back({2, family, port, b});
    return out;
}

TEST(PortAutoFind, FindsTheTesterOnTheSecondOfThreePortsAt9600) {
    AutoFindRig t({"", "QT640", ""}, 9600);
    t.settings.writeString("COMPort", t.paths[0]);
    t.settings.writeInteger("BaudRate", 5);
    t.ports.FormCreate();
    ASSERT_TRUE(t.search.FindInstrumentPort());

    // Pass 1: the saved port and rate, families A, B, C; pass 2: family A on
    // every port from 256000 down, until the tester answers.
    std::vector<AutoFindProbe> expected = {
        {1, LinkMode::A, 0, 5}, {1, LinkMode::E, 0, 5}, {1, LinkMode::C, 0, 5}};
    for (const auto& p : PassTwo(LinkMode::A, 0, 6, 0))
        expected.push_back(p);
    for (const auto& p : PassTwo(LinkMode::A, 1, 6, 1))
        expected.push_back(p);
    // Pass 1 tries saved port 0 at saved index 5 with three families. Pass 2 then sweeps port 0
    // through all seven indices and port 1 from 6 down to 1. At index 1 the tester answers at 9600
    // and the search stops, so the third port is never probed.
    EXPECT_EQ(t.ui.probes, expected);

    // The tester heard only the probe at its own rate, after the faster ones.
    const auto& tester = *t.rig.testers[1];
    std::vector<int> rates;
    // Consecutive records at one rate collapse into a single entry, leaving the rates in the order
    // they were tried.
    for (const auto& r : tester.Received())
        if (rates.empty() || rates.back() != r.baud) rates.push_back(r.baud);
    EXPECT_EQ(rates, (std::vector<int>{256000, 115200, 57600, 38400, 19200, 9600}));
    for (const auto& r : tester.Received())
        EXPECT_EQ(r.heard, r.baud == 9600);
    std::vector<std::string> commands;
    for (const auto& c : tester.Commands())
        commands.push_back(c.name);
    EXPECT_EQ(commands, (std::vector<std::string>{"MRD", "MWH", "MEX"}));

    EXPECT_EQ(t.ui.messages, std::vector<std::string>{"{rgComPort_10}:  " + t.paths[1] +
                                                      "\n\r\n\r{rgBaudRate_15}:  9600\n\r"});
    // The search leaves port 1 and index 1, which matches 9600, selected and set on the link, with
    // the port closed.
    EXPECT_EQ(t.ports.SelectedPort(), 1);
    EXPECT_EQ(t.ports.BaudIndex(), 1);
    EXPECT_EQ(t.rig.link.PortPath(), t.paths[1]);
    EXPECT_EQ(t.rig.link.PortBaudRate(), 9600);
    EXPECT_EQ(t.rig.models.CheckedToken(), "QT640");
    EXPECT_EQ(t.rig.models.ProtocolGeneration(), 3);
    EXPECT_EQ(t.ui.label, "QT 640");
    EXPECT_EQ(t.ui.searching, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.rig.port.isOpen());
    // Nothing is stored until the dialog closes with OK.
    EXPECT_EQ(t.settings.readString("COMPort"), t.paths[0]);
    EXPECT_EQ(t.search.FoundFamily(), LinkMode::A);
}

TEST(PortAutoFind, Generation1TesterOnTheSavedPortAfterOneUnansweredProbe) {
    AutoFindRig t({"QT550"}, 19200);
    // Saved index 2 matches the tester's 19200, so pass 1 on the only port is enough. Family A
    // goes unanswered, family E succeeds, and pass 2 never runs.
    t.settings.writeInteger("BaudRate", 2);
    t.ports.FormCreate();
    ASSERT_TRUE(t.search.FindInstrumentPort());
    EXPECT_EQ(t.ui.probes,
              (std::vector<AutoFindProbe>{{1, LinkMode::A, 0, 2}, {1, LinkMode::E, 0, 2}}));
    EXPECT_EQ(t.rig.models.CheckedToken(), "QT550");
    EXPECT_EQ(t.rig.models.ProtocolGeneration(), 1);
    EXPECT_EQ(t.ui.label, "QT 550");
    EXPECT_EQ(t.rig.identity.Model, "QT 550");
}

TEST(PortAutoFind, ResellerNameGivesItsOwnLabel) {
    AutoFindRig t({"QT640"}, 0);
    auto& script = t.rig.testers[0]->Script();
    script.identity.model = "Quillon";
    t.ports.FormCreate();
    ASSERT_TRUE(t.search.FindInstrumentPort());
    EXPECT_EQ(t.rig.models.CheckedToken(), "QT640");
    EXPECT_EQ(t.ui.label, "Gandor - Quillon");
}

TEST(PortAutoFind, BusyTesterKeepsTheProbeAlive) {
    AutoFindRig t({"QT640"}, 0);
    t.rig.testers[0]->AddFault({simtester::FaultKind::Busy, "MRD", 1, 0, 8, 500});
    t.ports.FormCreate();
    const std::int64_t start = t.rig.clock.nowMs();
    ASSERT_TRUE(t.search.FindInstrumentPort());
    // One probe, answered 4 s after it was sent: well beyond its 2.16 s.
    EXPECT_EQ(t.ui.probes, (std::vector<AutoFindProbe>{{1, LinkMode::A, 0, 5}}));
    std::vector<std::string> commands;
    for (const auto& c : t.rig.testers[0]->Commands()) commands.push_back(c.name);
    EXPECT_EQ(commands, (std::vector<std::string>{"MRD", "MWH", "MEX"}));
    EXPECT_GT(t.rig.clock.nowMs() - start, 4000);
}

TEST(PortAutoFind, BinaryTesterIsOnlyProbedWithItsOwnWakeUp) {
    AutoFindRig t({"GW921"}, 0);
    platform::MemorySettingsStore menuSettings;
    // Choosing GW921 in the model menu narrows the search to family C, so a single probe is made
    // and the tester sees only the two commands below.
    t.rig.models.Click("GW921", menuSettings);
    t.ports.FormCreate();
    ASSERT_TRUE(t.search.FindInstrumentPort());
    EXPECT_EQ(t.ui.probes, (std::vector<AutoFindProbe>{{1, LinkMode::C, 0, 5}}));
    std::vector<std::string> commands;
    for (const auto& c : t.rig.testers[0]->Commands())
        commands.push_back(c.name);
    EXPECT_EQ(commands, (std::vector<std::string>{"P", "u"}));  // 117 ends its remote mode
    EXPECT_EQ(t.rig.models.CheckedToken(), "GW921");
    EXPECT_EQ(t.ui.label, "(unchanged)");
    EXPECT_EQ(t.ui.messages.size(), 1u);
}

TEST(PortAutoFind, NothingFoundRestoresTheSelection) {
    AutoFindRig t({"", ""}, 0);
    platform::MemorySettingsStore menuSettings;
    t.rig.models.Click("QT640", menuSettings);  // family A only
    t.settings.writeString("COMPort", t.paths[1]);
    t.settings.writeInteger("BaudRate", 3);
    t.ports.FormCreate();
    EXPECT_FALSE(t.search.FindInstrumentPort());
    // Pass 1 probes family A alone on saved port 1 at index 3, and pass 2 sweeps both ports
    // through all seven indices. With no answer, the saved port, index 3 and the link's matching
    // 38400 are put back.
    std::vector<AutoFindProbe> expected = {{1, LinkMode::A, 1, 3}};
    for (const auto& p : PassTwo(LinkMode::A, 0, 6, 0))
        expected.push_back(p);
    for (const auto& p : PassTwo(LinkMode::A, 1, 6, 0))
        expected.push_back(p);
    EXPECT_EQ(t.ui.probes, expected);
    EXPECT_EQ(t.ui.messages, std::vector<std::string>{"{msgConnectError_35}"});
    EXPECT_EQ(t.ports.SelectedPort(), 1);
    EXPECT_EQ(t.ports.BaudIndex(), 3);
    EXPECT_EQ(t.rig.link.PortPath(), t.paths[1]);
    EXPECT_EQ(t.rig.link.PortBaudRate(), 38400);
    EXPECT_EQ(t.rig.models.CheckedToken(), "QT640");
    EXPECT_FALSE(t.rig.port.isOpen());
}

TEST(PortAutoFind, CancelEndsTheSearchWithoutAMessage) {
    AutoFindRig t({""}, 0);
    t.ports.FormCreate();
    // Cancel AF pressed while the first probe runs.
    class CancellingUi : public RecordingAutoFindUi {
      public:
        explicit CancellingUi(platform::Clock& clock) : clock_(clock) {}
        // The search calls this while it waits. Once the rig clock reaches 1000 ms it raises the
        // cancel flag, which ends the search during its first probe.
        void ProcessMessages() override {
            if (clock_.nowMs() >= 1000) AutoFindCancelled = true;
        }

      private:
        platform::Clock& clock_;
    } ui(t.rig.clock);
    PortAutoFind search(t.ports, t.rig.session, ui);
    EXPECT_FALSE(search.FindInstrumentPort());
    EXPECT_EQ(ui.probes.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_LT(t.rig.clock.nowMs(), 5000);
}

// With no ports at all, the search returns false before any probe and reports the connect error.
// The link's path is left alone and the clock does not advance.
TEST(PortAutoFind, EmptyPortListEndsAtOnce) {
    PtyRig rig;
    platform::MemorySettingsStore settings;
    PortSettings ports(settings, rig.link, [] { return std::vector<std::string>{}; });
    rig.link.SetPortPath("/dev/ttyKEPT");
    ports.FormCreate();
    RecordingAutoFindUi ui;
    PortAutoFind search(ports, rig.session, ui);
    EXPECT_FALSE(search.FindInstrumentPort());
    EXPECT_TRUE(ui.probes.empty());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"{msgConnectError_35}"});
    EXPECT_EQ(rig.link.PortPath(), "/dev/ttyKEPT");
    EXPECT_EQ(rig.clock.nowMs(), 0);
}

}  // namespace
}  // namespace quendral::instrument
