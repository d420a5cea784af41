// The firmware page: choosing the HEX file and running the update through
// the sensor session, with a running status log and a progress bar.
#include "shell/Main.h"

#include "firmware/update_guard.h"
#include "i18n/message_text.h"
#include "session/core/firmware_file.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"

#include "ui_Main.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <optional>

namespace {

constexpr int kProgressSteps = 1000;

// Repaints the window. User input that arrives meanwhile is dropped by the
// update's input guard.
void Repaint()
{
    QCoreApplication::processEvents();
}

} // namespace

void TMainForm::bFirmChooseClick()
{
    odFirmware.directory = firmwareFile;
    const QString chosen = dialogs.OpenFile(this, odFirmware);
    if (chosen.isEmpty())
        return;
    firmwareFile = chosen;
    ui->lFirmPath->setText(firmwareFile);
    // The same check as the update's, now, so a wrong file is seen before
    // the update is started.
    firmwareNote = FirmwareFileNote(CheckHexFile(firmwareFile.toUtf8().toStdString()));
    ShowFirmwareNote();
}

void TMainForm::ShowFirmwareNote()
{
    ui->lFirmCheck->setText(MessageText(firmwareNote).trimmed());
}

void TMainForm::bFirmUpdateClick()
{
    QTextEdit* log = ui->reFirmStatus;
    const CUpdateInputGuard guard(this, [this] { ShowCloseRefused(); });
    log->clear();
    ui->pbFirmProgress->setRange(0, kProgressSteps);
    ui->pbFirmProgress->setValue(0);

    firmwareUpdating = true;
    statusFeedback->FirmwareUpdate(true);
    EnableSettingsButtons(false);
    EnableFirmwareButtons(false);
    EnableConnectButton(false);
    std::optional<BusyCursor> busy;
    busy.emplace();
    Repaint();
    ui->Sprache1->setEnabled(false);

    if (session.Connected()) {
        EndSession();
        // Ending the session hands these back; the update still runs.
        ui->Sprache1->setEnabled(false);
        EnableFirmwareButtons(false);
        EnableConnectButton(false);
        EnableSettingsButtons(false);
    }

    FirmwareObserver observer;
    observer.log = [log](const Message& piece) {
        log->setPlainText(log->toPlainText() + MessageText(piece));
        log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    };
    observer.progress = [this](int permille) { ui->pbFirmProgress->setValue(permille); };
    observer.step = [] { Repaint(); };
    session.UpdateFirmware(firmwareFile.toUtf8().toStdString(), observer);

    // The last input of the run is dropped too, while the controls are
    // still disabled.
    QCoreApplication::processEvents();

    firmwareUpdating = false;
    statusFeedback->FirmwareUpdate(false);
    ui->Sprache1->setEnabled(true);
    busy.reset();
    EnableFirmwareButtons(true);
    EnableConnectButton(true);
}
