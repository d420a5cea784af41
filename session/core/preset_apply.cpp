// A preset applied to, or compared with, the connected sensor: everything
// is checked before the first byte is sent, points go at full precision.
#include "session/core/production.h"

#include "session/core/preset_file.h"
#include "session/core/switch_block.h"

namespace {

bool HoldsValues(const SwitchSettings& s)
{
    // Held settings equal to a default-constructed SwitchSettings count as holding no values, and
    // that output is skipped.
    return !(s == SwitchSettings{});
}

std::string Counts(const RawSwitchSettings& r)
{
    // The five raw counts in the order mode/switch point/reset point/switch delay/reset delay,
    // e.g. "1/2500/2400/10/0".
    return std::to_string(r.mode) + "/" + std::to_string(r.switchPoint) + "/" + std::to_string(r.resetPoint) + "/"
           + std::to_string(r.switchDelay) + "/" + std::to_string(r.resetDelay);
}

MessagePiece OutputNumber(OutputIndex o)
{
    return Lit(std::to_string(o.Number()));
}

Outcome Refusal(std::vector<Message> messages)
{
    Outcome o;
    o.kind = OutcomeKind::Refused;
    o.messages = std::move(messages);
    return o;
}

// "Hysterese_NO, Hysterese_NC, Window_NO, Window_NC"
std::string ModeWordList()
{
    std::string words;
    // Only modes 0 to 3 are listed, joined with ", ".
    for (std::uint8_t m = 0; m < 4; ++m)
        words += (m == 0 ? "" : ", ") + PresetModeWord(m);
    return words;
}

// A value in the file that cannot be read, named by key and text.
Message ProblemText(const PresetValueProblem& p)
{
    const MessagePiece quoted = Lit(p.key + ": \"" + p.text + "\"");
    switch (p.kind) {
    case PresetValueProblem::Kind::NotANumber:
        return {quoted, Str(5541)};
    case PresetValueProblem::Kind::NotAModeWord:
        return {quoted, Str(5771), Lit(ModeWordList() + ".")};
    case PresetValueProblem::Kind::OutOfRange:
        return {quoted, Str(5772), Str(5760), Lit("0"), Str(5761), Lit(std::to_string(kMaxDelayMs) + " ms.")};
    }
    // A kind outside the switch gets only the quoted key and text.
    return {quoted};
}

// The keys of an output whose fields stay empty.
std::vector<Message> EmptyKeys(OutputIndex o, const WriteFields& f)
{
    // The fields in preset order; only those whose text is empty are listed, each with the same
    // note.
    const std::pair<PresetField, const std::string*> fields[] = {
        {PresetField::Mode, &f.modeText},          {PresetField::SwitchPoint, &f.setpoint},
        {PresetField::ResetPoint, &f.resetpoint},  {PresetField::SwitchDelay, &f.setDelay},
        {PresetField::ResetDelay, &f.resetDelay},
    };
    std::vector<Message> keys;
    for (const auto& [field, text] : fields) {
        if (text->empty())
            keys.push_back({Lit(PresetKey(o, field)), Str(5773)});
    }
    return keys;
}

// Reads the preset into the held values and checks every output it holds
// values for against the connected sensor; nothing is sent. `writes` gets
// what to send, output 1 first.
Outcome CheckPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator,
                    std::vector<CheckedWrite>& writes)
{
    // Values in the file that cannot be read refuse the whole preset before any output is checked.
    if (Outcome loaded = LoadPresetForApply(session, path, decimalSeparator); !loaded.ok())
        return loaded;
    for (const OutputIndex o : kOutputs) {
        if (!HoldsValues(session.Settings(o)))
            continue;
        const WriteFields fields = session.ExactFieldsOf(o);
        CheckedWrite checked;
        Outcome check = session.CheckOutput(o, fields, checked);
        // A refusal gets the output's empty keys appended; when neither the check nor the empty
        // keys gave a detail, a generic line naming the output is added, so every refusal has at
        // least one detail.
        if (check.kind == OutcomeKind::Refused) {
            const std::vector<Message> empty = EmptyKeys(o, fields);
            check.details.insert(check.details.end(), empty.begin(), empty.end());
            if (check.details.empty())
                check.details.push_back({Str(5730), OutputNumber(o), Str(5774)});
        }
        // The first output that does not pass stops the check; writes may then hold output 1 only,
        // and the callers drop it on failure.
        if (!check.ok())
            return check;
        writes.push_back(checked);
    }
    return {};
}

} // namespace

