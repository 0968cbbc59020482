#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "content/formats/M3dWriter.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr int kPillars = 8;
// The pillars' colours, by their direction from the eye: pillar i stands at 45 x i degrees of yaw.
constexpr std::array<std::array<double, 4>, kPillars> kColours{{{1, 0, 0, 1},
                                                                {0, 1, 0, 1},
                                                                {0, 0, 1, 1},
                                                                {1, 1, 0, 1},
                                                                {1, 0, 1, 1},
                                                                {0, 1, 1, 1},
                                                                {1, 1, 1, 1},
                                                                {1, 0.5, 0, 1}}};

Game& GameOf(const Rig& rig) {
    AndroidFramework* bridge = instance_registry::Find(rig.handle());
    return *bridge->getPCFramework()->game;
}

// A ring of eight upright panels 20 m around the eye, each facing it and in a material of its own, in
// the colours above: panel i lies along yaw 45 x i degrees, where yaw 0 looks along +z and 90 along +x.
std::unique_ptr<Model> RingOfPillars(Engine* engine) {
    M3dModel ring;
    for (int i = 0; i < kPillars; ++i) {
        const double angle = 45.0 * i * kPi / 180.0;
        const double cx = 20 * std::sin(angle);
        const double cz = 20 * std::cos(angle);
        // Two metres either side of the centre, across the line of sight.
        const double sx = 2 * std::cos(angle);
        const double sz = -2 * std::sin(angle);
        M3dMesh mesh;
        mesh.id = i;
        mesh.name = "pillar" + std::to_string(i);
        mesh.positions = {
            {cx - sx, 0, cz - sz}, {cx + sx, 0, cz + sz}, {cx + sx, 6, cz + sz}, {cx - sx, 6, cz - sz}};
        mesh.colours.assign(4, kColours[static_cast<std::size_t>(i)]);
        // Both windings, so that the panel shows whichever way the renderer culls.
        mesh.triangles = {{0, 1, 2}, {0, 2, 3}, {2, 1, 0}, {3, 2, 0}};
        mesh.noCull = true;
        mesh.materialId = i;
        ring.meshes.push_back(mesh);
        // No archive holds the texture: the pillar shows its colours untextured.
        ring.materials.push_back(M3dMaterial{i, kColours[static_cast<std::size_t>(i)], "plain.png"});
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteM3d(ring, bytes, error)) << error;
    auto model = std::make_unique<Model>(engine);
    EXPECT_EQ(model->LoadModel(std::span<const std::uint8_t>(bytes)), 1);
    model->Update(0, true);
    return model;
}

struct Centroid {
    double x = 0;
    double y = 0;
    int pixels = 0;
};

// Where the pixels near `colour` lie in `image`.
Centroid CentroidOf(const RgbImage& image, std::array<double, 4> colour) {
    Centroid c;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const RgbImage::Rgb p = image.At(x, y);
            if (std::abs(p.r - 255 * colour[0]) < 30 && std::abs(p.g - 255 * colour[1]) < 30 &&
                std::abs(p.b - 255 * colour[2]) < 30) {
                c.x += x;
                c.y += y;
                ++c.pixels;
            }
        }
    }
    if (c.pixels > 0) {
        c.x /= c.pixels;
        c.y /= c.pixels;
    }
    return c;
}

TEST(TestModuleOnTheRig, TurnsTheSceneUnderTheFingerAndTheFontsWriteReadableText) {
    const fs::path content = ContentFolder::FromEnvironment();
    ASSERT_TRUE(fs::exists(content / "cricket.dat")) << "no generated content in " << content;
    RigOptions options;
    options.draw = true;
    options.seed = 11;
    Rig rig(options);
    ASSERT_TRUE(rig.Start()) << rig.error();
    // Title frames, the boot screen and the start of the modules.
    rig.Frame(6);
    Game& game = GameOf(rig);
    ASSERT_NE(game.moduleHandler, nullptr);
    ICommonModuleDataBase& data = *game.moduleHandler->commonData;
    EXPECT_EQ(rig.host().CountOf(HostMethod::kLoadSound), 20) << "the game's sounds are loaded at start-up";

    // The fonts are loaded from the generated content and write a line the measure agrees with.
    CFont* heading = data.GetFont(3);
    CFont* body = data.GetFont(0);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(heading->loaded());
    ASSERT_TRUE(body->loaded());
    const char* line = "ENGLAND 245-3 Loading";
    const int width = CFont::GetWidthInPixel(body, line);
    EXPECT_GT(width, 6 * 15);
    EXPECT_LT(width, 12 * 21);
    Renderer& renderer = *game.renderer;
    renderer.SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer.BeginFrame();
    renderer.Begin2D();
    CFont::DrawText(heading, "Loading", 40, 40, false);
    CFont::DrawText(body, line, 240, 160, true);
    renderer.End2D();
    renderer.EndFrame();
    const RgbImage text = rig.Capture();
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "shell_fonts.png"));
    // The surface is twice the virtual screen: the centred line's ink lies within its measure.
    int inkLeft = text.width;
    int inkRight = -1;
    for (int y = 2 * 160; y < 2 * 176; ++y) {
        for (int x = 0; x < text.width; ++x) {
            const RgbImage::Rgb p = text.At(x, y);
            if (p.r + p.g + p.b > 300) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    ASSERT_GE(inkRight, 0) << "the line drew no ink";
    EXPECT_NEAR(inkLeft / 2.0, 240 - width / 2.0, 4);
    EXPECT_NEAR(inkRight / 2.0, 240 + width / 2.0, 14);

    // The test module, reached as from the menus (whose pages leave clicks enabled), over a scene of
    // eight coloured pillars around the eye.
    ASSERT_EQ(game.moduleHandler->ChangeModule(kModuleTest, 0, nullptr), 0);
    game.clicksDisabled = 0;
    std::unique_ptr<Model> ring = RingOfPillars(game.engine);
    renderer.AddModel(ring.get());
    renderer.InitAlphaList();

    rig.Down({240, 160});
    rig.Frame(30);
    const RgbImage atThirty = rig.Capture();
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "shell_test_module_30.png"));
    rig.Frame(20);
    const RgbImage atFifty = rig.Capture();
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "shell_test_module_50.png"));
    rig.Up({240, 160});
    rig.Frame(10);
    const RgbImage afterLifting = rig.Capture();

    // The green pillar stands at 45 degrees: 15 degrees to one side at 30, 5 to the other at 50.
    const Centroid before = CentroidOf(atThirty, kColours[1]);
    const Centroid after = CentroidOf(atFifty, kColours[1]);
    ASSERT_GT(before.pixels, 500);
    ASSERT_GT(after.pixels, 500);
    // At the surface's 960 pixels across a 35-degree-high view of 3:2, 15 degrees is about 270 pixels
    // off the middle and 5 degrees about 90.
    const double focal = 320 / std::tan(17.5 * kPi / 180);
    EXPECT_NEAR(std::abs(before.x - 480), focal * std::tan(15 * kPi / 180), 30);
    EXPECT_NEAR(std::abs(after.x - 480), focal * std::tan(5 * kPi / 180), 30);
    EXPECT_LT((before.x - 480) * (after.x - 480), 0) << "the pillar crossed the middle";
    EXPECT_NEAR(before.y, after.y, 4);
    EXPECT_EQ(afterLifting.pixels, atFifty.pixels) << "without a finger the view stands still";

    renderer.FreeResources();
    ring.reset();
    rig.Free();
    EXPECT_EQ(rig.uncleanCalls(), 0);
}

}  // namespace
