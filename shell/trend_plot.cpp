/*
 * Paints a given TrendScene: the pressure over time against the selected output's points, both
 * outputs' states in lanes below, shaded gaps and marked connection ends. SetScene replaces the
 * scene and schedules a repaint. Each paint works everything out afresh: colours from the palette,
 * the scale and margins from the font and widget size in MakeFrame, and the breaks in the trace
 * from the scene's gaps and disconnections. The layers go down in order, gaps under the grid, the
 * limits and pressure clipped to the plot, then the lanes and end marks. Layout hands out the same
 * geometry the paint uses.
 */
#include "shell/trend_plot.h"

#include "i18n/string_table.h"
#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"
#include "shell/core/colour_contrast.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Pixels kept free right of the plot; the newest time label reaches into them.
constexpr int kRight = 10;
// Space above each output lane.
constexpr int kLaneGap = 6;
// Intervals on the time axis, so five labels when there is room.
constexpr int kTimeTicks = 4;
// Lines and the labels drawn in their colours stand out at least this much.
constexpr double kMinimumContrast = 4.5;

QString SpanText(std::int64_t us)
{
    // Rounds to the nearest second: 90 400 000 µs gives 90 s and "-1:30"; zero gives "0:00"
    // without a sign.
    const std::int64_t s = (us + 500'000) / 1'000'000;
    return QStringLiteral("%1%2:%3").arg(s > 0 ? QStringLiteral("-") : QString()).arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

Rgb ToRgb(const QColor& c)
{
    // The alpha channel is dropped; contrast is judged on opaque colours.
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

} // namespace

CTrendPlot::CTrendPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trendPlot"));
    setAutoFillBackground(true);
    // The filled background is the same palette colour that ColorsFor measures contrast against.
    setBackgroundRole(QPalette::Base);
}

void CTrendPlot::SetScene(TrendScene scene)
{
    scene_ = std::move(scene);
    update();
}

TrendColors CTrendPlot::ColorsFor(const QPalette& palette)
{
    TrendColors c;
    c.background = palette.color(QPalette::Base);
    const Rgb base = ToRgb(c.background);
    // A base below 0.18 relative luminance counts as dark and gets the lighter set of line
    // colours.
    const bool dark = RelativeLuminance(base) < 0.18;
    const auto legible = [&base](const QColor& wanted) {
        // Each wanted colour goes through LegibleAgainst with a minimum contrast of 4.5 against
        // the base.
        const Rgb rgb = LegibleAgainst(ToRgb(wanted), base, kMinimumContrast);
        return QColor(rgb.r, rgb.g, rgb.b);
    };
    c.pressure = legible(dark ? QColor(0x7F, 0xB8, 0xFF) : QColor(0x1F, 0x4E, 0x9A));
    c.states = legible(dark ? QColor(0xB8, 0xC8, 0xE8) : QColor(0x33, 0x3F, 0x66));
    c.switchLine = legible(dark ? QColor(0xFF, 0x85, 0x85) : QColor(0xC0, 0x30, 0x30));
    c.resetLine = legible(dark ? QColor(0x66, 0xD9, 0x95) : QColor(0x1E, 0x7A, 0x48));
    c.end = legible(dark ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x6A, 0x6A, 0x6A));
    c.text = legible(palette.color(QPalette::Text));
    // The band and the gap shading are translucent and skip the contrast step.
    c.band = QColor(0xF0, 0xA0, 0x30, dark ? 60 : 70);
    c.gap = c.text;
    c.gap.setAlpha(dark ? 70 : 45);
    return c;
}

// The picture's geometry: where a time and a pressure (shown unit) go.
struct CTrendPlot::Frame {
    TrendLayout layout;
    int lane = 14;  // height of one output's step trace
    double low = 0.0;
    double high = 1.0;
    std::int64_t fromUs = 0;
    double spanUs = 1.0;

