// The commands that talk to one connected sensor: info, read, write,
// factory, watch; and the helpers every command shares.
#include "cli/cli_context.h"

#include "cli/exit_codes.h"
#include "clock/clock.h"
#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "session/core/production.h"
#include "session/core/preset_file.h"
#include "session/core/sensor_identity.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>

// Maps an outcome to the documented exit code; Failed and Partial share the device code. The
// return after the switch covers a value outside the enumerators.
int ExitCodeOf(OutcomeKind kind)
{
    switch (kind) {
    case OutcomeKind::Done:
        return kExitOk;
    case OutcomeKind::Refused:
        return kExitRefused;
    case OutcomeKind::Differs:
        return kExitDiffers;
    case OutcomeKind::Failed:
    case OutcomeKind::Partial:
        return kExitDevice;
    }
    return kExitDevice;
}

QStringList Texts(const std::vector<Message>& messages)
{
    QStringList texts;
    for (const Message& m : messages)
        texts << MessageText(m);
    return texts;
}

// Prints a failure with the outcome's messages followed by its details. In JSON, more's fields are
// added to the same object. It returns the exit code so callers can write return Fail(...).
int Fail(CliContext& ctx, const Outcome& outcome, const QJsonObject& more)
{
    const int code = ExitCodeOf(outcome.kind);
    ctx.printer.Failure(QString::fromStdString(ResultWord(outcome.kind)), code,
                        Texts(outcome.messages) + Texts(outcome.details), more);
    return code;
}

namespace {

QJsonValue Number(const std::string& text)
{
    bool ok = false;
    const double v = QString::fromStdString(text).toDouble(&ok);
    return ok ? QJsonValue(v) : QJsonValue();
}

} // namespace

// The values are taken by position: mode, sp, rp, ds, dr. A missing or empty entry becomes null,
// and the mode is kept as text.
QJsonObject OutputJson(OutputIndex o, const std::vector<std::string>& values)
{
    // Guards a short vector: an index past its end reads as an empty string.
    const auto value = [&values](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    const QString mode = QString::fromStdString(value(0));
    return QJsonObject{{QStringLiteral("output"), o.Number()},
                       {QStringLiteral("mode"), mode.isEmpty() ? QJsonValue() : QJsonValue(mode)},
                       {QStringLiteral("sp"), Number(value(1))},
                       {QStringLiteral("rp"), Number(value(2))},
                       {QStringLiteral("ds"), Number(value(3))},
                       {QStringLiteral("dr"), Number(value(4))}};
}

// The row values are flat, five per output, starting at Slot()*5. Each slice is clamped to the
// vector's size, so a row with only five values gives an empty slice for the second slot. An
// output whose five values are all empty is left out.
QJsonArray OutputsJson(const std::vector<std::string>& rowValues)
{
    QJsonArray outputs;
    for (const OutputIndex o : kOutputs) {
        const auto first = rowValues.begin() + static_cast<std::ptrdiff_t>(std::min(rowValues.size(), o.Slot() * 5));
        const auto last = rowValues.begin() + static_cast<std::ptrdiff_t>(std::min(rowValues.size(), o.Slot() * 5 + 5));
        const std::vector<std::string> five(first, last);
        if (std::any_of(five.begin(), five.end(), [](const std::string& v) { return !v.empty(); }))
            outputs.append(OutputJson(o, five));
    }
    return outputs;
}

// Prints only the messages, not the details, as warning notes; under --quiet nothing shows.
void Warn(CliContext& ctx, const Outcome& outcome)
{
    for (const QString& text : Texts(outcome.messages))
        ctx.printer.Note(QStringLiteral("warning"), text);
}

// Pads every trimmed label to the longest label plus two. With the labels "Typ" and "Serial",
// width is 6, so "Typ" is padded to 8 characters.
QStringList LabelledLines(const std::vector<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, label.trimmed().size());
    QStringList lines;
    for (const auto& [label, value] : rows)
        lines << label.trimmed().leftJustified(width + 2) + value;
    return lines;
}

// Returns 0 on success, so callers can write if (const int code = ConnectSensor(ctx)) return code.
int ConnectSensor(CliContext& ctx)
{
    const ConnectOutcome c = ctx.session.Connect();
    if (!c.ok())
        return Fail(ctx, WithTroubleLine(c));
    return kExitOk;
}

