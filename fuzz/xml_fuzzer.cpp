// libFuzzer entry: hostile XML documents of a model.

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    svgeom::fuzz::ReadXml(data, size);
    return 0;
}
