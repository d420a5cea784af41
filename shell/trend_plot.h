#pragma once
// The picture of the live trend: the pressure over the chosen span against
// the selected output's stored points (for a window function the band
// between them), both outputs' states as steps below, and a mark where the
// connection ended. It draws what it is given and keeps no history itself.
#include "shell/core/trend_buffer.h"

#include <QString>
#include <QWidget>

class QPainter;

#include <optional>
#include <vector>

// What the sensor says about the picture's scale and lines, in bar.
struct TrendLimits {
    double rangeMinBar = 0.0;
    double rangeMaxBar = 0.0;
    int output = 0;  // whose points are drawn: 0 = output 1
    bool window = false;
    std::optional<double> switchBar;  // upper limit for a window function
    std::optional<double> resetBar;   // lower limit for a window function
};

struct TrendScene {
    std::vector<TrendSample> samples;
    std::vector<std::int64_t> disconnections;
    std::int64_t fromUs = 0;
    std::int64_t toUs = 0;
    QString unit;
    UnitConversion fromBar = UnitConversion::None;
    int decimals = 1;
    std::optional<TrendLimits> limits;
    bool paused = false;
};

class CTrendPlot final : public QWidget {
    Q_OBJECT

public:
    explicit CTrendPlot(QWidget* parent = nullptr);
    void SetScene(TrendScene scene);
    const TrendScene& Scene() const { return scene_; }
    QSize minimumSizeHint() const override { return {240, 150}; }
    QSize sizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame;
    Frame MakeFrame() const;
    double Shown(double bar) const;
    void DrawGrid(QPainter& p, const Frame& f) const;
    void DrawLimits(QPainter& p, const Frame& f) const;
    void DrawPressure(QPainter& p, const Frame& f) const;
    void DrawStates(QPainter& p, const Frame& f) const;
    void DrawEnds(QPainter& p, const Frame& f) const;

    TrendScene scene_;
};
