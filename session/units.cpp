// Switching the displayed pressure unit between bar and psi.
#include "shell/Main.h"

void TMainForm::cbSetUnitChange() {}
