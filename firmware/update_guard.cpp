/*
 * Installs an event filter on the application for the guard's lifetime. The filter drops user
 * input, swallows shortcut overrides, and refuses closing the watched window while calling the
 * given callback.
 */
#include "firmware/update_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// True for mouse, wheel, key, shortcut, context-menu, touch, tablet and native-gesture events.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

} // namespace

CUpdateInputGuard::CUpdateInputGuard(QWidget* window, std::function<void()> refusedClose)
    : window_(window), refusedClose_(std::move(refusedClose))
{
    // An application-wide filter sees events for every object, popups and dialogs included.
    qApp->installEventFilter(this);
}

CUpdateInputGuard::~CUpdateInputGuard()
{
    // Removing the filter here ties the blocking to the guard's scope.
    qApp->removeEventFilter(this);
}

bool CUpdateInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Accepting the override keeps a key combination from firing a menu
        // shortcut; the key press that follows is dropped below.
        event->accept();
        return true;
    }
    if (IsUserInput(type))
        return true;
    if (type == QEvent::Close && watched == window_) {
        // Ignoring the close event tells Qt to keep the window open.
        event->ignore();
        if (refusedClose_)
            refusedClose_();
        return true;
    }
    // Events of every other type pass through unchanged.
    return QObject::eventFilter(watched, event);
}
