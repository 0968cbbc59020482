/*
 * Builds a chain of bones with vertices bound to them, then plays a bone clip on it the way a mesh
 * does. The constructor fills the mesh and points the state at its parts, Play loads a clip, and
 * each Frame poses, skins and moves the time on. Position then reads the result back in metres.
 */
#include "tests/animation/SkinnedFigure.h"

#include <cmath>

#include "commonSrc/scene/SkinTables.h"

namespace {

// Rounds to the nearest 16.16 step, so 0.1 becomes 6554.
Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * 65536.0)); }

// Covers one and two bones, a second bone above or below the first, and, in the last vertex, a
// second bone whose share is 0.
std::vector<FigureVertex> ArmVertices() {
    return {{{0.1, 0.2, 0.0}, 0, -1, 65535}, {{0.0, 0.9, 0.1}, 0, 1, 30000}, {{-0.1, 0.3, 0.0}, 1, -1, 65535},
            {{0.2, 0.5, -0.1}, 1, 0, 50000}, {{0.0, 0.7, 0.0}, 1, 2, 40000}, {{0.05, 0.1, 0.0}, 2, 1, 20000},
            {{0.0, 0.6, 0.2}, 2, -1, 65535}, {{0.3, 0.0, 0.0}, 2, 0, 65535}};
}

}  // namespace

SkinnedFigure::SkinnedFigure() : SkinnedFigure(ArmVertices(), 3) {}

SkinnedFigure::SkinnedFigure(std::vector<FigureVertex> vertices, int boneCount)
    : vertices_(std::move(vertices)) {
    std::vector<BoneRecord> records;
    for (int b = 0; b < boneCount; ++b) {
        // The root's record names 0 as its parent, while parents_ marks it with -1, the value the
        // reference pose looks for.
        records.push_back(
            {static_cast<std::int16_t>(b), static_cast<std::int16_t>(b > 0 ? b - 1 : 0), "bone", {}});
        parents_.push_back(b - 1);
    }
    mesh.BuildBoneHierarchy(records);
    auto source = std::make_unique<VertexBuffer>();
    for (const FigureVertex& v : vertices_) {
        source->positions.push_back({Fx(v.position[0]), Fx(v.position[1]), Fx(v.position[2])});
        SkinVertex skin;
        skin.firstBone = static_cast<std::uint8_t>(v.firstBone);
        skin.secondBone = v.secondBone < 0 ? kNoSecondBone : static_cast<std::uint8_t>(v.secondBone);
        skin.firstWeight = static_cast<std::uint16_t>(v.weight);
        // One entry per vertex, in the same order as the positions.
        mesh.skinTable.push_back(skin);
    }
    mesh.vertexCount = static_cast<std::int32_t>(vertices_.size());
    mesh.SetSourceBuffer(std::move(source));
    mesh.AllocateRenderBuffer();
    // Filled in last, because the bones, the table and both buffers exist only after the steps
    // above.
    state.bones = mesh.bones;
    state.skinTable = mesh.skinTable;
    state.renderBuffer = mesh.renderBuffer();
    state.sourceBuffer = mesh.sourceBuffer();
    state.vertexCount = mesh.vertexCount;
    state.active = true;
}

bool SkinnedFigure::Play(const std::vector<std::uint8_t>& file, bool loop, std::int32_t mode) {
    // Sets only these two; the state's time and frame are not rewound here.
    state.loop = loop;
    state.mode = mode;
    return controller.LoadAnimation(file) == 1;
}

void SkinnedFigure::Frame(std::int32_t frameMs) {
    if (!state.paused) {
        // Time moves on after drawing, so the first Frame shows the clip at 0 ms.
        controller.UpdateState(&mesh, &state, frameMs);
        controller.Update(&mesh, &state);
    }
    controller.AdvanceFrameNumber(&state, frameMs);
}

pose_reference::Vec3 SkinnedFigure::Position(std::size_t v) const {
    const Vector3& p = mesh.renderBuffer()->positions[v];
    return {p.x / 65536.0, p.y / 65536.0, p.z / 65536.0};
}
