#pragma once
// The program's serial port: a small interface the instrument link talks
// through, and its POSIX termios implementation.
//
// The link measures every time-out itself on a Clock; the port never blocks
// except for the bounded wait of a write that the driver cannot take at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quendral::platform {

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    // Opens the device at `path` with `baudRate`, raw 8N1, no flow control.
    // False (with lastError()) when it cannot be opened; an open port is
    // closed first.
    virtual bool open(const std::string& path, int baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes all bytes. Writing to a closed port does nothing and gives false.
    virtual bool write(std::string_view bytes) = 0;
    // Number of received bytes waiting to be read.
    virtual std::size_t bytesWaiting() = 0;
    // Reads up to `count` waiting bytes into `dst`, waiting at most `timeoutMs`
    // (real time) for the first one; 0 takes only what is already waiting.
    virtual std::size_t read(char* dst, std::size_t count, int timeoutMs = 0) = 0;
    // Discards received input, or output not yet sent.
    virtual void purgeInput() = 0;
    virtual void purgeOutput() = 0;

    virtual const std::string& lastError() const = 0;

    // Convenience: every waiting byte.
    std::string readAll();
};

// POSIX implementation. Every poll drains the descriptor into a buffer of its
// own without limit, because the Linux driver keeps only a few kilobytes and a
// tester sending a long record must never lose bytes while the link is busy.
class PosixSerialPort final : public SerialPort {
  public:
    PosixSerialPort() = default;
    ~PosixSerialPort() override;
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    bool open(const std::string& path, int baudRate) override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    bool write(std::string_view bytes) override;
    std::size_t bytesWaiting() override;
    std::size_t read(char* dst, std::size_t count, int timeoutMs = 0) override;
    void purgeInput() override;
    void purgeOutput() override;
    const std::string& lastError() const override { return error_; }

    // A write that the driver cannot take within this time fails.
    static constexpr int kWriteTimeoutMs = 1000;

  private:
    // Moves everything the driver holds into buffer_; false when the device
    // reported an error (for example a USB adapter that was pulled out).
    bool drain();

    int fd_ = -1;
    std::string buffer_;
    std::size_t readPos_ = 0;
    std::string error_;
};

// Puts a terminal into raw 8N1 mode without flow control at any baud rate
// (standard or not); VMIN and VTIME 0. False when the driver refuses.
bool setTerminalRaw(int fd, int baudRate);
// The output baud rate a terminal is set to, or 0 when it cannot be read.
// On a pseudo-terminal's master side this is what the slave side was set to.
int terminalBaudRate(int fd);

}  // namespace quendral::platform
