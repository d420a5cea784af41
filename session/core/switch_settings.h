#pragma once
// The two records of one switching output: the sensor's image in counts and
// the settings page's values in the displayed unit. Index 0 of each pair the
// window holds is output 1 ("Schaltausgang 1"), index 1 output 2.
#include <cstdint>

// As read from the sensor's 11-byte settings block (bytes 1 to 10).
struct RawSwitchSettings {
    std::uint8_t mode = 0xFF;        // 0..3; 0xFF = output not available
    std::uint8_t minDistance = 0xFF; // least switch-minus-reset distance, in counts
    std::uint16_t switchPoint = 0xFFFF;
    std::uint16_t resetPoint = 0xFFFF;
    std::uint16_t switchDelay = 0xFFFF; // ms
    std::uint16_t resetDelay = 0xFFFF;  // ms

    bool operator==(const RawSwitchSettings&) const = default;
};

// Whether two images hold the same written values: everything but the least
// distance, which is the sensor's own and is never written.
inline bool SameWrittenValues(const RawSwitchSettings& a, const RawSwitchSettings& b)
{
    return a.mode == b.mode && a.switchPoint == b.switchPoint && a.resetPoint == b.resetPoint
           && a.switchDelay == b.switchDelay && a.resetDelay == b.resetDelay;
}

// No-value markers of SwitchSettings.
inline constexpr std::uint8_t kNoMode = 0xFF;
inline constexpr double kNoPoint = -100000000.0;
inline constexpr std::uint16_t kNoDelay = 0xFFFF;

// What the settings page shows and edits for one output.
struct SwitchSettings {
    std::uint8_t mode = kNoMode;  // 0..3: hysteresis NO/NC, window NO/NC
    double switchPoint = kNoPoint; // in the displayed unit; upper window limit
    double resetPoint = kNoPoint;  // lower window limit
    std::uint16_t switchDelay = kNoDelay; // ms; above 65000 shows as empty
    std::uint16_t resetDelay = kNoDelay;

    bool operator==(const SwitchSettings&) const = default;
};
