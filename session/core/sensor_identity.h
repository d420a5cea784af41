#pragma once
// Decoding what the sensor tells about itself: type code, serial number,
// measuring range and firmware version, and the texts shown for them.
#include <cstdint>
#include <optional>
#include <string>

// Sensor memory area 0: where the identity data lie and how long they are.
inline constexpr std::uint16_t kTypeCodeAddress = 0x0C;
inline constexpr int kTypeCodeLength = 4;
inline constexpr std::uint16_t kSerialAddress = 0x02;
inline constexpr int kSerialLength = 6;
inline constexpr std::uint16_t kRangeBlockAddress = 0x50;
inline constexpr int kRangeBlockLength = 14;

// A 16-bit word of the sensor memory, which stores them high byte first.
std::uint16_t WordHighFirst(const std::uint8_t* p);

// "RM31" .. "RM34" give 1 .. 4; anything else 0 (unknown, refused).
std::uint8_t DeviceTypeFromCode(const std::uint8_t code[kTypeCodeLength]);
// Types 2 and 4 have a second switching output.
bool DeviceHasTwoOutputs(std::uint8_t deviceType);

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

// One decimal for spans below 100 bar, none otherwise; the bar values
// decide, whatever unit is shown.
int DecimalsForRange(double rangeMinBar, double rangeMaxBar);

// "v1.04r0" from 0x1040: bits 12-15 as one upper-case hex digit, bits 4-11
// as two lower-case, bits 0-3 as one lower-case.
std::string VersionText(std::uint16_t version);

// Sensors from firmware v1.04r0 on, or any that answered the extension
// probe, report the output states along with the pressure ("C"); older
// ones only the pressure ("B").
bool ReportsOutputStates(std::uint16_t firmwareVersion, std::uint8_t versionExtension);

// The text of a pressure with 0 to 3 decimals (any other count: none),
// always with "." as the decimal separator, like printf's "%.Nf".
std::string FormatPressure(double value, int decimals);

// (raw - rawMin) * (rangeMax - rangeMin) / (rawMax - rawMin) + rangeMin, with
// the count differences as signed integers and the product formed before
// the division. Empty when rawMax equals rawMin or the result is not a
// finite number, so that no caller ever shows inf or nan.
std::optional<double> CountsToPressure(std::int32_t raw, std::uint16_t rawMin, std::uint16_t rawMax,
                                       double rangeMin, double rangeMax);

// The state of one output in the live status (4 bits of the state byte).
enum class OutputState { Off, On, NotAvailable };
OutputState OutputStateOf(std::uint8_t nibble);
