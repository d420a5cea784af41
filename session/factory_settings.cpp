// Restoring the factory settings of the selected output.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "ui_Main.h"

void TMainForm::bSetFactSettingsClick()
{
    const OutputIndex o = SelectedOutput();
    // Taken before the question, so the live status already stops while the box is open; the
    // release at the end runs whatever the answer.
    HoldForExchange();

    if (dialogs.WarningYesNo(this, LoadStr(5460), LoadStr(5450))) {
        BusyCursor busy;
        const Outcome reset = session.FactoryReset(o);
        ShowErrors(reset.messages);
        if (reset.ok()) {
            // Only on success are the page's fields refilled from the values the session now holds
            // for this output.
            ShowOutputSettings(o);
            statusFeedback->FactoryReset(o);
        }
    }

    ReleaseAfterExchange();
}
