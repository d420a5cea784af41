#pragma once
// The file APIs read paths, so each input is written to a file of this
// process first.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

inline std::string FuzzFilePath(const char* name)
{
    return "/tmp/zorm42-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

inline std::string WriteFuzzFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFilePath(name);
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
