// The command line as a function: parse, choose the language and the
// adapter, build the session and hand over to the command.
#include "cli/zorm42_cli.h"

#include "cli/cli_context.h"
#include "cli/exit_codes.h"
#include "adapter/adapter_list.h"
#include "adapter/trace_table.h"
#include "clock/clock.h"
#include "i18n/LanguageModule.h"
#include "i18n/core/module_path.h"
#include "i18n/string_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

#ifdef _WIN32
const QString kWindowProgramName = QStringLiteral("zorm42-configurator.exe");
#else
const QString kWindowProgramName = QStringLiteral("zorm42-configurator");
#endif

// The language modules are the window program's: same files, same rule.
// `lang` is "de", "en", or anything else for the user's locale.
void LoadLanguage(const QString& lang, const CliEnvironment& env)
{
    CLanguageModules& modules = CLanguageModules::Instance();
    modules.SetExecutablePath(!env.windowProgram.isEmpty()
                                  ? env.windowProgram
                                  : QDir(QCoreApplication::applicationDirPath())
                                        .filePath(kWindowProgramName));
    modules.Release();
    if (lang == QStringLiteral("en") || lang == QStringLiteral("de"))
        modules.Load(lang == QStringLiteral("en") ? kLocaleEnglish : kLocaleGerman);
    else
        LoadStartupLanguageModule();
}

// The session's settings from the command line; boolean options that the
// session takes (faster exchanges and the like) are copied here too.
SessionSettings SettingsFor(const CliOptions& o)
{
    SessionSettings s;
    s.unit = UnitFromName(o.unit.toStdString()).value_or(PressureUnit::Bar);
    s.adapterSerial = o.adapterSerial.toStdString();
    s.exchange = o.fast ? ExchangeMode::Fast : ExchangeMode::Classic;
    return s;
}

// A batch on the simulator runs on a simulated line; every other command
// talks to the one simulated sensor.
AdapterChoice ChoiceFor(const CliOptions& o)
{
    if (!o.simulator)
        return AdapterChoice::Hardware;
    return o.command == CliCommand::Batch ? AdapterChoice::SimulatedLine : AdapterChoice::Simulator;
}

// --verbose: every driver layer reports its calls on stderr, stamped with
// the wall time to the millisecond and the run's own clock to the
// microsecond.
void Trace(AdapterProvider& provider, CliEnvironment& env)
{
    const std::int64_t startUs = env.clock.NowUs();
    TraceSink sink = [&env, startUs](std::int64_t timeUs, const std::string& line) {
        env.err << env.wallTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                << QStringLiteral(" +%1 ").arg((timeUs - startUs) / 1e6, 0, 'f', 6) << QString::fromStdString(line)
                << '\n';
        env.err.flush();
    };
    bool servingTraced = false;
    for (auto& layer : provider.layers) {
        const bool serving = layer == provider.table;
        layer = TraceD2xxTable(layer, env.clock, sink);
        if (serving) {
            provider.table = layer;
            servingTraced = true;
        }
    }
    // A serving table that is none of the layers is traced once, on its own.
    if (provider.table && !servingTraced)
        provider.table = TraceD2xxTable(provider.table, env.clock, sink);
}

// With several adapters described Setup_Interface on the station and none
// chosen, the command would talk to whichever the bus lists first, which on
// a station with one adapter per fixture is the wrong sensor as often as
// not: refuse, and name the serial numbers to choose from.
int RefuseAmbiguousAdapter(CliContext& ctx, const AdapterProvider& provider)
{
    if (!ctx.options.adapterSerial.isEmpty() || ctx.options.command == CliCommand::List)
        return kExitOk;
    const std::vector<std::string> serials = SerialsDescribed(ListAdapters(provider.table.get()), kAdapterDescription);
    if (serials.size() < 2)
        return kExitOk;
    QStringList list;
    for (const std::string& s : serials)
        list << QString::fromStdString(s);
    ctx.printer.Refusal(kExitUsage, {LoadStr(5840) + list.join(QStringLiteral(", "))},
                        QJsonObject{{QStringLiteral("serials"), QJsonArray::fromStringList(list)}});
    return kExitUsage;
}

int Dispatch(CliContext& ctx)
{
    switch (ctx.options.command) {
    case CliCommand::List:
        return RunList(ctx);
    case CliCommand::Info:
        return RunInfo(ctx);
    case CliCommand::Read:
        return RunRead(ctx);
    case CliCommand::Write:
        return RunWrite(ctx);
    case CliCommand::Apply:
        return RunApply(ctx);
    case CliCommand::Verify:
        return RunVerify(ctx);
    case CliCommand::Save:
        return RunSave(ctx);
    case CliCommand::Report:
        return RunReport(ctx);
    case CliCommand::Factory:
        return RunFactory(ctx);
    case CliCommand::Flash:
        return RunFlash(ctx);
    case CliCommand::Watch:
        return RunWatch(ctx);
    case CliCommand::Batch:
        return RunBatch(ctx);
    }
    return kExitUsage;
}

} // namespace

int RunZorm42(const QStringList& arguments, CliEnvironment& env)
{
    LoadLanguage(LanguageArgument(arguments), env);
    const CliParse parsed = ParseCliArguments(arguments);
    switch (parsed.kind) {
    case CliParse::Kind::Help:
    case CliParse::Kind::Version:
        env.out << parsed.text << (parsed.text.endsWith(QLatin1Char('\n')) ? "" : "\n");
        env.out.flush();
        return kExitOk;
    case CliParse::Kind::UsageError:
        Printer(env.out, env.err, parsed.json, parsed.word).Refusal(kExitUsage, {parsed.text, LoadStr(5816)});
        return kExitUsage;
    case CliParse::Kind::Run:
        break;
    }
    const CliOptions& o = parsed.options;
    AdapterProvider provider = env.provider(ChoiceFor(o));
    if (provider.layers.empty() && provider.table)
        provider.layers = {provider.table};
    if (o.verbose)
        Trace(provider, env);
    SensorSession session(provider.table, env.clock, SettingsFor(o));
    Printer printer(env.out, env.err, o.json, CommandWord(o.command), o.quiet);
    CliContext ctx{o, env, printer, session, &provider};
    int code = RefuseAmbiguousAdapter(ctx, provider);
    if (code == kExitOk)
        code = Dispatch(ctx);
    session.End();
    session.Close();
    return code;
}
