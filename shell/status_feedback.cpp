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

void CStatusFeedback::ConnectFailed(const QString& message)
{
    // The box shows the whole message; the bar its first line.
    bar_->showMessage(tr("Verbindung fehlgeschlagen: %1").arg(message.section(QLatin1Char('\n'), 0, 0).trimmed()));
    bar_->repaint();
}

void CStatusFeedback::ClearNote()
{
    bar_->clearMessage();
}

void CStatusFeedback::FirmwareUpdate(bool running)
{
    updating_ = running;
    Retranslate();
    bar_->repaint();
}

void CStatusFeedback::Read(OutputIndex output)
{
    Note(tr("Einstellungen von Schaltausgang %1 gelesen.").arg(output.Number()));
}

void CStatusFeedback::PresetLoaded(const QString& fileName, bool autoReadOff)
{
    Note(autoReadOff ? tr("Konfigurations-Datei %1 geladen; automatisches Auslesen ist jetzt aus.").arg(fileName)
                     : tr("Konfigurations-Datei %1 geladen.").arg(fileName));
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
    if (updating_)
        return tr("Firmware-Update läuft ...");
    if (!connected_)
        return tr("Nicht verbunden");
    return tr("%1 %2 %3 verbunden").arg(kProductName, typeName_, serial_);
}

void CStatusFeedback::Note(const QString& text)
{
    bar_->showMessage(text, kNoteMs);
}
