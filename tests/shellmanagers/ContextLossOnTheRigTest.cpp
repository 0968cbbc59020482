// A lost GL context on the main menu, through the library's entry points: the host re-creates its
// context and reports event 12, the library shows its resuming screen while it rebuilds its textures,
// and then draws the main menu exactly as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuPageId.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

// Enough frames of about 33 ms for the title's wait and the main menu's entry.
constexpr int kFramesToMainMenu = 600;
// Frames compared on either side of the loss: enough to cover every blinking or bouncing cycle of the
// main page, which all advance a fixed step a frame.
constexpr int kComparedFrames = 24;

PCFrameWork& FrameWorkOf(const Rig& rig) { return *instance_registry::Find(rig.handle())->getPCFramework(); }

bool OnMainMenu(const Rig& rig) {
    const Game* game = FrameWorkOf(rig).game.get();
    if (game == nullptr || game->moduleHandler == nullptr || game->moduleHandler->currentModule == nullptr ||
        game->moduleHandler->currentModule->GetSelfID() != kModuleMenu) {
        return false;
    }
    const auto& menu = static_cast<const CMenu&>(*game->moduleHandler->currentModule);
    return menu.pages.currentPage == kPageMainMenu && game->moduleHandler->commonData->mainMenuReady != 0 &&
           game->updateSuspended == 0;
}

int DifferingPixels(const RgbImage& a, const RgbImage& b) {
    if (a.width != b.width || a.height != b.height) {
        return a.width * a.height + 1;
    }
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            differing += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    return differing;
}

std::vector<RgbImage> CaptureFrames(Rig& rig, int count) {
    std::vector<RgbImage> frames;
    for (int i = 0; i < count; ++i) {
        rig.Frame();
        frames.push_back(rig.Capture());
    }
    return frames;
}

TEST(ContextLossOnTheRig, TheMainMenuShowsTheResumingScreenAndThenTheSamePicture) {
    const fs::path content = ContentFolder::FromEnvironment();
    ASSERT_TRUE(fs::exists(content / "cricket.dat")) << "no generated content in " << content;
    RigOptions options;
    options.draw = true;
    options.seed = 5;
    Rig rig(options);
    ASSERT_TRUE(rig.Start()) << rig.error();
    for (int frame = 0; frame < kFramesToMainMenu && !OnMainMenu(rig); ++frame) {
        rig.Frame();
    }
    ASSERT_TRUE(OnMainMenu(rig)) << "the main menu did not come up";
    // A frozen clock keeps every timed animation where it stands, so that only the per-frame steps move.
    rig.clock().SetFixedStep(0);
    rig.Frame(4);
    const std::vector<RgbImage> before = CaptureFrames(rig, kComparedFrames);
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "context_loss_before.png"));

    PCFrameWork& frameWork = FrameWorkOf(rig);
    rig.LoseSurface();
    ASSERT_GT(frameWork.texturesToReload, 0);
    rig.Frame();
    const RgbImage resuming = rig.Capture();
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "context_loss_resuming.png"));
    // The resuming screen: the icon and its caption in the middle of black, nothing of the menu.
    EXPECT_EQ(resuming.At(0, 0), RgbImage::Rgb{});
    EXPECT_EQ(resuming.At(resuming.width - 1, resuming.height - 1), RgbImage::Rgb{});
    int lit = 0;
    for (int y = resuming.height / 4; y < 3 * resuming.height / 4; ++y) {
        for (int x = resuming.width / 3; x < 2 * resuming.width / 3; ++x) {
            lit += resuming.At(x, y) == RgbImage::Rgb{} ? 0 : 1;
        }
    }
    EXPECT_GT(lit, 1000) << "no resuming screen in the new context";
    EXPECT_GT(DifferingPixels(resuming, before.front()), resuming.width * resuming.height / 4);

    int rebuildFrames = 0;
    while (frameWork.texturesToReload > 0 && rebuildFrames < 2000) {
        rig.Frame();
        ++rebuildFrames;
    }
    ASSERT_EQ(frameWork.texturesToReload, 0);
    ASSERT_TRUE(OnMainMenu(rig));
    const std::vector<RgbImage> after = CaptureFrames(rig, kComparedFrames);
    EXPECT_TRUE(rig.Screenshot(fs::current_path() / "context_loss_after.png"));

    // The frames after the rebuild run through the same pictures as before it: each frame after is,
    // pixel for pixel, one of the frames before.
    for (std::size_t i = 0; i < after.size(); ++i) {
        int fewest = after[i].width * after[i].height + 1;
        for (const RgbImage& old : before) {
            fewest = std::min(fewest, DifferingPixels(after[i], old));
        }
        EXPECT_EQ(fewest, 0) << "frame " << i << " after the rebuild differs from every frame before it";
    }

    rig.Free();
    EXPECT_EQ(rig.uncleanCalls(), 0);
}

}  // namespace
