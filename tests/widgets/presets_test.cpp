// Preset files from the menu: what is written, what loads, the automatic-read
// check box around the open dialog, and the two messages.
#include "tests/widgets/main_form_fixture.h"

#include <QLocale>

#include <sys/stat.h>

namespace {

// Text of the message box shown for every refused preset file; the refusal test expects exactly
// this one text.
const QString kInvalidFile = QStringLiteral("Ungültige Datei.");
// Text of the message box for every failed save, whether the preset file or the program settings
// file could not be written.
const QString kWriteFailed = QStringLiteral("Fehler beim Schreiben der Datei.");

// Each test starts from a freshly built window whose two outputs hold known values, so saved files
// and loaded values can be compared field by field.
class PresetsTest : public MainFormFixture {
protected:
    // The loop tests call SetUp() again per case, so each case rebuilds the window and resets both
    // outputs instead of reusing what the case before loaded.
    void SetUp() override
    {
        Build();
        // Output 1: mode 0, switch point 5.0, reset point 4.5, delays 2000 and 100; the first test
        // expects these as SwitchMode1=Hysterese_NO, SP1=5, rP1=4,5 (German comma), dS1=2000,
        // dr1=100.
        form->session.AllSettings()[0] = SwitchSettings{0, 5.0, 4.5, 2000, 100};
        // Output 2: mode 3 is written as Window_NC; a zero switch delay and 65000 reset delay are
        // written unchanged as dS2=0 and dr2=65000.
        form->session.AllSettings()[1] = SwitchSettings{3, 8.0, 2.5, 0, 65000};
    }
    // savedLocale was default-constructed with the fixture, so it holds the default locale from
    // before a test changed it with QLocale::setDefault.
    void TearDown() override { QLocale::setDefault(savedLocale); }

    QString PresetFile(const char* name = "p.ycnf") const { return dir.filePath(name); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened yields an empty array, so a missing file compares equal to
        // "". Line ends are passed through PlainLineEnds so the expected strings can use plain
        // "\n".
        return f.open(QIODevice::ReadOnly) ? QByteArray::fromStdString(PlainLineEnds(f.readAll().toStdString()))
                                           : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        // A failed ASSERT in a void helper only returns from the helper; the calling test keeps
        // running.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    void Save(const QString& path)
    {
        // Exactly one answer is queued for the save dialog; an empty QString stands for Cancel in
        // ScriptedDialogs.
        dialogs.files = {path};
        form->Speichern1Click();
    }
    void Open(const QString& path)
    {
        // Same as Save: one queued answer for the open dialog, empty meaning Cancel.
        dialogs.files = {path};
        form->Oeffnen1Click();
    }

    QLocale savedLocale;
};

TEST_F(PresetsTest, SavingWritesTheElevenKeysAndRemembersThePath)
{
    // German default locale, so the points are written with a decimal comma (rP1=4,5).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Save(PresetFile());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Save);
    // The filter is one string of description|pattern pairs, checked verbatim.
    EXPECT_EQ(dialogs.shown[0].options.filter, "Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(dialogs.shown[0].options.defaultSuffix, "ycnf");
    // Eleven keys under [Configuration]: the unit, then five keys per output in the order mode,
    // switch point, reset point, switch delay, reset delay.
    EXPECT_EQ(Read(PresetFile()), "[Configuration]\nPressureUnit=bar\n"
                                  "SwitchMode1=Hysterese_NO\nSP1=5\nrP1=4,5\ndS1=2000\ndr1=100\n"
                                  "SwitchMode2=Window_NC\nSP2=8\nrP2=2,5\ndS2=0\ndr2=65000\n");
    EXPECT_EQ(form->presetPath, PresetFile());
    // Saving also records the preset path in the program settings file, as PathPresets under
    // [Configurator].
    EXPECT_EQ(ReadIni(), "[Configurator]\nPathPresets=" + PresetFile().toUtf8() + "\n");
    // The next open dialog starts there.
    Open(QString());
    EXPECT_EQ(dialogs.shown.last().options.directory, PresetFile());
}

TEST_F(PresetsTest, RoundTripsInBothUnitsAndSeparators)
{
    const struct {
        QLocale::Language language;
        const char* fileUnit;
        const char* shownUnit;
        // For example German with a psi file shown in bar: a saved 5.0 psi must load as 5.0 ×
        // 0.0689475… ≈ 0.3447 bar.
        double factor; // file unit -> shown unit
    } cases[] = {
        {QLocale::English, "bar", "bar", 1.0},
        {QLocale::German, "bar", "bar", 1.0},
        {QLocale::English, "psi", "psi", 1.0},
        {QLocale::German, "psi", "bar", 0.068947572946044370677},
        {QLocale::English, "bar", "psi", 14.50377377},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fileUnit) + " -> " + c.shownUnit);
        QLocale::setDefault(QLocale(c.language));
        // Rebuild per case so the locale just set applies and the outputs hold the SetUp values
        // again.
        SetUp();
        HoldUnit(c.fileUnit);
        // The unit combo is set to the file unit before saving, so the PressureUnit key is written
        // in that unit.
        ui().cbSetUnit->setCurrentText(c.fileUnit);
        const auto saved = form->session.AllSettings();
        Save(PresetFile());
        HoldUnit(c.shownUnit); // as after a unit switch
        // Both outputs are emptied so anything present after Open must have come from the file.
        form->session.AllSettings() = {SwitchSettings{}, SwitchSettings{}};
        Open(PresetFile());
        // No message box may appear for any combination of unit and separator.
        EXPECT_EQ(dialogs.Texts(), QStringList{});
        for (int o = 0; o < 2; ++o) {
            const SwitchSettings& got = form->session.AllSettings()[o];
            EXPECT_EQ(got.mode, saved[o].mode);
            // Points are compared with a tolerance of 1e-12 because of the unit conversion; mode
            // and delays must match exactly.
            EXPECT_NEAR(got.switchPoint, saved[o].switchPoint * c.factor, 1e-12);
            EXPECT_NEAR(got.resetPoint, saved[o].resetPoint * c.factor, 1e-12);
            EXPECT_EQ(got.switchDelay, saved[o].switchDelay);
            EXPECT_EQ(got.resetDelay, saved[o].resetDelay);
        }
    }
}

// A preset saved under German settings opens under C or English settings
// and the other way round, with every point (the fields show them).
TEST_F(PresetsTest, AFileFromEveryLocaleOpensUnderEveryOther)
{
    // German writes a decimal comma while C and English write a point; the nested loops try all
    // nine pairs, including a locale with itself.
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& savedUnder : locales) {
        for (const QLocale& openedUnder : locales) {
            SCOPED_TRACE(savedUnder.name().toStdString() + " -> " + openedUnder.name().toStdString());
            QLocale::setDefault(savedUnder);
            SetUp();
            const auto saved = form->session.AllSettings();
            Save(PresetFile());
            QLocale::setDefault(openedUnder);
            form->session.AllSettings() = {SwitchSettings{}, SwitchSettings{}};
            Open(PresetFile());
            EXPECT_EQ(dialogs.Texts(), QStringList{});
            // Every field of both outputs must come back exactly, not just close.
            EXPECT_EQ(form->session.AllSettings(), saved);
            // The reset point field must not be empty, so the loaded point is also shown on the
            // page.
            EXPECT_FALSE(ui().eSetResetpoint->text().isEmpty());
        }
    }
}

