#pragma once
// The serial link under every conversation with a tester: link modes, the
// framing of commands and answers (answer lines, "SER" result lines, binary
// answer heads, ";!" CRC-16/X-25 line tails, EOF text blocks), the waits with
// their time-outs, and the failure behaviour all instrument operations share.
//
// Time-outs are elapsed time on the monotonic Clock; the testers' firmware
// timings were documented as fractions of a day; they are converted here once.
#include <cstdint>
#include <string>
#include <string_view>

#include "instrument/TransferProgress.h"
#include "model/ItemRecords.h"
#include "model/LanguageTexts.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace quendral::instrument {

// How a tester is woken and spoken to.
//  A: generations 2 and 3, text lines ended by CR ("MRD\r" -> "SER...").
//     For SendCommandWaitAnswer and ReceiveBytes, 'A' means the binary heads
//     of generation-1 testers (sent without CR).
//  E: generation 1 ("MRD" without CR -> at least 5 bytes beginning "SER").
//  C: the binary tester GW921 ("P" -> "E").
enum class LinkMode : char { None = 0, A = 'A', E = 'E', C = 'C' };

// Why a link routine failed. Only time-outs and protocol errors are worth a
// new try (with the input purged first); the others will not get better.
enum class LinkError {
    None,
    Io,          // the port cannot be opened, read or written
    Timeout,     // the answer did not come in time
    Protocol,    // a bad frame: wrong head, bad checksum, a length beyond the buffer
    DataFormat,  // a frame that arrived whole but does not hold what it must
    Cancelled,   // the user pressed Cancel
};
constexpr bool IsRetryable(LinkError error) {
    return error == LinkError::Timeout || error == LinkError::Protocol;
}

// The link's time limits in milliseconds (day fractions of the firmware
// documentation: 1e-5 day = 0.864 s).
namespace linktime {
inline constexpr std::int64_t kWakeUpTotalMs = platform::dayFractionToMs(1e-4);        // 8.64 s
inline constexpr std::int64_t kReplyWindowMs = platform::dayFractionToMs(1e-5);        // 0.864 s
inline constexpr std::int64_t kExchangeTotalMs = platform::dayFractionToMs(3e-5);      // 2.592 s
inline constexpr std::int64_t kTextBlockGapMs = platform::dayFractionToMs(1.5e-5);     // 1.296 s
inline constexpr std::int64_t kProbeTotalMs = platform::dayFractionToMs(2.5e-5);       // 2.16 s
inline constexpr std::int64_t kProbeWindowMs = platform::dayFractionToMs(7e-6);        // 0.6048 s
inline constexpr std::int64_t kAutoIdentifyTotalMs = platform::dayFractionToMs(5e-5);  // 4.32 s
// ReadLineFromInstrument takes its limit as a number of 1e-5 day units
// (1.5, 5 or 10 in practice).
constexpr std::int64_t LineTimeoutMs(double units) {
    return platform::dayFractionToMs(units / 100000.0);
}
// A block of Count bytes at a baud rate: four times its transfer time in the
// firmware's reckoning (Count / baud / 10000 day), at least 2.592 s.
std::int64_t ReceiveBytesTimeoutMs(std::int64_t count, int baudRate);
// Fixed pauses.
inline constexpr std::int64_t kBeforeWakeUpMs = 200;
inline constexpr std::int64_t kAfterWakeUpMs = 1000;
inline constexpr std::int64_t kPortCloseMs = 300;
inline constexpr std::int64_t kGraphFullPauseMs = 400;
// Polling step of the waits.
inline constexpr std::int64_t kPollIntervalMs = 1;
}  // namespace linktime

// ---- Framing ---------------------------------------------------------------

// "SER" + result code ends the answer of a text command.
bool IsSerLine(std::string_view line);
// The result code of a "SER" line (the text after "SER").
std::string_view SerResultCode(std::string_view line);
// A "SER" line whose code is empty or "0": the command was done. Any other
// code is a refusal.
bool IsSerDoneLine(std::string_view line);
// A line beginning with "%": the tester is busy and the reply window restarts.
bool IsBusyLine(std::string_view line);

// A numbered request in the form of the protocol generation: generations 1
// and 2 put the number on its own line ("MR1\r12\r"), generation 3 after a
// semicolon ("MR1;12\r"); generation 0 (no model chosen) sends nothing.
std::string NumberedCommand(std::string_view command, std::int64_t number, int generation);

// text + ";!" + the CRC-16/X-25 of text in four upper-case hex digits.
std::string AppendCrc16X25Tail(std::string_view text);
// The CRC tail of a received line: present when the line holds ";!" with text
// before it; valid when the hex number after ";!" equals the CRC-16/X-25 of
// the text before it. `body` is the text before ";!" (the whole line when
// there is no tail).
struct Crc16X25Tail {
    bool present = false;
    bool valid = false;
    std::string_view body;
};
Crc16X25Tail CheckCrc16X25Tail(std::string_view line);

// A x 65536 + B x 256 + C.
constexpr std::int32_t Combine3Bytes(std::int32_t a, std::int32_t b, std::int32_t c) {
    return a * 65536 + b * 256 + c;
}

// Error-place suffixes appended to the "msgCommunFail_35" text.
inline constexpr std::string_view kErrorSuffixAnswerHead = "   Error #2C";
inline constexpr std::string_view kErrorSuffixBinaryBlock = "   Error #3";
inline constexpr std::string_view kErrorSuffixTextBlock = "   Error #4";

// ---- The link --------------------------------------------------------------

