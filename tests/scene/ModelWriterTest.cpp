// The generator's .m3d and .bvc writers, read back through the game's readers. Expected values
// come from rounding the double inputs by the file's own units.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commonSrc/scene/BvcReader.h"
#include "commonSrc/scene/M3dReader.h"
#include "content/formats/BvcWriter.h"
#include "content/formats/M3dWriter.h"

namespace {

// Rounds to the nearest 1/65536, halves away from zero: -0.3 * 65536 = -19660.8 becomes -19661.
// The cast checks no range, so inputs must stay within about 32768 either way.
std::int32_t Fixed16(double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); }

// A valid model that uses nearly every optional part. Positions, normals, colours, texture
// coordinates and skin each have three entries, one per vertex, because the refusal cases below
// break one part at a time and rely on the rest being accepted.
M3dModel SkinnedArm() {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.id = 3;
    mesh.name = "arm";
    mesh.translation = {1.25, -0.5, 2.0};
    mesh.rotationDegrees = {-90.0, 45.0, 0.0};
    mesh.scale = {1.0, 0.5, 2.0};
    mesh.positions = {{0.0, 0.0, 0.0}, {0.1, 1.7, -0.3}, {-2.5, 0.25, 1.0}};
    mesh.normals = {{0.0, 1.0, 0.0}, {0.6, 0.0, -0.8}, {-1.0, 0.0, 0.0}};
    mesh.colours = {{1.0, 0.5, 0.0, 1.0}, {0.0, 0.0, 1.0, 0.5}, {0.2, 0.4, 0.6, 1.0}};
    mesh.texCoords = {{0.0, 1.0}, {0.5, 0.25}, {1.0, 0.0}};
    mesh.triangles = {{0, 1, 2}, {2, 1, 0}};
    mesh.blendMode = 1;
    mesh.materialId = 4;
    mesh.vertexAnimations = {"glow"};
    model.meshes.push_back(mesh);
    model.materials.push_back({4, {1.0, 0.5, 0.25, 1.0}, "arm.png"});
    // Each bone gives its id, its parent's id and its name. The root names itself as parent, and a
    // parent comes before its children; the writer refuses the reverse order.
    model.skeleton = {{0, 0, "shoulder"}, {1, 0, "elbow"}, {2, 1, "wrist"}};
    // One entry per vertex: first bone, optional second bone, and the weight of the first bone
    // only.
    model.skin = {{0, std::nullopt, 1.0}, {1, 2, 0.25}, {2, 0, 0.5}};
    return model;
}

