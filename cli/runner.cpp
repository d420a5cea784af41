// The command line as a function: parse, choose the language and the
// adapter, build the session and hand over to the command.
#include "cli/zorm42_cli.h"

#include "cli/cli_context.h"
#include "cli/exit_codes.h"
#include "i18n/LanguageModule.h"
#include "i18n/core/module_path.h"

#include <QCoreApplication>
#include <QDir>

namespace {

#ifdef _WIN32
const QString kWindowProgramName = QStringLiteral("zorm42-configurator.exe");
#else
const QString kWindowProgramName = QStringLiteral("zorm42-configurator");
#endif

// The language modules are the window program's: same files, same rule.
void LoadLanguage(const CliOptions& o, const CliEnvironment& env)
{
    CLanguageModules& modules = CLanguageModules::Instance();
    modules.SetExecutablePath(!env.windowProgram.isEmpty()
                                  ? env.windowProgram
                                  : QDir(QCoreApplication::applicationDirPath())
                                        .filePath(kWindowProgramName));
    modules.Release();
    if (o.lang.isEmpty())
        LoadStartupLanguageModule();
    else
        modules.Load(o.lang == QStringLiteral("en") ? kLocaleEnglish : kLocaleGerman);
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

int Dispatch(CliContext& ctx)
{
    switch (ctx.options.command) {
    case CliCommand::Info:
        return RunInfo(ctx);
    case CliCommand::Read:
        return RunRead(ctx);
    case CliCommand::Write:
        return RunWrite(ctx);
    case CliCommand::Apply:
        return RunApply(ctx);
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
    const CliParse parsed = ParseCliArguments(arguments);
    switch (parsed.kind) {
    case CliParse::Kind::Help:
    case CliParse::Kind::Version:
        env.out << parsed.text << (parsed.text.endsWith(QLatin1Char('\n')) ? "" : "\n");
        env.out.flush();
        return kExitOk;
    case CliParse::Kind::UsageError:
        env.err << "zorm42: " << parsed.text << "\nzorm42 --help lists the commands and options.\n";
        env.err.flush();
        return kExitUsage;
    case CliParse::Kind::Run:
        break;
    }
    const CliOptions& o = parsed.options;
    LoadLanguage(o, env);
    const AdapterProvider provider = env.provider(o.simulator ? AdapterChoice::Simulator : AdapterChoice::Hardware);
    SensorSession session(provider.table, env.clock, SettingsFor(o));
    Printer printer(env.out, env.err, o.json);
    CliContext ctx{o, env, printer, session};
    const int code = Dispatch(ctx);
    session.End();
    session.Close();
    return code;
}
