#pragma once
// Where the results of a command go: plain text lines for a person, or one
// compact JSON object per result (one per line) for a line control system.
// Failures go to the error stream as text, and as JSON objects to the output
// in JSON mode, so a reader of the output alone sees everything.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

class Printer {
public:
    // Quiet: only failures are printed.
    Printer(QTextStream& out, QTextStream& err, bool json, bool quiet = false)
        : out_(out), err_(err), json_(json), quiet_(quiet)
    {
    }

    bool Json() const { return json_; }

    // One result: the object in JSON mode, else the text lines.
    void Result(const QJsonObject& object, const QStringList& lines);
    // A note to the operator while a command runs (a prompt, a warning);
    // in JSON mode {"event": kind, "message": text}.
    void Note(const QString& kind, const QString& text);
    // The end of a failed command: its messages and exit code; in JSON mode
    // {"result": "failed"|..., "exit": code, "messages": [...]}.
    void Failure(const QString& result, int exitCode, const QStringList& messages);
    // A line without any decoration (progress, CSV samples).
    void Line(const QString& text);
    // Rewrites the current terminal line (progress bar).
    void Overwrite(const QString& text);

private:
    void Emit(const QJsonObject& object);

    QTextStream& out_;
    QTextStream& err_;
    bool json_;
    bool quiet_;
};
