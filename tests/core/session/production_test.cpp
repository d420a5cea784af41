// Applying a preset with read-back, and the production batch over a
// simulated line of sensors on virtual time.
#include "session/core/production.h"

#include "clock/clock.h"
#include "sim/production_line.h"
#include "sim/sim_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The virtual clock counts in microseconds, as its NowUs shows, so this is one second.
constexpr std::int64_t kSecond = 1'000'000;

// Gives each test a fresh folder named after the test, cleared on construction and removed on
// destruction.
struct TempFolder {
    TempFolder()
        : path(fs::temp_directory_path()
               / (std::string("zorm42_production_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// Output 1 hysteresis NO 6.0/5.0 bar, output 2 window NO 9.0/1.0 bar: on the
// simulated 0..10 bar sensor (counts 1000..11000) 7000/6000 and 10000/2000.
void WritePreset(const std::string& path, double switchPoint1 = 6.0)
{
    // The session has no driver table; it is only used to fill in both outputs and save them as a
    // preset. Mode 0 and mode 2 are the two modes that RowValues later names Hysterese_NO and
    // Window_NO. Worked example on the 0..10 bar sensor with counts 1000..11000: 6.0 bar gives 6.0
    // × 1000 + 1000 = 7000 counts. A switchPoint1 of 12.0 lies outside the range, which the
    // "too_high" preset relies on.
    VirtualClock clock;
    SensorSession s(nullptr, clock);
    s.AllSettings()[0] = SwitchSettings{0, switchPoint1, 5.0, 100, 100};
    s.AllSettings()[1] = SwitchSettings{2, 9.0, 1.0, 0, 0};
    // An ASSERT in a void helper only returns from the helper, so a failed save does not stop the
    // calling test by itself.
    ASSERT_TRUE(s.SavePreset(path, ".").ok());
}

// Connects a session to a simulated sensor through the simulated driver table, using a given
// sensor or a new one, all on one virtual clock that starts at zero.
struct Bench {
    explicit Bench(std::shared_ptr<sim::SimZorm42> d = nullptr)
        : device(d ? d : std::make_shared<sim::SimZorm42>(clock)), session(sim::MakeSimulatedTable(device), clock)
    {
    }
    // Members are built in declaration order, so the clock exists before the initializer list
    // hands it to the device and the session; moving this line below them would pass an unbuilt
    // clock.
    VirtualClock clock{0};
    std::shared_ptr<sim::SimZorm42> device;
    SensorSession session;
};

TEST(ApplyPreset, OutcomeByWhatTheSensorDoes)
{
    TempFolder folder;
    WritePreset(folder.File("good.ycnf"));
    WritePreset(folder.File("too_high.ycnf"), 12.0);
    struct Case {
        const char* name;
        const char* file;
        void (*fault)(sim::SimFaults&);
        OutcomeKind kind;
        std::uint16_t storedSwitchPoint1;
    };
    // Per case, the expected kind and what output 1's switch point holds afterwards. The value
    // 7000 means the preset's 6.0 bar arrived, and 6000 means the sensor kept the switch point it
    // had before.
    const Case cases[] = {
        {"applied", "good.ycnf", [](sim::SimFaults&) {}, OutcomeKind::Done, 7000},
        {"refused by a check", "too_high.ycnf", [](sim::SimFaults&) {}, OutcomeKind::Refused, 6000},
        {"refused by the sensor", "good.ycnf",
         [](sim::SimFaults& f) {
             // The fault applies only to the ")" write command, so the reads before and after it
             // still succeed.
             f.onlyCommand = ')';
             f.refuseWith = 0x05;
         },
         OutcomeKind::Failed, 6000},
        {"not kept", "good.ycnf", [](sim::SimFaults& f) { f.dropWrites = true; }, OutcomeKind::Differs, 6000},
        {"no such file", "missing.ycnf", [](sim::SimFaults&) {}, OutcomeKind::Failed, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        ASSERT_TRUE(bench.session.Connect().ok());
        // Faults are set after Connect so that connecting itself is never affected.
        c.fault(bench.device->Faults());
        const Outcome outcome = ApplyPreset(bench.session, folder.File(c.file), ".");
        EXPECT_EQ(outcome.kind, c.kind);
        // Messages are empty exactly when the outcome is Done.
        EXPECT_EQ(outcome.messages.empty(), c.kind == OutcomeKind::Done);
        EXPECT_EQ(bench.device->CurrentSettings(1).switchPoint, c.storedSwitchPoint1);
    }
}

TEST(ApplyPreset, BothOutputsWrittenAndTheHeldValuesFollowTheSensor)
{
    TempFolder folder;
    WritePreset(folder.File("p.ycnf"));
    Bench bench;
    ASSERT_TRUE(bench.session.Connect().ok());
    ASSERT_TRUE(ApplyPreset(bench.session, folder.File("p.ycnf"), ".").ok());
    // Output 2's 9.0 and 1.0 bar become 9 × 1000 + 1000 = 10000 and 2000 counts, and the stored
    // checksum still matches after both writes.
    EXPECT_EQ(bench.device->CurrentSettings(2).switchPoint, 10000);
    EXPECT_EQ(bench.device->CurrentSettings(2).resetPoint, 2000);
    EXPECT_TRUE(bench.device->EepromChecksumValid());
    // RowValues gives the ten logged values, mode, two points and two delays for each output,
    // taken from what the session holds after applying.
    EXPECT_EQ(RowValues(bench.session), (std::vector<std::string>{"Hysterese_NO", "6.0", "5.0", "100", "100",
                                                                  "Window_NO", "9.0", "1.0", "0", "0"}));
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// The pieces of the messages as text: identifiers as numbers, literals as they are.
std::string Joined(const std::vector<Message>& messages)
{
    // Renders each identifier as "{id}" and ends every message with "|", so the expected strings
    // show both the identifiers and where each message ends.
    std::string out;
    for (const Message& m : messages)
        out += JoinMessage(m, [](int id) { return "{" + std::to_string(id) + "}"; }) + "|";
    return out;
}

// Compares all five fields of one output block.
bool SameBlock(const sim::SimOutputSettings& a, const sim::SimOutputSettings& b)
{
    return a.mode == b.mode && a.switchPoint == b.switchPoint && a.resetPoint == b.resetPoint
           && a.switchDelay == b.switchDelay && a.resetDelay == b.resetDelay;
}

// Whether both outputs of the sensor still hold what they held when made.
struct WriteCounter {
    // Snapshots both outputs when constructed; Unchanged compares the current blocks against that
    // snapshot, so any write that changed a value shows up.
    explicit WriteCounter(sim::SimZorm42& d) : device(d), before{d.CurrentSettings(1), d.CurrentSettings(2)} {}
    bool Unchanged() const
    {
        return SameBlock(device.CurrentSettings(1), before[0]) && SameBlock(device.CurrentSettings(2), before[1]);
    }
    sim::SimZorm42& device;
    sim::SimOutputSettings before[2];
};

TEST(ApplyPreset, ARefusalOfEitherOutputWritesNothingAndNamesIt)
{
    TempFolder folder;
    // Output 1 is complete and valid in every case and only output 2's lines vary. So an unchanged
    // output 1 after a refusal proves that every check runs before the first write.
    const std::string head = "[Configuration]\nPressureUnit=bar\nSwitchMode1=Hysterese_NO\nSP1=6\nrP1=5\ndS1=100\n"
                             "dr1=100\nSwitchMode2=Window_NO\n";
    struct Case {
        const char* name;
        std::string output2;
        std::string detail;  // what the extra line says
    };
    const Case cases[] = {
        {"switch point above the range", "SP2=12\nrP2=1\ndS2=0\ndr2=0\n",
         "{5730}2, {5590}: 12 bar{5760}0.0{5761}10.0 bar.|"},
        {"reset point below the range", "SP2=9\nrP2=-0.5\ndS2=0\ndr2=0\n",
         "{5730}2, {5600}: -0.5 bar{5760}0.0{5761}10.0 bar.|"},
        {"delay above 65000 ms", "SP2=9\nrP2=1\ndS2=0\ndr2=65001\n", "{5730}2, {5763}: 65001 ms{5760}0{5761}65000 ms.|"},
        {"points too close", "SP2=9\nrP2=8.999\ndS2=0\ndr2=0\n", "{5730}2{5774}|"},
        {"a value missing", "SP2=9\nrP2=1\ndS2=0\n", "dr2{5773}|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.File("p.ycnf"), head + c.output2);
        Bench bench;
        ASSERT_TRUE(bench.session.Connect().ok());
        const WriteCounter writes(*bench.device);
        const Outcome outcome = ApplyPreset(bench.session, folder.File("p.ycnf"), ".");
        EXPECT_EQ(outcome.kind, OutcomeKind::Refused);
        EXPECT_TRUE(writes.Unchanged()) << "output 1 must not be written before output 2 is checked";
        EXPECT_FALSE(outcome.messages.empty());
        // The details carry the specific reason for the refusal; the messages are only required to
        // be present.
        EXPECT_EQ(Joined(outcome.details), c.detail);
    }
}

// Each file holds a valid output 1 and then one broken line. For the three keys that repeat an
// earlier one, the later, broken value is the one used, so the refusal names the key and the raw
// text.
TEST(ApplyPreset, AValueThatCannotBeReadIsNamedAndNothingIsWritten)
{
    TempFolder folder;
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"SP1=6;5", "SP1: \"6;5\"{5541}|"},
        {"SwitchMode1=window_no", "SwitchMode1: \"window_no\"{5771}Hysterese_NO, Hysterese_NC, Window_NO, Window_NC.|"},
        {"dS1=70000", "dS1: \"70000\"{5772}{5760}0{5761}65000 ms.|"},
        {"dr1=0x", "dr1: \"0x\"{5541}|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The broken line comes last, so it wins over the good one.
        WriteFile(folder.File("p.ycnf"), std::string("[Configuration]\nPressureUnit=bar\nSwitchMode1=Hysterese_NO\n"
                                                     "SP1=6\nrP1=5\ndS1=100\ndr1=100\n")
                                             + c.line + "\n");
        Bench bench;
        ASSERT_TRUE(bench.session.Connect().ok());
        const WriteCounter writes(*bench.device);
        const Outcome outcome = ApplyPreset(bench.session, folder.File("p.ycnf"), ".");
        EXPECT_EQ(outcome.kind, OutcomeKind::Refused);
        EXPECT_EQ(Joined(outcome.messages), c.message);
        EXPECT_TRUE(writes.Unchanged());
        // VerifyPreset reads the same file and refuses it the same way.
        EXPECT_EQ(VerifyPreset(bench.session, folder.File("p.ycnf"), ".").kind, OutcomeKind::Refused);
    }

    Bench bench;
    ASSERT_TRUE(bench.session.Connect().ok());
    const Outcome missing = ApplyPreset(bench.session, folder.File("none.ycnf"), ".");
    EXPECT_EQ(missing.kind, OutcomeKind::Failed);
    EXPECT_EQ(Joined(missing.messages), "{5620}|");
    // The details of the missing-file failure carry the full path that was tried.
    EXPECT_EQ(Joined(missing.details), "{5767}" + folder.File("none.ycnf") + "|");
}

// 6.55 and 5.45 bar lie between two display steps of the 0..10 bar sensor:
// they are written as the same counts a write of typed 6.55 and 5.45 gives.
TEST(ApplyPreset, PointsAreWrittenAtFullPrecision)
{
    TempFolder folder;
    VirtualClock clock;
    SensorSession window(nullptr, clock);
    window.AllSettings()[0] = SwitchSettings{0, 6.55, 5.45, 100, 100};
    // The worked point: 6.55 and 5.45 bar are not whole display steps of one decimal.
    ASSERT_TRUE(window.SavePreset(folder.File("p.ycnf"), ",").ok());

    // A second bench types the same points as text into the fields, giving the reference counts
    // the preset must match.
    Bench typed;
    ASSERT_TRUE(typed.session.Connect().ok());
    ASSERT_TRUE(typed.session.ReadOutput(OutputIndex::First()).ok());
    WriteFields fields = typed.session.FieldsOf(OutputIndex::First());
    fields.setpoint = "6.55";
    fields.resetpoint = "5.45";
    fields.modeText = "Hysterese_NO";
    fields.modeEntry = 1;
    ASSERT_TRUE(typed.session.WriteOutput(OutputIndex::First(), fields).ok());

    Bench bench;
    ASSERT_TRUE(bench.session.Connect().ok());
    ASSERT_TRUE(ApplyPreset(bench.session, folder.File("p.ycnf"), ".").ok());
    const sim::SimOutputSettings stored = bench.device->CurrentSettings(1);
    EXPECT_EQ(stored.switchPoint, typed.device->CurrentSettings(1).switchPoint);
    EXPECT_EQ(stored.resetPoint, typed.device->CurrentSettings(1).resetPoint);
    // 7500 and 6500 would be 6.5 and 5.5 bar (6.5 × 1000 + 1000 and 5.5 × 1000 + 1000), which is
    // what rounding to one decimal before the write would give.
    EXPECT_NE(stored.switchPoint, 7500);   // not the display step 6.5
    EXPECT_NE(stored.resetPoint, 6500);
    // The log shows what the sensor holds to the count: 6.55 bar is held as
    // a double just below it, which the conversion truncates to 7549.
    EXPECT_EQ(stored.switchPoint, 7549);
    // Index 1 and 2 are the switch and reset point texts. 7549 counts come back as "6.549", more
    // digits than the one-decimal display, while the reset point comes back as "5.45".
    EXPECT_EQ(OutputValues(bench.session, OutputIndex::First())[1], "6.549");
    EXPECT_EQ(OutputValues(bench.session, OutputIndex::First())[2], "5.45");
    EXPECT_TRUE(VerifyPreset(bench.session, folder.File("p.ycnf"), ".").ok());
}

TEST(ApplyPreset, OutputOneWrittenAndOutputTwoLostIsPartial)
{
    TempFolder folder;
    WritePreset(folder.File("p.ycnf"));
    Bench bench;
    ASSERT_TRUE(bench.session.Connect().ok());
    // Only output 2's writes are affected, so output 1 lands at 7000 while output 2 keeps its
    // block, which is what makes the outcome Partial.
    bench.device->Faults().silentWritesTo = 2;
    const sim::SimOutputSettings output2 = bench.device->CurrentSettings(2);
    const Outcome outcome = ApplyPreset(bench.session, folder.File("p.ycnf"), ".");
    EXPECT_EQ(outcome.kind, OutcomeKind::Partial);
    EXPECT_EQ(bench.device->CurrentSettings(1).switchPoint, 7000);
    EXPECT_TRUE(SameBlock(bench.device->CurrentSettings(2), output2));
    EXPECT_EQ(Joined(outcome.details), "{5730}1{5765}2{5766}|");
    // ResultWord gives the text that goes into the result column for this kind.
    EXPECT_EQ(ResultWord(outcome.kind), "partial");
}

TEST(VerifyPreset, ComparesCountsExactlyAndWritesNothing)
{
    TempFolder folder;
    WritePreset(folder.File("p.ycnf"));
    Bench bench;
    ASSERT_TRUE(bench.session.Connect().ok());
    // Before any apply the sensor holds its earlier settings, for example 6000 instead of the
    // intended 7000, so verifying already reports Differs.
    const VerifyOutcome before = VerifyPreset(bench.session, folder.File("p.ycnf"), ".");
    EXPECT_EQ(before.kind, OutcomeKind::Differs);   // the factory settings
    ASSERT_EQ(before.outputs.size(), 2u);
    EXPECT_EQ(before.outputs[0].intended.switchPoint, 7000);
    EXPECT_EQ(before.outputs[0].stored.switchPoint, 6000);

    // A sensor that keeps one count more than it confirmed: apply and
    // verify both see it.
    bench.device->Faults().skewSwitchPoint = 1;
    // With the skew set, the sensor confirms the write but stores one count more (7000 becomes
    // 7001). The apply's own read-back sees the difference and reports Differs.
    const Outcome applied = ApplyPreset(bench.session, folder.File("p.ycnf"), ".");
    EXPECT_EQ(applied.kind, OutcomeKind::Differs);
    EXPECT_EQ(bench.device->CurrentSettings(1).switchPoint, 7001);
    bench.device->Faults().skewSwitchPoint = 0;
    const WriteCounter writes(*bench.device);
    const VerifyOutcome after = VerifyPreset(bench.session, folder.File("p.ycnf"), ".");
    EXPECT_EQ(after.kind, OutcomeKind::Differs);
    // The skew is cleared again, but both outputs were written while it was on, so VerifyPreset
    // finds both still off by one. The WriteCounter shows that verifying writes nothing.
    EXPECT_FALSE(after.outputs[0].Same());
    EXPECT_FALSE(after.outputs[1].Same());
    EXPECT_EQ(Joined(after.messages), "{5730}1{5775}|{5730}2{5775}|");
    EXPECT_TRUE(writes.Unchanged());

    // A clean apply without the skew brings both outputs back to the intended counts, and
    // verifying then succeeds.
    ASSERT_TRUE(ApplyPreset(bench.session, folder.File("p.ycnf"), ".").ok());
    EXPECT_TRUE(VerifyPreset(bench.session, folder.File("p.ycnf"), ".").ok());
}

struct LineBench {
    // The production line serves its sensors one after another with the given timings, on the same
    // clock the session uses. The constructor body writes the preset and opens the log in the
    // bench's own folder; folder and clock are declared before device and session, so they are
    // built first.
    explicit LineBench(std::vector<sim::LineSensor> sensors)
        : device(sim::MakeProductionLine(clock, sensors, {2 * kSecond, 30 * kSecond, 5 * kSecond})),
          session(sim::MakeSimulatedTable(device), clock)
    {
        WritePreset(folder.File("p.ycnf"));
        EXPECT_TRUE(log.Open(folder.File("log.csv")));
    }

    BatchSummary Run(std::optional<int> count, std::int64_t interruptAtUs = -1)
    {
        BatchHooks hooks;
        // Interrupted turns true once virtual time reaches interruptAtUs, and the default of -1
        // never interrupts. The fixed time stamp keeps rows comparable.
        hooks.interrupted = [this, interruptAtUs] { return interruptAtUs >= 0 && clock.NowUs() >= interruptAtUs; };
        hooks.timeStamp = [] { return std::string("2026-12-12T08:00:00"); };
        // Identifiers render as bare numbers, so a row message reads as the joined pieces with no
        // separators; the expected message texts below rely on this.
        hooks.text = [](const Message& m) { return JoinMessage(m, [](int id) { return std::to_string(id); }); };
        // Each recorded row is collected, and each sensor swap is counted.
        hooks.recorded = [this](const ProductionRow& row, const Outcome&, bool) { rows.push_back(row); };
        hooks.swap = [this] { ++swaps; };
        ProductionBatch batch(session, clock, log, folder.File("p.ycnf"), ".");
        return batch.Run(count, hooks);
    }

    TempFolder folder;
    VirtualClock clock{0};
    std::shared_ptr<sim::SimZorm42> device;
    SensorSession session;
    ProductionLog log;
    std::vector<ProductionRow> rows;
    int swaps = 0;
};

TEST(ProductionBatch, OneRowPerSensorAndTheFailedOneSaysWhy)
{
    std::vector<sim::LineSensor> sensors = sim::NumberedSensors(3);
    // The second sensor is refused at connect. Its row still carries its serial but no setting
    // values, and the batch goes on to the third sensor.
    sensors[1].sensor.calibrated = false;   // refused at connect
    LineBench line(sensors);
    const BatchSummary summary = line.Run(3);
    EXPECT_EQ(summary.ok, 2);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(summary.worst, OutcomeKind::Failed);
    EXPECT_FALSE(summary.interrupted);
    EXPECT_FALSE(summary.stopped);
    ASSERT_EQ(line.rows.size(), 3u);
    EXPECT_EQ(line.rows[0].serial, "12.345678.9ABC");
    EXPECT_EQ(line.rows[1].serial, "12.345678.9ABD");
    EXPECT_EQ(line.rows[1].result, "failed");
    EXPECT_EQ(line.rows[1].message, "ZORM425220");   // product name + "ist nicht abgeglichen."
    EXPECT_TRUE(line.rows[1].values.empty());
    EXPECT_EQ(line.rows[2].result, "ok");
    // Three sensors means two swaps between them. With a count of 3 the run stops after the third
    // row, while that sensor is still in its slot, and its serial is already in the log file.
    EXPECT_EQ(line.swaps, 2);
    // --count ends right after the last row, while that sensor is still on.
    EXPECT_EQ(line.device->CurrentSlot(), 2);
    EXPECT_TRUE(line.log.Contains("12.345678.9ABE"));
}

TEST(ProductionBatch, ASensorWhoseIdentityCannotBeReadGetsNoOtherSerial)
{
    std::vector<sim::LineSensor> sensors = sim::NumberedSensors(2);
    // The fault hits only the "%" memory read and gives no answer, so this sensor's identity is
    // never read.
    sensors[1].faults.onlyCommand = '%';   // every memory read goes unanswered
    sensors[1].faults.noAnswer = true;
    LineBench line(sensors);
    const BatchSummary summary = line.Run(2);
    ASSERT_EQ(line.rows.size(), 2u);
    EXPECT_EQ(line.rows[1].result, "failed");
    // The row's serial stays empty instead of keeping the first sensor's serial from the earlier
    // round.
    EXPECT_EQ(line.rows[1].serial, "");   // not the first sensor's
    EXPECT_EQ(line.rows[1].message, "5230ZORM42.");
    EXPECT_EQ(summary.failed, 1);
}

TEST(ProductionBatch, InterruptedWhileWaitingForTheNextSensor)
{
    LineBench line(sim::NumberedSensors(2));
    // At 34 s the first sensor has been recorded and the batch is waiting for the next one. The
    // interruption ends the run with one ok row, and the session is not left connected.
    const BatchSummary summary = line.Run(std::nullopt, 34 * kSecond);   // in the gap after the first
    EXPECT_TRUE(summary.interrupted);
    EXPECT_EQ(summary.ok, 1);
    EXPECT_EQ(line.rows.size(), 1u);
    EXPECT_FALSE(line.session.AdapterOpen() && line.session.Connected());
}

TEST(ProductionBatch, StopsWhenTheAdapterIsGone)
{
    LineBench line(sim::NumberedSensors(1));
    // With no adapter the batch stops before any sensor, reporting a Failed outcome and recording
    // no rows.
    line.device->Faults().noAdapter = true;
    const BatchSummary summary = line.Run(std::nullopt);
    ASSERT_TRUE(summary.stopped);
    EXPECT_EQ(summary.stopped->kind, OutcomeKind::Failed);
    EXPECT_TRUE(line.rows.empty());
}

} // namespace
