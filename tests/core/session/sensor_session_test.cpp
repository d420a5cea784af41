// The sensor session on its own, against the simulated sensor on virtual
// time: what each operation does on the wire, what it holds afterwards and
// which messages it reports.
#include "session/core/sensor_session.h"

#include "clock/clock.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"
#include "tests/core/firmware/hex_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Rebuilds a fresh sensor and session from a profile and session settings; SetUp builds with the
// defaults.
class SessionTest : public ::testing::Test {
public:
    void Build(sim::SimProfile profile = {}, SessionSettings settings = {})
    {
        // The old session is destroyed first, before a new sensor and session are made.
        session.reset();
        device = std::make_shared<sim::SimZorm42>(clock, std::move(profile));
        session = std::make_unique<SensorSession>(sim::MakeSimulatedTable(device), clock, settings);
    }
    void SetUp() override { Build(); }

    void Connect()
    {
        // The connect code is printed if the assertion fails. RawToSettings then runs for both
        // outputs, because the tests read Settings() right after connecting.
        const ConnectOutcome c = session->Connect();
        ASSERT_TRUE(c.ok()) << c.code;
        for (const OutputIndex o : kOutputs)
            session->RawToSettings(o);
    }

    // The requests written since the last call (one entry per FT_Write).
    std::vector<Bytes> Requests()
    {
        // Draining the write log makes each call return only what was sent since the previous
        // call. Tests call it once just to throw away the traffic from connecting.
        std::vector<Bytes> out;
        for (const sim::WrittenChunk& w : device->WriteLog())
            out.push_back(w.bytes);
        device->ClearWriteLog();
        return out;
    }
    std::vector<char> Commands()
    {
        std::vector<char> out;
        // The first byte of each request is its command letter; empty chunks are skipped.
        for (const Bytes& b : Requests())
            if (!b.empty())
                out.push_back(static_cast<char>(b[0]));
        return out;
    }

    VirtualClock clock{1'000'000};
    std::shared_ptr<sim::SimZorm42> device;
    std::unique_ptr<SensorSession> session;
};

TEST_F(SessionTest, ConnectIdentifiesAndEndForgets)
{
    SessionSettings psi;
    psi.unit = PressureUnit::Psi;
    Build({}, psi);
    Connect();
    // Connected in psi, the range is kept in bar (rangeMaxBar) and in the session unit (rangeMax).
    // The exact equality with RangeInUnit is what makes connecting in psi and switching later
    // agree.
    const t_R7TDATA& d = session->Data();
    EXPECT_TRUE(session->Connected());
    EXPECT_EQ(d.deviceType, 2);
    EXPECT_EQ(d.serialText, "12.345678.9ABC");
    EXPECT_EQ(d.firmwareVersion, 0x1040);
    EXPECT_EQ(d.rangeMaxBar, 10.0);
    // Connected in psi: the same range a later switch to psi gives.
    EXPECT_EQ(d.rangeMax, RangeInUnit(0.0, 10.0, PressureUnit::Psi).max);
    EXPECT_EQ(session->Decimals(), 1);
    // 10 bar is 145.0377377 psi, shown with one decimal as 145.0 and, at connect, with spaces
    // around the dots.
    EXPECT_EQ(session->RangeText(RangeSpelling::AtConnect), "0.0 ... 145.0");
    EXPECT_EQ(session->Settings(OutputIndex::First()).switchDelay, 2000);
    EXPECT_EQ(session->Data().rawSettings[1].switchPoint, 9000);

    session->End();
    EXPECT_FALSE(session->Connected());
    EXPECT_FALSE(device->AdapterOpen());
    // End closes the adapter and clears the identity and range data, so nothing from this sensor
    // survives into the next connect.
    EXPECT_EQ(session->Data().rawMax, 0);
    EXPECT_EQ(session->Data().firmwareVersion, 0);
}

