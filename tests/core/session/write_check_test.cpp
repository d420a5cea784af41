// The order and outcome of the write checks, on the worked sensor: range 0 to
// 10.0 bar on counts 1000 to 11000, minDistance 12, output 1 of a type 2.
#include "session/core/write_check.h"

#include <gtest/gtest.h>

namespace {

using Id = WriteMessageId;

WriteFields Worked()
{
    // The fields fill setpoint, resetpoint, switch delay, reset delay, mode text and mode list
    // entry, in that order. The cases below show that a list entry of 0 is refused as InvalidMode,
    // while entry 1 with stored mode 0 is accepted as mode 0.
    return WriteFields{"5.0", "4.5", "2000", "100", "Hysteresefunktion, Schließer", 1};
}

// The range 0 to 10.0 bar is mapped onto counts 1000 to 11000, so one bar is 1000 counts. The
// worked points 5.0 and 4.5 therefore become 6000 and 5500, which are 500 counts apart, well above
// minDistance 12.
WriteContext Sensor()
{
    WriteContext c;
    // Type 2 offers the first output. The cases expect OutputUnavailable for the second output on
    // type 1, and for any output on type 0.
    c.output = OutputIndex::First();
    c.deviceType = 2;
    // When this value is 0xFF on a missing output, one case expects a second OutputUnavailable
    // message.
    c.justRead.mode = 0;
    c.justRead.minDistance = 12;
    // The message flag follows storedMode, not modeEntry. With storedMode 3 the SwitchBelowReset
    // message carries true, and with storedMode 0 it carries false even if modeEntry is 3.
    c.storedMode = 0;
    c.rangeMin = 0.0;
    c.rangeMax = 10.0;
    c.rawMin = 1000;
    c.rawMax = 11000;
    return c;
}

TEST(WriteCheck, WorkedExamplePassesAndConvertsToTheWorkedCounts)
{
    const auto r = CheckWrite(Worked(), Sensor());
    ASSERT_TRUE(r.Passed());
    EXPECT_EQ(r.accepted.mode, 0);
    EXPECT_EQ(r.accepted.switchPoint, 5.0);
    EXPECT_EQ(r.accepted.resetPoint, 4.5);
    EXPECT_EQ(r.accepted.switchDelay, 2000);
    EXPECT_EQ(r.accepted.resetDelay, 100);

    // SettingsToRaw writes into an existing block, so minDistance is set beforehand to show that
    // the call leaves it alone.
    RawSwitchSettings raw;
    raw.minDistance = 12;
    SettingsToRaw(r.accepted, 0.0, 10.0, 1000, 11000, raw);
    EXPECT_EQ(raw.mode, 0);
    EXPECT_EQ(raw.minDistance, 12); // untouched
    // The count is 1000 + (5.0 - 0) / (10.0 - 0) * (11000 - 1000), which is 6000. The reset point
    // 4.5 gives 5500 the same way.
    EXPECT_EQ(raw.switchPoint, 6000);
    EXPECT_EQ(raw.resetPoint, 5500);
    EXPECT_EQ(raw.switchDelay, 2000);
    EXPECT_EQ(raw.resetDelay, 100);
}

// Each case only changes a fresh copy of the worked fields and sensor. The whole messages vector
// is compared, so the order and the number of messages both matter.
struct Case {
    const char* name;
    void (*change)(WriteFields&, WriteContext&);
    std::vector<WriteMessage> expected; // empty: passes
};

TEST(WriteCheck, FirstFailingCheckDecides)
{
    const Case cases[] = {
        {"blanks only are text, not a number",
         [](WriteFields& f, WriteContext&) { f.setpoint = "  "; },
         {{Id::NotNumeric, "  ", false}}},
        {"decimal comma", [](WriteFields& f, WriteContext&) { f.setpoint = "7,5"; }, {}},
        {"thousands separator refused",
         [](WriteFields& f, WriteContext&) { f.resetpoint = "1.234,5"; },
         {{Id::NotNumeric, "1.234,5", false}}},
        {"range ends included",
         [](WriteFields& f, WriteContext&) { f.setpoint = "10.0"; f.resetpoint = "0"; },
         {}},
        {"just above the range",
         [](WriteFields& f, WriteContext&) { f.setpoint = "10.01"; },
         {{Id::OutOfRange, "", false}}},
        {"just below the range",
         [](WriteFields& f, WriteContext&) { f.resetpoint = "-0.01"; },
         {{Id::OutOfRange, "", false}}},
        {"equal points, minDistance 0",
         [](WriteFields& f, WriteContext& c) { f.resetpoint = "5.0"; c.justRead.minDistance = 0; },
         {}},
        {"equal points, minDistance 1",
         [](WriteFields& f, WriteContext& c) { f.resetpoint = "5.0"; c.justRead.minDistance = 1; },
         {{Id::DistanceTooSmall, "", false}}},
        {"different values, same count: distance from truncated counts",
         [](WriteFields& f, WriteContext& c) {
             // 5.00005 bar maps to 6000.05 counts, which truncates to 6000, the same count as 5.0.
             // The distance is 0 and is below minDistance 1, although the two typed values differ.
             f.setpoint = "5.00005"; f.resetpoint = "5.0"; c.justRead.minDistance = 1; },
         {{Id::DistanceTooSmall, "", false}}},
        {"switch below reset",
         [](WriteFields& f, WriteContext&) { f.setpoint = "4.0"; },
         {{Id::SwitchBelowReset, "", false}}},
        {"window function: names by the stored mode",
         [](WriteFields& f, WriteContext& c) { f.setpoint = "4.0"; c.storedMode = 3; },
         {{Id::SwitchBelowReset, "", true}}},
        {"names ignore the list entry",
         [](WriteFields& f, WriteContext& c) { f.setpoint = "11"; f.modeEntry = 3; c.storedMode = 0; },
         {{Id::OutOfRange, "", false}}},
        {"negative delay is not a number here",
         [](WriteFields& f, WriteContext&) { f.setDelay = "-1"; },
         {{Id::NotNumeric, "-1", false}}},
        {"65000 passes", [](WriteFields& f, WriteContext&) { f.resetDelay = "65000"; }, {}},
        {"65000.5 is too long",
         [](WriteFields& f, WriteContext&) { f.setDelay = "65000.5"; },
         {{Id::DelayOutOfRange, "", false}}},
        {"reset delay checked after switch delay",
         [](WriteFields& f, WriteContext&) { f.setDelay = "x"; f.resetDelay = "70000"; },
         {{Id::NotNumeric, "x", false}}},
        {"empty mode entry with text",
         [](WriteFields& f, WriteContext&) { f.modeEntry = 0; },
         {{Id::InvalidMode, "", false}}},
        {"output missing on the sensor type",
         [](WriteFields&, WriteContext& c) { c.output = OutputIndex::Second(); c.deviceType = 1; },
         {{Id::OutputUnavailable, "", false}}},
        {"output missing and block erased: M3 twice, before any field check",
         [](WriteFields& f, WriteContext& c) {
             // The setpoint "x" draws no NotNumeric message, so the output check ends the run
             // before any field is looked at.
             c.output = OutputIndex::Second(); c.deviceType = 3; c.justRead.mode = 0xFF; f.setpoint = "x"; },
         {{Id::OutputUnavailable, "", false}, {Id::OutputUnavailable, "", false}}},
        {"unknown device type has no outputs",
         [](WriteFields&, WriteContext& c) { c.deviceType = 0; },
         {{Id::OutputUnavailable, "", false}}},
        {"range without width cannot be mapped",
         [](WriteFields& f, WriteContext& c) {
             // With rangeMin and rangeMax both 0 the range has no width, so even a point lying on
             // both ends is refused as OutOfRange.
             c.rangeMax = 0.0; f.setpoint = "0"; f.resetpoint = "0"; },
         {{Id::OutOfRange, "", false}}},
    };
    for (const auto& c : cases) {
        WriteFields f = Worked();
        WriteContext ctx = Sensor();
        c.change(f, ctx);
        const auto r = CheckWrite(f, ctx);
        EXPECT_EQ(r.messages, c.expected) << c.name;
    }
}

TEST(WriteCheck, DelaysAreTruncatedToWholeMilliseconds)
{
    WriteFields f = Worked();
    f.setDelay = "12.7";
    // A decimal comma is accepted for delays too, and 0,9 truncates to 0 rather than rounding to
    // 1.
    f.resetDelay = "0,9";
    const auto r = CheckWrite(f, Sensor());
    ASSERT_TRUE(r.Passed());
    EXPECT_EQ(r.accepted.switchDelay, 12);
    EXPECT_EQ(r.accepted.resetDelay, 0);
}

TEST(WriteCheck, EveryFieldMustHoldText)
{
    EXPECT_TRUE(AllFieldsFilled(Worked()));
    // Each pointer to member blanks one text field in turn. modeEntry is an int and is not part of
    // this check.
    std::string WriteFields::*fields[] = {&WriteFields::setpoint, &WriteFields::resetpoint,
                                          &WriteFields::setDelay, &WriteFields::resetDelay,
                                          &WriteFields::modeText};
    for (auto field : fields) {
        WriteFields f = Worked();
        f.*field = "";
        EXPECT_FALSE(AllFieldsFilled(f));
        // A single blank counts as filled here, although CheckWrite later refuses blanks as
        // NotNumeric.
        f.*field = " ";
        EXPECT_TRUE(AllFieldsFilled(f));
    }
}

TEST(SettingsToRaw, PointsOutsideTheRangeKeepThePreviousCounts)
{
    RawSwitchSettings raw;
    raw.switchPoint = 1234;
    raw.resetPoint = 1200;
    SwitchSettings s;
    s.mode = 2;
    s.switchPoint = 5.05;
    s.resetPoint = 10.5;
    s.switchDelay = 7;
    s.resetDelay = 8;
    // The reset point 10.5 lies outside the range, so neither point is converted and both keep
    // their earlier counts. The mode and both delays are still written.
    SettingsToRaw(s, 0.0, 10.0, 1000, 11000, raw);
    EXPECT_EQ(raw.switchPoint, 1234);
    EXPECT_EQ(raw.resetPoint, 1200);
    EXPECT_EQ(raw.mode, 2);
    EXPECT_EQ(raw.switchDelay, 7);
    s.resetPoint = 0.0;
    SettingsToRaw(s, 0.0, 10.0, 1000, 11000, raw);
    // 5.05 is stored slightly below 5.05 in binary floating point, so its count truncates to 6049
    // rather than 6050.
    EXPECT_EQ(raw.switchPoint, 6049);
    EXPECT_EQ(raw.resetPoint, 1000);
}

} // namespace
