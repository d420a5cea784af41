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

QJsonArray JsonValues(const std::vector<std::string>& values)
{
    QJsonArray array;
    for (const std::string& v : values)
        array.append(QString::fromStdString(v));
    return array;
}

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
    const int filled = permille * 40 / 1000;
    return QStringLiteral("[") + QString(filled, QLatin1Char('#')) + QString(40 - filled, QLatin1Char(' '))
           + QStringLiteral("] ") + QString::number(permille / 10) + QStringLiteral(" %");
}

} // namespace

int RunApply(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    const Outcome applied = ApplyPreset(ctx.session, ctx.options.file.toStdString(), DecimalSeparator());
    if (!applied.ok())
        return Fail(ctx, applied);
    const std::vector<std::string> values = RowValues(ctx.session);
    ctx.printer.Result(QJsonObject{{QStringLiteral("command"), QStringLiteral("apply")},
                                   {QStringLiteral("result"), QStringLiteral("ok")},
                                   {QStringLiteral("file"), ctx.options.file},
                                   {QStringLiteral("serial"), QString::fromStdString(ctx.session.Data().serialText)},
                                   {QStringLiteral("unit"), ctx.options.unit},
                                   {QStringLiteral("values"), JsonValues(values)}},
                       {QStringLiteral("applied and verified: ") + ValuesLine(values)});
    return kExitOk;
}

