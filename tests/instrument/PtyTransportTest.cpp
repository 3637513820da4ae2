// The link against simulated testers on real pseudo-terminals: identification
// of a line-form and a binary-form tester, a model mismatch, automatic
// identification, the binary tester, and the simulator's faults.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "InstrumentTestSupport.h"
#include "simtester/SimPty.h"

namespace quendral::instrument {
namespace {

using simtester::Fault;
using simtester::FaultKind;
using test::PtyRig;

// Runs SerialLink and the identification functions against simulated testers over
// pseudo-terminals. PtyRig adds a SimTester with AddTester, and Use points the link at it, with an
// optional baud rate. Its session bundles the link, the identity record and the model menu.
// CommandNames lists, in order, the commands a tester parsed, so tests can assert the exact
// exchange. Faults from AddFault garble, drop, silence or delay particular answers, and durations
// are measured on the rig's clock. The last test instead runs the tester in its own thread on real
// time.
std::vector<std::string> CommandNames(const simtester::SimTester& tester) {
    std::vector<std::string> out;
    for (const auto& c : tester.Commands())
        out.push_back(c.name);
    return out;
}

TEST(PtyTransport, LineFormTesterIsIdentified) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT640");
    rig.Use(0);
    // Line form: MRD wakes the tester and MWH returns the identity lines. Carriage returns inside
    // FirmData and UserData are kept.
    ASSERT_TRUE(ConnectAndCheckIdentity(rig.session, "QT640"));
    TInstrumentData expected;
    expected.TypeCode = "65";
    expected.Name = "Dravek QT 640";
    expected.Model = "QT 640";
    expected.FirmwareVersion = "2.10";
    expected.HardwareVersion = "3.05-E";
    expected.SerialNumber = "24051234";
    expected.FirmData = "Dravek\rService line";
    expected.UserData = "Quendral\rTest bench";
    expected.MarketVariant = "EU";
    expected.DocVersion = "1";
    expected.CalibrationDate = "12.03.2025";
    EXPECT_EQ(rig.identity, expected);
    // After a successful check the port stays open and the tester stays remote until
    // ExitRemoteMode sends MEX and closes the port.
    EXPECT_TRUE(rig.port.isOpen());
    EXPECT_TRUE(tester.RemoteMode());
    rig.link.ExitRemoteMode(LinkMode::A);
    EXPECT_EQ(CommandNames(tester), (std::vector<std::string>{"MRD", "MWH", "MEX"}));
    EXPECT_FALSE(tester.RemoteMode());
    EXPECT_FALSE(rig.port.isOpen());
    EXPECT_TRUE(rig.progress.messages.empty());
}

TEST(PtyTransport, BinaryFormTesterIsIdentifiedWithItsHardwareVersion) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT550");
    rig.Use(0);
    // The binary form adds MHW to read the hardware version. No MEX is sent until ExitRemoteMode
    // runs in mode E.
    ASSERT_TRUE(ConnectAndCheckIdentity(rig.session, "QT550"));
    EXPECT_EQ(rig.identity.TypeCode, "24");
    EXPECT_EQ(rig.identity.Name, "Dravek QT 550");
    EXPECT_EQ(rig.identity.Model, "QT 550");
    EXPECT_EQ(rig.identity.FirmwareVersion, "1.20-E");
    EXPECT_EQ(rig.identity.HardwareVersion, "2.0-E");
    EXPECT_EQ(rig.identity.SerialNumber, "24051234");
    // An underscore arrives where the line form has a carriage return.
    EXPECT_EQ(rig.identity.FirmData, "Dravek_Service line");  // the binary form keeps it as sent
    EXPECT_EQ(rig.identity.MarketVariant, "EU");
    EXPECT_EQ(CommandNames(tester), (std::vector<std::string>{"MRD", "MWH", "MHW"}));
    rig.link.ExitRemoteMode(LinkMode::E);
    EXPECT_FALSE(tester.RemoteMode());
}

