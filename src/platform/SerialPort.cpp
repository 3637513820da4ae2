#include "platform/SerialPort.h"

// termios2 (from the kernel's headers) sets any baud rate, 256000 included,
// which the classic termios interface cannot express. It cannot be mixed with
// <termios.h>, so this file uses the ioctls directly.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quendral::platform {

std::string SerialPort::readAll() {
    std::string out(bytesWaiting(), '\0');
    if (!out.empty()) out.resize(read(out.data(), out.size(), 0));
    return out;
}

bool setTerminalRaw(int fd, int baudRate) {
    struct termios2 t {};
    if (baudRate <= 0 || ::ioctl(fd, TCGETS2, &t) != 0) return false;
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF | IXANY | INPCK);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD);
    t.c_cflag |= static_cast<tcflag_t>(CS8 | CREAD | CLOCAL | BOTHER);
    // The input rate follows the output rate.
    t.c_cflag &= ~static_cast<tcflag_t>(CBAUD << IBSHIFT);
    t.c_cflag |= static_cast<tcflag_t>(BOTHER << IBSHIFT);
    t.c_ispeed = static_cast<speed_t>(baudRate);
    t.c_ospeed = static_cast<speed_t>(baudRate);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ::ioctl(fd, TCSETS2, &t) == 0;
}

int terminalBaudRate(int fd) {
    struct termios2 t {};
    if (::ioctl(fd, TCGETS2, &t) != 0) return 0;
    return static_cast<int>(t.c_ospeed);
}

PosixSerialPort::~PosixSerialPort() {
    close();
}

bool PosixSerialPort::open(const std::string& path, int baudRate) {
    close();
    error_.clear();
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = path + ": " + std::strerror(errno);
        return false;
    }
    // Exclusive: another program (or a second window of ours) must not read
    // half of a tester's answer. The lock works for every user; TIOCEXCL also
    // keeps out programs that do not lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = path + ": the port is in use by another program";
        ::close(fd);
        return false;
    }
    if (!::isatty(fd)) {
        error_ = path + ": not a serial device";
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    if (!setTerminalRaw(fd, baudRate)) {
        error_ = path + ": the baud rate " + std::to_string(baudRate) + " cannot be set";
        ::close(fd);
        return false;
    }
    // DTR on, RTS off, as the testers' cables expect; a pseudo-terminal or an
    // adapter without modem lines refuses these, which does not matter.
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIS, &dtr);
    (void)::ioctl(fd, TIOCMBIC, &rts);
    ::ioctl(fd, TCFLSH, TCIOFLUSH);
    fd_ = fd;
    buffer_.clear();
    readPos_ = 0;
    return true;
}

void PosixSerialPort::close() {
    if (fd_ < 0) return;
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);  // also releases the lock
    fd_ = -1;
    buffer_.clear();
    readPos_ = 0;
}

bool PosixSerialPort::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            error_ = std::string("write: ") + std::strerror(errno);
            return false;
        }
        // The driver's output buffer is full: wait for room, bounded.
        pollfd p{fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, kWriteTimeoutMs);
        if (r <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            error_ = "write: time-out";
            return false;
        }
    }
    return true;
}

bool PosixSerialPort::drain() {
    if (fd_ < 0) return false;
    if (readPos_ > 0 && readPos_ * 2 >= buffer_.size()) {
        buffer_.erase(0, readPos_);
        readPos_ = 0;
    }
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) return true;
        error_ = std::string("read: ") + std::strerror(errno);
        return false;
    }
}

std::size_t PosixSerialPort::bytesWaiting() {
    drain();
    return buffer_.size() - readPos_;
}

std::size_t PosixSerialPort::read(char* dst, std::size_t count, int timeoutMs) {
    if (fd_ < 0 || count == 0) return 0;
    drain();
    if (buffer_.size() == readPos_ && timeoutMs > 0) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) > 0) drain();
    }
    const std::size_t n = std::min(count, buffer_.size() - readPos_);
    std::memcpy(dst, buffer_.data() + readPos_, n);
    readPos_ += n;
    if (readPos_ == buffer_.size()) {
        buffer_.clear();
        readPos_ = 0;
    }
    return n;
}

void PosixSerialPort::purgeInput() {
    if (fd_ < 0) return;
    ::ioctl(fd_, TCFLSH, TCIFLUSH);
    buffer_.clear();
    readPos_ = 0;
}

void PosixSerialPort::purgeOutput() {
    if (fd_ < 0) return;
    ::ioctl(fd_, TCFLSH, TCOFLUSH);
}

}  // namespace quendral::platform