TEST_F(SessionTest, ConnectFailuresSayWhereTheyStopped)
{
    // Each fault stops the connect at a given stage with one message. typeChecked marks the two
    // cases that get far enough to read the identity, so the type hook runs in them.
    struct Case {
        const char* name;
        std::function<void(sim::SimProfile&, sim::SimFaults&)> setup;
        ConnectStage stage;
        Message message;
        bool typeChecked;
    } cases[] = {
        {"no adapter", [](auto&, auto& f) { f.noAdapter = true; }, ConnectStage::AdapterNotOpened, {Str(5200)}, false},
        {"sensor silent", [](auto&, auto& f) { f.noAnswer = true; }, ConnectStage::NoAnswer,
         {Str(5255), Product(), Lit(".")}, false},
        {"memory refused",
         [](auto&, auto& f) {
             f.onlyCommand = '%';
             f.refuseWith = 0x03;
         },
         ConnectStage::ReadFailed, {Str(5230), Product(), Lit(".")}, false},
        {"unknown type", [](auto& p, auto&) { p.typeCode = "XXXX"; }, ConnectStage::UnknownType, {Str(5210)}, true},
        {"not calibrated", [](auto& p, auto&) { p.calibrated = false; }, ConnectStage::NotCalibrated,
         {Product(), Str(5220)}, true},
    };
    for (const Case& c : cases) {
        sim::SimProfile profile;
        sim::SimFaults faults;
        c.setup(profile, faults);
        // The profile goes into Build; the faults are copied onto the sensor that Build just made.
        Build(profile);
        device->Faults() = faults;

        // Without hooks the message comes in the outcome ...
        const ConnectOutcome kept = session->Connect();
        // Both runs of the same failure must leave the session disconnected and the adapter
        // closed.
        EXPECT_EQ(kept.stage, c.stage) << c.name;
        EXPECT_EQ(kept.messages, std::vector<Message>{c.message}) << c.name;
        EXPECT_FALSE(session->Connected()) << c.name;
        EXPECT_FALSE(device->AdapterOpen()) << c.name;

        // ... with them, at the moment it arises, and the type hook runs
        // once the identity is known.
        std::vector<Message> reported;
        std::vector<bool> typeChecks;
        ConnectObserver observer;
        observer.report = [&](const Message& m) { reported.push_back(m); };
        observer.typeChecked = [&](bool known) { typeChecks.push_back(known); };
        // With an observer the message goes out through report as it arises, and the outcome
        // carries none.
        const ConnectOutcome hooked = session->Connect(observer);
        EXPECT_TRUE(hooked.messages.empty()) << c.name;
        EXPECT_EQ(reported, std::vector<Message>{c.message}) << c.name;
        EXPECT_EQ(typeChecks.size(), c.typeChecked ? 1u : 0u) << c.name;
    }
}

TEST_F(SessionTest, LiveStatusAndItsFailure)
{
    Connect();
    // 6000 counts on the 0..10 bar sensor is (6000 - 1000) × 10 / 10000 = 5.0 bar.
    device->HoldPressure(6000);
    LiveOutcome live = session->ReadLive();
    ASSERT_TRUE(live.ok());
    EXPECT_TRUE(live.sample.withStates);
    EXPECT_DOUBLE_EQ(*live.sample.pressure, 5.0);

    // A silent sensor during a live read gives Failed with one message.
    device->Faults().noAnswer = true;
    live = session->ReadLive();
    EXPECT_EQ(live.kind, OutcomeKind::Failed);
    EXPECT_EQ(live.messages, std::vector<Message>{{Str(5260)}});
}

// The worked example: 7.5 / 2.2 bar, delays 12 and 0, window NC on output 1
// goes out as ")" with counts high byte first, then "A" twice.
TEST_F(SessionTest, WriteSendsTheBlockThenTwoChecksumUpdates)
{
    Connect();
    // Throws away the connect traffic, so only the write's requests are counted.
    Requests();
    const WriteFields fields{"5.0", "4.5", "2000", "100", "1", 1};
    const Outcome w = session->WriteOutput(OutputIndex::First(), fields);
    ASSERT_TRUE(w.ok());
    const std::vector<Bytes> sent = Requests();
    // Four requests: the block read afresh, the block write, and two identical checksum updates.
    // The checksum the sensor holds is valid afterwards.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0][0], '%');  // the block read afresh
    EXPECT_EQ(sent[1], (Bytes{0x29, 0x01, 0x00, 0x17, 0x70, 0x15, 0x7C, 0x07, 0xD0, 0x00, 0x64, 0x83}));
    EXPECT_EQ(sent[2], (Bytes{0x41, 0xBF}));
    EXPECT_EQ(sent[3], (Bytes{0x41, 0xBF}));
    EXPECT_TRUE(device->EepromChecksumValid());
}

