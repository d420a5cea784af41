// The number parser of the settings fields, with both separators.
#include "session/core/parse_number.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    ParseNumber(text, value, true);
    ParseNumber(text, value, false);
    ParseDecimal(text, ',', value);
    ParseDecimal(text, '.', value);
    return 0;
}
