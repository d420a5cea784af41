// Reading a switching output's settings block and showing it on the page.
#include "shell/Main.h"

#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"

#include "ui_Main.h"

void TMainForm::ShowOutputSettings(OutputIndex output)
{
    const SwitchSettings& s = session.Settings(output);
    const auto text = [](const std::string& t) { return QString::fromStdString(t); };
    ui->eSetSetpoint->setText(text(session.PointText(s.switchPoint)));
    ui->eSetResetpoint->setText(text(session.PointText(s.resetPoint)));
    ui->eSetSetDelay->setText(text(SensorSession::DelayText(s.switchDelay)));
    ui->eSetResetDelay->setText(text(SensorSession::DelayText(s.resetDelay)));
    ui->cbSetMode->setCurrentIndex(ModeListIndex(s.mode));
    if (s.mode < 4)
        ShowPointNames(IsWindowMode(s.mode));
}

void TMainForm::ShowPointNames(bool window)
{
    ui->lSP->setText(LoadStr(window ? 5590 : 5570) + QStringLiteral(":"));
    ui->lRP->setText(LoadStr(window ? 5600 : 5580) + QStringLiteral(":"));
}

void TMainForm::ClearSwitchSettings()
{
    ui->eSetSetpoint->setText(QString());
    ui->eSetResetpoint->setText(QString());
    ui->eSetSetDelay->setText(QString());
    ui->eSetResetDelay->setText(QString());
    ui->cbSetMode->setCurrentIndex(0);
    ui->reFirmStatus->clear();
    session.AllSettings() = {SwitchSettings{}, SwitchSettings{}};
}

void TMainForm::bSetReadClick()
{
    if (!session.Connected())
        return;
    BusyCursor busy;
    HoldForExchange();

    if (!DeviceHasTwoOutputs(session.Data().deviceType) && AutoRead()) {
        ui->rbSetSwitch2->setEnabled(false);
        if (!ui->rbSetSwitch1->isChecked()) {
            // Selecting output 1 reads it completely (its own read, which
            // releases buttons and timer at its end); take them back before
            // this read goes on.
            ui->rbSetSwitch1->setChecked(true);
            HoldForExchange();
        }
    }

    const OutputIndex output = SelectedOutput();
    const Outcome read = session.ReadOutput(output);
    // An invalid mode is reported, and the values are shown all the same
    // (the point captions stay as they were).
    ShowErrors(read.messages);
    if (read.ok()) {
        ShowOutputSettings(output);
        statusFeedback->Read(output);
    }

    ReleaseAfterExchange();
}