// The token or type code does not match, so the check fails with exactly one connect error. The
// trailing MEX in each command list shows the session leaves remote mode and closes the port
// before returning.
TEST(PtyTransport, TesterOfAnotherModel) {
    struct Case {
        std::string tester;
        std::string typeCode;  // empty: the model's own
        std::string token;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases = {
        {"QT640", "", "QT610", {"MRD", "MWH", "MEX"}},
        {"QT540", "", "QT560", {"MRD", "MWH", "MEX"}},
        {"QT640", "50", "QT640", {"MRD", "MWH", "MEX"}},  // a structure tester's type code
        {"QT552", "", "QT550", {"MRD", "MWH", "MHW", "MEX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tester + " as " + c.token);
        PtyRig rig;
        auto script = simtester::DefaultScript(c.tester);
        if (!c.typeCode.empty()) script.identity.typeCode = c.typeCode;
        auto& tester = rig.AddTester(script);
        rig.Use(0);
        EXPECT_FALSE(ConnectAndCheckIdentity(rig.session, c.token));
        EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgConnectError_35}"});
        EXPECT_FALSE(rig.port.isOpen());
        EXPECT_EQ(CommandNames(tester), c.commands);
        EXPECT_FALSE(tester.RemoteMode());
    }
}

// AutoIdentifyInstrument sets the token, the checked menu entry and the protocol generation.
// OnModelSelected fires exactly once when a token is found. A reported "QT 641" still maps to
// QT640. QA770 is identified while the menu stays on AutoFind. An unknown model clears the token
// without any message. Every case ends with the port closed, progress hidden and not cancelled,
// and the receive buffer released.
TEST(PtyTransport, AutomaticIdentification) {
    struct Case {
        std::string tester;
        std::string reported;  // empty: the model's own
        bool answered;
        std::string token;
        std::string checked;
        int generation;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"QT640", "QT 641", true, "QT640", "QT640", 3, {}},
        {"ZR310", "", true, "ZR310", "ZR310", 1, {}},  // hidden at start, still chosen
        {"QA770", "", true, "QA770", "AutoFind", 3, {}},
        {"QT640", "NB 850", true, "", "AutoFind", 0, {}},
        {"QT540", "", true, "QT540", "QT540", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tester + " " + c.reported);
        PtyRig rig;
        auto script = simtester::DefaultScript(c.tester);
        if (!c.reported.empty()) script.identity.model = c.reported;
        auto& tester = rig.AddTester(script);
        rig.Use(0);
        int selected = 0;
        rig.session.OnModelSelected = [&] { ++selected; };
        // The "stale" value shows the token is overwritten even when nothing is found.
        std::string token = "stale";
        EXPECT_EQ(AutoIdentifyInstrument(rig.session, token), c.answered);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(rig.models.CheckedToken(), c.checked);
        EXPECT_EQ(rig.models.ProtocolGeneration(), c.generation);
        EXPECT_EQ(selected, c.token.empty() ? 0 : 1);
        EXPECT_EQ(rig.progress.messages, c.messages);
        EXPECT_FALSE(rig.port.isOpen());
        EXPECT_FALSE(rig.progress.Visible());
        EXPECT_FALSE(rig.progress.Cancelled);
        EXPECT_FALSE(tester.RemoteMode());
        EXPECT_EQ(rig.link.ReceiveBufferCapacity(), 0u);
    }
}

TEST(PtyTransport, SelectedModelWithAutoFind) {
    PtyRig rig;
    rig.AddTester("QT571");
    rig.Use(0);
    // The first call probes the port, so the clock moves more than a second. The second call
    // reuses the checked menu entry, so the clock does not move.
    const std::int64_t before = rig.clock.nowMs();
    EXPECT_EQ(GetSelectedInstrumentModel(rig.session), "QT571");
    EXPECT_EQ(rig.models.CheckedToken(), "QT571");
    // Later calls take the checked model without probing.
    const std::int64_t after = rig.clock.nowMs();
    EXPECT_GT(after - before, 1000);
    EXPECT_EQ(GetSelectedInstrumentModel(rig.session), "QT571");
    EXPECT_EQ(rig.clock.nowMs(), after);
}

// A silent tester gives an empty model, one connect error, and leaves the menu on AutoFind.
TEST(PtyTransport, NoTesterAnswersAutomaticIdentification) {
    PtyRig rig;
    simtester::SimOptions silent;
    silent.silent = true;
    rig.AddTester("QT640", silent);
    rig.Use(0);
    const std::int64_t start = rig.clock.nowMs();
    EXPECT_EQ(GetSelectedInstrumentModel(rig.session), "");
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgConnectError_35}"});
    EXPECT_EQ(rig.models.CheckedToken(), "AutoFind");
    // Passes start within 4.32 s; no pause after a failure.
    EXPECT_LT(rig.clock.nowMs() - start, 300 + 4320 + 1296 + 864 + 300);
    EXPECT_FALSE(rig.port.isOpen());
}

