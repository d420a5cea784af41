// What a control's tooltip says: what it does, its shortcut, and, while it
// is disabled, why and what to do about it. Set again whenever one of them
// is enabled or disabled, the connection changes or the language does.
#include "shell/Main.h"

#include "i18n/string_table.h"

#include "ui_Main.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

namespace {

QString WithKey(const QString& text, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

// What a control does, then (disabled) why it cannot be used now.
QString Hint(const QString& what, bool enabled, const QString& why)
{
    if (enabled || why.isEmpty())
        return what;
    return what.isEmpty() ? why : what + QLatin1Char('\n') + why;
}

} // namespace

void TMainForm::WatchForHints()
{
    for (QWidget* w : HintedWidgets())
        w->installEventFilter(this);
    // A menu bar shows no tooltips of its own; the window shows the language
    // menu's (see ShowMenuBarHint).
    ui->MainMenu1->installEventFilter(this);
    ui->Datei1->setToolTipsVisible(true);
    ExplainControls();
}

QList<QWidget*> TMainForm::HintedWidgets() const
{
    return {ui->bSetRead,    ui->bSetWrite,     ui->bSetFactSettings, ui->bFirmChoose,
            ui->bFirmUpdate, ui->rbSetSwitch2,  ui->Sprache1};
}

void TMainForm::ExplainControls()
{
    const bool connected = session.Connected();
    QString why;
    if (firmwareUpdating)
        why = tr("Nicht während des Firmware-Updates.");
    const QString connectFirst = firmwareUpdating ? why : tr("Erst mit dem %1 verbinden.").arg(kProductName);
    const QString disconnectFirst =
        firmwareUpdating ? why : tr("Erst die Verbindung zum %1 trennen.").arg(kProductName);

    const auto settingsWhy = connected ? QString() : connectFirst;
    ui->bSetRead->setToolTip(Hint(WithKey(tr("Die Einstellungen des gewählten Schaltausgangs aus dem Sensor lesen"),
                                          ReadShortcut()),
                                  ui->bSetRead->isEnabled(), settingsWhy));
    ui->bSetWrite->setToolTip(Hint(WithKey(tr("Die Werte prüfen und in den Sensor schreiben"), WriteShortcut()),
                                   ui->bSetWrite->isEnabled(), settingsWhy));
    ui->bSetFactSettings->setToolTip(Hint(QString(), ui->bSetFactSettings->isEnabled(), settingsWhy));

    const auto firmwareWhy = connected || firmwareUpdating ? disconnectFirst : QString();
    ui->bFirmChoose->setToolTip(Hint(QString(), ui->bFirmChoose->isEnabled(), firmwareWhy));
    ui->bFirmUpdate->setToolTip(Hint(QString(), ui->bFirmUpdate->isEnabled(), firmwareWhy));

    ui->rbSetSwitch2->setToolTip(Hint(QString(), ui->rbSetSwitch2->isEnabled() || !connected,
                                      tr("Schaltausgang 2 ist an diesem Sensor nicht verfügbar.")));

    const QString language = Hint(QString(), ui->Sprache1->isEnabled(),
                                  firmwareUpdating ? why : tr("Die Sprache lässt sich nur ohne Verbindung wechseln."));
    ui->Sprache1->setToolTip(language);
    ui->Sprache1->menuAction()->setToolTip(language.isEmpty() ? ui->Sprache1->title() : language);
    ui->Sprache1->menuAction()->setStatusTip(language);

    ui->Bericht1->setToolTip(ui->Bericht1->isEnabled() ? ui->Bericht1->text().remove(QLatin1Char('&'))
                                                        : connectFirst);
}

// Hovering the greyed language menu tells why it is greyed.
bool TMainForm::ShowMenuBarHint(QObject* watched, QEvent* event)
{
    if (watched != ui->MainMenu1 || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QAction* action = ui->MainMenu1->actionAt(help->pos());
    if (action && action->menu() && !action->menu()->toolTip().isEmpty()) {
        QToolTip::showText(help->globalPos(), action->menu()->toolTip(), ui->MainMenu1);
        return true;
    }
    QToolTip::hideText();
    return true;
}
