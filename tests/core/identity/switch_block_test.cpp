// The settings block of one output and its conversion for the page.
#include "session/core/switch_block.h"

#include <gtest/gtest.h>

namespace {

// Output 1 keeps its blocks at 0x90 (current) and 0xA0 (factory), output 2
// at 0xB0 and 0xC0; there is no third output to address.
TEST(SwitchBlock, MemoryMapOfTheOutputs)
{
    EXPECT_EQ(CurrentBlock(OutputIndex::First()), 0x90);
    EXPECT_EQ(FactoryBlock(OutputIndex::First()), 0xA0);
    EXPECT_EQ(CurrentBlock(OutputIndex::Second()), 0xB0);
    EXPECT_EQ(FactoryBlock(OutputIndex::Second()), 0xC0);
    EXPECT_EQ(OutputIndex::FromNumber(1), OutputIndex::First());
    EXPECT_EQ(OutputIndex::FromNumber(2), OutputIndex::Second());
    EXPECT_EQ(OutputIndex::First().Other(), OutputIndex::Second());
    for (int refused : {0, 3, -1, 101})
        EXPECT_EQ(OutputIndex::FromNumber(refused), std::nullopt) << refused;
    EXPECT_EQ(OutputIndex::FromSlot(2), std::nullopt);
}

// Range 0..10.0 bar on counts 1000..11000; block 00 00 0C 17 70 15 7C 07 D0 00 64.
TEST(SwitchBlock, WorkedExample)
{
    const std::uint8_t block[11] = {0x00, 0x00, 0x0C, 0x17, 0x70, 0x15, 0x7C, 0x07, 0xD0, 0x00, 0x64};
    const RawSwitchSettings raw = DecodeSwitchBlock(block);
    EXPECT_EQ(raw.mode, 0);
    EXPECT_EQ(raw.minDistance, 12);
    EXPECT_EQ(raw.switchPoint, 6000);
    EXPECT_EQ(raw.resetPoint, 5500);
    EXPECT_EQ(raw.switchDelay, 2000);
    EXPECT_EQ(raw.resetDelay, 100);

    const SwitchSettings bar = RawToSettings(raw, 0.0, 10.0, 1000, 11000);
    EXPECT_DOUBLE_EQ(bar.switchPoint, 5.0);
    EXPECT_DOUBLE_EQ(bar.resetPoint, 4.5);
    EXPECT_EQ(bar.mode, 0);
    const SwitchSettings psi = RawToSettings(raw, 0.0, 10.0 * 14.50377377, 1000, 11000);
    EXPECT_NEAR(psi.switchPoint, 72.51886885, 1e-9);  // not rounded to the displayed decimals
}

TEST(SwitchBlock, NoValueMarkers)
{
    RawSwitchSettings raw;  // as erased: all 0xFF
    raw.switchPoint = 0;    // "no value"
    raw.switchDelay = 65000;
    SwitchSettings s = RawToSettings(raw, 0.0, 10.0, 1000, 11000);
    EXPECT_EQ(s.mode, kNoMode);
    EXPECT_EQ(s.switchPoint, kNoPoint);
    EXPECT_DOUBLE_EQ(s.resetPoint, 64.535);
    EXPECT_EQ(s.switchDelay, 65000);
    EXPECT_EQ(s.resetDelay, kNoDelay);

    raw.mode = 4;
    raw.resetDelay = 65001;
    s = RawToSettings(raw, 0.0, 10.0, 1000, 1000);  // range ends on one count
    EXPECT_EQ(s.mode, kNoMode);
    EXPECT_EQ(s.resetPoint, kNoPoint);
    EXPECT_EQ(s.resetDelay, kNoDelay);
}

TEST(SwitchBlock, ModeList)
{
    EXPECT_EQ(ModeListIndex(0), 1);
    EXPECT_EQ(ModeListIndex(3), 4);
    EXPECT_EQ(ModeListIndex(4), 0);
    EXPECT_EQ(ModeListIndex(0xFF), 0);
    EXPECT_FALSE(IsWindowMode(1));
    EXPECT_TRUE(IsWindowMode(2));
    EXPECT_TRUE(IsWindowMode(3));
}

} // namespace
