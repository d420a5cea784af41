#include "cli/stop_signals.h"

#include <csignal>

namespace {

std::atomic<bool>* g_stop = nullptr;

extern "C" void OnStopSignal(int)
{
    if (g_stop != nullptr)
        g_stop->store(true);
}

} // namespace

void InstallStopSignals(std::atomic<bool>& stopRequested)
{
    g_stop = &stopRequested;
#ifdef _WIN32
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
#else
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Once handled, the signal's default comes back: the second one ends
    // the program.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
#endif
}
