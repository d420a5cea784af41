// The program settings file beside the executable: defaults, exact values,
// what is written on close, and files that are not what they should be.
#include "tests/widgets/main_form_fixture.h"

#include <QRandomGenerator>
#include <QSettings>

namespace {

// Points XDG_CONFIG_HOME somewhere for one test and puts it back after.
// The user's configuration folder: XDG_CONFIG_HOME, on Windows APPDATA
// (with the system's separators, as Windows sets it).
class ScopedConfigHome {
public:
#ifdef _WIN32
    // On Windows the user's configuration folder comes from APPDATA.
    static constexpr const char* kVariable = "APPDATA";
#else
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
#endif
    // Records whether the variable was set and its value, then sets it to the folder with native
    // separators, encoded with QFile::encodeName.
    explicit ScopedConfigHome(const QString& folder)
        : had_(qEnvironmentVariableIsSet(kVariable)), saved_(qgetenv(kVariable))
    {
        qputenv(kVariable, QFile::encodeName(QDir::toNativeSeparators(folder)));
    }
    ~ScopedConfigHome()
    {
        // A variable that was unset before is unset again rather than left empty, keeping "unset"
        // and "empty" apart.
        if (had_)
            qputenv(kVariable, saved_);
        else
            qunsetenv(kVariable);
    }

private:
    bool had_;
    QByteArray saved_;
};

class SettingsFileTest : public MainFormFixture {
protected:
    // Asks whether the firmware tab is visible, not whether it exists.
    bool FirmwarePageVisible() { return ui().PageControl1->isTabVisible(ui().PageControl1->indexOf(ui().tsFirmware)); }
};

TEST_F(SettingsFileTest, DefaultsWithoutFileAndOnlyUnitAndTypeWrittenOnClose)
{
    Build();
    // Building the window does not create the settings file.
    EXPECT_FALSE(QFile::exists(IniPath())) << "not created at start";
    EXPECT_EQ(ui().cbSetUnit->currentText(), "bar");
    EXPECT_EQ(ui().lSetUnit->text(), "bar");
    EXPECT_FALSE(FirmwarePageVisible());
    EXPECT_EQ(ui().lFirmPath->text(), "C:\\r7t_v1_00r0.hex");
    // Without a file the paths start with Windows defaults, on every platform.
    EXPECT_EQ(form->presetPath, "C:\\");
    EXPECT_EQ(form->programMode, "Normal");
    EXPECT_EQ(form->session.OutputType(), "PNP");
    EXPECT_EQ(form->iniPath, IniPath());
    form->close();
    // Closing writes only PrUnit and Type.
    EXPECT_EQ(ReadIni(), "[Configurator]\nPrUnit=bar\nType=PNP\n");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// An installed copy, whose folder the user cannot write (here: a folder that
// does not exist, which not even root can write into), keeps its settings in
// the user's configuration folder.
TEST_F(SettingsFileTest, InstalledCopyUsesTheUserConfigurationFolder)
{
    const QString config = dir.filePath(QStringLiteral("home/.config"));
    const ScopedConfigHome home(config);
    const QString installed = dir.filePath(QStringLiteral("usr/lib/zorm42/zorm42-configurator"));
    const QString userIni = config + QStringLiteral("/zorm42-configurator.ini");

    AdapterProvider provider;
    provider.table = sim::MakeSimulatedTable(std::make_shared<sim::SimZorm42>(clock));
    // The window is built directly with an executable path in a folder that does not exist, so it
    // cannot keep its settings beside the executable.
    form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, installed});
    form->show();
    // The settings path is the user configuration file, in native separators.
    EXPECT_EQ(form->iniPath, QDir::toNativeSeparators(userIni));
    ui().cbSetUnit->setCurrentText(QStringLiteral("psi"));
    form->cbSetUnitChange();
    form->close();
    form.reset();

