// Feedback a technician gets without asking: status notes after reading
// settings and loading a preset, the firmware update in the status bar, the
// failure (not "connecting") while a failed connect is shown, and tooltips
// that say why a control is disabled; in German and in English.
#include "tests/widgets/main_form_fixture.h"

#include "i18n/LanguageModule.h"
#include "tests/core/firmware/hex_test_files.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>
#include <QLabel>
#include <QStatusBar>

namespace {

// Path of a built language module: the executable's path with its last suffix replaced by the
// abbreviation, so /b/zorm42.exe and "ENG" give /b/zorm42.ENG; completeBaseName keeps every dot
// but the last.
QString BuiltModule(const char* abbreviation)
{
    const QFileInfo exe(QStringLiteral(ZORM42_EXE_PATH));
    return exe.dir().filePath(exe.completeBaseName() + QLatin1Char('.') + QLatin1String(abbreviation));
}

class FeedbackTest : public MainFormFixture {
protected:
    // The window goes first, while the modules it may use are still loaded; then the singleton is
    // released and its path cleared so later tests find no English module.
    void TearDown() override
    {
        form.reset();
        CLanguageModules::Instance().Release();
        CLanguageModules::Instance().SetExecutablePath(QString());
    }
    QString Connection() { return form->findChild<QLabel*>(QStringLiteral("lConnection"))->text(); }
    // The status bar's temporary message; empty when none is shown.
    QString Note() { return ui().StatusBar->currentMessage(); }

    // Builds the window with a tap on what goes out to the adapter.
    void BuildWithWriteTap(std::function<void()> onWrite)
    {
        // Any earlier window is dropped so only the new one exists.
        form.reset();
        sensor = std::make_shared<sim::SimZorm42>(clock, sim::SimProfile{});
        AdapterProvider provider;
        auto table = sim::MakeSimulatedTable(sensor);
        // Wraps the table's Write: `onWrite` runs before every write is handed on to the simulated
        // one, so it sees the window as it is just before the bytes leave.
        table->Write = [onWrite, inner = table->Write](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n,
                                                       d2xx::DWORD* w) {
            onWrite();
            return inner(h, b, n, w);
        };
        provider.table = table;
        provider.simulator = sensor;
        // The same context as the fixture builds, except that the provider carries the tapped
        // table.
        form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, ExecutablePath()});
        form->show();
    }

    // Copies the built English module to where the test's executable path looks for it and
    // switches language; the old copy is removed first because QFile::copy does not overwrite an
    // existing file.
    void English()
    {
        const QString target = ModulePath("ENG");
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(BuiltModule("ENG"), target));
        CLanguageModules::Instance().SetExecutablePath(ExecutablePath());
        form->Deutsch1Click();
        // Makes sure the switch took effect before any English text is compared.
        ASSERT_EQ(ui().bSetRead->text(), "Read settings");
    }
};

TEST_F(FeedbackTest, ReadingSettingsIsConfirmed)
{
    Build();
    Connect();
    ui().StatusBar->clearMessage();
    // With auto-read on, choosing output 2 reads output 2, which the note then names.
    ui().rbSetSwitch2->setChecked(true);  // auto-read: reads output 2
    form->bSetReadClick();
    EXPECT_EQ(Note(), "Einstellungen von Schaltausgang 2 gelesen.");

    // A failed read is no success.
    ui().StatusBar->clearMessage();
    // An unplugged sensor makes the read fail, and a failed read must leave no note.
    sensor->Faults().unplugged = true;
    form->bSetReadClick();
    EXPECT_EQ(Note(), "");
}

TEST_F(FeedbackTest, LoadingAPresetNamesTheFileAndTheAutoReadSwitch)
{
    Build();
    const QString preset = dir.filePath(QStringLiteral("anlage 7.ycnf"));
    QFile f(preset);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A minimal preset holding one output's settings.
    f.write("[Configuration]\nPressureUnit=bar\nSwitchMode1=Hysterese_NO\nSP1=5\nrP1=4\ndS1=0\ndr1=0\n");
    f.close();

    ASSERT_TRUE(ui().cbReadR7TAuto->isChecked());
    dialogs.files.push_back(preset);
    form->Oeffnen1Click();
    ASSERT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join('|').toStdString();
    // Loading a preset turns auto-read off, and the note mentions that only when auto-read was on
    // before.
    EXPECT_FALSE(ui().cbReadR7TAuto->isChecked());
    EXPECT_EQ(Note(), "Konfigurations-Datei anlage 7.ycnf geladen; automatisches Auslesen ist jetzt aus.");

    // Already off: only the file.
    dialogs.files.push_back(preset);
    form->Oeffnen1Click();
    EXPECT_EQ(Note(), "Konfigurations-Datei anlage 7.ycnf geladen.");

    // A refused file is not "loaded".
    ui().StatusBar->clearMessage();
    // A file that does not exist: nothing is loaded and no note appears.
    dialogs.files.push_back(dir.filePath(QStringLiteral("missing.ycnf")));
    form->Oeffnen1Click();
    EXPECT_EQ(Note(), "");
}

