#pragma once
// Faults a test can switch on and off at any time, also in the middle of a
// session (SimZorm42::Faults() returns them by reference). All off by default.
#include <cstdint>
#include <string>

namespace sim {

struct SimFaults {
    // --- Adapter -----------------------------------------------------------
    bool noAdapter = false;     // the device list is empty (extra adapters too)
    // Non-empty: the sensor's adapter is listed and opens under this
    // description instead (for example "setup_interface").
    std::string renameAdapter;
    bool alreadyOpen = false;   // listed, but FT_OpenEx fails (another program holds it)
    // Adapter pulled out: every call on an open handle fails from now on
    // (GetStatus and Close too), the list is empty and OpenEx fails. A handle
    // that saw the unplug stays dead after the flag is cleared again.
    bool unplugged = false;
    bool shortWrite = false;    // FT_Write sends and reports one byte fewer than asked
    bool silentLine = false;    // line broken: no echo, the device hears and says nothing

    // --- Sensor replies (the application firmware, not the bootloader) ----
    // Each applies to every command, or only to `onlyCommand` when it is not 0
    // (for example ')' or 'A').
    std::uint8_t onlyCommand = 0;
    bool noAnswer = false;        // requests are ignored: echo only
    bool badChecksum = false;     // reply checksum off by one
    bool shortReply = false;      // last reply byte (the checksum) never sent
    std::uint8_t refuseWith = 0;  // non-zero: every request refused with this status
    // ")" is acknowledged as usual but the EEPROM keeps the old block (a worn
    // cell): only reading back shows it.
    bool dropWrites = false;
    // ")" is acknowledged as usual but the switch point is stored this many
    // counts off (a sensor that keeps something else than it confirmed).
    std::int16_t skewSwitchPoint = 0;
    // 1 or 2: ")" for this output is heard but never answered and changes
    // nothing, while the other output is written as usual.
    int silentWritesTo = 0;

    // --- Both firmwares -----------------------------------------------------
    // Every answer starts this much later than the device would start it
    // (sensor replies: only those `onlyCommand` selects).
    std::int64_t lateAnswerUs = 0;

    // --- Bootloader ---------------------------------------------------------
    int bootAckBlocks = -1;       // >= 0: acknowledge only this many blocks, then stay silent
    bool bootNoCrcCommand = false;  // answers A5 06 with 0xA7 (command unknown)
    bool bootOnly4800 = false;    // the handshake is heard at 4800 baud only
    bool bootOnlyType2 = false;   // the handshake is heard only with CBUS2 driven low
    bool bootSilent = false;      // no bootloader answers at all
    bool bootShortAnswer = false; // the last byte of every answer is never sent
};

} // namespace sim
