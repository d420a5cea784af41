// The sensor session: settings, live status, units and presets. Connecting
// lives in session_connect.cpp, writing in session_write.cpp, the firmware
// update in firmware_update.cpp.
#include "session/core/sensor_session.h"

#include "clock/clock.h"
#include "session/core/parse_number.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"
#include "shell/core/program_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// details and readBack keep their defaults, and with the default kind Failed, ok() returns false.
Outcome FailedOutcome(std::uint16_t code, Message message, OutcomeKind kind)
{
    Outcome o;
    o.kind = kind;
    o.code = code;
    o.messages.push_back(std::move(message));
    return o;
}

// Configure sets adapter_ again and also passes the exchange mode to both protocol objects, which
// the initializer list does not do.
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
    // Without an adapter serial the adapter is chosen by kAdapterDescription; with one, only that
    // adapter is chosen.
    if (settings.adapterSerial.empty())
        return AdapterSelector(kAdapterDescription);
    return AdapterSelector::BySerial(settings.adapterSerial);
}

SessionSettings SessionSettingsOf(const ProgramSettings& stored)
{
    SessionSettings s;
    // A unit name that UnitFromName does not know falls back to bar. adapterSerial stays empty, so
    // these settings select the adapter by description.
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
    // 65000 is shown as "65000" and 65001 as an empty field.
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

WriteFields SensorSession::ExactFieldsOf(OutputIndex o) const
{
    const SwitchSettings& s = Settings(o);
    WriteFields f = FieldsOf(o);
    // kNoPoint becomes an empty field. Any other point is written in full, whereas FieldsOf rounds
    // it to decimals_.
    f.setpoint = s.switchPoint == kNoPoint ? std::string() : ExactNumberText(s.switchPoint);
    f.resetpoint = s.resetPoint == kNoPoint ? std::string() : ExactNumberText(s.resetPoint);
    // A delay above 65000 ms is a value too, which the checks then refuse.
    f.setDelay = s.switchDelay == kNoDelay ? std::string() : std::to_string(s.switchDelay);
    f.resetDelay = s.resetDelay == kNoDelay ? std::string() : std::to_string(s.resetDelay);
    return f;
}

std::string SensorSession::CountPrecisionText(double point) const
{
    if (point == kNoPoint)
        return std::string();
    // Pressure per count: a range of 0 to 10 with rawMin 0 and rawMax 4000 gives a step of 0.0025.
    // Its -log10 is 2.6 and the ceiling is 3 decimals, clamped between decimals_ and 6. A zero
    // span or equal range ends give a step of 0 and keep decimals_.
    const int span = static_cast<int>(data_.rawMax) - static_cast<int>(data_.rawMin);
    const double step = span != 0 ? std::fabs((data_.rangeMax - data_.rangeMin) / span) : 0.0;
    int decimals = decimals_;
    if (step > 0.0 && std::isfinite(step))
        decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), decimals_, 6);
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, point, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return PointText(point);
    std::string text(buf, end);
    const std::size_t dot = text.find('.');
    // Zeros past decimals_ are dropped. With decimals_ 1 and 3 decimals, "6.000" becomes "6.0" and
    // "6.550" becomes "6.55". With decimals_ 0 a bare point goes too, so "6.000" becomes "6".
    if (dot != std::string::npos) {
        const std::size_t keep = dot + 1 + static_cast<std::size_t>(decimals_);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// --- Live status --------------------------------------------------------------

LiveOutcome SensorSession::ReadLive()
{
    LiveOutcome out;
    // The request depends on the firmware: newer sensors send both pressure and output states in
    // one exchange.
    out.sample.withStates = ReportsOutputStates(data_.firmwareVersion, data_.versionExtension);
    std::uint16_t raw = 0;
    const std::uint16_t rc = out.sample.withStates ? comDs_.ReadPressureAndOutputs(raw, out.sample.states)
                                                   : comDs_.ReadPressure(raw);
    // On failure sample.pressure stays empty and the message is the same for both requests.
    if (rc != 0) {
        out.kind = OutcomeKind::Failed;
        out.code = rc;
        out.messages.push_back({Str(5260)});
        return out;
    }
    // Counts are scaled with the range in the displayed unit, so the pressure follows ChangeUnit
    // without any conversion here.
    out.sample.pressure = CountsToPressure(raw, data_.rawMin, data_.rawMax, data_.rangeMin, data_.rangeMax);
    return out;
}

// --- Settings -----------------------------------------------------------------

std::uint16_t SensorSession::ReadBlock(std::uint16_t address, OutputIndex o)
{
    // The image changes only when the read succeeds, so a failed read leaves this output's
    // previous values in place.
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
        return FailedOutcome(rc, {Str(5230), Product(), Lit(".")});
    Outcome out;
    // The mode is checked on the raw image just read. Values of 4 and above get a message and are
    // still passed to RawToSettings.
    if (data_.rawSettings[o.Slot()].mode >= 4)
        out.messages.push_back({Str(5370)});
    RawToSettings(o);
    return out;
}

Outcome SensorSession::ReadImage()
{
    // Stops at the first failing output; any output read before it keeps its refreshed image.
    for (const OutputIndex o : kOutputs)
        if (const std::uint16_t rc = ReadCurrentBlock(o))
            return FailedOutcome(rc, WriteMessageText({WriteMessageId::ReadFailed, {}, false}));
    return {};
}

// --- Units ----------------------------------------------------------------------

std::vector<Message> SensorSession::ChangeUnit(PressureUnit to, OutputIndex shown, const std::string* switchText,
                                               const std::string* resetText)
{
    std::vector<Message> messages;
    const UnitConversion c = ConversionBetween(unit_, to);
    // When ConversionBetween gives None, the range and points stay as they are and only unit_
    // changes.
    if (c != UnitConversion::None) {
        // The range is derived from the bar values each time, not from the current range, so
        // switching units back and forth does not add up rounding.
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
            // An empty field clears the point. Text that ParseNumber accepts (result 0) replaces
            // the held value, converted from the old unit.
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
        // The output not on the page has no field texts, so its held points are always converted.
        SwitchSettings& other = Settings(shown.Other());
        other.switchPoint = ConvertPoint(other.switchPoint, c);
        other.resetPoint = ConvertPoint(other.resetPoint, c);
    }
    unit_ = to;
    return messages;
}

// --- Presets ----------------------------------------------------------------------

Outcome SensorSession::LoadPreset(const std::string& path, const std::string& decimalSeparator,
                                  std::vector<PresetValueProblem>* problems)
{
    PresetContents contents = ReadPreset(path, decimalSeparator, unit_);
    if (contents.error != PresetFileError::None) {
        // Code 0 means no exchange took place. NoUnit and None share the detail that names the
        // path first.
        Outcome refused = FailedOutcome(0, {Str(5620)});
        switch (contents.error) {
        case PresetFileError::Missing:
            refused.details.push_back({Str(5767), Lit(path)});
            break;
        case PresetFileError::Unreadable:
            refused.details.push_back({Str(5768), Lit(path)});
            break;
        case PresetFileError::NoUnit:
        case PresetFileError::None:
            refused.details.push_back({Lit(path), Str(5769)});
            break;
        }
        return refused;
    }
    // Both outputs are replaced together, and only after the error check above, so a refused file
    // leaves the held values untouched.
    settings_ = contents.outputs;
    if (problems)
        *problems = std::move(contents.problems);
    return {};
}

Outcome SensorSession::SavePreset(const std::string& path, const std::string& decimalSeparator) const
{
    // Both outputs' held values are saved with the current unit, and every failure maps to the
    // same PresetNotSaved outcome.
    if (!::SavePreset(path, unit_, settings_, decimalSeparator))
        return PresetNotSaved();
    return {};
}

Outcome SensorSession::PresetNotSaved()
{
    return FailedOutcome(0, {Str(5630)});
}
