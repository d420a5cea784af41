// Writing the settings of an output, and its factory settings.
#include "session/core/sensor_session.h"

#include "session/core/switch_block.h"

namespace {

// The failures of ")" after which the sensor may nevertheless have stored
// the values: the request went out, but its answer was lost or damaged.
// A refusal (the sensor's own status byte) or a request that was never sent
// leaves the block as it was.
bool AnswerLost(std::uint16_t code)
{
    return code == protocol_code::Short || code == protocol_code::BadChecksum
           || code == protocol_code::NoReply || code == protocol_code::EchoOnly;
}

} // namespace

Outcome SensorSession::CheckFieldsFilled(const WriteFields& fields)
{
    if (AllFieldsFilled(fields))
        return {};
    return FailedOutcome(0, WriteMessageText({WriteMessageId::FillAllFields, {}, false}), OutcomeKind::Refused);
}

std::uint16_t SensorSession::WriteImage(OutputIndex o)
{
    const RawSwitchSettings& raw = data_.rawSettings[o.Slot()];
    std::uint16_t rc = comDs_.WriteSwitchSettings(static_cast<int>(o.Slot()), raw.mode, raw.switchPoint,
                                                  raw.resetPoint, raw.switchDelay, raw.resetDelay);
    if (rc == 0)
        rc = comDs_.UpdateChecksum(0);
    return rc;
}

Outcome SensorSession::CheckOutput(OutputIndex o, const WriteFields& fields, CheckedWrite& checked)
{
    Outcome out = CheckFieldsFilled(fields);
    if (!out.ok())
        return out;
    if (const std::uint16_t rc = ReadCurrentBlock(o))
        return FailedOutcome(rc, WriteMessageText({WriteMessageId::ReadFailed, {}, false}));

    WriteContext ctx;
    ctx.output = o;
    ctx.deviceType = data_.deviceType;
    ctx.justRead = data_.rawSettings[o.Slot()];
    ctx.storedMode = Settings(o).mode;
    ctx.rangeMin = data_.rangeMin;
    ctx.rangeMax = data_.rangeMax;
    ctx.rawMin = data_.rawMin;
    ctx.rawMax = data_.rawMax;
    const WriteCheckResult check = CheckWrite(fields, ctx);
    if (!check.Passed()) {
        out.kind = OutcomeKind::Refused;
        for (const WriteMessage& m : check.messages)
            out.messages.push_back(WriteMessageText(m));
        if (check.refused)
            out.details.push_back(RefusedValueText(*check.refused, o, IsWindowMode(ctx.storedMode), decimals_,
                                                   std::string(UnitName(unit_))));
        return out;
    }
    checked.output = o;
    checked.accepted = check.accepted;
    checked.counts = data_.rawSettings[o.Slot()];
    ::SettingsToRaw(check.accepted, data_.rangeMin, data_.rangeMax, data_.rawMin, data_.rawMax, checked.counts);
    return out;
}

Outcome SensorSession::SendOutput(const CheckedWrite& checked)
{
    const OutputIndex o = checked.output;
    // Held before the write, so the values stay even if it fails.
    Settings(o) = checked.accepted;
    data_.rawSettings[o.Slot()] = checked.counts;
    const RawSwitchSettings& sent = checked.counts;

    const std::uint16_t written = comDs_.WriteSwitchSettings(static_cast<int>(o.Slot()), sent.mode, sent.switchPoint,
                                                             sent.resetPoint, sent.switchDelay, sent.resetDelay);
    if (written != 0) {
        // The answer of ")" was lost, but the sensor may have stored the
        // values all the same. Without its checksum update such a block
        // would count as damaged, so it is read back and, when it holds
        // what was sent, committed as after a successful write. The failure
        // is reported either way; the page then shows what the sensor holds.
        Outcome failed = FailedOutcome(written, WriteMessageText({WriteMessageId::WriteFailed, {}, false}));
        if (AnswerLost(written) && ReadCurrentBlock(o) == 0) {
            if (SameWrittenValues(data_.rawSettings[o.Slot()], sent) && comDs_.UpdateChecksum(0) == 0)
                comDs_.UpdateChecksum(0);
            RawToSettings(o);
            failed.readBack = true;
        }
        return failed;
    }
    if (const std::uint16_t rc = comDs_.UpdateChecksum(0))
        return FailedOutcome(rc, WriteMessageText({WriteMessageId::WriteFailed, {}, false}));
    if (const std::uint16_t rc = comDs_.UpdateChecksum(0))
        return FailedOutcome(rc, WriteMessageText({WriteMessageId::ChecksumFailed, {}, false}));
    return {};
}

Outcome SensorSession::WriteOutput(OutputIndex o, const WriteFields& fields)
{
    CheckedWrite checked;
    const Outcome out = CheckOutput(o, fields, checked);
    if (!out.ok())
        return out;
    return SendOutput(checked);
}

Outcome SensorSession::FactoryReset(OutputIndex o)
{
    // The factory block goes into the output's sensor image and is written
    // back as it is: no range, distance or delay checks, and a single
    // checksum update.
    if (const std::uint16_t rc = ReadFactoryBlock(o))
        return FailedOutcome(rc, {Str(5480)});
    if (const std::uint16_t rc = WriteImage(o))
        return FailedOutcome(rc, {Str(5470)});
    RawToSettings(o);
    return {};
}
