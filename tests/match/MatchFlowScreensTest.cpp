// A whole match start through the library's real entry points with the generated content: asked for
// by the menus with the match set up in the common data, made by the game's own module factory, it
// loads, flies over the ground, takes the toss, walks the openers out, chooses the first bowler and
// bowls, and the scorecard counts the first ball. With ORV_SCREENSHOT_DIR set the screenshots go
// there, else to the working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

class MatchFlowScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 11;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        ASSERT_NE(TheGame().moduleHandler, nullptr);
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

    /// Frames until `done` holds or `limit` frames have run, with a screenshot at every state the
    /// match enters; the states seen, in order.
    template <typename Done>
    void RunUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            rig->Frame(1);
            const std::int32_t state = Match().currentState;
            if (states.empty() || states.back() != state) {
                states.push_back(state);
                // A few frames into the state, so that its page has drawn.
                rig->Frame(3);
                if (shot.insert(state).second) {
                    ASSERT_TRUE(
                        rig->Screenshot(ShotPath("match_flow_state_" + std::to_string(state) + ".png")));
                }
            }
        }
    }

    [[nodiscard]] std::string Seen() const {
        std::string seen;
        for (const std::int32_t state : states) {
            seen += std::to_string(state) + " ";
        }
        return seen;
    }

    std::unique_ptr<Rig> rig;
    std::vector<std::int32_t> states;
    std::set<std::int32_t> shot;
};

TEST_F(MatchFlowScreens, AQuickMatchGoesFromTheTossToPlayAndScoresItsFirstBall) {
    ICommonModuleDataBase& data = Data();
    data.quickMatch = 1;
    data.isLimitedOversMatch = 1;
    data.limitedOvers = 1;
    data.overs = 5;
    data.userTeam = kTeamIndia;
    data.battingTeam = kTeamIndia;
    data.bowlingTeam = kTeamAustralia;
    // The toss is drawn from the clock: after these frames the computer wins it and bowls first.
    rig->Frame(8);
    Current().ChangeModuleReq(kModuleMatch, 0);
    rig->Frame(2);
    ASSERT_EQ(Current().GetSelfID(), kModuleMatch);

    // A player who has taken both tutorials.
    Match().battingTutorialPending = 0;
    Match().bowlingTutorialPending = 0;

    RunUntil([&] { return Match().currentState == STATE_TOSS && Match().tossDecided != 0; }, 3000);
    ASSERT_EQ(Match().toss.cpuWonToss, 1);
    ASSERT_EQ(Match().toss.cpuBatsFirst, 0);
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    ASSERT_NE(Match().matchStats, nullptr);
    const MatchStatistics& stats = *Match().matchStats;
    ASSERT_NE(stats.currentInnings, nullptr);
    EXPECT_EQ(stats.currentInnings->totalBallsBowled, 0U);
    EXPECT_EQ(stats.teamScore, 0);
    EXPECT_EQ(Match().userSideBowling, 0);
    EXPECT_STREQ(stats.currentInnings->playerNames[0], RosterNameTable[kTeamIndia][0])
        << "the openers are named";
    // The opening scenes and the toss come first, and the bowler of the first over is chosen.
    for (const std::int32_t state : {STATE_INTRO, STATE_TOSS, STATE_SCOREBOARD}) {
        EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << state << " in " << Seen();
    }

    // The batsman taps to have the ball bowled; the delivery runs its course and the next is asked for.
    rig->Tap({240, 160});
    const std::size_t before = states.size();
    RunUntil([&] { return states.size() > before + 1 && Match().currentState == STATE_NEXT_BALL; }, 1500);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    rig->Frame(5);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_flow_scored.png")));
    // The scorecard holds the delivery: one ball, and its runs with the extra's run.
    const DeliveryOutcome& ball = Match().lastDelivery;
    EXPECT_EQ(stats.currentInnings->totalBallsBowled, 1U) << "states: " << Seen();
    const std::int32_t extra = ball.wide || ball.noBall ? 1 : 0;
    EXPECT_EQ(stats.teamScore, ball.runs + extra);
    EXPECT_EQ(stats.ballsBowled, ball.wide || ball.noBall ? 0 : 1);
}

}  // namespace
