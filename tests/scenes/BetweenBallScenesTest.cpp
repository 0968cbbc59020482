// The scenes between deliveries on the match module loaded on a fake engine, whose content has none
// of the scene clips or camera paths unless a test registers one.

#include <gtest/gtest.h>

#include <memory>

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/simulation/Batting.h"
#include "tests/animation/ClipFiles.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"
#include "tests/scenes/SkipPress.h"

namespace {

// Drives the page's between-ball scenes one frame at a time and checks which state each asks the
// match for next. Enter puts the match in a state, marks it as newly entered and runs the first
// frame. Step runs later frames, updating the page before the current camera, so the page sees a
// path's end no sooner than the frame after the camera reaches it. The tests read the outcome from
// the fields that the page and the match share, mostly through Requested.
class BetweenBallScenes : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        page = std::make_unique<CutScenePage>(Match());
        page->scorecard = &scorecard;
        // Cleared last, so that Requested reports only what the page asks for from here on.
        Match().statePending = 0;
    }
    void Enter(std::int32_t state) {
        Match().currentState = state;
        Match().stateFirstEntry[static_cast<std::size_t>(state)] = 1;
        Match().statePending = 0;
        Step();
    }
    void Step(std::int32_t frameMs = kFrameMs) {
        engine.frameDeltaMs = frameMs;
        page->Update();
        if (engine.currentCamera != nullptr) {
            engine.currentCamera->Update(engine.frameDeltaMs);
        }
    }
    // Both fields count: clearing statePending leaves the old requestedState behind, so the state
    // alone could match a stale request.
    [[nodiscard]] bool Requested(std::int32_t state) const {
        return Match().statePending != 0 && Match().requestedState == state;
    }

    ScorecardLog scorecard;
    std::unique_ptr<CutScenePage> page;
};

TEST_F(BetweenBallScenes, ASceneWhoseClipOrPathIsMissingEndsAtOnce) {
    struct Case {
        std::int32_t state;
        std::int32_t next;
        std::int32_t scoreboardPage;  ///< -1 when the next state is no scoreboard.
    };
    const Case cases[] = {
        {STATE_BOWLER_WALK_BACK, STATE_NEXT_BALL, -1},
        {STATE_MILESTONE, STATE_NEXT_BALL, -1},
        {STATE_OVER_HAWKEYE, STATE_SCOREBOARD, kScoreboardBeforeFirstBall},
        {STATE_BATSMAN_WALK_OFF, STATE_SCOREBOARD, kScoreboardAfterWicket},
        {STATE_NEW_BATSMAN, STATE_NEXT_BALL, -1},
    };
    for (const Case& c : cases) {
        // Rebuilds the match and page for each row, so that no request or scene time carries over
        // from the row before.
        SetUp();
        page->betweenBalls.milestoneBatsman = 4;
        Enter(c.state);
        EXPECT_TRUE(Requested(c.next)) << "state " << c.state;
        if (c.scoreboardPage >= 0) {
            EXPECT_EQ(Match().pageParam, c.scoreboardPage) << "state " << c.state;
        }
        EXPECT_EQ(Match().sceneTime, 0) << "state " << c.state;
    }
}

TEST_F(BetweenBallScenes, TheMilestoneSceneClearsItsBatsmanAsItEnds) {
    page->betweenBalls.milestoneBatsman = 4;
    Enter(STATE_MILESTONE);
    EXPECT_EQ(page->betweenBalls.milestoneBatsman, -1);
}

TEST_F(BetweenBallScenes, TheWalkOffScoresTheWicketOnceAndFollowsTheDismissedBatsman) {
    Match().delivery.ballToScore = 1;
    Enter(STATE_BATSMAN_WALK_OFF);
    EXPECT_EQ(Match().delivery.ballToScore, 0);  // scored here, not again with the next ball
    EXPECT_EQ(Data().cameraManager->currentView, kViewCloseOther);
}

TEST_F(BetweenBallScenes, TheNewBatsmanWalksInWithBothBatsmenInTheBattingController) {
    Puppet striker(&engine);
    Puppet nonStriker(&engine);
    Batting batting(&Match().services);
    Match().batting = &batting;
    Data().striker = 3;
    Data().nonStriker = 5;
    Match().battingPlayers[3].player = &striker;
    Match().battingPlayers[5].player = &nonStriker;
    Enter(STATE_NEW_BATSMAN);
    EXPECT_EQ(batting.puppet, &striker);
    EXPECT_EQ(batting.nonStriker, &nonStriker);
    EXPECT_EQ(page->betweenBalls.newBatsmanSlide, 100);
    EXPECT_EQ(Data().cameraManager->currentView, kViewClose);
    // The controller and both puppets are locals that die with this body, before the fixture is
    // torn down, so the match must drop its pointers to them here.
    Match().batting = nullptr;
    Match().battingPlayers[3].player = nullptr;
    Match().battingPlayers[5].player = nullptr;
}

TEST_F(BetweenBallScenes, HawkEyeHoldsTheOversViewUntilItsPathEnds) {
    CamPath path = clip_files::Orbit();
    // Puts the last shot's frame two seconds in: at 100 ms a step that is about 20 frames, which
    // gives the bounds below.
    path.shots.back().frame = 2 * path.fps;
    // The path must register, or the scene would end on its first frame as it does with missing
    // content.
    ASSERT_EQ(animations.CreateAnimation(camera_paths::kHawkEye, clip_files::Bytes(path)), 1);
    Match().delivery.endOfOverViewEnabled = 1;
    Enter(STATE_OVER_HAWKEYE);
    EXPECT_FALSE(scorecard.endOfOver);
    EXPECT_EQ(Match().delivery.endOfOverViewEnabled, 0);
    int frames = 1;
    // Enter has already run frame 1; the cap of 200 stops the loop if the scene never ends.
    while (!Requested(STATE_SCOREBOARD) && frames < 200) {
        Step(100);
        ++frames;
    }
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 25);  // seen over within a few frames of its end
    EXPECT_EQ(Match().pageParam, kScoreboardBeforeFirstBall);
    EXPECT_EQ(Match().delivery.endOfOverViewEnabled, 1);
}

TEST_F(BetweenBallScenes, SkipEndsHawkEyeBeforeItsPathEnds) {
    CamPath path = clip_files::Orbit();
    // Twenty seconds long, so an end within the first second can only come from the skip.
    path.shots.back().frame = 20 * path.fps;
    ASSERT_EQ(animations.CreateAnimation(camera_paths::kHawkEye, clip_files::Bytes(path)), 1);
    Enter(STATE_OVER_HAWKEYE);
    bool endedEarly = false;
    PressSkip(*game, [&] {
        // Checks the result of the previous call, so only the last frame that PressSkip runs may
        // request the scoreboard.
        EXPECT_FALSE(endedEarly) << "ended before the release";
        Step();
        // Step leaves out the 2D pass, which the skip press needs because button pulses run there.
        page->Render2d();
        endedEarly = Requested(STATE_SCOREBOARD);
    });
    EXPECT_TRUE(Requested(STATE_SCOREBOARD));
    EXPECT_LT(Match().sceneTime, 1000);
    EXPECT_EQ(Match().delivery.endOfOverViewEnabled, 1);
}

}  // namespace
