#pragma once
// The command-line tool as a function: the real program entry passes the
// real adapter providers, the real clock and the standard streams; tests
// pass the simulated sensor on a virtual clock and string streams, so every
// command runs end to end without a device and without waiting.
#include "adapter/provider.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <functional>

class IClock;

struct CliEnvironment {
    CliEnvironment(QTextStream& o, QTextStream& e, IClock& c, std::function<AdapterProvider(AdapterChoice)> p)
        : out(o), err(e), clock(c), provider(std::move(p))
    {
    }

    QTextStream& out;
    QTextStream& err;
    IClock& clock;
    // The D2XX provider for --adapter auto (Hardware) or simulator.
    std::function<AdapterProvider(AdapterChoice)> provider;
    // Set by Ctrl+C; watch and batch look at it between their steps.
    const std::atomic<bool>* interrupted = nullptr;
    // The output is a terminal: flash draws a progress bar there.
    bool terminal = false;
    // The time stamps of watch samples and batch rows: local time with its
    // offset from UTC, so a log read elsewhere is not off by hours.
    std::function<QDateTime()> wallTime = [] {
        const QDateTime now = QDateTime::currentDateTime();
        return now.toOffsetFromUtc(now.offsetFromUtc());
    };
    // The window program whose language modules the messages come from
    // (its path; the modules are named after it). Empty: beside this
    // program, zorm42-configurator.
    QString windowProgram;
};

// Runs one command line (without the program name); returns the exit code.
int RunZorm42(const QStringList& arguments, CliEnvironment& env);