    const QRect& Plot() const { return layout.plot; }
    // Maps low to the plot's bottom edge and high to its top: on a 0 to 10 scale, 5 lands half the
    // plot's height above the bottom.
    double Y(double v) const { return Plot().bottom() - (v - low) / (high - low) * Plot().height(); }
    // fromUs maps to the left edge and fromUs + spanUs to the right edge.
    double X(std::int64_t t) const { return Plot().left() + (t - fromUs) / spanUs * Plot().width(); }
};

double CTrendPlot::Shown(double bar) const
{
    return ConvertPressure(bar, scene_.fromBar);
}

TrendLayout CTrendPlot::Layout() const
{
    return MakeFrame().layout;
}

CTrendPlot::Frame CTrendPlot::MakeFrame() const
{
    const TrendScene& s = scene_;
    const QFontMetrics fm(font());
    const int h = fm.height();
    Frame f;
    f.fromUs = s.fromUs;
    // At least 1 µs, so X never divides by zero for an empty window.
    f.spanUs = static_cast<double>(std::max<std::int64_t>(1, s.toUs - s.fromUs));

    // The scale: the sensor's range when known, else what the samples span.
    if (s.limits && s.limits->rangeMaxBar > s.limits->rangeMinBar) {
        f.low = Shown(s.limits->rangeMinBar);
        f.high = Shown(s.limits->rangeMaxBar);
    } else {
        bool any = false;
        for (const TrendSample& t : s.samples) {
            if (!t.pressureBar)
                continue;
            const double v = Shown(*t.pressureBar);
            f.low = any ? std::min(f.low, v) : v;
            f.high = any ? std::max(f.high, v) : v;
            any = true;
        }
        // A flat trace, such as a single sample at 3, is widened to 2 to 4 so that Y has a range;
        // with no samples at all the defaults 0 to 1 stay.
        if (f.high - f.low < 1e-9) {
            f.low -= 1.0;
            f.high += 1.0;
        }
    }

    // Top to bottom: the unit's row, half a tick label's height (the top
    // tick's label reaches up that far), the plot, the two output lanes,
    // the time labels.
    f.lane = std::max(14, h);
    // Example with a 16-pixel font: top 30, bottom 20, lanes 2·16 + 12 = 44, so a 300-pixel widget
    // leaves a 206-pixel plot.
    const int top = h + h / 2 + 6;
    const int bottom = h + 4;
    const int lanes = 2 * f.lane + 2 * kLaneGap;
    const int plotHeight = std::max(10, height() - top - bottom - lanes);
    TrendLayout& l = f.layout;
    // About one tick per two text heights: 206 / 32 + 1 gives 7, kept between 2 and 8.
    l.ticks = NiceTicks(f.low, f.high, std::clamp(plotHeight / (2 * h) + 1, 2, 8));

    // The left margin holds the widest tick label and the lanes' names.
    int labelWidth = fm.horizontalAdvance(tr("SA%1").arg(2));
    std::vector<QString> texts;
    for (double v : l.ticks.values) {
        texts.push_back(QString::fromStdString(FormatPressure(v, l.ticks.decimals)));
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(texts.back()));
    }
    const int left = labelWidth + 10;
    l.plot = QRect(left, top, std::max(10, width() - left - kRight), plotHeight);
    for (double v : l.ticks.values) {
        const int y = static_cast<int>(std::lround(f.Y(v)));
        // Each label box is centred on its tick and ends 6 pixels short of the plot.
        l.tickLabels.emplace_back(0, y - h / 2, left - 6, h);
    }
    l.unitLabel = QRect(4, 2, fm.horizontalAdvance(s.unit) + 2, h);
    return f;
}

