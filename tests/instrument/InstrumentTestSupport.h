/*
 * Provides test doubles for the serial link. FakeSerialPort feeds scripted bytes on a Clock,
 * RecordingProgress records what the link shows and can press Cancel, and FakeRig wires both into
 * a SerialLink, identity and session on a VirtualClock. Bytes queued with At, or in reply to a
 * write, become readable only when read, bytesWaiting or purgeInput finds the clock at or past
 * their time. So a test moves forward by letting the clock advance. PtyRig instead runs simulated
 * testers behind real pseudo-terminals on a SimulatedClock, and Use points the link at one of
 * them.
 */
#pragma once
// Helpers of the instrument tests: a serial port scripted on virtual time, a
// progress window that records what it was asked to show and can press
// Cancel at a chosen moment, and a pseudo-terminal rig with simulated testers.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "instrument/Identification.h"
#include "instrument/ModelTable.h"
#include "instrument/SerialLink.h"
#include "instrument/TransferProgress.h"
#include "model/LanguageTexts.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "simtester/SimPty.h"
#include "simtester/SimTester.h"
#include "simtester/SimulatedClock.h"

namespace quendral::instrument::test {

// A port whose input is scripted on a Clock: bytes arrive at given times, or
// in answer to a write.
class FakeSerialPort : public platform::SerialPort {
  public:
    explicit FakeSerialPort(platform::Clock& clock) : clock_(clock) {}

    // One recorded write, stamped with the virtual time it happened.
    struct Written {
        std::int64_t atMs;
        std::string bytes;
    };
    // A scripted answer to writes that start with onPrefix. A positive times counts down per use,
    // and a reply at 0 is skipped.
    struct Reply {
        std::string onPrefix;  // a write beginning with this
        std::string bytes;
        std::int64_t delayMs = 0;
        int times = -1;  // -1: every time
    };

    bool open(const std::string& path, int baudRate) override {
        ++opens;
        lastPath = path;
        lastBaud = baudRate;
        if (failOpen) {
            error_ = "cannot open";
            return false;
        }
        open_ = true;
        return true;
    }
    void close() override {
        if (open_) ++closes;
        open_ = false;
    }
    bool isOpen() const override { return open_; }
    // While closed, a write is refused and not recorded. Only the first reply with uses left whose
    // prefix matches is queued, delayMs after now.
    bool write(std::string_view bytes) override {
        if (!open_) return false;
        written.push_back({clock_.nowMs(), std::string(bytes)});
        for (auto& r : replies) {
            if (r.times == 0 || bytes.substr(0, r.onPrefix.size()) != r.onPrefix) continue;
            if (r.times > 0) --r.times;
            At(clock_.nowMs() + r.delayMs, r.bytes);
            break;
        }
        return true;
    }
    std::size_t bytesWaiting() override {
        Arrive();
        return buffer_.size();
    }
    // The timeout argument is ignored: read returns at once with whatever has arrived by now,
    // possibly nothing.
    std::size_t read(char* dst, std::size_t count, int) override {
        Arrive();
        const std::size_t n = std::min(count, buffer_.size());
        std::copy(buffer_.begin(), buffer_.begin() + static_cast<long>(n), dst);
        buffer_.erase(0, n);
        return n;
    }
    // Drops bytes already due as well as those buffered. Bytes still in the future stay pending.
    void purgeInput() override {
        Arrive();
        buffer_.clear();
        ++inputPurges;
    }
    void purgeOutput() override {}
    const std::string& lastError() const override { return error_; }

    // Bytes that arrive at a time.
    void At(std::int64_t atMs, std::string bytes) {
        // upper_bound keeps pending_ sorted by time and places a new entry after others with the
        // same time. So bytes due at the same moment arrive in the order they were queued.
        auto it =
            std::upper_bound(pending_.begin(), pending_.end(), atMs,
                             [](std::int64_t t, const std::pair<std::int64_t, std::string>& p) {
                                 return t < p.first;
                             });
        pending_.insert(it, {atMs, std::move(bytes)});
    }
    // With the default 1 ms delay, a reply is not readable at the same instant as its write.
    void OnWrite(std::string prefix, std::string bytes, std::int64_t delayMs = 1, int times = -1) {
        replies.push_back({std::move(prefix), std::move(bytes), delayMs, times});
    }
    // Only writes equal to the whole string count, so "MHW" does not match a longer write that
    // starts with it.
    std::vector<std::int64_t> WriteTimes(std::string_view bytes) const {
        std::vector<std::int64_t> out;
        for (const auto& w : written)
            if (w.bytes == bytes) out.push_back(w.atMs);
        return out;
    }

