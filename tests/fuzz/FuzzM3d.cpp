// Any byte string given to the model reader is either parsed into meshes whose indices, skin
// bindings and bones all lie inside their arrays, or refused; it never reads out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "commonSrc/scene/M3dReader.h"
#include "tests/fuzz/FuzzTargets.h"

int FuzzM3d(const std::uint8_t* data, std::size_t size) {
    M3dContents contents;
    std::string error;
    if (!ReadM3d(std::span(data, size), 0, contents, error)) return 0;
    for (const auto& mesh : contents.meshes) {
        const VertexBuffer* source = mesh->sourceBuffer();
        const std::size_t vertices = source != nullptr ? source->positions.size() : 0;
        if (vertices != static_cast<std::size_t>(mesh->vertexCount)) std::abort();
        for (std::uint16_t index : mesh->indices) {
            if (index >= vertices) std::abort();
        }
        for (const SkinVertex& skin : mesh->skinTable) {
            if (skin.firstBone >= mesh->bones.size()) std::abort();
            if (skin.secondBone != kNoSecondBone && skin.secondBone >= mesh->bones.size()) std::abort();
        }
    }
    return 0;
}
