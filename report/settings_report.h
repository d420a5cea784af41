#pragma once
// The settings report: what a technician files after commissioning a sensor
// (program version, date and time, the sensor's identity and range, and both
// outputs' settings as read from it), as a PDF page. It needs only QtGui, so
// the window and the command-line tool make the same report.
#include "session/core/pressure.h"
#include "session/core/sensor_data.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <array>

struct ReportOutput {
    bool available = false;
    QString mode;  // as the mode list names it; "" when the sensor holds none
    QString switchPointName;
    QString resetPointName;
    QString switchPoint;  // with the unit; "" when there is no value
    QString resetPoint;
    QString switchDelay;  // in ms; "" when there is no valid value
    QString resetDelay;
};

struct SettingsReport {
    QString programVersion;
    QString createdAt;
    QString sensorType;
    QString serialNumber;
    QString firmwareVersion;
    QString range;  // with the unit
    QString unit;
    std::array<ReportOutput, kOutputCount> outputs;
    // Made on the simulated sensor: every page says so.
    bool simulated = false;
};

class CSettingsReport {
    Q_DECLARE_TR_FUNCTIONS(CSettingsReport)

public:
    // The report of a connected sensor: its data record (the outputs' sensor
    // images as read last), in the displayed unit and decimals.
    static SettingsReport Make(const t_R7TDATA& data, PressureUnit unit, int decimals, const QDateTime& at);
    // The report as HTML, in the current language.
    static QString Html(const SettingsReport& report);
    // Writes the report as a PDF file (Qt's own PDF writer); false when the
    // file could not be written, the old file then untouched and the
    // system's reason in `reason` when it has one.
    static bool WritePdf(const SettingsReport& report, const QString& path, QString* reason = nullptr);
    // What the user is told when WritePdf failed.
    static QString WriteFailedText(const QString& path);
    // The line on every page of a report made on the simulated sensor.
    static QString SimulatedNote();
    // The file name a save dialog proposes: "<serial>_<yyyy-mm-dd>.pdf",
    // with whatever a file name cannot hold in the serial number replaced
    // by "_".
    static QString ProposedFileName(const QString& serialNumber, const QDate& date);
};
