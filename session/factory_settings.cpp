// Restoring the factory settings of one output.
#include "shell/Main.h"

void TMainForm::bSetFactSettingsClick() {}
