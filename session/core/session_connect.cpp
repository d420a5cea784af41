// Connecting to the sensor, identifying it, and ending the session.
#include "session/core/sensor_session.h"

#include "adapter/adapter_list.h"
#include "clock/clock.h"

namespace {

// The connect takes output type NPN as 2 and PNP as 1; any stored text other than "NPN", including
// an empty one, tries PNP first.
constexpr int kTypePnp = 1;
constexpr int kTypeNpn = 2;

// Maps a diagnosed adapter fault to its message; Busy and any value not listed share the last
// text.
Message TroubleMessage(AdapterTrouble trouble)
{
    switch (trouble) {
    case AdapterTrouble::NoDevice:
        return {Str(5839)};
    case AdapterTrouble::NotOurs:
        return {Str(5841)};
    case AdapterTrouble::NoPermission:
        return {Str(5842)};
    case AdapterTrouble::Busy:
        break;
    }
    return {Str(5843)};
}

} // namespace

// --- Connecting ---------------------------------------------------------------

ConnectOutcome SensorSession::ConnectFailed(ConnectStage stage, Message message, std::uint16_t code,
                                            const ConnectObserver& observer)
{
    // The message goes to the observer's report callback when one is set, and only otherwise into
    // the outcome's messages, so a caller never receives it twice.
    ConnectOutcome o;
    o.kind = OutcomeKind::Failed;
    o.code = code;
    o.stage = stage;
    if (observer.report)
        observer.report(message);
    else
        o.messages.push_back(std::move(message));
    return o;
}

ConnectOutcome SensorSession::Connect(const ConnectObserver& observer)
{
    // Open returns 0 on success; any other value is the error code carried in the failed outcome.
    if (const std::uint16_t rc = comDs_.Open(adapter_, CComDs::kBaudRate, CComDs::kParityEven)) {
        adapterOpen_ = false;
        ConnectOutcome failed = ConnectFailed(ConnectStage::AdapterNotOpened, {Str(5200)}, rc, observer);
        // The adapter list is consulted only after a failed open; when the diagnosis finds a cause
        // its text goes into adapterTrouble, otherwise that field stays as it was.
        if (const auto trouble = DiagnoseAdapterOpen(ListAdapters(adapterTable_.get()), adapter_, rc))
            failed.adapterTrouble = TroubleMessage(*trouble);
        return failed;
    }
    // Recorded so that Close later closes only an adapter this session actually opened.
    adapterOpen_ = true;

    int type = (outputType_ == "NPN") ? kTypeNpn : kTypePnp;
    const std::uint16_t connectResult =
        comDs_.Connect(0, type, data_.firmwareVersion, data_.versionExtension);
    // After a failed attempt this names the type tried last, the one to try
    // first next time.
    outputType_ = (type == kTypeNpn) ? "NPN" : "PNP";
    if (connectResult != 0) {
        Message m;
        // Known protocol codes get their own texts; every other nonzero code gets the generic text
        // naming the product.
        switch (connectResult) {
        case protocol_code::NoReply: m = {Str(5200)}; break;
        case protocol_code::EchoOnly: m = {Str(5255), Product(), Lit(".")}; break;
        case protocol_code::BadChecksum: m = {Str(5660)}; break;
        default: m = {Str(5250), Product(), Lit(".")}; break;
        }
        ConnectOutcome failed = ConnectFailed(ConnectStage::NoAnswer, std::move(m), connectResult, observer);
        // A failed Connect has already dropped the line itself.
        comDs_.Close();
        return failed;
    }

    // Identity data and both current settings blocks, up to the first failure.
    RangeBlock range;
    // Each block read runs only while everything before it succeeded, so rc holds the first
    // failure: identity, then the first output's block, then the second's.
    std::uint16_t rc = ReadIdentity(range);
    for (const OutputIndex o : kOutputs)
        if (rc == 0)
            rc = ReadCurrentBlock(o);
    if (rc != 0) {
        // Unlike after a failed connect, the line is still up here, so it is disconnected before
        // closing.
        comDs_.Disconnect();
        comDs_.Close();
        return ConnectFailed(ConnectStage::ReadFailed, {Str(5230), Product(), Lit(".")}, rc, observer);
    }

    // Only type codes 1 to 4 are accepted; the observer hears the verdict before any refusal,
    // whether the type passes or not.
    const bool knownType = data_.deviceType >= 1 && data_.deviceType <= 4;
    if (observer.typeChecked)
        observer.typeChecked(knownType);
    if (!knownType) {
        comDs_.Disconnect();
        comDs_.Close();
        return ConnectFailed(ConnectStage::UnknownType, {Str(5210)}, 0, observer);
    }
    // A sensor whose range ends share one count cannot turn counts into
    // pressures (every conversion would divide by zero); it is refused like
    // an uncalibrated one.
    if (!range.calibrated() || data_.rawMax == data_.rawMin) {
        comDs_.Disconnect();
        comDs_.Close();
        return ConnectFailed(ConnectStage::NotCalibrated, {Product(), Str(5220)}, 0, observer);
    }

    // Reached only after every check passed; connected_ is set here, so AdapterSerial stays empty
    // for a refused sensor.
    decimals_ = DecimalsForRange(data_.rangeMinBar, data_.rangeMaxBar);
    adapterSerial_ = OpenedAdapterSerial();
    connected_ = true;
    clock_.SleepMs(50);
    return {};
}

