// The structure check of language modules, over any bytes.
#include "i18n/core/module_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IsSoundLanguageModule(data, size);
    return 0;
}
