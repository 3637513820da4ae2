#pragma once
// The tester side of the serial protocol, for tests and for working without
// hardware. It reads what the program sends on the master side of a
// pseudo-terminal and answers as a tester of its model would: the wake-up of
// its link mode, the identity in the line or binary form, memory records, and
// whatever the transfer handlers registered with SetHandler() add. Faults can
// be injected per command.
//
// The tester is driven by Pump(): read what arrived, answer, write what is
// due by its Clock. Tests pump it from a SimulatedClock (virtual time, one
// thread); the command-line program pumps it on real time.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "instrument/SerialLink.h"
#include "platform/Clock.h"
#include "simtester/SimScript.h"

namespace quendral::simtester {

enum class FaultKind {
    WrongChecksum,  // CRC tails of the answer are off by one
    DropLine,       // one frame (line or block) of the answer is left out
    Garble,         // the first byte of one frame is changed
    Silence,        // no answer at all
    Busy,           // busy lines ("%") before the answer
    Delay,          // the answer comes late
};

struct Fault {
    FaultKind kind = FaultKind::Silence;
    std::string command;       // the command whose answers it hits; empty: every command
    int times = 1;             // answers it hits; -1: all
    int frame = 0;             // DropLine, Garble: which frame; WrongChecksum: -1 all
    int count = 0;             // Busy: number of "%" lines
    std::int64_t delayMs = 0;  // Delay: how late; Busy: gap between "%" lines
};

struct SimOptions {
    // The baud rate the tester listens at; input at another rate is noise to
    // it and gets no answer. 0: any rate.
    int lineBaud = 0;
    // Send at the real speed of the line (10 bits a byte) instead of at once.
    bool slowLine = false;
    // Answer nothing at all (a port with nothing attached).
    bool silent = false;
};

// A command as the tester understood it.
struct SimCommand {
    std::string name;      // "MRD", "MWH", "MR1", "P", "R" ...
    std::string argument;  // the number of a numbered request; the byte after "R"
};

// What arrived, as the tester saw it.
struct SimReceived {
    std::int64_t atMs = 0;
    int baud = 0;        // the rate the program's side was set to
    bool heard = false;  // false: wrong baud rate, dropped as noise
    std::string bytes;
};

class SimTester {
  public:
    SimTester(SimScript script, platform::Clock& clock, SimOptions options = {});

    // The master side of the pseudo-terminal (not owned).
    void Attach(int masterFd) { fd_ = masterFd; }
    // Reads what arrived, answers, writes the output that is due.
    void Pump();
    // When the next queued output is due (-1: nothing queued).
    std::int64_t NextDueMs() const;

    void AddFault(Fault fault) { faults_.push_back(std::move(fault)); }
    void ClearFaults() { faults_.clear(); }
    SimOptions& Options() { return options_; }

    // A transfer handler for a command the tester does not know yet; it
    // answers through Answer().
    using Handler = std::function<void(SimTester&, const SimCommand&)>;
    void SetHandler(std::string command, Handler handler);
    // Queues the frames of an answer to `command`, after applying its faults.
    void Answer(const SimCommand& command, std::vector<std::string> frames);

    const SimScript& Script() const { return script_; }
    SimScript& Script() { return script_; }
    instrument::LinkMode Mode() const { return mode_; }
    int Generation() const { return generation_; }
    bool RemoteMode() const { return remote_; }
    const std::vector<SimReceived>& Received() const { return received_; }
    const std::vector<SimCommand>& Commands() const { return commands_; }

    // A memory-record line as sent: a line ending in ";!" gets its CRC tail.
    static std::string RecordLineOnWire(std::string_view line);

  private:
    void Feed(std::string_view bytes);
    void FeedLines(std::string_view bytes);
    void FeedGen1(std::string_view bytes);
    void FeedBinaryTester(std::string_view bytes);
    void HandleLine(const std::string& line);
    void Dispatch(const SimCommand& command);
    std::vector<std::string> IdentityLines() const;
    std::string IdentityPayload() const;
    bool KnowsHardwareVersion() const;
    void Queue(std::int64_t dueMs, std::string bytes);
    void WriteDue();

    SimScript script_;
    platform::Clock& clock_;
    SimOptions options_;
    instrument::LinkMode mode_ = instrument::LinkMode::A;
    int generation_ = 3;
    int fd_ = -1;
    bool remote_ = false;
    std::string input_;
    std::string pendingNumbered_;  // a numbered request waiting for its number line
    bool pendingR_ = false;
    std::vector<Fault> faults_;
    std::map<std::string, Handler> handlers_;
    struct Chunk {
        double dueMs;
        std::string bytes;
    };
    std::deque<Chunk> output_;
    double lineFreeAtMs_ = 0;
    std::vector<SimReceived> received_;
    std::vector<SimCommand> commands_;
};

}  // namespace quendral::simtester
