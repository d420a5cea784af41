// Program entry of zorm42: the real clock, the real adapter providers, the
// standard streams, and Ctrl+C as a flag that the loops look at.
#include "cli/zorm42_cli.h"

#include "clock/clock.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define ZORM42_ISATTY(fd) _isatty(fd)
#else
#include <unistd.h>
#define ZORM42_ISATTY(fd) isatty(fd)
#endif

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int)
{
    g_interrupted.store(true);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorm42"));
    std::signal(SIGINT, OnInterrupt);

    QTextStream out(stdout);
    QTextStream err(stderr);
    RealClock clock;
    CliEnvironment env{out, err, clock,
                       [&clock](AdapterChoice choice) { return SelectAdapterProvider(choice, clock); }};
    env.interrupted = &g_interrupted;
    env.terminal = ZORM42_ISATTY(fileno(stdout)) != 0;
    return RunZorm42(QCoreApplication::arguments().mid(1), env);
}
