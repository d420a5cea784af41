// Presets as an exact record end to end: files from every locale, both
// outputs checked before the first write, full precision, verify, partial
// writes, messages that name what is wrong, and one JSON shape for all.
// The simulated RM32: 0 to 10.0 bar on counts 1000 to 11000; output 1
// hysteresis NO 5.0/4.5 bar, output 2 window NO 8.0/2.0 bar.
#include "cli_fixture.h"

#include "session/core/production_log.h"
#include "sim/production_line.h"

#include <QFile>
#include <QJsonArray>
#include <QLocale>

namespace {

// Fixture for the preset commands; tests may change the global default locale, because teardown
// puts back the one captured when the fixture was made.
class PresetCommandsTest : public CliTest {
protected:
    // Restores the default locale that a test changed with QLocale::setDefault, so the next test
    // does not run under German or English number formats.
    void TearDown() override { QLocale::setDefault(savedLocale); }

    // Writes the given bytes into a file in the test's folder and replaces any earlier content, so
    // every test builds its preset from scratch.
    void WriteText(const QString& name, const QByteArray& text)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray ReadText(const QString& name) const
    {
        QFile f(Path(name));
        // A missing or unreadable file reads as empty, so the contains() checks then fail instead
        // of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs a command on one file in the test's folder; extra options come as one space-separated
    // string with empty parts dropped, so the default adds nothing and no option value may hold a
    // space.
    CliRun RunOn(const QString& command, const QString& file, const QString& more = QString())
    {
        return Run(QStringList{command, Path(file)} + more.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }

    // Default-constructed, so it holds the default locale in force when the fixture was made.
    QLocale savedLocale;
};

// Output 1 complete, output 2 from the given lines.
QByteArray Preset(const QByteArray& output1, const QByteArray& output2)
{
    // Every preset starts with the Configuration section and the pressure unit bar, so the values
    // that follow are read as bar.
    return "[Configuration]\nPressureUnit=bar\n" + output1 + output2;
}
// Output 1 at 6/5 bar with 100 ms delays; on the 1000-to-11000 count scale these are the counts
// 7000 and 6000.
const QByteArray kOutput1 = "SwitchMode1=Hysterese_NO\nSP1=6\nrP1=5\ndS1=100\ndr1=100\n";

// A preset saved by zorm42 under German, C or English settings is applied
// identically under each of the others.
TEST_F(PresetCommandsTest, AFileFromEveryLocaleAppliesUnderEveryOther)
{
    // German writes decimal commas, while C and US English write points; all nine ordered pairs of
    // save locale and apply locale are tried.
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& savedUnder : locales) {
        for (const QLocale& appliedUnder : locales) {
            SCOPED_TRACE(savedUnder.name().toStdString() + " -> " + appliedUnder.name().toStdString());
            // A fresh sensor for each pair, so no value from an earlier pair carries over.
            device = std::make_shared<sim::SimZorm42>(clock);   // 5.0/4.5 and 8.0/2.0 bar
            QLocale::setDefault(savedUnder);
            // Saved from the untouched sensor: output 1 at 5.0/4.5 bar with 2000/100 ms, and
            // output 2 at 8.0/2.0 bar.
            ASSERT_EQ(RunOn(QStringLiteral("save"), QStringLiteral("p.ycnf")).code, 0);
            // Only the German locale may write rP1 with a decimal comma; the two checks together
            // prove the file holds exactly one of the two spellings.
            const bool comma = savedUnder.language() == QLocale::German;
            EXPECT_EQ(ReadText(QStringLiteral("p.ycnf")).contains("rP1=4,5"), comma);
            EXPECT_EQ(ReadText(QStringLiteral("p.ycnf")).contains("rP1=4.5"), !comma);

            // A second fresh sensor, then both outputs are moved away from the saved values (sp 9
            // bar is count 10000, sp 3 bar is count 4000), so the apply below has to change every
            // point it checks.
            device = std::make_shared<sim::SimZorm42>(clock);
            ASSERT_EQ(Run(QStringLiteral("write --output 1 --sp 9 --rp 1 --ds 5 --dr 5")).code, 0);
            ASSERT_EQ(Run(QStringLiteral("write --output 2 --sp 3 --rp 1 --ds 5 --dr 5")).code, 0);
            // The file is now read under a locale that may differ from the one it was written in.
            QLocale::setDefault(appliedUnder);
            const CliRun apply = RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf"));
            EXPECT_EQ(apply.code, 0) << apply.err.toStdString();
            // The saved 5.0 bar is count 6000 and 4.5 bar is count 5500; the 2000 ms delay
            // replaces the 5 ms written just before.
            EXPECT_EQ(device->CurrentSettings(1).switchPoint, 6000);
            EXPECT_EQ(device->CurrentSettings(1).resetPoint, 5500);
            EXPECT_EQ(device->CurrentSettings(1).switchDelay, 2000);
            // Output 2 is back at 8.0/2.0 bar, which is counts 9000 and 3000.
            EXPECT_EQ(device->CurrentSettings(2).switchPoint, 9000);
            EXPECT_EQ(device->CurrentSettings(2).resetPoint, 3000);
            // Verify, on the same file and under the same locale, agrees with what apply left on
            // the sensor.
            EXPECT_EQ(RunOn(QStringLiteral("verify"), QStringLiteral("p.ycnf")).code, 0);
        }
    }
}

// Output 2 out of range: output 1 is not written either.
TEST_F(PresetCommandsTest, ARefusalOfOutputTwoWritesNothingAndNamesValueAndRange)
{
    // SP2=12 bar lies above the 10.0 bar top of the range, while output 1 is valid; the write log
    // is cleared first so that only chunks from this apply are inspected.
    WriteText(QStringLiteral("p.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=12\nrP2=1\ndS2=0\ndr2=0\n"));
    device->ClearWriteLog();
    const CliRun german = RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf"), QStringLiteral("--lang de"));
    // Exit 3 marks a refusal; both outputs keep their starting counts 6000 (5.0 bar) and 9000 (8.0
    // bar), so output 1 was not written even though it alone was valid.
    EXPECT_EQ(german.code, 3);
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 6000);
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 9000);
    // Here a chunk that begins with ')' counts as a write command, and none may appear.
    for (const sim::WrittenChunk& chunk : device->WriteLog())
        EXPECT_NE(chunk.bytes.front(), ')') << "no write may be sent";
    // The message has three lines: the kind of fault, that nothing was taken over, then the
    // output, the field, the value as given and the range with one decimal.
    EXPECT_EQ(german.err, QStringLiteral("Fenster High/Fenster Low außerhalb des zulässigen Bereichs.\n"
                                         "Es wurden keine neuen Daten vom ZORM42 übernommen.\n"
                                         "Schaltausgang 2, Fenster High: 12 bar; zulässig: 0.0 bis 10.0 bar.\n"));