    QFile written(userIni);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(PlainLineEnds(written.readAll().toStdString()), "[Configurator]\nPrUnit=psi\nType=PNP\n");
    // Nothing is written beside the executable.
    EXPECT_FALSE(QFile::exists(installed + QStringLiteral(".ini")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SettingsFileTest, FirmwarePageOnlyForTheExactModes)
{
    struct Case {
        const char* mode;
        bool visible;
    } cases[] = {
        {"FirmwareDownload", true}, {"BRXspecial", true},   {"firmwaredownload", false},
        {"BRXSPECIAL", false},      {"Normal", false},      {" FirmwareDownload", false},
    };
    for (const Case& c : cases) {
        WriteIni(QByteArray("[Configurator]\nMode=") + c.mode + "\n");
        Build();
        EXPECT_EQ(FirmwarePageVisible(), c.visible) << c.mode;
        // The settings tab is the current page in every case.
        EXPECT_EQ(ui().PageControl1->currentWidget(), ui().tsSettings) << c.mode;
    }
}

TEST_F(SettingsFileTest, ExchangeKeySetsTheModeOfBothProtocols)
{
    struct Case {
        const char* ini;
        ExchangeMode mode;
    } cases[] = {
        {"[Configurator]\nExchange=Fast\n", ExchangeMode::Fast},
        {"[Configurator]\nExchange=fast\n", ExchangeMode::Classic},
        {"[Configurator]\nMode=Normal\n", ExchangeMode::Classic},
    };
    for (const Case& c : cases) {
        WriteIni(c.ini);
        Build();
        // The Exchange key sets both the protocol and the bootloader.
        EXPECT_EQ(form->session.Protocol().GetExchangeMode(), c.mode) << c.ini;
        EXPECT_EQ(form->session.Bootloader().GetExchangeMode(), c.mode) << c.ini;
    }
}

TEST_F(SettingsFileTest, UnitOtherThanExactPsiBecomesBar)
{
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"psi", "psi"}, {"PSI", "bar"}, {"Psi", "bar"}, {"kPa", "bar"}, {"", "bar"}};
    for (const Case& c : cases) {
        WriteIni(QByteArray("[Configurator]\nPrUnit=") + c.stored + "\nType=NPN\n");
        Build();
        EXPECT_EQ(ui().cbSetUnit->currentText(), c.shown) << c.stored;
        EXPECT_EQ(ui().lMainPresUnit->text(), c.shown) << c.stored;
        form->close();
        // On close the shown unit replaces the stored one, while Type=NPN is kept.
        EXPECT_EQ(ReadIni(), QByteArray("[Configurator]\nPrUnit=") + c.shown + "\nType=NPN\n") << c.stored;
    }
}

TEST_F(SettingsFileTest, KeyNamesInAnyCaseOtherKeysKept)
{
    // Key and section names are read in any case; a comment and another section stand around them.
    WriteIni("; comment\n[other]\na=1\n[configurator]\nfwfile=/opt/fw.hex\nMODE=BRXspecial\nprunit=psi\n"
             "Adapter=Simulator\n");
    Build();
    EXPECT_EQ(form->firmwareFile, "/opt/fw.hex");
    EXPECT_TRUE(FirmwarePageVisible());
    EXPECT_EQ(ui().cbSetUnit->currentText(), "psi");
    form->close();
    const QByteArray after = ReadIni();
    // Keys the program does not use, or uses under other-case names, survive the rewrite on close.
    for (const char* kept : {"[other]", "a=1", "fwfile=/opt/fw.hex", "MODE=BRXspecial", "Adapter=Simulator"})
        EXPECT_TRUE(after.contains(kept)) << kept << "\n" << after.toStdString();
    // The unit key may be written back under either name; only its value is fixed.
    EXPECT_TRUE(after.contains("prunit=psi") || after.contains("PrUnit=psi")) << after.toStdString();
    EXPECT_TRUE(after.contains("Type=PNP")) << after.toStdString();
}

