// The animations a model file names are registered and started as it loads, one current state per
// kind, and they play; a model that fails to load registers none.

#include <gtest/gtest.h>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/Model.h"
#include "content/formats/AniWriter.h"
#include "content/formats/PivWriter.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Loads a model whose mesh names animation files and checks that loading registers and starts them
// through the engine's AnimationManager. The clips are written in memory and put in an archive
// beside the model; they are bound to the mesh by this id, so model and clips must use the same
// one. The fixture installs the manager before any load, because registration happens inside
// LoadModel. The tests then look at the states, the current name for each kind and the pose after
// some time.
constexpr int kMeshId = 5;

// The second key is at frame 10 and the clip runs at 10 frames a second, so a translation of 2 and
// a turn of 90 degrees in y are reached after 1000 ms.
std::vector<std::uint8_t> SpinFile() {
    PivClip clip{
        "spin",
        10,
        20,
        {PivMesh{kMeshId, {PivKey{0, {}, {}, {1, 1, 1}}, PivKey{10, {0, 2, 0}, {0, 90, 0}, {1, 1, 1}}}}}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WritePiv(clip, bytes, error)) << error;
    return bytes;
}

// The name serves the clip and its one colour block. Two such files differ by name alone, which is
// all the tests need to tell which is current.
std::vector<std::uint8_t> ColourFile(const char* name) {
    AniClip clip;
    clip.name = name;
    clip.fps = 10;
    clip.colours.push_back(
        {kMeshId, name, {{AniColourEntry{0, {0, 1, 0, 1}}}}, {AniKey{0, 1, false}, AniKey{5, 0, false}}});
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteAni(clip, bytes, error)) << error;
    return bytes;
}

class ModelAnimationFiles : public SceneFixture {
protected:
    void SetUp() override {
        M3dModel figure = ChainFigure(3);
        figure.meshes[0].id = kMeshId;
        // One colour for each of the three vertices gives the colour clips something to act on.
        figure.meshes[0].colours.assign(3, {1, 1, 1, 1});
        figure.meshes[0].pivotAnimations = {"spin"};
        // "absent" has no entry in the archive below, so loading also meets a name it cannot find.
        figure.meshes[0].vertexAnimations = {"glow", "fade", "absent"};
        UseArchive({{1, "figure.m3d", M3dBytes(figure)},
                    {2, "spin.piv", SpinFile()},
                    {3, "glow.ani", ColourFile("glow")},
                    {4, "fade.ani", ColourFile("fade")}});
        animations = std::make_unique<AnimationManager>(&engine);
        engine.animationManager = animations.get();
    }
    // The manager belongs to this class and is destroyed before the engine in the base, so the
    // engine's pointer is cleared first.
    void TearDown() override { engine.animationManager = nullptr; }

    std::unique_ptr<AnimationManager> animations;
};

TEST_F(ModelAnimationFiles, NamedAnimationsStartLoopingAsTheModelLoads) {
    Model model(&engine);
    ASSERT_EQ(model.LoadModel("figure.m3d"), 1);
    const Mesh& mesh = *model.GetMesh(0);
    // One state per named file, the missing one included; it plays nothing.
    ASSERT_EQ(mesh.animationStates().size(), 4u);
    // Files are enabled in order, and the last one that is found stays current: "fade" replaces
    // "glow", and "absent" does not replace "fade".
    EXPECT_EQ(model.GetCurrentAnimName(kAnimationVertex, 0), "fade.ani");
    EXPECT_EQ(model.GetCurrentAnimName(kAnimationPivot, 0), "spin.piv");
    EXPECT_EQ(mesh.animationStates()[2]->name, "absent.ani");  // vertex files first, in file order
    EXPECT_EQ(mesh.animationStates()[2]->kind, 0);
    for (const auto& state : mesh.animationStates())
        EXPECT_TRUE(state->loop);
    // Controllers are looked up by file name and mesh id together.
    EXPECT_NE(animations->GetController("glow.ani", kMeshId), nullptr);
    EXPECT_EQ(animations->GetAnimationType("absent.ani"), 0);

    model.SetAnimationMode(kAnimationModeTime);
    // An update poses at the time reached so far and then adds its own, so this call poses at 0
    // and leaves the clock at 1000. The next one adds nothing and poses at 1000 ms.
    model.Update(1000, true);  // poses at 0 ms
    model.Update(0, true);     // at 1000 ms: the pivot key at frame 10
    // The tolerance of 64 is about a thousandth in 16.16 and leaves room for rounding.
    EXPECT_NEAR(mesh.pivotTranslation.y, 2 * kFixedOne, 64);
    EXPECT_NEAR(mesh.pivotRotation.y, 90 * kFixedOne, 64);
    EXPECT_TRUE(mesh.hasOwnRenderBuffer());
}

TEST_F(ModelAnimationFiles, AnUnknownFileIsRefusedAndTheCurrentAnimationPlaysOn) {
    Model model(&engine);
    ASSERT_EQ(model.LoadModel("figure.m3d"), 1);
    Mesh& mesh = *model.GetMesh(0);
    // The return is 0 by name and by number, and the failed request must not displace what is
    // playing.
    EXPECT_EQ(mesh.EnableAnimation("nothere.ani", true), 0);
    EXPECT_EQ(mesh.EnableAnimation(77, true), 0);
    EXPECT_EQ(model.GetCurrentAnimName(kAnimationVertex, 0), "fade.ani");
    EXPECT_EQ(model.GetCurrentAnimName(kAnimationPivot, 0), "spin.piv");
    // A known file can be enabled again and takes over as the current vertex animation.
    EXPECT_EQ(mesh.EnableAnimation("glow.ani", true), 1);
    EXPECT_EQ(model.GetCurrentAnimName(kAnimationVertex, 0), "glow.ani");
}

TEST_F(ModelAnimationFiles, FailedLoadRegistersNothing) {
    std::vector<std::uint8_t> broken = M3dBytes(ChainFigure(3));
    // Losing the last three bytes is enough for the reader to refuse the whole file.
    broken.resize(broken.size() - 3);
    UseArchive({{9, "broken.m3d", broken}, {2, "spin.piv", SpinFile()}});
    Model model(&engine);
    EXPECT_EQ(model.LoadModel("broken.m3d"), 0);
    EXPECT_TRUE(animations->controllers().empty());
}

}  // namespace
