#pragma once
// The program version as the build sets it (project version, passed down as
// compile definitions) and the translation its version information carries.
#include <cstdint>

#define ZORM42_STR2(x) #x
#define ZORM42_STR(x) ZORM42_STR2(x)

#ifndef ZORM42_VERSION_MAJOR
#error "the build passes ZORM42_VERSION_MAJOR..TWEAK"
#endif

inline constexpr const char* kProgramFileVersion =
    ZORM42_STR(ZORM42_VERSION_MAJOR) "." ZORM42_STR(ZORM42_VERSION_MINOR) "." ZORM42_STR(
        ZORM42_VERSION_PATCH) "." ZORM42_STR(ZORM42_VERSION_TWEAK);

// German (Germany), Windows code page 1252.
inline constexpr std::uint16_t kVersionLanguage = 0x0407;
inline constexpr std::uint16_t kVersionCodePage = 0x04E4;
