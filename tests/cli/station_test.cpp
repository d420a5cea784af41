// What a production station needs around the commands: the adapters listed
// and never guessed, a trace of the wire, quiet runs, clean stops, the
// simulated line, and every text in the language asked for.
#include "cli_fixture.h"

#include "cli/stop_signals.h"
#include "session/core/production_log.h"
#include "session/core/sensor_session.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <csignal>
#include <vector>

namespace {

// Adds a two-adapter setup and a preset written without any sensor.
class StationTest : public CliTest {
protected:
    // A second adapter described Setup_Interface (serial FTX00001, nothing
    // on it) listed before the sensor's own (ZR42A001).
    void TwoAdapters()
    {
        // The profile adds one adapter ahead of the sensor's own.
        sim::SimProfile profile;
        profile.extraAdapters = {"Setup_Interface"};
        device = std::make_shared<sim::SimZorm42>(clock, profile);
    }

    QString SavePreset()
    {
        // The preset comes from a session with no adapter and its own clock, so saving touches
        // neither the fixture's device nor its clock.
        VirtualClock c;
        SensorSession window(nullptr, c);
        // Output 1 at 6.0/5.0 bar with 100 ms delays, and output 2 at 9.0/1.0 bar with no delays.
        window.AllSettings()[0] = SwitchSettings{0, 6.0, 5.0, 100, 100};
        window.AllSettings()[1] = SwitchSettings{2, 9.0, 1.0, 0, 0};
        const QString path = Path(QStringLiteral("line.ycnf"));
        // A failed save is recorded as a test failure, but the path is still returned.
        EXPECT_TRUE(window.SavePreset(path.toStdString(), ".").ok());
        return path;
    }
};

TEST_F(StationTest, ListShowsEveryAdapterWithSerialLayerAndState)
{
    TwoAdapters();
    const CliRun json = Run(QStringLiteral("list --json"));
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject list = json.Last(QStringLiteral("adapters"));
    EXPECT_EQ(list[QStringLiteral("command")].toString(), QStringLiteral("list"));
    EXPECT_EQ(list[QStringLiteral("result")].toString(), QStringLiteral("ok"));
    const QJsonArray adapters = list[QStringLiteral("adapters")].toArray();
    // Both adapters are listed; the sensor's own is the second and shares the description
    // Setup_Interface with the first, so only the serial tells them apart.
    ASSERT_EQ(adapters.size(), 2);
    const QJsonObject sensor = adapters[1].toObject();
    EXPECT_EQ(sensor[QStringLiteral("description")].toString(), QStringLiteral("Setup_Interface"));
    EXPECT_EQ(sensor[QStringLiteral("serial")].toString(), QStringLiteral("ZR42A001"));
    EXPECT_FALSE(sensor[QStringLiteral("inUse")].toBool());
    // The entry lists at least one layer.
    EXPECT_FALSE(sensor[QStringLiteral("layers")].toArray().isEmpty());

    const CliRun text = Run(QStringLiteral("list --lang en"));
    EXPECT_EQ(text.code, 0);
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The text output is a header plus one row per adapter, and each row ends with its state.
    ASSERT_EQ(lines.size(), 3) << text.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("description"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("ZR42A001")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("free")));
    EXPECT_EQ(device->VersionProbes(), 0);   // listing talks to no sensor

    device->Faults().noAdapter = true;
    const CliRun none = Run(QStringLiteral("list --lang de"));
    // Having no adapter at all is not an error for list: it exits 0 and prints the notice on
    // stdout.
    EXPECT_EQ(none.code, 0);
    EXPECT_TRUE(none.out.contains(QStringLiteral("Kein FTDI-Adapter angeschlossen."))) << none.out.toStdString();
}

