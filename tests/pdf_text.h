#pragma once
// The text of a PDF as poppler's pdftotext extracts it, with runs of white
// space made single blanks; "" when that fails. PdfPages: each page's text
// as laid out, empty pages at the end left out.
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
