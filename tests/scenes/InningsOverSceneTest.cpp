// The innings-over state on the match module loaded on a fake engine: the players' walk-out with the
// change of sides, the summary after it, and its Continue.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/competitions/MatchResumeFile.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/CameraPaths.h"
#include "tests/animation/ClipFiles.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"
#include "tests/scenes/SkipPress.h"

namespace {

// Inside the summary's Continue button, and well away from it.
constexpr int kContinueX = 400;
constexpr int kContinueY = 275;

class InningsOverScene : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        page = std::make_unique<CutScenePage>(Match());
        page->scorecard = &scorecard;
        Match().statePending = 0;
        Data().limitedOvers = 1;
        Data().quickMatch = 1;
        Data().battingTeam = 4;
        Data().bowlingTeam = 9;
    }
    void Enter() {
        Match().currentState = STATE_INNINGS_OVER;
        Match().stateFirstEntry[STATE_INNINGS_OVER] = 1;
        Match().statePending = 0;
        Frame();
    }
    /// The page's update, the camera moving on, then the page's 2D pass, which runs the pulses.
    void Frame(std::int32_t frameMs = kFrameMs) {
        engine.frameDeltaMs = frameMs;
        page->Update();
        if (engine.currentCamera != nullptr) {
            engine.currentCamera->Update(engine.frameDeltaMs);
        }
        page->Render2d();
    }
    void RegisterWalkOut(int seconds) {
        CamPath path = clip_files::Orbit();
        path.shots.back().frame = seconds * path.fps;
        ASSERT_EQ(animations.CreateAnimation(camera_paths::kEndOfDay, clip_files::Bytes(path)), 1);
    }
    /// A finger down on (x, y) for one frame, then frames until the button's pulse has run and the
    /// finger is lifted at (upX, upY).
    void Press(int x, int y, int upX, int upY) {
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        game->touchX = game->touchStartX = x;
        game->touchY = game->touchStartY = y;
        Frame();
        game->touchPressed = 0;
        for (int i = 0; i < 30 && Match().statePending == 0 && Match().switchPending == 0; ++i) {
            Frame();
        }
        game->touchPhase = kTouchPhaseUp;
        game->touchReleased = 1;
        game->touchX = game->touchStartX = upX;
        game->touchY = game->touchStartY = upY;
        Frame();
        game->touchReleased = 0;
    }
    [[nodiscard]] bool Requested(std::int32_t state) const {
        return Match().statePending != 0 && Match().requestedState == state;
    }

    ScorecardLog scorecard;
    std::unique_ptr<CutScenePage> page;
};

TEST_F(InningsOverScene, TheWalkOutChangesTheSidesOverExceptInAPowerPlayMatch) {
    for (const bool powerPlay : {false, true}) {
        SCOPED_TRACE(powerPlay ? "power play" : "limited overs");
        SetUp();
        RegisterWalkOut(5);
        Data().powerPlayMode = powerPlay ? 1 : 0;
        Match().userSideBowling = 0;
        scorecard.userBowling = false;
        scorecard.endOfOver = true;
        Enter();
        EXPECT_EQ(page->opening.walkOutFinished, 0);
        EXPECT_EQ(Data().battingTeam, powerPlay ? 4 : 9);
        EXPECT_EQ(Data().bowlingTeam, powerPlay ? 9 : 4);
        EXPECT_EQ(Match().userSideBowling, powerPlay ? 0 : 1);
        EXPECT_EQ(scorecard.userBowling, !powerPlay);
        EXPECT_EQ(scorecard.endOfOver, powerPlay);
    }
}

TEST_F(InningsOverScene, TheSummaryFollowsTheWalkOutAndContinueStartsTheNextInnings) {
    RegisterWalkOut(2);
    Enter();
    int frames = 1;
    while (page->opening.walkOutFinished == 0 && frames < 100) {
        Frame(100);
        ++frames;
    }
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 25);  // seen over within a few frames of its end
    EXPECT_EQ(page->opening.inningsOverStart, 1);
    Frame();
    EXPECT_EQ(page->opening.inningsOverStart, 0);
    // The summary stays until Continue, however long.
    for (int i = 0; i < 50; ++i) {
        Frame(100);
    }
    EXPECT_EQ(Match().statePending, 0);
    // A press that starts inside Continue counts even when the finger leaves it.
    Press(kContinueX, kContinueY, 10, 10);
    EXPECT_TRUE(Requested(STATE_OPENERS_WALK_OUT));
    EXPECT_EQ(Match().summaryScreens.continuePressed, 0);
    EXPECT_EQ(Match().switchPending, 0);
}

