// The cut-scene page's frame and the scenes that open a match, on the match module loaded by the
// module framework on a fake engine. The fake engine has no archives, so every scene clip is missing
// unless a test registers it; a camera path is registered where a test needs one to run its course.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/camera/CinematicCamera.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scenes/SessionScenes.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "tests/animation/ClipFiles.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"
#include "tests/scenes/SkipPress.h"

namespace {

/// The day's scenes as calls: the entry ends after `entryFrames` updates.
class SessionLog : public SessionScenes {
public:
    explicit SessionLog(CutScenePage& pageIn) : page(pageIn) {}
    void InitialiseEntryCutscene() override { calls.emplace_back("init entry"); }
    void UpdateEntryCutscene() override {
        calls.emplace_back("entry");
        if (--entryFrames == 0) {
            page.opening.entryFinished = 1;
        }
    }
    void InitialiseMorningSession() override { calls.emplace_back("init morning"); }
    void UpdateMorningSession() override { calls.emplace_back("morning"); }
    void RenderEntryCutscene() override { calls.emplace_back("draw entry"); }
    void RenderMorningSession() override { calls.emplace_back("draw morning"); }

    CutScenePage& page;
    int entryFrames = 2;
    std::vector<std::string> calls;
};

class OpeningScenes : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        page = std::make_unique<CutScenePage>(Match());
        Match().statePending = 0;
    }

    /// Enters `state` as the page machine does, then runs the page's first frame.
    void Enter(std::int32_t state, std::int32_t frameMs = kFrameMs) {
        Match().currentState = state;
        Match().stateFirstEntry[static_cast<std::size_t>(state)] = 1;
        Match().statePending = 0;
        Step(frameMs);
    }
    /// The page's update, then the match's 3D pass moving the current camera on.
    void Step(std::int32_t frameMs = kFrameMs) {
        engine.frameDeltaMs = frameMs;
        page->Update();
        if (engine.currentCamera != nullptr) {
            engine.currentCamera->Update(engine.frameDeltaMs);
        }
    }
    /// A camera path of `seconds` under `name`.
    void RegisterPath(const char* name, int seconds) {
        CamPath path = clip_files::Orbit();
        path.shots.back().frame = seconds * path.fps;
        ASSERT_EQ(animations.CreateAnimation(name, clip_files::Bytes(path)), 1);
    }
    [[nodiscard]] bool Requested(std::int32_t state) const {
        return Match().statePending != 0 && Match().requestedState == state;
    }

    std::unique_ptr<CutScenePage> page;
};

TEST_F(OpeningScenes, EnteringAStateResetsTheTimerAndShowsTheCinematicCamera) {
    Match().sceneTime = 5000;
    Data().cameraManager->SetCameraView(kViewBowlersEnd);
    Enter(STATE_RESERVED_43);
    EXPECT_EQ(Match().stateFirstEntry[STATE_RESERVED_43], 0);
    EXPECT_EQ(Match().sceneTime, 0);
    EXPECT_EQ(Data().cameraManager->currentView, kViewPath);
    // A state without a scene stays idle.
    Step();
    EXPECT_EQ(Match().statePending, 0);

    Data().cameraManager->SetCameraView(kViewBowlersEnd);
    Enter(STATE_STUMPS_BROKEN);
    EXPECT_EQ(Data().cameraManager->currentView, kViewBowlersEnd);
}

TEST_F(OpeningScenes, AnIntroWithoutItsCameraPathEndsAtOnce) {
    Enter(STATE_INTRO);
    EXPECT_TRUE(Requested(STATE_TOSS));
    EXPECT_EQ(page->opening.preMatchCard, 0);
}

