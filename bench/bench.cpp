// Measures both exchange modes against the simulated sensor on the real
// clock and prints one table.
//
// Classic: measured time / prescribed time, where prescribed is the sum of
// the waits the protocol makes (10 ms before a request, 15 or 20 ms per
// expected byte, the line sequence and probe pauses, and the read time-out
// where an answer is expected to stay away, as after the bootloader's CRC
// command). Target: at most 1.02.
// Fast: measured time / floor, where the floor is what no host can beat: the
// waits fast mode keeps (everything but the per-byte waits) plus the time
// the simulated line carries bytes (echo and answer, at the line rate and
// frame) and the device works on answers (turnaround, EEPROM and flash page
// writes). Target: at most 1.15.
//
// The classic firmware rows run a 1 KiB image instead of 16 KiB: measured
// and prescribed time grow alike with the size, and the 16 KiB run would
// take about six minutes at either speed. Exit code 1 when a phase fails or
// a target is missed.
#include "adapter/answer_wait.h"
#include "adapter/provider.h"
#include "clock/clock.h"
#include "firmware/core/Flashloader.h"
#include "protocol/Comds.h"
#include "sim/sim_zorm42.h"
#include "tests/core/firmware/hex_test_files.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kClassicTarget = 1.02;
constexpr double kFastTarget = 1.15;

// Passes sleeps on to the real clock and adds up what was asked for, by the
// protocols and by the simulated adapter's read time-out alike. Sleeps no
// longer than one poll step are the fast mode's polling; every other wait of
// the protocols is at least 10 ms.
class CountingClock final : public IClock {
public:
    explicit CountingClock(IClock& inner) : inner_(inner) {}
    std::int64_t NowUs() const override { return inner_.NowUs(); }
    void SleepUs(std::int64_t us) override
    {
        if (us > 0) {
            asked_ += us;
            if (us > kAnswerPollUs)
                kept_ += us;
        }
        inner_.SleepUs(us);
    }
    std::int64_t Asked() const { return asked_; }
    std::int64_t Kept() const { return kept_; }

private:
    IClock& inner_;
    std::int64_t asked_ = 0;
    std::int64_t kept_ = 0;
};

struct Timing {
    bool passed = false;
    double measuredMs = 0;
    double referenceMs = 0;  // prescribed (classic) or floor (fast)
    double Ratio() const { return referenceMs > 0 ? measuredMs / referenceMs : 0.0; }
};

// One simulated sensor, the two protocol objects on it, and the clocks.
struct Setup {
    explicit Setup(ExchangeMode exchangeMode)
        : provider(SelectAdapterProvider(AdapterChoice::Simulator, counted)), com(provider.table, counted),
          loader(provider.table, counted), mode(exchangeMode)
    {
        com.SetExchangeMode(mode);
        loader.SetExchangeMode(mode);
    }

    Timing Run(const std::function<bool()>& body)
    {
        const std::int64_t asked = counted.Asked();
        const std::int64_t kept = counted.Kept();
        const std::int64_t busy = provider.simulator->LineBusyUs();
        const std::int64_t start = real.NowUs();
        Timing t;
        t.passed = body();
        t.measuredMs = double(real.NowUs() - start) / 1000.0;
        const std::int64_t reference = mode == ExchangeMode::Classic
                                           ? counted.Asked() - asked
                                           : counted.Kept() - kept + provider.simulator->LineBusyUs() - busy;
        t.referenceMs = double(reference) / 1000.0;
        return t;
    }

    RealClock real;
    CountingClock counted{real};
    AdapterProvider provider;
    CComDs com;
    CFlashloader loader;
    ExchangeMode mode;
};

bool ConnectAndIdentify(CComDs& com)
{
    if (com.Open("Setup_Interface", CComDs::kBaudRate, CComDs::kParityEven) != 0)
        return false;
    int type = 1;
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
    std::uint8_t buf[16];
    return com.Connect(0, type, version, extension) == 0 && com.ReadMemory(0, 0x0C, buf, 4) == 0 &&
           com.ReadMemory(0, 0x02, buf, 6) == 0 && com.ReadMemory(0, 0x50, buf, 14) == 0 &&
           com.ReadMemory(0, 0x90, buf, 11) == 0 && com.ReadMemory(0, 0xB0, buf, 11) == 0;
}

