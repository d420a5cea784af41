#pragma once
// What every command of zorm42 works with: the parsed options, the
// environment (streams, clock, Ctrl+C flag), the printer and the session.
#include "cli/cli_options.h"
#include "cli/printer.h"
#include "cli/zorm42_cli.h"
#include "session/core/sensor_session.h"

#include <QJsonArray>
#include <QJsonObject>

struct CliContext {
    const CliOptions& options;
    CliEnvironment& env;
    Printer& printer;
    SensorSession& session;
    // The driver layers and, on a simulated line, its operator.
    const AdapterProvider* provider = nullptr;

    bool Interrupted() const { return env.interrupted != nullptr && env.interrupted->load(); }
};

// The exit code of an outcome.
int ExitCodeOf(OutcomeKind kind);
// Prints a failed outcome (its messages, then its details) and returns its
// exit code; `more` adds fields to the JSON object.
int Fail(CliContext& ctx, const Outcome& outcome, const QJsonObject& more = QJsonObject());
// One output's values (OutputValues) as JSON, keyed as `read` keys them:
// {"output": n, "mode", "sp", "rp", "ds", "dr"}; a value that is not set is null.
QJsonObject OutputJson(OutputIndex o, const std::vector<std::string>& values);
// The outputs of a row of values (RowValues), one object each for the
// outputs that hold any value.
QJsonArray OutputsJson(const std::vector<std::string>& rowValues);
// Prints the messages of a successful outcome as warnings.
void Warn(CliContext& ctx, const Outcome& outcome);
QStringList Texts(const std::vector<Message>& messages);
// Label and value lines with the values in one column.
QStringList LabelledLines(const std::vector<std::pair<QString, QString>>& rows);
// What apply and verify say about their run: the preset file, the sensor's
// serial number and the unit.
QJsonObject PresetAbout(const CliContext& ctx);
// Connects; on failure prints it and returns its exit code, else 0.
int ConnectSensor(CliContext& ctx);

int RunList(CliContext& ctx);
int RunInfo(CliContext& ctx);
int RunRead(CliContext& ctx);
int RunWrite(CliContext& ctx);
int RunFactory(CliContext& ctx);
int RunApply(CliContext& ctx);
int RunVerify(CliContext& ctx);
int RunSave(CliContext& ctx);
int RunReport(CliContext& ctx);
int RunFlash(CliContext& ctx);
int RunWatch(CliContext& ctx);
int RunBatch(CliContext& ctx);
