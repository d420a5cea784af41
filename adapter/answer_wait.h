#pragma once
// How an exchange waits for the answer to the request it has just written,
// for the sensor protocol and the bootloader alike.
//
// Classic: a fixed wait per expected byte, whatever the line does; this is
// how the program has always timed its exchanges, and it stays the default.
// Fast: the same wait is only the upper bound. The receive queue is polled
// through the clock and the wait ends as soon as the expected number of
// bytes (echo and answer) is there. A short, missing or late answer runs
// into the bound and is then read exactly as in classic mode, so both modes
// give the same result codes; only a complete answer is read earlier.
#include <cstdint>

class CFTDI_MRT;
class IClock;

enum class ExchangeMode {
    Classic,
    Fast,
};

// The fast mode looks at the receive queue this often. Every sleep of the
// polling is at most this long; every other wait of the protocols is 10 ms
// or more.
inline constexpr std::int64_t kAnswerPollUs = 1000;

void AwaitAnswer(CFTDI_MRT& adapter, IClock& clock, std::uint32_t expectedBytes, std::uint32_t classicWaitMs,
                 ExchangeMode mode);
