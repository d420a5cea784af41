#include "answer_wait.h"

#include "Cftdi_mrt.h"
#include "clock/clock.h"

#include <algorithm>

void AwaitAnswer(CFTDI_MRT& adapter, IClock& clock, std::uint32_t expectedBytes, std::uint32_t classicWaitMs,
                 ExchangeMode mode)
{
    const std::int64_t waitUs = static_cast<std::int64_t>(classicWaitMs) * 1000;
    if (mode == ExchangeMode::Classic) {
        clock.SleepUs(waitUs);
        return;
    }
    const std::int64_t deadline = clock.NowUs() + waitUs;
    for (;;) {
        // A failing status query is not taken as the end: the caller asks
        // again after the wait and decides then, exactly as in classic mode.
        std::uint32_t waiting = 0;
        if (adapter.GetRxCount(waiting) == adapter_code::Ok && waiting >= expectedBytes)
            return;
        const std::int64_t now = clock.NowUs();
        if (now >= deadline)
            return;
        clock.SleepUs(std::min(kAnswerPollUs, deadline - now));
    }
}
