// One libFuzzer program per target; ORV_FUZZ_ENTRY names the target function.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ORV_FUZZ_ENTRY(data, size);
}
