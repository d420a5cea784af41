// Saving the settings of both outputs to a preset file and loading them back.
#include "shell/Main.h"

#include "i18n/message_text.h"
#include "session/core/preset_file.h"
#include "shell/status_feedback.h"
#include "ui_Main.h"

#include <QFile>
#include <QFileInfo>

namespace {

// File names as the core takes them: UTF-8 on every system
// (shell/core/native_file.h).
std::string NativePath(const QString& path)
{
    return path.toStdString();
}

} // namespace

void TMainForm::Oeffnen1Click()
{
    const bool autoRead = ui->cbReadR7TAuto->isChecked();
    FileDialogOptions options = odPresets;
    options.directory = presetPath;
    // Cleared so that choosing an output afterwards shows the loaded values
    // instead of reading the sensor; its handler frees both outputs.
    ui->cbReadR7TAuto->setChecked(false);

    const QString file = dialogs.OpenFile(this, options);
    if (file.isEmpty()) {
        ui->cbReadR7TAuto->setChecked(autoRead);
        return;
    }
    presetPath = file;

    const Outcome loaded = session.LoadPreset(NativePath(file), DecimalSeparator());
    ShowErrors(loaded.messages);
    if (loaded.ok()) {
        ShowOutputSettings(SelectedOutput());
        statusFeedback->PresetLoaded(QFileInfo(file).fileName(), autoRead);
    }
}

void TMainForm::Speichern1Click()
{
    FileDialogOptions options = sdPresets;
    options.directory = presetPath;
    const QString file = dialogs.SaveFile(this, options);
    if (file.isEmpty())
        return;
    presetPath = file;

    // The program settings first: if they cannot be written, the preset is
    // not written either. Each file is replaced in one step, so a failure
    // never leaves a half-written file behind.
    if (!StorePresetPath(NativePath(iniPath), presetPath.toStdString())) {
        ShowErrors(SensorSession::PresetNotSaved().messages);
        return;
    }
    ShowErrors(session.SavePreset(NativePath(file), DecimalSeparator()).messages);
}
