// Switching the interface language while the program runs.
#include "shell/Main.h"

#include <QEvent>

void TMainForm::Deutsch1Click() {}
void TMainForm::Deutsch2Click() {}

QTranslator* TMainForm::LoadNewResourceModule(std::uint32_t /*localeId*/)
{
    return nullptr;
}

void TMainForm::ReinitializeForms() {}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
}
