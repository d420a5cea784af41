// Keeping the held values in step while the user edits the settings page:
// the switching function and the focus-lost checks of the four fields.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "session/core/parse_number.h"
#include "ui_Main.h"

#include <cmath>

namespace {

// Shown once per leave for text that is not a number.
void NotNumeric(TMainForm& w, const QString& text)
{
    w.ShowError(text + LoadStr(5541));
}

void PointExit(TMainForm& w, QLineEdit* field, double SwitchSettings::*point)
{
    const QString text = field->text();
    if (text.isEmpty())
        return;
    SwitchSettings& s = w.session.Settings(w.SelectedOutput());
    double v = 0.0;
    if (ParseNumber(text.toStdString(), v, true) == 0)
        s.*point = v;
    else
        NotNumeric(w, text);
    field->setText(QString::fromStdString(w.session.PointText(s.*point)));
}

void DelayExit(TMainForm& w, QLineEdit* field, std::uint16_t SwitchSettings::*delay)
{
    const QString text = field->text();
    if (text.isEmpty())
        return;
    SwitchSettings& s = w.session.Settings(w.SelectedOutput());
    double v = 0.0;
    // 65536 ms or more does not fit the 16-bit delay: refused like any other
    // unusable text rather than stored wrapped around.
    if (ParseNumber(text.toStdString(), v, false) == 0 && v < 65536.0)
        s.*delay = static_cast<std::uint16_t>(std::trunc(v));
    else
        NotNumeric(w, text);
    field->setText(QString::fromStdString(SensorSession::DelayText(s.*delay)));
}

} // namespace

void TMainForm::cbSetModeChange()
{
    const int entry = ui->cbSetMode->currentIndex();
    ShowPointNames(entry == 3 || entry == 4);
}

void TMainForm::cbSetModeExit()
{
    if (ui->cbSetMode->currentText().isEmpty())
        return;
    session.Settings(SelectedOutput()).mode =
        static_cast<std::uint8_t>(ui->cbSetMode->currentIndex() - 1);
}

void TMainForm::eSetSetpointExit()
{
    PointExit(*this, ui->eSetSetpoint, &SwitchSettings::switchPoint);
}

void TMainForm::eSetResetpointExit()
{
    PointExit(*this, ui->eSetResetpoint, &SwitchSettings::resetPoint);
}

void TMainForm::eSetSetDelayExit()
{
    DelayExit(*this, ui->eSetSetDelay, &SwitchSettings::switchDelay);
}

void TMainForm::eSetResetDelayExit()
{
    DelayExit(*this, ui->eSetResetDelay, &SwitchSettings::resetDelay);
}
