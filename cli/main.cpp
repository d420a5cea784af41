// Program entry of zorm42: the real clock, the real adapter providers, the
// standard streams, and Ctrl+C, SIGTERM and SIGHUP as a flag that the loops
// look at.
#include "cli/stop_signals.h"
#include "cli/zorm42_cli.h"

#include "clock/clock.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include <io.h>
#define ZORM42_ISATTY(fd) _isatty(fd)
#else
#include <unistd.h>
#define ZORM42_ISATTY(fd) isatty(fd)
#endif

namespace {

std::atomic<bool> g_interrupted{false};

// The settings report lays out its text with QtGui's fonts. It shows no
// window, so the offscreen platform serves, also without a display; every
// other command stays with QtCore.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "report") == 0) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
            // The offscreen platform reads font files from one folder, on
            // Windows by default one beside Qt's DLLs that nobody ships:
            // the system's fonts serve instead.
            if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !qEnvironmentVariableIsEmpty("SystemRoot"))
                qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("SystemRoot") + QStringLiteral("\\Fonts")).toLocal8Bit());
#endif
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorm42"));
    InstallStopSignals(g_interrupted);

    QTextStream out(stdout);
    QTextStream err(stderr);
    RealClock clock;
    CliEnvironment env{out, err, clock,
                       [&clock](AdapterChoice choice) { return SelectAdapterProvider(choice, clock); }};
    env.interrupted = &g_interrupted;
    env.terminal = ZORM42_ISATTY(fileno(stdout)) != 0;
    return RunZorm42(QCoreApplication::arguments().mid(1), env);
}