Outcome LoadPresetForApply(SensorSession& session, const std::string& path, const std::string& decimalSeparator)
{
    std::vector<PresetValueProblem> problems;
    Outcome loaded = session.LoadPreset(path, decimalSeparator, &problems);
    // A failed load passes through unchanged; a load with problems becomes a refusal with one
    // message per problem.
    if (!loaded.ok() || problems.empty())
        return loaded;
    std::vector<Message> messages;
    for (const PresetValueProblem& p : problems)
        messages.push_back(ProblemText(p));
    return Refusal(std::move(messages));
}

Outcome ApplyPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator)
{
    std::vector<CheckedWrite> writes;
    if (Outcome checked = CheckPreset(session, path, decimalSeparator, writes); !checked.ok())
        return checked;
    // Writes go out in order; a failure on the first returns the send's own outcome, while a
    // failure on a later one is marked Partial because an earlier output was already written.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        Outcome sent = session.SendOutput(writes[i]);
        if (sent.ok())
            continue;
        if (i > 0) {
            sent.kind = OutcomeKind::Partial;
            sent.details.push_back({Str(5730), OutputNumber(writes[0].output), Str(5765),
                                    OutputNumber(writes[i].output), Str(5766)});
        }
        return sent;
    }
    Outcome result;
    // Every written output is read back; a read error returns Failed with its code at once, while
    // a mismatch only marks Differs and the loop goes on to collect a message for each output.
    for (const CheckedWrite& w : writes) {
        const OutputIndex o = w.output;
        if (const std::uint16_t code = session.ReadCurrentBlock(o); code != 0) {
            Outcome failed;
            failed.kind = OutcomeKind::Failed;
            failed.code = code;
            failed.messages.push_back(WriteMessageText({WriteMessageId::ReadFailed, {}, false}));
            return failed;
        }
        const RawSwitchSettings& stored = session.Data().rawSettings[o.Slot()];
        if (!SameWrittenValues(stored, w.counts)) {
            result.kind = OutcomeKind::Differs;
            result.messages.push_back(Message{Str(5730), OutputNumber(o), Str(5731), Lit(Counts(stored)), Str(5732),
                                              Lit(Counts(w.counts))});
        }
        // The held values follow what the sensor holds now.
        session.RawToSettings(o);
    }
    return result;
}

VerifyOutcome VerifyPreset(SensorSession& session, const std::string& path, const std::string& decimalSeparator)
{
    VerifyOutcome result;
    std::vector<CheckedWrite> writes;
    if (Outcome checked = CheckPreset(session, path, decimalSeparator, writes); !checked.ok()) {
        // Only the Outcome part of result is replaced, so outputs stays empty on a failed check.
        static_cast<Outcome&>(result) = std::move(checked);
        return result;
    }
    for (const CheckedWrite& w : writes) {
        // The block was read afresh by the check just before.
        OutputComparison c;
        c.output = w.output;
        c.preset = session.Settings(w.output);
        c.intended = w.counts;
        c.stored = session.Data().rawSettings[w.output.Slot()];
        // Every checked output gets a comparison entry, and each mismatch adds its own message.
        if (!c.Same()) {
            result.kind = OutcomeKind::Differs;
            result.messages.push_back({Str(5730), OutputNumber(w.output), Str(5775)});
        }
        result.outputs.push_back(c);
    }
    return result;
}

std::vector<std::string> OutputValues(const SensorSession& session, OutputIndex o)
{
    // Uses the values held for the output, not the sensor's stored counts.
    return OutputValues(session, session.Settings(o));
}

std::vector<std::string> OutputValues(const SensorSession& session, const SwitchSettings& s)
{
    // Five strings in preset-field order: mode word, both points at count precision, then both
    // delays.
    return {PresetModeWord(s.mode), session.CountPrecisionText(s.switchPoint),
            session.CountPrecisionText(s.resetPoint), SensorSession::DelayText(s.switchDelay),
            SensorSession::DelayText(s.resetDelay)};
}

std::vector<std::string> RowValues(const SensorSession& session)
{
    std::vector<std::string> values;
    // Output 1's five values come first, then output 2's, ten in all.
    for (const OutputIndex o : kOutputs) {
        const std::vector<std::string> one = OutputValues(session, o);
        values.insert(values.end(), one.begin(), one.end());
    }
    return values;
}
