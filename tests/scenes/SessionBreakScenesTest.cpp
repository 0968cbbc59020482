// The breaks of a Test's day on the match module loaded on a fake engine, whose content has none of
// the scene clips or camera paths unless a test registers one: the walk-offs for lunch and at the
// close, the tea break, the session summaries and the walk-outs after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "tests/animation/ClipFiles.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"
#include "tests/scenes/SkipPress.h"

namespace {

// Drives a CutScenePage of its own. A state is entered by writing the match's fields, and the
// result is read from the request that the page leaves in them. The tests carry out no request, so
// a test that follows a chain of states enters each one itself.
class SessionBreakScenes : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        page = std::make_unique<CutScenePage>(Match());
        // The page keeps a plain pointer to the log. The log is declared before the page, so it is
        // destroyed after it.
        page->scorecard = &scorecard;
        for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
            batsmen[slot] = std::make_unique<Puppet>(&engine);
            fielders[slot] = std::make_unique<Puppet>(&engine);
            Match().battingPlayers[slot].player = batsmen[slot].get();
            Match().fieldingPlayers[slot].player = fielders[slot].get();
        }
        Data().striker = 0;
        Data().nonStriker = 1;
        Match().battingTutorialPending = 0;
        Match().bowlingTutorialPending = 0;
        // Drops any request left over from loading, so that one seen later comes from the frames
        // the test runs.
        Match().statePending = 0;
    }
    // The match holds raw pointers to puppets that this fixture owns. They are cleared here
    // because the fixture's members are destroyed before those of its base, which would leave the
    // pointers dangling.
    void TearDown() override {
        for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
            Match().battingPlayers[slot].player = nullptr;
            Match().fieldingPlayers[slot].player = nullptr;
        }
    }
    // The state number also indexes stateFirstEntry, and its flag must be set before the frame so
    // that the page sees a first entry. The entry frame is part of the call: a test that counts
    // frames or time has already spent one when this returns.
    void Enter(std::int32_t state) {
        Match().currentState = state;
        Match().stateFirstEntry[static_cast<std::size_t>(state)] = 1;
        Match().statePending = 0;
        Frame();
    }
    /// The page's update and both its passes, as the match runs them in a frame.
    void Frame(std::int32_t frameMs = kFrameMs) {
        engine.frameDeltaMs = frameMs;
        page->Update();
        page->Render();
        page->Render2d();
    }
    /// A finger down and up on the Continue button (inside the Skip button too), with the frames
    /// that the button's pulse takes.
    void PressContinue() {
        PressSkip(*game, [&] { Frame(); });
    }
    // Both fields are needed: requestedState alone can still hold an earlier request's number.
    [[nodiscard]] bool Requested(std::int32_t state) const {
        return Match().statePending != 0 && Match().requestedState == state;
    }

    ScorecardLog scorecard;
    std::unique_ptr<CutScenePage> page;
    std::array<std::unique_ptr<Puppet>, kSidePlayers> batsmen;
    std::array<std::unique_ptr<Puppet>, kSidePlayers> fielders;
};

TEST_F(SessionBreakScenes, LunchAndTeaEndByThemselvesAndMoveTheSessionOn) {
    struct Case {
        std::int32_t state;
        std::int32_t lastsMs;
        std::int32_t summary;
        std::int32_t session;
    };
    for (const Case c : {Case{STATE_LUNCH, 7000, STATE_SESSION_SUMMARY_1, 2},
                         Case{STATE_TEA, 8000, STATE_SESSION_SUMMARY_2, 3}}) {
        // Both cases start from session 1. Tea must still give 3, which shows that the page sets
        // the session and does not add one to it.
        scorecard.session = 1;
        // Enter is not used here, since its frame of kFrameMs would upset the count in steps of
        // 100 ms.
        Match().currentState = c.state;
        Match().stateFirstEntry[static_cast<std::size_t>(c.state)] = 1;
        Match().statePending = 0;
        // Frames of 100 ms; the entry frame counts.
        std::int32_t elapsed = 0;
        // The 20000 ms limit stops the loop if the scene does not end; the check of the elapsed
        // time then fails.
        while (!Requested(c.summary) && elapsed < 20000) {
            Frame(100);
            elapsed += 100;
        }
        EXPECT_EQ(scorecard.session, c.session) << c.state;
        // Lunch stands at exactly 7000 ms after 70 frames and plays on; the 71st frame ends it, so
        // 7100 is expected. Tea gives 8100 in the same way.
        EXPECT_EQ(elapsed, c.lastsMs + 100) << c.state << " ends on the first frame past its time";
        EXPECT_EQ(Match().sceneTime, 0) << c.state;
    }
}

TEST_F(SessionBreakScenes, TheCloseOfPlayLeavesTheSessionAsItIs) {
    // Differs from the log's starting value of 1, so a reset to the first session would show.
    scorecard.session = 3;
    Enter(STATE_STUMPS);
    EXPECT_EQ(scorecard.session, 3);
    // Without its clips the walk-off ends at once.
    EXPECT_TRUE(Requested(STATE_SESSION_SUMMARY_3));
}