namespace {

// The held values of one output as a result.
void PrintOutput(CliContext& ctx, OutputIndex o)
{
    // The held values in the order mode, sp, rp, ds, dr, as indexed below.
    const std::vector<std::string> v = OutputValues(ctx.session, o);
    const QString mode = QString::fromStdString(v[0]);
    const QString unit = ctx.options.unit;
    QJsonObject object = OutputJson(o, v);
    object.insert(QStringLiteral("unit"), unit);
    const QString sep = QStringLiteral(", ");
    // The text form puts the unit after both points and "ms" after both delays; an empty mode
    // shows as "-".
    ctx.printer.Result(object, {LoadStr(5825) + QString::number(o.Number()) + QStringLiteral(": ") + LoadStr(5826)
                                + (mode.isEmpty() ? QStringLiteral("-") : mode) + sep + LoadStr(5827)
                                + QString::fromStdString(v[1]) + QLatin1Char(' ') + unit + sep + LoadStr(5828)
                                + QString::fromStdString(v[2]) + QLatin1Char(' ') + unit + sep
                                + LoadStr(5829) + QString::fromStdString(v[3]) + QStringLiteral(" ms") + sep
                                + LoadStr(5830) + QString::fromStdString(v[4]) + QStringLiteral(" ms")});
}

// The outputs a command without --output covers: both on a two-output
// sensor, else output 1.
std::vector<OutputIndex> OutputsOf(CliContext& ctx)
{
    // The number given with --output is taken as valid here, because FromNumber's result is
    // dereferenced.
    if (ctx.options.output)
        return {*OutputIndex::FromNumber(*ctx.options.output)};
    std::vector<OutputIndex> outputs{OutputIndex::First()};
    if (DeviceHasTwoOutputs(ctx.session.Data().deviceType))
        outputs.push_back(OutputIndex::Second());
    return outputs;
}

QString StateWord(const LiveSample& s, int output)
{
    if (!s.withStates)
        return QStringLiteral("unsupported");
    // Output 1's state is in the low four bits and output 2's in the high four bits; states 0x21
    // gives 1 for output 1 and 2 for output 2. Any state other than Off or On reads "unavailable".
    switch (OutputStateOf(static_cast<std::uint8_t>(output == 1 ? s.states & 0x0F : s.states >> 4))) {
    case OutputState::Off:
        return QStringLiteral("off");
    case OutputState::On:
        return QStringLiteral("on");
    case OutputState::NotAvailable:
        break;
    }
    return QStringLiteral("unavailable");
}

QString PressureText(CliContext& ctx, const LiveSample& s)
{
    // Empty when the sample has no pressure, so the text line shows only the unit.
    return s.pressure ? QString::fromStdString(ctx.session.PointText(*s.pressure)) : QString();
}

} // namespace

// Connects, takes one live sample and prints the identity, range, pressure and both output states,
// as labelled lines or as one JSON object.
int RunInfo(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    const LiveOutcome live = ctx.session.ReadLive();
    if (!live.ok())
        return Fail(ctx, live);
    const t_R7TDATA& d = ctx.session.Data();
    const QString type = QString::fromStdString(TypeCodeText(d.deviceType));
    const QString serial = QString::fromStdString(d.serialText);
    const QString firmware = QString::fromStdString(VersionText(d.firmwareVersion));
    // The range is spelled as it was at connect time.
    const QString range = QString::fromStdString(ctx.session.RangeText(RangeSpelling::AtConnect));
    const QString pressure = PressureText(ctx, live.sample);
    const QString unit = ctx.options.unit;
    const QString out1 = StateWord(live.sample, 1);
    const QString out2 = StateWord(live.sample, 2);
    QJsonObject object{{QStringLiteral("type"), type},
                       {QStringLiteral("serial"), serial},
                       {QStringLiteral("firmware"), firmware},
                       {QStringLiteral("rangeMin"), d.rangeMin},
                       {QStringLiteral("rangeMax"), d.rangeMax},
                       {QStringLiteral("unit"), unit},
                       {QStringLiteral("pressure"), live.sample.pressure ? QJsonValue(*live.sample.pressure) : QJsonValue()},
                       {QStringLiteral("output1"), out1},
                       {QStringLiteral("output2"), out2}};
    ctx.printer.Result(object, LabelledLines({{LoadStr(5820), type},
                                              {LoadStr(5821), serial},
                                              {LoadStr(5822), firmware},
                                              {LoadStr(5823), range + QLatin1Char(' ') + unit},
                                              {LoadStr(5824), pressure + QLatin1Char(' ') + unit},
                                              {LoadStr(5825) + QLatin1Char('1'), out1},
                                              {LoadStr(5825) + QLatin1Char('2'), out2}}));
    return kExitOk;
}

