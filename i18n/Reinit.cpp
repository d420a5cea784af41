// Switching the interface language while the program runs: the menu
// handlers, loading a language module and re-reading the open windows.
#include "shell/Main.h"

#include "i18n/LanguageModule.h"
#include "i18n/core/module_path.h"
#include "i18n/string_table.h"

#include "ui_Main.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Re-applies the translated texts of every open window in place, in the
// order the application lists its windows: each window gets a
// language-change event at once and passes it to its controls. Windows
// owned by another window get it through their owner. Field contents and
// control states stay as they are.
void RetranslateOpenWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->parentWidget() != nullptr || window->windowType() == Qt::Desktop)
            continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

} // namespace

void TMainForm::Deutsch1Click()
{
    if (LoadNewResourceModule(kLocaleEnglish) != nullptr)
        ReinitializeForms();
    RefreshTexts();
}

void TMainForm::Deutsch2Click()
{
    if (LoadNewResourceModule(kLocaleGerman) != nullptr)
        ReinitializeForms();
    RefreshTexts();
}

QTranslator* TMainForm::LoadNewResourceModule(std::uint32_t localeId)
{
    return CLanguageModules::Instance().Load(localeId);
}

void TMainForm::ReinitializeForms()
{
    RetranslateOpenWindows();
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts, read again in the new language. Field
        // contents, selections and check states are not part of them.
        ui->retranslateUi(this);
        // Texts the window composes at run time, from its present state;
        // a language switch follows this with RefreshTexts.
        ui->bMainConnect->setText(session.Connected() ? LoadStr(5500) : LoadStr(5490) + kProductName);
        ui->bSetFactSettings->setText(LoadStr(SelectedOutput() == OutputIndex::First() ? 5520 : 5530));
        // The point labels name the chosen switching function's points.
        cbSetModeChange();
        SetRunTimeTexts();
    }
    QMainWindow::changeEvent(event);
}