TEST_F(SessionBreakScenes, AContinueOnTheWalkOffEndsItButLeavesTheSummaryWaitingForItsOwn) {
    for (const auto& [scene, summary, next] :
         {std::array{STATE_LUNCH, STATE_SESSION_SUMMARY_1, STATE_RESUME_AFTER_LUNCH},
          std::array{STATE_TEA, STATE_SESSION_SUMMARY_2, STATE_RESUME_AFTER_TEA}}) {
        Enter(scene);
        PressContinue();
        ASSERT_TRUE(Requested(summary)) << scene;
        EXPECT_LT(Match().sceneTime, 7000) << "the scene's timer starts again: " << scene;
        Enter(summary);
        // No finger is down in these frames. A request here would mean that the press which ended
        // the scene had carried over into the summary.
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        EXPECT_EQ(Match().statePending, 0) << "the summary stays up until its own Continue: " << summary;
        PressContinue();
        EXPECT_TRUE(Requested(next)) << summary;
        EXPECT_EQ(Match().summaryScreens.continuePressed, 0) << summary;
    }
}

TEST_F(SessionBreakScenes, APressLeftHeldFromPlayDoesNotEndTheLunchOrTeaScene) {
    for (const std::int32_t scene : {STATE_LUNCH, STATE_TEA}) {
        // The last screen of play let its Continue pulse run out with the press still held.
        Match().button.StartPress(1, 99, 21);
        Match().button.pulseRunning = 0;
        Match().summaryScreens.continuePressed = 1;
        Enter(scene);
        // Twenty frames, as many as PressSkip allows a pulse, give the stale press its chance to
        // end the scene.
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        EXPECT_EQ(Match().statePending, 0) << "the scene plays on: " << scene;
        // A fresh press must still work, so the page may not get past the stale one by ignoring
        // Continue altogether.
        PressContinue();
        EXPECT_TRUE(Requested(scene == STATE_LUNCH ? STATE_SESSION_SUMMARY_1 : STATE_SESSION_SUMMARY_2));
    }
}

TEST_F(SessionBreakScenes, TheDayEndSummaryLeadsToTheNextMorning) {
    Enter(STATE_SESSION_SUMMARY_3);
    Frame();
    EXPECT_EQ(Match().statePending, 0);
    PressContinue();
    EXPECT_TRUE(Requested(STATE_ENTRY_SCENE));
}

TEST_F(SessionBreakScenes, TheCloseOfPlayShowsSkipAndRunsItsPulse) {
    // Only the 2D pass runs in this test. Enter would also call Update, which without clips asks
    // for the summary at once.
    Match().currentState = STATE_STUMPS;
    Match().ResetAllSkipClickVariables();
    images.cuts.clear();
    page->Render2d();
    ASSERT_FALSE(images.cuts.empty()) << "Skip is drawn";
    // A copy, because the list of cuts is cleared before each later pass.
    const PictureCut atRest = images.cuts.front();
    Match().button.StartPress(0, 141, 70);
    engine.frameDeltaMs = 10;
    int widest = 0;
    for (int i = 0; i < 20; ++i) {
        images.cuts.clear();
        page->Render2d();
        ASSERT_FALSE(images.cuts.empty());
        // The maximum over all the frames is kept, so the check does not depend on which frame
        // shows the button at its largest.
        widest = std::max(widest, images.cuts.front().w);
    }
    EXPECT_GT(widest, atRest.w) << "the pressed button grows";
    EXPECT_EQ(Match().button.pulseRunning, 0) << "the pulse runs its course";
}

TEST_F(SessionBreakScenes, TheWalkOutsAfterABreakLeadToTheFirstBallOfTheSession) {
    for (const std::int32_t state : {STATE_RESUME_AFTER_LUNCH, STATE_RESUME_AFTER_TEA}) {
        // The log still holds the code from the lunch pass, which would let the tea pass succeed
        // without writing anything.
        scorecard.resultCode = 0;
        Enter(state);
        EXPECT_TRUE(Requested(STATE_SCOREBOARD)) << state;
        EXPECT_EQ(Match().pageParam, kScoreboardBeforeFirstBall) << state;
        EXPECT_EQ(scorecard.resultCode, kResultPlayBegun) << state;
    }
}

TEST_F(SessionBreakScenes, TheNonStrikerWalksOutAfterTeaTenMetresAsideWithoutDrifting) {
    Enter(STATE_RESUME_AFTER_TEA);
    const Fixed aside = batsmen[1]->translation.x;
    EXPECT_EQ(aside, 10 * kFixedOne);
    // The offset must be set, not added, in each pass: adding it again would carry the batsman
    // from 10 to 110 metres in these ten passes.
    for (int i = 0; i < 10; ++i) {
        page->Render();
    }
    EXPECT_EQ(batsmen[1]->translation.x, aside);
}

}  // namespace
