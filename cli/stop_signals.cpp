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
    // Every signal only raises the flag, also a second one: `timeout` sends
    // SIGTERM to the program and then to its whole process group, so the
    // program sees it twice in a row.
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
#endif
}
