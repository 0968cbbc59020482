// A whole match start through the library's real entry points with the generated content: asked for
// by the menus with the match set up in the common data, made by the game's own module factory, it
// loads, flies over the ground, takes the toss, walks the openers out, chooses the first bowler and
// bowls, and the scorecard counts the first ball. With ORV_SCREENSHOT_DIR set the screenshots go
// there, else to the working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CharacterTextureManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/PngFile.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

/// The share of the picture's pixels that have its commonest colour: near 1 for a blank frame.
double MostCommonColourShare(const RgbImage& image) {
    std::map<std::uint32_t, int> counts;
    int most = 0;
    for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
        const std::uint32_t colour = (std::uint32_t{image.pixels[i]} << 16) |
                                     (std::uint32_t{image.pixels[i + 1]} << 8) | image.pixels[i + 2];
        most = std::max(most, ++counts[colour]);
    }
    const std::size_t total = image.pixels.size() / 3;
    return total == 0 ? 1.0 : static_cast<double>(most) / static_cast<double>(total);
}

class MatchFlowScreens : public DrawnMatchTest {
protected:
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

    std::vector<std::int32_t> states;
    std::set<std::int32_t> shot;
};

TEST_F(MatchFlowScreens, AQuickMatchGoesFromTheTossToPlayAndScoresItsFirstBall) {
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());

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

