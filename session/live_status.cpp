// The live status: current pressure and output states, every 300 ms.
#include "shell/Main.h"

#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "session/core/sensor_identity.h"

#include "ui_Main.h"

void TMainForm::Timer1Timer()
{
    const LiveOutcome live = session.ReadLive();
    if (!live.ok()) {
        // EndSession stops the timer first, so no tick runs while the box is open.
        EndSession();
        ShowErrors(live.messages);
    } else {
        // A pressure that cannot be computed leaves the label as it was.
        if (live.sample.pressure)
            ui->lMainCurPres->setText(FormatPressure(*live.sample.pressure));
        if (live.sample.withStates)
            ShowOutputStates(live.sample.states);
        FeedTrend(live.sample);
    }
    if (!live.sample.withStates) {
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
