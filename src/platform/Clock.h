#pragma once
// Monotonic time for every time-out of the program. Code measures elapsed time
// on a Clock and waits through it, so tests can run it on virtual time.
#include <chrono>
#include <cstdint>

namespace quendral::platform {

class Clock {
public:
    using Duration = std::chrono::milliseconds;
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start; never goes back.
    virtual std::int64_t nowMs() const = 0;
    virtual void sleepMs(std::int64_t durationMs) = 0;
};

class SteadyClock : public Clock {
public:
    std::int64_t nowMs() const override;
    void sleepMs(std::int64_t durationMs) override;
};

// Virtual time: sleeping advances the clock at once.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs = 0) : nowMs_(startMs) {}
    std::int64_t nowMs() const override { return nowMs_; }
    void sleepMs(std::int64_t durationMs) override {
        if (durationMs > 0) nowMs_ += durationMs;
    }
    void advanceMs(std::int64_t durationMs) { sleepMs(durationMs); }

private:
    std::int64_t nowMs_;
};

// The Windows program kept its time-outs as fractions of a day; this converts
// one such fraction to whole milliseconds (rounded to nearest).
constexpr std::int64_t dayFractionToMs(double dayFraction) {
    const double ms = dayFraction * 86400000.0;
    return static_cast<std::int64_t>(ms + (ms >= 0 ? 0.5 : -0.5));
}

}  // namespace quendral::platform
