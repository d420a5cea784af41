// "Schreibe Einstellungen": the page's fields go to the session, which
// checks, converts and writes them.
#include "shell/Main.h"

#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "ui_Main.h"

void TMainForm::bSetWriteClick()
{
    WriteFields fields;
    fields.setpoint = ui->eSetSetpoint->text().toStdString();
    fields.resetpoint = ui->eSetResetpoint->text().toStdString();
    fields.setDelay = ui->eSetSetDelay->text().toStdString();
    fields.resetDelay = ui->eSetResetDelay->text().toStdString();
    fields.modeText = ui->cbSetMode->currentText().toStdString();
    fields.modeEntry = ui->cbSetMode->currentIndex();
    // Empty fields are reported before anything is held or sent.
    const Outcome filled = SensorSession::CheckFieldsFilled(fields);
    if (!filled.ok()) {
        ShowErrors(filled.messages);
        return;
    }

    BusyCursor busy;
    HoldForExchange();
    const OutputIndex o = SelectedOutput();
    const Outcome written = session.WriteOutput(o, fields);
    ShowErrors(written.messages);
    if (written.ok() || written.readBack)
        ShowOutputSettings(o);
    if (written.ok())
        statusFeedback->Written(o);
    ReleaseAfterExchange();
}
