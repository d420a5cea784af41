// The simulated adapter's D2XX calls: device list, open by description,
// line settings, the timed receive queue, modem lines, CBUS and close; and
// the routing of every byte on the wire to whoever listens.
#include "sim_parts.h"

#include "clock/clock.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sim {

using namespace d2xx;

namespace {

constexpr ULONG kMinBaud = 183;
constexpr ULONG kMaxBaud = 3'000'000;
constexpr ULONG kFlagOpened = 1;
constexpr ULONG kDevice232R = 5;

struct Listed {
    std::string description;
    std::string serial;
    bool sensor;
};

std::vector<Listed> ListAdapters(const SimProfile& p, const SimFaults& f)
{
    std::vector<Listed> list;
    for (std::size_t i = 0; i < p.extraAdapters.size(); ++i)
        list.push_back({p.extraAdapters[i], "FTX0000" + std::to_string(i + 1), false});
    list.push_back({f.renameAdapter.empty() ? p.adapterDescription : f.renameAdapter, p.adapterSerial, true});
    return list;
}

void CopyText(char* dest, std::size_t size, const std::string& text)
{
    std::memset(dest, 0, size);
    std::memcpy(dest, text.data(), std::min(text.size(), size - 1));
}

} // namespace

// --- Adapter side ------------------------------------------------------------

FT_STATUS SimZorm42::Lookup(FT_HANDLE h, Port*& port)
{
    FollowTimetable();
    port = nullptr;
    for (auto& p : ports_) {
        if (p.get() == h && p->open) {
            if (faults_.unplugged)
                p->dead = true;
            if (p->dead)
                return FT_IO_ERROR;
            port = p.get();
            return FT_OK;
        }
    }
    return FT_INVALID_HANDLE;
}

FT_STATUS SimZorm42::CreateDeviceInfoList(DWORD* numDevs)
{
    if (numDevs == nullptr)
        return FT_INVALID_PARAMETER;
    FollowTimetable();
    listed_.clear();
    if (!faults_.noAdapter && !faults_.unplugged) {
        for (const Listed& l : ListAdapters(profile_, faults_))
            listed_.push_back(l.description);
    }
    *numDevs = static_cast<DWORD>(listed_.size());
    return FT_OK;
}

FT_STATUS SimZorm42::GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* dest, DWORD* numDevs)
{
    if (dest == nullptr || numDevs == nullptr)
        return FT_INVALID_PARAMETER;
    // Like the library: the list of the last CreateDeviceInfoList.
    const std::vector<Listed> all = ListAdapters(profile_, faults_);
    std::size_t i = 0;
    for (const Listed& l : all) {
        if (i >= listed_.size())
            break;
        FT_DEVICE_LIST_INFO_NODE& node = dest[i];
        std::memset(&node, 0, sizeof node);
        const bool isOpen = l.sensor ? AdapterOpen() : false;
        node.Flags = isOpen ? kFlagOpened : 0;
        node.Type = kDevice232R;
        node.ID = 0x04036001;
        node.LocId = static_cast<DWORD>(0x111 + i);
        CopyText(node.SerialNumber, sizeof node.SerialNumber, l.serial);
        CopyText(node.Description, sizeof node.Description, l.description);
        node.ftHandle = nullptr;
        ++i;
    }
    *numDevs = static_cast<DWORD>(i);
    return FT_OK;
}

FT_STATUS SimZorm42::OpenEx(void* arg, DWORD flags, FT_HANDLE* handle)
{
    if (arg == nullptr || handle == nullptr)
        return FT_INVALID_PARAMETER;
    if (flags != FT_OPEN_BY_DESCRIPTION && flags != FT_OPEN_BY_SERIAL_NUMBER)
        return FT_INVALID_PARAMETER;
    FollowTimetable();
    if (faults_.noAdapter || faults_.unplugged)
        return FT_DEVICE_NOT_FOUND;
    const std::string wanted(static_cast<const char*>(arg));
    for (const Listed& l : ListAdapters(profile_, faults_)) {
        const std::string& key = flags == FT_OPEN_BY_DESCRIPTION ? l.description : l.serial;
        if (key != wanted)
            continue;
        if (faults_.alreadyOpen || (l.sensor && AdapterOpen()))
            return FT_DEVICE_NOT_OPENED;
        auto port = std::make_unique<Port>();
        port->sensorAttached = l.sensor;
        if (l.sensor) {
            port->wire = wire_.get();
            port->wire->Purge();
        } else {
            port->ownWire = std::make_unique<Wire>();
            port->wire = port->ownWire.get();
        }
        *handle = port.get();
        ports_.push_back(std::move(port));
        return FT_OK;
    }
    return FT_DEVICE_NOT_FOUND;
}

