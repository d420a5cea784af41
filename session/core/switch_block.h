#pragma once
// The 11-byte settings block of a switching output in the sensor memory and
// its conversion into the values the settings page shows.
#include "session/core/memory_map.h"
#include "session/core/sensor_data.h"

#include <cstdint>

// Byte 1 mode, byte 2 least distance, then four words high byte first.
RawSwitchSettings DecodeSwitchBlock(const std::uint8_t block[kSwitchBlockLength]);

// Counts to pressures of the displayed unit (a stored point of 0 is "no
// value"), delays above 65000 and modes above 3 to their no-value markers.
// The points are not rounded to the displayed decimals. On a sensor whose
// range ends share one count the points cannot be converted and become "no
// value" rather than inf or nan.
SwitchSettings RawToSettings(const RawSwitchSettings& raw, double rangeMin, double rangeMax,
                             std::uint16_t rawMin, std::uint16_t rawMax);

// The mode list shows mode + 1 for modes 0..3, its empty first entry else.
int ModeListIndex(std::uint8_t mode);
// Modes 2 and 3 are window functions: their points are "Fenster High/Low".
bool IsWindowMode(std::uint8_t mode);
