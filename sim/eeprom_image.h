#pragma once
// The sensor's memory: area 0 (the 512-byte EEPROM) and area 2 (128 bytes of
// production data), built from a profile, with the layout the program reads.
#include "sim_profile.h"

#include <array>
#include <cstdint>

namespace sim {

namespace layout {
constexpr std::uint16_t kLayoutVersion = 0x00;
constexpr std::uint16_t kSerial = 0x02;
constexpr std::uint16_t kTypeCode = 0x0C;
constexpr std::uint16_t kRangeBlock = 0x50;
constexpr std::uint16_t kCurrent1 = 0x90;
constexpr std::uint16_t kFactory1 = 0xA0;
constexpr std::uint16_t kCurrent2 = 0xB0;
constexpr std::uint16_t kFactory2 = 0xC0;
constexpr std::uint16_t kChecksum = 0x1FE;  // high byte, low byte at 0x1FF
constexpr std::size_t kArea0Size = 512;
constexpr std::size_t kArea2Size = 128;
} // namespace layout

class EepromImage {
public:
    explicit EepromImage(const SimProfile& profile);

    std::array<std::uint8_t, layout::kArea0Size>& Area0() { return area0_; }
    const std::array<std::uint8_t, layout::kArea0Size>& Area0() const { return area0_; }
    std::array<std::uint8_t, layout::kArea2Size>& Area2() { return area2_; }
    const std::array<std::uint8_t, layout::kArea2Size>& Area2() const { return area2_; }

    std::uint16_t Word(std::uint16_t address) const;   // high byte first
    void PutWord(std::uint16_t address, std::uint16_t value);

    SimOutputSettings Settings(std::uint16_t blockAddress) const;
    void PutSettings(std::uint16_t blockAddress, const SimOutputSettings& s);
    static std::uint16_t CurrentBlock(int output) { return output == 2 ? layout::kCurrent2 : layout::kCurrent1; }
    static std::uint16_t FactoryBlock(int output) { return output == 2 ? layout::kFactory2 : layout::kFactory1; }

    std::uint16_t RawMin() const { return Word(layout::kRangeBlock + 5); }
    std::uint16_t RawMax() const { return Word(layout::kRangeBlock + 7); }

    std::uint16_t ComputeChecksum() const;   // 16-bit sum of 0x000..0x1FD
    void UpdateChecksum();
    bool ChecksumValid() const;

private:
    std::array<std::uint8_t, layout::kArea0Size> area0_{};
    std::array<std::uint8_t, layout::kArea2Size> area2_{};
};

// Number of switching outputs the profile's sensor has.
int OutputCount(const SimProfile& profile);

} // namespace sim
