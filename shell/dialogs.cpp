#include "shell/dialogs.h"

#include "shell/core/file_filter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Shows the arrow over a busy cursor for as long as a dialog is open.
class ArrowWhileOpen {
public:
    ArrowWhileOpen() : pushed_(QApplication::overrideCursor() != nullptr)
    {
        if (pushed_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileOpen()
    {
        if (pushed_)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileOpen(const ArrowWhileOpen&) = delete;
    ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;

private:
    bool pushed_;
};

// Enter answers with the default button, Escape with the escape button.
int ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
            QMessageBox::StandardButton escapeButton)
{
    ArrowWhileOpen arrow;
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return box.exec();
}

QString RunFileDialog(QWidget* parent, const FileDialogOptions& o, QFileDialog::AcceptMode mode)
{
    ArrowWhileOpen arrow;
    QFileDialog dialog(parent, o.caption);
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(o.acceptMissingFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters =
        QString::fromStdString(QtNameFilters(o.filter.toStdString())).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (!o.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(o.defaultSuffix);
    // A start folder from another system (the default "C:\" on Linux) is
    // not a path here: start in the dialog's own folder instead of putting
    // the text into the file-name box.
    if (!o.directory.isEmpty() && QDir::isAbsolutePath(o.directory)) {
        const QFileInfo info(o.directory);
        if (info.isDir()) {
            dialog.setDirectory(info.absoluteFilePath());
        } else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

void QtDialogs::Error(QWidget* parent, const QString& caption, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok,
            QMessageBox::Ok);
}

void QtDialogs::Information(QWidget* parent, const QString& caption, const QString& text)
{
    ShowBox(parent, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok,
            QMessageBox::Ok);
}

bool QtDialogs::WarningYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    // The question guards something that cannot be undone (the factory
    // reset overwrites an output's settings): a hasty Enter or Escape says No.
    return ShowBox(parent, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString QtDialogs::OpenFile(QWidget* parent, const FileDialogOptions& options)
{
    return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFile(QWidget* parent, const FileDialogOptions& options)
{
    // QFileDialog asks before overwriting unless told not to.
    return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}
