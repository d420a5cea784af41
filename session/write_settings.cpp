// "Schreibe Einstellungen": checks, conversion to counts, write and commit.
#include "shell/Main.h"

void TMainForm::bSetWriteClick() {}

void TMainForm::SettingsToRaw(int /*output*/) {}

std::uint16_t TMainForm::WriteOutputSettings(int /*output*/)
{
    return 0;
}
