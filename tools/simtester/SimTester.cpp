/*
 * Simulates the tester end of the serial link on a file descriptor set by Attach; until then Pump
 * does nothing. Pump reads every byte available, logs it, and, if the tester hears the line's
 * rate, passes it to the parser for the model's link mode: CR-ended lines, bare three-letter
 * commands, or single bytes. Each parser turns input into SimCommands for Dispatch, which logs
 * them and prefers a registered handler over the built-in answers. Answer applies the injected
 * faults and queues frames with due times on the Clock, and WriteDue sends those whose time has
 * come, in queue order.
 */
#include "simtester/SimTester.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "instrument/ModelTable.h"
#include "model/Functions.h"
#include "platform/SerialPort.h"

namespace quendral::simtester {

using instrument::LinkMode;

namespace {

// Bounds the buffered partial line: once more than this is pending without a CR, FeedLines throws
// it all away.
constexpr std::size_t kMaxPendingInput = 4096;

// Big-endian length in two bytes, only the low 16 bits of n: 300 gives 0x01, 0x2C.
std::string TwoByteLength(std::size_t n) {
    std::string out(2, '\0');
    out[0] = static_cast<char>((n >> 8) & 0xFF);
    out[1] = static_cast<char>(n & 0xFF);
    return out;
}

bool IsNumberedRequest(std::string_view name) {
    return name == "MR1" || name == "MN1" || name == "MPR";
}

// The CRC tail of a frame made wrong by one.
void SpoilChecksum(std::string& frame) {
    // The tail runs from after ";!" up to the CR or the frame's end and is replaced by the CRC of
    // the text before ";!" plus one, padded with leading zeros to four characters; the 16-bit cast
    // makes 0xFFFF wrap to 0. A frame with no ";!" or with nothing before it stays as it is.
    const auto pos = frame.find(";!");
    if (pos == std::string::npos || pos == 0) return;
    auto end = pos + 2;
    while (end < frame.size() && frame[end] != '\r')
        ++end;
    const std::uint16_t wrong = static_cast<std::uint16_t>(Crc16X25(frame.substr(0, pos)) + 1);
    std::string hex = IntToHex2(wrong);
    while (hex.size() < 4)
        hex.insert(hex.begin(), '0');
    frame.replace(pos + 2, end - pos - 2, hex);
}

}  // namespace

// A token missing from the model table, or a model with LinkMode::None or generation 0, keeps the
// defaults of mode A and generation 3.
SimTester::SimTester(SimScript script, platform::Clock& clock, SimOptions options)
    : script_(std::move(script)), clock_(clock), options_(options) {
    if (const auto* model = instrument::FindModel(script_.modelToken)) {
        if (model->linkMode != LinkMode::None) mode_ = model->linkMode;
        if (model->generation != 0) generation_ = model->generation;
    }
}

std::string SimTester::RecordLineOnWire(std::string_view line) {
    // The two marker characters are removed before the tail is appended, so they never reach the
    // wire.
    if (line.size() >= 2 && line.substr(line.size() - 2) == ";!")
        return instrument::AppendCrc16X25Tail(line.substr(0, line.size() - 2));
    return std::string(line);
}

void SimTester::SetHandler(std::string command, Handler handler) {
    handlers_[std::move(command)] = std::move(handler);
}

std::int64_t SimTester::NextDueMs() const {
    if (output_.empty()) return -1;
    // Rounded up so that a fractional due time from slow-line chunks is never reported early; only
    // the front chunk counts, because WriteDue sends in queue order.
    return static_cast<std::int64_t>(std::ceil(output_.front().dueMs));
}

void SimTester::Pump() {
    if (fd_ < 0) return;
    std::string got;
    char buf[4096];
    // Reads until read returns 0 or fails with anything but EINTR, for instance when nothing more
    // is waiting on a non-blocking descriptor.
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            got.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (!got.empty()) {
        SimReceived r;
        r.atMs = clock_.nowMs();
        r.baud = platform::terminalBaudRate(fd_);
        // Every read is logged, heard or not; the rate is taken from the port on each pump, so a
        // change the program makes takes effect on its next send.
        r.heard = !options_.silent && (options_.lineBaud == 0 || r.baud == options_.lineBaud);
        r.bytes = got;
        received_.push_back(r);
        if (r.heard) Feed(got);
    }
    WriteDue();
}

void SimTester::Feed(std::string_view bytes) {
    switch (mode_) {
        case LinkMode::E:
            FeedGen1(bytes);
            break;
        case LinkMode::C:
            FeedBinaryTester(bytes);
            break;
        case LinkMode::A:
        case LinkMode::None:
            FeedLines(bytes);
            break;
    }
}

void SimTester::FeedLines(std::string_view bytes) {
    input_.append(bytes);
    for (;;) {
        const auto cr = input_.find('\r');
        if (cr == std::string::npos) break;
        std::string line = input_.substr(0, cr);
        input_.erase(0, cr + 1);
        // Line feeds are removed wherever they appear, so "MWH\r\n" and "\nMWH\r" both yield "MWH"
        // (the second "\n" is dropped from the next line).
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
        HandleLine(line);
    }
    if (input_.size() > kMaxPendingInput) input_.clear();
}

void SimTester::HandleLine(const std::string& line) {
    // While a numbered request waits, the next line, whatever it holds and even when empty,
    // becomes its argument.
    if (!pendingNumbered_.empty()) {
        SimCommand c{pendingNumbered_, line};
        pendingNumbered_.clear();
        Dispatch(c);
        return;
    }
    if (line.empty() || line[0] != 'M') return;  // not a command
    SimCommand c;
    c.name = line.substr(0, 3);
    // "MR1;5" gives name "MR1" and argument "5"; "MR1;" keeps an empty argument and counts as a
    // request without a number.
    if (line.size() > 4 && line[3] == ';') c.argument = line.substr(4);
    if (c.argument.empty() && generation_ < 3 && IsNumberedRequest(c.name)) {
        // Generations 1 and 2 send the number on a line of its own.
        pendingNumbered_ = c.name;
        return;
    }
    Dispatch(c);
}

void SimTester::FeedGen1(std::string_view bytes) {
    input_.append(bytes);
    // These testers take three-letter commands without CR and do not answer
    // the line form at all: whatever came with a CR is dropped.
    const auto cr = input_.rfind('\r');
    // Only the bytes after the last CR survive; then bytes other than 'M' are skipped and every
    // three bytes make a command, so "xMWHM" dispatches MWH and keeps "M" for the next read.
    if (cr != std::string::npos) input_.erase(0, cr + 1);
    while (input_.size() >= 3) {
        if (input_[0] != 'M') {
            input_.erase(0, 1);
            continue;
        }
        SimCommand c{input_.substr(0, 3), {}};
        input_.erase(0, 3);
        Dispatch(c);
    }
}

void SimTester::FeedBinaryTester(std::string_view bytes) {
    for (char b : bytes) {
        // The flag outlives a call, so the byte after 'R' may arrive in a later read.
        if (pendingR_) {
            pendingR_ = false;
            Dispatch({"R", std::string(1, b)});
        } else if (b == 'P') {
            Dispatch({"P", {}});
        } else if (b == 'R') {
            pendingR_ = true;
        } else if (static_cast<unsigned char>(b) == 117) {
            Dispatch({"u", {}});
        }
    }
}

std::vector<std::string> SimTester::IdentityLines() const {
    std::vector<std::string> lines;
    // A copy, because line() gives non-const access.
    SimIdentity id = script_.identity;
    // Generation 3 sends twelve numbered lines, the others eleven; n = 7 gives the prefix "07.",
    // and "SER" closes the list.
    const int last = generation_ == 3 ? 12 : 11;
    for (int n = 1; n <= last; ++n) {
        std::string prefix = (n < 10 ? "0" : "") + std::to_string(n) + ".";
        lines.push_back(prefix + *id.line(n) + "\r");
    }
    lines.push_back("SER\r");
    return lines;
}

std::string SimTester::IdentityPayload() const {
    const auto& id = script_.identity;
    std::int32_t type = 0;
    // A code such as "65" becomes the single byte 65; only its low eight bits are sent.
    TryStrToInt(id.typeCode, type);
    std::string p;
    p += static_cast<char>(type & 0xFF);
    p += '\0';  // not used by the program
    // The field order differs from the numbered lines: line6 comes last, and each field ends with
    // a CR.
    for (const std::string* field :
         {&id.name, &id.model, &id.firmware, &id.serial, &id.producer, &id.user, &id.line6}) {
        p += *field;
        p += '\r';
    }
    return p;
}

bool SimTester::KnowsHardwareVersion() const {
    const auto* model = instrument::FindModel(script_.modelToken);
    if (model == nullptr || model->gen1 != instrument::Gen1Kind::Installation) return false;
    std::string digits;
    // Keeps digits, and dots once a digit has been seen: "1.20-E" becomes "1.20", which gives 1.2
    // and so true; text with no usable number gives false.
    for (char c : script_.identity.firmware) {
        if (c >= '0' && c <= '9') digits += c;
        if (c == '.' && !digits.empty()) digits += c;
    }
    try {
        return StrToFloatAnySep(digits) >= 1.1;
    } catch (const ConversionError&) {
        return false;
    }
}

void SimTester::Dispatch(const SimCommand& c) {
    // Every command is logged before handling, including those that get no answer.
    commands_.push_back(c);
    // A registered handler overrides the built-in behaviour of that name, MEX included.
    if (auto it = handlers_.find(c.name); it != handlers_.end()) {
        it->second(*this, c);
        return;
    }
    if (c.name == "MEX" || c.name == "u") {
        remote_ = false;
        return;
    }
    switch (mode_) {
        case LinkMode::C:
            if (c.name == "P") {
                remote_ = true;
                Answer(c, {"E"});
            } else if (c.name == "R" && !c.argument.empty() &&
                       static_cast<unsigned char>(c.argument[0]) == 255) {
                Answer(c, {std::string(1, '\x02') + TwoByteLength(script_.records.size())});
            }
            return;
        case LinkMode::E:
            if (c.name == "MRD") {
                remote_ = true;
                Answer(c, {"SER0\r"});
            } else if (c.name == "MWH") {
                const std::string payload = IdentityPayload();
                Answer(c, {"SWH" + TwoByteLength(payload.size()), payload});
            } else if (c.name == "MHW" && KnowsHardwareVersion()) {
                const std::string payload = script_.identity.hardware + "\r";
                Answer(c, {"SHW" + TwoByteLength(payload.size()), payload});
            }
            return;
        case LinkMode::A:
        case LinkMode::None:
            if (c.name == "MRD") {
                remote_ = true;
                Answer(c, {"SER\r"});
            } else if (c.name == "MWH") {
                Answer(c, IdentityLines());
            } else if (c.name == "MR1") {
                std::int32_t n = 0;
                // Records are numbered from 1, so "3" sends records[2]; a number out of range, or
                // a non-number, gets SER2.
                if (TryStrToInt(c.argument, n) && n >= 1 &&
                    static_cast<std::size_t>(n) <= script_.records.size()) {
                    std::vector<std::string> frames;
                    for (const auto& line : script_.records[static_cast<std::size_t>(n - 1)].lines)
                        frames.push_back(RecordLineOnWire(line) + "\r");
                    Answer(c, std::move(frames));
                } else {
                    Answer(c, {"SER2\r"});
                }
            } else {
                Answer(c, {"SER1\r"});  // a command this tester does not know
            }
            return;
    }
}

void SimTester::Answer(const SimCommand& command, std::vector<std::string> frames) {
    int busyLines = 0;
    std::int64_t busyGapMs = 0;
    std::int64_t delayMs = 0;
    // Faults are applied in the order they were added; times 0 is spent, and -1 is never
    // decremented, so it hits every answer. A negative frame counts as frame 0 for DropLine and
    // Garble.
    for (auto& f : faults_) {
        if (f.times == 0 || (!f.command.empty() && f.command != command.name)) continue;
        if (f.times > 0) --f.times;
        const auto index = static_cast<std::size_t>(std::max(f.frame, 0));
        switch (f.kind) {
            case FaultKind::Silence:
                frames.clear();
                break;
            case FaultKind::DropLine:
                if (index < frames.size()) frames.erase(frames.begin() + static_cast<long>(index));
                break;
            case FaultKind::Garble:
                // Flipping bit 0x20 swaps the case of an ASCII letter.
                if (index < frames.size() && !frames[index].empty()) frames[index][0] ^= 0x20;
                break;
            case FaultKind::WrongChecksum:
                for (std::size_t i = 0; i < frames.size(); ++i)
                    if (f.frame < 0 || i == index) SpoilChecksum(frames[i]);
                break;
            case FaultKind::Busy:
                // Busy counts add up across faults, but the gap of the last Busy fault wins;
                // delays add up.
                busyLines += f.count;
                busyGapMs = f.delayMs;
                break;
            case FaultKind::Delay:
                delayMs += f.delayMs;
                break;
        }
    }
    std::int64_t due = clock_.nowMs();
    for (int i = 0; i < busyLines; ++i) {
        Queue(due, "%\r");
        due += busyGapMs;
    }
    due += delayMs;
    for (auto& frame : frames)
        Queue(due, std::move(frame));
}

void SimTester::Queue(std::int64_t dueMs, std::string bytes) {
    // Empty frames are dropped so they add no chunk to the queue.
    if (bytes.empty()) return;
    if (!options_.slowLine) {
        output_.push_back({static_cast<double>(dueMs), std::move(bytes)});
        return;
    }
    // The rate comes from the options, else from the port, else 9600, where a byte takes about
    // 1.04 ms.
    int baud = options_.lineBaud;
    if (baud <= 0 && fd_ >= 0) baud = platform::terminalBaudRate(fd_);
    if (baud <= 0) baud = 9600;
    // Ten bits a byte: start bit, eight data bits, stop bit.
    const double perByteMs = 10000.0 / baud;
    // Each byte becomes its own chunk and starts no earlier than the end of what is already
    // queued, so answers never overlap on the line.
    double t = std::max(static_cast<double>(dueMs), lineFreeAtMs_);
    for (char b : bytes) {
        t += perByteMs;
        output_.push_back({t, std::string(1, b)});
    }
    lineFreeAtMs_ = t;
}

void SimTester::WriteDue() {
    const double now = static_cast<double>(clock_.nowMs());
    // A chunk is taken off the queue only when fully written; a short write keeps the remainder at
    // the front for the next pump.
    while (!output_.empty() && output_.front().dueMs <= now) {
        auto& chunk = output_.front();
        const ssize_t n = ::write(fd_, chunk.bytes.data(), chunk.bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;  // the line is full; the rest goes at the next pump
        }
        if (static_cast<std::size_t>(n) < chunk.bytes.size()) {
            chunk.bytes.erase(0, static_cast<std::size_t>(n));
            return;
        }
        output_.pop_front();
    }
}

}  // namespace quendral::simtester
