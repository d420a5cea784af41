// The firmware page: choosing the file and the update procedure with its log,
// against the simulated sensor's bootloader on virtual time.
#include "tests/widgets/main_form_fixture.h"

#include "tests/core/firmware/hex_test_files.h"
#include "i18n/LanguageModule.h"
#include "i18n/core/module_path.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace {

// Expected log lines, each ending in a newline; a run's log is the concatenation of the lines it
// reached, in order.
const QString kConnected = QStringLiteral("Aufbau der Kommunikation mit ZORM42 erfolgreich.\n");
const QString kNoConnection = QStringLiteral("Keine Kommunikation mit ZORM42 möglich.\n");
const QString kOpenFailed = QStringLiteral("Öffnen der Schnittstelle zum Setup-Interface fehlgeschlagen.\n");
const QString kRevision = QStringLiteral("Flashloaderversion: v1.00r0\n");
const QString kFlashing = QStringLiteral("\nFlashen des ZORM42...\n");
const QString kFlashed = QStringLiteral("Flashen des ZORM42 erfolgreich.\n");
const QString kEnd = QStringLiteral("Kommunikation beendet.\n");

// What the controls look like when no update runs and no session is open.
const char* const kIdle = "settings=off firmware=on connect=on language=on busy=no";

class FirmwareUpdateTest : public MainFormFixture {
protected:
    // Every test here runs in firmware-download mode, written to the ini before any Build; one
    // 1024-byte image, written once as a hex file, serves all of them.
    void SetUp() override
    {
        WriteIni("[Configurator]\nMode=FirmwareDownload\n");
        image = hextest::RandomBytes(1024, 17);
        hexPath = QString::fromStdString(files.Write("fw.hex", hextest::HexFile(image)));
    }

    // Builds the window; `tap` may replace the provider's Write to watch or
    // disturb what goes out.
    void BuildWith(const std::function<void(d2xx::D2xxTable&)>& tap)
    {
        // Any earlier window is dropped so only the new one talks to the new sensor.
        form.reset();
        sensor = std::make_shared<sim::SimZorm42>(clock, sim::SimProfile{});
        AdapterProvider provider;
        auto table = sim::MakeSimulatedTable(sensor);
        // The tap edits the table before the provider takes it, so the window only ever sees the
        // tapped Write.
        tap(*table);
        provider.table = table;
        provider.simulator = sensor;
        form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, ExecutablePath()});
        form->show();
    }

    // Sets the file directly instead of through the chooser, runs the update, and returns the
    // whole log; the click returns only after the run has ended.
    QString Update(const QString& file)
    {
        form->firmwareFile = file;
        form->bFirmUpdateClick();
        return ui().reFirmStatus->toPlainText();
    }

    // One line summing up the controls: settings is on if any of its three buttons is, firmware
    // only if both of its buttons are, and busy means an override cursor is set.
    std::string Controls()
    {
        const auto onOff = [](bool on) { return on ? "on" : "off"; };
        return std::string("settings=") + onOff(ui().bSetRead->isEnabled() || ui().bSetWrite->isEnabled() ||
                                                ui().bSetFactSettings->isEnabled()) +
               " firmware=" + onOff(ui().bFirmChoose->isEnabled() && ui().bFirmUpdate->isEnabled()) +
               " connect=" + onOff(ui().bMainConnect->isEnabled()) +
               " language=" + onOff(ui().Sprache1->isEnabled()) +
               " busy=" + (QApplication::overrideCursor() ? "yes" : "no");
    }

    // Bauds of the handshakes that went out, in order.
    std::vector<std::uint32_t> HandshakeBauds() const
    {
        // The handshake bytes; consecutive handshakes at one baud count once, so retries at one
        // speed give one entry and a change of speed gives another.
        const hextest::Bytes handshake = {0x52, 0x37, 0x54, 0x21, 0xFF};
        std::vector<std::uint32_t> bauds;
        for (const auto& chunk : sensor->WriteLog())
            if (chunk.bytes == handshake && (bauds.empty() || bauds.back() != chunk.line.baud))
                bauds.push_back(chunk.line.baud);
        return bauds;
    }

    hextest::TempDir files;
    hextest::Bytes image;
    QString hexPath;
};

