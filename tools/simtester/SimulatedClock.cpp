/*
 * Advances virtual time during a wait, letting each registered tester pump before and after the
 * jump.
 */
#include "simtester/SimulatedClock.h"

#include "simtester/SimTester.h"

namespace quendral::simtester {

void SimulatedClock::PumpTesters() {
    for (SimTester* t : testers_)
        t->Pump();
}

void SimulatedClock::sleepMs(std::int64_t durationMs) {
    PumpTesters();
    // Zero or negative waits leave time unchanged.
    if (durationMs > 0) nowMs_ += durationMs;
    PumpTesters();
}

}  // namespace quendral::simtester
