#pragma once
// The signals that end a run of zorm42 cleanly: Ctrl+C (SIGINT), and where
// the system has them SIGTERM (systemd, timeout, CI) and SIGHUP (the
// terminal went away). Each only raises the flag that watch and batch look
// at between their steps, so the sensor being served is finished, its row
// is on disk and the summary is printed.
#include <atomic>

void InstallStopSignals(std::atomic<bool>& stopRequested);
