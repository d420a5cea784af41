#include "hex_file_check.h"

#include "firmware/core/hex_digit.h"

namespace {

constexpr std::uint8_t kTypeData = 0x00;
constexpr std::uint8_t kTypeEnd = 0x01;
constexpr std::uint8_t kTypeSegment = 0x02;
constexpr std::uint8_t kTypeSegmentStart = 0x03;
constexpr std::uint8_t kTypeLinear = 0x04;
constexpr std::uint8_t kTypeLinearStart = 0x05;
constexpr std::uint32_t kAddressSpace = 0x10000;
// ":" and the length, address, type and checksum fields.
constexpr std::size_t kFrameChars = 1 + 2 + 4 + 2 + 2;

// The byte at pair index i after the ":"; the digits are known to be valid.
std::uint8_t Byte(std::string_view word, std::size_t i)
{
    return static_cast<std::uint8_t>(HexDigit(word[1 + 2 * i]) * 16 + HexDigit(word[2 + 2 * i]));
}

// Whether a record of another type than data and end may stand in the file.
HexFault CheckOtherRecord(const HexFields& f)
{
    switch (f.type) {
    case kTypeSegment:
    case kTypeLinear:
        return f.length == 2 && f.data[0] == 0 && f.data[1] == 0 ? HexFault::None : HexFault::UnsupportedType;
    case kTypeSegmentStart:
    case kTypeLinearStart:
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
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (HexDigit(word[i]) < 0)
            return HexFault::BadCharacter;
    }
    if (word.size() < kFrameChars || (word.size() - 1) % 2 != 0)
        return HexFault::LengthMismatch;
    fields.length = Byte(word, 0);
    if (word.size() != kFrameChars + 2 * std::size_t{fields.length})
        return HexFault::LengthMismatch;

    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < 5 + std::size_t{fields.length}; ++i)
        sum = static_cast<std::uint8_t>(sum + Byte(word, i));
    if (sum != 0)
        return HexFault::BadChecksum;

    fields.address = static_cast<std::uint16_t>(Byte(word, 1) << 8 | Byte(word, 2));
    fields.type = Byte(word, 3);
    for (std::size_t j = 0; j < fields.length; ++j)
        fields.data[j] = Byte(word, 4 + j);
    return HexFault::None;
}

bool HexDataRecords::Open(const std::string& fileName)
{
    nextAddress_.reset();
    ended_ = false;
    fault_ = HexFault::None;
    line_ = 0;
    return reader_.Open(fileName);
}

std::optional<HexFields> HexDataRecords::Next()
{
    HexFields fields;
    bool overlong = false;
    while (!ended_ && fault_ == HexFault::None) {
        if (!reader_.NextWord(word_, line_, overlong)) {
            ended_ = true;  // no end record: the data end with the file
            break;
        }
        fault_ = overlong ? HexFault::LengthMismatch : ParseHexRecord(word_, fields);
        if (fault_ != HexFault::None)
            break;
        if (fields.type == kTypeEnd) {
            if (fields.length != 0)
                fault_ = HexFault::UnsupportedType;
            ended_ = true;
            break;
        }
        if (fields.type != kTypeData) {
            fault_ = CheckOtherRecord(fields);
            continue;
        }
        if (fields.length == 0)
            continue;
        const std::uint32_t end = std::uint32_t{fields.address} + fields.length;
        if ((nextAddress_ && *nextAddress_ != fields.address) || end > kAddressSpace) {
            fault_ = HexFault::AddressGap;
            break;
        }
        nextAddress_ = end;
        return fields;
    }
    return std::nullopt;
}

void HexDataRecords::ExpectNothingMore()
{
    if (fault_ != HexFault::None)
        return;
    bool overlong = false;
    if (reader_.NextWord(word_, line_, overlong))
        fault_ = HexFault::DataAfterEnd;
}

HexCheck CheckHexFile(const std::string& fileName)
{
    HexCheck check;
    HexDataRecords records;
    check.opened = records.Open(fileName);
    if (!check.opened)
        return check;
    while (records.Next()) {
    }
    records.ExpectNothingMore();
    check.fault = records.Fault();
    if (check.fault != HexFault::None)
        check.line = records.Line();
    return check;
}

HexRecord HexChunks::Next()
{
    HexRecord chunk;
    while (chunk.length < kChunk && !ended_) {
        if (pendingAt_ == pending_.length) {
            const auto next = records_.Next();
            if (!next) {
                ended_ = true;
                break;
            }
            pending_ = *next;
            pendingAt_ = 0;
        }
        while (chunk.length < kChunk && pendingAt_ < pending_.length)
            chunk.data[chunk.length++] = pending_.data[pendingAt_++];
    }
    return chunk;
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
    case HexFault::None: break;
    }
    return 0;
}
