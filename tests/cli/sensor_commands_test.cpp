// info, read, write, factory and watch end to end against the simulated
// RM32 (0 to 10.0 bar; output 1 hysteresis NO 5.0/4.5 bar, 2000/100 ms;
// output 2 window NO 8.0/2.0 bar, 500/500 ms).
#include "cli_fixture.h"

#include <QJsonArray>

namespace {

// info as text and as JSON: serial, firmware, the top of the range, a live pressure within 0 to 10
// bar, and each output on or off.
TEST_F(CliTest, InfoNamesTheSensor)
{
    const CliRun text = Run(QStringLiteral("info"));
    EXPECT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("12.345678.9ABC")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("v1.04r0")));

    const QJsonObject info = Run(QStringLiteral("info --json")).Last(QStringLiteral("serial"));
    EXPECT_EQ(info[QStringLiteral("type")].toString(), QStringLiteral("RM32"));
    EXPECT_EQ(info[QStringLiteral("serial")].toString(), QStringLiteral("12.345678.9ABC"));
    EXPECT_EQ(info[QStringLiteral("firmware")].toString(), QStringLiteral("v1.04r0"));
    EXPECT_EQ(info[QStringLiteral("rangeMax")].toDouble(), 10.0);
    // The default of -1 makes a missing pressure fail the lower bound.
    const double p = info[QStringLiteral("pressure")].toDouble(-1);
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 10.0);
    for (const char* key : {"output1", "output2"})
        EXPECT_TRUE(QStringList({QStringLiteral("on"), QStringLiteral("off")})
                        .contains(info[QLatin1String(key)].toString()));
    // Neither run named an adapter, so each recorded a hardware choice.
    EXPECT_EQ(choices, (std::vector<AdapterChoice>{AdapterChoice::Hardware, AdapterChoice::Hardware}));
}

// --fast gives the same answers on the same wire, sooner.
TEST_F(CliTest, FastReadsTheSameInLessTime)
{
    // Holding the pressure at count 6000 (5.0 bar) makes both reads print the same text.
    device->HoldPressure(6000);
    // Times are taken on the virtual clock, so the comparison does not depend on the test machine.
    std::int64_t start = clock.NowUs();
    const CliRun classic = Run(QStringLiteral("read"));
    const std::int64_t classicUs = clock.NowUs() - start;
    start = clock.NowUs();
    const CliRun fast = Run(QStringLiteral("read --fast"));
    const std::int64_t fastUs = clock.NowUs() - start;
    EXPECT_EQ(classic.code, 0);
    EXPECT_EQ(fast.code, 0);
    EXPECT_EQ(fast.out, classic.out);
    EXPECT_LT(fastUs, classicUs);
}

TEST_F(CliTest, ReadShowsBothOutputsInTheChosenUnit)
{
    // Without --output, both outputs come as two objects, in order.
    const CliRun run = Run(QStringLiteral("read --json"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QList<QJsonObject> outputs = run.Objects();
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs[0][QStringLiteral("mode")].toString(), QStringLiteral("Hysterese_NO"));
    EXPECT_EQ(outputs[0][QStringLiteral("sp")].toDouble(), 5.0);
    EXPECT_EQ(outputs[0][QStringLiteral("rp")].toDouble(), 4.5);
    EXPECT_EQ(outputs[0][QStringLiteral("ds")].toInt(), 2000);
    EXPECT_EQ(outputs[1][QStringLiteral("output")].toInt(), 2);
    EXPECT_EQ(outputs[1][QStringLiteral("mode")].toString(), QStringLiteral("Window_NO"));
    EXPECT_EQ(outputs[1][QStringLiteral("rp")].toDouble(), 2.0);

    // 5 bar is about 72.5 psi, checked within 0.1.
    const CliRun psi = Run(QStringLiteral("read --output 1 --unit psi --json --adapter simulator"));
    ASSERT_EQ(psi.code, 0);
    ASSERT_EQ(psi.Objects().size(), 1);
    EXPECT_NEAR(psi.Objects()[0][QStringLiteral("sp")].toDouble(), 72.5, 0.1);
    // The --adapter simulator choice is recorded as such.
    EXPECT_EQ(choices.back(), AdapterChoice::Simulator);
}

TEST_F(CliTest, WriteChangesOnlyTheGivenValues)
{
    // sp 6 bar becomes count 7000 and Hysterese_NC becomes mode 1; the reset point of 4.5 bar
    // (count 5500), both delays and output 2 stay as they were.
    const CliRun run = Run(QStringLiteral("write --output 1 --sp 6 --mode Hysterese_NC"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const sim::SimOutputSettings s = device->CurrentSettings(1);
    EXPECT_EQ(s.switchPoint, 7000);
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.resetPoint, 5500);
    EXPECT_EQ(s.switchDelay, 2000);
    EXPECT_EQ(s.resetDelay, 100);
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 9000);
}

// The session's checks decide; nothing reaches the sensor.
TEST_F(CliTest, RefusedValuesEndWithExitCode3)
{
    struct Case {
        const char* line;
        const char* english;   // a piece of the English message
    };
    // 12 bar is above the range; the second case also shows a decimal comma in a typed value;
    // 70000 ms is above the 65000 ms limit; abc is not a number.
    const Case cases[] = {
        {"write --output 1 --sp 12", "permitted range"},
        {"write --output 1 --rp 4,99 --sp 5", "too small"},
        {"write --output 1 --ds 70000", "range"},
        {"write --output 1 --sp abc", "abc is not a numeric value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The write log is cleared for each case, so any write chunk found belongs to that case.
        device->ClearWriteLog();
        const CliRun run = Run(QString::fromLatin1(c.line) + QStringLiteral(" --json --lang en"));
        EXPECT_EQ(run.code, 3);
        const QJsonObject failure = run.Last(QStringLiteral("exit"));
        EXPECT_EQ(failure[QStringLiteral("result")].toString(), QStringLiteral("refused"));
        const QJsonArray messages = failure[QStringLiteral("messages")].toArray();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages[0].toString().contains(QLatin1String(c.english))) << messages[0].toString().toStdString();
        for (const sim::WrittenChunk& w : device->WriteLog())
            EXPECT_NE(w.bytes.front(), ')');
    }
    // The same refusal without --json still exits 3.
    const CliRun text = Run(QStringLiteral("write --output 1 --sp 12"));
    EXPECT_EQ(text.code, 3);
    EXPECT_FALSE(text.err.isEmpty());  // the message goes to the error stream
}

TEST_F(CliTest, FactoryResetNeedsYes)
{
    // Without --yes the command is a usage error (exit 2), and output 1 keeps 5.0 bar (count
    // 6000).
    EXPECT_EQ(Run(QStringLiteral("factory --output 1")).code, 2);
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 6000);

    const CliRun run = Run(QStringLiteral("factory --output 1 --yes"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The factory values for output 1 are 7.0/6.0 bar, which is counts 8000/7000.
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 8000);
    EXPECT_EQ(device->CurrentSettings(1).resetPoint, 7000);
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 9000);  // the other output stays
}

