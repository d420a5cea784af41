// Renders the main window offscreen after connecting to the simulated
// sensor, for a person to look at: <build>/screenshots/main_connected.png.
#include "tests/widgets/main_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace {

class ScreenshotTest : public MainFormFixture {};

TEST_F(ScreenshotTest, MainWindowConnected)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Build();
    Connect();
    sensor->HoldPressure(7350);
    clock.SleepMs(2500);
    form->Timer1Timer();
    // Let the layouts settle as they would in the running program.
    QApplication::processEvents();

    EXPECT_TRUE(SaveScreenshot(form.get(), QStringLiteral("main_connected.png")));

    // Every control fits: nothing of the panel is cut off.
    EXPECT_GE(ui().gbInfo->width(), ui().gbInfo->minimumSizeHint().width());
    EXPECT_GE(ui().GroupBox1->height(), ui().GroupBox1->minimumSizeHint().height());
}

// The commissioning view: a minute of the simulated sensor's slowly swinging
// pressure against output 2's window band: <build>/screenshots/main_trend_de.png.
TEST_F(ScreenshotTest, MainWindowWithTrend)
{
    Build();
    form->resize(1100, 620);
    Connect();
    ui().rbSetSwitch2->setChecked(true);
    Ticks(240);
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(form.get(), QStringLiteral("main_trend_de.png")));
}

} // namespace
