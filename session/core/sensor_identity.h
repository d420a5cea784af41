#pragma once
// Decoding what the sensor tells about itself: type code, serial number,
// measuring range and firmware version, and the texts shown for them.
#include "session/core/memory_map.h"

#include <cstdint>
#include <string>

// A 16-bit word of the sensor memory, which stores them high byte first.
std::uint16_t WordHighFirst(const std::uint8_t* p);

// "RM31" .. "RM34" give 1 .. 4; anything else 0 (unknown, refused).
std::uint8_t DeviceTypeFromCode(const std::uint8_t code[kTypeCodeLength]);
// The type code of a device type ("RM32" for 2); "" for an unknown type.
std::string TypeCodeText(std::uint8_t deviceType);
// Types 2 and 4 have a second switching output.
bool DeviceHasTwoOutputs(std::uint8_t deviceType);
// Whether a sensor of this type (1..4) has the output.
bool DeviceHasOutput(std::uint8_t deviceType, OutputIndex output);

// "12.345678.9ABC" from the bytes 12 34 56 78 9A BC.
std::string SerialText(const std::uint8_t serial[kSerialLength]);

struct RangeBlock {
    std::uint16_t startWord = 0;  // range start in 0.1 bar; 0xFFFF = not calibrated
    std::uint16_t endWord = 0;    // range end in 0.1 bar
    std::uint16_t rawMin = 0;     // counts at the range start
    std::uint16_t rawMax = 0;     // counts at the range end
    double minBar() const { return startWord * 0.1; }
    double maxBar() const { return endWord * 0.1; }
    bool calibrated() const { return startWord != 0xFFFF; }
};
// Words high byte first: bytes 1-2 start, 3-4 end, 5-6 rawMin, 7-8 rawMax.
RangeBlock DecodeRangeBlock(const std::uint8_t block[kRangeBlockLength]);

// "v1.04r0" from 0x1040: bits 12-15 as one upper-case hex digit, bits 4-11
// as two lower-case, bits 0-3 as one lower-case.
std::string VersionText(std::uint16_t version);

// Sensors from firmware v1.04r0 on, or any that answered the extension
// probe, report the output states along with the pressure ("C"); older
// ones only the pressure ("B").
bool ReportsOutputStates(std::uint16_t firmwareVersion, std::uint8_t versionExtension);

// The state of one output in the live status (4 bits of the state byte).
enum class OutputState { Off, On, NotAvailable };
OutputState OutputStateOf(std::uint8_t nibble);
