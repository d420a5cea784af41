// The production loop over a simulated line: three sensors with gaps
// between them, the second refusing every write (the sensor's own refusal:
// the values passed the checks, so it counts as a device failure).
#include "cli_fixture.h"

#include "i18n/string_table.h"
#include "session/core/production_log.h"
#include "session/core/sensor_session.h"
#include "sim/production_line.h"
#include "tests/core/file_size_limit.h"
#include "tests/line_ends.h"

#include <cerrno>
#include <cstring>

#include <QFile>

namespace {

class BatchTest : public CliTest {
protected:
    void SetUp() override
    {
        std::vector<sim::LineSensor> sensors = sim::NumberedSensors(3);
        sensors[1].faults.onlyCommand = ')';
        sensors[1].faults.refuseWith = 0x05;
        device = sim::MakeProductionLine(clock, sensors, {2'000'000, 30'000'000, 5'000'000});

        VirtualClock c;
        SensorSession window(nullptr, c);
        window.AllSettings()[0] = SwitchSettings{0, 6.0, 5.0, 100, 100};
        window.AllSettings()[1] = SwitchSettings{2, 9.0, 1.0, 0, 0};
        ASSERT_TRUE(window.SavePreset(Path(QStringLiteral("line.ycnf")).toStdString(), ".").ok());
    }

    QStringList Rows() const
    {
        QFile f(Path(QStringLiteral("line.csv")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromStdString(PlainLineEnds(f.readAll().toStdString())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst();  // the header
        return lines;
    }

    QStringList Batch(const QString& more)
    {
        return QStringList{QStringLiteral("batch"), Path(QStringLiteral("line.ycnf")), QStringLiteral("--log"),
                           Path(QStringLiteral("line.csv"))}
               + more.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
};

TEST_F(BatchTest, ThreeSensorsOneRefusedEachWithItsRow)
{
    const CliRun run = Run(Batch(QStringLiteral("--count 3 --json")));
    EXPECT_EQ(run.code, 1) << run.err.toStdString();   // the worst: a sensor failed

    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 3);
    const char* serials[] = {"12.345678.9ABC", "12.345678.9ABD", "12.345678.9ABE"};
    const char* results[] = {"ok", "failed", "ok"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> f = SplitCsvLine(rows[i].toStdString());
        ASSERT_EQ(f.size(), ProductionLog::Columns().size());
        EXPECT_EQ(f[1], serials[i]);
        EXPECT_EQ(f[2], "RM32");
        EXPECT_EQ(f[3], "v1.04r0");
        EXPECT_EQ(f[4], results[i]);
        EXPECT_EQ(f.back().empty(), i != 1);   // only the refusal has a message
    }
    const std::vector<std::string> first = SplitCsvLine(rows[0].toStdString());
    EXPECT_EQ((std::vector<std::string>(first.begin() + 5, first.end() - 1)),
              (std::vector<std::string>{"bar", "Hysterese_NO", "6.0", "5.0", "100", "100", "Window_NO", "9.0",
                                        "1.0", "0", "0"}));
    // Stamped on the line's clock, while the first sensor was on (2 s to 32 s).
    const QDateTime stamp = QDateTime::fromString(QString::fromStdString(first[0]), Qt::ISODate);
    const qint64 second = QDateTime(QDate(2026, 12, 12), QTime(8, 0), QTimeZone::utc()).secsTo(stamp);
    EXPECT_GT(second, 2);
    EXPECT_LT(second, 32);

    const QJsonObject summary = run.Last(QStringLiteral("summary"));
    EXPECT_EQ(summary[QStringLiteral("ok")].toInt(), 2);
    EXPECT_EQ(summary[QStringLiteral("failed")].toInt(), 1);
    EXPECT_FALSE(summary[QStringLiteral("interrupted")].toBool());
    // The operator was asked to swap twice: not after the last one.
    int swaps = 0;
    for (const QJsonObject& o : run.Objects())
        swaps += o[QStringLiteral("event")].toString() == QStringLiteral("swap");
    EXPECT_EQ(swaps, 2);
    EXPECT_EQ(device->CurrentSlot(), 2);   // it ended right after the third row
}

TEST_F(BatchTest, CtrlCEndsWithTheSummary)
{
    clock.InterruptAt(20'000'000);   // while the first sensor waits to be taken off
    const CliRun run = Run(Batch(QString()));
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("ok: 1, failed: 0"))) << run.out.toStdString();
    EXPECT_EQ(Rows().size(), 1);
}

TEST_F(BatchTest, ASerialAlreadyInTheLogIsWarnedAbout)
{
    ASSERT_EQ(Run(Batch(QStringLiteral("--count 1"))).code, 0);
    const CliRun again = Run(Batch(QStringLiteral("--count 1 --json")));  // the same sensor is still on
    EXPECT_EQ(again.code, 0);
    const QJsonObject row = again.Last(QStringLiteral("serial"));
    EXPECT_TRUE(row[QStringLiteral("duplicate")].toBool());
    EXPECT_EQ(Rows().size(), 2);

    // The operator's prompts and the warning follow the chosen language.
    const CliRun english = Run(Batch(QStringLiteral("--count 1 --lang en")));
    const QString shown = english.out + english.err;
    EXPECT_TRUE(shown.contains(QStringLiteral("Waiting for a sensor ..."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Serial number 12.345678.9ABC is in the log already.")))
        << shown.toStdString();
    const CliRun german = Run(Batch(QStringLiteral("--count 1 --lang de")));
    EXPECT_TRUE((german.out + german.err).contains(QStringLiteral("Seriennummer 12.345678.9ABC steht schon im Protokoll.")));
}

TEST_F(BatchTest, ALogThatCannotBeWrittenStopsBeforeTheFirstSensor)
{
    const CliRun run = Run({QStringLiteral("batch"), Path(QStringLiteral("line.ycnf")), QStringLiteral("--log"),
                            Path(QStringLiteral("missing/line.csv"))});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(device->VersionProbes(), 0);
}

// The disk fills up during the first sensor's row: the log keeps no piece of
// it, and the run stops at once with the reason.
TEST_F(BatchTest, ARowThatDoesNotFitStopsTheRunAndLeavesNoPieceOfIt)
{
#ifndef _WIN32
    const QString log = Path(QStringLiteral("line.csv"));
    CliRun run;
    {
        // Room for the header and a few fields of the row.
        const FileSizeLimit fullDisk(200);
        run = Run(Batch(QStringLiteral("--count 3")));
    }
    EXPECT_EQ(run.code, 1);
    // The log named with the system's reason, in the run's language.
    EXPECT_TRUE(run.err.contains(LoadStr(5818) + log + QStringLiteral(": ") +
                                 QString::fromLocal8Bit(std::strerror(EFBIG)))) << run.err.toStdString();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count('\n'), 1) << text.toStdString();  // the header alone
    EXPECT_TRUE(text.startsWith("time,serial,"));
    EXPECT_TRUE(text.endsWith("message\n"));
#endif
}

} // namespace
