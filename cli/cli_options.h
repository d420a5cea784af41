#pragma once
// The command line of zorm42: one command word, its arguments and options,
// and the options every command takes.
#include <QString>
#include <QStringList>

#include <optional>

enum class CliCommand { List, Info, Read, Write, Apply, Verify, Save, Report, Factory, Flash, Watch, Batch };

struct CliOptions {
    CliCommand command = CliCommand::Info;
    QString file;                       // apply, verify, save, report, flash, batch: the file argument

    // Every command.
    QString adapterSerial;              // empty: the first adapter by description
    QString unit = QStringLiteral("bar");
    bool simulator = false;             // --adapter simulator
    QString lang;                       // "de", "en"; empty: the user's locale
    bool json = false;
    bool fast = false;                  // --fast: fast exchanges
    bool verbose = false;               // --verbose: trace every adapter call on stderr
    bool quiet = false;                 // --quiet: print nothing but errors

    // Command options; a value that was not given stays empty.
    std::optional<int> output;          // 1 or 2
    std::optional<QString> sp, rp, ds, dr, mode;
    bool yes = false;
    std::optional<int> count;           // watch, batch: at least 1
    int intervalMs = 300;               // watch
    QString log;                        // batch: the CSV file
};

struct CliParse {
    enum class Kind { Run, Help, Version, UsageError };
    Kind kind = Kind::Run;
    CliOptions options;
    QString text;   // Help, Version: what to print; UsageError: what is wrong
    // UsageError: the command word as given (empty if none) and whether
    // --json was given, so that the refusal is printed as asked.
    QString word;
    bool json = false;
};

// Reads the arguments (without the program name). Options that the command
// does not take are usage errors, so a mistyped line never runs half. The
// texts of usage errors are in the language loaded at the time.
CliParse ParseCliArguments(const QStringList& arguments);

// The value of --lang as given ("--lang X" or "--lang=X"), before anything
// else is parsed, so that even a usage error is in the language asked for.
QString LanguageArgument(const QStringList& arguments);

// The word of a command on the command line ("apply"), as JSON names it.
QString CommandWord(CliCommand command);

// The switching-function words --mode takes, for messages.
QString ModeWords();

// The help text (commands, options, exit codes).
QString CliHelpText();
