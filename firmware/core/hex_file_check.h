#pragma once
// The strict reading of an Intel HEX firmware file. Before anything of the
// program command goes out, one pass over the whole file checks every record;
// only a file that passes is sent, and its data then go out in 16-byte
// records whatever record lengths the file uses, so the bootloader always
// gets its blocks of four 16-byte records. Neither pass holds the image.
//
// A record must start with ":", hold only hexadecimal digits, be exactly as
// long as its length field says and carry a correct checksum. Data records
// (type 00) must follow each other without gaps, ascending; the end record
// (01) ends the data and nothing may follow it. Segment and linear address
// records (02, 04) are accepted only with the value 0, since the bootloader
// gets no address and programs from its own start; start address records
// (03, 05) do not concern the flash and are skipped. A file without an end
// record ends at its last record.
#include "hex_record_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class HexFault : std::uint8_t {
    None,
    NoStartColon,
    BadCharacter,     // a character that is not a hexadecimal digit
    LengthMismatch,   // the record is not as long as its length field says
    BadChecksum,
    UnsupportedType,  // unknown type, an address record with a value, a wrong length for its type
    AddressGap,       // data not contiguous and ascending
    DataAfterEnd,     // anything after the end record
};

struct HexCheck {
    bool opened = false;
    HexFault fault = HexFault::None;
    std::uint64_t line = 0;  // 1-based line of the faulty record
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

// Goes over the records of a file and gives back its data records in order,
// enforcing the rules above. After the end record (or the end of the file)
// it reads no further.
class HexDataRecords {
public:
    bool Open(const std::string& fileName);
    // The next data record; nullopt when the data have ended or a fault was
    // met (then Fault() tells which, at Line()).
    std::optional<HexFields> Next();
    // After the data ended: whether anything but whitespace follows the end
    // record (recorded as DataAfterEnd).
    void ExpectNothingMore();

    HexFault Fault() const { return fault_; }
    std::uint64_t Line() const { return line_; }
    std::uint64_t BytesConsumed() const { return reader_.BytesConsumed(); }
    std::uint64_t FileSize() const { return reader_.FileSize(); }

private:
    HexRecordReader reader_;
    std::string word_;
    std::uint64_t line_ = 0;
    std::optional<std::uint32_t> nextAddress_;
    bool ended_ = false;
    HexFault fault_ = HexFault::None;
};

// The one checking pass over a whole file.
HexCheck CheckHexFile(const std::string& fileName);

// The data bytes of a checked file cut into records of 16 bytes: full ones
// while the data last, then one shorter record with the rest (when there is
// a rest), then length 0.
class HexChunks {
public:
    static constexpr std::size_t kChunk = 16;

    bool Open(const std::string& fileName) { return records_.Open(fileName); }
    HexRecord Next();
    HexFault Fault() const { return records_.Fault(); }
    std::uint64_t Line() const { return records_.Line(); }
    std::uint64_t BytesConsumed() const { return records_.BytesConsumed(); }
    std::uint64_t FileSize() const { return records_.FileSize(); }

private:
    HexDataRecords records_;
    HexFields pending_;
    std::size_t pendingAt_ = 0;
    bool ended_ = false;
};

// String-table identifiers of the log line that names a failed check: the
// words before the line number, then the reason after it.
inline constexpr int kHexCheckLineTextId = 5341;
int HexFaultTextId(HexFault fault);
