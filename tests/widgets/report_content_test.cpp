// What the settings report says beyond the values: that it was made on the
// simulated sensor (on every page), the file name the save dialog proposes,
// and German words throughout the German report.
#include "tests/widgets/report_fixture.h"

#include "report/report_pages.h"
#include "report/settings_report.h"
#include "tests/pdf_text.h"

#include <QDate>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// Adds no members; the tests use SaveReport and the dialogs of ReportFixture.
class ReportContentTest : public ReportFixture {};

TEST_F(ReportContentTest, MadeOnTheSimulatorSaysSo)
{
    Build();
    Connect();
    const QString text = SaveReport();
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(dir.filePath("bericht.pdf"))
    ASSERT_FALSE(text.isEmpty());
    // The note must appear exactly once in the text of the saved report.
    EXPECT_EQ(text.count(QStringLiteral("Simulierter Sensor – kein echtes Gerät")), 1) << text.toStdString();

    // The same report of a real sensor does not.
    SettingsReport real = CSettingsReport::Make(form->session.Data(), form->session.Unit(), 1, QDateTime::currentDateTime());
    ASSERT_FALSE(real.simulated);
    const QString path = dir.filePath("echt.pdf");
    ASSERT_TRUE(CSettingsReport::WritePdf(real, path));
    const QString realText = PdfText(path);
    ASSERT_FALSE(realText.isEmpty());
    // The real-sensor report must not contain the note at all.
    EXPECT_FALSE(realText.contains(QStringLiteral("Simulierter Sensor")));
}

TEST_F(ReportContentTest, TheNoteIsOnEveryPage)
{
    QString html;
    // 150 numbered paragraphs on A4 at 300 dpi give at least three pages, as the check below
    // requires.
    for (int i = 0; i < 150; ++i)
        html += QStringLiteral("<p>Zeile %1</p>").arg(i);
    const QString path = dir.filePath("lang.pdf");
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        // PaintReportPages is given the note, which must then repeat on each page.
        ASSERT_TRUE(PaintReportPages(writer, html, CSettingsReport::SimulatedNote()));
    }
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(path)
    const QStringList pages = PdfPages(path);
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Simulierter Sensor – kein echtes Gerät"))) << "page " << i + 1;
    // Nothing lost or drawn twice between the pages.
    const QString all = pages.join(QLatin1Char(' ')).simplified();
    // First, two in between, and last line; each must appear once, proving nothing was dropped or
    // repeated at a page break.
    for (int i : {0, 37, 74, 149}) {
        // The word boundaries keep a number from matching the start of a longer one, as "Zeile 14"
        // would inside "Zeile 149".
        const QRegularExpression line(QStringLiteral("\\bZeile %1\\b").arg(i));
        EXPECT_EQ(all.count(line), 1) << i;
    }
}

TEST_F(ReportContentTest, TheSaveDialogProposesSerialAndDate)
{
    Build();
    Connect();
    // An empty answer cancels the dialog; only its proposal is of interest here.
    dialogs.files.push_back(QString());  // cancelled
    ui().Bericht1->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    const QString serial = QString::fromStdString(form->session.Data().serialText);
    const QString proposed = serial + QLatin1Char('_') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                             + QStringLiteral(".pdf");
    // The directory option holds the whole proposed path, ending in the serial, an underscore, the
    // date as yyyy-MM-dd and ".pdf".
    EXPECT_TRUE(dialogs.shown.front().options.directory.endsWith(QLatin1Char('/') + proposed))
        << dialogs.shown.front().options.directory.toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(dialogs.shown.front().options.directory));

    // The next report is proposed in the folder of the last one.
    dialogs.Clear();
    QDir(dir.path()).mkpath(QStringLiteral("berichte"));
    dialogs.files.push_back(dir.filePath(QStringLiteral("berichte/a.pdf")));
    ui().Bericht1->trigger();
    dialogs.Clear();
    ui().Bericht1->trigger();
    // After a report saved in "berichte", the next proposal is in that folder.
    EXPECT_EQ(dialogs.shown.front().options.directory, dir.filePath(QStringLiteral("berichte/")) + proposed);

    // Whatever a file name cannot hold becomes "_".
    const QDate day(2026, 12, 13);
    EXPECT_EQ(CSettingsReport::ProposedFileName(QStringLiteral("12.345678.9ABC"), day), "12.345678.9ABC_2026-12-13.pdf");
    // '/', '\', ':', ' ' and '*' each become '_', so "A/B\C:D *" gives "A_B_C_D__", then the date.
    EXPECT_EQ(CSettingsReport::ProposedFileName(QStringLiteral("A/B\\C:D *"), day), "A_B_C_D___2026-12-13.pdf");
    // The first dot of a leading ".." becomes '_' while the second stays.
    EXPECT_EQ(CSettingsReport::ProposedFileName(QStringLiteral("..x"), day), "_.x_2026-12-13.pdf");
    // An empty serial is replaced by "ZORM42".
    EXPECT_EQ(CSettingsReport::ProposedFileName(QString(), day), "ZORM42_2026-12-13.pdf");
}

TEST_F(ReportContentTest, GermanReportSpeaksGerman)
{
    Build();
    Connect();
    const QString text = SaveReport();
    ZORM42_SKIP_WITHOUT_PDFTOTEXT(dir.filePath("bericht.pdf"))
    EXPECT_TRUE(text.contains(QStringLiteral("Fensterfunktion, Schließer Fenster oben 8.0 bar Fenster unten 2.0 bar")))
        << text.toStdString();
    // None of these English words may appear anywhere in the German report.
    for (const char* english : {"High", "Low", "Window", "Switch", "Report"})
        EXPECT_FALSE(text.contains(QLatin1String(english))) << english << " in " << text.toStdString();
}

} // namespace
