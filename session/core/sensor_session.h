#pragma once
// One sensor session: everything the program does with a ZORM42 through the
// setup adapter, without any window. It owns the sensor protocol and the
// bootloader objects, the sensor data record, both outputs' settings and the
// displayed unit. Operations return their outcome as data (result code,
// messages); showing them is the front end's business. The window and the
// command-line tool both drive the sensor only through this class.
#include "firmware/core/Flashloader.h"
#include "protocol/Comds.h"
#include "session/core/memory_map.h"
#include "session/core/message.h"
#include "session/core/pressure.h"
#include "session/core/preset_file.h"
#include "session/core/sensor_data.h"
#include "session/core/sensor_identity.h"
#include "session/core/write_check.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IClock;

// The D2XX device description of the setup adapter, which both a sensor
// session and a firmware update open.
inline constexpr const char* kAdapterDescription = "Setup_Interface";

// The program settings the session works with.
struct SessionSettings {
    PressureUnit unit = PressureUnit::Bar;
    // The output type tried first when connecting: "NPN", anything else PNP.
    std::string outputType = "PNP";
    // How both protocols wait for an answer.
    ExchangeMode exchange = ExchangeMode::Classic;
    // The FTDI serial number of the setup adapter to open; empty: the first
    // adapter with the description kAdapterDescription.
    std::string adapterSerial;
};

// The adapter a session with these settings opens.
AdapterSelector AdapterOf(const SessionSettings& settings);

// The session's share of the program settings: the unit exactly "psi" is
// psi, anything else bar; exactly "Fast" selects fast exchanges.
struct ProgramSettings;
SessionSettings SessionSettingsOf(const ProgramSettings& stored);

// How an operation ended.
enum class OutcomeKind {
    Done,      // success (messages may still report something, e.g. an invalid mode)
    Refused,   // values refused by a check before anything was written
    Failed,    // the adapter or the sensor failed
    Differs,   // written, but the sensor holds other values than were sent
    Partial,   // one output was written, writing the other failed
};

struct Outcome {
    OutcomeKind kind = OutcomeKind::Done;
    std::uint16_t code = 0;         // the failing exchange's result code, 0 when none
    std::vector<Message> messages;  // what to tell the user, in order
    // Further lines where there is room for them (the command line; the
    // window's message boxes show `messages` only): which output, key,
    // value, permitted range or file.
    std::vector<Message> details;
    // The held values of the output were replaced by what the sensor holds
    // after a failed write (the page shows them again).
    bool readBack = false;

    bool ok() const { return kind == OutcomeKind::Done; }
};

// An outcome of one message; `code` is the failing exchange's result code.
Outcome FailedOutcome(std::uint16_t code, Message message, OutcomeKind kind = OutcomeKind::Failed);

// Where a connect stopped.
enum class ConnectStage {
    Connected,
    AdapterNotOpened,
    NoAnswer,        // the connect probe failed
    ReadFailed,      // an identity or settings read failed
    UnknownType,
    NotCalibrated,
};

struct ConnectOutcome : Outcome {
    ConnectStage stage = ConnectStage::Connected;
    // AdapterNotOpened: why, read from the device list (no FTDI device, no
    // access rights, held by another program); shown beside the message.
    std::optional<Message> adapterTrouble;
};

// A write that passed every check, ready to be sent.
struct CheckedWrite {
    OutputIndex output = OutputIndex::First();
    SwitchSettings accepted;   // the values to hold
    RawSwitchSettings counts;  // the output's image with them, as sent
};

// Hooks into a connect, for a front end that shows its steps as they happen.
struct ConnectObserver {
    // The message of a failure, at the moment it arises: a refused probe is
    // reported while the adapter is still open, a refused sensor after it
    // was released. Without this hook the message is kept in the outcome.
    std::function<void(const Message&)> report;
    // Once the identity is read: whether the type is one the program knows.
    // Runs before the calibration check and before the session counts as
    // connected.
    std::function<void(bool knownType)> typeChecked;
};

// One live-status sample.
struct LiveSample {
    bool withStates = false;          // the sensor reports its output states
    std::optional<double> pressure;   // in the displayed unit; empty when it cannot be computed
    std::uint8_t states = 0;          // low nibble output 1, high nibble output 2
};

struct LiveOutcome : Outcome {
    LiveSample sample;
};

// What a firmware update reports while it runs.
struct FirmwareObserver {
    // One piece of the log, exactly as the log shows it (pieces carry their
    // own line ends).
    std::function<void(const Message&)> log;
    // After every acknowledged block: the share of the file sent, 0..1000.
    std::function<void(int permille)> progress;
    // Between the steps, so a front end can repaint.
    std::function<void()> step;
};

class SensorSession {
public:
    SensorSession(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock,
                  const SessionSettings& settings = {});

    // Takes the program settings; before the first connect.
    void Configure(const SessionSettings& settings);

    // --- State ------------------------------------------------------------
    bool Connected() const { return connected_; }
    bool AdapterOpen() const { return adapterOpen_; }
    const t_R7TDATA& Data() const { return data_; }
    PressureUnit Unit() const { return unit_; }
    const std::string& OutputType() const { return outputType_; }
    // Decimals of the pressures shown, from the range of the sensor connected
    // last (0 before the first).
    int Decimals() const { return decimals_; }
    // The values held for an output, in the displayed unit. The window edits
    // them in place while the user types.
    SwitchSettings& Settings(OutputIndex o) { return settings_[o.Slot()]; }
    const SwitchSettings& Settings(OutputIndex o) const { return settings_[o.Slot()]; }
    OutputPair& AllSettings() { return settings_; }
    const OutputPair& AllSettings() const { return settings_; }

