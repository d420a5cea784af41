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

// The first step of ApplyPreset, which needs no sensor: the file read into
// the held values (Failed, its detail naming the file, when it cannot be
// used), Refused when a value in it cannot be read (one message each, naming
// key and text).
Outcome LoadPresetForApply(SensorSession& session, const std::string& path, const std::string& decimalSeparator);

// Applies a preset to the connected sensor. Everything is checked before
// anything is sent: the file, every value in it (one that cannot be read is
// named with its key and text), the fields of every output the preset holds
// values for, and each such output's values against this sensor by the
// checks of a write in their order. A refusal of either output sends
// nothing (Refused; its detail names the output). Then the outputs are
// written one after the other at full precision, the same conversion as a
// write of typed values, and read back: Differs when the sensor holds other
// counts than were sent, Partial when output 1 was written and output 2
// failed. The held values are the preset's, then what the sensor holds.
Outcome ApplyPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator);

// One output of a preset against what the sensor holds.
struct OutputComparison {
    OutputIndex output = OutputIndex::First();
    SwitchSettings preset;       // the preset's values in the displayed unit
    RawSwitchSettings intended;  // their counts, converted as a write converts them
    RawSwitchSettings stored;    // the sensor's block, read now
    bool Same() const { return SameWrittenValues(intended, stored); }
};

struct VerifyOutcome : Outcome {
    std::vector<OutputComparison> outputs;  // every output the preset holds values for
};

// Compares the connected sensor with a preset without writing anything:
// the same checks and conversion as ApplyPreset, then the counts of every
// output the preset covers against the block read now. Done when all are
// equal, Differs (one message per differing output, in the order of
// `outputs`) when not; Refused and Failed as
// ApplyPreset before its first write.
VerifyOutcome VerifyPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator);

// The values held for one output as texts: mode word, switch point, reset
// point (to the count, CountPrecisionText), switch delay, reset delay.
std::vector<std::string> OutputValues(const SensorSession& session, OutputIndex o);
// The same for values of the displayed unit that are not held (a sensor's
// block converted, a preset).
std::vector<std::string> OutputValues(const SensorSession& session, const SwitchSettings& s);

// The values held for both outputs as the row of a production log shows
// them: OutputValues of output 1, then of output 2.
std::vector<std::string> RowValues(const SensorSession& session);

// A failed connect as a line tool reports it: the reason the adapter could
// not be opened (ConnectOutcome::adapterTrouble) as a message line of its
// own after the others.
Outcome WithTroubleLine(const ConnectOutcome& connected);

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