TEST_F(FirmwareUpdateTest, SuccessfulRunLeavesSixLinesAndTheImage)
{
    // Watch the window while the blocks go out.
    std::vector<std::string> during;
    std::vector<int> progress;
    BuildWith([&](d2xx::D2xxTable& table) {
        table.Write = [this, &during, &progress, inner = table.Write](d2xx::FT_HANDLE h, const void* b,
                                                                     d2xx::DWORD n, d2xx::DWORD* w) {
            // Writes longer than two bytes stand for the ones sent while blocks go out; each
            // records the controls and the progress bar at that moment.
            if (n > 2) {
                during.push_back(Controls());
                progress.push_back(ui().pbFirmProgress->value());
            }
            return inner(h, b, n, w);
        };
    });

    EXPECT_EQ(Update(hexPath), kConnected + kRevision + kFlashing + kFlashed + kEnd);
    // Six newlines in all because kFlashing begins with one of its own.
    EXPECT_EQ(ui().reFirmStatus->toPlainText().count('\n'), 6);
    EXPECT_TRUE(sensor->ImageComplete());
    EXPECT_TRUE(sensor->ProgrammedImage() == image);
    EXPECT_FALSE(sensor->AdapterOpen());
    // The bootloader answered at the first speed, so no second baud appears.
    EXPECT_EQ(HandshakeBauds(), std::vector<std::uint32_t>{1200});

    ASSERT_FALSE(during.empty());
    for (const std::string& state : during)
        EXPECT_EQ(state, "settings=off firmware=off connect=off language=off busy=yes");
    // Progress never goes back, and the bar ends at its maximum.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.back(), 0);
    EXPECT_EQ(ui().pbFirmProgress->value(), ui().pbFirmProgress->maximum());
    EXPECT_EQ(Controls(), kIdle);
    EXPECT_TRUE(dialogs.shown.isEmpty());  // the log, never a message box
}

