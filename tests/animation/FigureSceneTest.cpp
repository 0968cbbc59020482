// A skinned figure, a prop and a banner written by the generator's writers, packed into a resource
// archive, loaded the way the game loads them and drawn on a real GL surface through each of the
// three cameras. Where each part of the figure lands on the screen is worked out independently in
// double precision: the pose from the clip given to the writer, the view from the camera's
// position and axes, the projection from the lens.

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/camera/QuaternionCamera.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/ArchiveWriter.h"
#include "content/formats/M3dWriter.h"
#include "tests/animation/ClipFiles.h"
#include "tests/animation/PoseReference.h"
#include "tests/render/RenderFixture.h"

namespace {

using pose_reference::Vec3;

constexpr double kFov = 35.0;
constexpr double kNear = 0.5;
constexpr double kFar = 100.0;
constexpr double kMarker = 0.25;  ///< Side of each bone's square marker, metres.

Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * 65536.0)); }

// One square marker per bone of the three-bone arm, centred `height` up the bone in its own space,
// drawn from both sides, in the bone's colour: root red, elbow green, wrist blue.
const std::array<std::array<double, 4>, 3> kBoneColours{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
const std::array<Rgba, 3> kBonePixels{kRed, kGreen, kBlue};
constexpr std::array<double, 3> kMarkerHeight{0.5, 0.4, 0.3};

M3dModel Figure() {
    M3dModel model;
    model.skinned = true;
    M3dMesh mesh;
    mesh.name = "arm";
    for (int bone = 0; bone < 3; ++bone) {
        const double h = kMarkerHeight[static_cast<std::size_t>(bone)];
        const int first = static_cast<int>(mesh.positions.size());
        for (const auto& [dx, dy] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
            mesh.positions.push_back({dx * kMarker / 2, h + dy * kMarker / 2, 0.0});
            mesh.colours.push_back(kBoneColours[static_cast<std::size_t>(bone)]);
            model.skin.push_back({bone, std::nullopt, 1.0});
        }
        mesh.triangles.push_back({first, first + 1, first + 2});
        mesh.triangles.push_back({first, first + 2, first + 3});
        mesh.triangles.push_back({first, first + 2, first + 1});
        mesh.triangles.push_back({first, first + 3, first + 2});
    }
    model.meshes.push_back(mesh);
    model.skeleton = {{0, 0, "root"}, {1, 0, "elbow"}, {2, 1, "wrist"}};
    return model;
}

// A board (mesh 5) that slides along x by "slide.piv" and a banner (mesh 6) that "glow.ani" turns
// from red to blue at frame 10; both white as loaded, facing the cameras from both sides.
M3dMesh Square(int id, const std::string& name, double x, double y) {
    M3dMesh mesh;
    mesh.id = id;
    mesh.name = name;
    mesh.positions = {
        {x - 0.3, y - 0.3, 0}, {x + 0.3, y - 0.3, 0}, {x + 0.3, y + 0.3, 0}, {x - 0.3, y + 0.3, 0}};
    mesh.colours.assign(4, {1, 1, 1, 1});
    mesh.triangles = {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}};
    return mesh;
}

M3dModel Props() {
    M3dModel model;
    M3dMesh board = Square(5, "board", -2.0, 0.5);
    board.pivotAnimations = {"slide"};
    M3dMesh banner = Square(6, "banner", 2.0, 2.2);
    banner.vertexAnimations = {"glow"};
    model.meshes = {board, banner};
    return model;
}

PivClip Slide() {
    return {"slide",
            30,
            31,
            {{5, {{0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {30, {1.5, 0, 0}, {0, 0, 0}, {1, 1, 1}}}}}};
}

AniClip Glow() {
    AniClip clip;
    clip.name = "glow";
    AniTrack<AniColourEntry> colours;
    colours.meshId = 6;
    std::vector<AniColourEntry> red, blue;
    for (int v = 0; v < 4; ++v) {
        red.push_back({v, {1, 0, 0, 1}});
        blue.push_back({v, {0, 0, 1, 1}});
    }
    colours.sets = {red, blue};
    colours.keys = {{0, 1, false}, {10, 2, false}, {40, 0, false}};
    clip.colours = {colours};
    return clip;
}

// The cinematic path: looking at the elbow's resting place (0, 1, 0) from the side.
CamPath Closeup() {
    return {"closeup",
            30,
            {{0, {2.5, 1.2, -4.5}, {0, 1, 0}, {0, 1, 0}, 40.0},
             {30, {-2.5, 1.2, -4.5}, {0, 1, 0}, {0, 1, 0}, 40.0}}};
}

std::vector<std::uint8_t> ModelBytes(const M3dModel& model) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteM3d(model, bytes, error)) << error;
    return bytes;
}

