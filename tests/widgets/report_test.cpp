// "Bericht speichern...": both outputs read from the sensor at that moment,
// written as a PDF in the displayed unit; checked through the PDF's text.
#include "tests/widgets/report_fixture.h"

#include "about/core/program_version.h"
#include "report/settings_report.h"

#include "tests/pdf_text.h"

#include <QFile>

namespace {

// Adds no members; the tests use SaveReport and the dialogs of ReportFixture.
class ReportTest : public ReportFixture {};

TEST_F(ReportTest, OnlyWithASession)
{
    Build();
    // Before Connect the report action is disabled, and after Click() it is disabled again.
    EXPECT_FALSE(ui().Bericht1->isEnabled());
    Connect();
    EXPECT_TRUE(ui().Bericht1->isEnabled());
    Click();
    EXPECT_FALSE(ui().Bericht1->isEnabled());
}

TEST_F(ReportTest, IdentityAndBothOutputsAsTheSensorHoldsThemNow)
{
    Build();
    Connect();
    // The sensor's output 1 changes behind the window's back: switch point
    // 7000 counts (6.0 bar) instead of 6000.
    sensor->WriteEeprom(0x90 + 3, {0x1B, 0x58});
    // The log is cleared so the check below proves that making the report sent requests.
    sensor->ClearWriteLog();

    const QString text = SaveReport();
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(dir.filePath("bericht.pdf"));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the report";
    EXPECT_FALSE(sensor->WriteLog().empty()) << "the report reads the sensor";
    for (const QString& expected :
         {QStringLiteral("ZORM42 Einstellungsbericht"), QStringLiteral("Sensortyp RM32"),
          QStringLiteral("Seriennummer ") + QString::fromStdString(form->session.Data().serialText),
          QStringLiteral("Firmwareversion v1.04r0"), QStringLiteral("Druckbereich 0.0 ... 10.0 bar"),
          QStringLiteral("Programmversion ") + QString::fromLatin1(kProgramFileVersion),
          QStringLiteral("Schaltausgang 1 Modus Hysteresefunktion, Schließer Schaltpunkt 6.0 bar Rückschaltpunkt 4.5 bar "
                         "Schaltverzögerungszeit 2000 ms Rückschaltverzögerungszeit 100 ms"),
          QStringLiteral("Schaltausgang 2 Modus Fensterfunktion, Schließer Fenster oben 8.0 bar Fenster unten 2.0 bar")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
    // The status bar names the saved file.
    EXPECT_EQ(ui().StatusBar->currentMessage(), "Bericht gespeichert: " + dir.filePath("bericht.pdf"));
    EXPECT_EQ(State(), SessionState());
}

TEST_F(ReportTest, InTheDisplayedUnitAndWithOneOutput)
{
    sim::SimProfile oneOutput;
    oneOutput.typeCode = "RM31";
    Build(oneOutput);
    ui().cbSetUnit->setCurrentIndex(ui().cbSetUnit->findText("psi"));
    // The change handler is called directly after setting the combo, so the unit is psi before
    // connecting.
    form->cbSetUnitChange();
    Connect();

    const QString text = SaveReport();
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(dir.filePath("bericht.pdf"));
    EXPECT_TRUE(text.contains("Sensortyp RM31")) << text.toStdString();
    // The range and points appear in psi: 10.0 bar gives 145.0 psi and 5.0 bar gives 72.5 psi.
    EXPECT_TRUE(text.contains("Druckbereich 0.0 ... 145.0 psi")) << text.toStdString();
    EXPECT_TRUE(text.contains("Schaltpunkt 72.5 psi")) << text.toStdString();
    // Output 2 of the one-output sensor is reported as not available.
    EXPECT_TRUE(text.contains("Schaltausgang 2 Modus nicht verfügbar")) << text.toStdString();
}

TEST_F(ReportTest, CancelledOrUnwritable)
{
    Build();
    Connect();
    sensor->ClearWriteLog();
    dialogs.files.push_back(QString());
    ui().Bericht1->trigger();
    // Nothing is read from the sensor when the dialog is cancelled.
    EXPECT_TRUE(sensor->WriteLog().empty()) << "cancelled before anything is read";

    dialogs.files.push_back(dir.filePath("no/such/folder/bericht.pdf"));
    ui().Bericht1->trigger();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    // A folder that does not exist gives one message box starting with this text.
    EXPECT_TRUE(dialogs.Texts().front().startsWith("Der Bericht konnte nicht gespeichert werden"));
    EXPECT_EQ(State(), SessionState());
}

} // namespace
