// The waits of the serial link on virtual time: wake-up of every link mode,
// busy lines, the resend schedule of binary heads, block and line time-outs,
// record progress and Cancel.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "InstrumentTestSupport.h"

namespace quendral::instrument {
namespace {

using test::FakeRig;

struct WakeUpCase {
    LinkMode mode;
    std::string command;
    std::vector<std::int64_t> sends;
    std::int64_t endMs;
};

// Worked for 'A': tries at 200 + k × 1296 ms give 200 to 7976; the next would start at 9272, more
// than 8640 ms after the first, so it is not sent, and 9272 + 1000 + 300 is the end. For 'E' and
// 'C' the step is 864 ms; 8840 is exactly 8640 ms after the first try and is not sent either, so a
// try must start strictly inside that span.
TEST(SerialLinkTiming, UnansweredWakeUpOfEachLinkMode) {
    // 'A' waits a whole line time-out (1.296 s) per try, 'E' and 'C' a reply
    // window (0.864 s); tries start within 8.64 s of the first, which comes
    // after a 200 ms pause; the end pauses 1 s and closes the port (300 ms).
    const std::vector<WakeUpCase> cases = {
        {LinkMode::A, "MRD\r", {200, 1496, 2792, 4088, 5384, 6680, 7976}, 9272 + 1000 + 300},
        {LinkMode::E,
         "MRD",
         {200, 1064, 1928, 2792, 3656, 4520, 5384, 6248, 7112, 7976},
         8840 + 1000 + 300},
        {LinkMode::C,
         "P",
         {200, 1064, 1928, 2792, 3656, 4520, 5384, 6248, 7112, 7976},
         8840 + 1000 + 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.mode));
        FakeRig rig;
        EXPECT_FALSE(rig.link.ConnectInstrument(c.mode));
        EXPECT_EQ(rig.port.WriteTimes(c.command), c.sends);
        EXPECT_EQ(rig.port.written.size(), c.sends.size());
        EXPECT_EQ(rig.clock.nowMs(), c.endMs);
        // In every mode the failure shows one connect-error message, closes the port, hides the
        // progress, leaves its Cancelled flag clear and reports Timeout.
        EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgConnectError_35}"});
        EXPECT_FALSE(rig.port.isOpen());
        EXPECT_FALSE(rig.progress.Visible());
        EXPECT_FALSE(rig.progress.Cancelled);
        EXPECT_EQ(rig.link.LastError(), LinkError::Timeout);
    }
}