TEST(ModelWriter, SkinnedModelReadsBackInFixedPoint) {
    const M3dModel model = SkinnedArm();
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteM3d(model, bytes, error)) << error;
    M3dContents contents;
    ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
    ASSERT_EQ(contents.meshes.size(), 1u);
    const Mesh& mesh = *contents.meshes[0];
    const M3dMesh& in = model.meshes[0];
    EXPECT_EQ(mesh.meshId, 3);
    EXPECT_EQ(mesh.name, "arm");
    EXPECT_EQ(mesh.fileTranslation[0], Fixed16(1.25));
    EXPECT_EQ(mesh.fileRotation[0], -90 * 65536);
    EXPECT_EQ(mesh.fileRotation[1], 45 * 65536);
    // Scales are 255ths of the 257-unit step: 1.0 reads back as 65535.
    EXPECT_EQ(mesh.fileScale[0], 65535);
    // 2.0 becomes 2 * 255 = 510 steps of 257, that is 131070, a little under the 131072 that plain
    // 16.16 would give.
    EXPECT_EQ(mesh.fileScale[2], 510 * 257);
    EXPECT_EQ(mesh.blendMode, 1);
    EXPECT_TRUE(mesh.hasAlpha);
    const VertexBuffer& source = *mesh.sourceBuffer();
    for (std::size_t v = 0; v < 3; ++v) {
        for (int a = 0; a < 3; ++a) {
            // Components are indexed from x onwards, so x, y and z must lie next to each other in
            // that order.
            EXPECT_EQ((&source.positions[v].x)[a], Fixed16(in.positions[v][a]));
            // Normals get a tolerance of 2 units instead of exact rounding: 0.6 is 39321.6, so
            // 39320 to 39323 pass.
            EXPECT_NEAR((&source.normals[v].x)[a], in.normals[v][a] * 65536.0, 2.0);
        }
        EXPECT_EQ(source.colours[v].r, std::lround(in.colours[v][0] * 255));
        // Colours and texture coordinates come back as 255ths. The alpha of 0.5 is 127.5 and
        // rounds up to 128.
        EXPECT_EQ(source.colours[v].a, std::lround(in.colours[v][3] * 255));
        EXPECT_EQ(source.texCoords[v].u, std::lround(in.texCoords[v][0] * 255));
    }
    EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2, 2, 1, 0}));
    // The three minima come first, then the three maxima: x runs from -2.5 to 0.1, y from 0 to
    // 1.7, z from -0.3 to 1.0.
    EXPECT_EQ(mesh.boxExtents, (std::array<Fixed, 6>{Fixed16(-2.5), 0, Fixed16(-0.3), Fixed16(0.1),
                                                     Fixed16(1.7), Fixed16(1.0)}));
    // The sphere only has to contain every vertex; how tight it is goes unchecked. The slack of
    // 1e-4, about 6.5 fixed-point units, absorbs the rounding of centre and radius.
    for (const auto& p : in.positions) {
        const double dx = p[0] - mesh.sphere.centre.x / 65536.0;
        const double dy = p[1] - mesh.sphere.centre.y / 65536.0;
        const double dz = p[2] - mesh.sphere.centre.z / 65536.0;
        EXPECT_LE(std::sqrt(dx * dx + dy * dy + dz * dz), mesh.sphere.radius / 65536.0 + 1e-4);
    }
    // The model names the animation "glow"; the extension is added on the way through the file.
    EXPECT_EQ(contents.animations[0].vertexAnimations, std::vector<std::string>{"glow.ani"});
    ASSERT_NE(mesh.material, nullptr);
    EXPECT_EQ(mesh.material->textureName, "arm.png");
    EXPECT_EQ(mesh.material->colour1[1], Fixed16(0.5));
    EXPECT_EQ(mesh.skinTable[0], (SkinVertex{0, kNoSecondBone, kFullSkinWeight}));
    // 0.25 * 65535 = 16383.75, stored as 16384. Vertex 0, which has no second bone, must instead
    // carry the marker and the full weight.
    EXPECT_EQ(mesh.skinTable[1], (SkinVertex{1, 2, static_cast<std::uint16_t>(std::lround(0.25 * 65535))}));
    ASSERT_EQ(mesh.bones.size(), 3u);
    EXPECT_EQ(mesh.GetBone(2)->parent, mesh.GetBone(1));
    EXPECT_EQ(mesh.GetBone(1)->parent, mesh.GetBone(0));
}

// These meshes have positions and triangles but no normals, colours, material or skin, so little
// of each record is filled in. Two are written because a reader that stopped early at such a
// record would lose the second.
TEST(ModelWriter, BareMeshIsNotMistakenForTheEndOfTheSection) {
    M3dModel model;
    for (const char* name : {"a", "b"}) {
        M3dMesh mesh;
        mesh.name = name;
        mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.triangles = {{0, 1, 2}};
        model.meshes.push_back(mesh);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteM3d(model, bytes, error)) << error;
    M3dContents contents;
    ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
    EXPECT_FALSE(contents.empty);
    EXPECT_EQ(contents.meshes[1]->vertexCount, 3);
}

