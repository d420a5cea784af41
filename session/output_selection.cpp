// Choosing the output shown on the settings page, and the automatic read.
#include "shell/Main.h"

#include "i18n/string_table.h"

#include "ui_Main.h"

void TMainForm::rbSetSwitch1Click()
{
    if (session.Connected() && AutoRead())
        bSetReadClick();
    else
        ShowOutputSettings(OutputIndex::First());
    ui->bSetFactSettings->setText(LoadStr(5520));
}

void TMainForm::rbSetSwitch2Click()
{
    if (session.Connected() && AutoRead())
        bSetReadClick();
    else
        ShowOutputSettings(OutputIndex::Second());
    ui->bSetFactSettings->setText(LoadStr(5530));
}

void TMainForm::cbReadR7TAutoClick()
{
    if (AutoRead()) {
        bSetReadClick();
    } else {
        // Output 2 can then be chosen and edited even on a one-output sensor.
        ui->rbSetSwitch1->setEnabled(true);
        ui->rbSetSwitch2->setEnabled(true);
    }
}
