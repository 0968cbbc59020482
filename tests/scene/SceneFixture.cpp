/*
 * Builds a chain of bones with one vertex per bone, as a model and as a matching coupler file, and
 * turns both into file bytes with the writers. Tests pack such bytes into entries and hand them to
 * UseArchive, which serves them from memory to a resource manager on the fixture's engine. A
 * failed write is recorded as a test failure.
 */
#include "tests/scene/SceneFixture.h"

M3dModel ChainFigure(int bones) {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "figure";
    for (int b = 0; b < bones; ++b) {
        mesh.positions.push_back({0.25, 0.0, 0.0});
        model.skeleton.push_back({b, b == 0 ? 0 : b - 1, "bone" + std::to_string(b)});
        // The last bone has no next one, so its vertex takes full weight.
        if (b + 1 < bones) {
            model.skin.push_back({b, b + 1, 0.5});
        } else {
            model.skin.push_back({b, std::nullopt, 1.0});
        }
    }
    for (int b = 0; b + 2 < bones; ++b)
        mesh.triangles.push_back({b, b + 1, b + 2});
    mesh.materialId = 1;
    model.meshes.push_back(mesh);
    model.materials.push_back({1, {1.0, 1.0, 1.0, 1.0}, "figure.tga"});
    return model;
}

BvcMesh ChainCoupler(int bones) {
    BvcMesh coupler{"figure", {}};
    for (int b = 0; b < bones; ++b) {
        std::vector<BvcInfluence> influences{{b, 0.75, {0.25, 0.0, 0.0}}};
        // Seen from the bone below, the same point lies one unit higher.
        if (b > 0) influences.push_back({b - 1, 0.25, {0.25, 1.0, 0.0}});
        coupler.vertices.push_back(influences);
    }
    return coupler;
}

std::vector<std::uint8_t> M3dBytes(const M3dModel& model) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteM3d(model, bytes, error)) << error;
    return bytes;
}

std::vector<std::uint8_t> BvcBytes(const BvcMesh& mesh, int boneCount) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteBvc(mesh, boneCount, bytes, error)) << error;
    return bytes;
}

SceneFixture::SceneFixture() = default;

SceneFixture::~SceneFixture() {
    // The engine outlives the manager, so its pointer is cleared first.
    engine.resourceManager = nullptr;
    resources.reset();
}

void SceneFixture::UseArchive(const std::vector<StoredEntry>& entries) {
    host.AddArchive(kArchive, BuildStoredArchive(entries));
    resources = std::make_unique<ResourceManager>(&engine);
    engine.resourceManager = resources.get();
    resources->AddDatFile(kArchive);
}
