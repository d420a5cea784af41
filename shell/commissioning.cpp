// What helps a technician commission a sensor beyond the settings
// themselves: the status bar's account of the connection and the live trend.
#include "shell/Main.h"

#include "clock/clock.h"
#include "i18n/string_table.h"
#include "report/settings_report.h"
#include "session/core/pressure_units.h"
#include "session/core/sensor_identity.h"
#include "session/core/type_name.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "shell/trend_panel.h"

#include "ui_Main.h"

#include <QComboBox>
#include <QTabBar>
#include <QPushButton>

namespace {

std::optional<double> PointBar(std::uint16_t counts, const t_R7TDATA& d)
{
    return CountsToPressure(counts, d.rawMin, d.rawMax, d.rangeMinBar, d.rangeMaxBar);
}

} // namespace

void TMainForm::SetUpCommissioning()
{
    CTrendPanel* trend = ui->gbTrend;
    trend->SetDialogs(&dialogs);
    // The page tabs take the focus through their tab bar, which must sit in
    // the keyboard order itself, between auto-read and the first output.
    QWidget::setTabOrder(ui->cbReadR7TAuto, ui->PageControl1->tabBar());
    QWidget::setTabOrder(ui->PageControl1->tabBar(), ui->rbSetSwitch1);
    // The trend's controls come after the settings buttons.
    QWidget::setTabOrder(ui->bSetFactSettings, trend->spanChoice);
    QWidget::setTabOrder(trend->spanChoice, trend->pauseButton);
    QWidget::setTabOrder(trend->pauseButton, trend->csvButton);
    QWidget::setTabOrder(trend->csvButton, trend->pngButton);
    UpdateTrendContext();
    connect(ui->Bericht1, &QAction::triggered, this, [this] { Bericht1Click(); });
    ui->Bericht1->setEnabled(false);
}

void TMainForm::SessionChanged()
{
    if (connected != 0) {
        statusFeedback->Connected(QString::fromStdString(DeviceTypeName(r7tData.deviceType)),
                                  QString::fromStdString(r7tData.serialText));
    } else {
        statusFeedback->Disconnected();
        ui->gbTrend->MarkDisconnected(clock.NowUs());
    }
    // The report reads the sensor, so it needs a session.
    ui->Bericht1->setEnabled(connected != 0);
    UpdateTrendContext();
}

void TMainForm::ShowCloseRefused()
{
    statusFeedback->CloseRefused();
}

void TMainForm::FeedTrend(std::optional<double> pressure, bool withStates, std::uint8_t states)
{
    TrendSample sample;
    sample.timeUs = clock.NowUs();
    if (pressure)
        sample.pressureBar = ConvertPressure(*pressure, ConversionBetween(currentUnit.toStdString(), "bar"));
    sample.withStates = withStates;
    sample.states = states;
    UpdateTrendContext();
    ui->gbTrend->Add(sample);
}

void TMainForm::UpdateTrendContext()
{
    std::optional<TrendLimits> limits;
    if (connected != 0 && r7tData.rawMax != r7tData.rawMin) {
        TrendLimits l;
        l.rangeMinBar = r7tData.rangeMinBar;
        l.rangeMaxBar = r7tData.rangeMaxBar;
        l.output = SelectedOutput();
        const RawSwitchSettings& raw = r7tData.rawSettings[static_cast<std::size_t>(l.output)];
        if (raw.mode <= 3) {
            l.window = raw.mode >= 2;
            l.switchBar = PointBar(raw.switchPoint, r7tData);
            l.resetBar = PointBar(raw.resetPoint, r7tData);
        }
        limits = l;
    }
    ui->gbTrend->SetContext(currentUnit, limits);
}

void TMainForm::Bericht1Click()
{
    if (connected == 0)
        return;
    FileDialogOptions options;
    options.caption = tr("Bericht speichern");
    options.filter = tr("PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*");
    options.defaultSuffix = QStringLiteral("pdf");
    const QString path = dialogs.SaveFile(this, options);
    if (path.isEmpty())
        return;

    BusyCursor busy;
    HoldForExchange();
    // The settings as the sensor holds them now, not as the page shows them.
    if (ReadOutputBlock(0) != 0 || ReadOutputBlock(1) != 0) {
        ShowError(LoadStr(5230) + kProductName + QStringLiteral("."));
    } else {
        const SettingsReport report =
            CSettingsReport::Make(r7tData, currentUnit, decimals, QDateTime::currentDateTime());
        if (CSettingsReport::WritePdf(report, path))
            statusFeedback->ReportSaved(path);
        else
            ShowError(tr("Der Bericht konnte nicht gespeichert werden:\n%1").arg(path));
    }
    ReleaseAfterExchange();
    UpdateTrendContext();
}
