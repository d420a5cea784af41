// Editing the settings page: switching function labels and the checks that
// run when a field is left.
#include "shell/Main.h"

void TMainForm::cbSetModeChange() {}
void TMainForm::cbSetModeExit() {}
void TMainForm::eSetSetpointExit() {}
void TMainForm::eSetResetpointExit() {}
void TMainForm::eSetSetDelayExit() {}
void TMainForm::eSetResetDelayExit() {}