// Each case damages one thing in a fresh copy of the arm, so a refusal can only come from that
// change. A refused write must return false, give a reason and leave the output as it was.
TEST(ModelWriter, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        void (*spoil)(M3dModel&);
    };
    // Most values sit just past a limit: index 3 with vertices 0 to 2, a name of 256 bytes, blend
    // mode 16. The coordinate 40000 is beyond the 16.16 range, which ends just below 32768.
    const Case cases[] = {
        {"coordinate beyond 16.16", [](M3dModel& m) { m.meshes[0].positions[0][0] = 40000.0; }},
        {"index outside the mesh", [](M3dModel& m) { m.meshes[0].triangles[0][2] = 3; }},
        {"rotation of 180 degrees", [](M3dModel& m) { m.meshes[0].rotationDegrees[2] = 180.0; }},
        {"colour above 1", [](M3dModel& m) { m.meshes[0].colours[1][2] = 1.5; }},
        {"texture coordinate below 0", [](M3dModel& m) { m.meshes[0].texCoords[1][0] = -0.1; }},
        {"normal longer than 1", [](M3dModel& m) { m.meshes[0].normals[0][0] = -1.5; }},
        {"name of 256 bytes", [](M3dModel& m) { m.meshes[0].name = std::string(256, 'x'); }},
        {"colours for two of three vertices", [](M3dModel& m) { m.meshes[0].colours.pop_back(); }},
        {"blend mode 16", [](M3dModel& m) { m.meshes[0].blendMode = 16; }},
        {"parent listed after its child", [](M3dModel& m) { m.skeleton[1].parentId = 2; }},
        {"repeated bone id", [](M3dModel& m) { m.skeleton[2].id = 1; }},
        {"bone id 256", [](M3dModel& m) { m.skeleton[2].id = 256; }},
        {"skin for two of three vertices", [](M3dModel& m) { m.skin.pop_back(); }},
        {"skin on a missing bone", [](M3dModel& m) { m.skin[0].firstBone = 3; }},
        {"skin weight above 1", [](M3dModel& m) { m.skin[1].firstWeight = 1.01; }},
    };
    for (const Case& c : cases) {
        M3dModel model = SkinnedArm();
        c.spoil(model);
        // Starts with a recognisable byte, so that both clearing the output and appending to it
        // would show.
        std::vector<std::uint8_t> bytes{7};
        std::string error;
        EXPECT_FALSE(WriteM3d(model, bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(bytes, std::vector<std::uint8_t>{7}) << c.what;
    }
}

TEST(CouplerWriter, InfluencesReadBackAndOverfullVerticesAreRefused) {
    // Each influence is a bone, a weight and an offset. The middle vertex has none, which is
    // allowed.
    BvcMesh mesh{"arm", {{{0, 1.0, {0.5, -0.25, 3.0}}}, {}, {{1, 0.5, {0, 0, 0}}, {2, 0.5, {1, 1, 1}}}}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteBvc(mesh, 3, bytes, error)) << error;
    std::vector<std::unique_ptr<Mesh>> meshes;
    // The reader works against meshes already in memory, so one is built by hand with the same
    // three vertices and three bones that the file was written for.
    meshes.push_back(std::make_unique<Mesh>());
    meshes[0]->vertexCount = 3;
    ASSERT_TRUE(meshes[0]->BuildBoneHierarchy(
        std::vector<BoneRecord>{{0, 0, "a", {}}, {1, 0, "b", {}}, {2, 1, "c", {}}}));
    std::vector<CouplerVertex> table;
    ASSERT_TRUE(ReadBvc(bytes, meshes, table, error)) << error;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].weights[0], 65535u);
    EXPECT_EQ(table[0].offsets[0], (Vector3{Fixed16(0.5), Fixed16(-0.25), Fixed16(3.0)}));
    // A vertex without influences still takes its place in the table, which keeps table indices
    // equal to vertex indices.
    EXPECT_EQ(table[1].influenceCount, 0);
    EXPECT_EQ(table[2].bones[1], 2);
    EXPECT_EQ(table[2].weights[1], static_cast<std::uint32_t>(std::lround(0.5 * 65535)));

    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type. The four faults are a fifth influence on a vertex, bone 3 where only 0 to 2 exist, a
    // negative weight and an offset too large for 16.16.
    for (auto spoil :
         {+[](BvcMesh& m) {
              m.vertices[1].assign(5, BvcInfluence{0, 0.2, {}});
          },
          +[](BvcMesh& m) { m.vertices[0][0].bone = 3; }, +[](BvcMesh& m) { m.vertices[0][0].weight = -0.5; },
          +[](BvcMesh& m) { m.vertices[0][0].offset[1] = 1e6; }}) {
        BvcMesh spoilt = mesh;
        spoil(spoilt);
        std::vector<std::uint8_t> out;
        EXPECT_FALSE(WriteBvc(spoilt, 3, out, error));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
