/*
 * Formats a revision, e.g. 0x1234 gives "v1.23r4"; at most 7 characters, which fits the buffer.
 */
#include "revision_text.h"

#include <cstdio>

std::string BootloaderRevisionText(std::uint16_t revision)
{
    char text[16];
    std::snprintf(text, sizeof text, "v%01X.%02xr%01x", (revision >> 12) & 0x0Fu, (revision >> 4) & 0xFFu,
                  revision & 0x0Fu);
    return text;
}
