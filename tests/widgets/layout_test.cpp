// The window's size: a long firmware path wraps instead of widening the
// window, and the window fits a small laptop screen.
#include "tests/widgets/main_form_fixture.h"

#include <QApplication>

namespace {

class LayoutTest : public MainFormFixture {};

TEST_F(LayoutTest, LongChosenPathWrapsInsteadOfWidening)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Build();
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);
    QApplication::processEvents();
    const QSize before = form->size();
    const int minimumBefore = form->minimumSizeHint().width();

    const QString longPath = QStringLiteral("/home/techniker/Firmware/") + QString(120, QLatin1Char('x'))
                             + QStringLiteral("/zorm42_v1.hex");
    ASSERT_GE(longPath.size(), 150);
    dialogs.files.push_back(longPath);
    form->bFirmChooseClick();
    QApplication::processEvents();

    EXPECT_EQ(ui().lFirmPath->text(), longPath);  // in full
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(form->minimumSizeHint().width(), minimumBefore);
    const int oneLine = ui().lFirmPath->fontMetrics().height();
    EXPECT_GE(ui().lFirmPath->height(), 2 * oneLine) << "the path is shown on more than one line";
    EXPECT_LE(ui().lFirmPath->width(), ui().GroupBox4->width());
}

// The room a larger window gives goes to the trend.
TEST_F(LayoutTest, TheTrendTakesTheRoomTheWindowGives)
{
    Build();
    QApplication::processEvents();
    const QSize trend = ui().gbTrend->size();
    const QSize settings = ui().GroupBox1->size();
    form->resize(form->size() + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(ui().gbTrend->height(), trend.height() + 200);
    EXPECT_GE(ui().gbTrend->width() - trend.width(), 290);
    EXPECT_LE(ui().GroupBox1->width() - settings.width(), 10);
}

// A 1366x768 screen at 125 % scaling leaves 1092 by 614 logical pixels; a
// task bar and the title bar take about 70 of them.
TEST_F(LayoutTest, WindowFitsASmallLaptopScreen)
{
    Build();
    const QSize room(1366 * 4 / 5, 768 * 4 / 5 - 70);
    EXPECT_LE(form->width(), room.width());
    EXPECT_LE(form->height(), room.height());
    EXPECT_LE(form->minimumSizeHint().width(), room.width());
    EXPECT_LE(form->minimumSizeHint().height(), room.height());
}

} // namespace
