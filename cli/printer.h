#pragma once
// Where the results of a command go: plain text lines for a person, or one
// compact JSON object per line for a line control system. Failures go to
// the error stream as text, and as JSON objects to the output in JSON mode,
// so a reader of the output alone sees everything.
//
// Every JSON object carries "command" (the command word) and either
// "result" ("ok", "refused", "failed", "differs", "partial") or "event"
// (progress and prompts while the command runs); failures add "exit" and
// "messages".
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

class Printer {
public:
    // Quiet: only failures are printed. `command` is the command word every
    // JSON object carries (empty when a usage error came before one).
    Printer(QTextStream& out, QTextStream& err, bool json, QString command = QString(), bool quiet = false)
        : out_(out), err_(err), json_(json), quiet_(quiet), command_(std::move(command))
    {
    }

    bool Json() const { return json_; }

    // One result: the object in JSON mode ("result" is "ok" unless the
    // object says otherwise), else the text lines. Quiet drops it unless
    // its result is a failure.
    void Result(const QJsonObject& object, const QStringList& lines);
    // A note to the operator while a command runs (a prompt, a warning, a
    // log line); in JSON mode {"event": kind, "message": text}.
    void Note(const QString& kind, const QString& text);
    // Something that happens while a command runs, for JSON readers only
    // (progress): {"event": kind, ...fields}.
    void Event(const QString& kind, const QJsonObject& fields);
    // The end of a failed command: its messages and exit code; in JSON mode
    // {"result": "failed"|..., "exit": code, "messages": [...]} with `more`.
    void Failure(const QString& result, int exitCode, const QStringList& messages,
                 const QJsonObject& more = QJsonObject());
    // A command refused before it starts (a usage error, an adapter not
    // chosen among several): in JSON mode Failure("refused", ...); as text
    // the messages on the error stream, the first one after "zorm42: ".
    void Refusal(int exitCode, const QStringList& messages, const QJsonObject& more = QJsonObject());
    // A line without any decoration (progress, CSV samples).
    void Line(const QString& text);
    // Rewrites the current terminal line (progress bar).
    void Overwrite(const QString& text);

private:
    void Emit(QJsonObject object);

    QTextStream& out_;
    QTextStream& err_;
    bool json_;
    bool quiet_;
    QString command_;
};
