/*
 * Turns the argument list into a CliParse. A static table maps each command word to its command,
 * whether it takes a file argument, and which command options it allows or requires. Qt's parser
 * is given every option of every command, so it accepts any of them; Parse then refuses the ones
 * the chosen command does not allow, checks required options and the factory confirmation, and
 * lets ReadValues convert and range-check values into CliOptions. Every refusal becomes a
 * UsageError carrying a text from LoadStr, so it appears in whatever language is loaded.
 */
#include "cli/cli_options.h"

#include "about/core/program_version.h"
#include "i18n/string_table.h"
#include "session/core/preset_file.h"

#include <QCommandLineParser>

#include <map>
#include <set>

namespace {

// One entry of the command table; Parse requires an option in `required` to be given, and it must
// also be listed in `options` or Parse refuses it as not allowed.
struct CommandRule {
    CliCommand command;
    bool takesFile;
    std::set<QString> options;    // command options allowed besides the common ones
    std::set<QString> required;
};

const std::map<QString, CommandRule>& Commands()
{
    // Built once, on the first call. Lookup by word is exact and case-sensitive, so "Read" is an
    // unknown command.
    static const std::map<QString, CommandRule> commands = {
        {QStringLiteral("list"), {CliCommand::List, false, {}, {}}},
        {QStringLiteral("info"), {CliCommand::Info, false, {}, {}}},
        {QStringLiteral("read"), {CliCommand::Read, false, {QStringLiteral("output")}, {}}},
        {QStringLiteral("write"),
         {CliCommand::Write, false,
          {QStringLiteral("output"), QStringLiteral("sp"), QStringLiteral("rp"), QStringLiteral("ds"),
           QStringLiteral("dr"), QStringLiteral("mode")},
          {QStringLiteral("output")}}},
        {QStringLiteral("apply"), {CliCommand::Apply, true, {}, {}}},
        {QStringLiteral("verify"), {CliCommand::Verify, true, {}, {}}},
        {QStringLiteral("save"), {CliCommand::Save, true, {}, {}}},
        {QStringLiteral("report"), {CliCommand::Report, true, {}, {}}},
        {QStringLiteral("factory"),
         {CliCommand::Factory, false, {QStringLiteral("output"), QStringLiteral("yes")}, {QStringLiteral("output")}}},
        {QStringLiteral("flash"), {CliCommand::Flash, true, {}, {}}},
        {QStringLiteral("watch"),
         {CliCommand::Watch, false, {QStringLiteral("count"), QStringLiteral("interval")}, {}}},
        {QStringLiteral("batch"),
         {CliCommand::Batch, true, {QStringLiteral("log"), QStringLiteral("count")}, {QStringLiteral("log")}}},
    };
    return commands;
}

// The options every command takes. A new common option is one line here
// and one field in CliOptions.
QList<QCommandLineOption> CommonOptions()
{
    // Parse collects the first name of each of these options as the set allowed for every command;
    // each option here has exactly one name.
    return {
        {QStringLiteral("adapter-serial"), QStringLiteral("Open the setup adapter with this FTDI serial number."),
         QStringLiteral("SN")},
        {QStringLiteral("unit"), QStringLiteral("Pressure unit: bar (default) or psi."), QStringLiteral("UNIT")},
        {QStringLiteral("adapter"), QStringLiteral("auto (default) or simulator."), QStringLiteral("KIND")},
        {QStringLiteral("lang"), QStringLiteral("Language of the messages: de or en."), QStringLiteral("LANG")},
        {QStringLiteral("json"), QStringLiteral("One JSON object per result.")},
        {QStringLiteral("fast"), QStringLiteral("End each exchange as soon as its answer is complete.")},
        {QStringLiteral("verbose"), QStringLiteral("Trace every adapter call and byte on stderr.")},
        {QStringLiteral("quiet"), QStringLiteral("Print nothing but errors.")},
        {QStringLiteral("help"), QStringLiteral("Show this help.")},
        {QStringLiteral("version"), QStringLiteral("Show the program version.")},
    };
}

QList<QCommandLineOption> CommandOptions()
{
    // These are added to the parser for every command so Qt accepts them; whether the chosen
    // command takes one is decided afterwards, against its CommandRule.
    return {
        {QStringLiteral("output"), QStringLiteral("Switching output 1 or 2."), QStringLiteral("N")},
        {QStringLiteral("sp"), QStringLiteral("Switch point (window high)."), QStringLiteral("X")},
        {QStringLiteral("rp"), QStringLiteral("Reset point (window low)."), QStringLiteral("Y")},
        {QStringLiteral("ds"), QStringLiteral("Switch delay in ms."), QStringLiteral("MS")},
        {QStringLiteral("dr"), QStringLiteral("Reset delay in ms."), QStringLiteral("MS")},
        {QStringLiteral("mode"), QStringLiteral("Switching function, as in preset files."), QStringLiteral("WORD")},
        {QStringLiteral("yes"), QStringLiteral("Confirm the factory reset.")},
        {QStringLiteral("count"), QStringLiteral("Stop after N samples or sensors."), QStringLiteral("N")},
        {QStringLiteral("interval"), QStringLiteral("Sampling interval in ms (default 300)."), QStringLiteral("MS")},
        {QStringLiteral("log"), QStringLiteral("CSV file the batch appends one row per sensor to."),
         QStringLiteral("FILE")},
    };
}

// Only integers from 1 to max pass; a text toInt cannot read, such as "abc" or an empty value,
// fails as well as "0", "-3", or "3" with max 2.
std::optional<int> PositiveInt(const QString& text, int max)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > max)
        return std::nullopt;
    return v;
}

