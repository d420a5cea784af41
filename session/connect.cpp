// Connecting to the sensor, identifying it, and ending the session.
#include "shell/Main.h"

#include "clock/clock.h"
#include "i18n/string_table.h"
#include "protocol/protocol_codes.h"
#include "session/core/pressure_units.h"
#include "session/core/sensor_identity.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"

#include "ui_Main.h"

#include <QTimer>

namespace {
constexpr int kTypePnp = 1;
constexpr int kTypeNpn = 2;
} // namespace

void TMainForm::bMainConnectClick()
{
    if (connected == 0) {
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

    if (comDs.Open(kAdapterDescription, CComDs::kBaudRate, CComDs::kParityEven) != 0) {
        adapterOpen = 0;
        ShowError(LoadStr(5200));
        ConnectFailed();
        return;
    }
    adapterOpen = 1;

    int type = (outputType == QLatin1StringView("NPN")) ? kTypeNpn : kTypePnp;
    const std::uint16_t connectResult =
        comDs.Connect(0, type, r7tData.firmwareVersion, r7tData.versionExtension);
    // After a failed attempt this names the type tried last, the one to try
    // first next time.
    outputType = (type == kTypeNpn) ? QStringLiteral("NPN") : QStringLiteral("PNP");
    if (connectResult != 0) {
        switch (connectResult) {
        case protocol_code::NoReply: ShowError(LoadStr(5200)); break;
        case protocol_code::EchoOnly: ShowError(LoadStr(5255) + kProductName + QStringLiteral(".")); break;
        case protocol_code::BadChecksum: ShowError(LoadStr(5660)); break;
        default: ShowError(LoadStr(5250) + kProductName + QStringLiteral(".")); break;
        }
        // A failed Connect has already dropped the line itself.
        comDs.Close();
        ConnectFailed();
        return;
    }

    // Identity data and both current settings blocks, up to the first failure.
    std::uint16_t readResult = 0;
    std::uint8_t code[kTypeCodeLength] = {};
    readResult = comDs.ReadMemory(0, kTypeCodeAddress, code, kTypeCodeLength);
    if (readResult == 0) {
        r7tData.deviceType = DeviceTypeFromCode(code);
        std::uint8_t serial[kSerialLength] = {};
        readResult = comDs.ReadMemory(0, kSerialAddress, serial, kSerialLength);
        if (readResult == 0)
            r7tData.serialText = SerialText(serial);
    }
    RangeBlock range;
    if (readResult == 0) {
        std::uint8_t block[kRangeBlockLength] = {};
        readResult = comDs.ReadMemory(0, kRangeBlockAddress, block, kRangeBlockLength);
        if (readResult == 0) {
            range = DecodeRangeBlock(block);
            r7tData.rangeMinBar = range.minBar();
            r7tData.rangeMaxBar = range.maxBar();
            r7tData.rawMin = range.rawMin;
            r7tData.rawMax = range.rawMax;
            const QString unit = ui->cbSetUnit->currentText();
            // The same conversion as a later switch to psi, so the range is
            // the same to the last bit either way.
            if (unit == QLatin1StringView("psi")) {
                r7tData.rangeMin = ConvertPressure(r7tData.rangeMinBar, UnitConversion::BarToPsi);
                r7tData.rangeMax = ConvertPressure(r7tData.rangeMaxBar, UnitConversion::BarToPsi);
            } else if (unit == QLatin1StringView("bar")) {
                r7tData.rangeMin = r7tData.rangeMinBar;
                r7tData.rangeMax = r7tData.rangeMaxBar;
            }
        }
    }
    if (readResult == 0)
        readResult = ReadOutputBlock(0);
    if (readResult == 0)
        readResult = ReadOutputBlock(1);
    if (readResult != 0) {
        comDs.Disconnect();
        comDs.Close();
        ShowError(LoadStr(5230) + kProductName + QStringLiteral("."));
        ConnectFailed();
        return;
    }

    // Which outputs can be chosen. Selecting output 1 runs its handler,
    // which (not yet connected) only shows the values held for it.
    switch (r7tData.deviceType) {
    case 1:
    case 3:
        if (AutoRead()) {
            ui->rbSetSwitch1->setChecked(true);
            ui->rbSetSwitch1->setEnabled(true);
            ui->rbSetSwitch2->setEnabled(false);
        }
        break;
    case 2:
    case 4:
        ui->rbSetSwitch1->setEnabled(true);
        ui->rbSetSwitch2->setEnabled(true);
        break;
    default:
        ui->rbSetSwitch2->setEnabled(true);
        comDs.Disconnect();
        comDs.Close();
        ShowError(LoadStr(5210));
        ConnectFailed();
        return;
    }
    if (r7tData.rawSettings[1].mode == kNoMode && AutoRead()) {
        ui->rbSetSwitch1->setChecked(true);
        ui->rbSetSwitch2->setEnabled(false);
    }

    // A sensor whose range ends share one count cannot turn counts into
    // pressures (every conversion would divide by zero); it is refused like
    // an uncalibrated one.
    if (!range.calibrated() || r7tData.rawMax == r7tData.rawMin) {
        comDs.Disconnect();
        comDs.Close();
        ShowError(kProductName + LoadStr(5220));
        ConnectFailed();
        return;
    }

    decimals = DecimalsForRange(r7tData.rangeMinBar, r7tData.rangeMaxBar);
    ShowFirmwareVersion();
    ui->lMainSerial->setText(QString::fromStdString(r7tData.serialText));
    ui->lMainPresRange->setText(FormatPressure(r7tData.rangeMin) + QStringLiteral(" ... ")
                                + FormatPressure(r7tData.rangeMax));

    if (AutoRead()) {
        RawToSettings(0);
        RawToSettings(1);
        ShowOutputSettings(ui->rbSetSwitch1->isChecked() ? 0 : 1);
    }

    ui->bMainConnect->setText(LoadStr(5500));
    connected = 1;
    ui->Sprache1->setEnabled(false);

    clock.SleepMs(50);
    ReleaseAfterExchange();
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
    comDs.Disconnect();
    comDs.Close();
    EnableSettingsButtons(false);
    EnableFirmwareButtons(true);
    ui->rbSetSwitch1->setEnabled(true);
    ui->rbSetSwitch2->setEnabled(true);
    connected = 0;
    ui->Sprache1->setEnabled(true);
    ui->bMainConnect->setText(LoadStr(5490) + kProductName);
    r7tData.firmwareVersion = 0;
    const QString none = QStringLiteral("---");
    for (QLabel* label : {ui->lMainFirmVersion, ui->lMainSerial, ui->lMainPresRange, ui->lMainCurPres,
                          ui->lInfoOut1, ui->lInfoOut2})
        label->setText(none);
    r7tData.rangeMin = 0.0;
    r7tData.rangeMax = 0.0;
    r7tData.rangeMinBar = 0.0;
    r7tData.rangeMaxBar = 0.0;
    r7tData.rawMin = 0;
    r7tData.rawMax = 0;
    SessionChanged();
}

void TMainForm::ShowFirmwareVersion()
{
    ui->lMainFirmVersion->setText(QString::fromStdString(VersionText(r7tData.firmwareVersion)));
}

QString TMainForm::FormatPressure(double value) const
{
    return QString::fromStdString(::FormatPressure(value, decimals));
}
