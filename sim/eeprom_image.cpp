/*
 * Builds the simulated sensor's memory from a profile. Area 0 starts as all 0xFF and then receives
 * fixed header bytes, the serial, the type code, the range block and the output settings blocks,
 * with a 16-bit checksum written last; area 2 is filled with a generated pattern. Word and PutWord
 * read and write high byte first and do nothing past the end of area 0. The checksum is the sum of
 * every byte before kChecksum, so after any change to area 0, ChecksumValid is false until
 * UpdateChecksum runs.
 */
#include "eeprom_image.h"

namespace sim {

int OutputCount(const SimProfile& profile)
{
    // An explicit 1 or 2 wins. Otherwise the type codes RM31 and RM33 have one output and every
    // other code two; outputs 0 with "RM35" gives 2.
    if (profile.outputs == 1 || profile.outputs == 2)
        return profile.outputs;
    return (profile.typeCode == "RM31" || profile.typeCode == "RM33") ? 1 : 2;
}

EepromImage::EepromImage(const SimProfile& p)
{
    // A factory-fresh EEPROM reads 0xFF where nothing was programmed.
    area0_.fill(0xFF);
    area0_[layout::kLayoutVersion] = 0x01;
    area0_[layout::kLayoutVersion + 1] = 0x02;
    for (std::size_t i = 0; i < p.serial.size(); ++i)
        area0_[layout::kSerial + i] = p.serial[i];
    // Production date (week, year) and line between serial and type code.
    area0_[0x08] = 0x17;
    area0_[0x09] = 0x24;
    area0_[0x0A] = 0x03;
    area0_[0x0B] = 0x00;
    // Padded with spaces to four bytes and cut after four: "RM3" is stored as R, M, 3, 0x20.
    for (std::size_t i = 0; i < 4; ++i)
        area0_[layout::kTypeCode + i] = i < p.typeCode.size() ? static_cast<std::uint8_t>(p.typeCode[i]) : 0x20;

    const std::uint16_t r = layout::kRangeBlock;
    area0_[r] = 0x00;
    // An uncalibrated profile stores 0xFFFF as the range start.
    PutWord(r + 1, p.calibrated ? p.rangeStart : 0xFFFF);
    PutWord(r + 3, p.rangeEnd);
    PutWord(r + 5, p.rawMin);
    PutWord(r + 7, p.rawMax);
    // Temperature compensation coefficients the program does not read.
    const std::uint8_t tc[5] = {0x00, 0x1C, 0x03, 0xE8, 0x00};
    for (int i = 0; i < 5; ++i)
        area0_[r + 9 + static_cast<std::uint16_t>(i)] = tc[i];

    PutSettings(layout::kCurrent1, p.current[0]);
    PutSettings(layout::kFactory1, p.factory[0]);
    // Otherwise the output-2 blocks keep their factory 0xFF bytes.
    const bool output2Programmed = p.output2Blocks == Output2Blocks::Programmed ||
                                   (p.output2Blocks == Output2Blocks::ByOutputs && OutputCount(p) == 2);
    if (output2Programmed) {
        PutSettings(layout::kCurrent2, p.current[1]);
        PutSettings(layout::kFactory2, p.factory[1]);
    }

    for (std::size_t i = 0; i < area2_.size(); ++i)
        area2_[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);  // calibration table
    // Runs last so that the sum covers every byte set above.
    UpdateChecksum();
}

std::uint16_t EepromImage::Word(std::uint16_t a) const
{
    // The word must fit wholly inside area 0: reading at 0x1FF gives 0xFFFF, and writing there is
    // ignored.
    if (a + 1u >= area0_.size())
        return 0xFFFF;
    return static_cast<std::uint16_t>(area0_[a] << 8 | area0_[a + 1u]);
}

void EepromImage::PutWord(std::uint16_t a, std::uint16_t v)
{
    if (a + 1u >= area0_.size())
        return;
    area0_[a] = static_cast<std::uint8_t>(v >> 8);
    area0_[a + 1u] = static_cast<std::uint8_t>(v & 0xFF);
}

SimOutputSettings EepromImage::Settings(std::uint16_t b) const
{
    SimOutputSettings s;
    // An eleven-byte block: byte 0 is written as 0 and not read back, then mode, minDistance, and
    // four big-endian words at +3, +5, +7 and +9.
    s.mode = area0_[b + 1u];
    s.minDistance = area0_[b + 2u];
    s.switchPoint = Word(static_cast<std::uint16_t>(b + 3));
    s.resetPoint = Word(static_cast<std::uint16_t>(b + 5));
    s.switchDelay = Word(static_cast<std::uint16_t>(b + 7));
    s.resetDelay = Word(static_cast<std::uint16_t>(b + 9));
    return s;
}

void EepromImage::PutSettings(std::uint16_t b, const SimOutputSettings& s)
{
    area0_[b] = 0x00;
    area0_[b + 1u] = s.mode;
    area0_[b + 2u] = s.minDistance;
    PutWord(static_cast<std::uint16_t>(b + 3), s.switchPoint);
    PutWord(static_cast<std::uint16_t>(b + 5), s.resetPoint);
    PutWord(static_cast<std::uint16_t>(b + 7), s.switchDelay);
    PutWord(static_cast<std::uint16_t>(b + 9), s.resetDelay);
}

std::uint16_t EepromImage::ComputeChecksum() const
{
    // Wraps modulo 65536 over bytes 0x000 to 0x1FD.
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < layout::kChecksum; ++i)
        sum = static_cast<std::uint16_t>(sum + area0_[i]);
    return sum;
}

void EepromImage::UpdateChecksum() { PutWord(layout::kChecksum, ComputeChecksum()); }

bool EepromImage::ChecksumValid() const { return Word(layout::kChecksum) == ComputeChecksum(); }

} // namespace sim