std::vector<bool> CTrendPlot::Breaks() const
{
    const auto& samples = scene_.samples;
    std::vector<bool> breaks(samples.size(), false);
    std::size_t gap = 0;
    std::size_t end = 0;
    // Both cursors only move forward, so the samples, the gaps and the disconnections must each be
    // in ascending time. The first sample never breaks.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        while (gap < scene_.gaps.size() && scene_.gaps[gap].toUs < samples[i].timeUs)
            ++gap;
        // A gap breaks the trace at the sample whose time equals the gap's end exactly.
        if (gap < scene_.gaps.size() && scene_.gaps[gap].toUs == samples[i].timeUs)
            breaks[i] = true;
        while (end < scene_.disconnections.size() && scene_.disconnections[end] < samples[i].timeUs) {
            // An end at or after the previous sample and before this one breaks; ends before the
            // first sample are passed over without a break.
            if (scene_.disconnections[end] >= samples[i - 1].timeUs)
                breaks[i] = true;
            ++end;
        }
    }
    return breaks;
}

void CTrendPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TrendColors colours = ColorsFor(palette());
    const Frame f = MakeFrame();
    const std::vector<bool> breaks = Breaks();
    // The shading first, so the grid lines stay visible over it.
    DrawGaps(p, f, colours);
    DrawGrid(p, f, colours);
    p.save();
    // Limits and pressure beyond the scale are cut at the plot's edge instead of running into the
    // margins and lanes; the clip is lifted again for the lanes below.
    p.setClipRect(f.Plot());
    DrawLimits(p, f, colours);
    DrawPressure(p, f, colours, breaks);
    p.restore();
    DrawStates(p, f, colours, breaks);
    DrawEnds(p, f, colours);
    // The hint shows when the window holds no samples, even if older ones exist.
    if (scene_.samples.empty()) {
        p.setPen(colours.text);
        p.drawText(f.Plot(), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("Noch keine Messwerte – nach dem Verbinden erscheint hier der Druck."));
    }
}

void CTrendPlot::DrawGrid(QPainter& p, const Frame& f, const TrendColors& c) const
{
    const TrendScene& s = scene_;
    const TrendLayout& l = f.layout;
    const QFontMetrics fm(font());
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(l.plot);
    for (std::size_t i = 0; i < l.ticks.values.size(); ++i) {
        const double v = l.ticks.values[i];
        const double yy = f.Y(v);
        p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        p.drawLine(QPointF(l.plot.left(), yy), QPointF(l.plot.right(), yy));
        p.setPen(c.text);
        p.drawText(l.tickLabels[i], Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(FormatPressure(v, l.ticks.decimals)));
    }
    p.setPen(c.text);
    // On a narrow picture every second time, or only the ends, so that the
    // labels never run into each other.
    const int labelWidth = fm.horizontalAdvance(SpanText(s.toUs - s.fromUs)) + 8;
    int every = 1;
    // The step doubles until the labels fit: with a 200-pixel plot and 60-pixel labels, each label
    // would get 50 pixels, every second one 100, so 0, 2 and 4 are drawn.
    while (every < kTimeTicks && l.plot.width() * every / kTimeTicks < labelWidth)
        every *= 2;
    for (int i = 0; i <= kTimeTicks; i += every) {
        // The newest time ("0:00") ends at the picture's right edge.
        const int xx = l.plot.left() + l.plot.width() * i / kTimeTicks;
        const int y = height() - fm.height() - 2;
        // Inner labels are centred on their tick in an 80-pixel box; the last is right-aligned and
        // reaches into the right margin.
        const QRect box = i < kTimeTicks ? QRect(xx - 40, y, 80, fm.height())
                                         : QRect(xx - 80, y, 80 + kRight, fm.height());
        p.drawText(box, i < kTimeTicks ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter),
                   SpanText((s.toUs - s.fromUs) * (kTimeTicks - i) / kTimeTicks));
    }
    p.drawText(l.unitLabel, Qt::AlignLeft | Qt::AlignVCenter, s.unit);
    if (s.paused)
        p.drawText(QRect(l.plot.left(), l.unitLabel.top(), l.plot.width(), l.unitLabel.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tr("Angehalten"));
}

