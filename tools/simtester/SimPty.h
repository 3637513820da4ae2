#pragma once
// The pseudo-terminal the simulated tester sits behind, and the loop that
// runs a tester on real time.
#include <atomic>
#include <memory>
#include <string>

#include "simtester/SimTester.h"

namespace quendral::simtester {

// A pseudo-terminal pair. The tester uses the master side; the program opens
// the slave path like any serial port. The slave side is kept open here as
// well, so the pair survives the program closing and reopening the port
// between operations (the last close would otherwise hang the line up).
class PtyEndpoint {
  public:
    // nullptr (with `error`) when the system gives no pseudo-terminal.
    static std::unique_ptr<PtyEndpoint> Open(std::string& error);
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    int MasterFd() const { return master_; }
    const std::string& SlavePath() const { return slavePath_; }

  private:
    PtyEndpoint() = default;
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

// Pumps the tester on real time until `stop` is set: waits for input or for
// the next output that falls due, at most `idleMs` at a time.
void RunRealTime(SimTester& tester, int masterFd, const std::atomic<bool>& stop, int idleMs = 5);

}  // namespace quendral::simtester
