#pragma once
// The strict reading of an Intel HEX firmware file. The file is read once,
// whole, before anything goes to the bootloader: every record is checked and
// the data bytes are collected into the image that is then sent from memory
// (a user flash of a few KiB is held easily). Nothing is read from the file
// after that.
//
// A record must start with ":", hold only hexadecimal digits, be exactly as
// long as its length field says and carry a correct checksum. Data records
// (type 00) must start at address 0 (the bootloader programs from its own
// start and gets no address) and follow each other without gaps, ascending;
// the file must end its data with the end record (01), nothing may follow it,
// and at least one data byte must come before it. Segment and linear address
// records (02, 04) are accepted only with the value 0; start address records
// (03, 05) do not concern the flash and are skipped.
#include "hex_record_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class HexFault : std::uint8_t {
    None,
    NoStartColon,
    BadCharacter,     // a character that is not a hexadecimal digit
    LengthMismatch,   // the record is not as long as its length field says
    BadChecksum,
    UnsupportedType,  // unknown type, an address record with a value, a wrong length for its type
    AddressGap,       // data not contiguous and ascending
    DataAfterEnd,     // anything after the end record
    NoEndRecord,      // the file ends without its end record (cut short?)
    NotFromZero,      // the first data record does not start at address 0
    NoData,           // not a single data byte before the end record
};

// The data of a file that passed, as the bootloader is to get them.
struct FirmwareImage {
    std::vector<std::uint8_t> bytes;  // from address 0, contiguous
    std::uint64_t records = 0;        // data records that carried bytes
};

struct HexCheck {
    bool opened = false;
    HexFault fault = HexFault::None;
    std::uint64_t line = 0;  // 1-based line of the faulty record
    FirmwareImage image;     // empty unless the file passed
    bool Passed() const { return opened && fault == HexFault::None; }
};

// The checked fields of one record.
struct HexFields {
    std::uint8_t length = 0;
    std::uint16_t address = 0;
    std::uint8_t type = 0;
    std::array<std::uint8_t, 255> data{};
};

// Reads one record word strictly.
HexFault ParseHexRecord(std::string_view word, HexFields& fields);

// The one reading of a whole file: checks it and, when it passes, holds its
// image. A file that cannot be opened is no fault (opened stays false).
HexCheck CheckHexFile(const std::string& fileName);

// String-table identifiers of the log line that names a failed check: the
// words before the line number, then the reason after it.
inline constexpr int kHexCheckLineTextId = 5341;
int HexFaultTextId(HexFault fault);
