#pragma once
// The sensor memory (area 0, a 512-byte EEPROM) as this program uses it:
// where the identity data lie, where each output's settings blocks lie, and
// the index of a switching output.
#include <cstddef>
#include <cstdint>
#include <optional>

// The memory area every read and write of this program addresses.
inline constexpr int kSensorMemoryArea = 0;

// Identity data.
inline constexpr std::uint16_t kSerialAddress = 0x02;
inline constexpr int kSerialLength = 6;
inline constexpr std::uint16_t kTypeCodeAddress = 0x0C;
inline constexpr int kTypeCodeLength = 4;
inline constexpr std::uint16_t kRangeBlockAddress = 0x50;
inline constexpr int kRangeBlockLength = 14;

// Every settings block (current and factory, either output) is this long.
inline constexpr int kSwitchBlockLength = 11;

// The sensor has at most two switching outputs.
inline constexpr std::size_t kOutputCount = 2;

// One switching output: 1 ("Schaltausgang 1") or 2. There is no way to make
// a third one: a number or slot outside the two is refused, never folded
// onto an existing output.
class OutputIndex {
public:
    static constexpr OutputIndex First() { return OutputIndex(0); }
    static constexpr OutputIndex Second() { return OutputIndex(1); }
    // From the output's number as people count it (1 or 2).
    static constexpr std::optional<OutputIndex> FromNumber(int number)
    {
        if (number == 1 || number == 2)
            return OutputIndex(number - 1);
        return std::nullopt;
    }
    // From the slot of a per-output array (0 or 1).
    static constexpr std::optional<OutputIndex> FromSlot(std::size_t slot)
    {
        if (slot < kOutputCount)
            return OutputIndex(static_cast<int>(slot));
        return std::nullopt;
    }

    constexpr int Number() const { return slot_ + 1; }
    constexpr std::size_t Slot() const { return static_cast<std::size_t>(slot_); }
    constexpr OutputIndex Other() const { return OutputIndex(1 - slot_); }

    constexpr bool operator==(const OutputIndex&) const = default;

private:
    constexpr explicit OutputIndex(int slot) : slot_(slot) {}
    int slot_;
};

// Both outputs, first to second, for loops over them.
inline constexpr OutputIndex kOutputs[kOutputCount] = {OutputIndex::First(), OutputIndex::Second()};

// The settings the output works with now, and the ones it left the factory with.
constexpr std::uint16_t CurrentBlock(OutputIndex o)
{
    return o == OutputIndex::First() ? 0x90 : 0xB0;
}
constexpr std::uint16_t FactoryBlock(OutputIndex o)
{
    return o == OutputIndex::First() ? 0xA0 : 0xC0;
}