TEST_F(FirmwareUpdateTest, FailuresAreReportedInTheLog)
{
    // Each case is a sensor fault or a missing file, with the full log expected and the handshake
    // bauds that must have been tried.
    struct Case {
        const char* what;
        std::function<void(sim::SimFaults&)> fault;
        bool missingFile;
        QString log;
        std::vector<std::uint32_t> bauds;
    } cases[] = {
        {"no adapter", [](sim::SimFaults& f) { f.noAdapter = true; }, false, kOpenFailed + kNoConnection + kEnd, {}},
        {"no bootloader at either speed", [](sim::SimFaults& f) { f.bootSilent = true; }, false,
         kNoConnection + kEnd, {1200, 4800}},
        {"bootloader at 4800 only", [](sim::SimFaults& f) { f.bootOnly4800 = true; }, false,
         kConnected + kRevision + kFlashing + kFlashed + kEnd, {1200, 4800}},
        {"missing file", [](sim::SimFaults&) {}, true,
         kConnected + kRevision + kFlashing + QStringLiteral("Datei kann nicht geöffnet werden.\n") + kEnd, {1200}},
        {"no acknowledgement", [](sim::SimFaults& f) { f.bootAckBlocks = 1; }, false,
         kConnected + kRevision + kFlashing + QStringLiteral("Fehler während Flashen aufgetreten.\n") + kEnd, {1200}},
        {"no CRC command", [](sim::SimFaults& f) { f.bootNoCrcCommand = true; }, false,
         kConnected + kRevision + kFlashing + QStringLiteral("CRC-Fehler nach Flashen aufgetreten.\n") + kEnd, {1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window and sensor per case, so no fault carries over to the next.
        Build();
        c.fault(sensor->Faults());
        // A path in the temporary directory that was never written.
        const QString file = c.missingFile ? QString::fromStdString((files.Path() / "gone.hex").string()) : hexPath;
        EXPECT_EQ(Update(file), c.log);
        EXPECT_EQ(HandshakeBauds(), c.bauds);
        EXPECT_FALSE(sensor->AdapterOpen());
        // Whatever the failure, the adapter ends closed and the controls idle.
        EXPECT_EQ(Controls(), kIdle);
    }
}

TEST_F(FirmwareUpdateTest, RejectedFileNamesLineAndReasonAndSendsNoProgramCommand)
{
    // A checksum digit off in the third record.
    std::string text = hextest::HexFile(image);
    // Start of the third record: each record of 16 data bytes takes Record(...).size() characters
    // plus its newline, and two of them come first; +41 is the checksum digit changed.
    const std::size_t third = 2 * (hextest::Record(0, hextest::Bytes(16)).size() + 1);
    // A '0' becomes '1' and any other digit becomes '0', so the digit always differs.
    text[third + 41] = text[third + 41] == '0' ? '1' : '0';
    const QString bad = QString::fromStdString(files.Write("bad.hex", text));

    Build();
    // Checked before the adapter is opened: nothing goes out at all.
    EXPECT_EQ(Update(bad), QStringLiteral("Firmware-Datei ungültig in Zeile 3: Prüfsumme falsch.\n"
                                          "Datei kann nicht geöffnet werden.\n") + kEnd);
    // The file is checked before the adapter is opened, so nothing went out.
    EXPECT_TRUE(sensor->WriteLog().empty());
    EXPECT_FALSE(sensor->AdapterOpen());
    EXPECT_EQ(Controls(), kIdle);

    // Loads the English module from the build's path, then releases it and clears the path so
    // later tests stay in German.
    CLanguageModules::Instance().SetExecutablePath(QStringLiteral(ZORM42_EXE_PATH));
    ASSERT_NE(CLanguageModules::Instance().Load(kLocaleEnglish), nullptr);
    const QString log = Update(bad);
    CLanguageModules::Instance().Release();
    CLanguageModules::Instance().SetExecutablePath(QString());
    // Only these two lines matter here, so the log is searched rather than compared whole.
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid firmware file in line 3: wrong checksum.\n"
                                            "The file cannot be opened.\n"))) << log.toStdString();
}

TEST_F(FirmwareUpdateTest, EmptyPathIsReportedAsUnopenableFile)
{
    Build();
    // Unlike a rejected file, an empty path passes connection and revision and fails only when the
    // file is opened.
    EXPECT_EQ(Update(QString()),
              kConnected + kRevision + kFlashing + QStringLiteral("Datei kann nicht geöffnet werden.\n") + kEnd);
}

TEST_F(FirmwareUpdateTest, CrcMismatchIsReported)
{
    // One data bit flipped on the line: every block is acknowledged, but the
    // bootloader's CRC differs from the program's.
    BuildWith([](d2xx::D2xxTable& table) {
        table.Write = [inner = table.Write](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n, d2xx::DWORD* w) {
            hextest::Bytes bytes(static_cast<const std::uint8_t*>(b), static_cast<const std::uint8_t*>(b) + n);
            // Only writes longer than four bytes that start with 0xA5 0x04 are changed; flipping
            // the low bit of their third byte alters what the bootloader receives but not what the
            // program computed its CRC from.
            if (n > 4 && bytes[0] == 0xA5 && bytes[1] == 0x04)
                bytes[2] ^= 0x01;
            return inner(h, bytes.data(), n, w);
        };
    });
    EXPECT_EQ(Update(hexPath),
              kConnected + kRevision + kFlashing + QStringLiteral("CRC-Fehler nach Flashen aufgetreten.\n") + kEnd);
}