TEST_F(FeedbackTest, FirmwareUpdateIsShownWhileItRuns)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    QStringList seen;
    BuildWithWriteTap([&] {
        // `form` is still empty while the window is being constructed and writes may already go
        // out, so the tap checks it first; only writes during the update are recorded.
        if (form && form->firmwareUpdating)
            seen << Connection();
    });
    Connect();
    hextest::TempDir files;
    form->firmwareFile =
        QString::fromStdString(files.Write("fw.hex", hextest::HexFile(hextest::RandomBytes(256, 3))));
    form->bFirmUpdateClick();
    ASSERT_FALSE(seen.isEmpty());
    // Every write during the update must have seen the same single text.
    seen.removeDuplicates();
    EXPECT_EQ(seen, QStringList{"Firmware-Update läuft ..."}) << "the ended session must not say \"not connected\"";
    // Once the update is over the label goes back to not connected.
    EXPECT_EQ(Connection(), "Nicht verbunden");
    EXPECT_TRUE(ui().reFirmStatus->toPlainText().contains("erfolgreich")) << ui().reFirmStatus->toPlainText().toStdString();
}

TEST_F(FeedbackTest, FailedConnectIsShownWhileItsBoxIsOpen)
{
    Build();
    sensor->Faults().unplugged = true;
    QStringList whileOpen;
    // Captures the status note at the moment the error box is shown.
    dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) { whileOpen << Note(); };
    Click();
    ASSERT_FALSE(form->session.Connected());
    ASSERT_EQ(whileOpen.size(), 1);
    EXPECT_TRUE(whileOpen.front().startsWith("Verbindung fehlgeschlagen: ")) << whileOpen.front().toStdString();
    // mid(27) drops "Verbindung fehlgeschlagen: ", which is 27 characters, so the rest of the note
    // must begin the box's text.
    EXPECT_TRUE(dialogs.Texts().front().startsWith(whileOpen.front().mid(27)))
        << "the first line of the box's text: " << whileOpen.front().toStdString();
    // The note is cleared once the box is closed.
    EXPECT_EQ(Note(), "") << "and gone with the box";
}

TEST_F(FeedbackTest, DisabledControlsSayWhy)
{
    Build();
    const QString connectFirst = QStringLiteral("Erst mit dem ZORM42 verbinden.");
    const QString disconnectFirst = QStringLiteral("Erst die Verbindung zum ZORM42 trennen.");
    const QString languageHint = QStringLiteral("Die Sprache lässt sich nur ohne Verbindung wechseln.");
    // The casts let one initializer list hold buttons of different types.
    for (QWidget* w : {static_cast<QWidget*>(ui().bSetRead), static_cast<QWidget*>(ui().bSetWrite),
                       static_cast<QWidget*>(ui().bSetFactSettings)})
        EXPECT_TRUE(w->toolTip().contains(connectFirst)) << w->objectName().toStdString();
    EXPECT_TRUE(ui().Bericht1->toolTip().contains(connectFirst));
    // Before connecting, the firmware controls carry no disconnect hint.
    EXPECT_FALSE(ui().bFirmChoose->toolTip().contains(disconnectFirst));
    EXPECT_EQ(ui().Sprache1->toolTip(), "");

    Connect();
    EXPECT_FALSE(ui().bSetRead->toolTip().contains(connectFirst));
    EXPECT_TRUE(ui().bFirmChoose->toolTip().contains(disconnectFirst));
    EXPECT_TRUE(ui().bFirmUpdate->toolTip().contains(disconnectFirst));
    EXPECT_EQ(ui().Sprache1->toolTip(), languageHint);
    EXPECT_EQ(ui().Sprache1->menuAction()->statusTip(), languageHint);
    // The menu bar shows it when the greyed menu is hovered.
    const QPoint over = ui().MainMenu1->actionGeometry(ui().Sprache1->menuAction()).center();
    QHelpEvent hover(QEvent::ToolTip, over, ui().MainMenu1->mapToGlobal(over));
    QCoreApplication::sendEvent(ui().MainMenu1, &hover);
    // QToolTip::text reads the tooltip now shown; hideText removes it so it cannot leak into later
    // checks.
    EXPECT_EQ(QToolTip::text(), languageHint);
    QToolTip::hideText();

    Click();  // disconnected again
    EXPECT_FALSE(ui().bFirmChoose->toolTip().contains(disconnectFirst));
    EXPECT_EQ(ui().Sprache1->toolTip(), "");

    // A sensor with one output: output 2 says why it cannot be chosen.
    sim::SimProfile oneOutput;
    // A type with one switching output, so output 2 is disabled after connecting.
    oneOutput.typeCode = "RM31";
    Build(oneOutput);
    Connect();
    ASSERT_FALSE(ui().rbSetSwitch2->isEnabled());
    EXPECT_EQ(ui().rbSetSwitch2->toolTip(), "Schaltausgang 2 ist an diesem Sensor nicht verfügbar.");
}

TEST_F(FeedbackTest, InEnglish)
{
    Build();
    // The language is switched before connecting, since it can change only while disconnected.
    English();
    EXPECT_TRUE(ui().bSetRead->toolTip().contains("Connect to the ZORM42 first.")) << ui().bSetRead->toolTip().toStdString();
    // Output 2 is chosen before connecting so the read below names it.
    ui().rbSetSwitch2->setChecked(true);
    Connect();
    EXPECT_EQ(ui().Sprache1->toolTip(), "The language can be changed only while disconnected.");
    EXPECT_TRUE(ui().bFirmChoose->toolTip().contains("Disconnect from the ZORM42 first."));
    form->bSetReadClick();
    EXPECT_EQ(Note(), "Settings of switching output 2 read.");
}

} // namespace
