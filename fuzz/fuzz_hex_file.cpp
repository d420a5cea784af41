// The firmware file: the strict check with its held image and the lenient
// record reader, over any file content.
#include "firmware/core/hex_file_check.h"
#include "fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("fw.hex", data, size);

    const HexCheck check = CheckHexFile(path);
    // A file that passed holds at least one byte and never more than the
    // 64 KiB its addresses reach; one that failed holds nothing and names a
    // line within the file.
    if (check.Passed()) {
        if (check.image.bytes.empty() || check.image.bytes.size() > 0x10000 || check.image.records == 0
            || check.line != 0)
            std::abort();
    } else if (check.opened) {
        if (!check.image.bytes.empty() || check.line == 0 || check.line > size + 1
            || HexFaultTextId(check.fault) == 0)
            std::abort();
    }

    HexRecordReader reader;
    if (reader.Open(path)) {
        for (std::size_t guard = 0; guard <= size && reader.Next().length != 0; ++guard) {
        }
    }
    return 0;
}
