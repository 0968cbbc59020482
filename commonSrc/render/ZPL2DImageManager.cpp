#include "commonSrc/render/ZPL2DImageManager.h"

#include <cstdint>

#include "commonSrc/render/PC2DImage.h"

namespace {

/// What a debug allocator leaves in memory that was never written.
constexpr std::uintptr_t kDebugFillPointer = 0xCDCDCDCDU;

}  // namespace

C2DImage* ZPL2DImageManager::Get2DImage() { return new PC2DImage(engine_); }

void ZPL2DImageManager::Free2DImage(C2DImage* image) {
    if (image == nullptr || reinterpret_cast<std::uintptr_t>(image) == kDebugFillPointer) {
        return;
    }
    delete image;
}
