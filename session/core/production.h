#pragma once
// What a production line does with a sensor beyond the window's own
// operations: apply a preset and verify it by reading the blocks back, and
// the batch loop around it (wait for a sensor, apply and verify, record one
// row, wait until the sensor is taken off). Every check, conversion and
// message is the session's; this only strings the operations together.
#include "session/core/production_log.h"
#include "session/core/sensor_session.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class IClock;

// Loads the preset into the session's held values and writes every output
// the preset holds values for, each by the session's own write (checks,
// messages, conversion); then reads the written blocks back and compares the
// stored counts with the counts sent. Refused or Failed as the write
// reports it; Differs when the sensor holds other counts than were sent.
Outcome ApplyPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator);

// The values held for both outputs as the row of a production log shows
// them: mode word, switch point, reset point, switch delay, reset delay.
std::vector<std::string> RowValues(const SensorSession& session);

// The word of an outcome in a production log.
std::string ResultWord(OutcomeKind kind);

// How the batch tells its front end what happens.
struct BatchHooks {
    std::function<bool()> interrupted;            // Ctrl+C: stop at the next step
    std::function<std::string()> timeStamp;       // ISO 8601 time of a row
    std::function<void()> waiting;                // waiting for the next sensor
    // A row was written; `duplicate` when its serial was in the log before.
    std::function<void(const ProductionRow& row, const Outcome& outcome, bool duplicate)> recorded;
    std::function<void()> swap;                   // the operator may take the sensor off
    std::function<std::string(const Message&)> text;  // a message in the current language
};

struct BatchSummary {
    int ok = 0;
    int failed = 0;
    bool interrupted = false;
    // The worst outcome of a sensor (Done when all passed).
    OutcomeKind worst = OutcomeKind::Done;
    // Set when the line itself stopped: the adapter could not be opened or
    // the log could not be written.
    std::optional<Outcome> stopped;
};

class ProductionBatch {
public:
    // How often the loops look for a sensor coming or going.
    static constexpr std::uint32_t kPollMs = 500;

    ProductionBatch(SensorSession& session, IClock& clock, ProductionLog& log, std::string presetPath,
                    std::string decimalSeparator);

    // Runs until interrupted, or until `count` sensors have a row (the last
    // one is not waited for to leave).
    BatchSummary Run(std::optional<int> count, const BatchHooks& hooks);

private:
    // Connects to the next sensor; empty when interrupted first.
    std::optional<ConnectOutcome> WaitForSensor(const BatchHooks& hooks);
    void WaitForRemoval(const BatchHooks& hooks);
    ProductionRow RowFor(const ConnectOutcome& connected, const Outcome& outcome, const BatchHooks& hooks) const;

    SensorSession& session_;
    IClock& clock_;
    ProductionLog& log_;
    std::string presetPath_;
    std::string decimalSeparator_;
};
