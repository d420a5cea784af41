// The window for a technician who works by keyboard: one Tab chain through
// every control in reading order, and shortcuts for the file menu and for
// reading and writing the settings.
#include "shell/Main.h"

#include "shell/trend_panel.h"

#include "ui_Main.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

namespace {

// A standard key where the platform has one, else the common one.
QKeySequence StandardOr(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    const QKeySequence standard(key);
    return standard.isEmpty() ? fallback : standard;
}

} // namespace

QKeySequence TMainForm::ReadShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}

QKeySequence TMainForm::WriteShortcut()
{
    // Not Ctrl+S: that saves a file everywhere else, and Ctrl+Shift+S saves
    // the preset file here.
    return QKeySequence(Qt::CTRL | Qt::Key_Return);
}

QList<QWidget*> TMainForm::TabChain() const
{
    const CTrendPanel* trend = ui->gbTrend;
    // Reading order: the connection on the right first (it is what a
    // technician does first), then the page tabs and the page, the settings
    // page's trend last. The controls of the hidden page are passed over, and
    // of the two outputs Tab stops at the selected one (the arrow keys
    // choose), as in every group of radio buttons.
    return {ui->bMainConnect,     ui->cbReadR7TAuto,  ui->PageControl1->tabBar(),
            ui->rbSetSwitch1,     ui->rbSetSwitch2,   ui->eSetSetpoint,
            ui->cbSetUnit,        ui->eSetResetpoint, ui->eSetSetDelay,
            ui->eSetResetDelay,   ui->cbSetMode,      ui->bSetRead,
            ui->bSetWrite,        ui->bSetFactSettings, trend->spanChoice,
            trend->pauseButton,   trend->csvButton,   trend->pngButton,
            ui->bFirmChoose,      ui->bFirmUpdate,    ui->reFirmStatus};
}

void TMainForm::ArrangeKeyboard()
{
    // Qt's own chain in the same order, for whatever walks it; Tab and
    // Shift+Tab follow TabChain itself (focusNextPrevChild).
    const QList<QWidget*> chain = TabChain();
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    // Tab in the log goes on to the next control instead of stopping there.
    ui->reFirmStatus->setTabChangesFocus(true);

    ui->Oeffnen1->setShortcut(StandardOr(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    ui->Speichern1->setShortcut(StandardOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    ui->Beenden1->setShortcut(StandardOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // The buttons' own shortcuts work only while they are visible and
    // enabled: on the settings page, with a sensor connected.
    ui->bSetRead->setShortcut(ReadShortcut());
    ui->bSetWrite->setShortcut(WriteShortcut());
    for (QPushButton* b : {ui->bSetRead, ui->bSetWrite})
        b->installEventFilter(this);
}

namespace {

// A radio button of a group with a selected, usable member is a stop only
// while it is the selected one itself.
bool PassedOverAsRadio(const QWidget* w)
{
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    if (!radio || !radio->autoExclusive() || radio->isChecked() || !radio->parentWidget())
        return false;
    for (const QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != radio && other->autoExclusive() && other->isChecked() && other->isEnabled())
            return true;
    return false;
}

} // namespace

bool TMainForm::IsTabStop(const QWidget* w) const
{
    return w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
           && !PassedOverAsRadio(w);
}

QWidget* TMainForm::NextInTabChain(const QWidget* from, bool next) const
{
    const QList<QWidget*> chain = TabChain();
    const qsizetype at = chain.indexOf(const_cast<QWidget*>(from));
    if (at < 0)
        return nullptr;
    const qsizetype n = chain.size();
    for (qsizetype step = 1; step < n; ++step) {
        QWidget* w = chain[((next ? at + step : at - step) % n + n) % n];
        if (IsTabStop(w))
            return w;
    }
    return nullptr;
}

// The window's own chain rather than Qt's, which a page control (handing
// the focus to its tab bar from wherever it lies in Qt's chain) made loop
// back to the tabs before the connect button was reached.
bool TMainForm::focusNextPrevChild(bool next)
{
    if (QWidget* target = NextInTabChain(QApplication::focusWidget(), next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

// A button's shortcut first takes the focus to the button, as a click
// would: the field being edited is left and checked before the button's
// handler reads it. The handler then runs at once (a button's own shortcut
// would only flash it and click a moment later).
bool TMainForm::PressedByShortcut(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != ui->bSetRead && button != ui->bSetWrite)
        return false;
    if (button->isEnabled() && button->isVisible()) {
        button->setFocus(Qt::ShortcutFocusReason);
        // Leaving the field may have shown a message and changed the state.
        if (button->isEnabled())
            button->click();
    }
    return true;
}
