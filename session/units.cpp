// Switching the displayed pressure unit between bar and psi.
#include "shell/Main.h"

#include "ui_Main.h"

void TMainForm::cbSetUnitChange()
{
    const QString newText = ui->cbSetUnit->currentText();
    const std::optional<PressureUnit> to = UnitFromName(newText.toStdString());
    if (!to)
        return;
    const OutputIndex e = SelectedOutput();
    // The points of the page are taken from its fields, typed text included.
    const std::string switchText = ui->eSetSetpoint->text().toStdString();
    const std::string resetText = ui->eSetResetpoint->text().toStdString();
    ShowErrors(session.ChangeUnit(*to, e, &switchText, &resetText));

    ShowOutputSettings(e);
    ui->lSetUnit->setText(newText);
    ui->lMainPresUnit->setText(newText);
    ui->lMainPresUnitCur->setText(newText);
    if (session.Connected())
        ui->lMainPresRange->setText(QString::fromStdString(session.RangeText(RangeSpelling::AfterUnitSwitch)));
    UpdateTrendContext();
}