TEST_F(FirmwareUpdateTest, FailedInformationReadSkipsTheFlashing)
{
    // The revision request reaches the bootloader as an unknown command, so
    // its answer lacks the closing 0xAA.
    BuildWith([](d2xx::D2xxTable& table) {
        table.Write = [inner = table.Write](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n, d2xx::DWORD* w) {
            const auto* bytes = static_cast<const std::uint8_t*>(b);
            // The two-byte request starting 0xA5 0x00 is swapped for 0xA5 0x0F of the same length,
            // a command the bootloader does not know.
            if (n == 2 && bytes[0] == 0xA5 && bytes[1] == 0x00) {
                const std::uint8_t unknown[] = {0xA5, 0x0F};
                return inner(h, unknown, n, w);
            }
            return inner(h, b, n, w);
        };
    });
    // The failed read ends the run before anything is flashed.
    EXPECT_EQ(Update(hexPath), kConnected + QStringLiteral("Fehler beim EEPROM-Lesen des ZORM42.\n") + kEnd);
    // No write may start with 0xA5 0x04, the bytes that begin the altered writes in the CRC test.
    for (const auto& chunk : sensor->WriteLog())
        EXPECT_FALSE(chunk.bytes.size() >= 2 && chunk.bytes[0] == 0xA5 && chunk.bytes[1] == 0x04);
    EXPECT_FALSE(sensor->AdapterOpen());
    EXPECT_EQ(Controls(), kIdle);
}

TEST_F(FirmwareUpdateTest, OpenSessionIsEndedFirst)
{
    Build();
    Connect();
    // An open session is ended first, and the update still succeeds.
    EXPECT_EQ(Update(hexPath), kConnected + kRevision + kFlashing + kFlashed + kEnd);
    EXPECT_FALSE(form->session.Connected());
    // The session's timer is stopped as well.
    EXPECT_FALSE(TimerOn());
    EXPECT_EQ(ui().lMainSerial->text(), "---");
    EXPECT_EQ(Controls(), kIdle);
    EXPECT_TRUE(sensor->ProgrammedImage() == image);
}

TEST_F(FirmwareUpdateTest, ChoosingTheFile)
{
    Build();
    form->firmwareFile = hexPath;
    const QString shownBefore = ui().lFirmPath->text();

    // An empty string from the chooser means it was cancelled.
    dialogs.files.push_back(QString());  // cancelled: nothing changes
    form->bFirmChooseClick();
    EXPECT_EQ(form->firmwareFile, hexPath);
    EXPECT_EQ(ui().lFirmPath->text(), shownBefore);
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The chooser opens at the current file and gets a filter of description and pattern pairs
    // separated by "|".
    EXPECT_EQ(dialogs.shown[0].options.directory, hexPath);
    EXPECT_EQ(dialogs.shown[0].options.filter, QStringLiteral("R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*"));

    const QString chosen = QStringLiteral("/a/rather/long/folder/name/for/firmware/files/zorm42_v1_01.hex");
    dialogs.files.push_back(chosen);
    form->bFirmChooseClick();
    EXPECT_EQ(form->firmwareFile, chosen);
    EXPECT_EQ(ui().lFirmPath->text(), chosen);  // in full, not shortened
}

