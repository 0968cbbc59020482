// The match drawn by the library on Mesa through its real entry points, with the generated content:
// entered from the menus with the match set up in the common data, loaded with its progress page,
// and its ground and players shown through the match cameras. With ORV_SCREENSHOT_DIR set the
// screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotPath(const char* name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

/// The match module with the players' walk-out and the return to the menus at the test's request,
/// made in a frame of the game as the scenes and pages make them: the host answers resource reads only
/// inside its calls, and a module leaves from its update.
class WalkOutMatch : public CGamePlayModule {
public:
    int _modSpecific_Update(int value) override {
        if (walkOutRequested) {
            walkOutRequested = false;
            DeleteTossPlayers();
            firstLoad = LoadCharacters();
            secondLoad = LoadCharacters();
            walkedOut = true;
        }
        if (leaveRequested) {
            leaveRequested = false;
            ChangeModuleReq(kModuleMenu, 0);
        }
        const int result = CGamePlayModule::_modSpecific_Update(value);
        // The play page's update directs the camera every frame.
        if (walkedOut && commonData->cameraManager != nullptr) {
            commonData->cameraManager->Update();
        }
        return result;
    }

    bool walkOutRequested = false;
    bool walkedOut = false;
    bool leaveRequested = false;  ///< Asks for the menus as a page would.
    int firstLoad = -1;
    int secondLoad = -1;
};

/// The game's own factory, with the match module for its id.
class GameWithMatchFactory : public CModuleFactory {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        if (id == kModuleMatch) {
            return std::make_unique<WalkOutMatch>();
        }
        return CModuleFactory::GetProgramModulePtr(id);
    }
};

int ReferencesOf(const TextureManager& textures, const Texture* texture) {
    for (int i = 0; i < textures.size(); ++i) {
        if (textures.getAt(i) == texture) {
            return textures.countAt(i);
        }
    }
    return 0;
}

class MatchScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 5;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        ASSERT_NE(TheGame().moduleHandler, nullptr);
        TheGame().moduleHandler->factory = std::make_unique<GameWithMatchFactory>();
    }

    void TearDown() override {
        if (rig != nullptr) {
            EXPECT_EQ(rig->uncleanCalls(), 0);
            rig->Free();
        }
    }

    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    [[nodiscard]] IProgramModule& Current() const { return *TheGame().moduleHandler->currentModule; }
    [[nodiscard]] CGamePlayModule& Match() const { return static_cast<CGamePlayModule&>(Current()); }

    /// A quick one-day match of India against Australia, as the menus set it up, asked for by the menus.
    void RequestMatch() {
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
        Current().ChangeModuleReq(kModuleMatch, 0);
    }

    std::unique_ptr<Rig> rig;
};

