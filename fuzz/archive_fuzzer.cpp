// libFuzzer entry: hostile model archives.

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    svgeom::fuzz::ReadArchive(data, size);
    return 0;
}
