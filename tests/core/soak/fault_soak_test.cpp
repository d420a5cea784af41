// A fault soak: two thousand seeded sensor sessions against the simulated
// sensor on virtual time, each one operation (connect, read, write, factory
// reset, preset, flash) with one random fault: the adapter pulled at any
// byte, a byte corrupted on its way out or back, the line held low for one
// read, an answer too late, no answer, a short answer, a bad reply checksum,
// a refusal. Whatever happens, every operation ends with a result and a
// failure with its message, the sensor's block holds its old or its new
// values and never a mix, success is reported only when the new values and
// their checksum are stored, after a read-back the held values are what the
// sensor holds, and a flash reported as successful left the whole image.
#include "clock/clock.h"
#include "session/core/sensor_session.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"
#include "tests/core/firmware/hex_test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

enum class Fault { None, Unplug, CorruptRequest, CorruptReply, HeldLow, Late, NoAnswer, ShortReply, BadChecksum, Refusal };
enum class Op { Connect, Read, Write, Factory, Preset, Flash };
constexpr int kFaults = 10;
constexpr int kOps = 6;

// The simulated sensor behind an adapter table that injects the line faults.
struct SoakRig {
    SoakRig(Fault fault, long long at) : fault(fault), at(at) {}

    std::shared_ptr<d2xx::D2xxTable> Wrap()
    {
        auto table = std::make_shared<d2xx::D2xxTable>(*inner);
        table->Write = [this](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n, d2xx::DWORD* put) {
            hextest::Bytes bytes(static_cast<const std::uint8_t*>(b), static_cast<const std::uint8_t*>(b) + n);
            const long long first = written;
            written += n;
            if (this->fault == Fault::Unplug && !device->Faults().unplugged && written > this->at) {
                // The bytes before the pulled one still went out.
                d2xx::DWORD part = 0;
                if (this->at > first)
                    inner->Write(h, bytes.data(), static_cast<d2xx::DWORD>(this->at - first), &part);
                device->Faults().unplugged = true;
                *put = part;
                return d2xx::FT_IO_ERROR;
            }
            if (this->fault == Fault::CorruptRequest && this->at >= first && this->at < written)
                bytes[static_cast<std::size_t>(this->at - first)] ^= 0x10;
            return inner->Write(h, bytes.data(), n, put);
        };
        table->Read = [this](d2xx::FT_HANDLE h, void* b, d2xx::DWORD n, d2xx::DWORD* got) {
            const d2xx::FT_STATUS status = inner->Read(h, b, n, got);
            const long long first = read;
            read += *got;
            if (this->fault == Fault::CorruptReply && this->at >= first && this->at < read)
                static_cast<std::uint8_t*>(b)[this->at - first] ^= 0x04;
            // The line held low for one read: zeros in place of what came.
            if (this->fault == Fault::HeldLow && ++readCalls == this->at % 50)
                std::fill_n(static_cast<std::uint8_t*>(b), *got, std::uint8_t{0});
            return status;
        };
        table->GetStatus = [this](d2xx::FT_HANDLE h, d2xx::DWORD* rx, d2xx::DWORD* tx, d2xx::DWORD* ev) {
            const d2xx::FT_STATUS status = inner->GetStatus(h, rx, tx, ev);
            // The answer of one exchange is not there yet when it is asked for.
            if (this->fault == Fault::Late && ++statusCalls == this->at)
                *rx = 0;
            return status;
        };
        return table;
    }

    VirtualClock clock{1'000'000};
    std::shared_ptr<sim::SimZorm42> device = std::make_shared<sim::SimZorm42>(clock);
    std::shared_ptr<d2xx::D2xxTable> inner = sim::MakeSimulatedTable(device);
    std::shared_ptr<d2xx::D2xxTable> table = Wrap();
    Fault fault;
    long long at;
    long long written = 0;
    long long read = 0;
    long long statusCalls = 0;
    long long readCalls = 0;
};

struct Settings {
    std::uint8_t mode;
    std::uint16_t switchPoint, resetPoint, switchDelay, resetDelay;
    bool operator==(const Settings&) const = default;
};

Settings Stored(const sim::SimZorm42& device)
{
    const sim::SimOutputSettings s = device.CurrentSettings(1);
    return {s.mode, s.switchPoint, s.resetPoint, s.switchDelay, s.resetDelay};
}

Settings Held(const RawSwitchSettings& r)
{
    return {r.mode, r.switchPoint, r.resetPoint, r.switchDelay, r.resetDelay};
}

Settings FromBlock(const std::array<std::uint8_t, 11>& b)
{
    const auto word = [&b](int at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); };
    return {b[1], word(3), word(5), word(7), word(9)};
}

