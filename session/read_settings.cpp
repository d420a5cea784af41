// Reading a switching output's settings block and showing it on the page.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "protocol/protocol_codes.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"
#include "shell/busy_cursor.h"

#include "ui_Main.h"

std::uint16_t TMainForm::ReadOutputBlock(int selector)
{
    SwitchBlockTarget target;
    if (!SwitchBlockForSelector(selector, target))
        return protocol_code::Unsupported;
    std::uint8_t block[kSwitchBlockLength] = {};
    const std::uint16_t result = comDs.ReadMemory(0, target.address, block, kSwitchBlockLength);
    if (result == 0)
        r7tData.rawSettings[static_cast<std::size_t>(target.output)] = DecodeSwitchBlock(block);
    return result;
}

void TMainForm::RawToSettings(int output)
{
    const auto o = static_cast<std::size_t>(output & 1);
    settings[o] = ::RawToSettings(r7tData.rawSettings[o], r7tData.rangeMin, r7tData.rangeMax, r7tData.rawMin,
                                  r7tData.rawMax);
}

void TMainForm::ShowOutputSettings(int output)
{
    const SwitchSettings& s = settings[static_cast<std::size_t>(output & 1)];
    const auto point = [this](double v) { return v == kNoPoint ? QString() : FormatPressure(v); };
    const auto delay = [](std::uint16_t ms) { return ms > kMaxDelayMs ? QString() : QString::number(ms); };
    ui->eSetSetpoint->setText(point(s.switchPoint));
    ui->eSetResetpoint->setText(point(s.resetPoint));
    ui->eSetSetDelay->setText(delay(s.switchDelay));
    ui->eSetResetDelay->setText(delay(s.resetDelay));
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
    settings = {SwitchSettings{}, SwitchSettings{}};
}

void TMainForm::bSetReadClick()
{
    if (connected != 1)
        return;
    BusyCursor busy;
    HoldForExchange();

    if (!DeviceHasTwoOutputs(r7tData.deviceType) && AutoRead()) {
        ui->rbSetSwitch2->setEnabled(false);
        if (!ui->rbSetSwitch1->isChecked()) {
            // Selecting output 1 reads it completely (its own read, which
            // releases buttons and timer at its end); take them back before
            // this read goes on.
            ui->rbSetSwitch1->setChecked(true);
            HoldForExchange();
        }
    }

    const int output = ui->rbSetSwitch1->isChecked() ? 0 : (ui->rbSetSwitch2->isChecked() ? 1 : 0);
    const std::uint16_t result = ReadOutputBlock(output);
    if (result == 0) {
        // An invalid mode is reported, and the values are shown all the same
        // (the point captions stay as they were).
        if (r7tData.rawSettings[static_cast<std::size_t>(output)].mode >= 4)
            ShowError(LoadStr(5370));
        RawToSettings(output);
        ShowOutputSettings(output);
    } else {
        ShowError(LoadStr(5230) + kProductName + QStringLiteral("."));
    }

    ReleaseAfterExchange();
}
