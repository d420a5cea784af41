/*
 * Builds "RM3" plus the digit for types 1 to 4.
 */
#include "session/core/type_name.h"

std::string DeviceTypeName(std::uint8_t deviceType)
{
    if (deviceType < 1 || deviceType > 4)
        return {};
    return "RM3" + std::to_string(deviceType);
}