TEST_F(SessionTest, WriteRefusalsAndEmptyFieldsSendNothing)
{
    Connect();
    Requests();
    // An empty field is refused before anything is sent, not even the read.
    Outcome w = session->WriteOutput(OutputIndex::First(), {"5.0", "", "1", "1", "1", 1});
    EXPECT_EQ(w.kind, OutcomeKind::Refused);
    EXPECT_EQ(w.messages, std::vector<Message>{{Str(5390)}});
    EXPECT_TRUE(Requests().empty());

    // 12.0 bar lies outside 0..10. This check runs after the block has been read, so the read is
    // the only request sent.
    w = session->WriteOutput(OutputIndex::First(), {"12.0", "4.5", "1", "1", "1", 1});
    EXPECT_EQ(w.kind, OutcomeKind::Refused);
    EXPECT_EQ(w.messages, (std::vector<Message>{{Str(5570), Lit("/"), Str(5580), Str(5400), Product(), Str(5401)}}));
    EXPECT_EQ(Commands(), std::vector<char>{'%'});  // only the read before the checks
}

// When the answer of ")" is lost, the sensor may have stored the values:
// they are read back and committed only if they are what was sent. The
// failure is reported either way, and the held values become what the
// sensor holds.
TEST_F(SessionTest, AWriteWhoseAnswerWasLostIsCommittedWhenTheSensorHoldsIt)
{
    // Only the ")" write misbehaves in each case. If its answer is lost, the block is read back:
    // with 5.2 bar stored (5.2 × 1000 + 1000 = 6200 counts) the write is committed with two "A"
    // updates, and with nothing stored (still 6000) it is not. After an outright refusal nothing
    // is read back. All three report the same failure.
    struct Case {
        const char* name;
        std::function<void(sim::SimFaults&)> fault;
        std::vector<char> commands;  // after ")"
        std::uint16_t stored;        // the switch point in counts afterwards
        bool checksumValid;
        bool readBack;
    } cases[] = {
        {"reply damaged, values stored", [](auto& f) { f.badChecksum = true; }, {'%', 'A', 'A'}, 6200, true, true},
        {"echo only, nothing stored", [](auto& f) { f.noAnswer = true; }, {'%'}, 6000, true, true},
        {"refused", [](auto& f) { f.refuseWith = 0x05; }, {}, 6000, true, false},
    };
    for (const Case& c : cases) {
        Build();
        Connect();
        device->Faults().onlyCommand = ')';
        c.fault(device->Faults());
        Requests();
        const Outcome w = session->WriteOutput(OutputIndex::First(), {"5.2", "4.5", "2000", "100", "1", 1});
        EXPECT_EQ(w.kind, OutcomeKind::Failed) << c.name;
        EXPECT_EQ(w.messages, (std::vector<Message>{{Str(5430), Product(), Lit(".")}})) << c.name;
        EXPECT_EQ(w.readBack, c.readBack) << c.name;
        std::vector<char> commands = Commands();
        ASSERT_GE(commands.size(), 2u) << c.name;
        EXPECT_EQ(commands[0], '%') << c.name;
        EXPECT_EQ(commands[1], ')') << c.name;
        EXPECT_EQ(std::vector<char>(commands.begin() + 2, commands.end()), c.commands) << c.name;
        EXPECT_EQ(device->CurrentSettings(1).switchPoint, c.stored) << c.name;
        EXPECT_EQ(device->EepromChecksumValid(), c.checksumValid) << c.name;
        if (c.readBack) {
            // When the block was read back, the held switch point is the stored counts converted
            // to bar, so the session follows the sensor and not what was typed.
            const auto expected = *CountsToPressure(c.stored, 1000, 11000, 0.0, 10.0);
            EXPECT_DOUBLE_EQ(session->Settings(OutputIndex::First()).switchPoint, expected) << c.name;
        }
    }
}