// Each answer arrives 50 ms after the first try; characters after 'SER' on the line are accepted,
// while a wrong head fails the connect.
TEST(SerialLinkTiming, WakeUpAnswers) {
    struct Case {
        LinkMode mode;
        std::string command;
        std::string answer;
        bool connected;
    };
    const std::vector<Case> cases = {
        {LinkMode::A, "MRD\r", "SER\r", true},
        {LinkMode::A, "MRD\r", "SER12\r", true},
        {LinkMode::A, "MRD\r", "SE\rSER\r", true},  // a short line is passed over
        {LinkMode::A, "MRD\r", "XYZ\r", false},
        {LinkMode::E, "MRD", "SER00", true},
        {LinkMode::E, "MRD", "XYZ00", false},
        {LinkMode::C, "P", "E", true},
        {LinkMode::C, "P", "X", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeRig rig;
        rig.port.OnWrite(c.command, c.answer, 50);
        EXPECT_EQ(rig.link.ConnectInstrument(c.mode), c.connected);
        // A failed connect closes the port again; a successful one leaves it open for what
        // follows.
        EXPECT_EQ(rig.port.isOpen(), c.connected);
        if (c.connected) {
            EXPECT_EQ(rig.port.WriteTimes(c.command), std::vector<std::int64_t>{200});
            // The 1 s pause after the answer; the port stays open.
            EXPECT_EQ(rig.clock.nowMs(), 200 + 50 + 1000);
            EXPECT_TRUE(rig.progress.messages.empty());
            // Only the head is kept as the last answer: 'SER12' and 'SER00' both leave 'SER'.
            EXPECT_EQ(rig.link.State.LastAnswer, c.mode == LinkMode::C ? "E" : "SER");
        }
        EXPECT_FALSE(rig.progress.Visible());
    }
}

// Mode 'E' needs five bytes, so a four-byte reply does not count: the wake-up waits out the 864 ms
// reply window and tries again at 200 + 864 = 1064 ms.
TEST(SerialLinkTiming, FourBytesAreNotAGeneration1WakeUpAnswer) {
    FakeRig rig;
    rig.port.OnWrite("MRD", "SER0", 10, 1);   // first try: four bytes only
    rig.port.OnWrite("MRD", "SER00", 10, 1);  // second try: five
    EXPECT_TRUE(rig.link.ConnectInstrument(LinkMode::E));
    EXPECT_EQ(rig.port.WriteTimes("MRD"), (std::vector<std::int64_t>{200, 1064}));
}

// Busy lines every 500 ms from 250 ms keep the single try waiting; the cancel requested at 12000
// ms takes effect at 12250 ms, the time of the next busy line, and then the 1 s pause and 300 ms
// close follow, with no message and Cancelled as the error.
TEST(SerialLinkTiming, BusyLinesHoldTheWakeUpUntilCancel) {
    FakeRig rig;
    for (int k = 0; k < 40; ++k)
        rig.port.At(250 + 500 * k, "%\r");
    rig.progress.cancelAtMs = 12000;
    EXPECT_FALSE(rig.link.ConnectInstrument(LinkMode::A));
    // One try only: every busy line restarted its reply window, beyond 8.64 s.
    EXPECT_EQ(rig.port.WriteTimes("MRD\r"), std::vector<std::int64_t>{200});
    EXPECT_EQ(rig.clock.nowMs(), 12250 + 1000 + 300);
    EXPECT_TRUE(rig.progress.messages.empty());
    // Cancelled is clear again afterwards, so a later operation does not see the old cancel.
    EXPECT_FALSE(rig.progress.Cancelled);
    EXPECT_FALSE(rig.port.isOpen());
    EXPECT_EQ(rig.link.LastError(), LinkError::Cancelled);
}

// The tester is busy from 500 ms to 9500 ms and answers at 10000 ms, past the 8.64 s wake-up span;
// because each busy line restarts the reply window, the one try succeeds and the clock ends at
// 10000 plus the 1000 ms pause.
TEST(SerialLinkTiming, BusyTesterAnswersAfterTheWholeWakeUpTime) {
    FakeRig rig;
    for (int k = 1; k < 20; ++k)
        rig.port.At(500 * k, "%\r");
    rig.port.At(10000, "SER\r");
    EXPECT_TRUE(rig.link.ConnectInstrument(LinkMode::A));
    EXPECT_EQ(rig.port.WriteTimes("MRD\r"), std::vector<std::int64_t>{200});
    EXPECT_EQ(rig.clock.nowMs(), 11000);
}

// The cancel at 500 ms falls inside the first reply window; the second try is still written at
// 1064 ms and only then does the wake-up stop, with the 1 s pause and 300 ms close and no error
// message.
TEST(SerialLinkTiming, CancelDuringWakeUpIsSeenAtTheNextSend) {
    FakeRig rig;
    rig.progress.cancelAtMs = 500;
    EXPECT_FALSE(rig.link.ConnectInstrument(LinkMode::E));
    EXPECT_EQ(rig.port.WriteTimes("MRD"), (std::vector<std::int64_t>{200, 1064}));
    EXPECT_EQ(rig.clock.nowMs(), 1064 + 1000 + 300);
    EXPECT_TRUE(rig.progress.messages.empty());
    EXPECT_FALSE(rig.progress.Cancelled);
}

// A port that cannot be opened fails at once: one not-available message, nothing written, no
// virtual time spent and Io as the error.
TEST(SerialLinkTiming, UnavailablePort) {
    FakeRig rig;
    rig.port.failOpen = true;
    EXPECT_FALSE(rig.link.ConnectInstrument(LinkMode::A));
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgNotAvailPort_35}"});
    EXPECT_TRUE(rig.port.written.empty());
    EXPECT_EQ(rig.clock.nowMs(), 0);
    EXPECT_EQ(rig.link.LastError(), LinkError::Io);
}

