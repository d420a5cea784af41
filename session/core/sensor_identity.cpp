/*
 * Decodes the fixed-size byte fields a sensor reports about itself: a device type from 1 to 4, the
 * serial text, the range block, the version text and the output states. They are free functions
 * with no shared state, and for types 1..4 TypeCodeText reverses DeviceTypeFromCode.
 */
#include "session/core/sensor_identity.h"

#include "shell/core/hex_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::uint8_t DeviceTypeFromCode(const std::uint8_t code[kTypeCodeLength])
{
    if (code[0] != 'R' || code[1] != 'M' || code[2] != '3')
        return 0;
    switch (code[3]) {
    case '1': return 1;
    case '2': return 2;
    case '3': return 3;
    case '4': return 4;
    default: return 0;
    }
}

std::string TypeCodeText(std::uint8_t deviceType)
{
    if (deviceType < 1 || deviceType > 4)
        return std::string();
    return std::string("RM3") + static_cast<char>('0' + deviceType);
}

bool DeviceHasTwoOutputs(std::uint8_t deviceType)
{
    return deviceType == 2 || deviceType == 4;
}

bool DeviceHasOutput(std::uint8_t deviceType, OutputIndex output)
{
    // Every known type has the first output. Any other index counts as the second, which only
    // types 2 and 4 have; type 0 has none.
    if (output == OutputIndex::First())
        return deviceType >= 1 && deviceType <= 4;
    return DeviceHasTwoOutputs(deviceType);
}

std::string SerialText(const std::uint8_t s[kSerialLength])
{
    return HexByteText(s[0]) + "." + HexByteText(s[1]) + HexByteText(s[2]) + HexByteText(s[3]) + "."
           + HexByteText(s[4]) + HexByteText(s[5]);
}

std::uint16_t WordHighFirst(const std::uint8_t* p)
{
    // Bytes 0x12 0x34 give 0x1234.
    return static_cast<std::uint16_t>(p[0] * 256 + p[1]);
}

RangeBlock DecodeRangeBlock(const std::uint8_t b[kRangeBlockLength])
{
    RangeBlock r;
    // Byte 0 of the block is not decoded.
    r.startWord = WordHighFirst(b + 1);
    r.endWord = WordHighFirst(b + 3);
    r.rawMin = WordHighFirst(b + 5);
    r.rawMax = WordHighFirst(b + 7);
    return r;
}

std::string VersionText(std::uint16_t v)
{
    char buffer[16];
    // 0x2A53 gives "v2.a5r3"; the longest possible text has seven characters.
    std::snprintf(buffer, sizeof buffer, "v%01X.%02xr%01x", static_cast<unsigned>((v >> 12) & 0x0F),
                  static_cast<unsigned>((v >> 4) & 0xFF), static_cast<unsigned>(v & 0x0F));
    return buffer;
}

bool ReportsOutputStates(std::uint16_t firmwareVersion, std::uint8_t versionExtension)
{
    return firmwareVersion >= 0x1040 || versionExtension != 0;
}

OutputState OutputStateOf(std::uint8_t nibble)
{
    // Only the low four bits count, so output 2's nibble must be shifted down before the call;
    // values 2 to 15 all mean not available.
    switch (nibble & 0x0F) {
    case 0: return OutputState::Off;
    case 1: return OutputState::On;
    default: return OutputState::NotAvailable;
    }
}