TEST_F(OpeningScenes, TheFlyOverShowsTheCardAfterTwelveSecondsAndEndsWithItsPath) {
    // A 20 s path: the first venue flies it four times as fast.
    struct Case {
        std::uint8_t stadium;
        std::int32_t pathEndsMs;
        bool cardShown;
    };
    RegisterPath(camera_paths::kStadiumFlyOver, 20);
    for (const Case c : {Case{1, 20000, true}, Case{0, 5000, false}}) {
        SetUp();
        Data().stadium = c.stadium;
        Enter(STATE_INTRO, 100);
        std::int32_t elapsed = 100;
        while (!Requested(STATE_TOSS) && elapsed < 30000) {
            if (elapsed == 12000) {
                EXPECT_EQ(page->opening.preMatchCard, 0) << "stadium " << int{c.stadium};
            }
            Step(100);
            elapsed += 100;
        }
        EXPECT_TRUE(Requested(STATE_TOSS)) << "stadium " << int{c.stadium};
        // The path is seen over within a few frames of its end.
        EXPECT_GE(elapsed, c.pathEndsMs) << "stadium " << int{c.stadium};
        EXPECT_LE(elapsed, c.pathEndsMs + 300) << "stadium " << int{c.stadium};
        EXPECT_EQ(page->opening.preMatchCard, c.cardShown ? 1 : 0) << "stadium " << int{c.stadium};
    }
}

TEST_F(OpeningScenes, SkippingTheFlyOverEarlyNeverShowsThePreMatchCard) {
    RegisterPath(camera_paths::kStadiumFlyOver, 20);
    Data().stadium = 1;
    Enter(STATE_INTRO, 100);
    PressSkip(*game, [&] {
        Step(100);
        page->Render2d();
    });
    EXPECT_TRUE(Requested(STATE_TOSS));
    EXPECT_EQ(page->opening.preMatchCard, 0);
}

TEST_F(OpeningScenes, QuickAndPowerPlayMatchesSkipTheTossAndTheUserBats) {
    for (const bool powerPlay : {true, false}) {
        SetUp();
        ScorecardLog scorecard;
        page->scorecard = &scorecard;
        Data().powerPlayMode = powerPlay ? 1 : 0;
        Data().quickPlay = powerPlay ? 0 : 1;
        Match().userSideBowling = 1;
        page->opening.preMatchCard = 1;
        Enter(STATE_INTRO);
        EXPECT_TRUE(Requested(STATE_OPENERS_WALK_OUT));
        EXPECT_EQ(Match().userSideBowling, 0);
        EXPECT_FALSE(scorecard.userBowling);
        EXPECT_EQ(page->opening.preMatchCard, 0);
    }
}

TEST_F(OpeningScenes, TheWalkOutLeadsToTheTutorialOfTheSideTheUserPlaysFirst) {
    struct Case {
        bool userBowls;
        std::uint8_t battingPending;
        std::uint8_t bowlingPending;
        std::int32_t next;
    };
    const Case cases[] = {
        {false, 1, 0, STATE_BATTING_TUTORIAL}, {false, 0, 1, STATE_SCOREBOARD},
        {true, 1, 0, STATE_SCOREBOARD},        {true, 0, 1, STATE_BOWLING_TUTORIAL},
        {false, 0, 0, STATE_SCOREBOARD},       {true, 1, 1, STATE_BOWLING_TUTORIAL},
    };
    for (const Case& c : cases) {
        SetUp();
        ScorecardLog scorecard;
        scorecard.userBowling = c.userBowls;
        page->scorecard = &scorecard;
        Match().battingTutorialPending = c.battingPending;
        Match().bowlingTutorialPending = c.bowlingPending;
        // The walk-in clips are not in the fake content: the walk ends on its first frame.
        Enter(STATE_OPENERS_WALK_OUT);
        EXPECT_TRUE(Requested(c.next)) << c.userBowls << c.battingPending << c.bowlingPending;
        if (c.next == STATE_SCOREBOARD) {
            EXPECT_EQ(Match().pageParam, kScoreboardBeforeFirstBall);
        }
        EXPECT_EQ(scorecard.resultCode, 1);
        EXPECT_EQ(scorecard.stripRestarts, 1);
        EXPECT_EQ(Data().cameraManager->currentView, kViewClose);
    }
}

