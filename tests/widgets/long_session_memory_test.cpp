// The window connected for a long time on the simulated sensor: what it
// holds must level off. Sampled on virtual time, the window repainting after
// every live-status tick as it does on screen. (The simulator's log of
// every write grew without a bound the program needed: 400 writes a minute.)
#include "tests/widgets/main_form_fixture.h"

#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>

namespace {

class LongSessionTest : public MainFormFixture {};

TEST_F(LongSessionTest, MemoryOfAnHourConnectedLevelsOff)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the heap in use is read from glibc";
#else
    // The simulator as the program chooses it.
    form.reset();
    const AdapterProvider provider = SelectAdapterProvider(AdapterChoice::Simulator, clock);
    form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, ExecutablePath()});
    form->show();
    Connect();
    const auto heap = [] { return static_cast<long long>(mallinfo2().uordblks); };
    constexpr int kTicksPerMinute = 200;  // every 300 ms
    constexpr int kMinutes = 60;
    std::vector<long long> perFiveMinutes;
    for (int minute = 0; minute <= kMinutes; ++minute) {
        if (minute % 5 == 0)
            perFiveMinutes.push_back(heap());
        if (minute == kMinutes)
            break;
        for (int tick = 0; tick < kTicksPerMinute; ++tick) {
            Ticks(1);
            QCoreApplication::processEvents();
        }
    }
    std::cout << "heap in use every 5 minutes (kB):";
    for (const long long bytes : perFiveMinutes)
        std::cout << ' ' << bytes / 1024;
    std::cout << '\n';
    ASSERT_TRUE(form->session.Connected());
    // After the first quarter hour (caches filled), the rest of the hour adds
    // next to nothing (it added 340 kB); the trend's hour of samples is held
    // from the start.
    EXPECT_LT(perFiveMinutes.back() - perFiveMinutes[3], 64 * 1024);
#endif
}

} // namespace