// Each of the three tries of a binary head waits one 864 ms reply window, so the failure comes at
// 3 × 864 = 2592 ms; the message carries error #2C and the progress is hidden, but the port is
// left open.
TEST(SerialLinkTiming, UnansweredHeadIsSentThreeTimes) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.progress.Show();
    std::int32_t len = -1;
    EXPECT_FALSE(rig.link.SendCommandWaitAnswer("MWH", "SWH", LinkMode::A, len));
    EXPECT_EQ(rig.port.WriteTimes("MWH"), (std::vector<std::int64_t>{0, 864, 1728}));
    EXPECT_EQ(rig.clock.nowMs(), 2592);
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgCommunFail_35}   Error #2C"});
    EXPECT_FALSE(rig.progress.Visible());
    EXPECT_TRUE(rig.port.isOpen());  // closed by the caller's ExitRemoteMode
    EXPECT_EQ(rig.link.LastError(), LinkError::Timeout);
}

// A tester that never answers MHW still gives success: after one 864 ms window the second try is
// written and the call returns at once with length 0, instead of waiting out three windows as for
// MWH.
TEST(SerialLinkTiming, HardwareVersionOfATesterThatDoesNotKnowIt) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    std::int32_t len = -1;
    EXPECT_TRUE(rig.link.SendCommandWaitAnswer("MHW", "SHW", LinkMode::A, len));
    EXPECT_EQ(len, 0);
    EXPECT_EQ(rig.port.WriteTimes("MHW"), (std::vector<std::int64_t>{0, 864}));
    EXPECT_EQ(rig.clock.nowMs(), 864);
    EXPECT_TRUE(rig.progress.messages.empty());
}

// The length follows the head in a form set by the command: two bytes high first for SWH and SHW
// (0x00, 0x03 gives 3), one byte for SRE, two bytes after one extra byte for SNU (0x01 × 256 +
// 0x02 = 258), two bytes after the one-byte head in mode 'C' (0x01 × 256 + 0x2C = 300), and none
// for the 'E' answer to 'P'.
TEST(SerialLinkTiming, AnswerHeadsAndTheirLengths) {
    struct Case {
        LinkMode mode;
        std::string command;
        std::string answer;
        std::string reply;
        std::int32_t len;
        std::string payload;  // what ReceiveBytes(len) then reads
    };
    using namespace std::string_literals;
    const std::vector<Case> cases = {
        {LinkMode::A, "MWH", "SWH",
         "SWH\x00\x03"
         "abc"s,
         3, "abc"},
        // A foreign head is dropped and the wait goes on.
        {LinkMode::A, "MWH", "SWH",
         "XYZ\x00\x01SWH\x00\x02"
         "ab"s,
         2, "ab"},
        {LinkMode::A, "MNU", "SNU",
         "SNU?\x01\x02"
         "xyz"s,
         258, ""},
        {LinkMode::A, "MRE", "SRE",
         "SRE\x05"
         "12345"s,
         5, "12345"},
        {LinkMode::A, "MHW", "SHW",
         "SHW\x00\x04"
         "2.0\r"s,
         4, "2.0\r"},
        {LinkMode::C, "P", "E", "E"s, -7, ""},  // the length is left alone
        {LinkMode::C, "R\xff", "\x02", "\x02\x01\x2c"s, 300, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.link.AllocateReceiveBuffer(1000);
        rig.port.OnWrite(c.command, c.reply, 20);
        // -7 works as a marker: a case whose answer carries no length must leave it unchanged.
        std::int32_t len = -7;
        EXPECT_TRUE(rig.link.SendCommandWaitAnswer(c.command, c.answer, c.mode, len));
        EXPECT_EQ(len, c.len);
        EXPECT_EQ(rig.link.State.LastAnswer, c.answer);
        // The reply is taken when it arrives at 20 ms, with no further wait.
        EXPECT_EQ(rig.clock.nowMs(), 20);
        // Cases with an empty payload stop after the head.
        if (!c.payload.empty()) {
            EXPECT_TRUE(rig.link.ReceiveBytes(len, c.mode));
            EXPECT_EQ(rig.link.ReceivedBytes(), c.payload);
        }
    }
}

// Worked: 362 × 34560 / 9600 = 1303.2 ms is below 2592, so 2592 holds; 1000 × 34560 / 4800 = 7200;
// 10000 × 34560 / 115200 = 3000. No data ever arrives, so each read fails exactly at its limit
// with error #3, except a zero count, which succeeds at once.
TEST(SerialLinkTiming, ReceiveBytesTimeOutByCountAndBaudRate) {
    struct Case {
        std::int32_t count;
        int baud;
        std::int64_t failAtMs;
    };
    // The larger of 34.56 s x count / baud and 2.592 s.
    const std::vector<Case> cases = {
        {362, 9600, 2592},  // its own limit, 1.3032 s, is shorter
        {1000, 4800, 7200},
        {10000, 115200, 3000},
        {0, 9600, 0},  // nothing to wait for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.link.SetPortBaudRate(c.baud);
        rig.link.AllocateReceiveBuffer(20000);
        const bool ok = rig.link.ReceiveBytes(c.count, LinkMode::A);
        EXPECT_EQ(ok, c.count == 0);
        EXPECT_EQ(rig.clock.nowMs(), c.failAtMs);
        if (!ok) {
            EXPECT_EQ(rig.progress.messages,
                      std::vector<std::string>{"{msgCommunFail_35}   Error #3"});
            EXPECT_EQ(rig.link.LastError(), LinkError::Timeout);
        }
    }
}

// A 1000-byte block arriving 1 ms before the 7200 ms limit for 4800 baud is accepted, and only the
// requested count is taken from the port.
TEST(SerialLinkTiming, ReceiveBytesTakesABlockThatComesInTime) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.SetPortBaudRate(4800);
    rig.link.AllocateReceiveBuffer(1000);
    rig.port.At(7199, std::string(1000, 'x') + "rest");
    EXPECT_TRUE(rig.link.ReceiveBytes(1000, LinkMode::A));
    EXPECT_EQ(rig.link.ReceivedBytes(), std::string(1000, 'x'));
    EXPECT_EQ(rig.clock.nowMs(), 7199);
    EXPECT_EQ(rig.port.bytesWaiting(), 4u);  // the rest belongs to the next read
}

