#pragma once
// The drawn rig of the scorecards' screenshot programs: a match loaded through the library's real
// entry points with the generated content, whose 2D pass draws a screen of the test's choosing, in
// the small layout's 480 x 320 or, for a large twin, in the large layout's 1024 x 768. With
// ORV_SCREENSHOT_DIR set the screenshots go there, else to the working folder.

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ResultScreen.h"
#include "game/scoring/Scorecards.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SelectionCards.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/Rig.h"

namespace drawn_screens {

namespace fs = std::filesystem;

inline fs::path ShotPath(const char* name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

/// The match module's part in the screens, as the match provides it.
class ModuleServices : public ScreenServices {
public:
    explicit ModuleServices(CGamePlayModule& module) : module_(module) {}
    ButtonPressBlock& Button() override { return module_.button; }
    void AdvanceButtonPulse() override { module_.RenderButtonAnimation(); }
    void DrawFlag(int x, int y, int team, int mode) override { module_.RenderFlags(x, y, team, mode); }
    void DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) override {
        if (module_.boxQuad != nullptr) {
            module_.boxQuad->SetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        module_.Drawbox(x1 << 16, y1 << 16, x2 << 16, y2 << 16);
    }

private:
    CGamePlayModule& module_;
};

/// The match module, drawing a screen of the test's choosing in its 2D pass once it has loaded.
class ScreenMatch : public CGamePlayModule {
public:
    void _modSpecific_Render2D() override {
        if (!screen || engine == nullptr || engine->renderer == nullptr) {
            CGamePlayModule::_modSpecific_Render2D();
            return;
        }
        engine->renderer->Begin2D();
        if (large) {
            // The large layout's screens draw in its own pixels, over the same surface.
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrthox(0, kLargeWidth << 16, kLargeHeight << 16, 0, 1 << 16, -(1 << 16));
            glMatrixMode(GL_MODELVIEW);
        }
        ModuleServices adapter(*this);
        screen(adapter);
        engine->renderer->End2D();
        engine->renderer->EndFrame();
    }
    static constexpr int kLargeWidth = 1024;
    static constexpr int kLargeHeight = 768;
    std::function<void(ScreenServices&)> screen;
    bool large = false;  ///< Draw in the large layout's pixels.
};

class ScreenFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id == kModuleMatch) {
            return std::make_unique<ScreenMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

class ScorecardScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 3;
        options.width = surfaceWidth;
        options.height = surfaceHeight;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        Game& game = *instance_registry::Find(rig->handle())->getPCFramework()->game;
        ASSERT_NE(game.moduleHandler, nullptr);
        game.moduleHandler->factory = std::make_unique<ScreenFactory>();
        data = game.moduleHandler->commonData.get();
        data->quickMatch = 1;
        data->isLimitedOversMatch = 1;
        data->limitedOvers = 1;
        data->overs = 20;
        data->userTeam = kTeamIndia;
        data->battingTeam = kTeamIndia;
        data->bowlingTeam = kTeamSouthAfrica;
        data->stadium = 2;
        game.moduleHandler->currentModule->ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        match = static_cast<ScreenMatch*>(game.moduleHandler->currentModule);
        for (int i = 0; i < 80 && match->currentState == STATE_LOADING; ++i) {
            rig->Frame(1);
        }
        ASSERT_NE(match->currentState, STATE_LOADING);
        stats = std::make_unique<MatchStatistics>(data);
        stats->imageIds = {match->backgroundImageId, match->matchDataImageId, match->buttonSheetImageId,
                           match->flagAtlasImageId};
        stats->InitialiseStats();
    }

    void TearDown() override {
        if (rig != nullptr) {
            match->screen = nullptr;
            rig->Free();
        }
    }

    void Bowl(int runs, OutType out = OutType::kNone, bool noBall = false, bool wide = false) {
        stats->dismissedBatsman = static_cast<std::uint8_t>(data->striker);
        stats->UpdateDataAfterEveryBall(runs, out, noBall, wide);
    }

    /// Plays `overs` overs of a mixed innings, the bowlers changing each over.
    void PlayOvers(int overs, int seed) {
        static constexpr int kRuns[] = {1, 0, 4, 2, 0, 1, 6, 0, 1, 3, 0, 2};
        for (int over = 0; over < overs; ++over) {
            data->currentBowler = static_cast<std::int8_t>(over % 5);
            for (int ball = 0; ball < 6; ++ball) {
                const int k = (over * 6 + ball + seed) % 12;
                if ((over * 6 + ball + seed) % 9 == 4 && stats->numWicketDown < 9) {
                    Bowl(0, (over + ball) % 2 == 0 ? OutType::kCaught : OutType::kBowled);
                } else {
                    Bowl(kRuns[k]);
                }
            }
            if (over % 3 == 1) {
                Bowl(0, OutType::kNone, false, true);
            }
        }
    }

    void NameInnings(InningData& innings, int team) {
        for (std::size_t i = 0; i < kBattingSlots; ++i) {
            innings.playerNames[i] = RosterNameTable[static_cast<std::size_t>(team)][i];
        }
    }

    void Shoot(const char* name, std::function<void(ScreenServices&)> screen) {
        match->screen = std::move(screen);
        rig->Frame(2);
        ASSERT_TRUE(rig->Screenshot(ShotPath(name)));
        const RgbImage frame = rig->Capture();
        ASSERT_FALSE(frame.pixels.empty());
    }

    /// The host surface; a fixture of large-layout pictures sets 1024 x 768 before `SetUp`.
    int surfaceWidth = 960;
    int surfaceHeight = 640;
    std::unique_ptr<Rig> rig;
    ICommonModuleDataBase* data = nullptr;
    ScreenMatch* match = nullptr;
    std::unique_ptr<MatchStatistics> stats;
    SummaryScreenState state;
};

}  // namespace drawn_screens
