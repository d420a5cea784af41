// The command line: what each command takes, and every line it refuses
// before anything touches the adapter.
#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace {

// Splits on single spaces and drops empty pieces, so "" becomes an empty argument list and no
// single argument can hold a space.
QStringList Args(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(CliOptions, UsageErrors)
{
    // Each line must be refused as a usage error: missing or extra operands, another command's
    // option, out-of-range numbers such as output 3 or count 0, unknown units, adapters or
    // languages, an empty "=" value, and an option left without its value at the end.
    const char* lines[] = {
        "",
        "fly",
        "info extra.txt",
        "apply",
        "apply a.ycnf b.ycnf",
        "read --output 3",
        "read --output x",
        "read --sp 5",                 // write's option
        "write --sp 5",                // no --output
        "factory --output 1",          // no --yes
        "watch --count 0",
        "watch --interval -5",
        "batch p.ycnf",                // no --log
        "batch p.ycnf --log",          // --log without its file
        "info --unit kPa",
        "info --adapter usb",
        "info --lang fr",
        "info --adapter-serial=",
        "info --frobnicate",
        "list extra.txt",
        "list --output 1",
        "info --unit",                 // the value is missing
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const CliParse p = ParseCliArguments(Args(line));
        EXPECT_EQ(p.kind, CliParse::Kind::UsageError);
        // A refusal must carry text for the user, so a parser that only sets the kind still fails
        // here.
        EXPECT_FALSE(p.text.isEmpty());
    }
}

TEST(CliOptions, CommandsWithTheirValues)
{
    const CliParse w = ParseCliArguments(Args("write --output 2 --sp 5,5 --mode Window_NC --json --unit psi"));
    ASSERT_EQ(w.kind, CliParse::Kind::Run) << w.text.toStdString();
    EXPECT_EQ(w.options.command, CliCommand::Write);
    EXPECT_EQ(w.options.output, 2);
    EXPECT_EQ(w.options.sp, QStringLiteral("5,5"));  // the session reads the number
    // No --rp was given, so the reset point stays unset rather than taking some default number.
    EXPECT_FALSE(w.options.rp.has_value());
    EXPECT_EQ(w.options.mode, QStringLiteral("Window_NC"));
    EXPECT_TRUE(w.options.json);
    EXPECT_EQ(w.options.unit, QStringLiteral("psi"));

    const CliParse b = ParseCliArguments(
        Args("batch line.ycnf --log line.csv --count 3 --adapter simulator --adapter-serial ZR42A001 --lang en"));
    ASSERT_EQ(b.kind, CliParse::Kind::Run) << b.text.toStdString();
    EXPECT_EQ(b.options.command, CliCommand::Batch);
    EXPECT_EQ(b.options.file, QStringLiteral("line.ycnf"));
    EXPECT_EQ(b.options.log, QStringLiteral("line.csv"));
    EXPECT_EQ(b.options.count, 3);
    // "--adapter simulator" comes back as the simulator flag, with the serial kept apart as plain
    // text.
    EXPECT_TRUE(b.options.simulator);
    EXPECT_EQ(b.options.adapterSerial, QStringLiteral("ZR42A001"));
    EXPECT_EQ(b.options.lang, QStringLiteral("en"));

    const CliParse l = ParseCliArguments(Args("list --json --verbose --quiet"));
    ASSERT_EQ(l.kind, CliParse::Kind::Run) << l.text.toStdString();
    EXPECT_EQ(l.options.command, CliCommand::List);
    EXPECT_TRUE(l.options.verbose);
    EXPECT_TRUE(l.options.quiet);
    // The language is found before full parsing, in either the "--lang en" or the "--lang=de" form
    // and in any position; after "--" it is not picked up, giving an empty string.
    EXPECT_EQ(LanguageArgument(Args("info --lang en")), QStringLiteral("en"));
    EXPECT_EQ(LanguageArgument(Args("--lang=de info")), QStringLiteral("de"));
    EXPECT_EQ(LanguageArgument(Args("info -- --lang en")), QString());

    // A bare command yields the defaults: unit bar, no simulator, plain text output.
    const CliParse i = ParseCliArguments(Args("info"));
    ASSERT_EQ(i.kind, CliParse::Kind::Run);
    EXPECT_EQ(i.options.unit, QStringLiteral("bar"));
    EXPECT_FALSE(i.options.simulator);
    EXPECT_FALSE(i.options.json);
}

TEST(CliOptions, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(ParseCliArguments(Args("--help")).kind, CliParse::Kind::Help);
    // --help wins even after a command that would otherwise need more options.
    EXPECT_EQ(ParseCliArguments(Args("write --help")).kind, CliParse::Kind::Help);
    const CliParse v = ParseCliArguments(Args("--version"));
    EXPECT_EQ(v.kind, CliParse::Kind::Version);
    // The version text must start with the program name and major version 1.
    EXPECT_TRUE(v.text.startsWith(QStringLiteral("zorm42 1.")));
    // The help names every mode word of preset files.
    EXPECT_TRUE(CliHelpText().contains(QStringLiteral("Hysterese_NC")));
}

} // namespace
