/*
 * Speaks the sensor's framed request/reply protocol through a CFTDI_MRT adapter, which Open
 * creates and every later call needs. Each command fills request_ with a command byte, its
 * parameters and a closing Checksum. Transact then writes the request, waits through AwaitAnswer
 * and reads back one buffer. That buffer holds the line's echo of the request followed by the
 * sensor's answer: header, data, status and checksum. Connect wakes the sensor with the control
 * lines and probes it with ReadVersion, trying the other output type when no type is forced.
 * Results are protocol_code values or the sensor's own non-zero status byte.
 */
#include "Comds.h"

#include "clock/clock.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kCmdVersion = 0x24;    // '$'
constexpr std::uint8_t kCmdExtension = 0x31;  // '1'
constexpr std::uint8_t kCmdPressureOutputs = 0x43; // 'C'
constexpr std::uint8_t kCmdPressure = 0x42;   // 'B'
constexpr std::uint8_t kCmdReadArea0 = 0x25;  // '%'
constexpr std::uint8_t kCmdReadArea2 = 0x26;  // '&'
constexpr std::uint8_t kCmdWriteSettings = 0x29; // ')'
constexpr std::uint8_t kCmdUpdateChecksum = 0x41; // 'A'

// Transact pauses kMsBeforeRequest before each write and allows kMsPerExpectedByte for each byte
// of echo plus answer, so a 7-byte exchange gets 105 ms.
constexpr std::uint32_t kMsBeforeRequest = 10;
constexpr std::uint32_t kMsPerExpectedByte = 15;
// Upper bound for each delay in WriteSwitchSettings, which sends a delay as two bytes; 65000 fits
// in 16 bits, so nothing is cut off.
constexpr std::uint32_t kMaxDelayMs = 65000;
constexpr int kProbeAttempts = 10;

// A line that keeps delivering bytes forever (a babbling adapter) must not
// hang the window: flushing gives up after far more bytes than any reply has.
constexpr int kMaxFlushBytes = 4096;

} // namespace

CComDs::CComDs(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock)
    : api_(std::move(api)), clock_(clock)
{
}

std::uint16_t CComDs::Open(const AdapterSelector& adapter, std::uint32_t baudRate, std::uint8_t parity)
{
    // Each Open makes a new adapter, and the one held before is destroyed when the pointer is
    // replaced.
    adapter_ = std::make_unique<CFTDI_MRT>(api_);
    std::uint16_t result = adapter_->Open(adapter, baudRate, 8, 0, parity);
    // Timeouts are set only after a successful open; the first failing code is the one returned.
    if (result == adapter_code::Ok)
        result = adapter_->SetTimeouts(kReadTimeoutMs, kWriteTimeoutMs);
    return result;
}

void CComDs::Close()
{
    if (adapter_)
        adapter_->Close();
}

std::uint16_t CComDs::SelectOutputType(int type)
{
    // Without an opened adapter nothing is sent. Types other than 1 and 2 also fail without
    // touching the pins; the two calls differ only in their fourth argument.
    if (!adapter_)
        return adapter_code::LineCallFailed;
    // The output type is signalled on CBUS2: driven high for PNP, low for NPN;
    // the other CBUS pins stay inputs.
    if (type == 1)
        return adapter_->SetCbusPins(true, 2, 2, 0, 2);
    if (type == 2)
        return adapter_->SetCbusPins(true, 2, 2, 1, 2);
    return adapter_code::LineCallFailed;
}

void CComDs::LineSequence()
{
    // There is no adapter check here: Connect, its only caller, returns before probing when
    // adapter_ is null. The flush after RTS drops discards whatever arrived during the sequence,
    // so none of it is taken for a reply.
    adapter_->SetDtr();
    adapter_->SetRts();
    clock_.SleepMs(150);
    adapter_->ClrRts();
    FlushInput();
    clock_.SleepMs(400);
}

std::uint16_t CComDs::Connect(int forcedType, int& type, std::uint16_t& version, std::uint8_t& extension)
{
    if (!adapter_)
        return protocol_code::NotSent;

    // A forcedType of 0 lets Connect choose: it probes the type passed in and, failing that, the
    // other one. A non-zero forcedType is probed alone, with no second try.
    if (forcedType != 0)
        type = forcedType;
    // Wakes the sensor for the current type and probes it up to ten times.
    const auto probe = [&] {
        SelectOutputType(type);
        LineSequence();
        std::uint16_t result = protocol_code::NoReply;
        // Each try waits 100 ms before asking for the version. The loop stops at the first Ok, so
        // a probe makes at most ten version requests.
        for (int attempt = 0; attempt < kProbeAttempts && result != protocol_code::Ok; ++attempt) {
            clock_.SleepMs(100);
            result = ReadVersion(version, extension);
        }
        return result;
    };

    std::uint16_t result = probe();
    if (result != protocol_code::Ok && forcedType == 0) {
        // The lines are dropped before the second probe so that its LineSequence starts from low
        // DTR and RTS. Type 2 becomes 1, and any other value becomes 2.
        Disconnect();
        clock_.SleepMs(100);
        type = (type == 2) ? 1 : 2;
        result = probe();
    }

    // On failure the lines are left low, and type keeps the last type tried.
    if (result != protocol_code::Ok)
        Disconnect();
    return result;
}

