// Loading models and coupler files from archives: what loads, and what is refused without
// touching the model.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/FieldWriter.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Loads models and coupler files from an archive built in memory and checks both the result and
// what a refused file leaves behind. The fixture writes one good figure, one good coupler file and
// damaged variants, with one vertex for each of this many bones. Later tests use the loaded figure
// for placement, smoothing data, cloning, hanging one model under another and sphere mapping. A
// failed load or binding must leave the earlier state as it was, so several tests load a good file
// first and a bad one after it.
constexpr int kBones = 4;

class ModelLoading : public SceneFixture {
protected:
    void SetUp() override {
        std::vector<std::uint8_t> wrongVersion = M3dBytes(ChainFigure(kBones));
        // Byte 1 is the minor version, so the otherwise good file becomes 2.1.
        wrongVersion[1] = 1;
        BvcMesh overfull = ChainCoupler(kBones);
        // The writer is given four influences, and the count byte alone is then raised to 5. The
        // sum below is offset 26, which depends on the fields before it, so a change to the
        // coupler's name or header would move it.
        overfull.vertices[0].assign(4, BvcInfluence{0, 0.25, {0, 0, 0}});
        std::vector<std::uint8_t> fiveInfluences = BvcBytes(overfull, kBones);
        fiveInfluences[10 + 4 + 1 + 6 + 1 + 4] = 5;  // the first vertex's influence count
        UseArchive({{1, "figure.m3d", M3dBytes(ChainFigure(kBones))},
                    {2, "old.m3d", wrongVersion},
                    {3, "figure.bvc", BvcBytes(ChainCoupler(kBones), kBones)},
                    {4, "short.bvc", BvcBytes(ChainCoupler(kBones - 1), kBones)},
                    {5, "five.bvc", fiveInfluences}});
    }
};

TEST_F(ModelLoading, SkinnedFigureLoadsByNameWithItsSkeleton) {
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel("figure.m3d"), 1);
    ASSERT_EQ(puppet.meshCount(), 1u);
    const Mesh& mesh = *puppet.GetMesh(0);
    EXPECT_EQ(mesh.vertexCount, kBones);
    EXPECT_EQ(mesh.skinTable.size(), static_cast<std::size_t>(kBones));
    // The figure is skinned and has its own render buffer as soon as it is loaded, before any
    // animation is enabled.
    EXPECT_TRUE(mesh.hasOwnRenderBuffer());
    ASSERT_NE(puppet.GetRootBone(), nullptr);
    EXPECT_EQ(puppet.GetBone(3)->parent, puppet.GetBone(2));
    EXPECT_EQ(puppet.GetBoneList().size(), static_cast<std::size_t>(kBones));
    EXPECT_EQ(puppet.GetMaterial(0)->textureName, "figure.tga");
    // The mesh points at the material the model itself keeps, not at a copy.
    EXPECT_EQ(mesh.material, puppet.GetMaterial(0));
}

TEST_F(ModelLoading, MissingOrWrongVersionFileReturnsZeroAndKeepsTheModel) {
    Model model(&engine);
    EXPECT_EQ(model.LoadModel("absent.m3d"), 0);
    EXPECT_EQ(model.LoadModel(99), 0);
    EXPECT_EQ(model.meshCount(), 0u);
    ASSERT_EQ(model.LoadModel("figure.m3d"), 1);
    const Mesh* loaded = model.GetMesh(0);
    EXPECT_EQ(model.LoadModel("old.m3d"), 0);
    // Id 2 is the same old.m3d, so loading by number must refuse it just as loading by name does.
    EXPECT_EQ(model.LoadModel(2), 0);
    // The same mesh pointer proves that the old contents were not dropped before the new file was
    // accepted.
    EXPECT_EQ(model.GetMesh(0), loaded);
    EXPECT_EQ(model.meshCount(), 1u);
}

// A puppet without meshes must answer every call here without reaching for mesh 0. Enabling and
// updating still return 1, while the queries give -1, 0, null or an empty result.
TEST_F(ModelLoading, PuppetWhoseModelFailedIsHarmless) {
    Puppet puppet(&engine);
    EXPECT_EQ(puppet.LoadModel("old.m3d"), 0);
    EXPECT_EQ(puppet.EnableAnimation("walk.a3d", true), 1);
    EXPECT_EQ(puppet.GetCurrentAnimId(), -1);
    EXPECT_EQ(puppet.GetRootBone(), nullptr);
    EXPECT_EQ(puppet.GetBone(0), nullptr);
    EXPECT_TRUE(puppet.GetBoneList().empty());
    EXPECT_FALSE(puppet.AddVertexBoneCouplerFile("figure.bvc"));
    EXPECT_EQ(puppet.Update(16, true), 1);
    EXPECT_EQ(puppet.GetTotalFrames(1, 0), 0);
    EXPECT_EQ(puppet.GetCurrentAnimName(1, 0), "");
}

