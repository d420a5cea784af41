/*
 * Writes every result, note, event and failure either as one compact JSON line tagged with the
 * command or as plain text lines. --quiet drops notes, events, plain and overwritten lines and ok
 * results, while failures always print. In text mode failures go to the error stream and
 * everything else to the output stream. Each write is flushed right away, so a reader of either
 * stream sees every line as soon as it is written.
 */
#include "cli/printer.h"

#include <QJsonArray>
#include <QJsonDocument>

void Printer::Emit(QJsonObject object)
{
    // Every JSON line names its command, so a reader of a mixed stream can tell lines apart.
    object.insert(QStringLiteral("command"), command_);
    out_ << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
    out_.flush();
}

void Printer::Result(const QJsonObject& object, const QStringList& lines)
{
    // Quiet keeps the results that are failures (a batch row, a summary).
    const QJsonValue result = object.value(QStringLiteral("result"));
    // A result without a result field counts as ok, so under --quiet only failed rows and
    // summaries stay.
    if (quiet_ && (result.isUndefined() || result == QStringLiteral("ok")))
        return;
    if (json_) {
        QJsonObject o = object;
        // JSON results always carry a result field, "ok" unless the caller set one.
        if (!o.contains(QStringLiteral("result")))
            o.insert(QStringLiteral("result"), QStringLiteral("ok"));
        Emit(o);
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

void Printer::Event(const QString& kind, const QJsonObject& fields)
{
    // Events exist only in JSON; text mode prints its own lines instead.
    if (!json_ || quiet_)
        return;
    QJsonObject o = fields;
    o.insert(QStringLiteral("event"), kind);
    Emit(o);
}

void Printer::Failure(const QString& result, int exitCode, const QStringList& messages, const QJsonObject& more)
{
    // Failure does not look at quiet, so a failure is never hidden.
    if (json_) {
        QJsonObject o = more;
        o.insert(QStringLiteral("result"), result);
        o.insert(QStringLiteral("exit"), exitCode);
        o.insert(QStringLiteral("messages"), QJsonArray::fromStringList(messages));
        Emit(o);
        return;
    }
    for (const QString& m : messages)
        err_ << m << '\n';
    err_.flush();
}

void Printer::Refusal(int exitCode, const QStringList& messages, const QJsonObject& more)
{
    if (json_ || messages.isEmpty()) {
        Failure(QStringLiteral("refused"), exitCode, messages, more);
        return;
    }
    // Only the first text line gets the "zorm42: " prefix.
    Failure(QStringLiteral("refused"), exitCode, QStringList{QStringLiteral("zorm42: ") + messages.front()} + messages.mid(1));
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
    // The carriage return moves back to the line's start without a line end, so the next Overwrite
    // replaces this text. A caller must end the line with Line before other output.
    out_ << '\r' << text;
    out_.flush();
}