// The link state shared by every routine of one instrument operation.
struct LinkState {
    // The last answer head, first answer character or answer line examined.
    std::string LastAnswer;
    // The expected answer arrived; cleared at the start of each try.
    bool AnswerReceived = false;
    // ReceiveBytes stopped because of Cancel (tells a cancel from a failure).
    bool TransferCancelled = false;
};

class SerialLink {
  public:
    SerialLink(platform::SerialPort& port, platform::Clock& clock, TransferProgress& progress,
               const LanguageTexts& texts);

    // Port settings (applied by the port settings; used by the next open).
    void SetPortPath(std::string path) { portPath_ = std::move(path); }
    const std::string& PortPath() const { return portPath_; }
    void SetPortBaudRate(int baudRate) { portBaudRate_ = baudRate; }
    int PortBaudRate() const { return portBaudRate_; }

    bool IsPortOpen() const { return port_.isOpen(); }
    // Opens the port with the current path and baud rate.
    bool OpenPort();
    // Closes the port (if open) and lets the driver settle for 300 ms.
    void ClosePort();

    // The identity whose reported model selects the record progress rules of
    // ReadLineFromInstrument (the main window's instrument data).
    void SetInstrumentData(const TInstrumentData* identity) { identity_ = identity; }
    // With the command-line word "debug": a line time-out shows the partial line.
    void SetDebugLineReport(bool on) { debugLineReport_ = on; }

    // Wakes the tester in a link mode; opens the port if needed. True: the
    // tester answered and the port stays open. False: the port is closed and
    // the user was told, unless he cancelled.
    bool ConnectInstrument(LinkMode mode);
    // One CR-ended line (CR not included) within `timeoutUnits` x 1e-5 day.
    // False on time-out; `line` then holds what arrived.
    bool ReadLineFromInstrument(std::string& line, double timeoutUnits);
    // Sends `command` (unchanged, no CR added) until the answer head `answer`
    // arrives, three sends 0.864 s apart; `len` receives the payload length
    // the head announces.
    bool SendCommandWaitAnswer(std::string_view command, std::string_view answer, LinkMode mode,
                               std::int32_t& len);
    // Waits for `count` bytes and reads them into the receive buffer. A count
    // beyond the buffer the operation allocated is a communication failure.
    bool ReceiveBytes(std::int32_t count, LinkMode mode);
    // A text block of lines ended by LF CR, optionally headed by "#" + total +
    // ";" + LF, up to LF CR "#EOF;" (the mark is kept in `text`).
    bool ReceiveUntilEOF(std::string& text);
    // The answer of a settings command: one "SER" line (busy lines passed
    // over). "SER" or "SER0": true. "SER" + another code: the plain message
    // "Error: #" + code, false. No line within 1.296 s: false (time-out). A
    // line that does not begin with "SER" is a garbled answer: false, never
    // taken for a success.
    bool ReadCommandResult();
    // Ends remote mode ('A' "MEX\r", 'E' "MEX", 'C' nothing), hides the
    // progress window, closes the port and clears Cancelled.
    void ExitRemoteMode(LinkMode mode);

    // The receive buffer of binary exchanges, sized by the operation.
    void AllocateReceiveBuffer(std::size_t capacity);
    void FreeReceiveBuffer();
    std::size_t ReceiveBufferCapacity() const { return capacity_; }
    // What the last ReceiveBytes (or answer head) put into the buffer.
    std::string_view ReceivedBytes() const { return received_; }

    // Raw port access for the transfers (all bytes; no CR added).
    bool Write(std::string_view bytes);
    std::size_t BytesWaiting() { return port_.bytesWaiting(); }
    std::string ReadAllWaiting() { return port_.readAll(); }
    void PurgeRead() { port_.purgeInput(); }
    void PurgeReadWrite() {
        port_.purgeInput();
        port_.purgeOutput();
    }

    // A blocking pause (the testers need these between steps).
    void Pause(std::int64_t ms) { clock_.sleepMs(ms); }
    void ProcessMessages() { progress_.ProcessMessages(); }
    // One polling step of a wait; lets pending messages run now and then so
    // the progress window stays drawn and its Cancel button works.
    void Idle();
    std::int64_t NowMs() const { return clock_.nowMs(); }

    LinkState State;
    LinkError LastError() const { return lastError_; }
    void SetLastError(LinkError error) { lastError_ = error; }

    TransferProgress& Progress() { return progress_; }
    const LanguageTexts& Texts() const { return texts_; }
    platform::Clock& LinkClock() { return clock_; }

    // Shows "msgCommunFail_35" + suffix (unless the user cancelled) and hides
    // the progress window.
    void ReportCommunicationFailure(std::string_view suffix);

    // Longest line or text block accepted before the answer counts as garbled.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr std::size_t kMaxTextBlockBytes = 64u << 20;

  private:
    platform::SerialPort& port_;
    platform::Clock& clock_;
    TransferProgress& progress_;
    const LanguageTexts& texts_;
    std::string portPath_;
    int portBaudRate_ = 115200;
    const TInstrumentData* identity_ = nullptr;
    bool debugLineReport_ = false;
    LinkError lastError_ = LinkError::None;
    std::size_t capacity_ = 0;
    std::string received_;
    std::int64_t lastMessagesMs_ = 0;
};

// Runs an exchange (a callable returning bool) up to `tries` times while it
// fails with a time-out or a protocol error, purging the input before each
// new try; a failure of another kind ends it at once.
template <class Exchange>
bool RetryExchange(SerialLink& link, int tries, Exchange exchange) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) link.PurgeRead();
        link.SetLastError(LinkError::None);
        if (exchange()) return true;
        if (!IsRetryable(link.LastError())) return false;
    }
    return false;
}

}  // namespace quendral::instrument
