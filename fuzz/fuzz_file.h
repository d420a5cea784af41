#pragma once
// The file APIs read paths, so each input is written to a file of this
// process first.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

// In memory where the system offers it: saves sync to disk, which would
// slow the fuzzing down a hundredfold.
inline std::string FuzzFilePath(const char* name)
{
    const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/zorm42-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

// Removes the files this process made when it ends.
struct FuzzFileCleanup {
    ~FuzzFileCleanup()
    {
        for (const char* name : {"fw.hex", "image.hex", "in.ini", "a.ini", "b.ini", "a.ycnf", "b.ycnf"})
            std::remove(FuzzFilePath(name).c_str());
    }
};
inline FuzzFileCleanup fuzzFileCleanup;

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