// On a station with one adapter per fixture, taking the first would
// configure the sensor on the wrong fixture.
TEST_F(StationTest, TwoAdaptersWithoutASerialAreRefusedForEveryCommand)
{
    TwoAdapters();
    const QString preset = SavePreset();
    const QStringList lines[] = {
        {QStringLiteral("info")},
        {QStringLiteral("read")},
        {QStringLiteral("write"), QStringLiteral("--output"), QStringLiteral("1"), QStringLiteral("--sp"), QStringLiteral("6")},
        {QStringLiteral("apply"), preset},
        {QStringLiteral("watch"), QStringLiteral("--count"), QStringLiteral("1")},
        {QStringLiteral("batch"), preset, QStringLiteral("--log"), Path(QStringLiteral("l.csv"))},
        {QStringLiteral("flash"), QStringLiteral(ZORM42_SOURCE_DIR "/scripts/sample/zorm42_demo.hex")},
    };
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Run(line + QStringList{QStringLiteral("--lang"), QStringLiteral("en")});
        // Each command is refused as a usage error (exit 2), and the message names both serials in
        // listed order.
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("FTX00001, ZR42A001"))) << run.err.toStdString();
    }
    // None of the refused commands probed or wrote anything.
    EXPECT_EQ(device->VersionProbes(), 0);
    EXPECT_TRUE(device->WriteLog().empty());

    // In JSON the refusal carries the two serials, with result refused and exit 2.
    const QJsonObject refused = Run(QStringLiteral("info --json")).Last(QStringLiteral("serials"));
    EXPECT_EQ(refused[QStringLiteral("command")].toString(), QStringLiteral("info"));
    EXPECT_EQ(refused[QStringLiteral("result")].toString(), QStringLiteral("refused"));
    EXPECT_EQ(refused[QStringLiteral("exit")].toInt(), 2);
    EXPECT_EQ(refused[QStringLiteral("serials")].toArray().size(), 2);

    // Chosen by serial, the command runs on that adapter.
    const CliRun chosen = Run(QStringLiteral("info --adapter-serial ZR42A001"));
    EXPECT_EQ(chosen.code, 0) << chosen.err.toStdString();
    EXPECT_TRUE(chosen.out.contains(QStringLiteral("12.345678.9ABC")));
}

TEST_F(StationTest, VerboseTracesEveryCallAndByteQuietOnlyErrors)
{
    // The verbose trace goes to stderr.
    const CliRun verbose = Run(QStringLiteral("info --verbose"));
    ASSERT_EQ(verbose.code, 0);
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("FT_OpenEx \"Setup_Interface\" by description"))) << verbose.err.toStdString();
    // The version probe "$" and its echo, in hex, stamped with the time.
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("FT_Write 2: 24 DC -> FT_OK, 2 written")));
    EXPECT_TRUE(verbose.err.contains(QStringLiteral(" read: 24 DC")));
    // Each trace line holds the wall time to the millisecond, the seconds since start with six
    // decimals, the FTDI call and its status.
    for (const QString& line : verbose.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\+\\d+\\.\\d{6} FT_\\w+.* -> FT_"))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
    // Without --verbose, a successful run writes nothing to stderr.
    EXPECT_EQ(Run(QStringLiteral("info")).err, QString());

    const CliRun quiet = Run(QStringLiteral("read --quiet"));
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.out, QString());
    device->Faults().noAdapter = true;
    // Under --quiet a failure still exits 1 and puts its message on stderr.
    const CliRun failed = Run(QStringLiteral("read --quiet --lang en"));
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, QString());
    EXPECT_TRUE(failed.err.contains(QStringLiteral("No FTDI adapter attached."))) << failed.err.toStdString();
}

