// Any byte string given to the coupler reader, for a mesh whose size and skeleton come from the
// first two bytes, is either refused or gives one record per vertex naming only its bones.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/scene/BvcReader.h"
#include "commonSrc/scene/Mesh.h"
#include "tests/fuzz/FuzzTargets.h"

int FuzzBvc(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::vector<std::unique_ptr<Mesh>> meshes;
    meshes.push_back(std::make_unique<Mesh>());
    Mesh& mesh = *meshes.front();
    mesh.vertexCount = data[0];
    std::vector<BoneRecord> bones(data[1] % 40);
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones[i].id = static_cast<std::int16_t>(i);
    if (!mesh.BuildBoneHierarchy(bones)) std::abort();
    if ((data[1] & 0x80) != 0) mesh.smoothingNormals.assign(std::size_t{data[0]} * 3, 0.5f);
    if ((data[1] & 0x40) != 0) mesh.smoothingVectors.assign(std::size_t{data[0]} * 6, -0.25f);

    std::vector<CouplerVertex> table;
    std::string error;
    if (!ReadBvc(std::span(data + 2, size - 2), meshes, table, error)) return 0;
    if (!table.empty() && table.size() != static_cast<std::size_t>(mesh.vertexCount)) std::abort();
    for (const CouplerVertex& vertex : table) {
        if (vertex.influenceCount > kMaxBoneInfluences) std::abort();
        for (std::size_t i = 0; i < vertex.influenceCount; ++i) {
            if (vertex.bones[i] >= bones.size()) std::abort();
        }
    }
    return 0;
}
