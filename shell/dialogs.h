#pragma once
// Message boxes and file dialogs behind one small interface, so the window's
// handlers can be driven by tests that answer them.
#include <QString>

class QWidget;

struct FileDialogOptions {
    QString caption;
    // Description and pattern pairs separated by "|", first pair selected.
    QString filter;
    // Initial folder; a file name selects its folder and prefills the name.
    QString directory;
    // Save dialogs: added to a name typed without extension (no dot).
    QString defaultSuffix;
    // Open dialogs: accept a typed name that does not exist.
    bool acceptMissingFile = false;
};

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Error icon, OK button.
    virtual void Error(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Information icon, OK button.
    virtual void Information(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Warning icon, Yes and No; true only for Yes. No is the default button
    // and also answers Escape.
    virtual bool WarningYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The chosen file's full name, or "" when cancelled.
    virtual QString OpenFile(QWidget* parent, const FileDialogOptions& options) = 0;
    // As OpenFile; asks before overwriting an existing file.
    virtual QString SaveFile(QWidget* parent, const FileDialogOptions& options) = 0;
};

// The real Qt dialogs. While a busy cursor is set (the window blocks on the
// device), the dialog shows the normal arrow so it does not look stuck.
class QtDialogs final : public IDialogs {
public:
    void Error(QWidget* parent, const QString& caption, const QString& text) override;
    void Information(QWidget* parent, const QString& caption, const QString& text) override;
    bool WarningYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    QString OpenFile(QWidget* parent, const FileDialogOptions& options) override;
    QString SaveFile(QWidget* parent, const FileDialogOptions& options) override;
};