TEST_F(MatchFlowScreens, AQuickMatchChangesInningsThroughTheWalkOutAndTheSummaryAndTheChaseWalksOut) {
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());
    RunUntil([&] { return Match().currentState == STATE_ENTRY_SCENE; }, 6000);
    ASSERT_EQ(Match().currentState, STATE_ENTRY_SCENE) << "states: " << Seen();
    // The day's entry, then the openers' walk-in: the middle and the last frame of each.
    const CutScenePage& scenes = Match().cutScenes;
    bool entryMiddle = false;
    for (int i = 0; i < 3000 && scenes.opening.entryFinished == 0; ++i) {
        if (!entryMiddle && Match().sceneTime > 5000) {
            entryMiddle = true;
            ASSERT_TRUE(rig->Screenshot(ShotPath("day_entry_middle.png")));
        }
        ASSERT_TRUE(rig->Screenshot(ShotPath("day_entry_end.png")));
        rig->Frame(1);
    }
    EXPECT_TRUE(entryMiddle) << "the entry plays its path";
    bool walkMiddle = false;
    for (int i = 0; i < 3000 && Match().currentState == STATE_ENTRY_SCENE; ++i) {
        if (!walkMiddle && Match().sceneTime > 4500) {
            walkMiddle = true;
            ASSERT_TRUE(rig->Screenshot(ShotPath("day_walk_in_middle.png")));
        }
        ASSERT_TRUE(rig->Screenshot(ShotPath("day_walk_in_end.png")));
        rig->Frame(1);
    }
    EXPECT_TRUE(walkMiddle) << "the openers walk in";
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 6000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    ASSERT_EQ(Match().userSideBowling, 0);
    MatchStatistics& stats = *Match().matchStats;
    stats.teamScore = 123;
    stats.currentInnings->totalRuns = 123;
    // The scorecard says the innings' last over is done: the play page's rule ends the innings.
    stats.oversBowled = stats.OversSetting();
    stats.overComplete = 1;
    RunUntil([&] { return Match().currentState == STATE_INNINGS_OVER; }, 100);
    ASSERT_EQ(Match().currentState, STATE_INNINGS_OVER) << "states: " << Seen();

    // The walk-out: the start, the middle and its last frame.
    const CutScenePage& page = Match().cutScenes;
    int frames = 0;
    bool middleShot = false;
    for (; frames < 3000 && page.opening.walkOutFinished == 0; ++frames) {
        if (!middleShot && Match().sceneTime > 3500) {
            middleShot = true;
            ASSERT_TRUE(rig->Screenshot(ShotPath("innings_walk_out_middle.png")));
        }
        ASSERT_TRUE(rig->Screenshot(ShotPath("innings_walk_out_end.png")));
        rig->Frame(1);
    }
    EXPECT_TRUE(middleShot);
    EXPECT_EQ(page.opening.walkOutFinished, 1);
    // The frame the walk-out ended in already shows the summary: none goes blank between them.
    EXPECT_LT(MostCommonColourShare(rig->Capture()), 0.8) << "a blank frame after the walk-out";
    EXPECT_GT(frames, 60) << "the walk-out plays its path";
    // The sides have changed over, and the new batting side wears its kit.
    EXPECT_EQ(Data().battingTeam, kTeamAustralia);
    EXPECT_EQ(Match().userSideBowling, 1);
    rig->Frame(30);
    ASSERT_TRUE(rig->Screenshot(ShotPath("innings_summary.png")));
    const Material* kit = Match().battingPuppets[0]->GetMaterial(0);
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->texture, nullptr);
    EXPECT_EQ(kit->texture->fileName, std::string(KitNamesFor(kTeamAustralia, kTeamIndia, true).batting));
    // The summary waits for Continue.
    rig->Frame(200);
    EXPECT_EQ(Match().currentState, STATE_INNINGS_OVER);
    rig->Tap({400, 275});
    RunUntil([&] { return Match().currentState == STATE_OPENERS_WALK_OUT; }, 100);
    ASSERT_EQ(Match().currentState, STATE_OPENERS_WALK_OUT) << "states: " << Seen();
    rig->Frame(120);
    ASSERT_TRUE(rig->Screenshot(ShotPath("innings_chase_walk_in_middle.png")));
    rig->Frame(100);
    ASSERT_TRUE(rig->Screenshot(ShotPath("innings_chase_walk_in_late.png")));
    RunUntil([&] { return Match().currentState == STATE_SCOREBOARD; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_SCOREBOARD) << "states: " << Seen();
    // The user's side bowls the chase: its first bowler is confirmed on the scoreboard.
    rig->Frame(30);
    ASSERT_TRUE(rig->Screenshot(ShotPath("innings_chase_bowler_choice.png")));
    rig->Down({420, 264});
    rig->Frame(3);
    rig->Up({420, 264});
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 300);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    EXPECT_EQ(stats.currentInnings, stats.innings2.get());
    EXPECT_EQ(stats.targetScore, 124);
    EXPECT_STREQ(stats.currentInnings->playerNames[0], RosterNameTable[kTeamAustralia][0]);
    EXPECT_STREQ(stats.innings1->playerNames[0], RosterNameTable[kTeamIndia][0]);
    rig->Frame(30);
    ASSERT_TRUE(rig->Screenshot(ShotPath("innings_chase_first_ball.png")));
    // The user bowls: the speed button starts and stops the meter, then the swing arrow.
    for (int i = 0; i < 1500 && stats.currentInnings->totalBallsBowled == 0; ++i) {
        if (Match().currentState == STATE_NEXT_BALL && i % 20 == 0) {
            rig->Tap({37, 264});
        }
        rig->Frame(1);
    }
    EXPECT_EQ(stats.currentInnings->totalBallsBowled, 1U) << "states: " << Seen();
}