// Reads and prints each output in turn. A failed read stops the command, and outputs printed
// before it stay printed.
int RunRead(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    for (const OutputIndex o : OutputsOf(ctx)) {
        const Outcome read = ctx.session.ReadOutput(o);
        if (!read.ok())
            return Fail(ctx, read);
        Warn(ctx, read);
        PrintOutput(ctx, o);
    }
    return kExitOk;
}

// Reads the output, replaces the values the user gave and writes the result. The mode word is
// checked before connecting, so an unknown word ends with the usage code and the sensor is never
// touched.
int RunWrite(CliContext& ctx)
{
    const CliOptions& opt = ctx.options;
    std::uint8_t mode = kNoMode;
    if (opt.mode) {
        mode = PresetModeFromWord(opt.mode->toStdString());
        if (mode == kNoMode) {
            ctx.printer.Refusal(kExitUsage, {LoadStr(5817) + ModeWords()});
            return kExitUsage;
        }
    }
    if (const int code = ConnectSensor(ctx))
        return code;
    // --output is required here and is taken as a valid number.
    const OutputIndex o = *OutputIndex::FromNumber(*opt.output);
    const Outcome read = ctx.session.ReadOutput(o);
    if (!read.ok())
        return Fail(ctx, read);
    // The values as read, the given ones replaced: what the window's page
    // holds when the user has typed only those.
    WriteFields fields = ctx.session.FieldsOf(o);
    const auto replace = [](const std::optional<QString>& given, std::string& field) {
        if (given)
            field = given->toStdString();
    };
    replace(opt.sp, fields.setpoint);
    replace(opt.rp, fields.resetpoint);
    replace(opt.ds, fields.setDelay);
    replace(opt.dr, fields.resetDelay);
    if (opt.mode) {
        fields.modeText = opt.mode->toStdString();
        // The entry is one above the preset's mode code.
        fields.modeEntry = mode + 1;
    }
    const Outcome written = ctx.session.WriteOutput(o, fields);
    if (!written.ok())
        return Fail(ctx, written);
    Warn(ctx, written);
    PrintOutput(ctx, o);
    return kExitOk;
}

int RunFactory(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    const OutputIndex o = *OutputIndex::FromNumber(*ctx.options.output);
    const Outcome reset = ctx.session.FactoryReset(o);
    if (!reset.ok())
        return Fail(ctx, reset);
    Warn(ctx, reset);
    PrintOutput(ctx, o);
    return kExitOk;
}

// Prints live samples at a fixed interval until the count is reached, an interrupt arrives or a
// read fails. Text mode prints CSV under a header line.
int RunWatch(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    const QString unit = ctx.options.unit;
    if (!ctx.printer.Json())
        ctx.printer.Line(QStringLiteral("time,pressure,unit,output1,output2"));
    // Samples keep their pace: each is due one interval after the previous
    // one was due, however long the request took.
    const std::int64_t intervalUs = static_cast<std::int64_t>(ctx.options.intervalMs) * 1000;
    // The first sample is taken at once; later ones fall on the grid due, due+interval, and so on.
    std::int64_t due = ctx.env.clock.NowUs();
    // Without --count the loop runs until it is stopped; a count of 0 takes no sample at all.
    for (int n = 0; !ctx.options.count || n < *ctx.options.count; ++n) {
        if (n > 0) {
            due += intervalUs;
            ctx.env.clock.SleepUntilUs(due);
        }
        // Checked after the sleep, so a stop that arrives while waiting takes no further sample.
        if (ctx.Interrupted())
            break;
        const LiveOutcome live = ctx.session.ReadLive();
        if (!live.ok())
            return Fail(ctx, live);
        const QString time = ctx.env.wallTime().toString(Qt::ISODateWithMs);
        const QString pressure = PressureText(ctx, live.sample);
        const QString out1 = StateWord(live.sample, 1);
        const QString out2 = StateWord(live.sample, 2);
        ctx.printer.Result(
            QJsonObject{{QStringLiteral("time"), time},
                        {QStringLiteral("pressure"),
                         live.sample.pressure ? QJsonValue(*live.sample.pressure) : QJsonValue()},
                        {QStringLiteral("unit"), unit},
                        {QStringLiteral("output1"), out1},
                        {QStringLiteral("output2"), out2}},
            {QStringList{time, pressure, unit, out1, out2}.join(QLatin1Char(','))});
    }
    return kExitOk;
}