TEST_F(ModelLoading, CouplerFileBindsTheFirstMeshOrIsRefusedWhole) {
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel("figure.m3d"), 1);
    // One file is not in the archive, one is made for three vertices instead of four, and one
    // claims five influences for a vertex. After each the table must still be empty, not partly
    // filled.
    for (const char* refused : {"absent.bvc", "short.bvc", "five.bvc"}) {
        EXPECT_FALSE(puppet.AddVertexBoneCouplerFile(refused)) << refused;
        EXPECT_TRUE(puppet.GetMesh(0)->couplerTable.empty()) << refused;
    }
    ASSERT_TRUE(puppet.AddVertexBoneCouplerFile("figure.bvc"));
    const auto& table = puppet.GetMesh(0)->couplerTable;
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kBones));
    EXPECT_EQ(table[2].influenceCount, 2);
    EXPECT_EQ(table[2].bones[1], 1);
    // A refusal after a good file keeps the table already bound.
    EXPECT_FALSE(puppet.AddVertexBoneCouplerFile("short.bvc"));
    EXPECT_EQ(puppet.GetMesh(0)->couplerTable.size(), static_cast<std::size_t>(kBones));
}

TEST_F(ModelLoading, UpdateHandsThePlacementMatrixToEveryMesh) {
    Model model(&engine);
    ASSERT_EQ(model.LoadModel("figure.m3d"), 1);
    model.SetTranslation(2 * kFixedOne, 0, -kFixedOne);
    model.SetRotation(kDegrees90, 0, 0);
    model.scale = Vector3{kFixedOne * 2, kFixedOne * 2, kFixedOne * 2};
    model.Update(16, true);
    const Matrix& m = model.GetMesh(0)->localMatrix;
    // A yaw of 90 degrees then a scale of 2: +x maps to -z (or +z) with length 2; translation kept.
    const Vector3 x = m.PostMultiply(Vector3{kFixedOne, 0, 0});
    EXPECT_NEAR(x.x, 2 * kFixedOne, 64);
    // The point is moved by the translation too, whose z is -1. Adding one takes it out again and
    // leaves -2 or +2, so abs accepts a turn either way.
    EXPECT_NEAR(std::abs(x.z + kFixedOne), 2 * kFixedOne, 64);
    EXPECT_NEAR(x.y, 0, 64);
    EXPECT_EQ(m[12], 2 * kFixedOne);
    EXPECT_EQ(m[14], -kFixedOne);
    model.Update(16, false);
    EXPECT_EQ(model.GetMesh(0)->localMatrix.m, m.m);
}

// The angle is corrected by 360 degrees once at most: 450 becomes 90 and -30 becomes 330, but 720
// becomes 360 and not 0.
TEST(PuppetAngles, AnglesFoldOnceAndAxesFollowYaw) {
    Puppet puppet(nullptr);
    struct Case {
        double in, stored;
    };
    for (const Case c : {Case{450, 90}, Case{-30, 330}, Case{720, 360}, Case{0, 0}}) {
        puppet.SetYawAngle(static_cast<Fixed>(c.in * 65536));
        EXPECT_EQ(puppet.yaw, static_cast<Fixed>(c.stored * 65536)) << c.in;
    }
    puppet.SetYawAngle(0);
    EXPECT_EQ(puppet.forward, (Vector3{0, 0, kFixedOne}));
    EXPECT_EQ(puppet.left, (Vector3{kFixedOne, 0, 0}));
    EXPECT_EQ(puppet.up, (Vector3{0, kFixedOne, 0}));
    puppet.MoveForward(kFixedOne);
    EXPECT_EQ(puppet.translation, (Vector3{0, 0, kFixedOne}));
    puppet.SetYawAngle(kDegrees90);
    // After a yaw of 90 degrees forward lies along +x, within the rounding of the sine and cosine.
    // Moving backward then lowers x.
    EXPECT_NEAR(puppet.forward.x, kFixedOne, 8);
    EXPECT_NEAR(puppet.forward.z, 0, 8);
    puppet.MoveBackward(kFixedOne);
    EXPECT_NEAR(puppet.translation.x, -kFixedOne, 16);
    EXPECT_EQ(puppet.translation.y, 0);
}

