#include "shell/status_feedback.h"

#include "i18n/string_table.h"

#include <QLabel>
#include <QStatusBar>

namespace {
// How long a note after a successful action stays.
constexpr int kNoteMs = 5000;
} // namespace

CStatusFeedback::CStatusFeedback(QStatusBar* bar) : QObject(bar), bar_(bar), connection_(new QLabel(bar))
{
    connection_->setObjectName(QStringLiteral("lConnection"));
    // Permanent, so the notes (which take the left part) never hide it.
    bar_->addPermanentWidget(connection_);
    Retranslate();
}

void CStatusFeedback::Connecting()
{
    bar_->showMessage(tr("Verbinde mit %1 ...").arg(kProductName));
    bar_->repaint();
}

void CStatusFeedback::Connected(const QString& typeName, const QString& serial)
{
    connected_ = true;
    typeName_ = typeName;
    serial_ = serial;
    bar_->clearMessage();
    Retranslate();
}

void CStatusFeedback::Disconnected()
{
    connected_ = false;
    bar_->clearMessage();
    Retranslate();
}

void CStatusFeedback::Written(OutputIndex output)
{
    Note(tr("Einstellungen von Schaltausgang %1 geschrieben.").arg(output.Number()));
}

void CStatusFeedback::FactoryReset(OutputIndex output)
{
    Note(tr("Schaltausgang %1 auf Werkseinstellungen zurückgesetzt.").arg(output.Number()));
}

void CStatusFeedback::CloseRefused()
{
    Note(tr("Das Firmware-Update läuft; das Fenster lässt sich erst danach schließen."));
}

void CStatusFeedback::ReportSaved(const QString& path)
{
    Note(tr("Bericht gespeichert: %1").arg(path));
}

void CStatusFeedback::Retranslate()
{
    connection_->setText(ConnectionText());
}

QString CStatusFeedback::ConnectionText() const
{
    if (!connected_)
        return tr("Nicht verbunden");
    return tr("%1 %2 %3 verbunden").arg(kProductName, typeName_, serial_);
}

void CStatusFeedback::Note(const QString& text)
{
    bar_->showMessage(text, kNoteMs);
}
