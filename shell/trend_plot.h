#pragma once
// The picture of the live trend: the pressure over the chosen span against
// the selected output's stored points (for a window function the band
// between them), both outputs' states as steps below, and a mark where the
// connection ended. It draws what it is given and keeps no history itself.
#include "shell/core/trend_buffer.h"
#include "shell/core/trend_scale.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;
class QPalette;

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
    // Stretches without samples: no line crosses them, they are shaded.
    std::vector<TrendGap> gaps;
};

// The picture's colours, from the palette: the lines chosen for a light or
// a dark background and each made to stand out at least 3:1 against it.
struct TrendColors {
    QColor background;
    QColor pressure;
    QColor states;
    QColor switchLine;
    QColor resetLine;
    QColor band;
    QColor end;
    QColor gap;
    QColor text;
};

// Where the picture puts its parts, in widget pixels.
struct TrendLayout {
    QRect plot;
    QRect unitLabel;
    TrendTicks ticks;
    std::vector<QRect> tickLabels;  // one per tick, low to high
};

class CTrendPlot final : public QWidget {
    Q_OBJECT

public:
    explicit CTrendPlot(QWidget* parent = nullptr);
    void SetScene(TrendScene scene);
    const TrendScene& Scene() const { return scene_; }
    TrendLayout Layout() const;
    static TrendColors ColorsFor(const QPalette& palette);
    QSize minimumSizeHint() const override { return {240, 150}; }
    QSize sizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame;
    Frame MakeFrame() const;
    double Shown(double bar) const;
    // Whether the trace breaks before the sample at each index: a gap or
    // the end of a connection lies between it and the one before.
    std::vector<bool> Breaks() const;
    void DrawGrid(QPainter& p, const Frame& f, const TrendColors& c) const;
    void DrawGaps(QPainter& p, const Frame& f, const TrendColors& c) const;
    void DrawLimits(QPainter& p, const Frame& f, const TrendColors& c) const;
    void DrawPressure(QPainter& p, const Frame& f, const TrendColors& c, const std::vector<bool>& breaks) const;
    void DrawStates(QPainter& p, const Frame& f, const TrendColors& c, const std::vector<bool>& breaks) const;
    void DrawEnds(QPainter& p, const Frame& f, const TrendColors& c) const;

    TrendScene scene_;
};
