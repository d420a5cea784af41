/*
 * Keeps the status bar's feedback. Two permanent labels, for the connection and the adapter, are
 * rebuilt from stored state by Retranslate. Temporary notes go to the bar's message area.
 * Connecting, Connected, Disconnected, FirmwareUpdate and AdapterTrouble change that state and
 * then call Retranslate, so the labels follow the last of these calls. The other methods only show
 * or clear a message: notes after success vanish after five seconds, while the connecting and
 * failure messages stay until replaced or cleared.
 */
#include "shell/status_feedback.h"

#include "i18n/message_text.h"
#include "i18n/string_table.h"

#include <QLabel>
#include <QStatusBar>

namespace {
// How long a note after a successful action stays.
constexpr int kNoteMs = 5000;
} // namespace

// Parented to the bar, so the bar owns this object and both labels.
CStatusFeedback::CStatusFeedback(QStatusBar* bar)
    : QObject(bar), bar_(bar), connection_(new QLabel(bar)), adapter_(new QLabel(bar))
{
    connection_->setObjectName(QStringLiteral("lConnection"));
    adapter_->setObjectName(QStringLiteral("lAdapter"));
    // Permanent, so the notes (which take the left part) never hide them.
    bar_->addPermanentWidget(connection_);
    bar_->addPermanentWidget(adapter_);
    Retranslate();
}

void CStatusFeedback::Connecting()
{
    // A new attempt drops the last adapter trouble, so the adapter label stays hidden until a new
    // trouble is reported.
    trouble_.reset();
    Retranslate();
    bar_->showMessage(tr("Verbinde mit %1 ...").arg(kProductName));
    // Repaints at once instead of at the next pass of the event loop, so the text shows even
    // before control returns to that loop.
    bar_->repaint();
}

void CStatusFeedback::Connected(const QString& typeName, const QString& serial, const QString& adapterSerial)
{
    connected_ = true;
    typeName_ = typeName;
    serial_ = serial;
    adapterSerial_ = adapterSerial;
    trouble_.reset();
    bar_->clearMessage();
    Retranslate();
}

// The type and serials are kept but not shown; the next Connected replaces them.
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

void CStatusFeedback::AdapterTrouble(const Message& why)
{
    trouble_ = why;
    Retranslate();
}

void CStatusFeedback::Retranslate()
{
    connection_->setText(ConnectionText());
    const QString adapter = AdapterText();
    adapter_->setText(adapter);
    // An empty adapter text hides the label, so no blank gap is left in the bar.
    adapter_->setVisible(!adapter.isEmpty());
}

QString CStatusFeedback::AdapterText() const
{
    // While connected, trouble_ is not shown but stays stored. A trouble reported during a
    // connection therefore appears after Disconnected, until the next Connecting or Connected
    // clears it.
    if (connected_)
        return adapterSerial_.isEmpty() ? QString() : tr("Adapter %1").arg(adapterSerial_);
    return trouble_ ? MessageText(*trouble_) : QString();
}

QString CStatusFeedback::ConnectionText() const
{
    // A running update outranks the connection state, whether connected or not.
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
