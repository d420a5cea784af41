/*
 * Decodes the 11-byte settings block of an output into counts and converts those counts into the
 * values the settings page shows, turning each raw field outside its valid values into its
 * no-value marker.
 */
#include "session/core/switch_block.h"

#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"

namespace {
double PointOf(std::uint16_t counts, double rangeMin, double rangeMax, std::uint16_t rawMin,
               std::uint16_t rawMax)
{
    // A stored 0 means unset; a conversion with no result, as on a zero-width count range, also
    // yields kNoPoint.
    if (counts == 0)
        return kNoPoint;
    return CountsToPressure(counts, rawMin, rawMax, rangeMin, rangeMax).value_or(kNoPoint);
}

std::uint16_t DelayOf(std::uint16_t ms)
{
    return ms <= kMaxDelayMs ? ms : kNoDelay;
}
} // namespace

RawSwitchSettings DecodeSwitchBlock(const std::uint8_t b[kSwitchBlockLength])
{
    RawSwitchSettings r;
    // Byte 0 of the block is not read.
    r.mode = b[1];
    r.minDistance = b[2];
    r.switchPoint = WordHighFirst(b + 3);
    r.resetPoint = WordHighFirst(b + 5);
    r.switchDelay = WordHighFirst(b + 7);
    r.resetDelay = WordHighFirst(b + 9);
    return r;
}

SwitchSettings RawToSettings(const RawSwitchSettings& raw, double rangeMin, double rangeMax,
                             std::uint16_t rawMin, std::uint16_t rawMax)
{
    SwitchSettings s;
    s.switchPoint = PointOf(raw.switchPoint, rangeMin, rangeMax, rawMin, rawMax);
    s.resetPoint = PointOf(raw.resetPoint, rangeMin, rangeMax, rawMin, rawMax);
    s.switchDelay = DelayOf(raw.switchDelay);
    s.resetDelay = DelayOf(raw.resetDelay);
    s.mode = raw.mode < 4 ? raw.mode : kNoMode;
    return s;
}

int ModeListIndex(std::uint8_t mode)
{
    // Mode 2 gives list entry 3; 0xFF or any other mode above 3 gives the empty entry 0.
    return mode < 4 ? mode + 1 : 0;
}

bool IsWindowMode(std::uint8_t mode)
{
    return mode == 2 || mode == 3;
}
