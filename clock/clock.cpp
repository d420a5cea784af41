/*
 * Real clock: monotonic microseconds from the steady clock, and sleeps that block the calling
 * thread.
 */
#include "clock.h"

#include <chrono>
#include <thread>

std::int64_t RealClock::NowUs() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::SleepUs(std::int64_t us)
{
    // Zero or negative waits return at once, matching the virtual clock.
    if (us > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}
