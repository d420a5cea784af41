// A fault soak: two thousand seeded sessions against the simulated sensor on
// virtual time, each one operation (connect, read, write, factory reset,
// preset, flash) with one random fault: the adapter pulled at any byte, a
// byte corrupted on its way out or back, the line held low for one read, an
// answer too late, no answer, a short answer, a bad reply checksum, a
// refusal. Whatever happens, every operation ends with a result, the
// sensor's block holds its old or its new values and never a mix, success is
// reported only when the new values and their checksum are stored, and a
// flash reported as successful left the whole image.
#include "clock/clock.h"
#include "firmware/core/Flashloader.h"
#include "protocol/Comds.h"
#include "session/core/preset_file.h"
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
constexpr std::uint16_t kCurrent1 = 0x90;
constexpr std::uint16_t kFactory1 = 0xA0;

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
    CComDs com{table, clock};
    CFlashloader loader{table, clock};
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

Settings FromBlock(const std::uint8_t* b)
{
    const auto word = [b](int at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); };
    return {b[1], word(3), word(5), word(7), word(9)};
}

std::uint16_t Connect(SoakRig& rig)
{
    if (const std::uint16_t open = rig.com.Open("Setup_Interface", CComDs::kBaudRate, CComDs::kParityEven))
        return open;
    int type = 1;
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
    return rig.com.Connect(0, type, version, extension);
}

// Writes output 1's settings as the settings page does: the block is read
// afresh, then ")" and, when that succeeded, "A" twice. Success needs ")"
// and the first "A".
std::uint16_t WriteSettings(SoakRig& rig, const Settings& s)
{
    std::uint8_t block[11] = {};
    if (const std::uint16_t r = rig.com.ReadMemory(0, kCurrent1, block, 11))
        return r;
    if (const std::uint16_t r = rig.com.WriteSwitchSettings(0, s.mode, s.switchPoint, s.resetPoint, s.switchDelay,
                                                            s.resetDelay))
        return r;
    const std::uint16_t update = rig.com.UpdateChecksum(0);
    if (update == 0)
        rig.com.UpdateChecksum(0);
    return update;
}

class FaultSoak : public ::testing::Test {
protected:
    // One session; returns whether the operation reported success.
    bool Session(Op op, Fault fault, long long at, std::mt19937& gen)
    {
        SoakRig rig(fault, at);
        sim::SimFaults& f = rig.device->Faults();
        const std::uint8_t commands[] = {0, ')', 'A', '%', '$'};
        f.onlyCommand = commands[gen() % 5];
        f.noAnswer = fault == Fault::NoAnswer;
        f.shortReply = fault == Fault::ShortReply;
        f.badChecksum = fault == Fault::BadChecksum;
        f.refuseWith = fault == Fault::Refusal ? static_cast<std::uint8_t>(1 + gen() % 9) : 0;

        const Settings before = Stored(*rig.device);
        bool ok = false;
        switch (op) {
        case Op::Connect:
            ok = Connect(rig) == 0;
            break;
        case Op::Read: {
            std::uint8_t block[11] = {};
            ok = Connect(rig) == 0 && rig.com.ReadMemory(0, kCurrent1, block, 11) == 0;
            if (ok) {
                EXPECT_EQ(FromBlock(block), before);
            }
            break;
        }
        case Op::Write:
        case Op::Factory: {
            Settings next{static_cast<std::uint8_t>(gen() % 2), static_cast<std::uint16_t>(3000 + gen() % 6000), 0,
                          static_cast<std::uint16_t>(gen() % 65001), static_cast<std::uint16_t>(gen() % 65001)};
            next.resetPoint = static_cast<std::uint16_t>(next.switchPoint - 100 - gen() % 2000);
            if (op == Op::Factory) {
                const auto factory = rig.device->Block(kFactory1);
                next = FromBlock(factory.data());
            }
            ok = Connect(rig) == 0 && WriteSettings(rig, next) == 0;
            const Settings after = Stored(*rig.device);
            EXPECT_TRUE(after == before || after == next) << "a mix of old and new values";
            if (ok) {
                EXPECT_EQ(after, next);
                EXPECT_TRUE(rig.device->EepromChecksumValid());
            }
            break;
        }
        case Op::Preset: {
            std::uint8_t block[11] = {};
            if (Connect(rig) == 0 && rig.com.ReadMemory(0, kCurrent1, block, 11) == 0) {
                const Settings s = FromBlock(block);
                OutputPair saved;
                saved[0] = {s.mode, s.switchPoint / 1000.0, s.resetPoint / 1000.0, s.switchDelay, s.resetDelay};
                const std::string path = (dir.Path() / "soak.ycnf").string();
                OutputPair loaded;
                ok = SavePreset(path, "bar", saved, ",") && LoadPreset(path, ",", "bar", loaded);
                if (ok) {
                    EXPECT_EQ(loaded, saved);
                }
            }
            break;
        }
        case Op::Flash:
            ok = Flash(rig);
            if (ok) {
                EXPECT_TRUE(rig.device->ImageComplete());
                EXPECT_TRUE(rig.device->ProgrammedImage() == image);
            }
            EXPECT_EQ(Stored(*rig.device), before);
            break;
        }
        if (fault == Fault::None) {
            EXPECT_TRUE(ok) << "a session without a fault succeeds";
        }
        return ok;
    }

    // The update procedure: 1200 baud, once more at 4800 when nothing
    // answered, the information, the file; the adapter is released always.
    bool Flash(SoakRig& rig)
    {
        std::uint16_t r = rig.loader.Open("Setup_Interface", 1200);
        if (r == 0 && rig.loader.EnterBootloader(0) != 0) {
            rig.loader.LeaveBootloader();
            r = rig.loader.Open("Setup_Interface", 4800);
            if (r == 0)
                r = rig.loader.EnterBootloader(0);
        }
        std::string part;
        if (r == 0)
            r = rig.loader.ReadBootloaderInfo(part);
        if (r == 0)
            r = rig.loader.ProgramHexFile(imagePath);
        rig.loader.LeaveBootloader();
        return r == 0;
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
