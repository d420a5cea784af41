// The firmware page: choosing the HEX file and running the update through
// the sensor session, with a running status log and a progress bar.
#include "shell/Main.h"

#include "i18n/message_text.h"
#include "shell/busy_cursor.h"

#include "ui_Main.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <optional>

namespace {

constexpr int kProgressSteps = 1000;

// Repaints the window without taking user input: a click or key press that
// arrives now waits until the update is over and the controls are in their
// final state.
void Repaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
}

void TMainForm::bFirmUpdateClick()
{
    QTextEdit* log = ui->reFirmStatus;
    log->clear();
    ui->pbFirmProgress->setRange(0, kProgressSteps);
    ui->pbFirmProgress->setValue(0);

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

    // Clicks and key presses held back during the run now reach the still
    // disabled controls and are dropped there, so a click on "Firmware
    // updaten" made during a long run cannot start a second one.
    QCoreApplication::processEvents();

    ui->Sprache1->setEnabled(true);
    busy.reset();
    EnableFirmwareButtons(true);
    EnableConnectButton(true);
}
