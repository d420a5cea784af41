#pragma once
// What the status bar tells the technician: the connection (held for as
// long as it lasts), "connecting" before the window blocks on the connect,
// and short notes after an action succeeded.
#include "session/core/memory_map.h"
#include "session/core/message.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QStatusBar;

class CStatusFeedback final : public QObject {
    Q_OBJECT

public:
    explicit CStatusFeedback(QStatusBar* bar);

    // Shown and painted at once: the connect that follows blocks the window.
    void Connecting();
    // With the serial number of the adapter it came through, for a station
    // with several.
    void Connected(const QString& typeName, const QString& serial, const QString& adapterSerial = QString());
    // Why the adapter could not be opened, held beside "not connected" until
    // the next connect.
    void AdapterTrouble(const Message& why);
    void Disconnected();
    void Written(OutputIndex output);
    void FactoryReset(OutputIndex output);
    void CloseRefused();
    void ReportSaved(const QString& path);
    // The held connection text in the current language.
    void Retranslate();

    QString ConnectionText() const;
    QString AdapterText() const;

private:
    void Note(const QString& text);

    QStatusBar* bar_;
    QLabel* connection_;
    QLabel* adapter_;
    bool connected_ = false;
    QString typeName_;
    QString serial_;
    QString adapterSerial_;
    std::optional<Message> trouble_;
};
