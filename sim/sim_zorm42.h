#pragma once
// The simulated ZORM42 on its setup adapter: the stand-in for the real device
// in every test (on a VirtualClock) and in demonstrations (on a RealClock).
//
// The wire: every byte the host writes comes back as an echo; bytes travel at
// the speed of the configured frame (start + data + parity + stop bits at the
// baud rate; 1200 baud 8E1 is 11 bits, about 9.17 ms a byte) and reach the
// receive queue only once the clock has reached their arrival time. A reply
// starts a short turnaround after the last byte of the request; ")" and "A"
// first write the EEPROM (a few ms per byte), and the bootloader writes a
// flash page before it acknowledges a block (sim_profile.h holds the times).
// So the simulated device is never quicker than a real one.
//
// The sensor: powered while DTR is set; it wakes on the falling edge of an
// RTS pulse (the line sequence of the connect) and answers only at 1200 baud
// 8E1 with CBUS2 driven for its output type (type 1: high, type 2: low).
// Otherwise the host sees its echo and nothing more.
//
// Replies: header 0x06 (ACK), data, status 0, checksum (header..checksum add
// up to 0). Refusals: header 0x15 (NAK), status, checksum. Status bytes:
//   0x01  command not supported by this firmware ("1", "C" before 0x1040)
//   0x02  request checksum wrong
//   0x03  address + count beyond the memory area, or count above 16
//   0x04  output number not 1 or 2, or the output is not fitted
//   0x05  value not allowed: mode above 3, a point outside rawMin..rawMax, or
//         switch point less than minDistance above the reset point
//   0x06  a delay above 65000 ms
// Unknown command bytes are ignored (the sensor resynchronises on the gap).
//
// The EEPROM (512 bytes, area 0): layout version at 0x00, serial at 0x02,
// type code at 0x0C, range block at 0x50, settings blocks at 0x90/0xA0
// (output 1 current/factory) and 0xB0/0xC0 (output 2), and a checksum at
// 0x1FE (high byte) / 0x1FF: the 16-bit sum of bytes 0x000..0x1FD, refreshed
// by "A". ")" writes the current block and leaves the checksum stale until
// "A" comes. Area 2 holds 128 bytes of production data.
//
// The outputs follow the stored switching functions on the clock: hysteresis
// (on at >= switch point, off at <= reset point) or window (on while reset
// point <= p <= switch point), inverted for normally closed; a change of the
// condition takes effect once it has held for the switch delay (condition
// becoming true) or the reset delay (becoming false). "C" reports them in
// the state byte: bits 0-3 output 1, 4-7 output 2; 0 off, 1 on, 15 output not
// fitted or block erased.
//
// The bootloader (same device): while powered, with CBUS2 driven for its
// output type and the line at 1200 or 4800 baud 8N1, it answers the
// handshake 52 37 54 21 FF with 0xA6 and a following 0xA5 with 0xAA. Then:
//   A5 00 -> A5 00 revHi revLo AA      A5 01 -> A5 01 info1[0..1] AA
//   A5 03 -> A5 03 info3[0..2] AA      A5 02 -> A5 02 sig[0..2] AA
//   A5 04 starts programming: data bytes with the escapes A5 25 (0xA5) and
//     A5 93 (0x13) until A5 80; each block is acknowledged with 0xA9 when the
//     line falls quiet after it, the end mark with 0xAA.
//   A5 06 + CRC low + CRC high -> 0xAA when they equal its CRC-16/ARC over
//     every byte it heard since power-up or the previous check, else 0xAB;
//     the register restarts at 0 after every check.
//   A5 05 leaves the bootloader; A5 80 and A5 A5 outside programming are
//     quiet; other commands are answered 0xA7 (unknown).
//
// The sensor can be taken off the adapter and another one put on, by hand
// (UnplugSensor, PlugSensor) or by a timetable that the device follows on
// its clock (a production line, see production_line.h). The adapter stays
// open all the while; without a sensor the line only echoes.
//
// Single-threaded: call it from the thread that drives the adapter.
#include "reply.h"
#include "sim_faults.h"
#include "sim_profile.h"

