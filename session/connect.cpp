// Connecting to the sensor, identifying it, and ending the session.
#include "shell/Main.h"

#include "clock/clock.h"
#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "session/core/sensor_identity.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"

#include "ui_Main.h"

#include <QTimer>

void TMainForm::bMainConnectClick()
{
    if (!session.Connected()) {
        statusFeedback->Connecting();
        ConnectSession();
    } else {
        DisconnectSession();
    }
    SessionChanged();
}

void TMainForm::ConnectSession()
{
    BusyCursor busy;
    HoldForExchange();

    ConnectObserver observer;
    observer.report = [this](const Message& m) {
        // While the box is open the status bar says what failed, not
        // that it is still connecting.
        statusFeedback->ConnectFailed(MessageText(m));
        ShowError(MessageText(m));
    };
    observer.typeChecked = [this](bool knownType) { ArrangeOutputs(knownType); };
    const ConnectOutcome connected = session.Connect(observer);
    if (!connected.ok()) {
        // The message box says what it always said; the status bar says why.
        if (connected.adapterTrouble)
            statusFeedback->AdapterTrouble(*connected.adapterTrouble);
        ConnectFailed();
        return;
    }

    ShowFirmwareVersion();
    ui->lMainSerial->setText(QString::fromStdString(session.Data().serialText));
    ui->lMainPresRange->setText(QString::fromStdString(session.RangeText(RangeSpelling::AtConnect)));

    if (AutoRead()) {
        for (const OutputIndex o : kOutputs)
            session.RawToSettings(o);
        ShowOutputSettings(ui->rbSetSwitch1->isChecked() ? OutputIndex::First() : OutputIndex::Second());
    }

    ui->bMainConnect->setText(LoadStr(5500));
    ui->Sprache1->setEnabled(false);
    ReleaseAfterExchange();
}

// Which outputs can be chosen, once the sensor's type is known (also for
// a sensor then refused as uncalibrated). Selecting output 1 runs its
// handler, which (not yet connected) only shows the values held for it.
void TMainForm::ArrangeOutputs(bool knownType)
{
    if (!knownType) {
        ui->rbSetSwitch2->setEnabled(true);
        return;
    }
    const t_R7TDATA& data = session.Data();
    if (DeviceHasTwoOutputs(data.deviceType)) {
        ui->rbSetSwitch1->setEnabled(true);
        ui->rbSetSwitch2->setEnabled(true);
    } else if (AutoRead()) {
        ui->rbSetSwitch1->setChecked(true);
        ui->rbSetSwitch1->setEnabled(true);
        ui->rbSetSwitch2->setEnabled(false);
    }
    if (data.rawSettings[OutputIndex::Second().Slot()].mode == kNoMode && AutoRead()) {
        ui->rbSetSwitch1->setChecked(true);
        ui->rbSetSwitch2->setEnabled(false);
    }
}

void TMainForm::ConnectFailed()
{
    EnableSettingsButtons(false);
    EnableFirmwareButtons(true);
    EnableConnectButton(true);
}

void TMainForm::DisconnectSession()
{
    HoldForExchange();
    if (AutoRead())
        ClearSwitchSettings();
    EndSession();
    EnableSettingsButtons(false);
    EnableFirmwareButtons(true);
    EnableConnectButton(true);
}

void TMainForm::EndSession()
{
    Timer1->stop();
    session.End();
    EnableSettingsButtons(false);
    EnableFirmwareButtons(true);
    ui->rbSetSwitch1->setEnabled(true);
    ui->rbSetSwitch2->setEnabled(true);
    ui->Sprache1->setEnabled(true);
    ui->bMainConnect->setText(LoadStr(5490) + kProductName);
    const QString none = QStringLiteral("---");
    for (QLabel* label : {ui->lMainFirmVersion, ui->lMainSerial, ui->lMainPresRange, ui->lMainCurPres,
                          ui->lInfoOut1, ui->lInfoOut2})
        label->setText(none);
    SessionChanged();
}

void TMainForm::ShowFirmwareVersion()
{
    ui->lMainFirmVersion->setText(QString::fromStdString(VersionText(session.Data().firmwareVersion)));
}

QString TMainForm::FormatPressure(double value) const
{
    return QString::fromStdString(::FormatPressure(value, session.Decimals()));
}
