/*
 * Checks an Intel HEX file strictly and collects its data bytes into a memory image.
 * ParseHexRecord checks one whitespace-separated word and splits it into fields. ImageReader pulls
 * words from a HexRecordReader, parses each one and appends data records in address order until
 * the end record. It then checks for an empty image, a missing end record and trailing words.
 * CheckHexFile opens the file and runs this walk once, and HexFaultTextId maps each fault to the
 * string-table id of its log text.
 */
#include "hex_file_check.h"

#include "firmware/core/hex_digit.h"

namespace {

constexpr std::uint8_t kTypeData = 0x00;
constexpr std::uint8_t kTypeEnd = 0x01;
constexpr std::uint8_t kTypeSegment = 0x02;
constexpr std::uint8_t kTypeSegmentStart = 0x03;
constexpr std::uint8_t kTypeLinear = 0x04;
constexpr std::uint8_t kTypeLinearStart = 0x05;
// Addresses are 16 bits wide, so a record may end exactly at 0x10000 (last byte at 0xFFFF) but not
// beyond.
constexpr std::uint32_t kAddressSpace = 0x10000;
// ":" and the length, address, type and checksum fields.
constexpr std::size_t kFrameChars = 1 + 2 + 4 + 2 + 2;

// The byte at pair index i after the ":"; the digits are known to be valid.
std::uint8_t Byte(std::string_view word, std::size_t i)
{
    // Pair 0 is the length, pairs 1-2 the address, pair 3 the type, then the data and finally the
    // checksum; the caller has already checked every character.
    return static_cast<std::uint8_t>(HexDigit(word[1 + 2 * i]) * 16 + HexDigit(word[2 + 2 * i]));
}

// Whether a record of another type than data and end may stand in the file.
HexFault CheckOtherRecord(const HexFields& f)
{
    switch (f.type) {
    case kTypeSegment:
    case kTypeLinear:
        // A nonzero upper address would move later data, which the reader never applies, so only
        // the value 0 passes.
        return f.length == 2 && f.data[0] == 0 && f.data[1] == 0 ? HexFault::None : HexFault::UnsupportedType;
    case kTypeSegmentStart:
    case kTypeLinearStart:
        // Start addresses do not touch the image; only their length is checked.
        return f.length == 4 ? HexFault::None : HexFault::UnsupportedType;
    default:
        return HexFault::UnsupportedType;
    }
}

} // namespace

HexFault ParseHexRecord(std::string_view word, HexFields& fields)
{
    if (word.empty() || word[0] != ':')
        return HexFault::NoStartColon;
    // Every character is checked before any length rule, so a short word with a bad character
    // reports BadCharacter.
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (HexDigit(word[i]) < 0)
            return HexFault::BadCharacter;
    }
    // At least 11 characters, and an odd count (the colon plus whole pairs).
    if (word.size() < kFrameChars || (word.size() - 1) % 2 != 0)
        return HexFault::LengthMismatch;
    fields.length = Byte(word, 0);
    // Example: length 0x10 needs 11 + 32 = 43 characters.
    if (word.size() != kFrameChars + 2 * std::size_t{fields.length})
        return HexFault::LengthMismatch;

    std::uint8_t sum = 0;
    // Sums length, both address bytes, type, data and the checksum (5 + length pairs) modulo 256;
    // for ":00000001FF" that is 0x01 + 0xFF = 0x100, which is 0.
    for (std::size_t i = 0; i < 5 + std::size_t{fields.length}; ++i)
        sum = static_cast<std::uint8_t>(sum + Byte(word, i));
    if (sum != 0)
        return HexFault::BadChecksum;

    // The address field is big-endian.
    fields.address = static_cast<std::uint16_t>(Byte(word, 1) << 8 | Byte(word, 2));
    fields.type = Byte(word, 3);
    for (std::size_t j = 0; j < fields.length; ++j)
        fields.data[j] = Byte(word, 4 + j);
    return HexFault::None;
}