TEST_F(PresetsTest, LoadingReplacesBothOutputsAndShowsTheSelectedOne)
{
    // Mixed input: a mode name in the wrong case, a hexadecimal delay, a delay of 65535, and
    // output 2 with only its mode; rP1, dS2, dr2 and both points of output 2 are missing.
    Write(PresetFile(), "[Configuration]\nPressureUnit=bar\nSwitchMode1=window_no\nSP1=3\n"
                        "dS1=0x10\ndr1=65535\nSwitchMode2=Window_NO\n");
    // The mode combo is moved away from index 0 first, so the check after loading shows the load
    // itself set it back.
    ui().cbSetMode->setCurrentIndex(1);
    Open(PresetFile());
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    // "window_no" gives kNoMode, a missing rP1 gives kNoPoint, dS1=0x10 is read as 16 and
    // dr1=65535 gives kNoDelay.
    EXPECT_EQ(form->session.AllSettings()[0], (SwitchSettings{kNoMode, 3.0, kNoPoint, 16, kNoDelay}));
    // "Window_NO" in its exact case gives mode 2; every key missing for output 2 leaves its "none"
    // value.
    EXPECT_EQ(form->session.AllSettings()[1], (SwitchSettings{2, kNoPoint, kNoPoint, kNoDelay, kNoDelay}));
    EXPECT_EQ(ui().cbSetMode->currentIndex(), 0); // "window_no" is no mode
    // The page shows output 1, so its delay 16 appears and the missing reset delay shows as an
    // empty field.
    EXPECT_EQ(ui().eSetSetDelay->text(), "16");
    EXPECT_EQ(ui().eSetResetDelay->text(), "");
}

