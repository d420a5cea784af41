// The sensor protocol against a line that answers anything: connect, the
// identity reads and their decoding, live status, write and checksum update.
#include "clock/clock.h"
#include "fuzz_line.h"
#include "protocol/Comds.h"
#include "session/core/sensor_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLine line(data, size);
    VirtualClock clock;
    CComDs com(line.Table(), clock);
    if (com.Open("Setup_Interface", CComDs::kBaudRate, CComDs::kParityEven) != 0)
        return 0;
    int type = 1;
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
    if (com.Connect(0, type, version, extension) == 0) {
        std::uint8_t typeCode[kTypeCodeLength] = {};
        if (com.ReadMemory(0, 0x0C, typeCode, kTypeCodeLength) == 0)
            DeviceHasTwoOutputs(DeviceTypeFromCode(typeCode));
        std::uint8_t serial[kSerialLength] = {};
        if (com.ReadMemory(0, 0x02, serial, kSerialLength) == 0)
            SerialText(serial);
        std::uint8_t range[kRangeBlockLength] = {};
        if (com.ReadMemory(0, 0x50, range, kRangeBlockLength) == 0)
            DecodeRangeBlock(range);
        VersionText(version);
    }
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    com.ReadPressureAndOutputs(pressure, states);
    com.ReadPressure(pressure);
    std::uint8_t block[16] = {};
    com.ReadMemory(0, 0x90, block, 11);
    if (com.WriteSwitchSettings(0, 1, 0x1234, 0x1000, 100, 200) == 0)
        com.UpdateChecksum(0);
    com.Disconnect();
    com.Close();
    return 0;
}