// A head announcing 5000 bytes (0x13 × 256 + 0x88) against a 100-byte buffer makes ReceiveBytes
// fail at once with Protocol, taking nothing into the buffer and dropping what is waiting.
TEST(SerialLinkTiming, AnnouncedLengthBeyondTheBufferIsAFailureNotAnOverrun) {
    using namespace std::string_literals;
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(100);
    rig.port.OnWrite("MWH", "SWH\x13\x88"s + std::string(5000, 'z'), 5);
    std::int32_t len = 0;
    ASSERT_TRUE(rig.link.SendCommandWaitAnswer("MWH", "SWH", LinkMode::A, len));
    EXPECT_EQ(len, 5000);
    EXPECT_FALSE(rig.link.ReceiveBytes(len, LinkMode::A));
    EXPECT_EQ(rig.link.LastError(), LinkError::Protocol);
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgCommunFail_35}   Error #3"});
    EXPECT_EQ(rig.link.ReceivedBytes(), "");
    EXPECT_EQ(rig.port.bytesWaiting(), 0u);  // the oversized block was discarded
    EXPECT_EQ(rig.clock.nowMs(), 5);         // no waiting for what cannot be taken
}

// A cancel at 1000 ms during a 500-byte read in mode 'C' ends it by 1001 ms, sets
// TransferCancelled, hides the progress and shows no error message.
TEST(SerialLinkTiming, CancelStopsReceiveBytes) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(1000);
    rig.progress.Show();
    rig.progress.cancelAtMs = 1000;
    EXPECT_FALSE(rig.link.ReceiveBytes(500, LinkMode::C));
    EXPECT_TRUE(rig.link.State.TransferCancelled);
    EXPECT_EQ(rig.link.LastError(), LinkError::Cancelled);
    EXPECT_TRUE(rig.progress.messages.empty());
    EXPECT_FALSE(rig.progress.Visible());
    EXPECT_EQ(rig.clock.nowMs(), 1001);
}