TEST_F(SessionTest, FactoryResetWritesTheFactoryBlockWithOneChecksumUpdate)
{
    Connect();
    Requests();
    // A factory reset of output 2 is a read, a write and a single checksum update, unlike the two
    // updates after WriteOutput. Output 2 then holds 8500 counts and mode 3.
    ASSERT_TRUE(session->FactoryReset(OutputIndex::Second()).ok());
    EXPECT_EQ(Commands(), (std::vector<char>{'%', ')', 'A'}));
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 8500);
    EXPECT_EQ(session->Settings(OutputIndex::Second()).mode, 3);

    device->Faults().onlyCommand = ')';
    device->Faults().refuseWith = 0x05;
    // A refused factory write is reported with its own message.
    EXPECT_EQ(session->FactoryReset(OutputIndex::First()).messages, std::vector<Message>{{Str(5470)}});
}

TEST_F(SessionTest, UnitChangeConvertsRangeAndBothOutputs)
{
    Connect();
    const double other = session->Settings(OutputIndex::Second()).switchPoint;
    const std::string typed = "6.0";
    const std::string bad = "abc";
    // The typed "6.0" replaces the held switch point of output 1 and is converted. The unreadable
    // "abc" is reported, and the held reset point of 4.5 bar is converted instead. Output 2 is
    // converted from its held values.
    const auto messages = session->ChangeUnit(PressureUnit::Psi, OutputIndex::First(), &typed, &bad);
    EXPECT_EQ(messages, (std::vector<Message>{{Lit("abc"), Str(5540), Product(), Str(5401)}}));
    EXPECT_EQ(session->Unit(), PressureUnit::Psi);
    EXPECT_DOUBLE_EQ(session->Settings(OutputIndex::First()).switchPoint, 6.0 * kBarToPsi);
    EXPECT_DOUBLE_EQ(session->Settings(OutputIndex::First()).resetPoint, 4.5 * kBarToPsi);  // held value
    EXPECT_DOUBLE_EQ(session->Settings(OutputIndex::Second()).switchPoint, other * kBarToPsi);
    // After a unit switch the range is spelled without spaces, unlike at connect.
    EXPECT_EQ(session->RangeText(RangeSpelling::AfterUnitSwitch), "0.0...145.0");
}

TEST_F(SessionTest, PresetRoundTripAndAFileThatCannotBeUsed)
{
    hextest::TempDir dir;
    Connect();
    // Save, blank both outputs, then load: the loaded settings must equal the saved ones.
    const OutputPair before = session->AllSettings();
    const std::string path = (dir.Path() / "a.ycnf").string();
    ASSERT_TRUE(session->SavePreset(path, ".").ok());
    session->AllSettings() = {SwitchSettings{}, SwitchSettings{}};
    ASSERT_TRUE(session->LoadPreset(path, ".").ok());
    EXPECT_EQ(session->AllSettings(), before);

    // An unknown unit name makes the whole file unusable, and the held settings stay as they were.
    const std::string broken = dir.Write("b.ycnf", "[Configuration]\nPressureUnit=kPa\n");
    EXPECT_EQ(session->LoadPreset(broken, ".").messages, std::vector<Message>{{Str(5620)}});
    EXPECT_EQ(session->AllSettings(), before);
    // Saving into a folder that does not exist fails with its own message.
    EXPECT_EQ(session->SavePreset((dir.Path() / "no" / "c.ycnf").string(), ".").messages,
              std::vector<Message>{{Str(5630)}});
}

TEST_F(SessionTest, FirmwareUpdateLogsEveryStepAndEndsTheSession)
{
    hextest::TempDir dir;
    // 200 random bytes from seed 7, written as a hex file.
    const hextest::Bytes image = hextest::RandomBytes(200, 7);
    const std::string file = dir.Write("fw.hex", hextest::HexFile(image));
    Connect();

    std::vector<Message> log;
    std::vector<int> progress;
    FirmwareObserver observer;
    observer.log = [&](const Message& m) { log.push_back(m); };
    observer.progress = [&](int p) { progress.push_back(p); };
    // A result of 0 means the update worked. It ends the session, the sensor holds exactly the
    // image, and five log messages describe the steps.
    EXPECT_EQ(session->UpdateFirmware(file, observer), 0);
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(device->ProgrammedImage(), image);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], (Message{Str(5280), Product(), Str(5281)}));
    EXPECT_EQ(log[1], (Message{Str(5550), Lit("v1.00r0"), Lit("\n")}));
    EXPECT_EQ(log[2], (Message{Str(5300), Product(), Str(5301)}));
    EXPECT_EQ(log[3], (Message{Str(5310), Product(), Str(5281)}));
    EXPECT_EQ(log[4], (Message{Str(5360)}));
    ASSERT_FALSE(progress.empty());
    // The last progress report is 1000.
    EXPECT_EQ(progress.back(), 1000);

    // A fresh build whose bootloader stays silent returns nonzero and logs only the failure and
    // the closing message.
    Build();
    device->Faults().bootSilent = true;
    log.clear();
    EXPECT_NE(session->UpdateFirmware(file, observer), 0);
    EXPECT_EQ(log, (std::vector<Message>{{Str(5290), Product(), Str(5291)}, {Str(5360)}}));
}