    // The same refusal as English JSON; its last message is the same per-value line as the last
    // line of the German text.
    const CliRun english = RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf"), QStringLiteral("--lang en --json"));
    EXPECT_EQ(english.code, 3);
    const QJsonObject failure = english.Last(QStringLiteral("exit"));
    EXPECT_EQ(failure[QStringLiteral("result")].toString(), QStringLiteral("refused"));
    EXPECT_EQ(failure[QStringLiteral("messages")].toArray().last().toString(),
              QStringLiteral("Output 2, Window high: 12 bar; permitted: 0.0 to 10.0 bar."));

    // The same line for a write of typed values.
    const CliRun write = Run(QStringLiteral("write --output 1 --ds 70000 --lang en"));
    EXPECT_EQ(write.code, 3);
    EXPECT_TRUE(write.err.endsWith(QStringLiteral("Output 1, Switch delay: 70000 ms; permitted: 0 to 65000 ms.\n")))
        << write.err.toStdString();
}

// 6.55 and 5.45 bar lie between two display steps: apply converts them as a
// write of the typed values does, and verify compares to the count.
TEST_F(PresetCommandsTest, PointsGoAtFullPrecisionAndVerifyComparesCounts)
{
    // The switch point uses a decimal comma and the reset point a decimal point in the same file;
    // both must be read.
    WriteText(QStringLiteral("p.ycnf"),
              "[Configuration]\nPressureUnit=bar\nSwitchMode1=Hysterese_NO\nSP1=6,55\nrP1=5.45\ndS1=100\ndr1=100\n");
    ASSERT_EQ(RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf")).code, 0);
    const sim::SimOutputSettings applied = device->CurrentSettings(1);
    // 7500 and 6500 are the counts for 6.5 and 5.5 bar, so differing from them shows the points
    // were not stored at those display steps.
    EXPECT_NE(applied.switchPoint, 7500);
    EXPECT_NE(applied.resetPoint, 6500);
    // Verify passes because it compares counts, not the one-decimal display.
    EXPECT_EQ(RunOn(QStringLiteral("verify"), QStringLiteral("p.ycnf")).code, 0);

    // The typed 6.5/5.5 bar puts the sensor on counts 7500/6500, which no longer match the preset.
    ASSERT_EQ(Run(QStringLiteral("write --output 1 --sp 6.5 --rp 5.5")).code, 0);
    const CliRun differs = RunOn(QStringLiteral("verify"), QStringLiteral("p.ycnf"), QStringLiteral("--lang en"));
    // Exit 4 marks a difference; each text row holds the key, the preset value, the sensor value
    // and, only when they differ, the word differs.
    EXPECT_EQ(differs.code, 4);
    EXPECT_TRUE(differs.out.contains(QRegularExpression(QStringLiteral("\nSP1 +6.55 +6.5 +differs\n"))))
        << differs.out.toStdString();
    // The delays agree, so the dS1 row ends without a verdict.
    EXPECT_TRUE(differs.out.contains(QRegularExpression(QStringLiteral("\ndS1 +100 +100\n"))));
    EXPECT_EQ(differs.err, QStringLiteral("Output 1 differs from the preset.\n"));

    // Typing the preset's own values gives exactly the counts that apply produced, so both paths
    // convert alike.
    ASSERT_EQ(Run(QStringLiteral("write --output 1 --sp 6.55 --rp 5.45")).code, 0);
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, applied.switchPoint);
    EXPECT_EQ(device->CurrentSettings(1).resetPoint, applied.resetPoint);
    const CliRun same = RunOn(QStringLiteral("verify"), QStringLiteral("p.ycnf"), QStringLiteral("--json"));
    EXPECT_EQ(same.code, 0);
    // The first JSON object is output 1; it keeps the preset's 6.55 unrounded beside the sensor's
    // values.
    const QJsonObject one = same.Objects().front();
    EXPECT_EQ(one[QStringLiteral("output")].toInt(), 1);
    EXPECT_EQ(one[QStringLiteral("result")].toString(), QStringLiteral("ok"));
    EXPECT_EQ(one[QStringLiteral("preset")].toObject()[QStringLiteral("sp")].toDouble(), 6.55);
    EXPECT_EQ(one[QStringLiteral("sensor")].toObject()[QStringLiteral("ds")].toInt(), 100);
}

