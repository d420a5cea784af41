#pragma once
// The checks of "Schreibe Einstellungen" in their fixed order, and the
// conversion of one output's values into the sensor's representation. The
// window reads the fields, talks to the sensor and turns the messages into
// text; everything decided in between lives here.
#include "session/core/memory_map.h"
#include "session/core/message.h"
#include "session/core/switch_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The messages of a write, in the order the checks can raise them.
enum class WriteMessageId {
    FillAllFields,     // M1 "Bitte alle Datenfelder füllen."
    ReadFailed,        // M2 block read failed
    OutputUnavailable, // M3 output not available (may come twice)
    NotNumeric,        // M4 field text is not a number
    OutOfRange,        // M5 a point outside the measuring range
    SwitchBelowReset,  // M6 switch point below reset point
    DistanceTooSmall,  // M7 points closer than the sensor allows
    DelayOutOfRange,   // M8 a delay above 65000 ms
    InvalidMode,       // M9 no switching function chosen
    WriteFailed,       // M10 writing the settings failed
    ChecksumFailed,    // M11 the second checksum update failed
};

struct WriteMessage {
    WriteMessageId id;
    std::string fieldText;      // M4: the field's text exactly as typed
    bool windowNames = false;   // M5..M7: "Fenster High/Low" instead of
                                // "Schaltpunkt/Rückschaltpunkt"

    bool operator==(const WriteMessage&) const = default;
};

// The page as the write handler sees it.
struct WriteFields {
    std::string setpoint;
    std::string resetpoint;
    std::string setDelay;
    std::string resetDelay;
    std::string modeText; // the mode list's text; "" for its empty entry
    int modeEntry = 0;    // the mode list's index, mode + 1
};

// The text of a write message: string-table texts, the product name and
// literal pieces ("%" in 5411 is text, not a format).
Message WriteMessageText(const WriteMessage& m);

// Step 1: every field holds text (blanks count as text).
bool AllFieldsFilled(const WriteFields& f);

// What the checks need besides the fields.
struct WriteContext {
    OutputIndex output = OutputIndex::First();
    std::uint8_t deviceType = 0;    // 1..4; types 2 and 4 have output 2
    RawSwitchSettings justRead;     // the block read just before the checks
    std::uint8_t storedMode = kNoMode; // settings[output].mode: names the points
    double rangeMin = 0.0;
    double rangeMax = 0.0;
    std::uint16_t rawMin = 0;
    std::uint16_t rawMax = 0;
};

// The fields whose values a range check can refuse.
enum class WriteField { SwitchPoint, ResetPoint, SwitchDelay, ResetDelay };

// A value the range checks refused, with the range it had to lie in.
struct RefusedValue {
    WriteField field = WriteField::SwitchPoint;
    double value = 0.0;
    double min = 0.0;
    double max = 0.0;
};

struct WriteCheckResult {
    // Empty when every check passed; else the messages to show, in order
    // (two only when the output is unavailable for both reasons).
    std::vector<WriteMessage> messages;
    SwitchSettings accepted; // the values to store; valid only when passed
    // Set when a point or a delay lay outside its range (M5, M8).
    std::optional<RefusedValue> refused;
    bool Passed() const { return messages.empty(); }
};

// The line that follows a range refusal where there is room for it (the
// command line): output, field, value and permitted range, e.g.
// "Schaltausgang 2, Schaltpunkt: 12 bar; zulässig: 0.0 bis 10.0 bar."
// Points carry `unit` and the range `decimals`; values are written in full.
Message RefusedValueText(const RefusedValue& r, OutputIndex o, bool windowNames, int decimals,
                         const std::string& unit);

// A number in full: the shortest text that reads back as the same double,
// with "." as the decimal separator ("12", "6.55", "1e-07").
std::string ExactNumberText(double v);

// The checks after the block read (availability, numbers, range, distance,
// delays, mode); stops at the first that fails.
WriteCheckResult CheckWrite(const WriteFields& fields, const WriteContext& ctx);

// Copies the values into the sensor image, the points as counts. The points
// are converted only when both lie within the range; otherwise the image
// keeps its previous points. minDistance is left alone.
void SettingsToRaw(const SwitchSettings& s, double rangeMin, double rangeMax,
                   std::uint16_t rawMin, std::uint16_t rawMax, RawSwitchSettings& raw);
