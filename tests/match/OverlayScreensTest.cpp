// The overlays over play and the scenes of a possible dismissal (the appeal, the broken stumps and
// the third umpire's review), drawn by the library on Mesa through its real entry points with the
// generated content; and the review played through frames far shorter and far longer than a
// screen's, without drawing. With ORV_SCREENSHOT_DIR set the screenshots go there, else to the
// working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

// getenv gives null for an unset variable and a path cannot be built from null, so the check comes
// first. A variable set to nothing gives an empty path, and the bare name then also falls in the
// working folder.
fs::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

/// What the match draws over the play page's own 2D pass.
enum class Overlay { kNone, kRulesCard, kPassAndPlay, kFieldRadar };

// The match module with two requests a test can set between frames: the walk-out, taken by the
// next update, and an overlay, taken by every 2D pass until it is set back to kNone.
class OverlayMatch : public CGamePlayModule {
public:
    int _modSpecific_Update(int value) override {
        // The flag is cleared before the work, so one request loads the characters once. The toss
        // figures go first, and the base update then already runs with both sides in place.
        if (walkOutRequested) {
            walkOutRequested = false;
            DeleteTossPlayers();
            LoadCharacters();
        }
        return CGamePlayModule::_modSpecific_Update(value);
    }
    void _modSpecific_Render2D() override {
        // The base pass is skipped while an overlay is chosen, so the lines below must open the 2D
        // pass, close it and end the frame themselves.
        if (overlay == Overlay::kNone) {
            CGamePlayModule::_modSpecific_Render2D();
            return;
        }
        Renderer& renderer = *engine->renderer;
        renderer.Begin2D();
        switch (overlay) {
            case Overlay::kRulesCard:
                RenderScoreLoopDetailsIphone();
                break;
            case Overlay::kPassAndPlay:
                // The common part of the play page is drawn first and the pop-up lands on top of
                // it; the rules card above is drawn without it.
                CommonPlayPageRender2d();
                RenderPassNPlayModeDataIphone();
                break;
            case Overlay::kFieldRadar:
                CommonPlayPageRender2d();
                RenderFieldSettingsIphone();
                break;
            case Overlay::kNone:
                break;
        }
        renderer.End2D();
        renderer.EndFrame();
    }
    Overlay overlay = Overlay::kNone;
    bool walkOutRequested = false;
};

// Puts OverlayMatch in the place of the match and leaves other ids to the game's factory. Match()
// relies on this for its cast.
class OverlayFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id == kModuleMatch) {
            return std::make_unique<OverlayMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

class OverlayScreens : public ::testing::Test {
protected:
    // Takes the game from its start to a match with the players on the ground. The factory goes in
    // before the match is asked for, since the module is made from it; the common data is filled
    // in before that request too, as the match is set up from it.
    void Open(bool draw) {
        RigOptions options;
        options.draw = draw;
        options.seed = 11;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        ASSERT_NE(TheGame().moduleHandler, nullptr);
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
        // The bound turns a match stuck in loading into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 80 && Match().currentState == STATE_LOADING; ++i) {
            rig->Frame(1);
        }
        ASSERT_EQ(Match().currentState, STATE_INTRO);
        Match().walkOutRequested = true;
        rig->Frame(1);
        ASSERT_NE(Match().batting, nullptr);
    }
    void TearDown() override {
        if (rig != nullptr) {
            rig->Free();
        }
    }
    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    [[nodiscard]] IProgramModule& Current() const { return *TheGame().moduleHandler->currentModule; }
    // The cast is unchecked: it holds only while the match made by OverlayFactory is the current
    // module, so Open asserts the module's id before its first use.
    [[nodiscard]] OverlayMatch& Match() const { return static_cast<OverlayMatch&>(Current()); }
    void Shot(const std::string& name) { ASSERT_TRUE(rig->Screenshot(ShotPath(name))); }
    /// Frames until the match leaves `state`, at most `limit`; how many ran.
    int FramesWhile(std::int32_t state, int limit) {
        int frames = 0;
        while (Match().currentState == state && frames < limit) {
            rig->Frame(1);
            ++frames;
        }
        return frames;
    }
    /// Enters a close run out for the third umpire, the batsman's root recorded at `z`.
    void StartReview(std::int32_t z) {
        Match().fielding.runOutBatsmanZ = z;
        // Set back so that each review starts from the same value, whatever was played before it.
        Match().outType = -1;
        Match().SetNewState(STATE_THIRD_UMPIRE, 0);
        rig->Frame(1);
        ASSERT_EQ(Match().currentState, STATE_THIRD_UMPIRE);
    }

    std::unique_ptr<Rig> rig;
};