TEST_F(MatchFlowScreens, ATestDayStartsWithItsEntryAndAnInningsEndsOnItsSummary) {
    ICommonModuleDataBase& data = Data();
    data.testMatch = 1;
    data.isLimitedOversMatch = 0;
    data.limitedOvers = 0;
    data.userTeam = kTeamEngland;
    data.battingTeam = kTeamEngland;
    data.bowlingTeam = kTeamAustralia;
    rig->Frame(8);
    Current().ChangeModuleReq(kModuleMatch, 0);
    rig->Frame(2);
    ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
    Match().battingTutorialPending = 0;
    Match().bowlingTutorialPending = 0;
    RunUntil([&] { return Match().currentState == STATE_TOSS && Match().tossDecided != 0; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_TOSS) << "states: " << Seen();
    if (Match().toss.cpuWonToss == 0) {
        rig->Tap({150, 224});  // the user won the toss and bats
    }
    RunUntil([&] { return Match().currentState == STATE_ENTRY_SCENE; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_ENTRY_SCENE) << "states: " << Seen();
    RunUntil([&] { return Match().currentState == STATE_SCOREBOARD; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_SCOREBOARD) << "states: " << Seen();
    MatchStatistics& stats = *Match().matchStats;
    EXPECT_EQ(stats.currentSession, 1);
    if (Match().userSideBowling != 0) {
        rig->Down({420, 264});
        rig->Frame(3);
        rig->Up({420, 264});
    }
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 600);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    const std::int32_t firstBatting = data.battingTeam;
    // The side is all out: the rules end the innings.
    stats.teamScore = 250;
    stats.currentInnings->totalRuns = 250;
    stats.currentInnings->wicketsDown = 10;
    stats.numWicketDown = 10;
    stats.allOut = 1;
    RunUntil([&] { return Match().currentState == STATE_INNINGS_OVER; }, 100);
    ASSERT_EQ(Match().currentState, STATE_INNINGS_OVER) << "states: " << Seen();
    const CutScenePage& page = Match().cutScenes;
    for (int i = 0; i < 3000 && page.opening.walkOutFinished == 0; ++i) {
        rig->Frame(1);
    }
    rig->Frame(30);
    ASSERT_TRUE(rig->Screenshot(ShotPath("test_innings_summary.png")));
    EXPECT_NE(data.battingTeam, firstBatting);
    EXPECT_EQ(stats.currentInning, 2);
    rig->Tap({400, 275});
    RunUntil([&] { return Match().currentState == STATE_OPENERS_WALK_OUT; }, 100);
    EXPECT_EQ(Match().currentState, STATE_OPENERS_WALK_OUT) << "states: " << Seen();
}

}  // namespace

namespace {

// Skip, pressed as a finger does: down on the button, held while its pulse runs, then let go.
class SkippedScenes : public MatchFlowScreens {
protected:
    void PressSkip() {
        rig->Down({440, 305});
        rig->Frame(25);
        rig->Up({440, 305});
    }
    /// The first state after `state`, within `limit` frames, or `state` itself.
    std::int32_t NextAfter(std::int32_t state, int limit) {
        for (int i = 0; i < limit; ++i) {
            rig->Frame(1);
            if (Match().currentState != state) {
                return Match().currentState;
            }
        }
        return state;
    }
};

// Every scene that shows Skip ends on it, well before its clip or camera path would end it, and goes
// on to the state that follows it; played on the generated content from a match in play.
TEST_F(SkippedScenes, EverySceneThatShowsSkipEndsOnItAndMovesOn) {
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 6000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    struct Case {
        const char* scene;
        std::int32_t state;
        std::int32_t next;
    };
    for (const Case& c : {Case{"bowler walks back", STATE_BOWLER_WALK_BACK, STATE_NEXT_BALL},
                          Case{"milestone", STATE_MILESTONE, STATE_NEXT_BALL},
                          Case{"HawkEye", STATE_OVER_HAWKEYE, STATE_SCOREBOARD},
                          Case{"appeal", STATE_APPEAL, STATE_UMPIRE_SIGNAL},
                          Case{"batsman walks off", STATE_BATSMAN_WALK_OFF, STATE_SCOREBOARD},
                          Case{"new batsman walks in", STATE_NEW_BATSMAN, STATE_NEXT_BALL},
                          Case{"walk-out after lunch", STATE_RESUME_AFTER_LUNCH, STATE_SCOREBOARD},
                          Case{"walk-out after tea", STATE_RESUME_AFTER_TEA, STATE_SCOREBOARD},
                          Case{"close of play", STATE_STUMPS, STATE_SESSION_SUMMARY_3},
                          Case{"day-end summary", STATE_SESSION_SUMMARY_3, STATE_ENTRY_SCENE}}) {
        SCOPED_TRACE(c.scene);
        Match().SetNewState(c.state, 0);
        rig->Frame(2);
        ASSERT_EQ(Match().currentState, c.state);
        // Each runs on by itself for longer than the press takes.
        rig->Frame(30);
        ASSERT_EQ(Match().currentState, c.state) << "ended by itself";
        const std::int32_t sceneMs = Match().sceneTime;
        PressSkip();
        EXPECT_EQ(NextAfter(c.state, 5), c.next) << "after " << sceneMs << " ms";
        Match().SetNewState(STATE_NEXT_BALL, 0);
        rig->Frame(3);
    }
}

}  // namespace
