#include "shell/trend_plot.h"

#include "i18n/string_table.h"
#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeft = 56;     // room for the pressure labels
constexpr int kRight = 10;
constexpr int kTop = 18;
constexpr int kLane = 14;     // height of one output's step trace
constexpr int kLaneGap = 6;
constexpr int kBottom = 18;   // room for the time labels
constexpr int kTicks = 4;

const QColor kPressureColor(0x1F, 0x4E, 0x9A);
const QColor kSwitchColor(0xC0, 0x30, 0x30);
const QColor kResetColor(0x20, 0x80, 0x50);
const QColor kBandColor(0xF0, 0xA0, 0x30, 70);
const QColor kEndColor(0x80, 0x80, 0x80);

QString SpanText(std::int64_t us)
{
    const std::int64_t s = (us + 500'000) / 1'000'000;
    return QStringLiteral("%1%2:%3").arg(s > 0 ? QStringLiteral("-") : QString()).arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CTrendPlot::CTrendPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trendPlot"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void CTrendPlot::SetScene(TrendScene scene)
{
    scene_ = std::move(scene);
    update();
}

// The picture's geometry: where a time and a pressure (shown unit) go.
struct CTrendPlot::Frame {
    QRect plot;
    double low = 0.0;
    double high = 1.0;
    std::int64_t fromUs = 0;
    double spanUs = 1.0;

    double Y(double v) const { return plot.bottom() - (v - low) / (high - low) * plot.height(); }
    double X(std::int64_t t) const { return plot.left() + (t - fromUs) / spanUs * plot.width(); }
};

double CTrendPlot::Shown(double bar) const
{
    return ConvertPressure(bar, scene_.fromBar);
}

CTrendPlot::Frame CTrendPlot::MakeFrame() const
{
    const TrendScene& s = scene_;
    Frame f;
    const int lanesHeight = 2 * kLane + 2 * kLaneGap;
    f.plot = QRect(kLeft, kTop, std::max(10, width() - kLeft - kRight),
                   std::max(10, height() - kTop - kBottom - lanesHeight));
    f.fromUs = s.fromUs;
    f.spanUs = static_cast<double>(std::max<std::int64_t>(1, s.toUs - s.fromUs));
    // The scale: the sensor's range when known, else what the samples span.
    if (s.limits && s.limits->rangeMaxBar > s.limits->rangeMinBar) {
        f.low = Shown(s.limits->rangeMinBar);
        f.high = Shown(s.limits->rangeMaxBar);
        return f;
    }
    bool any = false;
    for (const TrendSample& t : s.samples) {
        if (!t.pressureBar)
            continue;
        const double v = Shown(*t.pressureBar);
        f.low = any ? std::min(f.low, v) : v;
        f.high = any ? std::max(f.high, v) : v;
        any = true;
    }
    if (f.high - f.low < 1e-9) {
        f.low -= 1.0;
        f.high += 1.0;
    }
    return f;
}

void CTrendPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f = MakeFrame();
    DrawGrid(p, f);
    p.save();
    p.setClipRect(f.plot);
    DrawLimits(p, f);
    DrawPressure(p, f);
    p.restore();
    DrawStates(p, f);
    DrawEnds(p, f);
    if (scene_.samples.empty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(f.plot, Qt::AlignCenter | Qt::TextWordWrap,
                   tr("Noch keine Messwerte – nach dem Verbinden erscheint hier der Druck."));
    }
}

void CTrendPlot::DrawGrid(QPainter& p, const Frame& f) const
{
    const TrendScene& s = scene_;
    const QFontMetrics fm(font());
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(f.plot);
    for (int i = 0; i <= kTicks; ++i) {
        const double v = f.low + (f.high - f.low) * i / kTicks;
        const int yy = static_cast<int>(f.Y(v));
        p.setPen(QPen(palette().color(QPalette::Midlight), 1, Qt::DotLine));
        p.drawLine(f.plot.left(), yy, f.plot.right(), yy);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(0, yy - fm.height() / 2, kLeft - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(FormatPressure(v, s.decimals)));
        // The newest time ("0:00") ends at the picture's right edge.
        const int xx = f.plot.left() + f.plot.width() * i / kTicks;
        const QRect box = i < kTicks ? QRect(xx - 40, height() - kBottom, 80, kBottom)
                                     : QRect(xx - 80, height() - kBottom, 80 + kRight, kBottom);
        p.drawText(box, i < kTicks ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter),
                   SpanText((s.toUs - s.fromUs) * (kTicks - i) / kTicks));
    }
    p.drawText(QRect(4, 0, kLeft + 100, kTop), Qt::AlignLeft | Qt::AlignVCenter, s.unit);
    if (s.paused)
        p.drawText(QRect(f.plot.left(), 0, f.plot.width(), kTop), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Angehalten"));
}

// The stored points of the selected output; for a window function the band between them.
void CTrendPlot::DrawLimits(QPainter& p, const Frame& f) const
{
    const auto& l = scene_.limits;
    if (!l || !l->switchBar || !l->resetBar)
        return;
    const QFontMetrics fm(font());
    const double a = f.Y(Shown(*l->switchBar));
    const double b = f.Y(Shown(*l->resetBar));
    if (l->window)
        p.fillRect(QRectF(f.plot.left(), std::min(a, b), f.plot.width(), std::abs(a - b)), kBandColor);
    p.setPen(QPen(kSwitchColor, 1.5, Qt::DashLine));
    p.drawLine(QPointF(f.plot.left(), a), QPointF(f.plot.right(), a));
    p.setPen(QPen(kResetColor, 1.5, Qt::DashLine));
    p.drawLine(QPointF(f.plot.left(), b), QPointF(f.plot.right(), b));
    const QString output = tr("SA%1").arg(l->output + 1) + QStringLiteral(" ");
    p.setPen(kSwitchColor);
    p.drawText(QPointF(f.plot.left() + 4, a - 3), output + LoadStr(l->window ? 5590 : 5570));
    p.setPen(kResetColor);
    p.drawText(QPointF(f.plot.left() + 4, b + fm.ascent() + 2), output + LoadStr(l->window ? 5600 : 5580));
}

// The pressure, broken where it is unknown and where the connection ended.
void CTrendPlot::DrawPressure(QPainter& p, const Frame& f) const
{
    QPainterPath path;
    bool drawing = false;
    std::size_t nextEnd = 0;
    for (const TrendSample& t : scene_.samples) {
        while (nextEnd < scene_.disconnections.size() && scene_.disconnections[nextEnd] < t.timeUs) {
            drawing = false;
            ++nextEnd;
        }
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
    p.setPen(QPen(kPressureColor, 2));
    p.drawPath(path);
    // The newest value as a dot, so a lone first sample shows too.
    const TrendSample* last = scene_.samples.empty() ? nullptr : &scene_.samples.back();
    if (last && last->pressureBar) {
        p.setBrush(kPressureColor);
        p.drawEllipse(QPointF(f.X(last->timeUs), f.Y(Shown(*last->pressureBar))), 3.0, 3.0);
        p.setBrush(Qt::NoBrush);
    }
}

// Both outputs' states as steps below the pressure: up while on.
void CTrendPlot::DrawStates(QPainter& p, const Frame& f) const
{
    for (int o = 0; o < 2; ++o) {
        const int top = f.plot.bottom() + kLaneGap + o * (kLane + kLaneGap);
        const double up = top + 1;
        const double down = top + kLane - 1;
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(0, top, kLeft - 4, kLane), Qt::AlignRight | Qt::AlignVCenter, tr("SA%1").arg(o + 1));
        QPainterPath steps;
        bool drawing = false;
        double level = down;
        for (const TrendSample& t : scene_.samples) {
            const auto nibble = static_cast<std::uint8_t>(o == 0 ? t.states & 0x0F : t.states >> 4);
            const OutputState state = OutputStateOf(nibble);
            if (!t.withStates || state == OutputState::NotAvailable) {
                drawing = false;
                continue;
            }
            const double x = f.X(t.timeUs);
            const double now = state == OutputState::On ? up : down;
            if (drawing) {
                steps.lineTo(x, level);
                steps.lineTo(x, now);
            } else {
                steps.moveTo(x, now);
            }
            level = now;
            drawing = true;
        }
        p.setPen(QPen(kPressureColor.darker(120), 1.5));
        p.drawPath(steps);
    }
}

// Where the connection ended: the trace before it stays, marked.
void CTrendPlot::DrawEnds(QPainter& p, const Frame& f) const
{
    const QFontMetrics fm(font());
    for (std::int64_t end : scene_.disconnections) {
        if (end < scene_.fromUs || end > scene_.toUs)
            continue;
        const double xx = f.X(end);
        p.setPen(QPen(kEndColor, 1.5, Qt::DashLine));
        p.drawLine(QPointF(xx, f.plot.top()), QPointF(xx, height() - kBottom));
        p.setPen(kEndColor);
        const QString text = tr("Verbindung getrennt");
        const int w = fm.horizontalAdvance(text);
        const double left = std::clamp(xx - w - 4.0, static_cast<double>(f.plot.left()) + 2.0,
                                       std::max(f.plot.left() + 2.0, f.plot.right() - w - 2.0));
        p.drawText(QPointF(left, f.plot.top() + fm.ascent() + 2), text);
    }
}
