// The trend tells the truth and can be read: no line across a stretch
// without samples (shaded instead), round pressure ticks, the unit clear of
// them, and lines that stand out on light and dark palettes alike.
#include "tests/widgets/main_form_fixture.h"

#include "shell/core/colour_contrast.h"
#include "shell/trend_panel.h"

#include <QApplication>
#include <QImage>

#include <cmath>

namespace {

Rgb ToRgb(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

QPalette DarkPalette()
{
    // As Fusion draws a dark desktop theme.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    return p;
}

class TrendHonestyTest : public MainFormFixture {
protected:
    CTrendPanel& Trend() { return *ui().gbTrend; }
    const TrendScene& Scene() { return Trend().Scene(); }
    int X(std::int64_t t)
    {
        const QRect plot = Trend().Plot()->Layout().plot;
        return plot.left() + static_cast<int>((t - Scene().fromUs) * plot.width() / (Scene().toUs - Scene().fromUs));
    }
    // The pixels of one column of the pressure plot (or of the output lanes
    // below it) that look like `colour`, and those that show the bare background.
    struct Column {
        int like = 0;
        int bare = 0;
        int all = 0;
    };
    Column Look(const QImage& image, int x, QColor colour, bool lanes)
    {
        const QRect plot = Trend().Plot()->Layout().plot;
        const QColor base = Trend().Plot()->palette().color(QPalette::Base);
        Column c;
        const int from = lanes ? plot.bottom() + 4 : plot.top() + 1;
        const int to = lanes ? std::min(image.height() - 1, plot.bottom() + 60) : plot.bottom() - 1;
        for (int y = from; y < to; ++y) {
            const QColor px = image.pixelColor(x, y);
            // Thin lines are blended with what lies below them. The pressure
            // and the output traces are blue; the shading and its label are
            // grey, the stored points (which do cross a gap) red and green.
            const bool blue = px.blue() >= px.red() + 25 && px.blue() >= px.green() + 10;
            c.like += Near(px, colour, 150) && blue ? 1 : 0;
            c.bare += px == base ? 1 : 0;
            ++c.all;
        }
        return c;
    }
};

// While the factory-reset question was open for 10 s no sample came: the
// curve and the output traces stop at the gap and go on after it, and the
// gap is shaded.
TEST_F(TrendHonestyTest, AGapBreaksTheLinesAndIsShaded)
{
    Build();
    form->resize(1200, 720);
    Connect();
    sensor->HoldPressure(9000);  // 8 bar: output 1 on
    Ticks(20);
    const std::int64_t before = clock.NowUs();
    clock.SleepMs(10'000);
    sensor->HoldPressure(4000);  // 3 bar
    Ticks(20);
    QApplication::processEvents();

    ASSERT_EQ(Scene().gaps.size(), 1u);
    EXPECT_LE(Scene().gaps.front().fromUs, before);
    EXPECT_GE(Scene().gaps.front().toUs, before + 10'000'000);

    const QImage image = Trend().Plot()->grab().toImage();
    const TrendColors colours = CTrendPlot::ColorsFor(Trend().Plot()->palette());
    const int gapMiddle = X((Scene().gaps.front().fromUs + Scene().gaps.front().toUs) / 2);
    const int afterGap = X(Scene().samples.back().timeUs - 3'000'000);

    const Column gapPressure = Look(image, gapMiddle, colours.pressure, false);
    const Column dataPressure = Look(image, afterGap, colours.pressure, false);
    EXPECT_GT(dataPressure.like, 0) << "the line is drawn where samples are";
    EXPECT_EQ(gapPressure.like, 0) << "no line across the gap";
    EXPECT_LT(gapPressure.bare, gapPressure.all / 10) << "the gap is shaded";
    EXPECT_GT(dataPressure.bare, dataPressure.all / 2);

    EXPECT_EQ(Look(image, gapMiddle, colours.states, true).like, 0) << "no output trace across the gap";
    EXPECT_GT(Look(image, afterGap, colours.states, true).like, 0);

    // A steady rhythm has no gaps, and neither has a single slow tick.
    Build();
    Connect();
    Ticks(10);
    clock.SleepMs(300);
    Ticks(10);
    EXPECT_TRUE(Scene().gaps.empty());
}

TEST_F(TrendHonestyTest, RoundTicksAndAClearUnit)
{
    Build();
    ui().cbSetUnit->setCurrentIndex(ui().cbSetUnit->findText("psi"));
    form->cbSetUnitChange();
    Connect();
    Ticks(3);
    for (const QSize size : {QSize(900, 520), QSize(1340, 700), QSize(1900, 1000)}) {
        form->resize(size);
        QApplication::processEvents();
        const TrendLayout layout = Trend().Plot()->Layout();
        const TrendTicks& ticks = layout.ticks;
        ASSERT_GE(ticks.values.size(), 2u) << size.width();
        const double exponent = std::floor(std::log10(ticks.step) + 1e-9);
        const double mantissa = ticks.step / std::pow(10.0, exponent);
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << ticks.step;
        for (double v : ticks.values)
            EXPECT_NEAR(std::remainder(v, ticks.step), 0.0, 1e-9) << v;
        EXPECT_LE(ticks.values.back(), 145.04);  // 10 bar
        for (const QRect& label : layout.tickLabels)
            EXPECT_FALSE(label.intersects(layout.unitLabel)) << size.width() << ": unit label touches a tick label";
        EXPECT_LT(layout.unitLabel.bottom(), layout.plot.top());
        // Tick labels do not overlap one another either.
        for (std::size_t i = 1; i < layout.tickLabels.size(); ++i)
            EXPECT_FALSE(layout.tickLabels[i].intersects(layout.tickLabels[i - 1])) << size.width();
    }
}

TEST_F(TrendHonestyTest, ColoursStandOutOnLightAndDarkPalettes)
{
    const QPalette palettes[] = {QPalette(Qt::white), QApplication::palette(), DarkPalette(),
                                 QPalette(QColor(0x1E, 0x1E, 0x1E))};
    for (const QPalette& palette : palettes) {
        const TrendColors c = CTrendPlot::ColorsFor(palette);
        const Rgb base = ToRgb(palette.color(QPalette::Base));
        for (const auto& [name, colour] : {std::pair{"pressure", c.pressure}, std::pair{"states", c.states},
                                           std::pair{"switch point", c.switchLine},
                                           std::pair{"reset point", c.resetLine}, std::pair{"end", c.end},
                                           std::pair{"text", c.text}})
            EXPECT_GE(ContrastRatio(ToRgb(colour), base), 3.0)
                << name << " on " << palette.color(QPalette::Base).name().toStdString();
    }
    // The dark palette gets colours of its own, not darkened light ones.
    EXPECT_NE(CTrendPlot::ColorsFor(DarkPalette()).pressure, CTrendPlot::ColorsFor(QPalette(Qt::white)).pressure);
}

} // namespace