TEST_F(OverlayScreens, RulesCardPassAndPlayAndFieldRadar) {
    Open(true);
    Match().SetNewState(STATE_NEXT_BALL, 0);
    rig->Frame(2);
    Match().overlay = Overlay::kRulesCard;
    Match().scoreLoopTipsPending = 1;
    rig->Frame(1);
    Shot("overlay_power_play_rules.png");

    Match().overlay = Overlay::kPassAndPlay;
    Data().passAndPlay = 1;
    std::strcpy(Data().playerOneName.data(), "Ann");
    std::strcpy(Data().playerTwoName.data(), "Bartholomew");
    Data().passAndPlayState.passPlayTurnOne = 0;
    Match().RestartPassNPlayPopUp();
    // The pop-up's wait is counted in its own draw call, so the overlay has to be chosen before
    // these frames run.
    for (int i = 0; i < 40 && Match().handOverMessage == 0; ++i) {
        rig->Frame(1);
    }
    ASSERT_EQ(Match().handOverMessage, 1);
    rig->Frame(2);
    Shot("overlay_pass_and_play_growing.png");
    rig->Frame(30);
    Shot("overlay_pass_and_play_turn.png");
    Data().passAndPlay = 0;

    Match().overlay = Overlay::kFieldRadar;
    Match().userSideBowling = 1;
    Match().aiFielding->fieldChanged = true;
    rig->Frame(2);
    Shot("overlay_field_radar_setting.png");
}

TEST_F(OverlayScreens, AppealStumpsBrokenAndReview) {
    Open(true);
    Match().SetNewState(STATE_APPEAL, 0);
    rig->Frame(2);
    ASSERT_EQ(Match().currentState, STATE_APPEAL);
    Shot("scene_appeal_start.png");
    rig->Frame(25);
    Shot("scene_appeal_middle.png");
    rig->Frame(25);
    Shot("scene_appeal_late.png");
    // Fewer frames than the limit means the state was left by itself; a count of 300 means the
    // loop gave up.
    EXPECT_LT(FramesWhile(STATE_APPEAL, 300), 300) << "the appeal ends with the bowler's clip";

    Match().SetNewState(STATE_STUMPS_BROKEN, 0);
    rig->Frame(2);
    ASSERT_EQ(Match().currentState, STATE_STUMPS_BROKEN);
    Shot("scene_stumps_broken_start.png");
    rig->Frame(40);
    Shot("scene_stumps_broken_middle.png");
    rig->Frame(40);
    Shot("scene_stumps_broken_end.png");
    EXPECT_LT(FramesWhile(STATE_STUMPS_BROKEN, 100), 100) << "three seconds of play";

    // One batsman on each side of the 690000 line: at 680000 he is out and walks off, at 700000
    // the next ball is asked for.
    for (const std::int32_t z : {680000, 700000}) {
        StartReview(z);
        const std::string name = "scene_review_" + std::to_string(z) + "_";
        Shot(name + "start.png");
        rig->Frame(20);
        Shot(name + "middle.png");
        int frames = 0;
        // The loop stops at the pending request, before the state changes, so requestedState still
        // holds the review's own decision when it is checked.
        while (Match().currentState == STATE_THIRD_UMPIRE && Match().statePending == 0 && frames < 400) {
            rig->Frame(1);
            ++frames;
            if (frames == 60) {
                Shot(name + "late.png");
            }
        }
        EXPECT_LT(frames, 400) << "the review decides by itself";
        EXPECT_EQ(Match().requestedState, z <= 690000 ? STATE_BATSMAN_WALK_OFF : STATE_NEXT_BALL) << z;
        Match().SetNewState(STATE_NEXT_BALL, 0);
        rig->Frame(2);
    }
}

TEST_F(OverlayScreens, TheReviewEndsByItselfWhateverTheFrameTime) {
    Open(false);
    // The shortest frames take the review through many small steps, the longest passes three
    // seconds in one. 20000 frames of 1 ms still leave it 20 seconds to decide.
    for (const std::int32_t frameMs : {1, 2, 16, 250, 3000}) {
        rig->clock().SetFixedStep(frameMs);
        StartReview(700000);
        int frames = 0;
        while (Match().currentState == STATE_THIRD_UMPIRE && Match().statePending == 0 && frames < 20000) {
            rig->Frame(1);
            ++frames;
        }
        EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL) << frameMs << " ms frames";
        EXPECT_LT(frames, 20000) << frameMs << " ms frames";
        // The fixed step is dropped before the two frames that lead back to play, so the unusual
        // frame time is kept to the review.
        rig->clock().SetJitter();
        Match().SetNewState(STATE_NEXT_BALL, 0);
        rig->Frame(2);
    }
}

}  // namespace