TEST_F(InningsOverScene, AFingerThatSlidesOntoContinueDoesNothing) {
    Enter();  // no walk-out path: it ends at once
    Frame();
    game->touchPhase = kTouchPhaseDown;
    game->touchPressed = 1;
    game->touchX = game->touchStartX = 10;
    game->touchY = game->touchStartY = 10;
    Frame();
    game->touchPressed = 0;
    game->touchPhase = kTouchPhaseMoved;
    game->touchMoved = 1;
    game->touchX = kContinueX;
    game->touchY = kContinueY;
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(Match().statePending, 0);
}

TEST_F(InningsOverScene, SkipEndsTheWalkOut) {
    RegisterWalkOut(20);
    Enter();
    PressSkip(*game, [&] { Frame(); });
    EXPECT_EQ(page->opening.walkOutFinished, 1);
    EXPECT_LT(Match().sceneTime, 2000);
}

TEST_F(InningsOverScene, APowerPlayInningsEmptiesItsSaveAndContinueLeavesForTheMenus) {
    Data().quickMatch = 0;
    Data().powerPlayMode = 1;
    Match().summaryScreens.pointsTimer = 5000;
    Match().summaryScreens.pulseRising = 0;
    Match().summaryScreens.pulseFalling = 1;
    Enter();
    Frame();  // the summary's set-up
    EXPECT_EQ(Match().summaryScreens.pulseRising, 1);
    EXPECT_EQ(Match().summaryScreens.pulseFalling, 0);
    EXPECT_LT(Match().summaryScreens.pointsTimer, 100);
    std::optional<std::string_view> name = match_resume::ResumeFileFor(Data());
    ASSERT_TRUE(name.has_value());
    std::string base(*name);
    base = base.substr(base.find_last_of("\\/") + 1);
    std::ifstream save(folder.path() / base, std::ios::binary);
    std::stringstream text;
    text << save.rdbuf();
    EXPECT_EQ(text.str().substr(0, 2), "##");

    Press(kContinueX, kContinueY, kContinueX, kContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().requestedModule, kModuleMenu);
    EXPECT_EQ(Match().statePending, 0);
    EXPECT_EQ(Data().cameraManager->currentView, kViewBowlersEnd);
}

// The innings rule holds the day's breaks while the sides change over. Once the summary's Continue
// is pressed they count again: a break due with the innings' last ball comes first, and the days of
// the innings after it end as they should.
TEST_F(InningsOverScene, InATestTheBreakDueAsTheInningsEndedFollowsTheSummary) {
    struct Case {
        const char* name;
        std::uint8_t MatchStatistics::*flag;
        std::int32_t next;
    };
    for (const Case& c : {Case{"none", nullptr, STATE_OPENERS_WALK_OUT},
                          Case{"lunch", &MatchStatistics::lunchBreak, STATE_LUNCH},
                          Case{"tea", &MatchStatistics::teaBreak, STATE_TEA},
                          Case{"close of play", &MatchStatistics::dayOver, STATE_STUMPS},
                          Case{"last day over", &MatchStatistics::matchOver, STATE_WINNING_SCENE}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Data().limitedOvers = 0;
        Data().quickMatch = 0;
        Data().testMatch = 1;
        ASSERT_NE(Match().matchStats, nullptr);
        MatchStatistics& stats = *Match().matchStats;
        stats.remainingOversToday = 4;
        if (c.flag != nullptr) {
            stats.*c.flag = 1;
        }
        Match().delivery.matchOverLatch = 1;
        Enter();
        Frame();
        Press(kContinueX, kContinueY, kContinueX, kContinueY);
        EXPECT_TRUE(Requested(c.next)) << Match().requestedState;
        EXPECT_EQ(Match().delivery.matchOverLatch, 0);
    }
}

TEST_F(InningsOverScene, ATestsSummaryClosesTheInningsChange) {
    Data().limitedOvers = 0;
    Data().quickMatch = 0;
    Data().testMatch = 1;
    Enter();
    Frame();
    EXPECT_TRUE(scorecard.inningsOverCleared);
}

}  // namespace
