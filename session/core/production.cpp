/*
 * Runs a production line: a loop that waits for a sensor to answer, applies the preset after a
 * good connect, writes one log row per sensor and waits until the sensor is taken off. The
 * session, clock and log are shared by reference. The batch sleeps on the clock between polls and
 * ends the session after each sensor. Optional hooks let a front end interrupt, timestamp rows,
 * translate messages and follow each step; absent hooks are skipped.
 */
#include "session/core/production.h"

#include "clock/clock.h"
#include "session/core/preset_file.h"
#include "session/core/sensor_identity.h"

namespace {

int Rank(OutcomeKind k)
{
    // Severity order for BatchSummary::worst is Done, Differs, Refused, Failed, then Partial as
    // the worst.
    switch (k) {
    case OutcomeKind::Done:
        return 0;
    case OutcomeKind::Differs:
        return 1;
    case OutcomeKind::Refused:
        return 2;
    case OutcomeKind::Failed:
        return 3;
    case OutcomeKind::Partial:
        return 4;
    }
    // A value outside the enumerators ranks as worst.
    return 4;
}

} // namespace

Outcome WithTroubleLine(const ConnectOutcome& connected)
{
    Outcome o = connected;
    // The adapter trouble line goes after the connect's own messages.
    if (connected.adapterTrouble)
        o.messages.push_back(*connected.adapterTrouble);
    return o;
}

std::string ResultWord(OutcomeKind kind)
{
    switch (kind) {
    case OutcomeKind::Done:
        return "ok";
    case OutcomeKind::Refused:
        return "refused";
    case OutcomeKind::Differs:
        return "differs";
    case OutcomeKind::Failed:
        return "failed";
    case OutcomeKind::Partial:
        return "partial";
    }
    // Unknown kinds are logged as "failed".
    return "failed";
}

ProductionBatch::ProductionBatch(SensorSession& session, IClock& clock, ProductionLog& log, std::string presetPath,
                                 std::string decimalSeparator)
    : session_(session), clock_(clock), log_(log), presetPath_(std::move(presetPath)),
      decimalSeparator_(std::move(decimalSeparator))
{
}

std::optional<ConnectOutcome> ProductionBatch::WaitForSensor(const BatchHooks& hooks)
{
    for (;;) {
        // Checked before each attempt, so an interrupt ends the wait within one poll.
        if (hooks.interrupted && hooks.interrupted())
            return std::nullopt;
        ConnectOutcome c = session_.Connect();
        // Any answer, including a connect that failed or was refused, ends the wait; only silence
        // polls again.
        if (c.stage != ConnectStage::NoAnswer)
            return c;
        clock_.SleepMs(kPollMs);
    }
}

void ProductionBatch::WaitForRemoval(const BatchHooks& hooks)
{
    // A connected sensor is watched through its live status; one that was
    // refused at connect is probed by connecting until nobody answers.
    for (;;) {
        if (hooks.interrupted && hooks.interrupted())
            return;
        // Sleeps first, so the sensor just handled is not probed at once.
        clock_.SleepMs(kPollMs);
        if (session_.Connected()) {
            if (!session_.ReadLive().ok())
                return;  // the failed request ended the session
            continue;
        }
        const ConnectOutcome c = session_.Connect();
        // Each probe's session is ended again, so a refused sensor is never left connected.
        session_.End();
        // Silence or an adapter that will not open means the sensor is gone.
        if (c.stage == ConnectStage::NoAnswer || c.stage == ConnectStage::AdapterNotOpened)
            return;
    }
}

ProductionRow ProductionBatch::RowFor(const ConnectOutcome& connected, const Outcome& outcome,
                                     const BatchHooks& hooks) const
{
    const t_R7TDATA& d = session_.Data();
    ProductionRow row;
    row.time = hooks.timeStamp ? hooks.timeStamp() : std::string();
    // A connect that failed while reading the identity may have left the
    // previous sensor's serial and type in the record: those stay empty.
    if (connected.stage != ConnectStage::ReadFailed) {
        row.serial = d.serialText;
        row.type = TypeCodeText(d.deviceType);
    }
    // A firmware version of 0 counts as unknown and leaves the column empty.
    row.firmware = d.firmwareVersion != 0 ? VersionText(d.firmwareVersion) : std::string();
    row.result = ResultWord(outcome.kind);
    row.unit = std::string(UnitName(session_.Unit()));
    if (outcome.ok() || outcome.kind == OutcomeKind::Differs)
        row.values = RowValues(session_);
    if (outcome.kind == OutcomeKind::Partial) {
        // Output 1 holds the preset, what output 2 holds is not known.
        row.values = OutputValues(session_, OutputIndex::First());
        // Doubling pads output 2's columns with empty texts: five values become ten, the last five
        // empty.
        row.values.resize(2 * row.values.size());
    }
    std::vector<Message> lines = outcome.messages;
    lines.insert(lines.end(), outcome.details.begin(), outcome.details.end());
    // Messages come first, then details, joined by single blanks; without a text hook each one
    // adds nothing.
    for (const Message& m : lines)
        row.message += (row.message.empty() ? "" : " ") + (hooks.text ? hooks.text(m) : std::string());
    return row;
}

BatchSummary ProductionBatch::Run(std::optional<int> count, const BatchHooks& hooks)
{
    BatchSummary summary;
    for (;;) {
        if (hooks.waiting)
            hooks.waiting();
        const std::optional<ConnectOutcome> connected = WaitForSensor(hooks);
        if (!connected) {
            summary.interrupted = true;
            break;
        }
        if (connected->stage == ConnectStage::AdapterNotOpened) {
            summary.stopped = WithTroubleLine(*connected);
            break;
        }
        // A failed connect is logged with its own outcome; the preset is applied only after a good
        // connect.
        const Outcome outcome = connected->ok() ? ApplyPreset(session_, presetPath_, decimalSeparator_)
                                                : static_cast<const Outcome&>(*connected);
        const ProductionRow row = RowFor(*connected, outcome, hooks);
        // Checked before Append, which would otherwise always find the serial just written.
        const bool duplicate = !row.serial.empty() && log_.Contains(row.serial);
        // A log that cannot be written stops the line, and this sensor is not counted.
        if (!log_.Append(row)) {
            Outcome failed;
            failed.kind = OutcomeKind::Failed;
            const std::string why = log_.LastError().empty() ? "" : ": " + log_.LastError();
            failed.messages.push_back(Message{Str(5818), Lit(log_.Path() + why)});
            summary.stopped = failed;
            session_.End();
            break;
        }
        (outcome.ok() ? summary.ok : summary.failed) += 1;
        // Keeps the most severe outcome seen so far, by Rank.
        if (Rank(outcome.kind) > Rank(summary.worst))
            summary.worst = outcome.kind;
        if (hooks.recorded)
            hooks.recorded(row, outcome, duplicate);
        // The count is checked after the row is recorded, so the last sensor is not waited for to
        // leave.
        if (count && summary.ok + summary.failed >= *count) {
            session_.End();
            break;
        }
        if (hooks.swap)
            hooks.swap();
        WaitForRemoval(hooks);
        session_.End();
        // Checked again after removal, since WaitForRemoval also returns on an interrupt.
        if (hooks.interrupted && hooks.interrupted()) {
            summary.interrupted = true;
            break;
        }
    }
    return summary;
}
