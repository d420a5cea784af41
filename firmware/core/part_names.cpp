/*
 * Maps a 24-bit device signature to a part name by a linear search of a fixed table, with a fixed
 * text for unknown values.
 */
#include "part_names.h"

#include <array>

namespace {

// One table entry: a signature packed as described in the header, and its display name.
struct PartName {
    std::uint32_t signature;
    const char* name;
};

// The declared size must match the count of entries.
constexpr std::array<PartName, 85> kParts = {{
    {0x1E9001, "AT90S1200"},
    {0x1E9004, "ATtiny11"},
    {0x1E9005, "ATtiny12"},
    {0x1E9006, "ATtiny15"},
    {0x1E9007, "ATtiny13"},

    {0x1E9101, "AT90S2313"},
    {0x1E9102, "AT90S2323"},
    {0x1E9103, "AT90S2343"},
    {0x1E9106, "ATtiny22"},
    {0x1E9107, "ATtiny28"},
    {0x1E9108, "ATtiny25"},
    {0x1E9109, "ATtiny26"},
    {0x1E910A, "ATtiny2313"},
    {0x1E910B, "ATtiny24"},
    {0x1E910C, "ATtiny261"},
    {0x1E9181, "AT86RF401"},

    {0x1E9201, "AT90S4414"},
    {0x1E9203, "AT90S4433"},
    {0x1E9205, "ATmega48"},
    {0x1E9206, "ATtiny45"},
    {0x1E9207, "ATtiny44"},
    {0x1E9208, "ATtiny461"},
    {0x1E9209, "ATtiny48"},
    {0x1E920A, "ATmega48P"},
    {0x1E920C, "ATtiny43U"},

    {0x1E9301, "AT90S8515"},
    {0x1E9303, "AT90S4434/8535"},
    {0x1E9306, "ATmega8515"},
    {0x1E9307, "ATMega 8"},
    {0x1E9308, "ATmega8535"},
    {0x1E930A, "ATmega88"},
    {0x1E930B, "ATtiny85"},
    {0x1E930C, "ATtiny84"},
    {0x1E930D, "ATtiny861"},
    {0x1E930F, "ATmega88P"},
    {0x1E9311, "ATtiny88"},
    {0x1E9381, "AT90PWMx(B)"},
    {0x1E9382, "AT90USB82"},
    {0x1E9383, "AT90PWM2B"},

    {0x1E9401, "ATmega161"},
    {0x1E9402, "ATmega163"},
    {0x1E9403, "ATmega16"},
    {0x1E9404, "ATmega162"},
    {0x1E9405, "ATmega169(P)"},
    {0x1E9406, "ATmega168"},
    {0x1E9407, "ATmega165(P)"},
    {0x1E940A, "ATmega164P"},
    {0x1E940B, "ATmega168P"},
    {0x1E940C, "ATmega16HVA"},
    {0x1E9482, "AT90USB162"},
    {0x1E9483, "AT90PWMx16"},

    {0x1E9501, "ATmega323"},
    {0x1E9502, "ATmega32"},
    {0x1E9503, "ATmega329(P)"},
    {0x1E9504, "ATmega3290P"},
    {0x1E9505, "ATmega325"},
    {0x1E9506, "ATmega3250"},
    {0x1E9507, "ATmega406"},
    {0x1E9508, "ATmega324P"},
    {0x1E950C, "ATmega3290"},
    {0x1E950F, "ATmega328P"},
    {0x1E9510, "ATmega32HVB"},
    {0x1E955D, "ATmega325P"},
    {0x1E956E, "ATmega3250P"},
    {0x1E9581, "AT90CAN32"},
    {0x1E9584, "AT90PWM324"},

    {0x1E9602, "ATmega64"},
    {0x1E9603, "ATmega649"},
    {0x1E9604, "ATmega6490"},
    {0x1E9605, "ATmega645"},
    {0x1E9606, "ATmega6450"},
    {0x1E9608, "ATmega640"},
    {0x1E9609, "ATmega644"},
    {0x1E960A, "ATmega644P"},
    {0x1E9681, "AT90CAN64"},
    {0x1E9682, "AT90USB646/7"},

    {0x1E9701, "ATmega103"},
    {0x1E9702, "ATmega128"},
    {0x1E9703, "ATmega1280"},
    {0x1E9704, "ATmega1281"},
    {0x1E9705, "ATmega1284P"},
    {0x1E9781, "AT90CAN128"},
    {0x1E9782, "AT90USB1286/7"},

    {0x1E9801, "ATmega2560"},
    {0x1E9802, "ATmega2561"},
}};

} // namespace

std::string PartNameForSignature(std::uint32_t signature)
{
    // Compares the whole 24-bit value; the first matching entry wins, so a duplicate signature
    // later in the table would never be returned.
    for (const PartName& part : kParts) {
        if (part.signature == signature)
            return part.name;
    }
    // The same text comes back for every unmatched signature, so callers cannot tell which value
    // was asked for.
    return "devicename not found!";
}
