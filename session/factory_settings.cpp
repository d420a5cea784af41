// Restoring the factory settings of the selected output.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "ui_Main.h"

void TMainForm::bSetFactSettingsClick()
{
    const int o = SelectedOutput();
    HoldForExchange();

    if (dialogs.WarningYesNo(this, LoadStr(5460), LoadStr(5450))) {
        BusyCursor busy;
        // The factory block goes into the output's sensor image and is
        // written back as it is: no range, distance or delay checks, and a
        // single checksum update.
        if (ReadOutputBlock(100 + o) != 0) {
            ShowError(LoadStr(5480));
        } else if (WriteOutputSettings(o) != 0) {
            ShowError(LoadStr(5470));
        } else {
            RawToSettings(o);
            ShowOutputSettings(o);
            statusFeedback->FactoryReset(o);
        }
    }

    ReleaseAfterExchange();
}