CliParse Answer(CliParse::Kind kind, const QString& text)
{
    CliParse p;
    p.kind = kind;
    p.text = text;
    return p;
}

CliParse Usage(const QString& text)
{
    return Answer(CliParse::Kind::UsageError, text);
}

// The value checks that are the command line's own business; the values of
// the settings themselves are checked by the session.
std::optional<QString> ReadValues(const QCommandLineParser& parser, CliOptions& o)
{
    // Each check returns at the first bad value, so only one problem is reported; the partly
    // filled options are dropped by Parse along with the usage error.
    if (parser.isSet(QStringLiteral("unit"))) {
        o.unit = parser.value(QStringLiteral("unit"));
        if (o.unit != QStringLiteral("bar") && o.unit != QStringLiteral("psi"))
            return LoadStr(5800);
    }
    if (parser.isSet(QStringLiteral("adapter"))) {
        const QString kind = parser.value(QStringLiteral("adapter"));
        if (kind != QStringLiteral("auto") && kind != QStringLiteral("simulator"))
            return LoadStr(5801);
        // "auto" leaves simulator false, which is also the default when --adapter is absent.
        o.simulator = kind == QStringLiteral("simulator");
    }
    if (parser.isSet(QStringLiteral("lang"))) {
        o.lang = parser.value(QStringLiteral("lang"));
        if (o.lang != QStringLiteral("de") && o.lang != QStringLiteral("en"))
            return LoadStr(5802);
    }
    // value() gives an empty string when the option is absent, which means the first adapter; only
    // an explicitly empty serial such as "--adapter-serial=" is an error.
    o.adapterSerial = parser.value(QStringLiteral("adapter-serial"));
    if (parser.isSet(QStringLiteral("adapter-serial")) && o.adapterSerial.isEmpty())
        return LoadStr(5803);
    o.json = parser.isSet(QStringLiteral("json"));
    o.fast = parser.isSet(QStringLiteral("fast"));
    o.verbose = parser.isSet(QStringLiteral("verbose"));
    o.quiet = parser.isSet(QStringLiteral("quiet"));

    if (parser.isSet(QStringLiteral("output"))) {
        o.output = PositiveInt(parser.value(QStringLiteral("output")), 2);
        if (!o.output)
            return LoadStr(5804);
    }
    // The optional is set only when the option was given, so an empty value like "--sp=" still
    // counts as given and is left to the session to judge.
    const auto text = [&](const char* name, std::optional<QString>& into) {
        if (parser.isSet(QLatin1String(name)))
            into = parser.value(QLatin1String(name));
    };
    text("sp", o.sp);
    text("rp", o.rp);
    text("ds", o.ds);
    text("dr", o.dr);
    text("mode", o.mode);
    o.yes = parser.isSet(QStringLiteral("yes"));
    if (parser.isSet(QStringLiteral("count"))) {
        // The upper bound is one billion samples or sensors.
        o.count = PositiveInt(parser.value(QStringLiteral("count")), 1'000'000'000);
        if (!o.count)
            return LoadStr(5805);
    }
    if (parser.isSet(QStringLiteral("interval"))) {
        // At most 86,400,000 ms, one day; when absent, intervalMs keeps its default of 300.
        const std::optional<int> ms = PositiveInt(parser.value(QStringLiteral("interval")), 86'400'000);
        if (!ms)
            return LoadStr(5806);
        o.intervalMs = *ms;
    }
    // Empty unless given; batch lists log as required, so Parse has already refused a batch line
    // without it.
    o.log = parser.value(QStringLiteral("log"));
    return std::nullopt;
}

// Qt's own texts are English only: say it in ours.
QString ParserError(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Only the first unknown option is named. A one-letter name is shown with one dash, any other
    // with two: "x" becomes "-x", "colour" becomes "--colour".
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return LoadStr(5814) + (unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"))
               + unknown.front();
    // The other failure of the parser: an option that takes a value came last.
    return LoadStr(5815) + (arguments.isEmpty() ? QString() : arguments.back());
}

} // namespace

QString CommandWord(CliCommand command)
{
    // A linear search through the table; returns an empty string if no entry carries the command.
    for (const auto& [word, rule] : Commands())
        if (rule.command == command)
            return word;
    return QString();
}

QString LanguageArgument(const QStringList& arguments)
{
    // The first --lang found wins. A "--" stops the search, because what follows it is positional.
    // A trailing "--lang" with no value yields nothing, and "--lang=" yields an empty string,
    // which is the same as not given.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--"))
            break;
        if ((a == QStringLiteral("--lang") || a == QStringLiteral("-lang")) && i + 1 < arguments.size())
            return arguments[i + 1];
        for (const QString& prefix : {QStringLiteral("--lang="), QStringLiteral("-lang=")})
            if (a.startsWith(prefix))
                return a.mid(prefix.size());
    }
    return QString();
}