TEST_F(SettingsFileTest, FirmwarePathShortenedAfterSixtyCharacters)
{
    const QString sixty = "/" + QString(59, QLatin1Char('a'));
    const QString sixtyOne = "/b" + QString(59, QLatin1Char('a'));
    // Length is counted in characters, not bytes: 61 characters of which 60 are umlauts, 121 bytes
    // in UTF-8.
    const QString umlauts = "/" + QString(60, QChar(0x00E4));  // 61 characters, 121 bytes
    struct Case {
        QString path;
        QString shown;
    } cases[] = {
        {sixty, sixty},
        {sixtyOne, "..." + sixtyOne.right(57)},
        {umlauts, "..." + umlauts.right(57)},
    };
    for (const Case& c : cases) {
        WriteIni("[Configurator]\nFWFile=" + c.path.toUtf8() + "\n");
        Build();
        EXPECT_EQ(ui().lFirmPath->text(), c.shown);
        // Only the label is shortened; the path held in firmwareFile is the whole one.
        EXPECT_EQ(form->firmwareFile, c.path);
        EXPECT_LE(ui().lFirmPath->text().size(), 60);
    }
}

// Files that are not settings files give the defaults without a word, and
// are not replaced by two keys on close.
TEST_F(SettingsFileTest, BadFilesGiveDefaultsSilently)
{
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(QRandomGenerator::global()->bounded(256));
    // The valid header is prepended, so the file starts like a settings file and is still not
    // accepted.
    binary.prepend("[Configurator]\nPrUnit=psi\n");
    // The header is 26 bytes, so index 40 lies in the random tail; this puts at least one NUL
    // there whatever the random bytes are.
    binary[40] = '\0';
    QByteArray huge = "[Configurator]\nPrUnit=psi\nMode=FirmwareDownload\n";
    // 3 MiB of 'x' behind a valid header.
    huge += QByteArray(3 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        QByteArray content;
        const char* unit;
        bool keptOnClose;
    } cases[] = {
        {"empty", "", "bar", false},
        {"binary", binary, "bar", true},
        {"huge", huge, "bar", true},
        {"no section", "PrUnit=psi\nMode=FirmwareDownload\n", "bar", false},
        {"duplicate keys, the last counts", "[Configurator]\nPrUnit=psi\nPrUnit=bar\n", "bar", false},
        {"duplicate sections", "[Configurator]\nPrUnit=bar\n[Configurator]\nPrUnit=psi\n", "psi", false},
        {"lines without =", "[Configurator]\nPrUnit\n===\n\x01\x02\n", "bar", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        WriteIni(c.content);
        Build();
        EXPECT_EQ(ui().cbSetUnit->currentText(), c.unit);
        EXPECT_FALSE(FirmwarePageVisible());
        form->close();
        EXPECT_TRUE(dialogs.shown.isEmpty());
        // The binary and huge files are left exactly as they were on close, while the other cases
        // get Type=PNP written.
        if (c.keptOnClose)
            EXPECT_EQ(ReadIni(), c.content);
        else
            EXPECT_TRUE(ReadIni().contains("Type=PNP"));
    }
}

TEST_F(SettingsFileTest, UnwritableFolderLosesOnlyUnitAndType)
{
    // The window believes it runs from a folder that does not exist (the
    // same holds for a read-only one, which root could still write), and the
    // user's configuration folder cannot be made either: it would lie below
    // a plain file.
    WriteIni("");
    const QString config = IniPath() + QStringLiteral("/config");
    const ScopedConfigHome home(config);
    const QString exe = dir.filePath("missing/zorm42-configurator");
    // An empty AdapterProvider is enough, since only the settings file is of interest.
    form = std::make_unique<TMainForm>(MainFormContext{AdapterProvider{}, clock, dialogs, exe});
    form->show();
    // The window still chooses the user configuration path although it cannot be created.
    EXPECT_EQ(form->iniPath, QDir::toNativeSeparators(config + QStringLiteral("/zorm42-configurator.ini")));
    ui().cbSetUnit->setCurrentIndex(1);
    form->close();
    EXPECT_FALSE(QFile::exists(exe + ".ini"));
    // Close writes neither file and shows no message, so the change made at 1026 is lost without a
    // word.
    EXPECT_FALSE(QFile::exists(form->iniPath));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace
