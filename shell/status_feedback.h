#pragma once
// What the status bar tells the technician: the connection (held for as
// long as it lasts, or the firmware update while it runs), "connecting"
// before the window blocks on the connect and the failure while it is
// shown, and short notes after an action succeeded.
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
    // Painted at once, for as long as the failure's message box is open.
    void ConnectFailed(const QString& message);
    void ClearNote();
    // In place of the connection while a firmware update runs.
    void FirmwareUpdate(bool running);
    void Read(OutputIndex output);
    void Written(OutputIndex output);
    // `autoReadOff`: loading switched automatic reading off.
    void PresetLoaded(const QString& fileName, bool autoReadOff);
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
    bool updating_ = false;
    QString typeName_;
    QString serial_;
    QString adapterSerial_;
    std::optional<Message> trouble_;
};