// A sensor that keeps something else than it confirmed: exit 4 for apply
// and for a later verify.
TEST_F(PresetCommandsTest, ASensorThatKeepsOtherCountsIsExitFour)
{
    // A preset with keys for output 1 only.
    WriteText(QStringLiteral("p.ycnf"), Preset(kOutput1, QByteArray()));
    // With this fault the sensor keeps one count more on the switch point than it confirmed; one
    // count is 0.001 bar on this range.
    device->Faults().skewSwitchPoint = 1;
    const CliRun apply = RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf"), QStringLiteral("--json"));
    EXPECT_EQ(apply.code, 4);
    const QJsonObject failure = apply.Last(QStringLiteral("exit"));
    // The read-back shows 6.001 bar where the preset asks for 6, so apply ends with differs and
    // exit 4.
    EXPECT_EQ(failure[QStringLiteral("result")].toString(), QStringLiteral("differs"));
    EXPECT_EQ(failure[QStringLiteral("outputs")].toArray().first().toObject()[QStringLiteral("sp")].toDouble(), 6.001);
    // Clearing the fault does not change the count already kept, so a later verify still finds
    // 6.001 and exits 4.
    device->Faults().skewSwitchPoint = 0;
    const CliRun verify = RunOn(QStringLiteral("verify"), QStringLiteral("p.ycnf"), QStringLiteral("--json"));
    EXPECT_EQ(verify.code, 4);
    EXPECT_EQ(verify.Objects().front()[QStringLiteral("result")].toString(), QStringLiteral("differs"));
    EXPECT_EQ(verify.Last(QStringLiteral("exit"))[QStringLiteral("exit")].toInt(), 4);
}

// Output 1 written, output 2 lost: exit 1, and the message says which holds what.
TEST_F(PresetCommandsTest, AWriteThatFailsAfterOutputOneIsPartial)
{
    WriteText(QStringLiteral("p.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=9\nrP2=1\ndS2=0\ndr2=0\n"));
    // Writes to output 2 are lost, but the wire reports no error.
    device->Faults().silentWritesTo = 2;
    const CliRun run = RunOn(QStringLiteral("apply"), QStringLiteral("p.ycnf"), QStringLiteral("--json --lang en"));
    // Exit 1 marks a device-side failure; the result partial says that output 1 was written.
    EXPECT_EQ(run.code, 1);
    const QJsonObject failure = run.Last(QStringLiteral("exit"));
    EXPECT_EQ(failure[QStringLiteral("result")].toString(), QStringLiteral("partial"));
    EXPECT_EQ(failure[QStringLiteral("messages")].toArray().last().toString(),
              QStringLiteral("Output 1 holds the preset's values; writing output 2 failed."));
    // Output 1 now holds the preset's 6 bar (count 7000), while output 2 still holds its starting
    // 8.0 bar (count 9000) rather than the preset's 9 bar.
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 7000);
    EXPECT_EQ(device->CurrentSettings(2).switchPoint, 9000);
}

