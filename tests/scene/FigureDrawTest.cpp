// A skinned figure, written by the generator's writers into an archive, plays a bone clip and is
// drawn on a real GL surface through each kind of camera; the clip's motion reaches the pixels.

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/camera/QuaternionCamera.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/CamWriter.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/M3dWriter.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr double kFigureDistance = 6.0;

// A red square of side 1 hanging from a root bone, one bone per side, seen from both faces.
M3dModel SquareFigure() {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "figure";
    mesh.positions = {{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}};
    mesh.colours.assign(4, {1.0, 0.0, 0.0, 1.0});
    mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {{0, 1, 2}, {0, 2, 3}, {2, 1, 0}, {3, 2, 0}};
    mesh.materialId = 1;
    model.meshes.push_back(mesh);
    model.materials.push_back({1, {1, 1, 1, 1}, "white.tga"});
    model.skeleton = {{0, 0, "root"}, {1, 0, "side"}};
    model.skin = {
        {0, std::nullopt, 1.0}, {1, std::nullopt, 1.0}, {1, std::nullopt, 1.0}, {0, std::nullopt, 1.0}};
    return model;
}

// Both bones slide 1 m along +x over the first second of a two-second clip.
std::vector<std::uint8_t> SlideClip() {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str("a3d");
    w.U8(1);
    w.I16(1);
    w.Str("slide");
    w.U8(10);
    w.U16(20);
    w.U16(2);
    for (std::uint16_t bone : {0, 1}) {
        w.U16(bone);
        w.U16(0);
        w.U16(bone == 0 ? 2 : 1);
        w.U16(0);
        w.I32(0);
        w.I32(0);
        w.I32(0);
        if (bone == 0) {
            w.U16(10);
            w.I32(0x10000);
            w.I32(0);
            w.I32(0);
        }
        w.U16(0);
    }
    w.U32(0);
    return bytes;
}

// A camera path that holds the eye 1 m to the side of the other cameras, looking along +z past the
// figure, for a second.
std::vector<std::uint8_t> LookPath() {
    CamPath path;
    path.name = "look";
    path.fps = 10;
    path.shots = {CamShot{0, {1, 0, 0}, {1, 0, kFigureDistance}, {0, 1, 0}, 45.0},
                  CamShot{10, {1, 0, 0}, {1, 0, kFigureDistance}, {0, 1, 0}, std::nullopt}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteCam(path, bytes, error)) << error;
    return bytes;
}

struct RedArea {
    int count = 0;
    double centreX = 0;
};

class FigureDraw : public RenderFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        std::vector<std::uint8_t> figure;
        std::string error;
        ASSERT_TRUE(WriteM3d(SquareFigure(), figure, error)) << error;
        UseArchive({{1, "figure.m3d", figure},
                    {2, "slide.a3d", SlideClip()},
                    {3, "white.tga", MakeSolidTga(2, 2, kWhite)},
                    {4, "look.cam", LookPath()}});
        animations = std::make_unique<AnimationManager>(&engine);
        engine.animationManager = animations.get();
        puppet = std::make_unique<Puppet>(&engine);
        ASSERT_EQ(puppet->LoadModel("figure.m3d"), 1);
        ASSERT_EQ(puppet->AddAnimation("slide.a3d"), 1);
        puppet->SetAnimationMode(kAnimationModeTime);
        puppet->EnableAnimation("slide.a3d", false);
        puppet->SetTranslation(0, 0, static_cast<Fixed>(kFigureDistance * 65536));
    }
    void TearDown() override {
        puppet.reset();
        engine.currentCamera = nullptr;
        engine.animationManager = nullptr;
    }

    RedArea Draw(Camera& camera) {
        engine.currentCamera = &camera;
        renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
        renderer->BeginFrame();
        camera.Update(0);
        renderer->Render(puppet.get(), true);
        renderer->EndFrame();
        glFinish();
        RedArea area;
        for (int y = 0; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; x += 2) {
                if (Near(Pixel(x, y), kRed, 40)) {
                    ++area.count;
                    area.centreX += x;
                }
            }
        }
        if (area.count > 0) area.centreX /= area.count;
        return area;
    }

    // The figure as `camera` shows it before and after the clip has slid it. Returns where it was.
    double ExpectSeenToSlide(Camera& camera) {
        puppet->SetCurrentAccumTime(1, 0);
        puppet->Update(0, true);
        const RedArea before = Draw(camera);
        puppet->SetCurrentAccumTime(1, 1000);
        puppet->Update(0, true);
        const RedArea after = Draw(camera);
        // A 1 m square at 6 m fills a few thousand pixels of the 480 x 320 view (sampled 1 in 4).
        EXPECT_GT(before.count, 200);
        EXPECT_NEAR(after.count, before.count, before.count / 5.0);
        // 1 m at 6 m through a 45 degree lens is about a fifth of the view's height.
        EXPECT_GT(std::abs(after.centreX - before.centreX), 30.0);
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        return before.centreX;
    }

    void Perspective(Camera& camera) {
        camera.SetPerspective(kWidth * kFixedOne, kHeight * kFixedOne, 45 * kFixedOne, kFixedOne / 4,
                              100 * kFixedOne);
    }

    std::unique_ptr<AnimationManager> animations;
    std::unique_ptr<Puppet> puppet;
};

TEST_F(FigureDraw, SeenThroughAnEulerCamera) {
    EulerCamera camera;
    Perspective(camera);
    ExpectSeenToSlide(camera);
}

TEST_F(FigureDraw, SeenThroughAQuaternionCamera) {
    QuaternionCamera camera;
    Perspective(camera);
    ExpectSeenToSlide(camera);
}

TEST_F(FigureDraw, SeenThroughACinematicCameraPlayingItsPath) {
    ASSERT_EQ(animations->AddAnimation("look.cam"), 1);
    CinematicCamera camera(&engine);
    Perspective(camera);
    ASSERT_EQ(camera.EnableAnimation("look.cam"), 1);
    const double seenFromThePath = ExpectSeenToSlide(camera);
    EulerCamera centred;
    Perspective(centred);
    // The path's eye stands 1 m aside, so the figure shows about 64 pixels off where it does for a
    // camera at the origin.
    EXPECT_NEAR(std::abs(seenFromThePath - ExpectSeenToSlide(centred)), 64.0, 12.0);
}

}  // namespace
