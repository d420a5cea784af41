#pragma once
// What a simulated ZORM42 is: its identity, memory contents, sensor behaviour
// and bootloader. A default-constructed profile is a calibrated two-output
// PNP sensor "RM32", 0 to 10.0 bar, firmware 0x1040.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// One output's 11-byte settings block (byte 0 unused, then these fields;
// words stored high byte first).
struct SimOutputSettings {
    std::uint8_t mode = 0;          // 0 hyst. NO, 1 hyst. NC, 2 window NO, 3 window NC, 0xFF not fitted
    std::uint8_t minDistance = 12;  // least switch point - reset point, in counts
    std::uint16_t switchPoint = 6000;  // counts; in window functions the upper limit
    std::uint16_t resetPoint = 5500;   // counts; in window functions the lower limit
    std::uint16_t switchDelay = 2000;  // ms
    std::uint16_t resetDelay = 100;    // ms
};

// Whether the settings blocks of output 2 (0xB0 and 0xC0) hold settings.
enum class Output2Blocks {
    ByOutputs,   // programmed on a two-output sensor, erased (all 0xFF) on a one-output sensor
    Programmed,  // always programmed, also on a one-output sensor
    Erased,      // always erased
};

struct SimProfile {
    // --- The setup adapter -------------------------------------------------
    // Description of the adapter the sensor hangs on. Tests of the open path
    // set another text (for example "setup_interface").
    std::string adapterDescription = "Setup_Interface";
    std::string adapterSerial = "ZR42A001";
    // Further FTDI devices listed before the sensor's adapter; they open,
    // echo, and have nothing attached.
    std::vector<std::string> extraAdapters;

    // --- Sensor identity (EEPROM area 0) -----------------------------------
    std::string typeCode = "RM32";  // 4 characters at 0x0C; RM31/RM33 have one output
    std::array<std::uint8_t, 6> serial = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};  // 12.345678.9ABC
    int outputType = 1;             // 1 PNP (answers with CBUS2 driven high), 2 NPN (driven low)
    int outputs = 0;                // 1 or 2; 0 = by type code (RM31, RM33: 1; others: 2)
    std::uint16_t rangeStart = 0;   // 0.1 bar
    std::uint16_t rangeEnd = 100;   // 0.1 bar
    bool calibrated = true;         // false: range start word 0xFFFF
    std::uint16_t rawMin = 1000;    // counts at the range start
    std::uint16_t rawMax = 11000;   // counts at the range end (may equal rawMin)
    std::array<SimOutputSettings, 2> current = {
        SimOutputSettings{0, 12, 6000, 5500, 2000, 100},
        SimOutputSettings{2, 12, 9000, 3000, 500, 500}};
    std::array<SimOutputSettings, 2> factory = {
        SimOutputSettings{0, 12, 8000, 7000, 0, 0},
        SimOutputSettings{3, 12, 8500, 2500, 0, 0}};
    Output2Blocks output2Blocks = Output2Blocks::ByOutputs;

    // --- Sensor firmware ---------------------------------------------------
    // 0x1040 and later answer "1" (with versionExtension) and "C"; older
    // firmware refuses both (status 0x01) and answers "B" only.
    std::uint16_t firmwareVersion = 0x1040;
    std::uint8_t versionExtension = 0x01;
    // Time from the end of a request to the first reply byte; ")" and "A"
    // write the EEPROM first, which costs this much per byte written (")"
    // writes the 9 bytes of a settings block, "A" the 2 checksum bytes).
    std::int64_t turnaroundUs = 1500;
    std::int64_t eepromWriteUsPerByte = 3400;
    // Time the sensor needs after the RTS pulse before it answers.
    std::int64_t wakeUpUs = 50000;

    // --- Pressure ----------------------------------------------------------
    // The pressure swings as a slow sine between these fractions of
    // rawMin..rawMax (see SimZorm42::HoldPressure to pin it).
    double pressureLow = 0.1;
    double pressureHigh = 0.9;
    std::int64_t pressurePeriodUs = 30'000'000;

    // --- Bootloader --------------------------------------------------------
    std::uint16_t bootRevision = 0x1000;      // answered to A5 00 (shown as v1.00r0)
    std::uint32_t bootSignature = 0x1E9502;   // answered to A5 02 (ATmega32)
    std::array<std::uint8_t, 2> bootInfo1 = {0x00, 0x80};        // answered to A5 01
    std::array<std::uint8_t, 3> bootInfo3 = {0x00, 0x70, 0x00};  // answered to A5 03
    // Writing a flash page before a block is acknowledged (the turnaround
    // comes on top).
    std::int64_t pageWriteUs = 4500;
};

} // namespace sim