    // Texts of the held values as the settings page shows them.
    std::string PointText(double point) const;     // "" for no value
    static std::string DelayText(std::uint16_t ms); // "" above 65000 ms
    std::string RangeText(RangeSpelling spelling) const;
    // The fields of the settings page as they show the held values of `o`.
    WriteFields FieldsOf(OutputIndex o) const;
    // The held values of `o` as fields at full precision: a write of these
    // converts exactly the held points, not their rounded display, and a
    // delay above 65000 ms is there to be refused.
    WriteFields ExactFieldsOf(OutputIndex o) const;
    // A point with as many decimals as tell one count of the connected
    // sensor from the next, trailing zeros dropped down to Decimals():
    // "6.0", "6.55". "" for no value.
    std::string CountPrecisionText(double point) const;

    // --- Connecting -------------------------------------------------------
    // Opens the adapter, runs the connect probe (both output types, the one
    // that answered last first), reads the identity and both current
    // settings blocks and checks type and calibration. On failure the line
    // is closed again and the outcome says where it stopped.
    ConnectOutcome Connect(const ConnectObserver& observer = {});
    // Ends the session: the sensor leaves its command mode, the adapter is
    // released, the range and version are forgotten.
    void End();
    // Releases the adapter if it was opened in this run (program end).
    void Close();

    // --- Live status ------------------------------------------------------
    // A failed request is reported; the caller then ends the session (End).
    LiveOutcome ReadLive();

    // --- Settings ---------------------------------------------------------
    // Reads the output's current block into the sensor image and the held
    // values. An invalid switching function is reported, and the values are
    // taken all the same.
    Outcome ReadOutput(OutputIndex o);
    // Reads one block of the output into the sensor image only.
    std::uint16_t ReadCurrentBlock(OutputIndex o);
    // Both outputs' current blocks into the sensor image, as the sensor holds
    // them now (the held values stay); for reports.
    Outcome ReadImage();
    std::uint16_t ReadFactoryBlock(OutputIndex o);
    // The sensor image of an output into the held values.
    void RawToSettings(OutputIndex o);

    // The first step of a write, before anything is sent.
    static Outcome CheckFieldsFilled(const WriteFields& fields);
    // The steps of a write before anything is sent: fields filled, the block
    // read afresh, the checks in their order, the conversion to counts. On
    // success `checked` holds what to send; nothing else changes but the
    // sensor image of the block read. A range refusal adds its detail line.
    Outcome CheckOutput(OutputIndex o, const WriteFields& fields, CheckedWrite& checked);
    // The accepted values become the held ones, then ")" and "A" twice.
    Outcome SendOutput(const CheckedWrite& checked);
    // "Schreibe Einstellungen": fields filled, the block read afresh, the
    // checks in their fixed order, conversion to counts, ")" and "A" twice.
    // The accepted values are held even when the write then fails.
    Outcome WriteOutput(OutputIndex o, const WriteFields& fields);
    // The output's factory block written back as its current settings.
    Outcome FactoryReset(OutputIndex o);

    // --- Units ------------------------------------------------------------
    // Switches the displayed unit: the range is derived anew from the bar
    // values, the held points of both outputs are converted. For the output
    // on the page the points come from the field texts given (typed values
    // count); a text that is not a number gives a message and its held
    // value is converted instead. Null texts take the held values.
    std::vector<Message> ChangeUnit(PressureUnit to, OutputIndex shown, const std::string* switchText,
                                    const std::string* resetText);

    // --- Presets ----------------------------------------------------------
    // Loads both outputs from a preset file into the held values (in the
    // displayed unit); nothing changes when the file cannot be used (its
    // detail names the file and why). Values that cannot be read load as no
    // value; `problems`, when given, receives them.
    Outcome LoadPreset(const std::string& path, const std::string& decimalSeparator,
                       std::vector<PresetValueProblem>* problems = nullptr);
    Outcome SavePreset(const std::string& path, const std::string& decimalSeparator) const;
    // The outcome of a preset that could not be saved, also when a front end
    // stops before writing it.
    static Outcome PresetNotSaved();

    // --- Firmware ---------------------------------------------------------
    // The update through the bootloader, with the log as data. An open
    // session is ended first (the caller updates its controls for that
    // before). Returns the bootloader's result code (0 on success).
    std::uint16_t UpdateFirmware(const std::string& hexFile, const FirmwareObserver& observer);

    // For tests and diagnostics.
    // The FTDI serial number of the adapter the connected session holds;
    // empty without a session.
    std::string AdapterSerial() const;
    CComDs& Protocol() { return comDs_; }
    CFlashloader& Bootloader() { return flashloader_; }

private:
    ConnectOutcome ConnectFailed(ConnectStage stage, Message message, std::uint16_t code,
                                 const ConnectObserver& observer);
    std::uint16_t ReadIdentity(RangeBlock& range);
    std::string OpenedAdapterSerial() const;
    std::uint16_t ReadBlock(std::uint16_t address, OutputIndex o);
    std::uint16_t WriteImage(OutputIndex o);
    void SetRangeUnit();

    CComDs comDs_;
    CFlashloader flashloader_;
    IClock& clock_;

    bool connected_ = false;
    bool adapterOpen_ = false;
    t_R7TDATA data_;
    OutputPair settings_{};
    PressureUnit unit_ = PressureUnit::Bar;
    std::string outputType_;
    AdapterSelector adapter_;
    int decimals_ = 0;
    std::shared_ptr<const d2xx::D2xxTable> adapterTable_;  // for the device list after a failed open
    std::string adapterSerial_;
};
