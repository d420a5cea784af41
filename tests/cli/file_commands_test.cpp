// apply, save and flash end to end; a preset travels from the window's
// save through zorm42 and back into the window's load.
#include "cli_fixture.h"

#include <QFile>

#include "session/core/sensor_session.h"

#include <QJsonArray>

namespace {

// Both outputs of a preset as the window would set them up: output 1
// window NC 7.5/2.5 bar, output 2 hysteresis NO 3.0/2.0 bar.
OutputPair LinePreset()
{
    OutputPair p;
    p[0] = SwitchSettings{3, 7.5, 2.5, 150, 250};
    p[1] = SwitchSettings{0, 3.0, 2.0, 0, 1000};
    return p;
}

// What the window does when the user saves a preset (no sensor needed).
void SaveLikeTheWindow(const OutputPair& values, const QString& path)
{
    VirtualClock clock;
    SensorSession window(nullptr, clock);
    window.AllSettings() = values;
    ASSERT_TRUE(window.SavePreset(path.toStdString(), ".").ok());
}

OutputPair LoadLikeTheWindow(const QString& path)
{
    VirtualClock clock;
    SensorSession window(nullptr, clock);
    EXPECT_TRUE(window.LoadPreset(path.toStdString(), ".").ok());
    return window.AllSettings();
}

TEST_F(CliTest, PresetRoundTripWindowToLineToWindow)
{
    SaveLikeTheWindow(LinePreset(), Path(QStringLiteral("window.ycnf")));

    const CliRun apply = Run({QStringLiteral("apply"), Path(QStringLiteral("window.ycnf")), QStringLiteral("--json")});
    ASSERT_EQ(apply.code, 0) << apply.out.toStdString() << apply.err.toStdString();
    EXPECT_EQ(apply.Last(QStringLiteral("result"))[QStringLiteral("result")].toString(), QStringLiteral("ok"));
    const sim::SimOutputSettings one = device->CurrentSettings(1);
    EXPECT_EQ(one.mode, 3);
    EXPECT_EQ(one.switchPoint, 8500);   // 7.5 bar on 1000..11000 counts
    EXPECT_EQ(one.resetPoint, 3500);
    EXPECT_EQ(one.switchDelay, 150);
    EXPECT_EQ(one.resetDelay, 250);
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 4000);
    EXPECT_TRUE(device->EepromChecksumValid());

    const CliRun save = Run({QStringLiteral("save"), Path(QStringLiteral("line.ycnf"))});
    ASSERT_EQ(save.code, 0) << save.err.toStdString();
    EXPECT_EQ(LoadLikeTheWindow(Path(QStringLiteral("line.ycnf"))), LinePreset());
}

TEST_F(CliTest, ApplyReportsWhatTheSensorDidNotKeep)
{
    SaveLikeTheWindow(LinePreset(), Path(QStringLiteral("p.ycnf")));
    device->Faults().dropWrites = true;
    const CliRun run = Run({QStringLiteral("apply"), Path(QStringLiteral("p.ycnf")), QStringLiteral("--json")});
    EXPECT_EQ(run.code, 4);
    const QJsonObject failure = run.Last(QStringLiteral("exit"));
    EXPECT_EQ(failure[QStringLiteral("result")].toString(), QStringLiteral("differs"));
    EXPECT_FALSE(failure[QStringLiteral("messages")].toArray().isEmpty());
}

TEST_F(CliTest, ApplyOfAPresetTheChecksRefuse)
{
    OutputPair bad = LinePreset();
    bad[0].switchPoint = 12.0;   // beyond the 10 bar range
    SaveLikeTheWindow(bad, Path(QStringLiteral("bad.ycnf")));
    EXPECT_EQ(Run({QStringLiteral("apply"), Path(QStringLiteral("bad.ycnf"))}).code, 3);
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 6000);
    EXPECT_EQ(Run({QStringLiteral("apply"), Path(QStringLiteral("missing.ycnf"))}).code, 1);
}

TEST_F(CliTest, FlashShowsTheLogAndItsProgress)
{
    const QString hex = QStringLiteral(ZORM42_SOURCE_DIR "/scripts/sample/zorm42_demo.hex");
    const CliRun plain = Run({QStringLiteral("flash"), hex});
    ASSERT_EQ(plain.code, 0) << plain.out.toStdString() << plain.err.toStdString();
    EXPECT_TRUE(device->ImageComplete());
    EXPECT_TRUE(plain.out.contains(QStringLiteral("\n100 %\n")));
    EXPECT_FALSE(plain.out.contains(QLatin1Char('\r')));

    terminal = true;
    const CliRun bar = Run({QStringLiteral("flash"), hex});
    ASSERT_EQ(bar.code, 0);
    EXPECT_TRUE(bar.out.contains(QStringLiteral("\r[########################################] 100 %")));

    const CliRun json = Run({QStringLiteral("flash"), hex, QStringLiteral("--json")});
    EXPECT_EQ(json.Last(QStringLiteral("command"))[QStringLiteral("result")].toString(), QStringLiteral("ok"));

    EXPECT_EQ(Run({QStringLiteral("flash"), Path(QStringLiteral("none.hex"))}).code, 1);

    // A failed update says why, not how the log ends; also when --quiet
    // leaves the log out.
    const CliRun missing = Run({QStringLiteral("flash"), Path(QStringLiteral("none.hex")), QStringLiteral("--json"),
                                QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(missing.Last(QStringLiteral("exit"))[QStringLiteral("messages")].toArray(),
              QJsonArray{QStringLiteral("Datei kann nicht geöffnet werden.")});
    const CliRun quiet = Run({QStringLiteral("flash"), Path(QStringLiteral("none.hex")), QStringLiteral("--quiet"),
                              QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(quiet.code, 1);
    EXPECT_EQ(quiet.out, QString());
    EXPECT_EQ(quiet.err, QStringLiteral("Datei kann nicht geöffnet werden.\n"));
}

// A file cut short before its end record is refused before the adapter is
// opened: its line and the reason, exit code 1, the sensor untouched.
TEST_F(CliTest, FlashOfAFileThatFailsItsCheckOpensNoAdapter)
{
    QFile cut(Path(QStringLiteral("cut.hex")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(":10000000000102030405060708090A0B0C0D0E0F78\n");
    cut.close();
    const CliRun run = Run({QStringLiteral("flash"), cut.fileName(), QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("Firmware-Datei ungültig in Zeile 1: Endedatensatz fehlt.")))
        << (run.out + run.err).toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("erfolgreich")));
    EXPECT_TRUE(device->WriteLog().empty());
    EXPECT_FALSE(device->ImageComplete());
}

} // namespace