namespace {

// Walks the records of an opened file, collecting the image.
class ImageReader {
public:
    // Holds the reader by reference; it must stay open and alive for Run.
    explicit ImageReader(HexRecordReader& reader) : reader_(reader) {}

    void Run(HexCheck& check)
    {
        // The checks run in a fixed order and each one only runs while no fault was found, so the
        // first fault wins.
        check.fault = ReadUntilEnd(check.image);
        if (check.fault == HexFault::None && check.image.bytes.empty())
            check.fault = HexFault::NoData;
        if (check.fault == HexFault::None && !ended_)
            check.fault = HexFault::NoEndRecord;
        // Any further word after the end record counts, even whitespace-free garbage; line_ then
        // names that word's line.
        if (check.fault == HexFault::None && NextWord())
            check.fault = HexFault::DataAfterEnd;
        if (check.fault != HexFault::None) {
            check.line = line_ == 0 ? 1 : line_;
            check.image = {};
        }
    }

private:
    bool NextWord()
    {
        // A local flag keeps overlong_ unchanged when the reader has no more words.
        bool overlong = false;
        if (!reader_.NextWord(word_, line_, overlong))
            return false;
        overlong_ = overlong;
        return true;
    }

    HexFault ReadUntilEnd(FirmwareImage& image)
    {
        HexFields fields;
        while (NextWord()) {
            // A cut word is rejected unparsed, since its kept prefix might still look like a valid
            // record.
            const HexFault fault = overlong_ ? HexFault::LengthMismatch : ParseHexRecord(word_, fields);
            if (fault != HexFault::None)
                return fault;
            if (fields.type == kTypeEnd) {
                ended_ = true;
                // An end record that carries bytes still sets ended_, but its fault stops the
                // walk.
                return fields.length == 0 ? HexFault::None : HexFault::UnsupportedType;
            }
            if (fields.type != kTypeData) {
                if (const HexFault other = CheckOtherRecord(fields); other != HexFault::None)
                    return other;
                continue;
            }
            // Also a data record without bytes names an address: the first
            // one must be 0, later ones where the data stand.
            if (!started_ && fields.address != 0)
                return HexFault::NotFromZero;
            started_ = true;
            const std::uint32_t end = std::uint32_t{fields.address} + fields.length;
            // The address must equal the count of bytes collected so far: after 16 bytes the next
            // record must be at 0x10. With 0xFFF0 + 0x20 = 0x10010 the record overruns the space.
            if (fields.address != image.bytes.size() || end > kAddressSpace)
                return HexFault::AddressGap;
            if (fields.length == 0)
                continue;
            image.bytes.insert(image.bytes.end(), fields.data.begin(), fields.data.begin() + fields.length);
            // Only records that carry bytes are counted.
            ++image.records;
        }
        return HexFault::None;
    }

    HexRecordReader& reader_;
    std::string word_;
    std::uint64_t line_ = 0;
    bool overlong_ = false;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace

HexCheck CheckHexFile(const std::string& fileName)
{
    HexCheck check;
    HexRecordReader reader;
    check.opened = reader.Open(fileName);
    if (check.opened)
        ImageReader(reader).Run(check);
    return check;
}

int HexFaultTextId(HexFault fault)
{
    switch (fault) {
    case HexFault::NoStartColon: return 5342;
    case HexFault::BadCharacter: return 5343;
    case HexFault::LengthMismatch: return 5344;
    case HexFault::BadChecksum: return 5345;
    case HexFault::UnsupportedType: return 5346;
    case HexFault::AddressGap: return 5347;
    case HexFault::DataAfterEnd: return 5348;
    case HexFault::NoEndRecord: return 5740;
    case HexFault::NotFromZero: return 5741;
    case HexFault::NoData: return 5742;
    case HexFault::None: break;
    }
    // None gives 0, meaning there is no text.
    return 0;
}