void CComDs::Disconnect()
{
    if (!adapter_)
        return;
    adapter_->ClrDtr();
    adapter_->ClrRts();
}

void CComDs::FlushInput()
{
    if (adapter_)
        adapter_->DrainInput(kMaxFlushBytes);
}

// Two's complement of the byte sum of the first n request bytes, so those bytes plus the checksum
// add up to 0 modulo 256. For a lone 0x24 the sum is 36 and the checksum 220. A sum of 0 gives
// 256, which the cast turns into 0. Indices past the buffer are ignored.
std::uint8_t CComDs::Checksum(int n) const
{
    std::uint8_t sum = 0;
    for (int i = 0; i < n && i < static_cast<int>(request_.size()); ++i)
        sum = static_cast<std::uint8_t>(sum + request_[static_cast<std::size_t>(i)]);
    return static_cast<std::uint8_t>(256 - sum);
}

std::uint8_t CComDs::ByteSum(int start, int count) const
{
    // Sum modulo 256 of the reply_ bytes start to start+count-1; indices outside the buffer add
    // nothing. A correct answer, its checksum included, sums to 0.
    std::uint8_t sum = 0;
    for (int i = start; i < start + count; ++i) {
        if (i >= 0 && i < static_cast<int>(reply_.size()))
            sum = static_cast<std::uint8_t>(sum + reply_[static_cast<std::size_t>(i)]);
    }
    return sum;
}

std::uint16_t CComDs::Transact(int requestLength, int expectedLength)
{
    const int capacity = static_cast<int>(reply_.size());
    // Both lengths must fit the 30-byte buffers. The answer must hold at least a header, a status
    // and a checksum, hence expectedLength of at least requestLength + 3. Otherwise nothing is
    // sent.
    if (!adapter_ || requestLength <= 0 || requestLength > capacity || expectedLength < requestLength + 3 ||
        expectedLength > capacity)
        return protocol_code::NoReply;

    // A reply shorter than expected must never be judged on bytes left over
    // from an earlier exchange.
    reply_.fill(0);

    clock_.SleepMs(kMsBeforeRequest);
    if (adapter_->Write(request_.data(), static_cast<std::uint16_t>(requestLength)) != adapter_code::Ok)
        return protocol_code::NotSent;

    AwaitAnswer(*adapter_, clock_, static_cast<std::uint32_t>(expectedLength),
                static_cast<std::uint32_t>(expectedLength) * kMsPerExpectedByte, mode_);

    // With nothing waiting, the read is skipped and NoReply is returned.
    std::uint32_t waiting = 0;
    if (adapter_->GetRxCount(waiting) != adapter_code::Ok || waiting == 0)
        return protocol_code::NoReply;

    // Only the number of bytes received counts, not the adapter's own result.
    std::uint32_t received = 0;
    adapter_->Read(reply_.data(), static_cast<std::uint16_t>(expectedLength), received);
    const int r = static_cast<int>(received);

    if (r == 0)
        return protocol_code::NoReply;
    // The line gives back every byte sent. What came back in its place is not
    // our request (a line held low reads as zeros), so nothing after it can
    // be trusted either.
    if (!std::equal(reply_.begin(), reply_.begin() + std::min(r, requestLength), request_.begin()))
        return protocol_code::BadChecksum;
    if (r == requestLength)
        return protocol_code::EchoOnly;
    // For example, ReadMemory with count 4 expects 12 bytes, but a refusal brings only 8, with its
    // status at index 6.
    if (r == requestLength + 3 && expectedLength != requestLength + 3) {
        // A refusal: header, status, checksum only. Its status byte is the
        // answer; a refusal that carries status 0 is still a reply without
        // the data asked for, so it must not pass for success.
        const std::uint8_t status = reply_[static_cast<std::size_t>(requestLength + 1)];
        return status != 0 ? status : protocol_code::Short;
    }
    // The status is the byte before the closing checksum, and a non-zero status is returned before
    // the sum is checked. When fewer bytes than expected arrived, the zero fill keeps the unread
    // tail from counting. A partial answer therefore ends as Short if its received bytes sum to 0,
    // and as BadChecksum otherwise.
    const std::uint8_t status = reply_[static_cast<std::size_t>(expectedLength - 2)];
    if (status != 0)
        return status;
    if (ByteSum(requestLength, expectedLength - requestLength) != 0)
        return protocol_code::BadChecksum;
    return r == expectedLength ? protocol_code::Ok : protocol_code::Short;
}

