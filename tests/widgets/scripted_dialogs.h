#pragma once
// Dialogs for tests: every box and file dialog shown is recorded, and the
// answers come from queues (No and Cancel when a queue is empty).
#include "shell/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class ScriptedDialogs final : public IDialogs {
public:
    enum class Kind { Error, Information, Question, Open, Save };
    struct Shown {
        Kind kind;
        QString caption;
        QString text;                 // message text; for file dialogs the filter
        FileDialogOptions options;    // file dialogs only
    };

    void Error(QWidget*, const QString& caption, const QString& text) override
    {
        Record({Kind::Error, caption, text, {}});
    }
    void Information(QWidget*, const QString& caption, const QString& text) override
    {
        Record({Kind::Information, caption, text, {}});
    }
    bool WarningYesNo(QWidget*, const QString& caption, const QString& text) override
    {
        Record({Kind::Question, caption, text, {}});
        return Take(answers, false);
    }
    QString OpenFile(QWidget*, const FileDialogOptions& options) override
    {
        Record({Kind::Open, options.caption, options.filter, options});
        return Take(files, QString());
    }
    QString SaveFile(QWidget*, const FileDialogOptions& options) override
    {
        Record({Kind::Save, options.caption, options.filter, options});
        return Take(files, QString());
    }

    // The texts of all message boxes shown (errors, information, questions).
    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown& s : shown)
            if (s.kind == Kind::Error || s.kind == Kind::Information || s.kind == Kind::Question)
                texts << s.text;
        return texts;
    }
    void Clear() { shown.clear(); }

    QList<Shown> shown;
    std::deque<bool> answers;    // Yes (true) / No (false) for questions
    std::deque<QString> files;   // chosen file names; "" = cancel
    // Runs while a box is open (after it was recorded), e.g. to look at the
    // window in that moment.
    std::function<void(const Shown&)> whileOpen;

private:
    void Record(const Shown& s)
    {
        shown.append(s);
        if (whileOpen)
            whileOpen(s);
    }
    template <typename T>
    static T Take(std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
