#include "commonSrc/core/CpuFeatures.h"

#if defined(__arm__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

bool CpuIsArmWithNeon() {
#if defined(__aarch64__)
    // NEON is part of every 64-bit ARM processor.
    return true;
#elif defined(__arm__) && defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_NEON) != 0;
#else
    return false;
#endif
}
