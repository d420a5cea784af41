#pragma once
// The text of a PDF as poppler's pdftotext extracts it, with runs of white
// space made single blanks; "" when that fails. PdfPages: each page's text
// as laid out, empty pages at the end left out.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString PdfLayoutText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfText(const QString& path)
{
    return PdfLayoutText(path).simplified();
}

inline QStringList PdfPages(const QString& path)
{
    QStringList pages = PdfLayoutText(path).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// pdftotext is a program of the build machine, which a test program built
// for Windows and run there under Wine cannot start.
inline bool PdfTextAvailable()
{
    static const bool available = [] {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit;
    }();
    return available;
}

// Whether the PDF carries the font its text was laid out with: without one
// (no font found) the text would be missing or empty boxes.
inline bool PdfEmbedsAFont(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("/FontFile");
}

// Where pdftotext cannot run, a report test checks the fonts only and ends
// as skipped.
#define ZORM42_SKIP_WITHOUT_PDFTOTEXT(path)                                                                 \
    if (!PdfTextAvailable()) {                                                                              \
        EXPECT_TRUE(PdfEmbedsAFont(path)) << "no font in " << (path).toStdString();                         \
        GTEST_SKIP() << "pdftotext cannot be started here (a Windows test program under Wine cannot start " \
                        "the build machine's programs); only the report's fonts were checked";              \
    }