std::string Decimal(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

class FaultSoak : public ::testing::Test {
protected:
    // One session; returns whether the operation reported success.
    bool Session(Op op, Fault fault, long long at, std::mt19937& gen)
    {
        SoakRig rig(fault, at);
        SensorSession session(rig.table, rig.clock);
        sim::SimFaults& f = rig.device->Faults();
        const std::uint8_t commands[] = {0, ')', 'A', '%', '$'};
        f.onlyCommand = commands[gen() % 5];
        f.noAnswer = fault == Fault::NoAnswer;
        f.shortReply = fault == Fault::ShortReply;
        f.badChecksum = fault == Fault::BadChecksum;
        f.refuseWith = fault == Fault::Refusal ? static_cast<std::uint8_t>(1 + gen() % 9) : 0;

        const Settings before = Stored(*rig.device);
        Outcome outcome;
        if (op == Op::Flash) {
            std::vector<Message> log;
            FirmwareObserver observer;
            observer.log = [&log](const Message& m) { log.push_back(m); };
            outcome.code = session.UpdateFirmware(imagePath, observer);
            outcome.kind = outcome.code == 0 ? OutcomeKind::Done : OutcomeKind::Failed;
            EXPECT_TRUE(!log.empty() && log.back() == Message{Str(5360)}) << "the log ends with its end line";
            if (outcome.ok()) {
                EXPECT_TRUE(rig.device->ImageComplete());
                EXPECT_TRUE(rig.device->ProgrammedImage() == image);
            }
            EXPECT_FALSE(session.Connected());
            EXPECT_EQ(Stored(*rig.device), before);
        } else {
            outcome = session.Connect();
            EXPECT_EQ(session.Connected(), outcome.ok());
            if (outcome.ok()) {
                outcome = Operate(op, session, *rig.device, before, gen);
            } else {
                EXPECT_EQ(Stored(*rig.device), before);
            }
        }
        if (!outcome.ok()) {
            EXPECT_FALSE(outcome.messages.empty() && op != Op::Flash) << "a failure is reported";
        }
        if (fault == Fault::None) {
            EXPECT_TRUE(outcome.ok()) << "a session without a fault succeeds";
        }
        return outcome.ok();
    }

    // An operation on a connected session, with the promises it keeps.
    Outcome Operate(Op op, SensorSession& session, const sim::SimZorm42& device, const Settings& before,
                    std::mt19937& gen)
    {
        const OutputIndex first = OutputIndex::First();
        Outcome outcome;
        switch (op) {
        case Op::Connect:
            break;
        case Op::Read:
            outcome = session.ReadOutput(first);
            if (outcome.ok()) {
                EXPECT_EQ(Held(session.Data().rawSettings[0]), before);
            }
            break;
        case Op::Write:
        case Op::Factory: {
            Settings next{};
            if (op == Op::Write) {
                const int sp = 30 + static_cast<int>(gen() % 60), rp = sp - 2 - static_cast<int>(gen() % 20);
                const int mode = static_cast<int>(gen() % 2);
                const int sd = static_cast<int>(gen() % 65001), rd = static_cast<int>(gen() % 65001);
                // What the sensor must end up with: the values in counts,
                // converted as every write converts them.
                const t_R7TDATA& d = session.Data();
                RawSwitchSettings raw;
                SettingsToRaw({static_cast<std::uint8_t>(mode), sp / 10.0, rp / 10.0, static_cast<std::uint16_t>(sd),
                               static_cast<std::uint16_t>(rd)},
                              d.rangeMin, d.rangeMax, d.rawMin, d.rawMax, raw);
                next = Held(raw);
                outcome = session.WriteOutput(first, {Decimal(sp), Decimal(rp), std::to_string(sd),
                                                      std::to_string(rd), std::to_string(mode + 1), mode + 1});
            } else {
                next = FromBlock(device.Block(0xA0));
                outcome = session.FactoryReset(first);
            }
            const Settings after = Stored(device);
            EXPECT_TRUE(after == before || after == next) << "a mix of old and new values";
            if (outcome.ok()) {
                EXPECT_EQ(after, next);
                EXPECT_TRUE(device.EepromChecksumValid());
            }
            if (outcome.readBack) {
                EXPECT_EQ(Held(session.Data().rawSettings[0]), after) << "the fields show what the sensor holds";
            }
            break;
        }
        case Op::Preset: {
            const std::string path = (dir.Path() / "soak.ycnf").string();
            const OutputPair held = session.AllSettings();
            outcome = session.SavePreset(path, ",");
            session.AllSettings() = {SwitchSettings{}, SwitchSettings{}};
            if (outcome.ok())
                outcome = session.LoadPreset(path, ",");
            if (outcome.ok()) {
                EXPECT_EQ(session.AllSettings(), held);
            }
            break;
        }
        case Op::Flash:
            break;
        }
        return outcome;
    }

    hextest::TempDir dir;
    const hextest::Bytes image = hextest::RandomBytes(300, 77);
    const std::string imagePath = dir.Write("soak.hex", hextest::SrecCatFile(image));
};

TEST_F(FaultSoak, TwoThousandSessionsKeepTheirPromises)
{
    std::mt19937 gen(20261212);
    std::map<std::pair<int, bool>, int> outcomes;  // (operation, success) -> sessions
    for (int session = 0; session < 2000; ++session) {
        const Op op = static_cast<Op>(gen() % kOps);
        const Fault fault = static_cast<Fault>(gen() % kFaults);
        // Where the fault strikes: a byte of the traffic, or the n-th status query.
        const long long at = static_cast<long long>(gen() % (op == Op::Flash ? 900 : 300));
        SCOPED_TRACE("session " + std::to_string(session) + " op " + std::to_string(static_cast<int>(op)) + " fault " +
                     std::to_string(static_cast<int>(fault)) + " at " + std::to_string(at));
        ++outcomes[{static_cast<int>(op), Session(op, fault, at, gen)}];
        if (HasFailure())
            break;
    }
    // Every operation both succeeded and failed somewhere, so the checks above
    // were exercised on both sides.
    for (int op = 0; op < kOps; ++op) {
        EXPECT_GT((outcomes[{op, true}]), 0) << "operation " << op;
        EXPECT_GT((outcomes[{op, false}]), 0) << "operation " << op;
    }
}

} // namespace