TEST_F(MatchScreens, AMatchLoadsWithItsProgressPageAndShowsTheGroundAndPlayers) {
    RequestMatch();
    rig->Frame(2);
    ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
    rig->Frame(4);
    EXPECT_EQ(Match().currentState, STATE_LOADING);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_loading.png")));
    for (int i = 0; i < 60 && Match().currentState == STATE_LOADING; ++i) {
        rig->Frame(1);
    }
    ASSERT_EQ(Match().currentState, STATE_INTRO);
    // The match and each of the twelve balls hold their own reference of the ball's texture.
    ASSERT_NE(Match().balls.ball, nullptr);
    ASSERT_GT(Match().balls.ball->materialCount(), 0U) << "the ball model has no material";
    TextureManager& textures = *Data().engine->textureManager;
    EXPECT_EQ(ReferencesOf(textures, Match().ballTexture), 1 + 1 + static_cast<int>(BallModels::kSpareBalls));
    ASSERT_NE(Match().stadiumObject, nullptr);
    ASSERT_NE(Match().stadiumObject->stadiumModel, nullptr);
    EXPECT_GT(Match().stadiumObject->stadiumModel->meshCount(), 0U) << "the ground has no meshes";

    // The players walk out: the toss figures make way for both sides and the umpire.
    EXPECT_GT(Match().tossPlayers[kTossBowlingCaptain]->meshCount(), 0U);
    auto& match = static_cast<WalkOutMatch&>(Match());
    match.walkOutRequested = true;
    rig->Frame(1);
    EXPECT_EQ(match.firstLoad, 1);
    EXPECT_EQ(match.secondLoad, 0) << "a second call loads nothing";
    EXPECT_EQ(match.tossPlayers[kTossCoin], nullptr);
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        ASSERT_NE(Match().battingPuppets[slot], nullptr);
        EXPECT_GT(Match().battingPuppets[slot]->meshCount(), 0U) << "batsman " << slot;
        EXPECT_GT(Match().fieldingPuppets[slot]->meshCount(), 0U) << "fielder " << slot;
    }
    // The computer bowls to the user's side: its bowler at the middle, the others on their spots.
    ASSERT_NE(Match().aiFielding, nullptr);
    EXPECT_EQ(Match().bowling, Match().aiBowling.get());
    EXPECT_EQ(Match().bowling->puppet, Match().fieldingPuppets[0].get());
    EXPECT_EQ(Match().fieldingPuppets[0]->translation.z, 0);
    for (std::size_t slot = 1; slot < kSidePlayers; ++slot) {
        const Vector3 at = Match().fieldingPuppets[slot]->translation;
        EXPECT_EQ(at.x, Match().aiFielding->spots[slot].x) << "fielder " << slot;
        EXPECT_EQ(at.z, Match().aiFielding->spots[slot].z) << "fielder " << slot;
    }
    // The bat is rigid: its toe stays the same distance from the handle through a shot, so the bat's
    // contact points follow the posed vertices, not the ones of the model file.
    {
        Puppet& striker = *Match().battingPuppets[0];
        striker.EnableAnimation("front_foot_cover_drive.a3d", false);
        striker.SetAnimationMode(1);
        std::array<Vector3, 16> bat{};
        std::vector<double> lengths;
        for (int step = 0; step < 8; ++step) {
            striker.Update(120, true);
            ASSERT_GE(CGamePlayModule::GetVerticesOfBoneId(&striker, player_figures::batsman_bone::kBat, bat),
                      15U);
            const Vector3 handle =
                ICommonModuleDataBase::GetPuppetBonePosition(&striker, player_figures::batsman_bone::kBat);
            const double dx = bat[14].x - handle.x;
            const double dy = bat[14].y - handle.y;
            const double dz = bat[14].z - handle.z;
            lengths.push_back(std::sqrt(dx * dx + dy * dy + dz * dz) / 65536.0);
        }
        for (double length : lengths) {
            EXPECT_NEAR(length, lengths.front(), 0.05) << "the bat's toe left the bat";
            EXPECT_LT(length, 1.2);
        }
        striker.EnableAnimation(player_clips::kBatsmanAlert, true);
        striker.Update(0, true);
    }
    Match().SetNewState(STATE_RUN_UP, 0);
    Data().cameraManager->SetCameraView(kViewBowlersEnd);
    rig->Frame(3);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_ground.png")));
    // From the fixed spots around the pitch, aimed at the striker.
    Data().cameraManager->targetPoint = Vector3{36384, 65536, 716384};
    Data().cameraManager->SetCameraView(kViewSpots);
    rig->Frame(3);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_players.png")));

    // A delivery: the computer bowls to the user's striker.
    Data().cutScenesSkipped = 1;
    Match().SetNewState(STATE_NEXT_BALL, 0);
    rig->Frame(5);
    // The batsman taps to have the ball bowled.
    rig->Tap({240, 160});
    for (int i = 0; i < 30 && Match().currentState != STATE_RUN_UP; ++i) {
        rig->Frame(1);
    }
    ASSERT_EQ(Match().currentState, STATE_RUN_UP) << "the computer's bowler did not start his run-up";
    // The run-up's own camera path is not in the content yet; the fixed spots show the bowler.
    Data().cameraManager->SetCameraView(kViewSpots);
    rig->Frame(20);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_run_up.png")));

    // The ball is released, the keeper takes it, the umpire signals or the bowler walks back, and
    // the next ball is asked for, with this one scored.
    std::vector<std::int32_t> states{Match().currentState};
    bool signalled = false;
    for (int i = 0; i < 900 && !(states.size() > 1 && Match().currentState == STATE_NEXT_BALL); ++i) {
        rig->Frame(1);
        if (states.back() == Match().currentState) {
            continue;
        }
        states.push_back(Match().currentState);
        if (Match().currentState == STATE_BALL_DELIVERED) {
            rig->Frame(10);
            ASSERT_TRUE(rig->Screenshot(ShotPath("match_delivery.png")));
        }
        signalled = signalled || Match().currentState == STATE_UMPIRE_SIGNAL;
    }
    ASSERT_GE(states.size(), 3U);
    EXPECT_EQ(states[1], STATE_BALL_DELIVERED);
    EXPECT_EQ(states.back(), STATE_NEXT_BALL) << "the match never asked for the next ball";
    EXPECT_EQ(Match().delivery.ballToScore, 0);
    EXPECT_EQ(Match().delivery.wideCalled, 0);
    if (signalled && Match().umpireSignal == kSignalWide) {
        EXPECT_TRUE(Match().lastDelivery.wide);
    }

    // Back to the menus: the match lets go of every ball texture reference it took.
    Texture* ballTexture = Match().ballTexture;
    match.leaveRequested = true;
    rig->Frame(2);
    EXPECT_EQ(Current().GetSelfID(), kModuleMenu);
    EXPECT_EQ(ReferencesOf(textures, ballTexture), 0);
}

}  // namespace
