// The window's size and place: it opens within the screen it opens on,
// whatever the screen's size and scale, and where the technician left it
// last time when that place is still on a screen. The content scrolls when
// a screen is smaller than the window's controls need.
#include "shell/Main.h"

#include "shell/core/program_settings.h"
#include "shell/core/window_placement.h"

#include "ui_Main.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace {

PlaceRect ToPlace(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect ToRect(const PlaceRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

// Before the window is shown its frame is unknown: room for a title bar and
// borders as window managers draw them.
FrameMargins ExpectedFrame()
{
    return {8, 40, 8, 8};
}

} // namespace

void TMainForm::MakeContentScrollable()
{
    // What the controls need at the least, so that a window on a screen
    // about 800 logical pixels wide (1366 at 175 %, 1920 at 250 %) still
    // shows every control side by side, without scrolling sideways: the
    // trend is what gives way there (and it takes all the room a wider
    // window gives).
    ui->gbTrend->setMinimumWidth(24);
    QWidget* content = takeCentralWidget();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("saMain"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The area itself is no stop of the keyboard; the controls in it are,
    // and it scrolls each into view as it gets the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    setCentralWidget(scroll);
}

QSize TMainForm::PreferredSize() const
{
    // What the controls ask for, with the menu and the status bar; the
    // scroll area itself would ask for a capped guess.
    const auto* scroll = static_cast<QScrollArea*>(centralWidget());
    const QSize content = scroll->widget()->sizeHint();
    return {content.width(), content.height() + ui->MainMenu1->sizeHint().height()
                                 + ui->StatusBar->sizeHint().height()};
}

void TMainForm::PlaceOnScreen(const std::string& geometryText, const std::string& maximizedText)
{
    std::vector<PlaceRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas.push_back(ToPlace(s->availableGeometry()));
    const FrameMargins frame = ExpectedFrame();

    std::optional<PlaceRect> place;
    if (const auto remembered = ParsePlacement(geometryText))
        place = RestoredPlacement(*remembered, areas, frame);
    if (!place) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect area = s ? s->availableGeometry() : QRect(0, 0, 800, 600);
        const QSize preferred = PreferredSize();
        place = FirstPlacement(ToPlace(area), preferred.width(), preferred.height(), frame);
    }
    setGeometry(ToRect(*place));
    if (maximizedText == "1")
        setWindowState(windowState() | Qt::WindowMaximized);

    placedGeometry = geometry();
    placedMaximized = isMaximized() || (windowState() & Qt::WindowMaximized);
    placementStored = !geometryText.empty() || !maximizedText.empty();
}

void TMainForm::SaveWindowPlacement()
{
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const bool maximized = (windowState() & Qt::WindowMaximized) != 0;
    // A window nobody moved, resized or maximised leaves the file as it was.
    if (!placementStored && normal == placedGeometry && maximized == placedMaximized)
        return;
    StoreProgramSettings(QFile::encodeName(iniPath).toStdString(),
                         {{kKeyWindowGeometry, PlacementText(ToPlace(normal))},
                          {kKeyWindowMaximized, maximized ? "1" : "0"}});
}