    std::vector<Written> written;
    std::vector<Reply> replies;
    bool failOpen = false;
    int opens = 0;
    int closes = 0;
    int inputPurges = 0;
    std::string lastPath;
    int lastBaud = 0;

  private:
    // Moves each chunk due by now from pending_ into buffer_, in time order.
    void Arrive() {
        while (!pending_.empty() && pending_.front().first <= clock_.nowMs()) {
            buffer_ += pending_.front().second;
            pending_.pop_front();
        }
    }
    platform::Clock& clock_;
    bool open_ = false;
    std::string buffer_;
    std::deque<std::pair<std::int64_t, std::string>> pending_;
    std::string error_;
};

// Records the information boxes; presses Cancel once the clock reaches
// cancelAtMs (checked whenever messages are processed).
class RecordingProgress : public TransferProgress {
  public:
    explicit RecordingProgress(platform::Clock& clock) : clock_(clock) {}
    // Cancel is pressed only once. cancelAtMs is reset to -1 before the click, and inCancel_
    // blocks a nested press if the click itself processes messages.
    void ProcessMessages() override {
        ++pumps;
        if (cancelAtMs >= 0 && clock_.nowMs() >= cancelAtMs && !inCancel_) {
            cancelAtMs = -1;
            inCancel_ = true;
            btnCancelClick();
            inCancel_ = false;
        }
    }
    void ShowInformation(const std::string& text) override { messages.push_back(text); }
    void ShowPlainMessage(const std::string& text) override { plainMessages.push_back(text); }

    std::int64_t cancelAtMs = -1;
    int pumps = 0;
    std::vector<int> gaugeGrHistory;  // every new value of the record bar
    std::vector<std::string> messages;
    std::vector<std::string> plainMessages;

  protected:
    // Logs each new GaugeGr value, skipping repeats and a first 0 shown while the gauge is hidden.
    void Changed() override {
        if (gaugeGrHistory.empty() || gaugeGrHistory.back() != GaugeGr())
            if (!(gaugeGrHistory.empty() && GaugeGr() == 0 && !GaugeGrVisible()))
                gaugeGrHistory.push_back(GaugeGr());
    }

  private:
    platform::Clock& clock_;
    bool inCancel_ = false;
};

// A link on a scripted port and virtual time.
struct FakeRig {
    platform::VirtualClock clock{0};
    FakeSerialPort port{clock};
    RecordingProgress progress{clock};
    BracedKeyTexts texts;
    SerialLink link{port, clock, progress, texts};
    TInstrumentData identity;
    ModelMenu models;
    InstrumentSession session{link, identity, models, {}};

    // Gives the link a port path and baud rate to open the fake port with, and the identity record
    // it reports into.
    FakeRig() {
        link.SetPortPath("/dev/ttyFAKE0");
        link.SetPortBaudRate(9600);
        link.SetInstrumentData(&identity);
    }
};

// Simulated testers on real pseudo-terminals, driven by virtual time.
struct PtyRig {
    simtester::SimulatedClock clock{0};
    platform::PosixSerialPort port;
    RecordingProgress progress{clock};
    BracedKeyTexts texts;
    SerialLink link{port, clock, progress, texts};
    TInstrumentData identity;
    ModelMenu models;
    InstrumentSession session{link, identity, models, {}};
    std::vector<std::unique_ptr<simtester::PtyEndpoint>> ptys;
    std::vector<std::unique_ptr<simtester::SimTester>> testers;

    PtyRig() { link.SetInstrumentData(&identity); }

    // A tester of `token` behind a new pseudo-terminal; returns it.
    simtester::SimTester& AddTester(const std::string& token, simtester::SimOptions options = {}) {
        return AddTester(simtester::DefaultScript(token), options);
    }
    // Throws runtime_error with the message if no pseudo-terminal can be opened. The tester runs
    // on the master side and is registered with the clock; the link reaches it through the slave
    // path.
    simtester::SimTester& AddTester(simtester::SimScript script,
                                    simtester::SimOptions options = {}) {
        std::string error;
        auto pty = simtester::PtyEndpoint::Open(error);
        if (!pty) throw std::runtime_error(error);
        auto tester = std::make_unique<simtester::SimTester>(std::move(script), clock, options);
        tester->Attach(pty->MasterFd());
        clock.AddTester(*tester);
        ptys.push_back(std::move(pty));
        testers.push_back(std::move(tester));
        return *testers.back();
    }
    const std::string& PathOf(std::size_t index) const { return ptys[index]->SlavePath(); }
    // Points the link at tester `index`.
    void Use(std::size_t index, int baud = 9600) {
        link.SetPortPath(PathOf(index));
        link.SetPortBaudRate(baud);
    }
};

}  // namespace quendral::instrument::test
