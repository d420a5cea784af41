#pragma once
// One adapter's line as seen from the host: line settings, modem lines, CBUS
// pins and the receive queue of bytes that arrive at known times.
#include "sim_zorm42.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace sim {

class Wire {
public:
    // Time of one character on the wire with the current frame:
    // start bit + data bits + parity bit + stop bits at the baud rate.
    std::int64_t ByteTimeUs(std::size_t characters = 1) const;

    // Queues bytes that arrive one after another, the first one a byte time
    // after `startUs`; returns the arrival time of the last one.
    std::int64_t Transmit(std::int64_t startUs, const std::vector<std::uint8_t>& bytes);

    std::size_t ArrivedBy(std::int64_t nowUs) const;   // bytes readable at that time
    std::size_t Queued() const { return rx_.size(); }   // including those still on the way
    std::int64_t ArrivalOf(std::size_t index) const { return rx_[index].timeUs; }
    std::vector<std::uint8_t> Take(std::size_t count);

    // Adds a stretch of time in which the line carried bytes or the device
    // worked on an answer; overlaps with earlier stretches count once.
    void MarkBusy(std::int64_t fromUs, std::int64_t toUs);
    std::int64_t BusyUs() const { return busyUs_; }
    void Purge() { rx_.clear(); }
    void Reset();

    // CBUS2 as the sensor sees it: +1 driven high, -1 driven low, 0 not driven.
    int Cbus2() const;

    LineSettings line;
    bool dtr = false;
    bool rts = false;
    std::uint8_t bitMask = 0;
    std::uint8_t bitMode = 0;
    std::uint32_t readTimeoutMs = 0;   // 0: the D2XX default, no time-out
    std::int64_t hostTxFreeUs = 0;     // the host's transmitter is busy until then
    std::int64_t deviceTxFreeUs = 0;   // the device's transmitter is busy until then

private:
    struct TimedByte {
        std::int64_t timeUs;
        std::uint8_t value;
    };
    std::deque<TimedByte> rx_;  // kept in order of arrival
    std::int64_t busyUs_ = 0;
    std::int64_t busyUntilUs_ = 0;
};

} // namespace sim