int RunSave(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    for (const OutputIndex o : kOutputs) {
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
    ctx.printer.Result(QJsonObject{{QStringLiteral("command"), QStringLiteral("save")},
                                   {QStringLiteral("result"), QStringLiteral("ok")},
                                   {QStringLiteral("file"), ctx.options.file},
                                   {QStringLiteral("values"), JsonValues(RowValues(ctx.session))}},
                       {QStringLiteral("saved: ") + ctx.options.file});
    return kExitOk;
}

// The same report as the window's "Bericht speichern...": both outputs read
// from the sensor now, in the unit asked for.
int RunReport(CliContext& ctx)
{
    if (const int code = ConnectSensor(ctx))
        return code;
    if (const Outcome read = ctx.session.ReadImage(); !read.ok())
        return Fail(ctx, read);
    SettingsReport report = CSettingsReport::Make(ctx.session.Data(), ctx.session.Unit(),
                                                  ctx.session.Decimals(), ctx.env.wallTime());
    report.simulated = ctx.options.simulator;
    if (!CSettingsReport::WritePdf(report, ctx.options.file)) {
        ctx.printer.Failure(QString::fromStdString(ResultWord(OutcomeKind::Failed)), kExitDevice,
                            {CSettingsReport::WriteFailedText(ctx.options.file)});
        return kExitDevice;
    }
    ctx.printer.Result(QJsonObject{{QStringLiteral("command"), QStringLiteral("report")},
                                   {QStringLiteral("result"), QStringLiteral("ok")},
                                   {QStringLiteral("file"), ctx.options.file}},
                       {QStringLiteral("report: ") + ctx.options.file});
    return kExitOk;
}

int RunFlash(CliContext& ctx)
{
    Printer& printer = ctx.printer;
    const bool bar = ctx.env.terminal && !printer.Json();
    bool barShown = false;
    int lastPercent = -1;
    QString pending;  // the log's current line, until its line end comes
    FirmwareObserver observer;
    observer.log = [&](const Message& piece) {
        pending += MessageText(piece);
        int end = 0;
        while ((end = pending.indexOf(QLatin1Char('\n'))) >= 0) {
            if (barShown) {
                printer.Line(QString());
                barShown = false;
            }
            printer.Note(QStringLiteral("log"), pending.left(end).remove(QLatin1Char('\r')));
            pending.remove(0, end + 1);
        }
    };
    observer.progress = [&](int permille) {
        if (bar) {
            printer.Overwrite(ProgressBar(permille));
            barShown = true;
            return;
        }
        const int percent = permille / 10;
        if (percent == lastPercent)
            return;
        lastPercent = percent;
        if (printer.Json())
            printer.Result(QJsonObject{{QStringLiteral("event"), QStringLiteral("progress")},
                                       {QStringLiteral("percent"), percent}},
                           {});
        else
            printer.Line(QString::number(percent) + QStringLiteral(" %"));
    };
    const std::uint16_t code = ctx.session.UpdateFirmware(ctx.options.file.toStdString(), observer);
    if (barShown)
        printer.Line(QString());
    if (!pending.isEmpty())
        printer.Note(QStringLiteral("log"), pending);
    const bool ok = code == 0;
    printer.Result(QJsonObject{{QStringLiteral("command"), QStringLiteral("flash")},
                               {QStringLiteral("result"), ok ? QStringLiteral("ok") : QStringLiteral("failed")},
                               {QStringLiteral("code"), code},
                               {QStringLiteral("exit"), ok ? kExitOk : kExitDevice}},
                   {});
    return ok ? kExitOk : kExitDevice;
}

int RunBatch(CliContext& ctx)
{
    ProductionLog log;
    if (!log.Open(ctx.options.log.toStdString())) {
        ctx.printer.Failure(QStringLiteral("failed"), kExitDevice,
                            {QStringLiteral("cannot write the log ") + ctx.options.log});
        return kExitDevice;
    }
    // The preset is checked once before the first sensor: a file that
    // cannot be used would fail every sensor alike.
    const std::string preset = ctx.options.file.toStdString();
    if (const Outcome loaded = ctx.session.LoadPreset(preset, DecimalSeparator()); !loaded.ok())
        return Fail(ctx, loaded);

    Printer& printer = ctx.printer;
    BatchHooks hooks;
    hooks.interrupted = [&ctx] { return ctx.Interrupted(); };
    hooks.timeStamp = [&ctx] { return ctx.env.wallTime().toString(Qt::ISODate).toStdString(); };
    hooks.text = [](const Message& m) { return MessageText(m).toStdString(); };
    hooks.waiting = [&printer] { printer.Note(QStringLiteral("waiting"), LoadStr(5700)); };
    hooks.swap = [&printer] {
        printer.Note(QStringLiteral("swap"), LoadStr(5710));
    };
    hooks.recorded = [&](const ProductionRow& row, const Outcome& outcome, bool duplicate) {
        const QString serial = QString::fromStdString(row.serial);
        if (duplicate)
            printer.Note(QStringLiteral("warning"), LoadStr(5720) + serial + LoadStr(5721));
        QStringList lines{serial + QStringLiteral("  ") + QString::fromStdString(row.result)};
        lines << Texts(outcome.messages);
        printer.Result(QJsonObject{{QStringLiteral("command"), QStringLiteral("batch")},
                                   {QStringLiteral("time"), QString::fromStdString(row.time)},
                                   {QStringLiteral("serial"), serial},
                                   {QStringLiteral("type"), QString::fromStdString(row.type)},
                                   {QStringLiteral("firmware"), QString::fromStdString(row.firmware)},
                                   {QStringLiteral("result"), QString::fromStdString(row.result)},
                                   {QStringLiteral("exit"), ExitCodeOf(outcome.kind)},
                                   {QStringLiteral("duplicate"), duplicate},
                                   {QStringLiteral("values"), JsonValues(row.values)},
                                   {QStringLiteral("message"), QString::fromStdString(row.message)}},
                       lines);
    };

    ProductionBatch batch(ctx.session, ctx.env.clock, log, preset, DecimalSeparator());
    const BatchSummary summary = batch.Run(ctx.options.count, hooks);
    if (summary.stopped)
        Fail(ctx, *summary.stopped);
    printer.Result(QJsonObject{{QStringLiteral("summary"), QStringLiteral("batch")},
                               {QStringLiteral("ok"), summary.ok},
                               {QStringLiteral("failed"), summary.failed},
                               {QStringLiteral("interrupted"), summary.interrupted}},
                   {QStringLiteral("ok: %1, failed: %2").arg(summary.ok).arg(summary.failed)});
    if (summary.stopped)
        return ExitCodeOf(summary.stopped->kind);
    return ExitCodeOf(summary.worst);
}