void SimZorm42::PowerDown()
{
    parts_->sensor.PowerDown();
    parts_->bootloader.PowerDown();
}

FT_STATUS SimZorm42::ResetDevice(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    p->wire->Reset();
    if (p->sensorAttached)
        PowerDown();
    return FT_OK;
}

FT_STATUS SimZorm42::SetBaudRate(FT_HANDLE h, ULONG baud)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (baud < kMinBaud || baud > kMaxBaud)
        return FT_INVALID_BAUD_RATE;
    p->wire->line.baud = baud;
    return FT_OK;
}

FT_STATUS SimZorm42::SetDataCharacteristics(FT_HANDLE h, UCHAR wordLength, UCHAR stopBits, UCHAR parity)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > 4)
        return FT_INVALID_PARAMETER;
    p->wire->line.wordLength = wordLength;
    p->wire->line.stopBits = stopBits;
    p->wire->line.parity = parity;
    return FT_OK;
}

FT_STATUS SimZorm42::SetTimeouts(FT_HANDLE h, ULONG readMs, ULONG)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    p->wire->readTimeoutMs = readMs;  // writes never block on the simulated line
    return FT_OK;
}

FT_STATUS SimZorm42::GetStatus(FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* events)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (rx)
        *rx = static_cast<DWORD>(p->wire->ArrivedBy(clock_.NowUs()));
    if (tx)
        *tx = 0;
    if (events)
        *events = 0;
    return FT_OK;
}

FT_STATUS SimZorm42::Read(FT_HANDLE h, void* buffer, DWORD toRead, DWORD* bytesRead)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if ((buffer == nullptr && toRead > 0) || bytesRead == nullptr)
        return FT_INVALID_PARAMETER;
    Wire& w = *p->wire;
    const std::int64_t now = clock_.NowUs();
    if (w.ArrivedBy(now) < toRead) {
        // Wait for the rest, at most the read time-out. Without a time-out the
        // library would wait for ever; here it waits for what is on its way.
        constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();
        const std::int64_t deadline = w.readTimeoutMs > 0 ? now + 1000LL * w.readTimeoutMs : kForever;
        std::int64_t until = deadline;
        if (w.Queued() >= toRead)
            until = std::min(deadline, w.ArrivalOf(toRead - 1));
        else if (deadline == kForever)
            until = w.Queued() > 0 ? w.ArrivalOf(w.Queued() - 1) : now;
        clock_.SleepUntilUs(until);
    }
    const std::size_t n = std::min<std::size_t>(toRead, w.ArrivedBy(clock_.NowUs()));
    const std::vector<std::uint8_t> bytes = w.Take(n);
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    *bytesRead = static_cast<DWORD>(bytes.size());
    return FT_OK;
}

void SimZorm42::Schedule(Wire& w, const MaybeReply& reply, std::int64_t heardUs)
{
    if (!reply || reply->bytes.empty())
        return;
    const std::int64_t start = std::max(heardUs + reply->delayUs, w.deviceTxFreeUs);
    w.deviceTxFreeUs = w.Transmit(start, reply->bytes);
    w.MarkBusy(heardUs, w.deviceTxFreeUs);
}

void SimZorm42::Hear(Wire& w, std::uint8_t byte, std::int64_t t)
{
    if (!sensorPresent_ || !w.dtr || w.rts)
        return;  // no sensor, no supply, or held in reset
    Bootloader& boot = parts_->bootloader;
    SensorFirmware& sensor = parts_->sensor;
    if (boot.Hears(w.line, w.Cbus2())) {
        Schedule(w, boot.OnByte(byte, t), t);
        if (boot.LeftToApplication()) {
            boot.ClearLeft();
            sensor.Start(t);
        }
        return;
    }
    const bool sensorLine = w.line.baud == 1200 && w.line.wordLength == 8 && w.line.stopBits == 0 &&
                            w.line.parity == 2;
    const int sensorCbus = profile_.outputType == 2 ? -1 : 1;
    if (sensorLine && w.Cbus2() == sensorCbus && sensor.AwakeAt(t) && !boot.Active())
        Schedule(w, sensor.OnByte(byte, t), t);
}