std::uint16_t CComDs::ReadVersion(std::uint16_t& version, std::uint8_t& extension)
{
    request_[0] = kCmdVersion;
    request_[1] = Checksum(1);
    // The answer is five bytes after the two-byte echo: header at 2, version low and high at 3 and
    // 4, status at 5 and checksum at 6.
    const std::uint16_t result = Transact(2, 7);
    if (result != protocol_code::Ok)
        return result;
    version = static_cast<std::uint16_t>(reply_[3] + 256 * reply_[4]);

    request_[0] = kCmdExtension;
    request_[1] = Checksum(1);
    // The extension request may fail without failing the call; extension is then 0 and Ok is still
    // returned.
    extension = (Transact(2, 6) == protocol_code::Ok) ? reply_[3] : 0;
    return protocol_code::Ok;
}

std::uint16_t CComDs::ReadPressureAndOutputs(std::uint16_t& pressure, std::uint8_t& outputStates)
{
    request_[0] = kCmdPressureOutputs;
    request_[1] = Checksum(1);
    // The answer is six bytes: header, pressure low and high, output states at index 5, status and
    // checksum. On failure both outputs keep their old values.
    const std::uint16_t result = Transact(2, 8);
    if (result == protocol_code::Ok) {
        pressure = static_cast<std::uint16_t>(reply_[3] + 256 * reply_[4]);
        outputStates = reply_[5];
    }
    return result;
}

std::uint16_t CComDs::ReadPressure(std::uint16_t& pressure)
{
    request_[0] = kCmdPressure;
    request_[1] = Checksum(1);
    // The answer has the same layout as the version answer, and pressure is left unchanged on
    // failure.
    const std::uint16_t result = Transact(2, 7);
    if (result == protocol_code::Ok)
        pressure = static_cast<std::uint16_t>(reply_[3] + 256 * reply_[4]);
    return result;
}

std::uint16_t CComDs::ReadMemory(int area, std::uint16_t address, std::uint8_t* destination, int count)
{
    std::uint8_t command = 0;
    int limit = 0;
    if (area == 0) {
        command = kCmdReadArea0;
        limit = 512;
    } else if (area == 2) {
        command = kCmdReadArea2;
        limit = 128;
    } else {
        return protocol_code::Unsupported;
    }
    // A request reads at most 16 bytes, all inside the area. Area 0 holds 512 bytes and area 2
    // holds 128, so address 510 with count 4 (ending at 514) is refused without sending.
    if (count < 0 || count > 16 || static_cast<int>(address) + count > limit)
        return protocol_code::OutOfRange;

    FlushInput();
    request_[0] = command;
    request_[1] = static_cast<std::uint8_t>(count);
    // The address goes out low byte first. The answer is a header, count data bytes starting at
    // index 6, a status and a checksum, so count 16 expects 24 bytes. A null destination only
    // returns the result.
    request_[2] = static_cast<std::uint8_t>(address & 0xFF);
    request_[3] = static_cast<std::uint8_t>(address >> 8);
    request_[4] = Checksum(4);
    const std::uint16_t result = Transact(5, count + 8);
    if (result == protocol_code::Ok && destination != nullptr) {
        for (int i = 0; i < count; ++i)
            destination[i] = reply_[static_cast<std::size_t>(6 + i)];
    }
    return result;
}

std::uint16_t CComDs::WriteSwitchSettings(int outputIndex, std::uint8_t mode, std::uint16_t switchPoint,
                                          std::uint16_t resetPoint, std::uint32_t switchDelay,
                                          std::uint32_t resetDelay)
{
    // outputIndex 0 or 1 goes out as 1 or 2. Values go out high byte first, the opposite of the
    // replies. Delays above kMaxDelayMs are refused before anything is sent, so two bytes carry
    // every accepted delay whole.
    if (outputIndex != 0 && outputIndex != 1)
        return protocol_code::OutOfRange;
    if (switchDelay > kMaxDelayMs || resetDelay > kMaxDelayMs)
        return protocol_code::OutOfRange;

    FlushInput();
    const auto hi = [](std::uint32_t v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); };
    const auto lo = [](std::uint32_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    request_[0] = kCmdWriteSettings;
    request_[1] = static_cast<std::uint8_t>(outputIndex + 1);
    request_[2] = mode;
    request_[3] = hi(switchPoint);
    request_[4] = lo(switchPoint);
    request_[5] = hi(resetPoint);
    request_[6] = lo(resetPoint);
    request_[7] = hi(switchDelay);
    request_[8] = lo(switchDelay);
    request_[9] = hi(resetDelay);
    request_[10] = lo(resetDelay);
    request_[11] = Checksum(11);
    // The three answer bytes are header, status and checksum. Because expectedLength is exactly
    // requestLength + 3, the refusal branch is skipped and the status is read at index 13.
    return Transact(12, 15);
}

std::uint16_t CComDs::UpdateChecksum(int variant)
{
    // Input is flushed even when the variant is refused. Only variant 0 sends a request, and its
    // answer is a header, a status and a checksum.
    FlushInput();
    if (variant != 0)
        return protocol_code::Unsupported;
    request_[0] = kCmdUpdateChecksum;
    request_[1] = Checksum(1);
    return Transact(2, 5);
}
