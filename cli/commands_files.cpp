// The commands around files: apply and save presets, the settings report,
// flash firmware, and the production batch.
#include "cli/cli_context.h"

#include "cli/exit_codes.h"
#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "report/settings_report.h"
#include "session/core/production.h"

#include <QJsonArray>

namespace {

// Joins a row's values with single spaces and shows an empty value as "-", so each value keeps its
// place; {"a", "", "2"} gives "a - 2", and an empty vector gives an empty string.
QString ValuesLine(const std::vector<std::string>& values)
{
    QStringList parts;
    for (const std::string& v : values)
        parts << (v.empty() ? QStringLiteral("-") : QString::fromStdString(v));
    return parts.join(QLatin1Char(' '));
}

// A bar of 40 characters and the percentage, redrawn in place.
QString ProgressBar(int permille)
{
    // For permille from 0 to 1000 the bar always has 40 cells. For example, 375 gives 375*40/1000
    // = 15 '#' cells, 25 blanks and "37 %", because both divisions truncate.
    const int filled = permille * 40 / 1000;
    return QStringLiteral("[") + QString(filled, QLatin1Char('#')) + QString(40 - filled, QLatin1Char(' '))
           + QStringLiteral("] ") + QString::number(permille / 10) + QStringLiteral(" %");
}

} // namespace

// The fields that apply and verify put on both their results and their failures. The serial comes
// from the session's data, so it means something only after a connect.
QJsonObject PresetAbout(const CliContext& ctx)
{
    return QJsonObject{{QStringLiteral("file"), ctx.options.file},
                       {QStringLiteral("serial"), QString::fromStdString(ctx.session.Data().serialText)},
                       {QStringLiteral("unit"), ctx.options.unit}};
}

// Connects, applies the preset file and, on success, prints the outputs as the session now holds
// them. A failure ends with Fail and carries the preset fields; only a Differs outcome also
// carries the outputs as read back.
int RunApply(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    // The locale's decimal separator is passed so the file's numbers are parsed the way the window
    // would parse them.
    const Outcome applied = ApplyPreset(ctx.session, ctx.options.file.toStdString(), DecimalSeparator());
    const QJsonObject about = PresetAbout(ctx);
    if (!applied.ok()) {
        QJsonObject more = about;
        // What the sensor holds after a read-back that differs.
        if (applied.kind == OutcomeKind::Differs)
            more.insert(QStringLiteral("outputs"), OutputsJson(RowValues(ctx.session)));
        return Fail(ctx, applied, more);
    }
    // Taken after the apply, so the result shows what the session holds after writing.
    const std::vector<std::string> values = RowValues(ctx.session);
    QJsonObject result = about;
    result.insert(QStringLiteral("outputs"), OutputsJson(values));
    ctx.printer.Result(result, {LoadStr(5831) + ValuesLine(values)});
    return kExitOk;
}

// Reads every output from the sensor first, so the saved file holds the sensor's present values
// and not older session state. The first failed read aborts before any file is written, while
// warnings only get printed.
int RunSave(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    for (const OutputIndex o : kOutputs) {
        // On a one-output device the loop ends here, so output 2 is never read and SavePreset gets
        // only output 1.
        if (o == OutputIndex::Second() && !DeviceHasTwoOutputs(ctx.session.Data().deviceType))
            break;
        const Outcome read = ctx.session.ReadOutput(o);
        if (!read.ok())
            return Fail(ctx, read);
        Warn(ctx, read);
    }
    const Outcome saved = ctx.session.SavePreset(ctx.options.file.toStdString(), DecimalSeparator());
    if (!saved.ok())
        return Fail(ctx, saved);
    ctx.printer.Result(QJsonObject{{QStringLiteral("file"), ctx.options.file},
                                   {QStringLiteral("unit"), ctx.options.unit},
                                   {QStringLiteral("outputs"), OutputsJson(RowValues(ctx.session))}},
                       {LoadStr(5832) + ctx.options.file});
    return kExitOk;
}

