// Switching the displayed pressure unit between bar and psi.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "session/core/parse_number.h"
#include "session/core/pressure_units.h"
#include "ui_Main.h"

namespace {

// A point of the selected output is taken from its field, so text typed but
// not yet checked is converted too, at the precision it shows.
void ConvertFieldPoint(TMainForm& w, const QLineEdit* field, double& point, UnitConversion c)
{
    const QString text = field->text();
    if (text.isEmpty()) {
        point = kNoPoint;
        return;
    }
    double v = 0.0;
    if (ParseNumber(text.toStdString(), v, true) == 0) {
        point = ConvertPressure(v, c);
        return;
    }
    w.ShowError(text + LoadStr(5540) + kProductName + LoadStr(5401));
    // The held value stays, but in the new unit like every other point.
    point = ConvertPoint(point, c);
}

} // namespace

void TMainForm::cbSetUnitChange()
{
    const int e = SelectedOutput();
    const auto ie = static_cast<std::size_t>(e);
    const auto jf = static_cast<std::size_t>(1 - e);
    const QString newUnit = ui->cbSetUnit->currentText();
    const UnitConversion c = ConversionBetween(currentUnit.toStdString(), newUnit.toStdString());

    if (c != UnitConversion::None) {
        // The range is derived from the bar values each time, so switching
        // back and forth never drifts.
        if (c == UnitConversion::BarToPsi) {
            r7tData.rangeMin = ConvertPressure(r7tData.rangeMinBar, c);
            r7tData.rangeMax = ConvertPressure(r7tData.rangeMaxBar, c);
        } else {
            r7tData.rangeMin = r7tData.rangeMinBar;
            r7tData.rangeMax = r7tData.rangeMaxBar;
        }
        ConvertFieldPoint(*this, ui->eSetSetpoint, settings[ie].switchPoint, c);
        ConvertFieldPoint(*this, ui->eSetResetpoint, settings[ie].resetPoint, c);
        settings[jf].switchPoint = ConvertPoint(settings[jf].switchPoint, c);
        settings[jf].resetPoint = ConvertPoint(settings[jf].resetPoint, c);
    }

    ShowOutputSettings(e);
    currentUnit = newUnit;
    ui->lSetUnit->setText(newUnit);
    ui->lMainPresUnit->setText(newUnit);
    ui->lMainPresUnitCur->setText(newUnit);
    if (connected == 1) {
        ui->lMainPresRange->setText(FormatPressure(r7tData.rangeMin) + QStringLiteral("...")
                                    + FormatPressure(r7tData.rangeMax));
    }
    UpdateTrendContext();
}
