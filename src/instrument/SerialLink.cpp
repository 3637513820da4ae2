/*
 * Carries every exchange with a tester over one serial port. Free framing helpers build and check
 * command text, "SER" result lines and ";!" CRC tails. SerialLink wraps the port, the clock and
 * the progress window. ConnectInstrument opens the port and wakes the tester; the reading routines
 * then poll the port while letting pending messages run, so Cancel stays live; ExitRemoteMode ends
 * the session. Each routine records its outcome in lastError_ and State, which RetryExchange reads
 * to decide on another try. Binary answers land in a receive buffer whose capacity the operation
 * sets with AllocateReceiveBuffer before reading.
 */
#include "instrument/SerialLink.h"

#include <algorithm>
#include <cmath>

#include "model/Functions.h"

namespace quendral::instrument {

namespace linktime {
// For example, 100000 bytes at 115200 baud give 4 x 100000 / 115200 / 10000 = 3.47e-4 day, or
// 30000 ms. 1000 bytes give 300 ms, which is raised to 2592 ms. A zero or negative count or baud
// rate yields that floor alone.
std::int64_t ReceiveBytesTimeoutMs(std::int64_t count, int baudRate) {
    std::int64_t byCount = 0;
    if (baudRate > 0 && count > 0)
        byCount = platform::dayFractionToMs(4.0 * static_cast<double>(count) / baudRate / 10000.0);
    return std::max(byCount, kExchangeTotalMs);
}
}  // namespace linktime

// ---- Framing ---------------------------------------------------------------

bool IsSerLine(std::string_view line) {
    // substr clamps to the line's length, so a line shorter than three characters is compared
    // whole and never counts as a "SER" line.
    return line.substr(0, 3) == "SER";
}

std::string_view SerResultCode(std::string_view line) {
    // The view points into `line` and must not outlive the string behind it. A line that is not a
    // "SER" line gives an empty code.
    return IsSerLine(line) ? line.substr(3) : std::string_view{};
}

bool IsSerDoneLine(std::string_view line) {
    if (!IsSerLine(line)) return false;
    const auto code = SerResultCode(line);
    return code.empty() || code == "0";
}

bool IsBusyLine(std::string_view line) {
    return !line.empty() && line[0] == '%';
}

std::string NumberedCommand(std::string_view command, std::int64_t number, int generation) {
    const std::string n = std::to_string(number);
    if (generation == 3) return std::string(command) + ";" + n + "\r";
    if (generation == 1 || generation == 2) return std::string(command) + "\r" + n + "\r";
    // Any generation other than 1, 2 or 3 yields an empty string, so a caller that writes it sends
    // nothing.
    return {};
}

std::string AppendCrc16X25Tail(std::string_view text) {
    std::string hex = IntToHex2(Crc16X25(text));
    // Leading zeros pad the hex, so a checksum written as "A3F" is sent as "0A3F".
    while (hex.size() < 4)
        hex.insert(hex.begin(), '0');
    return std::string(text) + ";!" + hex;
}

Crc16X25Tail CheckCrc16X25Tail(std::string_view line) {
    Crc16X25Tail tail;
    tail.body = line;
    const auto pos = line.find(";!");
    // find locates the first ";!", so the body can never contain one. A ";!" at the very start
    // leaves nothing to check, and the line counts as having no tail.
    if (pos == std::string_view::npos || pos == 0) return tail;
    tail.present = true;
    tail.body = line.substr(0, pos);
    const auto digits = line.substr(pos + 2);
    // Only hex digits make a checksum; anything else (or more than four
    // digits) is a damaged tail.
    const bool hexOnly =
        !digits.empty() && digits.size() <= 4 &&
        std::all_of(digits.begin(), digits.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    // A tail that fails the digit test is still marked present but invalid, which lets callers
    // tell a damaged tail from a line without one.
    tail.valid = hexOnly && HexToInt(digits) == static_cast<std::int32_t>(Crc16X25(tail.body));
    return tail;
}

// ---- The link --------------------------------------------------------------

SerialLink::SerialLink(platform::SerialPort& port, platform::Clock& clock,
                       TransferProgress& progress, const LanguageTexts& texts)
    : port_(port), clock_(clock), progress_(progress), texts_(texts) {}

bool SerialLink::OpenPort() {
    // An empty path fails without touching the port and gives the same Io error as a refused open.
    if (portPath_.empty() || !port_.open(portPath_, portBaudRate_)) {
        lastError_ = LinkError::Io;
        return false;
    }
    return true;
}

void SerialLink::ClosePort() {
    // Nothing is slept when no port was open, so repeated closes cost no time.
    if (!port_.isOpen()) return;
    port_.close();
    // Serial drivers (USB adapters above all) need a moment before the same
    // port can be opened again.
    clock_.sleepMs(linktime::kPortCloseMs);
}

bool SerialLink::Write(std::string_view bytes) {
    if (!port_.write(bytes)) {
        lastError_ = LinkError::Io;
        return false;
    }
    return true;
}

void SerialLink::Idle() {
    const std::int64_t now = clock_.nowMs();
    // Messages run at most every 50 ms however often Idle is called, while each call still sleeps
    // one poll step.
    if (now - lastMessagesMs_ >= 50) {
        lastMessagesMs_ = now;
        progress_.ProcessMessages();
    }
    clock_.sleepMs(linktime::kPollIntervalMs);
}

void SerialLink::AllocateReceiveBuffer(std::size_t capacity) {
    // Only the limit and the contents are reset. With capacity 0, every nonzero count in
    // ReceiveBytes fails and answer heads are stored empty.
    capacity_ = capacity;
    received_.clear();
}

void SerialLink::FreeReceiveBuffer() {
    capacity_ = 0;
    received_.clear();
}

void SerialLink::ReportCommunicationFailure(std::string_view suffix) {
    // Cancelled is left as it is, so the caller can still tell a cancel from a failure.
    if (!progress_.Cancelled)
        progress_.ShowInformation(texts_.GetLangText("msgCommunFail_35") + std::string(suffix));
    progress_.Hide();
}

bool SerialLink::ConnectInstrument(LinkMode mode) {
    lastError_ = LinkError::None;
    State.AnswerReceived = false;
    State.LastAnswer.clear();
    if (mode == LinkMode::None) {
        lastError_ = LinkError::DataFormat;  // no tester is woken without a link mode
        return false;
    }

    // An already open port is reused as is.
    if (!port_.isOpen() && !OpenPort()) {
        ClosePort();
        progress_.ShowInformation(texts_.GetLangText("msgNotAvailPort_35"));
        lastError_ = LinkError::Io;
        return false;
    }

    std::string_view wakeUp;
    // Modes A and E both send "MRD", A with a CR; C sends "P". The replies differ too: A reads
    // whole lines looking for "SER", E waits for five bytes beginning with "SER", and C waits for
    // a single "E".
    switch (mode) {
        case LinkMode::A:
            wakeUp = "MRD\r";
            break;
        case LinkMode::E:
            wakeUp = "MRD";
            break;
        case LinkMode::C:
            wakeUp = "P";
            break;
        case LinkMode::None:
            break;
    }

    progress_.SetGauge(0);
    progress_.ShowGauge(false);
    progress_.ShowCancelButton(true);
    progress_.Show();
    progress_.SetLabel(texts_.GetLangText("ConnectInstr_35"));
    progress_.ProcessMessages();
    Pause(linktime::kBeforeWakeUpMs);

    const std::int64_t start = clock_.nowMs();
    // Stale input is dropped once before the first wake-up; later tries purge at the top of the
    // loop.
    if (port_.bytesWaiting() > 0) port_.purgeInput();
    bool firstTry = true;
    bool stop = false;
    // Tries repeat for up to 8.64 s, each with its own reply window, so a silent tester is sent
    // several wake-ups before the link gives up.
    while (!stop && clock_.nowMs() - start < linktime::kWakeUpTotalMs) {
        // Whatever a previous try left half-read would spoil this one.
        if (!firstTry) port_.purgeInput();
        firstTry = false;
        Write(wakeUp);
        progress_.ProcessMessages();
        if (progress_.Cancelled) {
            progress_.Hide();
            break;
        }
        State.AnswerReceived = false;
        std::int64_t tryStart = clock_.nowMs();
        bool endTry = false;
        while (!endTry && clock_.nowMs() - tryStart < linktime::kReplyWindowMs) {
            progress_.ProcessMessages();
            if (mode == LinkMode::A) {
                State.LastAnswer.clear();
                std::string line;
                // Each read may take 1.5 units (1.296 s), longer than the 0.864 s window. A
                // timed-out read ends this try. A busy "%" line restarts the window, so a tester
                // that reports it is busy is not abandoned.
                if (!ReadLineFromInstrument(line, 1.5)) {
                    endTry = true;
                } else if (IsBusyLine(line)) {
                    tryStart = clock_.nowMs();
                    if (progress_.Cancelled) {
                        endTry = true;
                        stop = true;
                    }
                } else if (line.size() >= 3) {
                    State.LastAnswer = line.substr(0, 3);
                    if (State.LastAnswer == "SER") {
                        State.AnswerReceived = true;
                        endTry = true;
                    }
                }
            } else {
                // readAll consumes everything that is waiting. A wrong answer is therefore dropped
                // whole, and the window goes on for the next one.
                const std::size_t need = mode == LinkMode::E ? 5 : 1;
                if (port_.bytesWaiting() >= need) {
                    const std::string got = port_.readAll();
                    State.LastAnswer = got.substr(0, mode == LinkMode::E ? 3 : 1);
                    if (State.LastAnswer == (mode == LinkMode::E ? "SER" : "E")) {
                        State.AnswerReceived = true;
                        endTry = true;
                    }
                } else {
                    clock_.sleepMs(linktime::kPollIntervalMs);
                }
            }
        }
        if (State.AnswerReceived) break;
    }

    progress_.ProcessMessages();
    // Success and failure both pause 1 s and then purge both directions, so late replies to the
    // repeated wake-ups cannot pass for the first answer of the next exchange.
    Pause(linktime::kAfterWakeUpMs);
    PurgeReadWrite();
    progress_.SetBusyCursor(false);
    progress_.Hide();
    progress_.ShowGauge(true);
    if (State.AnswerReceived) return true;

    ClosePort();
    progress_.Hide();
    if (!progress_.Cancelled) progress_.ShowInformation(texts_.GetLangText("msgConnectError_35"));
    // Cancelled is cleared only after it has chosen the error, so the next operation starts
    // uncancelled.
    lastError_ = progress_.Cancelled ? LinkError::Cancelled : LinkError::Timeout;
    progress_.Cancelled = false;
    return false;
}

namespace {

// Record progress of the testers that send very long lines (PV curves,
// insulation graphs): the bar of one record, and a time-out that restarts
// with every character so a long line cannot time out while it still flows.
class RecordProgress {
  public:
    RecordProgress(SerialLink& link, std::string_view reportedModel) : link_(link) {
        // Only these four reported models get a bar. Any other model, or no identity at all,
        // leaves Kind::None, which never restarts the time-out.
        if (reportedModel == "QT 570" || reportedModel == "QT 571")
            kind_ = Kind::PvCurve;
        else if (reportedModel == "QT 720" || reportedModel == "QT 715")
            kind_ = Kind::Graph;
    }

    // After a character was appended to `line`; true when the time-out restarts.
    bool OnCharacter(const std::string& line, int semicolons) {
        switch (kind_) {
            case Kind::None:
                return false;
            case Kind::PvCurve:
                OnPvCurve(line, semicolons);
                return true;
            case Kind::Graph:
                return OnGraph(line, semicolons);
        }
        return false;
    }

  private:
    enum class Kind { None, PvCurve, Graph };

    // The bar appears only once the line read so far is exactly "F;12;5;". From then on it moves
    // once per new semicolon: at 421 semicolons, (421 - 37) x 100 / 768 = 50 percent. The time-out
    // restarts on every character of such a line, even before the bar shows.
    void OnPvCurve(const std::string& line, int semicolons) {
        auto& progress = link_.Progress();
        if (!shown_) {
            if (line.size() == 7 && line == "F;12;5;") {
                progress.SetGaugeGr(0);
                progress.ShowGaugeGr(true);
                shown_ = true;
                lastCount_ = semicolons;
            }
            return;
        }
        if (semicolons == lastCount_) return;
        lastCount_ = semicolons;
        progress.SetGaugeGr(static_cast<int>(std::lround((semicolons - 37) * 100.0 / 768.0)));
        link_.ProcessMessages();
    }

    bool OnGraph(const std::string& line, int semicolons) {
        // The kind of record is decided once, when the third semicolon arrives, from the first
        // eight characters. With an unknown head, startField_ stays 0 and decided_ blocks a second
        // decision, so that line gets neither a bar nor time-out restarts.
        if (startField_ == 0) {
            if (semicolons == 3 && !decided_) {
                decided_ = true;
                const std::string_view head = std::string_view(line).substr(0, 8);
                if (head == "F;202;2;") startField_ = 28;
                if (head == "F;204;2;") startField_ = 34;
                if (head == "F;206;2;") startField_ = 40;
            }
            return false;
        }
        // The time-out restarts on every character from the start field on. The bar changes only
        // when the count changes, that is, on a character that was ';'.
        if (semicolons < startField_) return false;
        if (semicolons != lastCount_) {
            lastCount_ = semicolons;
            auto& progress = link_.Progress();
            if (!shown_) {
                progress.SetGaugeGr(0);
                progress.ShowGaugeGr(true);
                shown_ = true;
            }
            // Here the line ends with the ';' just counted, so the sample count is the text
            // between it and the previous ';'. A value that does not parse, or is not positive,
            // leaves samples_ unchanged.
            if (semicolons == startField_ + 2) {
                // The sample count is the field just ended.
                const auto end = line.size() - 1;
                const auto begin = line.rfind(';', end - 1);
                std::int32_t n = 0;
                if (begin != std::string::npos &&
                    TryStrToInt(std::string_view(line).substr(begin + 1, end - begin - 1), n) &&
                    n > 0)
                    samples_ = n;
            }
            // A record that announces no samples gets no bar; it is read to
            // its CR like any other line.
            if (semicolons >= startField_ + 2 && samples_ > 0) {
                // The fields after the count are reckoned at three per sample. With startField_ 28
                // and 300 samples, 480 semicolons give (480 - 30) x 100 / 900 = 50 percent. The
                // first time the bar reaches 100, reading pauses once for 400 ms.
                const int percent = static_cast<int>(
                    std::lround((semicolons - startField_ - 2) * 100.0 / (3.0 * samples_)));
                progress.SetGaugeGr(percent);
                link_.ProcessMessages();
                if (percent >= 100 && !paused_) {
                    paused_ = true;
                    link_.Pause(linktime::kGraphFullPauseMs);
                }
            }
        }
        return true;
    }

    SerialLink& link_;
    Kind kind_ = Kind::None;
    bool shown_ = false;
    bool decided_ = false;
    bool paused_ = false;
    int lastCount_ = -1;
    int startField_ = 0;
    std::int32_t samples_ = 0;
};

}  // namespace

bool SerialLink::ReadLineFromInstrument(std::string& line, double timeoutUnits) {
    line.clear();
    // limit is units x 864 ms, so 1.5 gives 1296 ms. Because start moves whenever RecordProgress
    // asks, on long records the limit applies to the gap between characters, not to the whole
    // line.
    const std::int64_t limit = linktime::LineTimeoutMs(timeoutUnits);
    std::int64_t start = clock_.nowMs();
    // The model is read through identity_ on every call, so the data passed to SetInstrumentData
    // must stay alive while lines are read.
    RecordProgress record(*this, identity_ ? std::string_view(identity_->Model) : "");
    int semicolons = 0;
    for (;;) {
        if (clock_.nowMs() - start >= limit) {
            if (debugLineReport_) progress_.ShowPlainMessage("Prejeti string: " + line);
            lastError_ = LinkError::Timeout;
            return false;
        }
        char c = 0;
        // No byte waiting and a failed one-byte read both count as idle time and are checked
        // against the limit on the next turn.
        if (port_.bytesWaiting() == 0 || port_.read(&c, 1) != 1) {
            Idle();
            continue;
        }
        // The CR ends the line without being stored and hides the record bar.
        if (c == '\r') {
            progress_.ShowGaugeGr(false);
            return true;
        }
        line += c;
        if (line.size() > kMaxLineBytes) {
            // A line without end is a garbled answer, not a reason to fill memory.
            port_.purgeInput();
            lastError_ = LinkError::Protocol;
            return false;
        }
        if (c == ';') ++semicolons;
        if (record.OnCharacter(line, semicolons)) start = clock_.nowMs();
    }
}

namespace {

struct HeadRule {
    // The default rule waits for six bytes but reads only five as the head, which leaves the rest
    // in the port for the payload read.
    std::size_t waitFor = 0;  // bytes that must be waiting
    std::size_t read = 0;     // bytes read as the head
    std::size_t match = 3;    // leading bytes compared with the answer
};

HeadRule HeadRuleFor(std::string_view command, LinkMode mode) {
    if (mode == LinkMode::C) {
        // In mode C, the head of a command beginning with 'R' is three bytes, and only the first
        // byte is matched; any other C command answers with one byte.
        if (!command.empty() && command[0] == 'R') return {3, 3, 1};
        return {1, 1, 1};
    }
    if (command == "MNU") return {6, 6, 3};
    if (command == "MRE" || command == "MRG") return {4, 4, 3};
    return {6, 5, 3};  // "MWH", "MHW" and the other binary heads
}

// Bytes are taken unsigned so values above 127 stay positive: MNU bytes 4 and 5 of 0x01 and 0x2C
// give 1 x 256 + 44 = 300. Each index lies inside the head length the matching HeadRule reads. A
// one-byte C answer carries no length, so the caller's previous len comes back unchanged.
std::int32_t HeadLength(std::string_view command, LinkMode mode, std::string_view head,
                        std::int32_t previous) {
    auto b = [&](std::size_t i) {
        return static_cast<std::int32_t>(static_cast<unsigned char>(head[i]));
    };
    if (mode == LinkMode::C) {
        if (!command.empty() && command[0] == 'R') return b(1) * 256 + b(2);
        return previous;
    }
    if (command == "MNU") return b(4) * 256 + b(5);
    if (command == "MRE" || command == "MRG") return b(3);
    return b(3) * 256 + b(4);
}

}  // namespace

bool SerialLink::SendCommandWaitAnswer(std::string_view command, std::string_view answer,
                                       LinkMode mode, std::int32_t& len) {
    lastError_ = LinkError::None;
    State.AnswerReceived = false;
    // A closed port fails at once without sending, because this exchange never opens the port
    // itself.
    if (!port_.isOpen()) {
        lastError_ = LinkError::Io;
        ReportCommunicationFailure(kErrorSuffixAnswerHead);
        return false;
    }
    const HeadRule rule = HeadRuleFor(command, mode);
    const bool hardwareVersion = mode == LinkMode::A && command == "MHW";
    const std::int64_t start = clock_.nowMs();
    int sends = 0;
    // Both directions are purged once before the first send, so earlier traffic cannot pass for
    // this head.
    PurgeReadWrite();
    while (!State.AnswerReceived && clock_.nowMs() - start < linktime::kExchangeTotalMs) {
        State.LastAnswer.clear();
        // A head cut in two by the end of the last window must not shift the
        // next one.
        if (sends > 0) port_.purgeInput();
        Write(command);
        progress_.ProcessMessages();
        ++sends;
        if (progress_.Cancelled) {
            progress_.Hide();
            lastError_ = LinkError::Cancelled;
            return false;
        }
        State.AnswerReceived = false;
        const std::int64_t sendTime = clock_.nowMs();
        while (clock_.nowMs() - sendTime < linktime::kReplyWindowMs) {
            const std::size_t waiting = port_.bytesWaiting();
            if (waiting >= rule.waitFor) {
                std::string head(rule.read, '\0');
                // The head is read without waiting. A short read is thrown away, and the poll
                // repeats.
                head.resize(port_.read(head.data(), head.size(), 0));
                if (head.size() < rule.read) {
                    clock_.sleepMs(linktime::kPollIntervalMs);
                    continue;
                }
                // The head is kept in the receive buffer, cut to the allocated capacity, so
                // ReceivedBytes shows it before any payload is read.
                received_ = head.substr(0, std::min(head.size(), capacity_));
                State.LastAnswer = head.substr(0, rule.match);
                // Only the first rule.match bytes are compared. On a match, len is taken from the
                // full head.
                if (State.LastAnswer == answer) {
                    State.AnswerReceived = true;
                    len = HeadLength(command, mode, head, len);
                    break;
                }
                continue;  // not ours: dropped, the wait goes on
            }
            if (hardwareVersion && sends >= 2) {
                // Testers that do not know "MHW" stay silent; after one full
                // reply window the exchange counts as answered, empty.
                State.LastAnswer = std::string(answer);
                State.AnswerReceived = true;
                len = 0;
                break;
            }
            progress_.ProcessMessages();
            clock_.sleepMs(linktime::kPollIntervalMs);
        }
    }
    progress_.SetBusyCursor(false);
    if (State.AnswerReceived) return State.LastAnswer == answer;
    lastError_ = LinkError::Timeout;
    ReportCommunicationFailure(kErrorSuffixAnswerHead);
    return false;
}

bool SerialLink::ReceiveBytes(std::int32_t count, LinkMode mode) {
    (void)mode;  // 'A' and 'C' read alike
    const std::int64_t start = clock_.nowMs();
    lastError_ = LinkError::None;
    State.AnswerReceived = false;
    State.TransferCancelled = false;
    received_.clear();
    if (count < 0 || static_cast<std::size_t>(count) > capacity_) {
        // The head announced more than this exchange can take: a damaged or
        // foreign answer. Its bytes must not be read as the next answer.
        port_.purgeInput();
        lastError_ = LinkError::Protocol;
        ReportCommunicationFailure(kErrorSuffixBinaryBlock);
        return false;
    }
    const std::int64_t limit = linktime::ReceiveBytesTimeoutMs(count, portBaudRate_);
    for (;;) {
        const std::size_t waiting = port_.bytesWaiting();
        // Cancel is checked before the data, so a pressed Cancel wins even when the whole block is
        // already waiting. TransferCancelled tells this apart from a time-out.
        if (progress_.Cancelled) {
            progress_.Hide();
            State.TransferCancelled = true;
            lastError_ = LinkError::Cancelled;
            return false;
        }
        // The wait lasts until the whole block is waiting, then exactly count bytes are read,
        // leaving anything after them in the port. A count of 0 succeeds at once with an empty
        // buffer.
        if (waiting >= static_cast<std::size_t>(count)) {
            received_.assign(static_cast<std::size_t>(count), '\0');
            port_.read(received_.data(), received_.size(), 0);
            progress_.ProcessMessages();
            State.AnswerReceived = true;
            return true;
        }
        if (clock_.nowMs() - start >= limit) break;
        Idle();
    }
    lastError_ = LinkError::Timeout;
    ReportCommunicationFailure(kErrorSuffixBinaryBlock);
    return false;
}

bool SerialLink::ReceiveUntilEOF(std::string& text) {
    text.clear();
    lastError_ = LinkError::None;
    // Unlike the other waits, the time-out measures the gap since the last byte (1.296 s), so a
    // long block may take any time as long as it keeps flowing.
    std::int64_t last = clock_.nowMs();
    int lines = 0;
    std::int32_t total = 0;
    static constexpr std::string_view kEndMark = "\n\r#EOF;";
    for (;;) {
        if (port_.bytesWaiting() == 0) {
            if (clock_.nowMs() - last >= linktime::kTextBlockGapMs) {
                lastError_ = LinkError::Timeout;
                break;
            }
            if (progress_.Cancelled) {
                lastError_ = LinkError::Cancelled;
                return false;
            }
            Idle();
            continue;
        }
        char c = 0;
        if (port_.read(&c, 1) != 1) {
            Idle();
            continue;
        }
        // A CR after text such as "#250;" + LF marks the header: total becomes 250, the header
        // text is dropped and line counting starts over. A number that does not parse leaves total
        // unchanged.
        if (c == '\r' && !text.empty() && text[0] == '#' && text.size() >= 2 &&
            text[text.size() - 2] == ';') {
            // The header "#" + total + ";" + LF.
            const auto semi = text.find(';');
            std::int32_t value = 0;
            if (TryStrToInt(std::string_view(text).substr(1, semi - 1), value)) total = value;
            text.clear();
            lines = 0;
            continue;
        }
        if (c == '\r') {
            // Every CR counts a line, and the bar shows the lines before it: with total 250, the
            // 126th CR gives 100 / 250 x 125 = 50 percent. Without a header, total stays 0 and no
            // bar is set.
            ++lines;
            if (lines > 1 && total != 0)
                progress_.SetGaugeGr(
                    static_cast<int>(std::lround(100.0 / total * static_cast<double>(lines - 1))));
            progress_.ProcessMessages();
        }
        text += c;
        last = clock_.nowMs();
        // The end mark is tested after every character and stays in text. A block that never sends
        // it ends at the gap time-out or at the 64 MiB cap.
        if (text.size() >= kEndMark.size() &&
            std::string_view(text).substr(text.size() - kEndMark.size()) == kEndMark)
            return true;
        if (text.size() > kMaxTextBlockBytes) {
            port_.purgeInput();
            lastError_ = LinkError::Protocol;
            break;
        }
        progress_.ProcessMessages();
        if (progress_.Cancelled) {
            lastError_ = LinkError::Cancelled;
            return false;
        }
    }
    // Only the time-out and the overflow reach this point. The cancel paths above return without a
    // message.
    if (!progress_.Cancelled)
        progress_.ShowInformation(texts_.GetLangText("msgCommunFail_35") +
                                  std::string(kErrorSuffixTextBlock));
    return false;
}

bool SerialLink::ReadCommandResult() {
    // These two store a setting before they answer.
    const std::string_view model = identity_ ? std::string_view(identity_->Model) : "";
    if (model == "QT 791" || model == "ZR320S") Pause(500);
    // At most 64 busy lines are passed over, each read within 1.296 s. A tester that stays busy
    // longer ends with a Protocol error instead of being waited on forever.
    for (int busy = 0; busy < 64; ++busy) {
        std::string line;
        if (!ReadLineFromInstrument(line, 1.5)) {
            lastError_ = LinkError::Timeout;
            return false;
        }
        if (IsBusyLine(line)) continue;
        if (!IsSerLine(line)) {
            lastError_ = LinkError::DataFormat;
            return false;
        }
        if (IsSerDoneLine(line)) {
            lastError_ = LinkError::None;
            return true;
        }
        progress_.ShowPlainMessage("Error: #" + std::string(SerResultCode(line)));
        lastError_ = LinkError::DataFormat;
        return false;
    }
    lastError_ = LinkError::Protocol;
    return false;
}

void SerialLink::ExitRemoteMode(LinkMode mode) {
    if (mode == LinkMode::None) return;
    // Mode C sends no exit command, but its port is still closed and the progress state reset like
    // the others.
    if (mode == LinkMode::A) Write("MEX\r");
    if (mode == LinkMode::E) Write("MEX");
    progress_.Hide();
    ClosePort();
    progress_.Cancelled = false;
    progress_.ProcessMessages();
}

}  // namespace quendral::instrument
