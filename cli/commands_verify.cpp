// verify: the connected sensor compared with a preset, nothing written.
#include "cli/cli_context.h"

#include "cli/exit_codes.h"
#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "session/core/preset_file.h"
#include "session/core/production.h"
#include "session/core/switch_block.h"

namespace {

// What the sensor's block means in the displayed unit.
SwitchSettings StoredSettings(const SensorSession& session, const RawSwitchSettings& stored)
{
    // Converts the stored raw block to settings using the sensor's pressure range and raw limits.
    const t_R7TDATA& d = session.Data();
    return RawToSettings(stored, d.rangeMin, d.rangeMax, d.rawMin, d.rawMax);
}

// Compares one field of the intended and stored settings. A value outside the listed fields counts
// as differing.
bool FieldSame(const OutputComparison& c, PresetField f)
{
    switch (f) {
    case PresetField::Mode:
        return c.intended.mode == c.stored.mode;
    case PresetField::SwitchPoint:
        return c.intended.switchPoint == c.stored.switchPoint;
    case PresetField::ResetPoint:
        return c.intended.resetPoint == c.stored.resetPoint;
    case PresetField::SwitchDelay:
        return c.intended.switchDelay == c.stored.switchDelay;
    case PresetField::ResetDelay:
        return c.intended.resetDelay == c.stored.resetDelay;
    }
    return false;
}

QString Cell(const std::string& text, int width)
{
    return (text.empty() ? QStringLiteral("-") : QString::fromStdString(text)).leftJustified(width);
}

// One line per field: key, preset, sensor, and a mark where they differ.
QStringList Table(const SensorSession& session, const std::vector<OutputComparison>& outputs)
{
    constexpr PresetField kFields[] = {PresetField::Mode, PresetField::SwitchPoint, PresetField::ResetPoint,
                                       PresetField::SwitchDelay, PresetField::ResetDelay};
    // Column widths are 13 for the key and 15 each for the preset and sensor values; Cell uses the
    // same widths so rows line up under the header.
    QStringList lines{LoadStr(5776).leftJustified(13) + LoadStr(5777).leftJustified(15) + LoadStr(5778)};
    for (const OutputComparison& c : outputs) {
        const std::vector<std::string> preset = OutputValues(session, c.preset);
        const std::vector<std::string> sensor = OutputValues(session, StoredSettings(session, c.stored));
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            // preset[i] and sensor[i] follow the order of kFields, which is mode, sp, rp, ds, dr.
            QString line = Cell(PresetKey(c.output, kFields[i]), 13) + Cell(preset[i], 15) + Cell(sensor[i], 15);
            if (!FieldSame(c, kFields[i]))
                line += LoadStr(5779);
            // Trimming drops the padding of the last column when no mark follows.
            lines << line.trimmed();
        }
    }
    return lines;
}

} // namespace

// Compares the sensor with the preset and shows the comparison in every case. Only Done and
// Differs reach the comparison; any other outcome fails at once. A Differs outcome ends with Fail
// after the comparison has been printed, so the exit code is the differs code.
int RunVerify(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    const VerifyOutcome verified = VerifyPreset(ctx.session, ctx.options.file.toStdString(), DecimalSeparator());
    const QJsonObject about = PresetAbout(ctx);
    if (verified.kind != OutcomeKind::Done && verified.kind != OutcomeKind::Differs)
        return Fail(ctx, verified, about);

    Printer& printer = ctx.printer;
    if (printer.Json()) {
        // The messages name the differing outputs in the order of the outputs.
        std::size_t nextMessage = 0;
        for (const OutputComparison& c : verified.outputs) {
            QJsonObject preset = OutputJson(c.output, OutputValues(ctx.session, c.preset));
            // The preset's points as the file gives them, not rounded to a count.
            const auto exact = [](double v) { return v == kNoPoint ? QJsonValue() : QJsonValue(v); };
            // sp and rp are replaced by the file's exact values, and kNoPoint becomes null.
            preset[QStringLiteral("sp")] = exact(c.preset.switchPoint);
            preset[QStringLiteral("rp")] = exact(c.preset.resetPoint);
            preset.remove(QStringLiteral("output"));
            QJsonObject sensor = OutputJson(c.output, OutputValues(ctx.session, StoredSettings(ctx.session, c.stored)));
            sensor.remove(QStringLiteral("output"));
            QJsonObject object = about;
            object.insert(QStringLiteral("output"), c.output.Number());
            const OutcomeKind kind = c.Same() ? OutcomeKind::Done : OutcomeKind::Differs;
            object.insert(QStringLiteral("result"), QString::fromStdString(ResultWord(kind)));
            // exit and messages are added only to a differing output and only while messages
            // remain.
            if (kind == OutcomeKind::Differs && nextMessage < verified.messages.size()) {
                object.insert(QStringLiteral("exit"), ExitCodeOf(kind));
                object.insert(QStringLiteral("messages"),
                              QJsonArray::fromStringList(Texts({verified.messages[nextMessage++]})));
            }
            object.insert(QStringLiteral("preset"), preset);
            object.insert(QStringLiteral("sensor"), sensor);
            printer.Result(object, {});
        }
    } else {
        // The JSON object is empty, so under --quiet the table is dropped, as an ok result is.
        printer.Result({}, Table(ctx.session, verified.outputs));
    }
    if (verified.kind == OutcomeKind::Differs)
        return Fail(ctx, verified, about);
    // Printed as an ok result, so it is silent under --quiet.
    printer.Result(about, {});
    return kExitOk;
}