// Why the adapter could not be opened, as a line after the message.
TEST_F(StationTest, AdapterThatCannotBeOpenedSaysWhy)
{
    // Each case gives a name, the fault to set on the simulator, and a piece of the expected
    // reason line.
    struct Case {
        const char* name;
        void (*fault)(sim::SimFaults&);
        const char* why;
    };
    const Case cases[] = {
        {"none", [](sim::SimFaults& f) { f.noAdapter = true; }, "No FTDI adapter attached."},
        {"busy", [](sim::SimFaults& f) { f.alreadyOpen = true; }, "The adapter is in use"},
        {"other", [](sim::SimFaults& f) { f.renameAdapter = "USB Serial"; }, "not the adapter wanted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults are reset for each case, so only that case's own fault is active.
        device->Faults() = {};
        c.fault(device->Faults());
        const CliRun run = Run(QStringLiteral("info --lang en"));
        EXPECT_EQ(run.code, 1);
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly two lines: the message, then the reason.
        ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
        EXPECT_TRUE(lines[1].contains(QLatin1String(c.why))) << lines[1].toStdString();
    }
}

TEST_F(StationTest, UsageAndFileErrorsAndLabelsFollowTheLanguage)
{
    struct Case {
        const char* line;
        const char* german;
        const char* english;
    };
    // An unsupported unit, an unknown command, an unknown option, batch without --log, and an
    // option missing its value.
    const Case cases[] = {
        {"info --unit kPa", "--unit nimmt bar oder psi", "--unit takes bar or psi"},
        {"fly", "unbekannter Befehl: fly", "unknown command: fly"},
        {"info --frobnicate", "unbekannte Option: --frobnicate", "unknown option: --frobnicate"},
        {"batch p.ycnf", "batch braucht --log", "batch needs --log"},
        {"info --unit", "Option ohne Wert: --unit", "option without its value: --unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // --lang comes before the command here; the English run uses the --lang=en form, so both
        // spellings are parsed.
        const CliRun de = Run(QStringLiteral("--lang de ") + QString::fromUtf8(c.line));
        EXPECT_EQ(de.code, 2);
        EXPECT_TRUE(de.err.contains(QString::fromUtf8(c.german))) << de.err.toStdString();
        // German usage errors also point to --help.
        EXPECT_TRUE(de.err.contains(QStringLiteral("zorm42 --help zeigt die Befehle und Optionen.")));
        const CliRun en = Run(QStringLiteral("--lang=en ") + QString::fromUtf8(c.line));
        EXPECT_EQ(en.code, 2);
        EXPECT_TRUE(en.err.contains(QString::fromUtf8(c.english))) << en.err.toStdString();
    }

    // A log in a folder that does not exist gives exit 1 with the German message.
    const CliRun log = Run({QStringLiteral("batch"), SavePreset(), QStringLiteral("--log"),
                            Path(QStringLiteral("missing/l.csv")), QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(log.code, 1);
    EXPECT_TRUE(log.err.contains(QStringLiteral("Protokoll kann nicht geschrieben werden: "))) << log.err.toStdString();

    const CliRun info = Run(QStringLiteral("info --lang de"));
    // Text labels follow the language; German info puts the serial after two spaces.
    EXPECT_TRUE(info.out.contains(QStringLiteral("Seriennummer  12.345678.9ABC"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("Ausgang 1")));
    const CliRun read = Run(QStringLiteral("read --output 1 --lang en"));
    // The English read line lists the mode, the points in bar with one decimal and the delays in
    // ms.
    EXPECT_TRUE(read.out.startsWith(QStringLiteral("output 1: mode Hysterese_NO, sp 5.0 bar, rp 4.5 bar, ds 2000 ms, dr 100 ms")))
        << read.out.toStdString();
}

// SIGTERM and SIGHUP raise the same flag as Ctrl+C, which the loops look at
// between their steps (the batch's own tests show what follows from it).
TEST(StopSignals, TermHupAndIntOnlyRaiseTheFlag)
{
    // Static, so the flag outlives the test while the installed handlers still refer to it.
    static std::atomic<bool> stop{false};
#ifdef SIGHUP
    const std::vector<int> stopSignals{SIGINT, SIGTERM, SIGHUP};
#else
    const std::vector<int> stopSignals{SIGINT, SIGTERM};  // Windows knows no SIGHUP
#endif
    for (const int signal : stopSignals) {
        SCOPED_TRACE(signal);
        // The flag is lowered before each signal, so each signal proves its own handler.
        stop = false;
        InstallStopSignals(stop);
        // raise runs the handler before it returns, so the flag can be checked at once, and the
        // process keeps running.
        std::raise(signal);
        EXPECT_TRUE(stop.load());
    }
    // Puts back the default handlers so later tests are not affected.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#ifdef SIGHUP
    std::signal(SIGHUP, SIG_DFL);
#endif
}

// A first trial without hardware: the line puts sensors on and takes them
// off, one in three refusing its write.
TEST_F(StationTest, BatchOnTheSimulatorRunsAWholeLine)
{
    // With this fixture flag set, --adapter simulator on batch selects the simulated line.
    selectProvider = true;
    const QString preset = SavePreset();
    const CliRun run = Run({QStringLiteral("batch"), preset, QStringLiteral("--log"), Path(QStringLiteral("l.csv")),
                            QStringLiteral("--adapter"), QStringLiteral("simulator"), QStringLiteral("--count"),
                            QStringLiteral("4"), QStringLiteral("--json")});
    // Exit 1 because one sensor failed, even though the others passed.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(choices.back(), AdapterChoice::SimulatedLine);
    QStringList serials, results;
    // Only batch objects that carry a serial are per-sensor results.
    for (const QJsonObject& o : run.Objects()) {
        if (o[QStringLiteral("command")].toString() == QStringLiteral("batch") && o.contains(QStringLiteral("serial"))) {
            serials << o[QStringLiteral("serial")].toString();
            results << o[QStringLiteral("result")].toString();
        }
    }
    // Four sensors, with serials rising by one in the last hex digit.
    EXPECT_EQ(serials, (QStringList{QStringLiteral("12.345678.9ABC"), QStringLiteral("12.345678.9ABD"),
                                    QStringLiteral("12.345678.9ABE"), QStringLiteral("12.345678.9ABF")}));
    // Only the second sensor fails.
    EXPECT_EQ(results, (QStringList{QStringLiteral("ok"), QStringLiteral("failed"), QStringLiteral("ok"),
                                    QStringLiteral("ok")}));
    // Each sensor took a few seconds of the line's time, not more.
    EXPECT_LT(clock.NowUs(), 100'000'000);

    // The other commands keep the one simulated sensor.
    EXPECT_EQ(Run(QStringLiteral("info --adapter simulator")).code, 0);
    // After the batch, a plain simulator run records the single simulated sensor.
    EXPECT_EQ(choices.back(), AdapterChoice::Simulator);
}

} // namespace