TEST(ModelQueries, AnswersWithoutAStateOrAMesh) {
    Model model(nullptr);
    for (int kind : {1, 2, 4}) {
        EXPECT_EQ(model.GetCurrentAnimId(kind, 0), -1);
        EXPECT_EQ(model.GetTotalFrames(kind, 0), 0);
        EXPECT_EQ(model.GetTotalTime(kind, 3), 0);
        EXPECT_FALSE(model.IsAnimOver(kind, -1));
        EXPECT_EQ(model.SetCurrentFrameNumber(kind, 4, 0), 0);
        EXPECT_EQ(model.AdvanceFrameNumber(kind, 1, 0), 0);
        // Asking by name returns 1 even when nothing carries the name, while asking by mesh index
        // returns 0 when there is no such mesh.
        EXPECT_EQ(model.SetCurrentFrameNumber(kind, 4, "nothing"), 1);
        EXPECT_EQ(model.Pause(kind, 0), 1);
    }
}

}  // namespace

namespace {

TEST_F(ModelLoading, SmoothingBlockFillsArraysOnlyInItsSecondLayout) {
    Model model(&engine);
    ASSERT_EQ(model.LoadModel("figure.m3d"), 1);
    std::vector<std::uint8_t> groups;
    FieldWriter w(groups);
    // The first layout has a group count, a vertex count and then three bytes for each vertex. It
    // is read without filling the arrays, which the return of 0 reports.
    w.I32(1);
    w.I32(kBones);
    for (int v = 0; v < kBones; ++v) {
        w.U8(1);
        w.U16(static_cast<std::uint16_t>(v));
    }
    std::int32_t position = 0;
    EXPECT_EQ(model.ReadVertexSmoothingGroupInfo(groups, position), 0);
    EXPECT_TRUE(model.GetMesh(0)->smoothingNormals.empty());

    std::vector<std::uint8_t> arrays;
    FieldWriter a(arrays);
    // Two zero counts lead to the second layout, where a word of bits says which blocks follow.
    a.I32(0);
    a.I32(0);
    a.U32(1 | 2 | 4);
    const float normal[3] = {0.0f, 1.0f, 0.5f};
    // The size is in bytes, not elements: 12 bytes make three floats.
    a.I32(12);
    // bit_cast writes the float's exact bits, so the values read back can be compared for
    // equality.
    for (float f : normal)
        a.U32(std::bit_cast<std::uint32_t>(f));
    a.I32(2);
    a.U16(0);
    a.I32(12);
    for (float f : normal)
        a.U32(std::bit_cast<std::uint32_t>(-f));
    position = 0;
    EXPECT_EQ(model.ReadVertexSmoothingGroupInfo(arrays, position), 1);
    // The position ends right behind the last block, where a caller would go on reading: 12 + 16 +
    // 6 + 16 = 50 bytes.
    EXPECT_EQ(position, static_cast<std::int32_t>(arrays.size()));
    EXPECT_EQ(model.GetMesh(0)->smoothingNormals, (std::vector<float>{0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(model.GetMesh(0)->smoothingVectors, (std::vector<float>{-0.0f, -1.0f, -0.5f}));
    // The render buffer's vectors are sized by the four vertices, not by the three floats in the
    // block.
    EXPECT_EQ(model.GetMesh(0)->renderBuffer()->vectors.size(), static_cast<std::size_t>(kBones));

    // A block whose byte count runs past the end stops the reading there.
    std::vector<std::uint8_t> cut(arrays.begin(), arrays.begin() + 12 + 4 + 6);
    position = 0;
    EXPECT_EQ(model.ReadVertexSmoothingGroupInfo(cut, position), 1);
    // The cut keeps 12 bytes of header, the 4-byte size and 6 of the 12 bytes announced. Reading
    // stops behind the size, at 12 + 4 = 16, and the return is still 1.
    EXPECT_EQ(position, 16);
}

}  // namespace

namespace {

TEST_F(ModelLoading, PuppetCloneOwnsWhatItHoldsAndOutlivesItsSource) {
    auto source = std::make_unique<Puppet>(&engine);
    ASSERT_EQ(source->LoadModel("figure.m3d"), 1);
    ASSERT_TRUE(source->AddVertexBoneCouplerFile("figure.bvc"));
    source->SetTranslation(kFixedOne, 0, 0);
    std::unique_ptr<Puppet> copy = source->Clone();
    const Mesh& original = *source->GetMesh(0);
    ASSERT_EQ(copy->meshCount(), 1u);
    const Mesh& cloned = *copy->GetMesh(0);
    EXPECT_NE(&cloned, &original);
    // The clone has its own buffers with equal contents, so animating one figure cannot deform the
    // other.
    EXPECT_NE(cloned.sourceBuffer(), original.sourceBuffer());
    EXPECT_EQ(cloned.sourceBuffer()->positions, original.sourceBuffer()->positions);
    EXPECT_TRUE(cloned.hasOwnRenderBuffer());
    EXPECT_EQ(cloned.couplerTable.size(), original.couplerTable.size());
    ASSERT_EQ(cloned.bones.size(), original.bones.size());
    EXPECT_NE(cloned.GetBone(1), original.GetBone(1));
    // Parents must lead to the clone's own bones. A pointer left to the source's skeleton would
    // dangle once the source is gone.
    EXPECT_EQ(cloned.GetBone(3)->parent, cloned.GetBone(2));
    EXPECT_EQ(cloned.material, copy->GetMaterial(0));
    // Animation states are not copied; a clone starts with none.
    EXPECT_TRUE(cloned.animationStates().empty());
    EXPECT_EQ(copy->translation, source->translation);
    // The source is destroyed first, so the calls below would reach freed memory if the clone
    // still borrowed from it.
    source.reset();
    EXPECT_EQ(copy->Update(16, true), 1);
    EXPECT_EQ(copy->GetBone(0)->name, "bone0");
}

}  // namespace

namespace {

TEST_F(ModelLoading, ModelHungUnderABoneBelongsToIt) {
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel("figure.m3d"), 1);
    auto bat = std::make_unique<Model>(&engine);
    ASSERT_EQ(bat->LoadModel("figure.m3d"), 1);
    // The plain pointer is kept because bat becomes null once the puppet takes the model.
    Model* hung = bat.get();
    // No bone 77 exists. The model is then left with the caller, who can try again or drop it.
    EXPECT_FALSE(puppet.AddBone(bat, 77));
    ASSERT_NE(bat, nullptr);
    // On success ownership passes to the first mesh, and the model's parent becomes the bone
    // itself.
    EXPECT_TRUE(puppet.AddBone(bat, 2));
    EXPECT_EQ(bat, nullptr);
    EXPECT_EQ(hung->parent, puppet.GetBone(2));
    EXPECT_TRUE(hung->GetMesh(0)->hasOwnRenderBuffer());
    ASSERT_EQ(puppet.GetMesh(0)->hungModels.size(), 1u);
    // The skeleton's list of bones is not lengthened by what hangs on it.
    EXPECT_EQ(puppet.GetBoneList().size(), static_cast<std::size_t>(kBones));
}

}  // namespace

namespace {

TEST_F(ModelLoading, SphereMappingTurnsNormalsIntoTextureCoordinates) {
    M3dModel ball;
    M3dMesh mesh;
    mesh.name = "ball";
    mesh.positions = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    mesh.normals = {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}};
    mesh.texCoords = {{0, 0}, {0, 0}, {0, 0}};
    mesh.triangles = {{0, 1, 2}};
    ball.meshes.push_back(mesh);
    Model model(&engine);
    ASSERT_EQ(model.LoadModel(M3dBytes(ball)), 1);
    EulerCamera camera;
    // An identity view leaves the normals as they are, so the expected coordinates follow from the
    // file alone.
    camera.viewMatrix.MakeIdentity();
    engine.currentCamera = &camera;

    model.UpdateSphericalCoord(0, 0, 0);  // off: nothing changes
    EXPECT_EQ(model.GetMesh(0)->renderBuffer()->texCoords[1], (VertexUV{0, 0}));
    model.EnableSphereMapping(true);
    model.UpdateSphericalCoord(0, 0, 0);
    const auto& uv = model.GetMesh(0)->renderBuffer()->texCoords;
    // The expected values fit n * 128 + 127 rounded down: a component of 0 gives 127 and one just
    // under 1.0 gives 254. A component of -1 gives -1, which is 65535 in the unsigned field.
    EXPECT_EQ(uv[0], (VertexUV{127, 127}));
    EXPECT_EQ(uv[1].u, 254);  // the stored normal is 65534, just under 1.0
    EXPECT_EQ(uv[2].v, static_cast<std::uint16_t>(-1));
    // The camera is local to this test, so the engine must let go of it before it is destroyed.
    engine.currentCamera = nullptr;
}

}  // namespace