// Where no samples came (a question box open, the connection gone): shaded
// over the pressure and the output lanes, and named.
void CTrendPlot::DrawGaps(QPainter& p, const Frame& f, const TrendColors& c) const
{
    const QFontMetrics fm(font());
    const QRect& plot = f.Plot();
    // The shading also covers both output lanes below the plot.
    const int lanesBottom = plot.bottom() + 2 * (f.lane + kLaneGap);
    for (const TrendGap& g : scene_.gaps) {
        // Cut to the plot horizontally; a gap wholly outside it is skipped.
        const double from = std::max<double>(plot.left(), f.X(g.fromUs));
        const double to = std::min<double>(plot.right(), f.X(g.toUs));
        if (to <= from)
            continue;
        const QRectF area(from, plot.top(), to - from, lanesBottom - plot.top());
        p.fillRect(area, c.gap);
        // A translucent fill under a hatch in the same colour.
        p.fillRect(area, QBrush(c.gap, Qt::BDiagPattern));
        const QString text = tr("keine Daten");
        const int textWidth = fm.horizontalAdvance(text) + 4;
        p.setPen(c.text);
        // Horizontal when it fits across; else upright when the gap is at least a text line wide
        // and the plot tall enough; else no label.
        if (textWidth <= area.width()) {
            p.drawText(QRectF(from, plot.top() + plot.height() / 2.0 - fm.height(), to - from, 2.0 * fm.height()),
                       Qt::AlignCenter, text);
        } else if (fm.height() <= area.width() && textWidth <= plot.height()) {
            // A narrow gap is labelled upwards.
            p.save();
            p.translate(from + area.width() / 2.0, plot.top() + plot.height() / 2.0);
            // Turned about the gap's centre, so the text reads from bottom to top.
            p.rotate(-90);
            p.drawText(QRectF(-textWidth / 2.0, -fm.height() / 2.0, textWidth, fm.height()), Qt::AlignCenter, text);
            p.restore();
        }
    }
}

// The stored points of the selected output; for a window function the band between them.
void CTrendPlot::DrawLimits(QPainter& p, const Frame& f, const TrendColors& c) const
{
    const auto& l = scene_.limits;
    // Both points must be known; one alone draws nothing.
    if (!l || !l->switchBar || !l->resetBar)
        return;
    const QFontMetrics fm(font());
    const QRect& plot = f.Plot();
    const double a = f.Y(Shown(*l->switchBar));
    const double b = f.Y(Shown(*l->resetBar));
    if (l->window)
        p.fillRect(QRectF(plot.left(), std::min(a, b), plot.width(), std::abs(a - b)), c.band);
    p.setPen(QPen(c.switchLine, 1.5, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), a), QPointF(plot.right(), a));
    p.setPen(QPen(c.resetLine, 1.5, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), b), QPointF(plot.right(), b));
    // output counts from 0, so 0 is named SA1.
    const QString output = tr("SA%1").arg(l->output + 1) + QStringLiteral(" ");
    p.setPen(c.switchLine);
    // The switch point's label sits just above its line, the reset point's just below its own.
    p.drawText(QPointF(plot.left() + 4, a - 3), output + LoadStr(l->window ? 5590 : 5570));
    p.setPen(c.resetLine);
    p.drawText(QPointF(plot.left() + 4, b + fm.ascent() + 2), output + LoadStr(l->window ? 5600 : 5580));
}

