// The firmware file: the strict check, the 16-byte re-cutting and the
// lenient record reader, over any file content.
#include "firmware/core/hex_file_check.h"
#include "fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("fw.hex", data, size);

    const HexCheck check = CheckHexFile(path);
    if (check.Passed()) {
        // A file that passed gives full 16-byte records, then at most one
        // shorter one, then the end; never more than the 64 KiB it can hold.
        HexChunks chunks;
        if (!chunks.Open(path))
            std::abort();
        std::size_t total = 0;
        bool shortSeen = false;
        for (;;) {
            const HexRecord r = chunks.Next();
            if (r.length == 0)
                break;
            if (shortSeen || r.length > HexChunks::kChunk)
                std::abort();
            shortSeen = r.length < HexChunks::kChunk;
            total += r.length;
            if (total > 0x10000 || chunks.Fault() != HexFault::None)
                std::abort();
        }
    }

    HexRecordReader reader;
    if (reader.Open(path)) {
        for (std::size_t guard = 0; guard <= size && reader.Next().length != 0; ++guard) {
        }
    }
    return 0;
}