// A path that cannot be opened reports the port as not available and clears the token. Connecting
// directly fails too.
TEST(PtyTransport, UnavailablePort) {
    PtyRig rig;
    rig.link.SetPortPath("/nonexistent/ttyQD0");
    std::string token = "x";
    EXPECT_FALSE(AutoIdentifyInstrument(rig.session, token));
    EXPECT_EQ(token, "");
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgNotAvailPort_35}"});
    EXPECT_FALSE(rig.link.ConnectInstrument(LinkMode::A));
}

// Mode C wakes the tester with P, then R answers with a count of 3, which matches the three
// records kept.
TEST(PtyTransport, BinaryTesterWakeUpAndRecordCount) {
    PtyRig rig;
    auto script = simtester::DefaultScript("GW921");
    script.records.resize(3);
    auto& tester = rig.AddTester(script);
    rig.Use(0);
    ASSERT_TRUE(rig.link.ConnectInstrument(LinkMode::C));
    rig.link.AllocateReceiveBuffer(100);
    std::int32_t len = 0;
    ASSERT_TRUE(rig.link.SendCommandWaitAnswer("R\xff", "\x02", LinkMode::C, len));
    EXPECT_EQ(len, 3);
    rig.link.ExitRemoteMode(LinkMode::C);
    EXPECT_EQ(CommandNames(tester), (std::vector<std::string>{"P", "R"}));
}

// One garbled MRD answer causes a single retry, and the retry connects.
TEST(PtyTransport, GarbledWakeUpAnswerIsTriedAgain) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT640");
    tester.AddFault({FaultKind::Garble, "MRD", 1});
    rig.Use(0);
    EXPECT_TRUE(rig.link.ConnectInstrument(LinkMode::A));
    EXPECT_EQ(CommandNames(tester), (std::vector<std::string>{"MRD", "MRD"}));
}

// Fields parsed before the lost line stay set, here TypeCode 65, while Model stays empty and the
// check fails.
TEST(PtyTransport, DroppedIdentityLine) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT640");
    tester.AddFault({FaultKind::DropLine, "MWH", 1, 2});  // "03." is lost
    rig.Use(0);
    EXPECT_FALSE(ConnectAndCheckIdentity(rig.session, "QT640"));
    EXPECT_EQ(rig.identity.Model, "");
    EXPECT_EQ(rig.identity.TypeCode, "65");
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgConnectError_35}"});
}

// Reading a silent identity ends after exactly 1296 ms on the rig clock, with a timeout recorded
// as the last error.
TEST(PtyTransport, SilentIdentity) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT640");
    tester.AddFault({FaultKind::Silence, "MWH", -1});
    rig.Use(0);
    ASSERT_TRUE(rig.link.ConnectInstrument(LinkMode::A));
    const std::int64_t start = rig.clock.nowMs();
    EXPECT_FALSE(ReadInstrumentIdentity(rig.link, rig.identity));
    EXPECT_EQ(rig.clock.nowMs() - start, 1296);
    EXPECT_EQ(rig.link.LastError(), LinkError::Timeout);
}

// The busy tester delays its single MRD answer, and the link waits without resending. The elapsed
// time is at least 11200 ms.
TEST(PtyTransport, BusyTesterHoldsTheWakeUp) {
    PtyRig rig;
    auto& tester = rig.AddTester("QT640");
    tester.AddFault({FaultKind::Busy, "MRD", 1, 0, 20, 500});
    rig.Use(0);
    const std::int64_t start = rig.clock.nowMs();
    EXPECT_TRUE(rig.link.ConnectInstrument(LinkMode::A));
    EXPECT_EQ(CommandNames(tester), std::vector<std::string>{"MRD"});
    EXPECT_GE(rig.clock.nowMs() - start, 200 + 10000 + 1000);
}

TEST(PtyTransport, WrongChecksumOfAMemoryRecord) {
    PtyRig rig;
    auto script = simtester::DefaultScript("QT640");
    // A record of two lines. The fault corrupts the checksum of the first MR1 answer only, so the
    // second pass is valid.
    script.records.push_back({{"P;1;0;0;!", "F;4;1;0;230;!"}});
    auto& tester = rig.AddTester(script);
    tester.AddFault({FaultKind::WrongChecksum, "MR1", 1, -1});
    rig.Use(0);
    ASSERT_TRUE(rig.link.ConnectInstrument(LinkMode::A));
    for (bool expectValid : {false, true}) {
        rig.link.Write(NumberedCommand("MR1", 1, 3));
        std::vector<std::string> lines(2);
        for (auto& line : lines)
            ASSERT_TRUE(rig.link.ReadLineFromInstrument(line, 5));
        // CheckCrc16X25Tail separates the body from its checksum tail and reports whether the tail
        // is present and valid.
        EXPECT_EQ(CheckCrc16X25Tail(lines[0]).body, "P;1;0;0");
        EXPECT_EQ(CheckCrc16X25Tail(lines[1]).body, "F;4;1;0;230");
        for (const auto& line : lines) {
            EXPECT_TRUE(CheckCrc16X25Tail(line).present);
            EXPECT_EQ(CheckCrc16X25Tail(line).valid, expectValid) << line;
        }
    }
    // NumberedCommand sends the number 1 as the command's argument.
    EXPECT_EQ(tester.Commands().back().argument, "1");
}

