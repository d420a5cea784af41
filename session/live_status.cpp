// The live status: current pressure and output states, every 300 ms.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "session/core/sensor_identity.h"

#include "ui_Main.h"

void TMainForm::Timer1Timer()
{
    const bool withStates = ReportsOutputStates(r7tData.firmwareVersion, r7tData.versionExtension);
    std::uint16_t raw = 0;
    std::uint8_t states = 0;
    const std::uint16_t result =
        withStates ? comDs.ReadPressureAndOutputs(raw, states) : comDs.ReadPressure(raw);
    if (result != 0) {
        // EndSession stops the timer first, so no tick runs while the box is open.
        EndSession();
        ShowError(LoadStr(5260));
    } else {
        // A pressure that cannot be computed leaves the label as it was.
        const auto pressure =
            CountsToPressure(raw, r7tData.rawMin, r7tData.rawMax, r7tData.rangeMin, r7tData.rangeMax);
        if (pressure)
            ui->lMainCurPres->setText(FormatPressure(*pressure));
        if (withStates)
            ShowOutputStates(states);
        FeedTrend(pressure, withStates, states);
    }
    if (!withStates) {
        ui->lInfoOut1->setText(LoadStr(5610));
        ui->lInfoOut2->setText(LoadStr(5610));
    }
}

void TMainForm::ShowOutputStates(std::uint8_t state)
{
    const auto text = [](std::uint8_t nibble) {
        switch (OutputStateOf(nibble)) {
        case OutputState::Off: return QStringLiteral("OFF");
        case OutputState::On: return QStringLiteral("ON");
        case OutputState::NotAvailable: break;
        }
        return LoadStr(5560);
    };
    ui->lInfoOut1->setText(text(state & 0x0F));
    ui->lInfoOut2->setText(text(static_cast<std::uint8_t>(state >> 4)));
}