#include "adapter/d2xx_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IClock;

namespace sim {

class Wire;

// Line settings of the adapter (D2XX values: stop bits 0 = one, 2 = two;
// parity 0 none, 1 odd, 2 even).
struct LineSettings {
    std::uint32_t baud = 9600;
    std::uint8_t wordLength = 8;
    std::uint8_t stopBits = 0;
    std::uint8_t parity = 0;
    bool operator==(const LineSettings&) const = default;
};

// One FT_Write call as it went out (only the bytes actually sent).
struct WrittenChunk {
    std::vector<std::uint8_t> bytes;
    LineSettings line;
    std::int64_t timeUs = 0;   // clock time of the call
};

class SimZorm42 {
public:
    explicit SimZorm42(IClock& clock, SimProfile profile = SimProfile{});
    ~SimZorm42();
    SimZorm42(const SimZorm42&) = delete;
    SimZorm42& operator=(const SimZorm42&) = delete;

    SimFaults& Faults() { return faults_; }

    // --- The sensor on the adapter ------------------------------------------
    // Takes the sensor off: the line echoes and nobody answers.
    void UnplugSensor();
    // Puts another sensor on the adapter in place of the present one. The
    // adapter part of `sensor` is ignored (the adapter stays what it is).
    // Like any sensor it answers once a connect sequence has woken it.
    // `faults` replace the current faults.
    void PlugSensor(SimProfile sensor, SimFaults faults = {});
    bool SensorPresent() const { return sensorPresent_; }
    // Which sensor sits on the adapter when. Slots in order of time and not
    // overlapping; outside every slot no sensor is present. The device
    // follows it whenever the host calls the adapter.
    struct TimetableSlot {
        SimProfile sensor;
        SimFaults faults;
        std::int64_t plugUs = 0;     // put on at this time
        std::int64_t unplugUs = 0;   // taken off at this time
    };
    void SetTimetable(std::vector<TimetableSlot> slots);
    // Changes to the timetable that leave the present sensor as it is: a
    // slot added after the last one, and a slot's end moved.
    void AppendSlot(TimetableSlot slot);
    void EndSlotAt(int slot, std::int64_t unplugUs);
    // The slot whose sensor is present, -1 for none.
    int CurrentSlot() const { return currentSlot_; }

    // --- Memory, for tests (addresses beyond the area are ignored) ---------
    std::vector<std::uint8_t> ReadEeprom(std::uint16_t address, std::size_t count) const;
    void WriteEeprom(std::uint16_t address, const std::vector<std::uint8_t>& bytes);
    std::array<std::uint8_t, 11> Block(std::uint16_t address) const;   // e.g. 0x90
    SimOutputSettings CurrentSettings(int output) const;   // output 1 or 2
    bool EepromChecksumValid() const;

    // --- Pressure and outputs ----------------------------------------------
    void HoldPressure(std::uint16_t raw);   // pin the pressure from now on
    std::uint8_t OutputStatesNow();         // the "C" state byte

    // --- Inspection ----------------------------------------------------------
    // Writes to the sensor's adapter (the most recent half of the limit at
    // least; 100,000 unless limited).
    const std::vector<WrittenChunk>& WriteLog() const { return writeLog_; }
    void ClearWriteLog() { writeLog_.clear(); }
    // A simulator that serves the program for hours keeps only this many.
    void LimitWriteLog(std::size_t chunks) { writeLogLimit_ = chunks; }
    int VersionProbes() const { return versionProbes_; }          // "$" requests written
    int AnsweredVersionProbes() const;                            // ... and answered
    std::uint8_t LastBitMask() const { return lastBitMask_; }
    std::uint8_t LastBitMode() const { return lastBitMode_; }
    bool Dtr() const;
    // Time the sensor's line carried bytes (both ways) or the device worked
    // on an answer (turnaround, EEPROM and flash writes): what no host can
    // beat. Counted from construction.
    std::int64_t LineBusyUs() const;
    bool AdapterOpen() const;

