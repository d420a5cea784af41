#pragma once
// The live trend on the settings page: the picture, the span to show (1, 5
// or 15 minutes), pause, and export of the shown data as CSV and of the
// picture as PNG. It is fed one sample per live-status tick and remembers
// the last hour.
#include "shell/core/trend_buffer.h"
#include "shell/trend_plot.h"

#include <QGroupBox>

#include <optional>

class IDialogs;
class QComboBox;
class QPushButton;

class CTrendPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit CTrendPanel(QWidget* parent = nullptr);
    // Where the export asks for a file name and reports a failure.
    void SetDialogs(IDialogs* dialogs) { dialogs_ = dialogs; }

    void Add(const TrendSample& sample);
    void MarkDisconnected(std::int64_t timeUs);
    // The displayed unit and the selected output's stored points; without
    // limits (no sensor) the last known ones stay.
    void SetContext(PressureUnit unit, const std::optional<TrendLimits>& limits);

    int SpanMinutes() const;
    bool Paused() const { return pausedAt_.has_value(); }
    const CTrendBuffer& Buffer() const { return buffer_; }
    const TrendScene& Scene() const { return plot_->Scene(); }
    CTrendPlot* Plot() const { return plot_; }

    // The shown samples and the picture, written to a file; false on failure.
    bool WriteCsv(const QString& path) const;
    bool WritePng(const QString& path) const;

    QComboBox* spanChoice = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* pngButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    void Redraw();
    void TogglePause(bool on);
    void ExportCsv();
    void ExportPng();
    void ReportWriteFailure(const QString& path);

    CTrendPlot* plot_ = nullptr;
    IDialogs* dialogs_ = nullptr;
    CTrendBuffer buffer_;
    PressureUnit unit_ = PressureUnit::Bar;
    std::optional<TrendLimits> limits_;
    std::optional<std::int64_t> pausedAt_;
};
