// The sensor session: settings, live status, units and presets. Connecting
// lives in session_connect.cpp, the firmware update in firmware_update.cpp.
#include "session/core/sensor_session.h"

#include "clock/clock.h"
#include "session/core/parse_number.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"
#include "shell/core/program_settings.h"

namespace {

Outcome Fail(std::uint16_t code, Message message, OutcomeKind kind = OutcomeKind::Failed)
{
    Outcome o;
    o.kind = kind;
    o.code = code;
    o.messages.push_back(std::move(message));
    return o;
}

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

SensorSession::SensorSession(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock,
                             const SessionSettings& settings)
    : comDs_(api, clock),
      flashloader_(api, clock),
      clock_(clock),
      adapter_(AdapterOf(settings)),
      adapterTable_(api)
{
    Configure(settings);
}

AdapterSelector AdapterOf(const SessionSettings& settings)
{
    if (settings.adapterSerial.empty())
        return AdapterSelector(kAdapterDescription);
    return AdapterSelector::BySerial(settings.adapterSerial);
}

SessionSettings SessionSettingsOf(const ProgramSettings& stored)
{
    SessionSettings s;
    s.unit = UnitFromName(stored.currentUnit).value_or(PressureUnit::Bar);
    s.outputType = stored.outputType;
    s.exchange = SelectsFastExchange(stored.exchange) ? ExchangeMode::Fast : ExchangeMode::Classic;
    return s;
}

void SensorSession::Configure(const SessionSettings& settings)
{
    unit_ = settings.unit;
    outputType_ = settings.outputType;
    comDs_.SetExchangeMode(settings.exchange);
    flashloader_.SetExchangeMode(settings.exchange);
    adapter_ = AdapterOf(settings);
}

// --- Texts of held values ---------------------------------------------------

std::string SensorSession::PointText(double point) const
{
    return FormatPoint(point, decimals_);
}

std::string SensorSession::DelayText(std::uint16_t ms)
{
    return ms > kMaxDelayMs ? std::string() : std::to_string(ms);
}

std::string SensorSession::RangeText(RangeSpelling spelling) const
{
    return ::RangeText({data_.rangeMin, data_.rangeMax}, decimals_, spelling);
}

WriteFields SensorSession::FieldsOf(OutputIndex o) const
{
    const SwitchSettings& s = Settings(o);
    WriteFields f;
    f.setpoint = PointText(s.switchPoint);
    f.resetpoint = PointText(s.resetPoint);
    f.setDelay = DelayText(s.switchDelay);
    f.resetDelay = DelayText(s.resetDelay);
    f.modeEntry = ModeListIndex(s.mode);
    f.modeText = PresetModeWord(s.mode);
    return f;
}

// --- Live status --------------------------------------------------------------

LiveOutcome SensorSession::ReadLive()
{
    LiveOutcome out;
    out.sample.withStates = ReportsOutputStates(data_.firmwareVersion, data_.versionExtension);
    std::uint16_t raw = 0;
    const std::uint16_t rc = out.sample.withStates ? comDs_.ReadPressureAndOutputs(raw, out.sample.states)
                                                   : comDs_.ReadPressure(raw);
    if (rc != 0) {
        out.kind = OutcomeKind::Failed;
        out.code = rc;
        out.messages.push_back({Str(5260)});
        return out;
    }
    out.sample.pressure = CountsToPressure(raw, data_.rawMin, data_.rawMax, data_.rangeMin, data_.rangeMax);
    return out;
}

// --- Settings -----------------------------------------------------------------

std::uint16_t SensorSession::ReadBlock(std::uint16_t address, OutputIndex o)
{
    std::uint8_t block[kSwitchBlockLength] = {};
    const std::uint16_t rc = comDs_.ReadMemory(kSensorMemoryArea, address, block, kSwitchBlockLength);
    if (rc == 0)
        data_.rawSettings[o.Slot()] = DecodeSwitchBlock(block);
    return rc;
}

std::uint16_t SensorSession::ReadCurrentBlock(OutputIndex o)
{
    return ReadBlock(CurrentBlock(o), o);
}

std::uint16_t SensorSession::ReadFactoryBlock(OutputIndex o)
{
    return ReadBlock(FactoryBlock(o), o);
}

void SensorSession::RawToSettings(OutputIndex o)
{
    settings_[o.Slot()] =
        ::RawToSettings(data_.rawSettings[o.Slot()], data_.rangeMin, data_.rangeMax, data_.rawMin, data_.rawMax);
}

Outcome SensorSession::ReadOutput(OutputIndex o)
{
    if (const std::uint16_t rc = ReadCurrentBlock(o))
        return Fail(rc, {Str(5230), Product(), Lit(".")});
    Outcome out;
    if (data_.rawSettings[o.Slot()].mode >= 4)
        out.messages.push_back({Str(5370)});
    RawToSettings(o);
    return out;
}

Outcome SensorSession::ReadImage()
{
    for (const OutputIndex o : kOutputs)
        if (const std::uint16_t rc = ReadCurrentBlock(o))
            return Fail(rc, WriteMessageText({WriteMessageId::ReadFailed, {}, false}));
    return {};
}

Outcome SensorSession::CheckFieldsFilled(const WriteFields& fields)
{
    if (AllFieldsFilled(fields))
        return {};
    return Fail(0, WriteMessageText({WriteMessageId::FillAllFields, {}, false}), OutcomeKind::Refused);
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

Outcome SensorSession::WriteOutput(OutputIndex o, const WriteFields& fields)
{
    Outcome out = CheckFieldsFilled(fields);
    if (!out.ok())
        return out;
    if (const std::uint16_t rc = ReadCurrentBlock(o))
        return Fail(rc, WriteMessageText({WriteMessageId::ReadFailed, {}, false}));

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
        return out;
    }

    // Held before the write, so the values stay even if it fails.
    Settings(o) = check.accepted;
    RawSwitchSettings& image = data_.rawSettings[o.Slot()];
    ::SettingsToRaw(check.accepted, data_.rangeMin, data_.rangeMax, data_.rawMin, data_.rawMax, image);
    const RawSwitchSettings sent = image;

    const std::uint16_t written = comDs_.WriteSwitchSettings(static_cast<int>(o.Slot()), sent.mode, sent.switchPoint,
                                                             sent.resetPoint, sent.switchDelay, sent.resetDelay);
    if (written != 0) {
        // The answer of ")" was lost, but the sensor may have stored the
        // values all the same. Without its checksum update such a block
        // would count as damaged, so it is read back and, when it holds
        // what was sent, committed as after a successful write. The failure
        // is reported either way; the page then shows what the sensor holds.
        Outcome failed = Fail(written, WriteMessageText({WriteMessageId::WriteFailed, {}, false}));
        if (AnswerLost(written) && ReadCurrentBlock(o) == 0) {
            if (SameWrittenValues(data_.rawSettings[o.Slot()], sent) && comDs_.UpdateChecksum(0) == 0)
                comDs_.UpdateChecksum(0);
            RawToSettings(o);
            failed.readBack = true;
        }
        return failed;
    }
    if (const std::uint16_t rc = comDs_.UpdateChecksum(0))
        return Fail(rc, WriteMessageText({WriteMessageId::WriteFailed, {}, false}));
    if (const std::uint16_t rc = comDs_.UpdateChecksum(0))
        return Fail(rc, WriteMessageText({WriteMessageId::ChecksumFailed, {}, false}));
    return out;
}

Outcome SensorSession::FactoryReset(OutputIndex o)
{
    // The factory block goes into the output's sensor image and is written
    // back as it is: no range, distance or delay checks, and a single
    // checksum update.
    if (const std::uint16_t rc = ReadFactoryBlock(o))
        return Fail(rc, {Str(5480)});
    if (const std::uint16_t rc = WriteImage(o))
        return Fail(rc, {Str(5470)});
    RawToSettings(o);
    return {};
}

// --- Units ----------------------------------------------------------------------

std::vector<Message> SensorSession::ChangeUnit(PressureUnit to, OutputIndex shown, const std::string* switchText,
                                               const std::string* resetText)
{
    std::vector<Message> messages;
    const UnitConversion c = ConversionBetween(unit_, to);
    if (c != UnitConversion::None) {
        const PressureRange r = RangeInUnit(data_.rangeMinBar, data_.rangeMaxBar, to);
        data_.rangeMin = r.min;
        data_.rangeMax = r.max;
        // A point of the page is taken from its field, so text typed but not
        // yet checked is converted too, at the precision it shows.
        const auto convertField = [&](const std::string* text, double& point) {
            if (!text) {
                point = ConvertPoint(point, c);
                return;
            }
            if (text->empty()) {
                point = kNoPoint;
                return;
            }
            double v = 0.0;
            if (ParseNumber(*text, v, true) == 0) {
                point = ConvertPressure(v, c);
                return;
            }
            messages.push_back({Lit(*text), Str(5540), Product(), Str(5401)});
            // The held value stays, but in the new unit like every other point.
            point = ConvertPoint(point, c);
        };
        convertField(switchText, Settings(shown).switchPoint);
        convertField(resetText, Settings(shown).resetPoint);
        SwitchSettings& other = Settings(shown.Other());
        other.switchPoint = ConvertPoint(other.switchPoint, c);
        other.resetPoint = ConvertPoint(other.resetPoint, c);
    }
    unit_ = to;
    return messages;
}

// --- Presets ----------------------------------------------------------------------

Outcome SensorSession::LoadPreset(const std::string& path, const std::string& decimalSeparator)
{
    OutputPair loaded = settings_;
    if (!::LoadPreset(path, decimalSeparator, unit_, loaded))
        return Fail(0, {Str(5620)});
    settings_ = loaded;
    return {};
}

Outcome SensorSession::SavePreset(const std::string& path, const std::string& decimalSeparator) const
{
    if (!::SavePreset(path, unit_, settings_, decimalSeparator))
        return PresetNotSaved();
    return {};
}

Outcome SensorSession::PresetNotSaved()
{
    return Fail(0, {Str(5630)});
}