QString ModeWords()
{
    QStringList words;
    // Mode numbers 0 to 3, in that order, as the preset file spells them.
    for (std::uint8_t m = 0; m < 4; ++m)
        words << QString::fromStdString(PresetModeWord(m));
    return words.join(QStringLiteral(", "));
}

namespace {

CliParse Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    // QCommandLineParser::parse treats the first element as the program name, so one is prepended
    // to the user's arguments.
    if (!parser.parse(QStringList{QStringLiteral("zorm42")} + arguments))
        return Usage(ParserError(parser, arguments));

    // Help and version are checked before the command word, so "zorm42 --help" needs no command
    // and wins over every later check.
    if (parser.isSet(QStringLiteral("help")))
        return Answer(CliParse::Kind::Help, CliHelpText());
    if (parser.isSet(QStringLiteral("version")))
        return Answer(CliParse::Kind::Version, QStringLiteral("zorm42 ") + QLatin1String(kProgramFileVersion));

    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return Usage(LoadStr(5807));
    const auto rule = Commands().find(words.front());
    if (rule == Commands().end())
        return Usage(LoadStr(5808) + words.front());
    const CommandRule& c = rule->second;
    // The count includes the command word: "apply" without a file and "info x" are both refused.
    if (words.size() != (c.takesFile ? 2 : 1))
        return Usage(words.front() + LoadStr(c.takesFile ? 5809 : 5810));

    std::set<QString> commonNames;
    for (const QCommandLineOption& o : CommonOptions())
        commonNames.insert(o.names().front());
    // For example, "read --sp 5" is refused because read allows only output.
    for (const QString& name : parser.optionNames()) {
        if (!commonNames.count(name) && !c.options.count(name))
            return Usage(words.front() + LoadStr(5811) + name);
    }
    for (const QString& name : c.required) {
        if (!parser.isSet(name))
            return Usage(words.front() + LoadStr(5812) + name);
    }

    // Factory settings overwrite what the line set up: only on request.
    if (c.command == CliCommand::Factory && !parser.isSet(QStringLiteral("yes")))
        return Usage(LoadStr(5813));

    CliParse result;
    result.options.command = c.command;
    if (c.takesFile)
        result.options.file = words.at(1);
    // Value checks come last, after the command word and option names are known to be acceptable.
    if (const std::optional<QString> error = ReadValues(parser, result.options))
        return Usage(*error);
    return result;
}

} // namespace

CliParse ParseCliArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes "-lang de" the same as "--lang de", matching the single-dash forms LanguageArgument
    // accepts.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(CommonOptions());
    parser.addOptions(CommandOptions());
    CliParse parsed = Parse(parser, arguments);
    // Filled for every usage error, however early Parse stopped; with no positional argument,
    // value(0) gives an empty word.
    if (parsed.kind == CliParse::Kind::UsageError) {
        parsed.word = parser.positionalArguments().value(0);
        parsed.json = parser.isSet(QStringLiteral("json"));
    }
    return parsed;
}

QString CliHelpText()
{
    // The mode words are inserted between two fixed parts of the help text.
    return LoadStr(5844) + ModeWords() + LoadStr(5845);
}