// The same report as the window's "Bericht speichern...": both outputs read
// from the sensor now, in the unit asked for.
int RunReport(CliContext& ctx)
{
    // Builds the settings report and writes it as a PDF at the given path.
    if (const int code = ConnectSensor(ctx))
        return code;
    // The whole image is read before the report is built, so the report shows the sensor's current
    // settings and not values cached in the session.
    if (const Outcome read = ctx.session.ReadImage(); !read.ok())
        return Fail(ctx, read);
    SettingsReport report = CSettingsReport::Make(ctx.session.Data(), ctx.session.Unit(),
                                                  ctx.session.Decimals(), ctx.env.wallTime());
    report.simulated = ctx.options.simulator;
    // WritePdf may leave reason empty; the extra line is added only when it says something. A
    // write failure is reported with the device exit code, like a sensor failure.
    if (QString reason; !CSettingsReport::WritePdf(report, ctx.options.file, &reason)) {
        QStringList lines{CSettingsReport::WriteFailedText(ctx.options.file)};
        if (!reason.isEmpty())
            lines << reason;
        ctx.printer.Failure(QString::fromStdString(ResultWord(OutcomeKind::Failed)), kExitDevice, lines);
        return kExitDevice;
    }
    ctx.printer.Result(QJsonObject{{QStringLiteral("file"), ctx.options.file}},
                       {LoadStr(5833) + ctx.options.file});
    return kExitOk;
}

// Runs the firmware update and routes its log and progress to the printer. Both lambdas share the
// locals below by reference and are called from inside UpdateFirmware, before it returns.
int RunFlash(CliContext& ctx)
{
    Printer& printer = ctx.printer;
    // The redrawn bar only makes sense on a terminal in text mode. Otherwise progress goes out as
    // whole percent lines or JSON events.
    const bool bar = ctx.env.terminal && !printer.Json();
    bool barShown = false;
    int lastPercent = -1;
    QString pending;  // the log's current line, until its line end comes
    QString lastLine; // the log's last line before its end line: why a failed update stopped
    FirmwareObserver observer;
    observer.log = [&](const Message& piece) {
        // The end line ("Kommunikation beendet.") closes every run, also a
        // failed one: it never tells why.
        const bool endPiece = piece == Message{Str(5360)};
        pending += MessageText(piece);
        int end = 0;
        // Every complete line is printed and removed, while text after the last newline waits in
        // pending for the next piece.
        while ((end = pending.indexOf(QLatin1Char('\n'))) >= 0) {
            // A shown bar has no line end yet, so it gets one first; otherwise the log line would
            // be written onto the bar's line.
            if (barShown) {
                printer.Line(QString());
                barShown = false;
            }
            // Carriage returns are dropped so CRLF line ends print as plain lines.
            const QString line = pending.left(end).remove(QLatin1Char('\r'));
            // Only the last complete line of the end piece counts as the end line. It is kept out
            // of lastLine, so lastLine still holds the line that explains a failure.
            const bool endLine = endPiece && pending.indexOf(QLatin1Char('\n'), end + 1) < 0;
            // Blank lines never replace lastLine.
            if (!endLine && !line.trimmed().isEmpty())
                lastLine = line;
            printer.Note(QStringLiteral("log"), line);
            pending.remove(0, end + 1);
        }
    };
    observer.progress = [&](int permille) {
        if (bar) {
            // Redrawn on every call, without the percent de-duplication used below.
            printer.Overwrite(ProgressBar(permille));
            barShown = true;
            return;
        }
        const int percent = permille / 10;
        // For example, permille 371 and then 379 both give 37, so the second call prints nothing.
        if (percent == lastPercent)
            return;
        lastPercent = percent;
        if (printer.Json())
            printer.Event(QStringLiteral("progress"), QJsonObject{{QStringLiteral("percent"), percent}});
        else
            printer.Line(QString::number(percent) + QStringLiteral(" %"));
    };
    // Blocks until the update ends; code 0 means success.
    const std::uint16_t code = ctx.session.UpdateFirmware(ctx.options.file.toStdString(), observer);
    // Ends the bar's line, so later output starts on a fresh line.
    if (barShown)
        printer.Line(QString());
    // A final log fragment without a line end would otherwise be lost. It also counts as the last
    // line if it is not blank.
    if (!pending.isEmpty()) {
        printer.Note(QStringLiteral("log"), pending);
        if (!pending.trimmed().isEmpty())
            lastLine = pending;
    }
    if (code != 0) {
        // Why it stopped, also where the log was not shown (--quiet) and on
        // the error stream for a reader of that alone.
        printer.Failure(QStringLiteral("failed"), kExitDevice, {lastLine}, {{QStringLiteral("code"), code}});
        return kExitDevice;
    }
    // In text mode a success prints no line at all.
    printer.Result(QJsonObject{{QStringLiteral("code"), code}}, {});
    return kExitOk;
}