// A cancel at 100 ms inside the first reply window lets the second try go out at 864 ms and then
// stops the exchange without a message.
TEST(SerialLinkTiming, CancelStopsAnExchangeAtTheNextSend) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.progress.cancelAtMs = 100;
    std::int32_t len = 0;
    EXPECT_FALSE(rig.link.SendCommandWaitAnswer("MWH", "SWH", LinkMode::A, len));
    EXPECT_EQ(rig.port.WriteTimes("MWH"), (std::vector<std::int64_t>{0, 864}));
    EXPECT_TRUE(rig.progress.messages.empty());
    EXPECT_EQ(rig.link.LastError(), LinkError::Cancelled);
}

// Each line time-out unit is 864 ms (1.5 gives 1296, 5 gives 4320, 10 gives 8640); on failure the
// line is replaced by what arrived, here nothing, and without the debug report no plain message
// appears.
TEST(SerialLinkTiming, LineTimeOuts) {
    struct Case {
        double units;
        std::int64_t failAtMs;
    };
    for (const auto& c : std::vector<Case>{{1.5, 1296}, {5, 4320}, {10, 8640}}) {
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        std::string line = "old";
        EXPECT_FALSE(rig.link.ReadLineFromInstrument(line, c.units));
        EXPECT_EQ(line, "");
        EXPECT_EQ(rig.clock.nowMs(), c.failAtMs);
        EXPECT_TRUE(rig.progress.plainMessages.empty());
    }
}

// With the debug report on, the partial line is kept in the output and also shown as a plain
// message.
TEST(SerialLinkTiming, DebugShowsTheCutOffLine) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.SetDebugLineReport(true);
    rig.port.At(10, "ab");
    std::string line;
    EXPECT_FALSE(rig.link.ReadLineFromInstrument(line, 1.5));
    EXPECT_EQ(line, "ab");
    EXPECT_EQ(rig.progress.plainMessages, std::vector<std::string>{"Prejeti string: ab"});
}

// A character every 1000 ms and CR at 10000 ms: for QT 570 and QT 571 each character restarts the
// 1.296 s time-out, so the whole line is read; QT 640 gets 1.296 s for the whole line and stops at
// 1296 ms with the two characters sent at 0 and 1000 ms.
TEST(SerialLinkTiming, PvTesterLineNeverTimesOutWhileItFlows) {
    for (const std::string model : {"QT 570", "QT 571", "QT 640"}) {
        SCOPED_TRACE(model);
        FakeRig rig;
        rig.identity.Model = model;
        ASSERT_TRUE(rig.link.OpenPort());
        for (int k = 0; k < 10; ++k)
            rig.port.At(1000 * k, "x");
        rig.port.At(10000, "\r");
        std::string line;
        const bool ok = rig.link.ReadLineFromInstrument(line, 1.5);
        if (model == "QT 640") {
            EXPECT_FALSE(ok);
            EXPECT_EQ(line, "xx");
            EXPECT_EQ(rig.clock.nowMs(), 1296);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(line, std::string(10, 'x'));
            EXPECT_EQ(rig.clock.nowMs(), 10000);
        }
    }
}

// The record has 3 + 800 = 803 semicolons; the gauge history must hold each value from 0 to 100
// exactly once, in order, and the gauge is hidden once the line is done.
TEST(SerialLinkTiming, PvCurveRecordProgress) {
    FakeRig rig;
    rig.identity.Model = "QT 570";
    ASSERT_TRUE(rig.link.OpenPort());
    std::string record = "F;12;5;";
    for (int i = 0; i < 800; ++i)
        record += "1;";
    rig.port.At(0, record + "\r");
    std::string line;
    ASSERT_TRUE(rig.link.ReadLineFromInstrument(line, 1.5));
    EXPECT_EQ(line, record);
    // (semicolons - 37) x 100 / 768, kept within 0 to 100: every step once.
    std::vector<int> expected(101);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(rig.progress.gaugeGrHistory, expected);
    EXPECT_FALSE(rig.progress.GaugeGrVisible());
}