// The pressure, broken where it is unknown, across gaps and where the
// connection ended.
void CTrendPlot::DrawPressure(QPainter& p, const Frame& f, const TrendColors& c,
                              const std::vector<bool>& breaks) const
{
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < scene_.samples.size(); ++i) {
        const TrendSample& t = scene_.samples[i];
        // Each break and each sample without a pressure starts a new subpath with moveTo, so no
        // line joins across them.
        if (breaks[i])
            drawing = false;
        if (!t.pressureBar) {
            drawing = false;
            continue;
        }
        const QPointF pt(f.X(t.timeUs), f.Y(Shown(*t.pressureBar)));
        if (drawing)
            path.lineTo(pt);
        else
            path.moveTo(pt);
        drawing = true;
    }
    p.setPen(QPen(c.pressure, 2));
    p.drawPath(path);
    // The newest value as a dot, so a lone first sample shows too.
    const TrendSample* last = scene_.samples.empty() ? nullptr : &scene_.samples.back();
    if (last && last->pressureBar) {
        p.setBrush(c.pressure);
        p.drawEllipse(QPointF(f.X(last->timeUs), f.Y(Shown(*last->pressureBar))), 3.0, 3.0);
        p.setBrush(Qt::NoBrush);
    }
}

// Both outputs' states as steps below the pressure: up while on.
void CTrendPlot::DrawStates(QPainter& p, const Frame& f, const TrendColors& c, const std::vector<bool>& breaks) const
{
    const QRect& plot = f.Plot();
    for (int o = 0; o < 2; ++o) {
        // Lane 0 starts kLaneGap below the plot, lane 1 one lane and one gap further down.
        const int top = plot.bottom() + kLaneGap + o * (f.lane + kLaneGap);
        const double up = top + 1;
        const double down = top + f.lane - 1;
        p.setPen(c.text);
        p.drawText(QRect(0, top, plot.left() - 6, f.lane), Qt::AlignRight | Qt::AlignVCenter, tr("SA%1").arg(o + 1));
        QPainterPath steps;
        bool drawing = false;
        double level = down;
        for (std::size_t i = 0; i < scene_.samples.size(); ++i) {
            const TrendSample& t = scene_.samples[i];
            if (breaks[i])
                drawing = false;
            // The low four bits hold output 1's state, the high four output 2's.
            const auto nibble = static_cast<std::uint8_t>(o == 0 ? t.states & 0x0F : t.states >> 4);
            const OutputState state = OutputStateOf(nibble);
            // A sample without states or with an unavailable output interrupts the steps, just as
            // a missing pressure interrupts the line.
            if (!t.withStates || state == OutputState::NotAvailable) {
                drawing = false;
                continue;
            }
            const double x = f.X(t.timeUs);
            const double now = state == OutputState::On ? up : down;
            if (drawing) {
                // A step: along the old level to the new time, then up or down. Off at x = 10 and
                // on at x = 20 draws from 10 to 20 at the low level, then rises at 20.
                steps.lineTo(x, level);
                steps.lineTo(x, now);
            } else {
                steps.moveTo(x, now);
            }
            level = now;
            drawing = true;
        }
        p.setPen(QPen(c.states, 1.5));
        p.drawPath(steps);
    }
}

// Where the connection ended: the trace before it stays, marked.
void CTrendPlot::DrawEnds(QPainter& p, const Frame& f, const TrendColors& c) const
{
    const QFontMetrics fm(font());
    const QRect& plot = f.Plot();
    for (std::int64_t end : scene_.disconnections) {
        // Only ends inside the shown window are marked.
        if (end < scene_.fromUs || end > scene_.toUs)
            continue;
        const double xx = f.X(end);
        p.setPen(QPen(c.end, 1.5, Qt::DashLine));
        p.drawLine(QPointF(xx, plot.top()), QPointF(xx, plot.bottom() + 2 * (f.lane + kLaneGap)));
        p.setPen(c.end);
        const QString text = tr("Verbindung getrennt");
        const int w = fm.horizontalAdvance(text);
        // The label sits left of the line, kept inside the plot; the max keeps the upper bound
        // from falling below the lower one when the plot is narrower than the text, as std::clamp
        // requires.
        const double left = std::clamp(xx - w - 4.0, static_cast<double>(plot.left()) + 2.0,
                                       std::max(plot.left() + 2.0, plot.right() - w - 2.0));
        p.drawText(QPointF(left, plot.top() + fm.ascent() + 2), text);
    }
}
