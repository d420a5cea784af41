// What helps a technician commission a sensor beyond the settings
// themselves: the status bar's account of the connection, the live trend and
// the settings report. All of it reads the sensor session, not the widgets.
#include "shell/Main.h"

#include "clock/clock.h"
#include "i18n/string_table.h"
#include "report/settings_report.h"
#include "session/core/pressure.h"
#include "session/core/switch_block.h"
#include "session/core/sensor_identity.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "shell/trend_panel.h"

#include "ui_Main.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>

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
    const bool connected = session.Connected();
    if (connected) {
        const t_R7TDATA& data = session.Data();
        statusFeedback->Connected(QString::fromStdString(TypeCodeText(data.deviceType)),
                                  QString::fromStdString(data.serialText),
                                  QString::fromStdString(session.AdapterSerial()));
    } else {
        statusFeedback->Disconnected();
        ui->gbTrend->MarkDisconnected(clock.NowUs());
    }
    // The report reads the sensor, so it needs a session.
    ui->Bericht1->setEnabled(connected);
    ExplainControls();
    UpdateTrendContext();
}

void TMainForm::ShowCloseRefused()
{
    statusFeedback->CloseRefused();
}

void TMainForm::FeedTrend(const LiveSample& live)
{
    TrendSample sample;
    sample.timeUs = clock.NowUs();
    if (live.pressure)
        sample.pressureBar = ConvertPressure(*live.pressure, ConversionBetween(session.Unit(), PressureUnit::Bar));
    sample.withStates = live.withStates;
    sample.states = live.states;
    UpdateTrendContext();
    ui->gbTrend->Add(sample);
}

void TMainForm::UpdateTrendContext()
{
    std::optional<TrendLimits> limits;
    const t_R7TDATA& d = session.Data();
    if (session.Connected() && d.rawMax != d.rawMin) {
        TrendLimits l;
        l.rangeMinBar = d.rangeMinBar;
        l.rangeMaxBar = d.rangeMaxBar;
        const OutputIndex o = SelectedOutput();
        l.output = static_cast<int>(o.Slot());
        const RawSwitchSettings& raw = d.rawSettings[o.Slot()];
        if (ModeListIndex(raw.mode) > 0) {
            const auto bar = [&d](std::uint16_t counts) {
                return CountsToPressure(counts, d.rawMin, d.rawMax, d.rangeMinBar, d.rangeMaxBar);
            };
            l.window = IsWindowMode(raw.mode);
            l.switchBar = bar(raw.switchPoint);
            l.resetBar = bar(raw.resetPoint);
        }
        limits = l;
    }
    ui->gbTrend->SetContext(session.Unit(), limits);
}

void TMainForm::Bericht1Click()
{
    if (!session.Connected())
        return;
    FileDialogOptions options;
    options.caption = tr("Bericht speichern");
    options.filter = tr("PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*");
    options.defaultSuffix = QStringLiteral("pdf");
    const QString folder = reportFolder.isEmpty() ? QDir::homePath() : reportFolder;
    options.directory = QDir(folder).filePath(
        CSettingsReport::ProposedFileName(QString::fromStdString(session.Data().serialText), QDate::currentDate()));
    const QString path = dialogs.SaveFile(this, options);
    if (path.isEmpty())
        return;
    reportFolder = QFileInfo(path).absolutePath();

    BusyCursor busy;
    HoldForExchange();
    // The settings as the sensor holds them now, not as the page shows them.
    const Outcome read = session.ReadImage();
    ShowErrors(read.messages);
    if (read.ok()) {
        SettingsReport report =
            CSettingsReport::Make(session.Data(), session.Unit(), session.Decimals(), QDateTime::currentDateTime());
        report.simulated = provider.simulator != nullptr;
        if (QString reason; CSettingsReport::WritePdf(report, path, &reason))
            statusFeedback->ReportSaved(path);
        else
            ShowError(CSettingsReport::WriteFailedText(path) + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
    }
    ReleaseAfterExchange();
    UpdateTrendContext();
}