TEST_F(PresetCommandsTest, APartialWriteHasItsOwnLogRow)
{
    // A simulated production line of one sensor, whose writes to output 2 are lost.
    std::vector<sim::LineSensor> sensors = sim::NumberedSensors(1);
    sensors[0].faults.silentWritesTo = 2;
    device = sim::MakeProductionLine(clock, sensors, {2'000'000, 30'000'000, 5'000'000});
    WriteText(QStringLiteral("p.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=9\nrP2=1\ndS2=0\ndr2=0\n"));
    // One sensor is run, and batch ends with exit 1 just as apply does.
    const CliRun run = Run({QStringLiteral("batch"), Path(QStringLiteral("p.ycnf")), QStringLiteral("--log"),
                            Path(QStringLiteral("log.csv")), QStringLiteral("--count"), QStringLiteral("1"),
                            QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(run.code, 1);
    const QList<QByteArray> lines = ReadText(QStringLiteral("log.csv")).split('\n');
    ASSERT_GE(lines.size(), 2);
    const std::vector<std::string> row = SplitCsvLine(lines[1].toStdString());
    // The row has one field per log column, so the indexes below address fixed columns.
    ASSERT_EQ(row.size(), ProductionLog::Columns().size());
    // Column 4 holds the result.
    EXPECT_EQ(row[4], "partial");
    // From column 6 up to the one before last: output 1's mode, sp, rp, ds and dr as written, with
    // 6 and 5 bar shown to one decimal; then output 2's five columns, empty because it was not
    // written.
    EXPECT_EQ((std::vector<std::string>(row.begin() + 6, row.end() - 1)),
              (std::vector<std::string>{"Hysterese_NO", "6.0", "5.0", "100", "100", "", "", "", "", ""}));
    // The last column carries the same message that apply gives.
    EXPECT_NE(row.back().find("Output 1 holds the preset's values; writing output 2 failed."), std::string::npos)
        << row.back();
}

// A number with a semicolon and a missing file, each in German and English, go through both apply
// and verify.
TEST_F(PresetCommandsTest, MessagesNameKeyTextAndFile)
{
    // "6;5" uses neither a comma nor a point as the decimal sign.
    WriteText(QStringLiteral("semi.ycnf"), Preset("SwitchMode1=Hysterese_NO\nSP1=6;5\nrP1=5\ndS1=100\ndr1=100\n", {}));
    // Each case gives the language, the file, the whole expected stderr and the exit code: 3 for a
    // refused value, 1 for a file that cannot be found.
    const struct {
        const char* lang;
        const char* file;
        QString err;
        int code;
    } cases[] = {
        {"de", "semi.ycnf", QStringLiteral("SP1: \"6;5\" ist kein numerischer Wert.\n"), 3},
        {"en", "semi.ycnf", QStringLiteral("SP1: \"6;5\" is not a numeric value.\n"), 3},
        {"de", "none.ycnf", QStringLiteral("Ungültige Datei.\nDatei nicht gefunden: ") + Path(QStringLiteral("none.ycnf")) + "\n", 1},
        {"en", "none.ycnf", QStringLiteral("Invalid file.\nFile not found: ") + Path(QStringLiteral("none.ycnf")) + "\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.file);
        for (const char* command : {"apply", "verify"}) {
            // Both commands must answer the same file with the same text and code.
            const CliRun run = RunOn(QLatin1String(command), QLatin1String(c.file),
                                     QStringLiteral("--lang ") + QLatin1String(c.lang));
            EXPECT_EQ(run.code, c.code) << command;
            EXPECT_EQ(run.err, c.err) << command;
        }
    }
    // None of the eight runs wrote to the sensor; output 1 still holds 5.0 bar.
    EXPECT_EQ(device->CurrentSettings(1).switchPoint, 6000);
    // batch refuses the file before the first sensor.
    const int probes = device->VersionProbes();
    const CliRun batch = Run({QStringLiteral("batch"), Path(QStringLiteral("semi.ycnf")), QStringLiteral("--log"),
                              Path(QStringLiteral("log.csv")), QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(batch.code, 3);
    // The probe count stays the same, which proves no sensor was contacted.
    EXPECT_EQ(device->VersionProbes(), probes);
}

// Every object of every command: "command" and "result" or "event"; a
// failure adds "exit" and "messages"; values are keyed numbers.
TEST_F(PresetCommandsTest, OneJsonShapeForEveryCommand)
{
    // p.ycnf sets output 2 to 9 bar; bad.ycnf has SP2=12, above the range; d.ycnf differs from
    // p.ycnf only in SP2=8.
    WriteText(QStringLiteral("p.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=9\nrP2=1\ndS2=0\ndr2=0\n"));
    WriteText(QStringLiteral("bad.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=12\nrP2=1\ndS2=0\ndr2=0\n"));
    WriteText(QStringLiteral("d.ycnf"), Preset(kOutput1, "SwitchMode2=Window_NO\nSP2=8\nrP2=1\ndS2=0\ndr2=0\n"));
    const QString hex = QStringLiteral(ZORM42_SOURCE_DIR "/scripts/sample/zorm42_demo.hex");
    // The lines run in order against one sensor: applying p.ycnf undoes the write of sp 7, so
    // verifying p.ycnf is ok and verifying d.ycnf differs (8 against 9 bar); output 3, mode x, sp
    // x and bad.ycnf add failing runs.
    const QStringList lines[] = {
        {QStringLiteral("list")},
        {QStringLiteral("info")},
        {QStringLiteral("read")},
        {QStringLiteral("read"), QStringLiteral("--output"), QStringLiteral("3")},
        {QStringLiteral("write"), QStringLiteral("--output"), QStringLiteral("1"), QStringLiteral("--sp"), QStringLiteral("7")},
        {QStringLiteral("write"), QStringLiteral("--output"), QStringLiteral("1"), QStringLiteral("--mode"), QStringLiteral("x")},
        {QStringLiteral("write"), QStringLiteral("--output"), QStringLiteral("1"), QStringLiteral("--sp"), QStringLiteral("x")},
        {QStringLiteral("save"), Path(QStringLiteral("s.ycnf"))},
        {QStringLiteral("apply"), Path(QStringLiteral("p.ycnf"))},
        {QStringLiteral("apply"), Path(QStringLiteral("bad.ycnf"))},
        {QStringLiteral("verify"), Path(QStringLiteral("p.ycnf"))},
        {QStringLiteral("verify"), Path(QStringLiteral("d.ycnf"))},
        {QStringLiteral("watch"), QStringLiteral("--count"), QStringLiteral("2")},
        {QStringLiteral("flash"), hex},
        {QStringLiteral("batch"), Path(QStringLiteral("p.ycnf")), QStringLiteral("--log"), Path(QStringLiteral("l.csv")),
         QStringLiteral("--count"), QStringLiteral("1")},
    };
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join(QLatin1Char(' ')).toStdString());
        // --json is appended to every line, and each run must print at least one object.
        const CliRun run = Run(line + QStringList{QStringLiteral("--json")});
        const QList<QJsonObject> objects = run.Objects();
        ASSERT_FALSE(objects.isEmpty());
        for (const QJsonObject& o : objects) {
            const std::string text = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
            // Each object names the command it came from, which is the first word of the line.
            EXPECT_EQ(o[QStringLiteral("command")].toString(), line.front()) << text;
            // Each object has exactly one of result and event.
            EXPECT_NE(o.contains(QStringLiteral("result")), o.contains(QStringLiteral("event"))) << text;
            const QString result = o[QStringLiteral("result")].toString();
            // Any result present is one of the five listed words.
            EXPECT_TRUE(result.isEmpty()
                        || QStringList({QStringLiteral("ok"), QStringLiteral("refused"), QStringLiteral("failed"),
                                        QStringLiteral("differs"), QStringLiteral("partial")})
                               .contains(result))
                << text;
            // Each result other than ok repeats the process exit code and carries at least one
            // message.
            if (!result.isEmpty() && result != QStringLiteral("ok")) {
                EXPECT_EQ(o[QStringLiteral("exit")].toInt(), run.code) << text;
                EXPECT_FALSE(o[QStringLiteral("messages")].toArray().isEmpty()) << text;
            }
            // Any listed output carries its number and all four values as JSON numbers, not
            // strings.
            for (const QJsonValue& v : o[QStringLiteral("outputs")].toArray()) {
                const QJsonObject out = v.toObject();
                EXPECT_TRUE(out[QStringLiteral("output")].isDouble()) << text;
                for (const char* key : {"sp", "rp", "ds", "dr"})
                    EXPECT_TRUE(out[QLatin1String(key)].isDouble()) << key << " " << text;
            }
        }
        // The last object of every run carries a result, not an event.
        EXPECT_EQ(run.Objects().last()[QStringLiteral("result")].isString(), true);
    }
}

} // namespace