// For a QT 720 graph record the gauge counts the 12 sample fields: k × 100 / 12 rounded to the
// nearest gives 8, 17, 25 and so on, so the history runs from 0 to 100.
TEST(SerialLinkTiming, GraphRecordProgress) {
    FakeRig rig;
    rig.identity.Model = "QT 720";
    ASSERT_TRUE(rig.link.OpenPort());
    std::string record = "F;202;2;";  // start field 28
    for (int i = 0; i < 25; ++i)
        record += "0;";  // up to field 28
    record += "T;4;";    // field 30: four samples
    for (int i = 0; i < 12; ++i)
        record += "9;";  // 3 x 4 sample fields
    record += "end";
    rig.port.At(0, record + "\r");
    std::string line;
    ASSERT_TRUE(rig.link.ReadLineFromInstrument(line, 1.5));
    EXPECT_EQ(line, record);
    EXPECT_EQ(rig.progress.gaugeGrHistory,
              (std::vector<int>{0, 8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100}));
    EXPECT_EQ(rig.clock.nowMs(), 400);  // the pause when the bar is full
}

// An announced count of 0 samples leaves the gauge at 0 and skips the full-bar pause, yet the line
// is still read through to its CR.
TEST(SerialLinkTiming, GraphRecordWithoutSamplesIsReadToItsEnd) {
    FakeRig rig;
    rig.identity.Model = "QT 715";
    ASSERT_TRUE(rig.link.OpenPort());
    std::string record = "F;204;2;";
    for (int i = 0; i < 31; ++i)
        record += "0;";  // up to field 34
    record += "T;0;rest;of;it";
    rig.port.At(0, record + "\r");
    std::string line;
    ASSERT_TRUE(rig.link.ReadLineFromInstrument(line, 1.5));
    EXPECT_EQ(line, record);
    EXPECT_EQ(rig.progress.gaugeGrHistory, std::vector<int>{0});
    EXPECT_EQ(rig.clock.nowMs(), 0);
}

// '#3;' announces three lines and is left out of the text; the gauge shows 1 × 100 / 3 = 33 and 2
// × 100 / 3 = 67 after the first two lines. Reading stops right after '#EOF;' at 1000 ms, leaving
// the eight bytes of 'trailing' waiting.
TEST(SerialLinkTiming, TextBlockWithHeaderAndEndMark) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.port.At(0, "#3;\n\rL1\n\rL2\n\r");
    rig.port.At(1000, "L3\n\r#EOF;trailing");
    std::string text;
    EXPECT_TRUE(rig.link.ReceiveUntilEOF(text));
    EXPECT_EQ(text, "L1\n\rL2\n\rL3\n\r#EOF;");
    EXPECT_EQ(rig.progress.gaugeGrHistory, (std::vector<int>{33, 67}));
    EXPECT_EQ(rig.clock.nowMs(), 1000);
    EXPECT_EQ(rig.port.bytesWaiting(), 8u);
}

// The 1.296 s time-out runs from the last character received, so the block fails at 100 + 1296 ms
// with error #4 and keeps the text read so far.
TEST(SerialLinkTiming, PauseInsideATextBlock) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.port.At(100, "L1\n\r");
    rig.port.At(1500, "L2\n\r#EOF;");  // 1.4 s after the last character: too late
    std::string text;
    EXPECT_FALSE(rig.link.ReceiveUntilEOF(text));
    EXPECT_EQ(text, "L1\n\r");
    EXPECT_EQ(rig.clock.nowMs(), 100 + 1296);
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgCommunFail_35}   Error #4"});
}

// Modes 'A' and 'E' send an exit command before closing and 'C' closes without sending; each of
// the three closes the port, clears the Cancelled flag and hides the progress, while None changes
// none of these.
TEST(SerialLinkTiming, ExitRemoteModeOfEachLinkMode) {
    struct Case {
        LinkMode mode;
        std::vector<std::string> sent;
        bool closes;
    };
    const std::vector<Case> cases = {
        {LinkMode::A, {"MEX\r"}, true},
        {LinkMode::E, {"MEX"}, true},
        {LinkMode::C, {}, true},
        {LinkMode::None, {}, false},
    };
    for (const auto& c : cases) {
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.progress.Show();
        rig.progress.Cancelled = true;
        rig.link.ExitRemoteMode(c.mode);
        std::vector<std::string> sent;
        for (const auto& w : rig.port.written)
            sent.push_back(w.bytes);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(rig.port.isOpen(), !c.closes);
        EXPECT_EQ(rig.progress.Cancelled, !c.closes);
        EXPECT_EQ(rig.progress.Visible(), !c.closes);
    }
}

