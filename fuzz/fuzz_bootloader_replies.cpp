// The bootloader protocol against a line that answers anything: entering,
// the information commands, programming a small image and the CRC check.
#include "clock/clock.h"
#include "firmware/core/Flashloader.h"
#include "fuzz_file.h"
#include "fuzz_line.h"

#include <fstream>

namespace {

// 100 bytes in 16-byte records, with bytes that need escaping.
const std::string& ImagePath()
{
    static const std::string path = [] {
        const std::string p = FuzzFilePath("image.hex");
        std::ofstream f(p, std::ios::binary);
        f << ":10000000A513A5130C9454000C9458000C945C0098\n"
             ":100010000C9464000C9468000C946C000C947000B8\n"
             ":100020000C9474000C9478000C947C000C94800068\n"
             ":100030000C9484000C9488000C948C000C94900018\n"
             ":100040000C9494000C9498000C949C000C94A000C8\n"
             ":04005000A5A513133C\n"
             ":00000001FF\n";
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLine line(data, size);
    VirtualClock clock;
    CFlashloader loader(line.Table(), clock);
    if (loader.Open("Setup_Interface", 1200) == 0 && loader.EnterBootloader(0) == 0) {
        std::string part;
        if (loader.ReadBootloaderInfo(part) == 0)
            loader.ProgramHexFile(ImagePath());
        loader.CheckCrc();
    }
    loader.LeaveBootloader();
    return 0;
}