TEST_F(OpeningScenes, TheWalkOutRefreshesTheNamesOnceAScorecardTakesThem) {
    ScorecardLog scorecard;
    Data().battingTeam = 4;
    Data().bowlingTeam = 9;
    Match().scorecardNamesPending = 1;
    Enter(STATE_OPENERS_WALK_OUT);
    EXPECT_EQ(Match().scorecardNamesPending, 1);  // no scorecard yet: the refresh waits
    page->scorecard = &scorecard;
    Enter(STATE_OPENERS_WALK_OUT);
    EXPECT_EQ(Match().scorecardNamesPending, 0);
    ASSERT_EQ(scorecard.namesCopied.size(), 1U);
    EXPECT_EQ(scorecard.namesCopied[0], (std::pair<std::int32_t, std::int32_t>{4, 9}));
    Enter(STATE_OPENERS_WALK_OUT);
    EXPECT_EQ(scorecard.namesCopied.size(), 1U);
}

TEST_F(OpeningScenes, LongFramesAreCutForTheWalkOutAndTheEntry) {
    Enter(STATE_OPENERS_WALK_OUT, 80);
    EXPECT_EQ(engine.frameDeltaMs, 50);
    SessionLog sessions(*page);
    sessions.entryFrames = 5;
    page->sessions = &sessions;
    Enter(STATE_ENTRY_SCENE, 80);
    EXPECT_EQ(engine.frameDeltaMs, 55);
    Step(40);
    EXPECT_EQ(engine.frameDeltaMs, 40);
}

TEST_F(OpeningScenes, TheDayStartsWithTheEntryThenTheMorningSession) {
    SessionLog sessions(*page);
    page->sessions = &sessions;
    Enter(STATE_ENTRY_SCENE);
    Step();
    Step();
    EXPECT_EQ(sessions.calls, (std::vector<std::string>{"init entry", "entry", "entry", "init morning",
                                                        "morning", "morning"}));
    EXPECT_EQ(page->opening.morningSessionStart, 0);
    EXPECT_EQ(Match().statePending, 0);  // the morning session asks for the next state itself

    // Entering the state again starts the day's scenes again.
    sessions.calls.clear();
    sessions.entryFrames = 1;
    Enter(STATE_ENTRY_SCENE);
    EXPECT_EQ(sessions.calls, (std::vector<std::string>{"init entry", "entry", "init morning", "morning"}));
}

TEST_F(OpeningScenes, TheDaysOwnEntryRunsItsPathThenTheOpenersWalkStartsTheFirstSession) {
    ScorecardLog scorecard;
    page->scorecard = &scorecard;
    Data().battingTeam = 4;
    Data().bowlingTeam = 9;
    Match().scorecardNamesPending = 1;
    Match().battingTutorialPending = 0;
    Match().bowlingTutorialPending = 0;
    scorecard.userBowling = false;
    RegisterPath(camera_paths::kEntryScene, 2);
    Enter(STATE_ENTRY_SCENE, 80);
    EXPECT_EQ(engine.frameDeltaMs, 55);
    int frames = 1;
    while (page->opening.entryFinished == 0 && frames < 100) {
        EXPECT_EQ(scorecard.sessionsStarted, 0);
        Step(100);
        ++frames;
    }
    // Every frame is cut to 55 ms; the path is seen over within a few frames of its end.
    EXPECT_GE(frames, 2000 / 55);
    EXPECT_LE(frames, 2000 / 55 + 5);
    // The openers' walk starts in the same frame; the fake content has no walk-in clips, so it
    // ends at once, with that frame cut to 50 ms.
    EXPECT_EQ(engine.frameDeltaMs, 50);
    EXPECT_TRUE(Requested(STATE_SCOREBOARD));
    EXPECT_EQ(Match().pageParam, kScoreboardBeforeFirstBall);
    EXPECT_EQ(scorecard.sessionsStarted, 1);
    EXPECT_EQ(scorecard.stripRestarts, 1);
    EXPECT_EQ(scorecard.resultCode, 1);
    ASSERT_EQ(scorecard.namesCopied.size(), 1U);
    EXPECT_EQ(scorecard.namesCopied[0], (std::pair<std::int32_t, std::int32_t>{4, 9}));
    EXPECT_EQ(Match().scorecardNamesPending, 0);
    EXPECT_EQ(Data().cameraManager->currentView, kViewClose);
}