// Where a point seen by a camera lands on the 480 × 320 surface, y from the top: the view from
// the camera's axes and position, the lens as the engine builds it (57 degrees a radian).
struct Lens {
    Vec3 position{}, right{}, up{}, forward{};
    double fov = kFov;

    [[nodiscard]] std::array<int, 2> Pixel(const Vec3& p) const {
        const Vec3 d{p[0] - position[0], p[1] - position[1], p[2] - position[2]};
        const auto dot = [](const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        const double x = dot(right, d), y = dot(up, d), depth = dot(forward, d);
        const double h = std::tan(fov / 57.0 / 2.0);
        const double w = h * 1.5;
        const double nx = x / (depth * w), ny = y / (depth * h);
        return {static_cast<int>(std::lround((nx + 1) / 2 * 480)),
                static_cast<int>(std::lround((1 - ny) / 2 * 320))};
    }
};

class FigureScene : public RenderFixture {
protected:
    FigureScene() {
        if (!renderer) return;
        engine.animationManager = &animations;
        std::vector<std::uint8_t> archive;
        std::string error;
        const std::vector<ArchiveEntry> entries = {
            {1, "arm.m3d", ModelBytes(Figure())},
            {2, "wave.a3d", clip_files::Bytes(clip_files::QuaternionArm())},
            {3, "props.m3d", ModelBytes(Props())},
            {4, "slide.piv", clip_files::Bytes(Slide())},
            {5, "glow.ani", clip_files::Bytes(Glow())},
            {6, "closeup.cam", clip_files::Bytes(Closeup())},
        };
        EXPECT_TRUE(BuildArchive(entries, archive, error)) << error;
        host.AddArchive("scene.dat", archive);
        resources->AddDatFile("scene.dat");
        resources->SetDatFile("scene.dat");
    }

    // The figure's marker centres in the world at `ms`, from the double-precision pose.
    std::array<Vec3, 3> Markers(int ms) const {
        const A3dClip clip = clip_files::QuaternionArm();
        const auto pose = pose_reference::Pose(clip, {-1, 0, 1}, ms);
        const auto rest = pose_reference::Rest(clip, {-1, 0, 1});
        std::array<Vec3, 3> centres{};
        for (int b = 0; b < 3; ++b) {
            centres[static_cast<std::size_t>(b)] = pose_reference::Skin(
                pose, rest, b, -1, 65535, {0.0, kMarkerHeight[static_cast<std::size_t>(b)], 0.0});
        }
        return centres;
    }

    void BeginScene() {
        renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
        renderer->BeginFrame();
    }

    void ExpectMarkersAt(const Lens& lens, int ms, const char* camera) {
        const auto centres = Markers(ms);
        for (std::size_t b = 0; b < 3; ++b) {
            const auto [x, y] = lens.Pixel(centres[b]);
            EXPECT_TRUE(Near(Pixel(x, y), kBonePixels[b], 8))
                << camera << ": bone " << b << " at " << ms << " ms should show at (" << x << ", " << y
                << ")";
        }
    }

