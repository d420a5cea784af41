// Saving and loading preset files (*.ycnf).
#include "shell/Main.h"

void TMainForm::Oeffnen1Click() {}
void TMainForm::Speichern1Click() {}
