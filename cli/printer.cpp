#include "cli/printer.h"

#include <QJsonArray>
#include <QJsonDocument>

void Printer::Emit(const QJsonObject& object)
{
    out_ << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
    out_.flush();
}

void Printer::Result(const QJsonObject& object, const QStringList& lines)
{
    if (quiet_)
        return;
    if (json_) {
        Emit(object);
        return;
    }
    for (const QString& line : lines)
        out_ << line << '\n';
    out_.flush();
}

void Printer::Note(const QString& kind, const QString& text)
{
    if (quiet_)
        return;
    if (json_) {
        Emit(QJsonObject{{QStringLiteral("event"), kind}, {QStringLiteral("message"), text}});
        return;
    }
    out_ << text << '\n';
    out_.flush();
}

void Printer::Failure(const QString& result, int exitCode, const QStringList& messages)
{
    if (json_) {
        Emit(QJsonObject{{QStringLiteral("result"), result},
                         {QStringLiteral("exit"), exitCode},
                         {QStringLiteral("messages"), QJsonArray::fromStringList(messages)}});
        return;
    }
    for (const QString& m : messages)
        err_ << m << '\n';
    err_.flush();
}

void Printer::Line(const QString& text)
{
    if (quiet_)
        return;
    out_ << text << '\n';
    out_.flush();
}

void Printer::Overwrite(const QString& text)
{
    if (quiet_)
        return;
    out_ << '\r' << text;
    out_.flush();
}