FT_STATUS SimZorm42::Write(FT_HANDLE h, const void* buffer, DWORD toWrite, DWORD* bytesWritten)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if ((buffer == nullptr && toWrite > 0) || bytesWritten == nullptr)
        return FT_INVALID_PARAMETER;
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    std::size_t n = toWrite;
    if (faults_.shortWrite && n > 0)
        --n;
    const std::vector<std::uint8_t> bytes(in, in + n);
    Wire& w = *p->wire;
    const std::int64_t now = clock_.NowUs();

    if (p->sensorAttached) {
        // A demonstration may run for days: keep the recent part of the log.
        if (writeLog_.size() >= writeLogLimit_)
            writeLog_.erase(writeLog_.begin(),
                            writeLog_.begin() + static_cast<std::ptrdiff_t>(writeLog_.size() - writeLogLimit_ / 2));
        if (writeLogLimit_ > 0)
            writeLog_.push_back(WrittenChunk{bytes, w.line, now});
        if (bytes.size() == 2 && bytes[0] == 0x24 && bytes[1] == 0xDC)
            ++versionProbes_;
    }
    if (!faults_.silentLine && !bytes.empty()) {
        const std::int64_t start = std::max(now, w.hostTxFreeUs);
        w.hostTxFreeUs = w.Transmit(start, bytes);  // the echo of the half-duplex line
        if (p->sensorAttached)
            w.MarkBusy(start, w.hostTxFreeUs);
        if (p->sensorAttached) {
            for (std::size_t i = 0; i < bytes.size(); ++i)
                Hear(w, bytes[i], start + w.ByteTimeUs(i + 1));
            if (sensorPresent_ && w.dtr && !w.rts && parts_->bootloader.Hears(w.line, w.Cbus2()))
                Schedule(w, parts_->bootloader.OnQuiet(w.hostTxFreeUs), w.hostTxFreeUs);
        }
    }
    *bytesWritten = static_cast<DWORD>(n);
    return FT_OK;
}

FT_STATUS SimZorm42::SetDtr(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (!p->wire->dtr && p->sensorAttached)
        PowerDown();  // a fresh power-up: asleep until the reset pulse
    p->wire->dtr = true;
    return FT_OK;
}

FT_STATUS SimZorm42::ClrDtr(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (p->wire->dtr && p->sensorAttached)
        PowerDown();
    p->wire->dtr = false;
    return FT_OK;
}

FT_STATUS SimZorm42::SetRts(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (p->sensorAttached)
        PowerDown();  // RTS holds the controller in reset
    p->wire->rts = true;
    return FT_OK;
}

FT_STATUS SimZorm42::ClrRts(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    if (p->wire->rts && p->wire->dtr && p->sensorAttached)
        parts_->sensor.Start(clock_.NowUs());  // reset released: the application boots
    p->wire->rts = false;
    return FT_OK;
}

FT_STATUS SimZorm42::SetBitMode(FT_HANDLE h, UCHAR mask, UCHAR mode)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    p->wire->bitMask = mask;
    p->wire->bitMode = mode;
    lastBitMask_ = mask;
    lastBitMode_ = mode;
    return FT_OK;
}

FT_STATUS SimZorm42::Close(FT_HANDLE h)
{
    Port* p = nullptr;
    if (const FT_STATUS s = Lookup(h, p); s != FT_OK)
        return s;
    // Closing releases the modem lines: the sensor loses its supply.
    if (p->sensorAttached && p->wire->dtr)
        PowerDown();
    p->wire->dtr = false;
    p->wire->rts = false;
    p->wire->Purge();
    p->open = false;
    p->ownWire.reset();
    p->wire = nullptr;
    return FT_OK;
}

} // namespace sim