TEST_F(PresetsTest, RefusedFilesChangeNothingButThePath)
{
    const struct {
        const char* name;
        // A null array means the case writes no file; the loop tests isNull(), not isEmpty().
        QByteArray content; // null: the file does not exist
    } cases[] = {
        {"unit Bar", "[Configuration]\nPressureUnit=Bar\nSP1=1\n"},
        {"unit with a blank", "[Configuration]\nPressureUnit= bar\n"},
        {"no section", "PressureUnit=bar\nSP1=1\n"},
        {"binary", QByteArray("[Configuration]\nPressureUnit=bar\n\0\x01", 35)},
        {"huge", "[Configuration]\nPressureUnit=bar\n" + QByteArray(20 << 20, 'x')},
        {"missing", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QString path = PresetFile("in.ycnf");
        // Removed first so the "missing" case really has no file left by an earlier case.
        QFile::remove(path);
        if (!c.content.isNull())
            Write(path, c.content);
        const auto held = form->session.AllSettings();
        dialogs.Clear();
        Open(path);
        // Every refusal gives exactly one message box, the invalid-file text.
        EXPECT_EQ(dialogs.Texts(), QStringList{kInvalidFile});
        EXPECT_EQ(form->session.AllSettings(), held);
        // Even a refused file becomes the remembered preset path.
        EXPECT_EQ(form->presetPath, path);
        // The automatic-read check box stays cleared after a refused file, as after a loaded one.
        EXPECT_FALSE(ui().cbReadR7TAuto->isChecked());
    }
}

TEST_F(PresetsTest, FailedSavesReportAndKeepTheOldFiles)
{
    const QByteArray old = "[Configuration]\nPressureUnit=psi\n";
    Write(PresetFile(), old);
    ::chmod(PresetFile().toLocal8Bit().constData(), 0444);
    Save(PresetFile());
    EXPECT_EQ(dialogs.Texts(), QStringList{kWriteFailed});
    // The read-only file still holds its old contents after the failed save.
    EXPECT_EQ(Read(PresetFile()), old);

    dialogs.Clear();
    // A path in a folder that does not exist fails with the same message.
    Save(dir.filePath("missing/p.ycnf"));
    EXPECT_EQ(dialogs.Texts(), QStringList{kWriteFailed});

    // The program settings cannot be written: the preset is not written either.
    dialogs.Clear();
    WriteIni("[Configurator]\nPrUnit=psi\n");
    ::chmod(IniPath().toLocal8Bit().constData(), 0444);
    Save(PresetFile("new.ycnf"));
    EXPECT_EQ(dialogs.Texts(), QStringList{kWriteFailed});
    EXPECT_FALSE(QFile::exists(PresetFile("new.ycnf")));
    // The settings file keeps its contents; PathPresets is not added.
    EXPECT_EQ(ReadIni(), "[Configurator]\nPrUnit=psi\n");

    // Cancelling writes nothing at all.
    dialogs.Clear();
    ::chmod(IniPath().toLocal8Bit().constData(), 0644);
    // The settings file is writable again, yet a cancelled save still leaves it unchanged, so the
    // path is only recorded for a chosen file.
    Save(QString());
    EXPECT_EQ(ReadIni(), "[Configurator]\nPrUnit=psi\n");
}

TEST_F(PresetsTest, NonAsciiPathRoundTrips)
{
    // The file name holds umlauts and a blank, checking how the path is passed to the file system.
    const QString path = PresetFile("Schaltpunkte äöü.ycnf");
    Save(path);
    form->session.AllSettings() = {SwitchSettings{}, SwitchSettings{}};
    Open(path);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    // 4.5 is output 1's reset point from SetUp, so this value came back through the file.
    EXPECT_EQ(form->session.AllSettings()[0].resetPoint, 4.5);
}

// The automatic-read check box is cleared while the open dialog shows; a
// cancel puts it back (reading the sensor again while connected), a chosen
// file leaves it cleared so the other output shows its loaded values.
TEST_F(PresetsTest, AutomaticReadAroundTheOpenDialog)
{
    // Built again after SetUp's build, then connected, so automatic reading starts out checked.
    Build();
    Connect();
    ASSERT_TRUE(ui().cbReadR7TAuto->isChecked());
    bool clearedWhileOpen = false;
    // Records the check box state at the moment the dialog is shown, which the result alone cannot
    // show.
    dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) {
        clearedWhileOpen = !ui().cbReadR7TAuto->isChecked();
    };
    sensor->ClearWriteLog();
    Open(QString()); // cancel
    EXPECT_TRUE(clearedWhileOpen);
    EXPECT_TRUE(ui().cbReadR7TAuto->isChecked());
    // Requests written to the simulated sensor after a cancel show that re-checking the box read
    // the sensor.
    EXPECT_FALSE(sensor->WriteLog().empty()); // checking it again read the sensor

    Write(PresetFile(), "[Configuration]\nPressureUnit=bar\nSP2=1.5\n");
    sensor->ClearWriteLog();
    Open(PresetFile());
    EXPECT_FALSE(ui().cbReadR7TAuto->isChecked());
    // With automatic reading off, output 2 can be selected to look at its loaded values.
    EXPECT_TRUE(ui().rbSetSwitch2->isEnabled());
    ui().rbSetSwitch2->setChecked(true);
    EXPECT_EQ(ui().eSetSetpoint->text(), "1.5");
    // Loading a preset only fills the page and sends no requests to the sensor.
    EXPECT_TRUE(sensor->WriteLog().empty()); // nothing sent to the sensor
}

} // namespace
