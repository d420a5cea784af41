#pragma once
// The one time source of the device layers. Every wait of the protocol code
// (the pause before a request, the time per expected byte, read time-outs,
// the line sequence, the bootloader's waits) goes through an IClock, so the
// program waits for real while tests run on virtual time that jumps ahead.
#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    // Microseconds since an arbitrary, fixed origin; never goes backwards.
    virtual std::int64_t NowUs() const = 0;
    // Blocks (real clock) or advances time (virtual clock) by us microseconds.
    virtual void SleepUs(std::int64_t us) = 0;

    void SleepMs(std::uint32_t ms) { SleepUs(static_cast<std::int64_t>(ms) * 1000); }
    // Waits until the given point in time; returns at once when it has passed.
    void SleepUntilUs(std::int64_t t)
    {
        const std::int64_t now = NowUs();
        if (t > now)
            SleepUs(t - now);
    }
};

class RealClock final : public IClock {
public:
    std::int64_t NowUs() const override;
    void SleepUs(std::int64_t us) override;
};

// Time moves only when someone sleeps: a sleep returns at once and moves
// the clock ahead by exactly the time asked for.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(std::int64_t startUs = 0) : now_(startUs) {}
    std::int64_t NowUs() const override { return now_; }
    void SleepUs(std::int64_t us) override
    {
        if (us > 0)
            now_ += us;
    }
    void AdvanceUs(std::int64_t us) { SleepUs(us); }

private:
    std::int64_t now_;
};
