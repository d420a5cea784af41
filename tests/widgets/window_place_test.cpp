// The window opens within the screen, comes back where it was left when a
// screen still shows that place, and scrolls its controls on a screen too
// small for them; pictures of it on common screens, light and dark.
#include "tests/widgets/main_form_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class WindowPlaceTest : public MainFormFixture {
protected:
    QRect Available() { return form->screen()->availableGeometry(); }
};

TEST_F(WindowPlaceTest, FirstOpenFitsTheScreen)
{
    Build();
    EXPECT_TRUE(Available().contains(form->frameGeometry())) << form->frameGeometry().width() << "x"
                                                             << form->frameGeometry().height();
    // Any smaller screen too: the controls scroll instead of widening the window.
    const QSize smallest = form->minimumSizeHint();
    EXPECT_LE(smallest.width(), 400);
    EXPECT_LE(smallest.height(), 300);
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("saMain"));
    ASSERT_NE(scroll, nullptr);
    form->resize(480, 320);
    QApplication::processEvents();
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_GE(ui().GroupBox1->height(), ui().GroupBox1->minimumSizeHint().height()) << "nothing squeezed";

    // Untouched, the window leaves the settings file as it was.
    form.reset();
    Build();
    form->close();
    EXPECT_FALSE(ReadIni().contains("Window")) << ReadIni().toStdString();
}

TEST_F(WindowPlaceTest, RemembersSizePlaceAndMaximised)
{
    Build();
    form->setGeometry(40, 50, 700, 480);
    form->close();
    EXPECT_TRUE(ReadIni().contains("WindowGeometry=40,50,700,480\n")) << ReadIni().toStdString();
    EXPECT_TRUE(ReadIni().contains("WindowMaximized=0\n")) << ReadIni().toStdString();
    EXPECT_TRUE(ReadIni().contains("PrUnit=bar\n"));

    Build();
    EXPECT_EQ(form->geometry(), QRect(40, 50, 700, 480));
    EXPECT_FALSE(form->isMaximized());

    form->showMaximized();
    form->close();
    EXPECT_TRUE(ReadIni().contains("WindowMaximized=1\n")) << ReadIni().toStdString();
    EXPECT_TRUE(ReadIni().contains("WindowGeometry=40,50,700,480\n")) << "the size to come back to";
    Build();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    form->showNormal();
    EXPECT_EQ(form->geometry(), QRect(40, 50, 700, 480));
}

TEST_F(WindowPlaceTest, APlaceNoScreenShowsIsNotRestored)
{
    const struct {
        const char* stored;
    } cases[] = {{"3000,100,700,480"}, {"-2000,-900,700,480"}, {"100,100,5000,3000"}, {"40,5,700,480"},
                 {"nonsense"},         {"1,2,3"}};
    for (const auto& c : cases) {
        WriteIni(QByteArray("[Configurator]\nWindowGeometry=") + c.stored + "\n");
        Build();
        EXPECT_TRUE(Available().contains(form->frameGeometry())) << c.stored;
        EXPECT_GE(form->width(), 100) << c.stored;
    }
}

// For a person to look at: the window at the sizes it gets on 1366x768 and
// 1920x1080 screens, connected, with a minute of trend and a gap, in a light
// and a dark palette: <build>/screenshots/window_<width>_<light|dark>.png.
TEST_F(WindowPlaceTest, Screenshots)
{
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    const struct {
        QSize size;
        const char* name;
        const QPalette* palette;
    } shots[] = {{{1366, 768 - 32 - 40}, "window_1366_light.png", &light},
                 {{1366, 768 - 32 - 40}, "window_1366_dark.png", &dark},
                 {{1920, 1080 - 32 - 40}, "window_1920_light.png", &light},
                 {{1920, 1080 - 32 - 40}, "window_1920_dark.png", &dark}};
    for (const auto& s : shots) {
        QApplication::setPalette(*s.palette);
        Build();
        form->resize(s.size);
        Connect();
        ui().rbSetSwitch2->setChecked(true);
        Ticks(60);
        clock.SleepMs(8000);  // a question box open
        Ticks(60);
        QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(form.get(), QString::fromLatin1(s.name)));
    }
    QApplication::setPalette(light);
}

} // namespace
