#pragma once
// The text of a PDF as poppler's pdftotext extracts it, with runs of white
// space made single blanks; "" when that fails.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