std::string SensorSession::AdapterSerial() const
{
    // Empty while not connected, even if an earlier connect stored a serial.
    return connected_ ? adapterSerial_ : std::string();
}

// The adapter the connect opened: the one chosen by serial number, or the
// first one with the description that the driver layer now lists as open.
std::string SensorSession::OpenedAdapterSerial() const
{
    if (adapter_.key == AdapterSelector::Key::Serial)
        return adapter_.text;
    for (const ListedAdapter& a : ListAdapters(adapterTable_.get()))
        if (a.description == adapter_.text && a.inUse)
            return a.serial;
    // Empty when no listed adapter with that description is marked in use.
    return std::string();
}

// Reads type code, serial and range block in this order and returns the first nonzero code; data_
// fields after the failing read keep their old values, and range is filled only when all three
// reads succeed.
std::uint16_t SensorSession::ReadIdentity(RangeBlock& range)
{
    std::uint8_t code[kTypeCodeLength] = {};
    std::uint16_t rc = comDs_.ReadMemory(kSensorMemoryArea, kTypeCodeAddress, code, kTypeCodeLength);
    if (rc != 0)
        return rc;
    data_.deviceType = DeviceTypeFromCode(code);

    std::uint8_t serial[kSerialLength] = {};
    rc = comDs_.ReadMemory(kSensorMemoryArea, kSerialAddress, serial, kSerialLength);
    if (rc != 0)
        return rc;
    data_.serialText = SerialText(serial);

    std::uint8_t block[kRangeBlockLength] = {};
    rc = comDs_.ReadMemory(kSensorMemoryArea, kRangeBlockAddress, block, kRangeBlockLength);
    if (rc != 0)
        return rc;
    range = DecodeRangeBlock(block);
    data_.rangeMinBar = range.minBar();
    data_.rangeMaxBar = range.maxBar();
    data_.rawMin = range.rawMin;
    data_.rawMax = range.rawMax;
    // The bar ends must be stored first, since the displayed range is derived from them.
    SetRangeUnit();
    return 0;
}

void SensorSession::SetRangeUnit()
{
    // Derives the displayed range from the stored bar ends, so it follows whatever unit_ holds at
    // the time of the call.
    const PressureRange r = RangeInUnit(data_.rangeMinBar, data_.rangeMaxBar, unit_);
    data_.rangeMin = r.min;
    data_.rangeMax = r.max;
}

// Disconnects and closes unconditionally and zeroes firmware and range data; device type and
// serial text keep their values.
void SensorSession::End()
{
    comDs_.Disconnect();
    comDs_.Close();
    connected_ = false;
    data_.firmwareVersion = 0;
    data_.rangeMin = 0.0;
    data_.rangeMax = 0.0;
    data_.rangeMinBar = 0.0;
    data_.rangeMaxBar = 0.0;
    data_.rawMin = 0;
    data_.rawMax = 0;
}

void SensorSession::Close()
{
    // Skips the close when the last Open failed.
    if (adapterOpen_)
        comDs_.Close();
}
