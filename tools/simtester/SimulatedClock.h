#pragma once
// Virtual time for tests that run the program's link against simulated
// testers on real pseudo-terminals in one thread: whenever the link waits,
// the testers read what it sent and answer, and time moves on at once. The
// kernel hands pseudo-terminal bytes over synchronously to a reader, so the
// whole exchange is deterministic.
#include <cstdint>
#include <vector>

#include "platform/Clock.h"

namespace quendral::simtester {

class SimTester;

class SimulatedClock : public platform::Clock {
  public:
    explicit SimulatedClock(std::int64_t startMs = 0) : nowMs_(startMs) {}
    std::int64_t nowMs() const override { return nowMs_; }
    // The testers act at the start of the wait and again at its end.
    void sleepMs(std::int64_t durationMs) override;
    void AddTester(SimTester& tester) { testers_.push_back(&tester); }
    void PumpTesters();

  private:
    std::int64_t nowMs_;
    std::vector<SimTester*> testers_;
};

}  // namespace quendral::simtester