// With slowLine the simulated tester delivers at line speed. For example, 96 bytes take 96 * 10000
// / 9600 = 100 ms. A 3 ms tolerance is allowed, and the fast line must also finish within 3 ms.
TEST(PtyTransport, SlowLineAtTheRealBaudRate) {
    for (bool slow : {false, true}) {
        SCOPED_TRACE(slow);
        PtyRig rig;
        simtester::SimOptions options;
        options.slowLine = slow;
        rig.AddTester("QT550", options);
        rig.Use(0, 9600);
        ASSERT_TRUE(rig.link.ConnectInstrument(LinkMode::E));
        rig.link.AllocateReceiveBuffer(1000);
        const std::int64_t start = rig.clock.nowMs();
        ASSERT_TRUE(ReadInstrumentIdentityBinary(rig.link, rig.identity, false, "QT550"));
        const std::int64_t took = rig.clock.nowMs() - start;
        // The head (5 bytes) and the payload at ten bits a byte.
        const std::size_t bytes = 5 + rig.link.ReceivedBytes().size();
        const auto lineMs = static_cast<std::int64_t>(bytes * 10000 / 9600);
        if (slow) {
            EXPECT_GE(took, lineMs);
            EXPECT_LE(took, lineMs + 3);
        } else {
            EXPECT_LE(took, 3);
        }
        EXPECT_EQ(rig.identity.Model, "QT 550");
    }
}

// Every chunk arrives at 19200 and is marked unheard, so no command is parsed and connecting
// fails.
TEST(PtyTransport, TesterAtAnotherBaudRateDoesNotHear) {
    PtyRig rig;
    simtester::SimOptions options;
    options.lineBaud = 9600;
    auto& tester = rig.AddTester("QT640", options);
    rig.Use(0, 19200);
    EXPECT_FALSE(rig.link.ConnectInstrument(LinkMode::A));
    ASSERT_FALSE(tester.Received().empty());
    for (const auto& r : tester.Received()) {
        EXPECT_EQ(r.baud, 19200);
        EXPECT_FALSE(r.heard);
    }
    EXPECT_TRUE(tester.Commands().empty());
}

// Uses PosixSerialPort and SteadyClock, with the tester serving the master side from RunRealTime
// on its own thread.
TEST(PtyTransport, TesterOnRealTime) {
    // The command-line program's way: the tester in its own loop on real time.
    BracedKeyTexts texts;
    platform::SteadyClock clock;
    platform::PosixSerialPort port;
    test::RecordingProgress progress(clock);
    SerialLink link(port, clock, progress, texts);
    TInstrumentData identity;
    ModelMenu models;
    InstrumentSession session{link, identity, models, {}};
    std::string error;
    auto pty = simtester::PtyEndpoint::Open(error);
    // This assertion returns before the thread starts, so no thread is left unjoined.
    ASSERT_TRUE(pty) << error;
    platform::SteadyClock testerClock;
    simtester::SimTester tester(simtester::DefaultScript("QT580"), testerClock);
    tester.Attach(pty->MasterFd());
    std::atomic<bool> stop{false};
    std::thread loop([&] { simtester::RunRealTime(tester, pty->MasterFd(), stop); });
    link.SetPortPath(pty->SlavePath());
    link.SetPortBaudRate(115200);
    const bool ok = ConnectAndCheckIdentity(session, "QT580");
    link.ExitRemoteMode(LinkMode::A);
    // RunRealTime is handed stop, so stop is set before join and after the link has finished. The
    // checks run after the join.
    stop = true;
    loop.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(identity.Model, "QT 580");
    EXPECT_EQ(identity.TypeCode, "72");
    EXPECT_TRUE(progress.messages.empty());
}

}  // namespace
}  // namespace quendral::instrument
