// The live trend on the settings page: fed by the live status without extra
// requests, drawn against the selected output's stored points in the
// displayed unit, paused, exported, and kept after a disconnection.
#include "tests/widgets/main_form_fixture.h"

#include "shell/trend_panel.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>

namespace {

class TrendTest : public MainFormFixture {
protected:
    CTrendPanel& Trend() { return *ui().gbTrend; }
    const TrendScene& Scene() { return Trend().Scene(); }
};

TEST_F(TrendTest, FedByTheLiveStatusAlone)
{
    Build();
    Connect();
    sensor->HoldPressure(8500);  // 7.5 bar
    sensor->ClearWriteLog();
    Ticks(10);
    EXPECT_EQ(sensor->WriteLog().size(), 10u) << "one request per tick, none for the trend";
    ASSERT_EQ(Trend().Buffer().Size(), 10u);
    ASSERT_EQ(Scene().samples.size(), 10u);
    EXPECT_NEAR(*Scene().samples.back().pressureBar, 7.5, 1e-9);
    EXPECT_EQ(ui().lMainCurPres->text(), "7.5");
    EXPECT_TRUE(Scene().samples.back().withStates);
    EXPECT_EQ(Scene().toUs, clock.NowUs());
}

TEST_F(TrendTest, LinesOfTheSelectedOutputInTheDisplayedUnit)
{
    Build();
    Connect();
    Ticks(2);
    ASSERT_TRUE(Scene().limits);
    // Output 1: hysteresis, 6000 and 5500 counts on 1000..11000 = 0..10 bar.
    EXPECT_FALSE(Scene().limits->window);
    EXPECT_NEAR(*Scene().limits->switchBar, 5.0, 1e-9);
    EXPECT_NEAR(*Scene().limits->resetBar, 4.5, 1e-9);
    EXPECT_EQ(Scene().unit, "bar");

    ui().rbSetSwitch2->setChecked(true);
    Ticks(1);
    EXPECT_EQ(Scene().limits->output, 1);
    EXPECT_TRUE(Scene().limits->window);  // the band between 8.0 and 2.0 bar
    EXPECT_NEAR(*Scene().limits->switchBar, 8.0, 1e-9);
    EXPECT_NEAR(*Scene().limits->resetBar, 2.0, 1e-9);

    // A unit change redraws at once, in the new unit, without a new sample.
    ui().cbSetUnit->setCurrentIndex(ui().cbSetUnit->findText("psi"));
    form->cbSetUnitChange();
    EXPECT_EQ(Scene().unit, "psi");
    EXPECT_EQ(Scene().fromBar, UnitConversion::BarToPsi);
    EXPECT_EQ(Scene().samples.size(), 3u);
}

TEST_F(TrendTest, SpanAndPause)
{
    Build();
    Connect();
    Ticks(400);  // more than two minutes (each exchange takes time too)
    const struct {
        int index;
        int minutes;
        bool all;
    } spans[] = {{0, 1, false}, {1, 5, true}, {2, 15, true}};
    for (const auto& s : spans) {
        Trend().spanChoice->setCurrentIndex(s.index);
        EXPECT_EQ(Scene().toUs - Scene().fromUs, s.minutes * 60'000'000LL) << s.minutes;
        EXPECT_EQ(Scene().samples.size() == 400, s.all) << s.minutes;
        EXPECT_GE(Scene().samples.front().timeUs, Scene().fromUs) << s.minutes;
        EXPECT_EQ(Scene().samples.back().timeUs, Scene().toUs) << s.minutes;
    }

    Trend().pauseButton->click();
    const std::int64_t frozen = Scene().toUs;
    Ticks(5);
    EXPECT_TRUE(Scene().paused);
    EXPECT_EQ(Scene().toUs, frozen) << "the picture stands still";
    EXPECT_EQ(Trend().Buffer().Size(), 405u) << "recording goes on";
    Trend().pauseButton->click();
    EXPECT_EQ(Scene().toUs, clock.NowUs());
}

TEST_F(TrendTest, DisconnectionLeavesTheTraceMarked)
{
    Build();
    Connect();
    Ticks(5);
    sensor->Faults().unplugged = true;
    form->Timer1Timer();  // the request fails and the session ends
    ASSERT_EQ(form->session.Connected(), false);
    EXPECT_EQ(Scene().samples.size(), 5u);
    ASSERT_EQ(Scene().disconnections.size(), 1u);
    EXPECT_GE(Scene().disconnections.front(), Scene().samples.back().timeUs);
    EXPECT_TRUE(Scene().limits) << "the lines stay with the trace";

    // Reconnected, the trace goes on after the mark.
    sensor->Faults().unplugged = false;
    dialogs.Clear();
    Connect();
    Ticks(3);
    EXPECT_EQ(Trend().Buffer().Size(), 8u);
    EXPECT_EQ(Scene().disconnections.size(), 1u);
}

TEST_F(TrendTest, ExportsTheShownDataAndThePicture)
{
    Build();
    Connect();
    sensor->HoldPressure(2000);  // 1.0 bar: both outputs off
    Ticks(4);
    const QString csv = dir.filePath("trend.csv");
    const QString png = dir.filePath("trend.png");
    dialogs.files = {csv, png, QString()};
    Trend().csvButton->click();
    Trend().pngButton->click();
    Trend().csvButton->click();  // cancelled: nothing happens

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Zeit [s];Druck [bar];Schaltausgang 1;Schaltausgang 2");
    const auto& shown = Scene().samples;
    const double seconds = (shown.back().timeUs - shown.front().timeUs) / 1e6;
    EXPECT_EQ(lines[1], "0.0;1.0;OFF;OFF");
    EXPECT_EQ(lines[4], QString::number(seconds, 'f', 1) + ";1.0;OFF;OFF");
    const QImage image(png);
    EXPECT_EQ(image.size(), Trend().Plot()->size() * Trend().Plot()->devicePixelRatioF());
    EXPECT_EQ(dialogs.Texts().size(), 0);

    // A file that cannot be written is reported.
    dialogs.files = {dir.filePath("missing/folder/trend.csv")};
    Trend().csvButton->click();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_TRUE(dialogs.Texts().front().contains("missing/folder/trend.csv"));
}

} // namespace
