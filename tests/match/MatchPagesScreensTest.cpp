// The toss, pre-match card, pause and ball-in-play screens drawn by the library on Mesa through its
// real entry points with the generated content. With ORV_SCREENSHOT_DIR set the screenshots go
// there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Renderer.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ImageManager.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

// Captures six screenshots of match screens from a running game, one or two frames at a time. The
// fixture starts a drawing rig, swaps in a factory that builds a match subclass, requests the
// match module and runs frames until loading gives way to the intro. Each test then writes match
// fields directly and runs frames before capturing, so a picture shows the state set just before
// it. The subclass reads its overlay and walk-out flags inside the update and draw calls that
// those frames drive. Pictures are checked only for being written, not for what they show.
fs::path ShotPath(const char* name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    // A set but empty variable yields just the bare file name, which still resolves against the
    // working folder. The folder is not created here.
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

/// Which overlay screen the match draws in place of its page's 2D pass, as the cut-scene page does.
enum class Overlay { kNone, kToss, kPreMatchCard };

class OverlayMatch : public CGamePlayModule {
public:
    int _modSpecific_Update(int value) override {
        // One-shot: cleared before the work, so a request swaps the toss players for the match
        // characters in a single update, ahead of the base update of that same frame.
        if (walkOutRequested) {
            walkOutRequested = false;
            DeleteTossPlayers();
            LoadCharacters();
        }
        return CGamePlayModule::_modSpecific_Update(value);
    }
    void _modSpecific_Render2D() override {
        if (overlay == Overlay::kNone) {
            CGamePlayModule::_modSpecific_Render2D();
            return;
        }
        Renderer& renderer = *engine->renderer;
        // The base pass is skipped for an overlay, so this branch has to open and close the 2D
        // pass and end the frame itself.
        renderer.Begin2D();
        if (overlay == Overlay::kToss) {
            RenderTossScreenIphone();
        } else {
            RenderPrematchImagesIphone();
        }
        renderer.End2D();
        renderer.EndFrame();
    }
    Overlay overlay = Overlay::kNone;
    bool walkOutRequested = false;
};

class OverlayFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        // Only the match id is replaced; other modules are built as usual.
        if (id == kModuleMatch) {
            return std::make_unique<OverlayMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

class MatchPagesScreens : public ::testing::Test {
protected:
    void SetUp() override {
        RigOptions options;
        options.draw = true;
        options.seed = 5;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        ASSERT_NE(TheGame().moduleHandler, nullptr);
        // Must precede the module change below: Match() downcasts to OverlayMatch, which holds
        // only if this factory built the match.
        TheGame().moduleHandler->factory = std::make_unique<OverlayFactory>();
        ICommonModuleDataBase& data = Data();
        data.quickMatch = 1;
        data.isLimitedOversMatch = 1;
        data.limitedOvers = 1;
        data.overs = 5;
        data.userTeam = kTeamIndia;
        data.battingTeam = kTeamIndia;
        data.bowlingTeam = kTeamAustralia;
        data.striker = 0;
        data.nonStriker = 1;
        data.currentBowler = 0;
        TheGame().moduleHandler->currentModule->ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
        // Stops as soon as loading ends; the cap of 80 frames turns a match stuck in loading into
        // a failed assertion rather than a hang.
        for (int i = 0; i < 80 && Match().currentState == STATE_LOADING; ++i) {
            rig->Frame(1);
        }
        ASSERT_EQ(Match().currentState, STATE_INTRO);
    }
    void TearDown() override {
        // GoogleTest runs this even after a fatal failure in SetUp.
        if (rig != nullptr) {
            rig->Free();
        }
    }
    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    [[nodiscard]] IProgramModule& Current() const { return *TheGame().moduleHandler->currentModule; }
    // The cast is unchecked, so call it only while the match is the current module, as SetUp
    // asserts.
    [[nodiscard]] OverlayMatch& Match() const { return static_cast<OverlayMatch&>(Current()); }

    std::unique_ptr<Rig> rig;
};

TEST_F(MatchPagesScreens, TossAndPreMatchCard) {
    ASSERT_NE(Data().imageManager->GetImageAt(Match().buttonSheetImageId), nullptr)
        << "the button sheet " << Match().buttonSheetImageId << " flags " << Match().flagAtlasImageId;
    Match().overlay = Overlay::kPreMatchCard;
    rig->Frame(1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_prematch_card.png")));

    Match().overlay = Overlay::kToss;
    Match().toss.leftFlagTeam = kTeamIndia;
    Match().toss.rightFlagTeam = kTeamAustralia;
    Match().tossDecided = 1;
    Match().toss.drawPending = 0;
    Match().toss.cpuWonToss = 0;
    Match().toss.clockMs = 2500;
    rig->Frame(1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_toss_choice.png")));
    // The computer now wins and bats first, so the flags swap sides too: Australia left, India
    // right.
    Match().toss.cpuWonToss = 1;
    Match().toss.cpuBatsFirst = 1;
    Match().toss.leftFlagTeam = kTeamAustralia;
    Match().toss.rightFlagTeam = kTeamIndia;
    rig->Frame(1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_toss_computer.png")));
}

TEST_F(MatchPagesScreens, PauseMenuQuitPromptAndBallInPlay) {
    // The characters load during the next frame's update, hence the frame before batting is
    // checked.
    Match().walkOutRequested = true;
    rig->Frame(1);
    ASSERT_NE(Match().batting, nullptr);
    Match().pause.returnState = STATE_BALL_IN_PLAY;
    Match().pause.menuShown = 1;
    Match().SetNewState(STATE_PAUSE, 0);
    rig->Frame(2);
    ASSERT_EQ(Match().currentState, STATE_PAUSE);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_pause_menu.png")));
    // Swaps the menu for the quit prompt while the state stays paused.
    Match().pause.menuShown = 0;
    Match().pause.quitConfirmShown = 1;
    rig->Frame(1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_quit_prompt.png")));

    // Play is re-entered by setting the state directly, not through the menu's own resume path, so
    // the prompt flag is cleared by hand.
    Match().pause.quitConfirmShown = 0;
    Match().SetNewState(STATE_BALL_IN_PLAY, 0);
    rig->Frame(2);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_ball_in_play.png")));
    Data().takeRunTipShowing = 1;
    rig->Frame(2);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match2_take_run_tip.png")));
}

}  // namespace
