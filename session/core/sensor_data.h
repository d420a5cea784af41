#pragma once
// What the main window knows about the connected sensor, in one record.
#include "session/core/memory_map.h"
#include "session/core/switch_settings.h"

#include <array>
#include <cstdint>
#include <string>

// Delays above this are not valid settings and are shown as empty fields.
inline constexpr std::uint16_t kMaxDelayMs = 65000;

struct t_R7TDATA {
    std::uint8_t deviceType = 0;         // 0 = unknown, 1..4 from the type code
    std::uint16_t firmwareVersion = 0;
    std::uint8_t versionExtension = 0;
    std::string serialText;
    double rangeMinBar = 0.0;
    double rangeMaxBar = 0.0;
    double rangeMin = 0.0;               // in the displayed unit
    double rangeMax = 0.0;
    std::uint16_t rawMin = 0;            // counts at the range start
    std::uint16_t rawMax = 0;            // counts at the range end
    std::array<RawSwitchSettings, kOutputCount> rawSettings{};
};