// Opens the production log, checks the preset once, then lets ProductionBatch run the given count
// of sensors. The hooks turn each step into printer output, and a closing summary decides the exit
// code.
int RunBatch(CliContext& ctx)
{
    ProductionLog log;
    // A log that cannot be opened fails the batch before any sensor is touched.
    if (!log.Open(ctx.options.log.toStdString())) {
        ctx.printer.Failure(QStringLiteral("failed"), kExitDevice,
                            {LoadStr(5818) + ctx.options.log});
        return kExitDevice;
    }
    // The preset is checked once before the first sensor: a file that
    // cannot be used would fail every sensor alike.
    const std::string preset = ctx.options.file.toStdString();
    if (const Outcome loaded = LoadPresetForApply(ctx.session, preset, DecimalSeparator()); !loaded.ok())
        return Fail(ctx, loaded);

    Printer& printer = ctx.printer;
    BatchHooks hooks;
    // Polled by the batch, so Ctrl+C or a stop signal ends it between steps.
    hooks.interrupted = [&ctx] { return ctx.Interrupted(); };
    hooks.timeStamp = [&ctx] { return ctx.env.wallTime().toString(Qt::ISODate).toStdString(); };
    hooks.text = [](const Message& m) { return MessageText(m).toStdString(); };
    // Notes are dropped under --quiet, while the per-sensor results below are kept when they are
    // failures.
    hooks.waiting = [&printer] { printer.Note(QStringLiteral("waiting"), LoadStr(5700)); };
    hooks.swap = [&ctx, &printer] {
        printer.Note(QStringLiteral("swap"), LoadStr(5710));
        if (ctx.provider && ctx.provider->swapSensor)
            ctx.provider->swapSensor();  // the simulated line's operator obeys
    };
    // Called once per recorded sensor. A duplicate serial gets a warning before its row. The text
    // lines are the serial and result followed by messages and details, and the JSON object gets
    // its messages array only on a failed outcome.
    hooks.recorded = [&](const ProductionRow& row, const Outcome& outcome, bool duplicate) {
        const QString serial = QString::fromStdString(row.serial);
        if (duplicate)
            printer.Note(QStringLiteral("warning"), LoadStr(5720) + serial + LoadStr(5721));
        QStringList lines{serial + QStringLiteral("  ") + QString::fromStdString(row.result)};
        lines << Texts(outcome.messages) << Texts(outcome.details);
        QJsonObject object{{QStringLiteral("time"), QString::fromStdString(row.time)},
                           {QStringLiteral("serial"), serial},
                           {QStringLiteral("type"), QString::fromStdString(row.type)},
                           {QStringLiteral("firmware"), QString::fromStdString(row.firmware)},
                           {QStringLiteral("result"), QString::fromStdString(row.result)},
                           {QStringLiteral("exit"), ExitCodeOf(outcome.kind)},
                           {QStringLiteral("duplicate"), duplicate},
                           {QStringLiteral("unit"), QString::fromStdString(row.unit)},
                           {QStringLiteral("outputs"), OutputsJson(row.values)}};
        if (!outcome.ok())
            object.insert(QStringLiteral("messages"),
                          QJsonArray::fromStringList(Texts(outcome.messages) + Texts(outcome.details)));
        printer.Result(object, lines);
    };

    ProductionBatch batch(ctx.session, ctx.env.clock, log, preset, DecimalSeparator());
    const BatchSummary summary = batch.Run(ctx.options.count, hooks);
    // Prints why the batch stopped; its return value is not needed because the exit code is worked
    // out from end below.
    if (summary.stopped)
        Fail(ctx, *summary.stopped);
    // A stop decides the outcome; otherwise the worst outcome of all rows does.
    const OutcomeKind end = summary.stopped ? summary.stopped->kind : summary.worst;
    const QString counts = QStringLiteral("ok: %1, failed: %2").arg(summary.ok).arg(summary.failed);
    QJsonObject total{{QStringLiteral("summary"), true},
                      {QStringLiteral("result"), QString::fromStdString(ResultWord(end))},
                      {QStringLiteral("exit"), ExitCodeOf(end)},
                      {QStringLiteral("ok"), summary.ok},
                      {QStringLiteral("failed"), summary.failed},
                      {QStringLiteral("interrupted"), summary.interrupted}};
    // The counts appear as a message only when the batch did not end Done, so --quiet still shows
    // them then.
    if (end != OutcomeKind::Done)
        total.insert(QStringLiteral("messages"), QJsonArray{counts});
    printer.Result(total, {counts});
    return ExitCodeOf(end);
}