// A firmware file that fails its check ends the update before the adapter is
// opened: the line and the reason, nothing sent, the sensor keeps its firmware.
TEST_F(SessionTest, RefusedFirmwareFileEndsTheUpdateBeforeTheAdapterOpens)
{
    hextest::TempDir dir;
    int opens = 0;
    // A copy of the simulated table whose OpenEx counts each call and then hands it to the
    // original, so the test can show the adapter is never opened.
    auto table = std::make_shared<d2xx::D2xxTable>(*sim::MakeSimulatedTable(device));
    // The original OpenEx is captured by value before it is replaced, so the wrapper calls the
    // real one and not itself.
    table->OpenEx = [&opens, inner = table->OpenEx](void* arg, d2xx::DWORD flags, d2xx::FT_HANDLE* h) {
        ++opens;
        return inner(arg, flags, h);
    };
    SensorSession watched(table, clock);
    const struct {
        const char* what;
        std::string content;
        Message line;
    } cases[] = {
        {"empty", "", {Str(5341), Lit("1"), Str(5742)}},
        {"only the end record", "\n\n" + hextest::EndRecord() + "\n", {Str(5341), Lit("3"), Str(5742)}},
        {"cut short", hextest::Record(0, hextest::Bytes(16, 1)) + "\n", {Str(5341), Lit("1"), Str(5740)}},
        {"from 0x0100", hextest::Record(0x100, hextest::Bytes(16, 1)) + "\n" + hextest::EndRecord(),
         {Str(5341), Lit("1"), Str(5741)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Message> log;
        FirmwareObserver observer;
        observer.log = [&](const Message& m) { log.push_back(m); };
        EXPECT_EQ(watched.UpdateFirmware(dir.Write("fw.hex", c.content), observer), flash_code::FileUnreadable);
        EXPECT_EQ(log, (std::vector<Message>{c.line, {Str(5340)}, {Str(5360)}}));
    }
    // Across all four files the adapter was never opened and nothing was sent.
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(device->WriteLog().empty());

    // A file that cannot be opened keeps its old path: reported where the
    // programming would begin, after the bootloader was reached.
    std::vector<Message> log;
    FirmwareObserver observer;
    observer.log = [&](const Message& m) { log.push_back(m); };
    // A path that cannot be opened passes the file check and reaches the bootloader, so five
    // messages are logged, the fourth being the file message, and nothing is programmed.
    EXPECT_EQ(watched.UpdateFirmware((dir.Path() / "gone.hex").string(), observer), flash_code::FileUnreadable);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], (Message{Str(5340)}));
    EXPECT_TRUE(device->ProgrammedImage().empty());
}

TEST_F(SessionTest, FirmwareLargerThanTheFlashIsRefusedWithBothSizes)
{
    hextest::TempDir dir;
    // 0x7010 bytes is 28688, sixteen more than the 28672 the refusal names. The update runs here
    // without a prior Connect.
    const std::string file = dir.Write("fw.hex", hextest::HexFile(hextest::RandomBytes(0x7010, 3)));
    std::vector<Message> log;
    FirmwareObserver observer;
    observer.log = [&](const Message& m) { log.push_back(m); };
    EXPECT_EQ(session->UpdateFirmware(file, observer), flash_code::ImageTooLarge);
    ASSERT_EQ(log.size(), 5u);
    // The refusal names the image size first and then the flash size, and the sensor is left with
    // no image and an incomplete one.
    EXPECT_EQ(log[3], (Message{Str(5743), Lit("28688"), Str(5744), Lit("28672"), Str(5745)}));
    EXPECT_TRUE(device->ProgrammedImage().empty());
    EXPECT_FALSE(device->ImageComplete());
}

} // namespace