    // --- Bootloader inspection ---------------------------------------------
    bool InBootloader() const;
    const std::vector<std::uint8_t>& ProgrammedImage() const;  // data bytes, unescaped, in order
    bool ImageComplete() const;        // end mark A5 80 received after the last A5 04
    int BlocksAcknowledged() const;    // 0xA9 and 0xAA answers since the last A5 04
    int CrcChecks() const;             // CRC values received
    int CrcMatches() const;            // ... of which matched

    // --- Adapter side: the D2XX calls, served through MakeSimulatedTable ---
    d2xx::FT_STATUS CreateDeviceInfoList(d2xx::DWORD* numDevs);
    d2xx::FT_STATUS GetDeviceInfoList(d2xx::FT_DEVICE_LIST_INFO_NODE* dest, d2xx::DWORD* numDevs);
    d2xx::FT_STATUS OpenEx(void* arg, d2xx::DWORD flags, d2xx::FT_HANDLE* handle);
    d2xx::FT_STATUS ResetDevice(d2xx::FT_HANDLE h);
    d2xx::FT_STATUS SetBaudRate(d2xx::FT_HANDLE h, d2xx::ULONG baud);
    d2xx::FT_STATUS SetDataCharacteristics(d2xx::FT_HANDLE h, d2xx::UCHAR wordLength,
                                           d2xx::UCHAR stopBits, d2xx::UCHAR parity);
    d2xx::FT_STATUS SetTimeouts(d2xx::FT_HANDLE h, d2xx::ULONG readMs, d2xx::ULONG writeMs);
    d2xx::FT_STATUS GetStatus(d2xx::FT_HANDLE h, d2xx::DWORD* rx, d2xx::DWORD* tx, d2xx::DWORD* events);
    d2xx::FT_STATUS Read(d2xx::FT_HANDLE h, void* buffer, d2xx::DWORD toRead, d2xx::DWORD* bytesRead);
    d2xx::FT_STATUS Write(d2xx::FT_HANDLE h, const void* buffer, d2xx::DWORD toWrite,
                          d2xx::DWORD* bytesWritten);
    d2xx::FT_STATUS SetDtr(d2xx::FT_HANDLE h);
    d2xx::FT_STATUS ClrDtr(d2xx::FT_HANDLE h);
    d2xx::FT_STATUS SetRts(d2xx::FT_HANDLE h);
    d2xx::FT_STATUS ClrRts(d2xx::FT_HANDLE h);
    d2xx::FT_STATUS SetBitMode(d2xx::FT_HANDLE h, d2xx::UCHAR mask, d2xx::UCHAR mode);
    d2xx::FT_STATUS Close(d2xx::FT_HANDLE h);

private:
    struct Parts;
    struct Port;
    d2xx::FT_STATUS Lookup(d2xx::FT_HANDLE h, Port*& port);
    void PowerDown();
    void Hear(Wire& wire, std::uint8_t byte, std::int64_t timeUs);
    void Schedule(Wire& wire, const MaybeReply& reply, std::int64_t heardUs);
    void FollowTimetable();

    IClock& clock_;
    SimProfile profile_;
    SimFaults faults_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Wire> wire_;   // the line of the sensor's adapter
    bool sensorPresent_ = true;
    std::vector<TimetableSlot> timetable_;
    int currentSlot_ = -1;

    std::vector<std::unique_ptr<Port>> ports_;  // closed ones stay, so a stale handle is refused
    std::vector<std::string> listed_;           // the last CreateDeviceInfoList

    std::vector<WrittenChunk> writeLog_;
    std::size_t writeLogLimit_ = 100'000;
    int versionProbes_ = 0;
    std::uint8_t lastBitMask_ = 0;
    std::uint8_t lastBitMode_ = 0;
};

} // namespace sim