TEST_F(CliTest, WatchSamplesOnTheClock)
{
    const CliRun run = Run(QStringLiteral("watch --count 3 --interval 1000"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three samples give a header line and three CSV rows.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("time,pressure,unit,output1,output2"));
    QList<QDateTime> stamps;
    for (int i = 1; i < 4; ++i)
        stamps << QDateTime::fromString(lines[i].section(QLatin1Char(','), 0, 0), Qt::ISODateWithMs);
    EXPECT_EQ(stamps[0].msecsTo(stamps[1]), 1000);
    EXPECT_EQ(stamps[1].msecsTo(stamps[2]), 1000);

    const CliRun json = Run(QStringLiteral("watch --count 2 --json"));
    // In JSON each sample is one object, with no header.
    EXPECT_EQ(json.Objects().size(), 2);
}

TEST_F(CliTest, WatchStopsAtCtrlC)
{
    // The interrupt comes 20 s of virtual time later; at one sample per second, minus the time to
    // connect, the count falls between 5 and 25, and the run still exits 0.
    clock.InterruptAt(clock.NowUs() + 20'000'000);   // well after the connect
    const CliRun run = Run(QStringLiteral("watch --interval 1000"));
    EXPECT_EQ(run.code, 0);
    // The number of newlines minus the header line.
    const int samples = static_cast<int>(run.out.count(QLatin1Char('\n'))) - 1;
    EXPECT_GT(samples, 5);
    EXPECT_LT(samples, 25);
}

TEST_F(CliTest, AdapterAndSensorFailuresEndWithExitCode1)
{
    // A missing adapter is a device-side failure (exit 1), and the German message names the
    // adapter.
    device->Faults().noAdapter = true;
    const CliRun noAdapter = Run(QStringLiteral("info --lang de"));
    EXPECT_EQ(noAdapter.code, 1);
    EXPECT_TRUE(noAdapter.err.contains(QStringLiteral("Setup-Interface"))) << noAdapter.err.toStdString();
    device->Faults().noAdapter = false;

    // A serial that no adapter has fails, while the serial of the sensor's own adapter works.
    EXPECT_EQ(Run(QStringLiteral("info --adapter-serial FTX99999")).code, 1);
    EXPECT_EQ(Run(QStringLiteral("info --adapter-serial ZR42A001")).code, 0);

    // An adapter that is present with a sensor that does not answer also gives exit 1.
    device->Faults().noAnswer = true;
    EXPECT_EQ(Run(QStringLiteral("read")).code, 1);
}

TEST_F(CliTest, UsageErrorsTouchNoAdapter)
{
    // An unknown mode is a usage error (exit 2), and the message lists the valid modes.
    const CliRun run = Run(QStringLiteral("write --output 1 --mode Sideways"));
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Window_NC")));
    EXPECT_EQ(Run(QStringLiteral("fly")).code, 2);
    // Neither usage error reached a sensor.
    EXPECT_EQ(device->VersionProbes(), 0);
}

} // namespace