    AnimationManager animations{&engine};
};

TEST_F(FigureScene, AFigurePlaysItsClipThroughEachCamera) {
    ASSERT_NE(renderer, nullptr);
    Puppet figure(&engine);
    ASSERT_EQ(figure.LoadModel("arm.m3d"), 1);
    figure.AddAnimation("wave.a3d");
    figure.SetAnimationMode(kAnimationModeTime);
    figure.EnableAnimation("wave.a3d", false);

    EulerCamera behind;
    behind.SetPosition(0, Fx(1.0), Fx(-6.0));
    const Lens behindLens{{0, 1, -6}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    QuaternionCamera front;
    front.SetPosition(0, Fx(1.0), Fx(6.0));
    front.SetAbsoluteYaw(Fx(180.0));
    const Lens frontLens{{0, 1, 6}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    for (Camera* camera : {static_cast<Camera*>(&behind), static_cast<Camera*>(&front)})
        camera->SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(kFov), Fx(kNear), Fx(kFar));

    // Frame by frame at 60 ms: the pose drawn is the one of the time before the frame's step.
    int ms = 0;
    for (const int until : {0, 600}) {
        while (ms < until) {
            figure.Update(60, true);
            ms += 60;
        }
        figure.Update(0, true);
        BeginScene();
        behind.Update(16);
        renderer->Render(&figure, true);
        glFinish();
        ExpectMarkersAt(behindLens, ms, "Euler camera");
        BeginScene();
        front.Update(16);
        renderer->Render(&figure, true);
        glFinish();
        ExpectMarkersAt(frontLens, ms, "quaternion camera");
    }
    // The arm has bent: the wrist's marker moved well across the screen.
    const auto start = behindLens.Pixel(Markers(0)[2]);
    const auto later = behindLens.Pixel(Markers(600)[2]);
    EXPECT_GT(std::abs(start[0] - later[0]) + std::abs(start[1] - later[1]), 20);
}

TEST_F(FigureScene, ACameraPathAimsAtItsTarget) {
    ASSERT_NE(renderer, nullptr);
    Puppet figure(&engine);
    ASSERT_EQ(figure.LoadModel("arm.m3d"), 1);
    figure.AddAnimation("wave.a3d");
    figure.SetAnimationMode(kAnimationModeTime);
    figure.EnableAnimation("wave.a3d", false);
    figure.Update(0, true);
    ASSERT_EQ(animations.AddAnimation("closeup.cam"), 1);

    CinematicCamera camera(&engine);
    camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(kFov), Fx(kNear), Fx(kFar));
    ASSERT_EQ(camera.EnableAnimation("closeup.cam"), 1);
    BeginScene();
    camera.Update(16);
    EXPECT_EQ(camera.frustum->fov, Fx(40.0));
    renderer->Render(&figure, true);
    glFinish();
    // The path looks at (0, 1, 0), where the elbow's marker sits (0.4 up) just above its bone.
    const CamPath path = Closeup();
    const CamShot& shot = path.shots[0];
    const Vec3 eye = shot.eye;
    const auto unit = [](Vec3 v) {
        const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        return Vec3{v[0] / l, v[1] / l, v[2] / l};
    };
    const Vec3 forward = unit({shot.target[0] - eye[0], shot.target[1] - eye[1], shot.target[2] - eye[2]});
    const Vec3 right = unit({-forward[2], 0, forward[0]});  // forward × (0, 1, 0)
    const Vec3 up{right[1] * forward[2] - right[2] * forward[1],
                  right[2] * forward[0] - right[0] * forward[2],
                  right[0] * forward[1] - right[1] * forward[0]};
    ExpectMarkersAt(Lens{eye, right, up, forward, 40.0}, 0, "cinematic camera");
    // The target itself is the middle of the screen.
    const auto middle = Lens{eye, right, up, forward, 40.0}.Pixel({0, 1, 0});
    EXPECT_NEAR(middle[0], 240, 1);
    EXPECT_NEAR(middle[1], 160, 1);
}

TEST_F(FigureScene, APropSlidesAndABannerChangesColour) {
    ASSERT_NE(renderer, nullptr);
    Model props(&engine);
    ASSERT_EQ(props.LoadModel("props.m3d"), 1);
    // The model file named both clips: the reader registered and started them.
    EXPECT_EQ(animations.GetAnimationType("slide.piv", 5), kAnimationPivot);
    EXPECT_EQ(animations.GetAnimationType("glow.ani", 6), kAnimationVertex);
    Mesh* board = props.GetMesh(0);
    Mesh* banner = props.GetMesh(1);
    EulerCamera camera;
    camera.SetPosition(0, Fx(1.0), Fx(-6.0));
    camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(kFov), Fx(kNear), Fx(kFar));
    const Lens lens{{0, 1, -6}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    const auto draw = [&] {
        BeginScene();
        camera.Update(16);
        renderer->Render(&props, true);
        glFinish();
    };
    // Frame stepping (the model's default): one frame an update.
    props.Update(16, true);  // frame 0
    draw();
    EXPECT_TRUE(Near(Pixel(lens.Pixel({-2.0, 0.5, 0})[0], lens.Pixel({-2.0, 0.5, 0})[1]), kWhite, 8));
    EXPECT_TRUE(Near(Pixel(lens.Pixel({2.0, 2.2, 0})[0], lens.Pixel({2.0, 2.2, 0})[1]), kRed, 8));
    for (int frame = 1; frame <= 20; ++frame)
        props.Update(16, true);  // frames 1 .. 20; the last drawn is frame 20
    draw();
    // At frame 20 of 30 the board has slid 1.0 m along x; the banner shows set 2.
    EXPECT_EQ(board->pivotTranslation.x, FixedMul(Fx(1.5), static_cast<Fixed>((20 << 16) / 30)));
    const Vec3 slid{-1.0, 0.5, 0};
    EXPECT_TRUE(Near(Pixel(lens.Pixel(slid)[0], lens.Pixel(slid)[1]), kWhite, 8));
    EXPECT_TRUE(Near(Pixel(lens.Pixel({-2.25, 0.5, 0})[0], lens.Pixel({-2.25, 0.5, 0})[1]), kBlack, 8));
    EXPECT_TRUE(Near(Pixel(lens.Pixel({2.0, 2.2, 0})[0], lens.Pixel({2.0, 2.2, 0})[1]), kBlue, 8));
    EXPECT_EQ(banner->renderBuffer()->colours[0], (VertexColour{0, 0, 255, 255}));
    EXPECT_EQ(banner->sourceBuffer()->colours[0], (VertexColour{255, 255, 255, 255}));
}

}  // namespace
