// zorm42 report: the window's settings report from the command line, read
// back through the PDF's text.
#include "cli_fixture.h"

#include "tests/core/file_size_limit.h"
#include "tests/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

// With --unit psi, the 0 to 10 bar range shows as 145.0 psi, 5 bar as 72.5 psi, and 8 and 2 bar as
// 116.0 and 29.0 psi; the labels come in German.
TEST_F(CliTest, ReportOfTheSensorInTheUnitAskedFor)
{
    const QString pdf = Path(QStringLiteral("bericht.pdf"));
    const CliRun run = Run({QStringLiteral("report"), pdf, QStringLiteral("--unit"), QStringLiteral("psi"),
                            QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The JSON reply names the file that was written.
    EXPECT_EQ(run.Last(QStringLiteral("command")).value(QStringLiteral("file")).toString(), pdf);

    // Without pdftotext the text checks are skipped, but only after the run itself has been
    // checked.
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(pdf);
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"ZORM42 Einstellungsbericht", "Sensortyp RM32", "Seriennummer 12.345678.9ABC", "Firmwareversion v1.04r0",
          "Druckbereich 0.0 ... 145.0 psi", "Schaltausgang 1 Modus Hysteresefunktion, Schließer Schaltpunkt 72.5 psi",
          "Schaltausgang 2 Modus Fensterfunktion, Schließer Fenster oben 116.0 psi Fenster unten 29.0 psi"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
}

// Made on the simulated sensor, the report says so; made on the adapter, not.
TEST_F(CliTest, ReportOnTheSimulatorSaysSo)
{
    // The same sensor is reported three ways: simulator in German, simulator in English, and
    // without --adapter, which the fixture records as hardware.
    const QString simulated = Path(QStringLiteral("sim.pdf"));
    ASSERT_EQ(Run({QStringLiteral("report"), simulated, QStringLiteral("--adapter"), QStringLiteral("simulator"),
                   QStringLiteral("--lang"), QStringLiteral("de")})
                  .code,
              0);
    const QString english = Path(QStringLiteral("sim_en.pdf"));
    ASSERT_EQ(Run({QStringLiteral("report"), english, QStringLiteral("--adapter"), QStringLiteral("simulator"),
                   QStringLiteral("--lang"), QStringLiteral("en")})
                  .code,
              0);
    const QString real = Path(QStringLiteral("real.pdf"));
    ASSERT_EQ(Run({QStringLiteral("report"), real, QStringLiteral("--lang"), QStringLiteral("de")}).code, 0);

    ZORM42_SKIP_WITHOUT_PDFTOTEXT(simulated)
    EXPECT_TRUE(PdfText(simulated).contains(QStringLiteral("Simulierter Sensor – kein echtes Gerät")));
    EXPECT_TRUE(PdfText(english).contains(QStringLiteral("Simulated sensor – not a real device")))
        << PdfText(english).toStdString();
    const QString realText = PdfText(real);
    // The report from the real device must not be empty, so that the missing simulator line proves
    // something.
    ASSERT_FALSE(realText.isEmpty());
    EXPECT_FALSE(realText.contains(QStringLiteral("Simulierter Sensor")));
}

TEST_F(CliTest, ReportThatCannotBeWrittenIsADeviceSideFailure)
{
    // A folder that does not exist ends with exit 1, the code for device-side failures, and the
    // German save message.
    const CliRun run =
        Run({QStringLiteral("report"), Path(QStringLiteral("no/such/folder/r.pdf")), QStringLiteral("--lang"),
             QStringLiteral("de")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Der Bericht konnte nicht gespeichert werden"))) << run.err.toStdString();
}

// A disk that fills up while the report is written: the old report stays as
// it was, nothing half-written is left beside it, and the run fails with the
// reason.
TEST_F(CliTest, ReportOnAFullDiskLeavesTheOldReportAndFails)
{
#ifndef _WIN32
    // An old report with known content stands where the new one will go; on Windows the test has
    // no body.
    const QString pdf = Path(QStringLiteral("bericht.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    CliRun run;
    {
        // The file size limit holds only inside this block, so only this run meets the full disk
        // and the later run has room.
        const FileSizeLimit fullDisk(4096);
        run = Run({QStringLiteral("report"), pdf, QStringLiteral("--lang"), QStringLiteral("de")});
    }
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Der Bericht konnte nicht gespeichert werden"))) << run.err.toStdString();
    // The message carries the system's text for EFBIG, the error that a write past the size limit
    // returns.
    EXPECT_TRUE(run.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << run.err.toStdString();
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old content is untouched, so the report was not written over the target in place.
    EXPECT_EQ(old.readAll(), QByteArray("the old report"));
    // No hidden temporary named after the report is left in the folder.
    EXPECT_TRUE(QDir(QFileInfo(pdf).path()).entryList({QStringLiteral(".bericht.pdf.tmp*")}, QDir::Files | QDir::Hidden).isEmpty());

    // With room again the report replaces it.
    EXPECT_EQ(Run({QStringLiteral("report"), pdf, QStringLiteral("--lang"), QStringLiteral("de")}).code, 0);
    // The replacement is a readable PDF with the German title.
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("ZORM42 Einstellungsbericht")));
#endif
}

} // namespace
