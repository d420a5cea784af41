/*
 * Turns the result of a firmware hex-file check into user messages: a line-and-reason text for a
 * file that failed, and for a passed one a note of its byte count, its address range from 0000,
 * and its data-record count.
 */
#include "session/core/firmware_file.h"

namespace {

std::string Hex4(std::size_t value)
{
    static const char* digits = "0123456789ABCDEF";
    // Fills from the right, four hex digits per 16 bits; higher bits are dropped, so 0x1FFFF gives
    // "FFFF" and 0x2A gives "002A".
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = digits[value & 0xF];
    return text;
}

} // namespace

Message FirmwareFileFaultText(const HexCheck& check)
{
    return {Str(kHexCheckLineTextId), Lit(std::to_string(check.line)), Str(HexFaultTextId(check.fault))};
}

Message FirmwareFileNote(const HexCheck& check)
{
    if (!check.opened)
        return {Str(5340)};
    if (!check.Passed())
        return FirmwareFileFaultText(check);
    const FirmwareImage& image = check.image;
    // The range ends at the last byte's address: 8192 bytes give "0000-1FFF".
    return {Lit(std::to_string(image.bytes.size())), Str(5746), Lit("0000-" + Hex4(image.bytes.size() - 1)), Lit(", "),
            Lit(std::to_string(image.records)), Str(5747)};
}