bool LiveStatus(CComDs& com)
{
    for (int i = 0; i < 100; ++i) {
        std::uint16_t pressure = 0;
        std::uint8_t states = 0;
        if (com.ReadPressureAndOutputs(pressure, states) != 0)
            return false;
    }
    return true;
}

bool WriteOnce(CComDs& com)
{
    // The window sends "A" twice after every write.
    return com.WriteSwitchSettings(0, 0, 6100, 5400, 2000, 100) == 0 && com.UpdateChecksum(0) == 0 &&
           com.UpdateChecksum(0) == 0;
}

bool Flash(CFlashloader& loader, std::uint32_t baud, const std::string& file)
{
    std::string part;
    const bool ok = loader.Open("Setup_Interface", baud) == 0 && loader.EnterBootloader(0) == 0 &&
                    loader.ReadBootloaderInfo(part) == 0 && loader.ProgramHexFile(file) == 0;
    loader.LeaveBootloader();
    return ok;
}

struct Row {
    std::string name;
    Timing classic;
    Timing fast;
};

// Runs every phase in one mode; the firmware phases use the given images.
std::vector<Timing> RunAll(ExchangeMode mode, const std::string& image1200, const std::string& image4800)
{
    Setup s(mode);
    std::vector<Timing> t;
    t.push_back(s.Run([&] { return ConnectAndIdentify(s.com); }));
    t.push_back(s.Run([&] { return LiveStatus(s.com); }));
    t.push_back(s.Run([&] { return WriteOnce(s.com); }));
    s.com.Disconnect();
    s.com.Close();
    t.push_back(s.Run([&] { return Flash(s.loader, 1200, image1200); }));
    t.push_back(s.Run([&] { return Flash(s.loader, 4800, image4800); }));
    return t;
}

} // namespace

int main()
{
    const hextest::TempDir dir;
    const hextest::Bytes image = hextest::RandomBytes(16 * 1024, 12);  // holds bytes that need escaping
    const std::string full = dir.Write("full.hex", hextest::HexFile(image));
    const std::string small =
        dir.Write("small.hex", hextest::HexFile(hextest::Bytes(image.begin(), image.begin() + 1024)));

    std::printf("running classic (about a minute), then fast (about three and a half minutes) ...\n");
    std::fflush(stdout);
    const std::vector<Timing> classic = RunAll(ExchangeMode::Classic, small, small);
    const std::vector<Timing> fast = RunAll(ExchangeMode::Fast, full, full);
    const char* names[] = {"connect + identity reads", "100 live-status requests", "one write: ) and A, A",
                           "firmware 16 KiB, 1200 baud *", "firmware 16 KiB, 4800 baud *"};

    std::printf("\n%-30s | %11s %11s %7s | %11s %11s %7s\n", "phase", "classic ms", "prescribed", "ratio",
                "fast ms", "floor", "ratio");
    bool ok = true;
    for (std::size_t i = 0; i < classic.size(); ++i) {
        const Timing& c = classic[i];
        const Timing& f = fast[i];
        const bool met = c.passed && f.passed && c.Ratio() <= kClassicTarget && f.Ratio() <= kFastTarget;
        ok = ok && met;
        std::printf("%-30s | %11.1f %11.1f %7.4f | %11.1f %11.1f %7.4f%s\n", names[i], c.measuredMs, c.referenceMs,
                    c.Ratio(), f.measuredMs, f.referenceMs, f.Ratio(),
                    !c.passed || !f.passed ? "  FAILED" : (met ? "" : "  MISSED"));
    }
    std::printf("* classic: a 1 KiB image of the same records\n");
    std::printf("targets: classic at most %.2f, fast at most %.2f: %s\n", kClassicTarget, kFastTarget,
                ok ? "met" : "NOT met");
    // A missed target is a failed run too, so a script can rely on the exit code.
    return ok ? 0 : 1;
}
