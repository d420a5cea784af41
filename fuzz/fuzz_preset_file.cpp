// Settings and preset files: whatever a file holds, loading, saving and
// loading again must settle: the second save writes what the first wrote.
#include "fuzz_file.h"
#include "session/core/preset_file.h"
#include "shell/core/ini_store.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads the file in binary mode, so the comparison sees every byte, line endings included, as it
// was written.
std::string Contents(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Input the store cannot load, or cannot save once, is not a failure; only a second load or save
// that fails, or a second file that differs from the first, aborts.
void IniRoundTrip(const std::string& path)
{
    IniStore first;
    if (!first.Load(path))
        return;
    const std::string a = FuzzFilePath("a.ini"), b = FuzzFilePath("b.ini");
    if (!first.SaveAtomic(a))
        return;
    IniStore second;
    if (!second.Load(a) || !second.SaveAtomic(b) || Contents(a) != Contents(b))
        std::abort();
}

// Both loads and both saves use the same "," separator and bar unit, so any difference between the
// two files comes from the round trip.
void PresetRoundTrip(const std::string& path)
{
    OutputPair outputs;
    if (!LoadPreset(path, ",", PressureUnit::Bar, outputs))
        return;
    const std::string a = FuzzFilePath("a.ycnf"), b = FuzzFilePath("b.ycnf");
    // Each input starts with no output files, so neither save meets a file left by an earlier
    // input.
    std::remove(a.c_str());
    std::remove(b.c_str());
    OutputPair again;
    if (!SavePreset(a, PressureUnit::Bar, outputs, ",") || !LoadPreset(a, ",", PressureUnit::Bar, again)
        || !SavePreset(b, PressureUnit::Bar, again, ",") || Contents(a) != Contents(b))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The same bytes are tried both as an INI store and as a preset file.
    const std::string path = WriteFuzzFile("in.ini", data, size);
    IniRoundTrip(path);
    PresetRoundTrip(path);
    return 0;
}