// A chosen file is checked at once, with the update's own check, and the
// outcome stands under the path: a wrong file is seen before Update is pressed.
TEST_F(FirmwareUpdateTest, ChosenFileIsCheckedAndTheOutcomeShownUnderThePath)
{
    Build();
    // The firmware page is there only in firmware-download mode, which SetUp writes.
    ASSERT_GE(ui().PageControl1->indexOf(ui().tsFirmware), 0);  // Mode=FirmwareDownload
    // No note before a file has been chosen.
    EXPECT_EQ(ui().lFirmCheck->text(), QString());

    std::string text = hextest::HexFile(image);
    // The same change as in the rejected-file test: a checksum digit of the third record.
    const std::size_t third = 2 * (hextest::Record(0, hextest::Bytes(16)).size() + 1);
    text[third + 41] = text[third + 41] == '0' ? '1' : '0';
    // A good file is summed up by size, address range and record count: 1024 bytes in 64 records
    // of 16 span addresses 0000 to 03FF.
    const struct {
        QString file;
        QString note;
    } cases[] = {
        {hexPath, QStringLiteral("1024 Bytes, Adressen 0000-03FF, 64 Datensätze")},
        {QString::fromStdString(files.Write("bad.hex", text)),
         QStringLiteral("Firmware-Datei ungültig in Zeile 3: Prüfsumme falsch.")},
        {QString::fromStdString(files.Write("cut.hex", hextest::Record(0, hextest::Bytes(16, 1)) + "\n")),
         QStringLiteral("Firmware-Datei ungültig in Zeile 1: Endedatensatz fehlt.")},
        {QString::fromStdString((files.Path() / "gone.hex").string()), QStringLiteral("Datei kann nicht geöffnet werden.")},
    };
    for (const auto& c : cases) {
        dialogs.files.push_back(c.file);
        form->bFirmChooseClick();
        EXPECT_EQ(ui().lFirmPath->text(), c.file);
        EXPECT_EQ(ui().lFirmCheck->text(), c.note);
    }
    // Checking a chosen file does not open the adapter.
    EXPECT_TRUE(sensor->WriteLog().empty());  // choosing talks to no one

    // A cancelled choice keeps the note; a language switch translates it.
    dialogs.files.push_back(hexPath);
    form->bFirmChooseClick();
    dialogs.files.push_back(QString());
    form->bFirmChooseClick();
    EXPECT_EQ(ui().lFirmCheck->text(), QStringLiteral("1024 Bytes, Adressen 0000-03FF, 64 Datensätze"));
    // Deutsch1Click switches to English and Deutsch2Click back, so the note read between them is
    // the English one.
    CLanguageModules::Instance().SetExecutablePath(QStringLiteral(ZORM42_EXE_PATH));
    form->Deutsch1Click();
    const QString english = ui().lFirmCheck->text();
    form->Deutsch2Click();
    CLanguageModules::Instance().Release();
    CLanguageModules::Instance().SetExecutablePath(QString());
    EXPECT_EQ(english, QStringLiteral("1024 bytes, addresses 0000-03FF, 64 records"));
}

// Clicks, keys and a close request made while the update runs are dropped:
// the page stays on the log, auto-read stays on, the window stays open; it
// closes normally afterwards.
TEST_F(FirmwareUpdateTest, InputDuringTheUpdateIsDropped)
{
    bool posted = false;
    BuildWith([&](d2xx::D2xxTable& table) {
        table.Write = [this, &posted, inner = table.Write](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n,
                                                          d2xx::DWORD* w) {
            // Only the first write longer than two bytes posts the input, once; the posted events
            // wait in the queue while the update runs.
            if (n > 2 && !posted) {
                posted = true;
                QTabBar* tabs = ui().PageControl1->tabBar();
                // Centre of the settings tab, where a click would change the page.
                const QPoint at = tabs->tabRect(ui().PageControl1->indexOf(ui().tsSettings)).center();
                for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(tabs, new QMouseEvent(t, at, tabs->mapToGlobal(at), Qt::LeftButton,
                                                                      Qt::LeftButton, Qt::NoModifier));
                // A space on the auto-read box would toggle it off if it were delivered.
                for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(ui().cbReadR7TAuto, new QKeyEvent(t, Qt::Key_Space, Qt::NoModifier, " "));
                // As the window manager asks for it (Alt+F4, the title bar's X).
                QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent);
            }
            return inner(h, b, n, w);
        };
    });
    // Starts on the firmware page so that any page change would show.
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);

    EXPECT_EQ(Update(hexPath), kConnected + kRevision + kFlashing + kFlashed + kEnd);
    ASSERT_TRUE(posted);
    // Delivers whatever posted events are still queued after the update, so none of them can take
    // effect later.
    QApplication::processEvents();
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().tsFirmware);
    EXPECT_TRUE(ui().cbReadR7TAuto->isChecked());
    EXPECT_TRUE(form->isVisible());
    // The refused close leaves this note in the status bar.
    EXPECT_EQ(ui().StatusBar->currentMessage(),
              "Das Firmware-Update läuft; das Fenster lässt sich erst danach schließen.");
    EXPECT_EQ(Controls(), kIdle);

    // Afterwards input works again, and so does closing.
    QTest::mouseClick(ui().PageControl1->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      ui().PageControl1->tabBar()->tabRect(ui().PageControl1->indexOf(ui().tsSettings)).center());
    // After the update a click changes the page again.
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().tsSettings);
    // close returns true once the window has accepted closing.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
}

} // namespace
