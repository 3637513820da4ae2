/*
 * Gives real monotonic time from std::chrono::steady_clock, truncated to whole milliseconds; a
 * zero or negative sleep returns at once without waiting.
 */
#include "platform/Clock.h"

#include <thread>

namespace quendral::platform {

std::int64_t SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepMs(std::int64_t durationMs) {
    if (durationMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(durationMs));
}

}  // namespace quendral::platform
