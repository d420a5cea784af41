// zorm42 report: the window's settings report from the command line, read
// back through the PDF's text.
#include "cli_fixture.h"

#include "tests/pdf_text.h"

namespace {

TEST_F(CliTest, ReportOfTheSensorInTheUnitAskedFor)
{
    const QString pdf = Path(QStringLiteral("bericht.pdf"));
    const CliRun run = Run({QStringLiteral("report"), pdf, QStringLiteral("--unit"), QStringLiteral("psi"),
                            QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.Last(QStringLiteral("command")).value(QStringLiteral("file")).toString(), pdf);

    ZORM42_SKIP_WITHOUT_PDFTOTEXT(pdf);
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"ZORM42 Einstellungsbericht", "Sensortyp RM32", "Seriennummer 12.345678.9ABC", "Firmwareversion v1.04r0",
          "Druckbereich 0.0 ... 145.0 psi", "Schaltausgang 1 Modus Hysteresefunktion, Schließer Schaltpunkt 72.5 psi",
          "Schaltausgang 2 Modus Fensterfunktion, Schließer Fenster High 116.0 psi Fenster Low 29.0 psi"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
}

TEST_F(CliTest, ReportThatCannotBeWrittenIsADeviceSideFailure)
{
    const CliRun run =
        Run({QStringLiteral("report"), Path(QStringLiteral("no/such/folder/r.pdf")), QStringLiteral("--lang"),
             QStringLiteral("de")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Der Bericht konnte nicht gespeichert werden"))) << run.err.toStdString();
}

} // namespace