// Ten units, 8640 virtual ms, must pass in under two real seconds, which holds only if the link
// waits on the rig's clock.
TEST(SerialLinkTiming, TimeOutsRunOnTheLinkClockNotOnTheWallClock) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    const auto realStart = std::chrono::steady_clock::now();
    std::string line;
    EXPECT_FALSE(rig.link.ReadLineFromInstrument(line, 10));
    EXPECT_EQ(rig.clock.nowMs(), 8640);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(2));
}

}  // namespace
}  // namespace quendral::instrument

namespace quendral::instrument {
namespace {

// 'SER' alone or followed by 0 means success, and busy '%' lines before it are passed over; 'SER5'
// fails with DataFormat and reports the number as a plain message, other lines fail with
// DataFormat, and silence fails with Timeout after 1296 ms.
TEST(SettingsCommandAnswer, OnlyASerLineIsAnAnswer) {
    struct Case {
        std::string answer;
        bool ok;
        LinkError error;
        std::vector<std::string> plain;
    };
    const std::vector<Case> cases = {
        {"SER\r", true, LinkError::None, {}},
        {"SER0\r", true, LinkError::None, {}},
        {"%\rSER\r", true, LinkError::None, {}},
        {"SER5\r", false, LinkError::DataFormat, {"Error: #5"}},
        {"OK\r", false, LinkError::DataFormat, {}},  // garbled: not a success
        {"\r", false, LinkError::DataFormat, {}},
        {"", false, LinkError::Timeout, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        test::FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        if (!c.answer.empty()) rig.port.At(10, c.answer);
        EXPECT_EQ(rig.link.ReadCommandResult(), c.ok);
        EXPECT_EQ(rig.link.LastError(), c.error);
        EXPECT_EQ(rig.progress.plainMessages, c.plain);
        if (c.answer.empty()) {
            EXPECT_EQ(rig.clock.nowMs(), 1296);
        }
    }
}

// QT 791 and ZR320S return only at 500 ms after an answer at 10 ms; QT 640 returns as soon as the
// answer arrives.
TEST(SettingsCommandAnswer, SlowTestersGetTimeToStoreTheSetting) {
    for (const std::string model : {"QT 791", "ZR320S", "QT 640"}) {
        test::FakeRig rig;
        rig.identity.Model = model;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.port.At(10, "SER\r");
        EXPECT_TRUE(rig.link.ReadCommandResult());
        EXPECT_EQ(rig.clock.nowMs(), model == "QT 640" ? 10 : 500) << model;
    }
}

}  // namespace
}  // namespace quendral::instrument

namespace quendral::instrument {
namespace {

// Timeout and Protocol lead to another try, up to the given count, with the port's input purged
// before each retry (calls − 1 purges); DataFormat, Cancelled and Io end it after one call.
TEST(RetryExchange, OnlyTimeOutsAndProtocolErrorsAreTriedAgain) {
    struct Case {
        std::vector<LinkError> failures;  // of the tries before a success
        int tries;
        bool ok;
        int calls;
    };
    const std::vector<Case> cases = {
        {{}, 3, true, 1},
        {{LinkError::Timeout, LinkError::Protocol}, 3, true, 3},
        {{LinkError::Timeout, LinkError::Timeout, LinkError::Timeout}, 3, false, 3},
        {{LinkError::DataFormat}, 3, false, 1},
        {{LinkError::Cancelled}, 3, false, 1},
        {{LinkError::Io}, 3, false, 1},
    };
    for (const auto& c : cases) {
        test::FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        int calls = 0;
        const int purgesBefore = rig.port.inputPurges;
        const bool ok = RetryExchange(rig.link, c.tries, [&] {
            const auto n = static_cast<std::size_t>(calls++);
            if (n < c.failures.size()) {
                rig.link.SetLastError(c.failures[n]);
                return false;
            }
            return true;
        });
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(rig.port.inputPurges - purgesBefore, c.calls - 1);
    }
}

}  // namespace
}  // namespace quendral::instrument
