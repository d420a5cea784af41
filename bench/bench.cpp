// Measures how much time the protocol code spends beyond the waits it must
// make. Runs against the simulated sensor on the real clock and prints, for
// each phase, the measured time divided by the sum of the prescribed waits
// (10 ms before a request, 15 ms per expected byte, the line sequence and
// probe pauses). Target: at most 1.02; the exit code is 1 when a phase
// fails or the target is missed.
#include "adapter/provider.h"
#include "clock/clock.h"
#include "protocol/Comds.h"

#include <cstdio>
#include <functional>

namespace {

// Passes sleeps on to the real clock and adds up what was asked for.
class CountingClock final : public IClock {
public:
    explicit CountingClock(IClock& inner) : inner_(inner) {}
    std::int64_t NowUs() const override { return inner_.NowUs(); }
    void SleepUs(std::int64_t us) override
    {
        if (us > 0)
            asked_ += us;
        inner_.SleepUs(us);
    }
    std::int64_t Asked() const { return asked_; }
    void Reset() { asked_ = 0; }

private:
    IClock& inner_;
    std::int64_t asked_ = 0;
};

} // namespace

int main()
{
    RealClock real;
    CountingClock counted(real);
    AdapterProvider provider = SelectAdapterProvider(AdapterChoice::Simulator, real);
    CComDs com(provider.table, counted);

    double worst = 0.0;
    bool ok = true;
    const auto phase = [&](const char* name, const std::function<bool()>& body) {
        counted.Reset();
        const std::int64_t start = real.NowUs();
        const bool passed = body();
        const std::int64_t elapsed = real.NowUs() - start;
        const double ratio = counted.Asked() > 0 ? double(elapsed) / double(counted.Asked()) : 0.0;
        std::printf("%-28s %9.1f ms measured %9.1f ms prescribed  ratio %.4f%s\n", name, elapsed / 1000.0,
                    counted.Asked() / 1000.0, ratio, passed ? "" : "  (FAILED)");
        ok = ok && passed;
        if (ratio > worst)
            worst = ratio;
    };

    phase("connect", [&] {
        if (com.Open("Setup_Interface", CComDs::kBaudRate, CComDs::kParityEven) != 0)
            return false;
        int type = 1;
        std::uint16_t version = 0;
        std::uint8_t extension = 0;
        return com.Connect(0, type, version, extension) == 0;
    });
    phase("identity reads", [&] {
        std::uint8_t buf[16];
        return com.ReadMemory(0, 0x0C, buf, 4) == 0 && com.ReadMemory(0, 0x02, buf, 6) == 0 &&
               com.ReadMemory(0, 0x50, buf, 14) == 0 && com.ReadMemory(0, 0x90, buf, 11) == 0 &&
               com.ReadMemory(0, 0xB0, buf, 11) == 0;
    });
    phase("100 live-status requests", [&] {
        for (int i = 0; i < 100; ++i) {
            std::uint16_t pressure = 0;
            std::uint8_t states = 0;
            if (com.ReadPressureAndOutputs(pressure, states) != 0)
                return false;
        }
        return true;
    });
    com.Disconnect();
    com.Close();

    const bool met = worst <= 1.02;
    std::printf("worst ratio %.4f (target at most 1.02): %s\n", worst, met ? "met" : "NOT met");
    // A missed target is a failed run too, so a script can rely on the exit code.
    return ok && met ? 0 : 1;
}
