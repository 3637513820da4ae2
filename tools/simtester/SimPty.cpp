#include "simtester/SimPty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/SerialPort.h"

namespace quendral::simtester {

std::unique_ptr<PtyEndpoint> PtyEndpoint::Open(std::string& error) {
    std::unique_ptr<PtyEndpoint> pty(new PtyEndpoint);
    pty->master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (pty->master_ < 0 || ::grantpt(pty->master_) != 0 || ::unlockpt(pty->master_) != 0) {
        error = std::string("no pseudo-terminal: ") + std::strerror(errno);
        return nullptr;
    }
    char name[256] = {};
    if (::ptsname_r(pty->master_, name, sizeof name) != 0) {
        error = std::string("ptsname: ") + std::strerror(errno);
        return nullptr;
    }
    pty->slavePath_ = name;
    pty->slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (pty->slave_ < 0) {
        error = pty->slavePath_ + ": " + std::strerror(errno);
        return nullptr;
    }
    // Raw from the start: no echo, no line editing, no CR/LF translation,
    // whatever the program does or does not set.
    if (!platform::setTerminalRaw(pty->slave_, 9600)) {
        error = pty->slavePath_ + ": raw mode refused";
        return nullptr;
    }
    return pty;
}

PtyEndpoint::~PtyEndpoint() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void RunRealTime(SimTester& tester, int masterFd, const std::atomic<bool>& stop, int idleMs) {
    while (!stop.load()) {
        tester.Pump();
        int timeout = idleMs;
        const std::int64_t due = tester.NextDueMs();
        // The tester's clock is the caller's; the wait is only a bound.
        if (due >= 0) timeout = 1;
        pollfd p{masterFd, POLLIN, 0};
        ::poll(&p, 1, std::max(timeout, 0));
    }
}

}  // namespace quendral::simtester