TEST_F(OpeningScenes, SkipEndsTheDaysEntry) {
    RegisterPath(camera_paths::kEntryScene, 20);
    Match().battingTutorialPending = 0;
    Match().bowlingTutorialPending = 0;
    Enter(STATE_ENTRY_SCENE, 100);
    PressSkip(*game, [&] {
        Step(100);
        page->Render2d();
    });
    EXPECT_EQ(page->opening.entryFinished, 1);
    Step();
    EXPECT_TRUE(Requested(STATE_SCOREBOARD));
}

TEST_F(OpeningScenes, WithoutTheDayScenesPlayGoesOnToTheFirstBall) {
    page->sessions = nullptr;
    Match().userSideBowling = 0;
    Match().battingTutorialPending = 0;
    Enter(STATE_ENTRY_SCENE);
    EXPECT_TRUE(Requested(STATE_SCOREBOARD));
}

TEST_F(OpeningScenes, TheTossStartsWithNoChoiceAndTheTeamsOnTheirFlags) {
    Data().battingTeam = 4;
    Data().bowlingTeam = 0;
    Match().toss.choice = kTossBat;
    Match().toss.sidesPending = 0;
    Match().button.StartPress(1, 10, 10);
    Match().button.pulseRunning = 0;
    Enter(STATE_TOSS);
    EXPECT_EQ(Match().toss.choice, kTossNoChoice);
    EXPECT_EQ(Match().toss.leftFlagTeam, 4);
    EXPECT_EQ(Match().toss.rightFlagTeam, 0);
    EXPECT_EQ(Match().button.width, 171);
    EXPECT_EQ(Match().button.height, 199);
    EXPECT_EQ(Match().button.selected, -1);
    EXPECT_EQ(Match().button.scale, 80.0F);
    // The fake content has no toss clips: the toss is decided without waiting.
    EXPECT_EQ(Match().tossDecided, 1);
    EXPECT_EQ(Match().toss.drawPending, 0);
}

TEST_F(OpeningScenes, OneClickOnTheTossButtonsChoosesThroughTheButtonsPulse) {
    for (const auto& [x, bowl] : std::vector<std::pair<int, bool>>{{150, false}, {300, true}}) {
        SCOPED_TRACE(bowl ? "bowl" : "bat");
        SetUp();
        Data().passAndPlay = 0;
        Data().limitedOvers = 1;
        Data().testMatch = 0;
        Data().seriesTestMatch = 0;
        engine.fakeTimer().nowMs = 10;  // a roll of 0: the user wins the toss
        Enter(STATE_TOSS);
        ASSERT_EQ(Match().tossDecided, 1);
        ASSERT_EQ(Match().toss.cpuWonToss, 0);
        for (int i = 0; i < 150; ++i) {
            Step();
        }
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        game->touchX = x;
        game->touchY = 220;
        Step();
        game->touchPressed = 0;
        game->touchPhase = kTouchPhaseUp;
        game->touchReleased = 1;
        Step();
        EXPECT_EQ(Match().toss.choice, bowl ? kTossBowl : kTossBat);
        EXPECT_EQ(Match().userSideBowling, bowl ? 1 : 0);
        Step();
        EXPECT_TRUE(Requested(STATE_ENTRY_SCENE)) << "one click is enough";
    }
}

}  // namespace
