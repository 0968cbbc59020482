// The tutorial pages on the match module loaded by the module framework on a fake engine: how they
// end, what they write, the timing meter's demonstration and the rules of the hand and the arrows.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/scenes/TutorialState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleId.h"
#include "tests/match/MatchFixture.h"

namespace {

// Runs the loaded match module itself through its base's Frames. Touches are written into the
// game's fields and tutorial steps can be set directly, so a test can start at the page it is
// about.
class TutorialPages : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
    }

    /// Enters the tutorial `state` and leaves its welcome page.
    void Enter(std::int32_t state) {
        // This only asks for the state; the two frames let the module take it up before the check.
        // A failed ASSERT leaves this helper but not the test that called it.
        Match().SetNewState(state, 0);
        Frames(2);
        ASSERT_EQ(Match().currentState, state);
        // Clearing the flag directly leaves the page without a tap on Continue, so the pending
        // offers stay as the test set them.
        Match().tutorialPage.welcomePage = 0;
        Match().tutorialPage.moveButtonsShown = 1;
    }

    /// A finger lifted at (x, y) after a frame with it down, as the game reports a tap.
    void Tap(int x, int y) {
        // The press and the tap need a frame each, and the start point equals the end point so
        // that the finger has not moved. The flags are cleared afterwards, or later frames would
        // see the same tap again.
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        game->touchStartX = game->touchX = x;
        game->touchStartY = game->touchY = y;
        Frames(1);
        game->touchPressed = 0;
        game->touchPhase = kTouchPhaseUp;
        game->tapped = 1;
        Frames(1);
        game->tapped = 0;
        game->touchPhase = kTouchPhaseNone;
    }

    [[nodiscard]] std::string TutorialFile() const {
        // Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be
        // opened reads as an empty string.
        std::ifstream in(folder.path() / "tutorial.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    [[nodiscard]] const TutorialState& Tutorial() const { return Match().tutorialPage; }
};

TEST_F(TutorialPages, SkipOnTheFirstStepReturnsToTheMenusTutorialPageAndWritesNothing) {
    for (const bool batting : {true, false}) {
        SCOPED_TRACE(batting ? "batting" : "bowling");
        // Runs the set-up once more on top of gtest's own call, so that each kind of tutorial
        // begins on a newly loaded match.
        SetUp();
        // The request must be set before the state is entered. It marks the tutorial as asked for
        // from the menus, so Skip leaves the module; the next test sets no request and Skip leads
        // to the scoreboard.
        Data().battingTutorialRequest = batting ? 1 : 0;
        Data().bowlingTutorialRequest = batting ? 0 : 1;
        const std::string fileBefore = TutorialFile();
        Enter(batting ? STATE_BATTING_TUTORIAL : STATE_BOWLING_TUTORIAL);
        EXPECT_EQ(Data().tutorialRunning, 1);
        // Done's area reaches past Next's; before the last page it does nothing.
        Tap(194, 300);
        EXPECT_EQ(Match().switchPending, 0);
        EXPECT_EQ(Match().statePending, 0);
        Match().switchPending = 0;
        Tap(460, 305);
        EXPECT_EQ(Match().requestedModule, kModuleMenu);
        // The menus' tutorial page, the same number as kTutorialSelectionPage in
        // TutorialScreensTest.cpp.
        EXPECT_EQ(Match().requestedParam, 14);
        EXPECT_EQ(Data().tutorialRunning, 0);
        EXPECT_EQ(TutorialFile(), fileBefore) << "a tutorial from the menus writes no tutorial file";
        EXPECT_EQ(Match().tutorialBatsman, nullptr) << "the tutorial's figures go as the match is left";
    }
}

TEST_F(TutorialPages, BeforeTheFirstBallSkipGoesToTheScoreboardAndWritesTheOffers) {
    Match().battingTutorialPending = 0;  // as the ticked welcome page leaves it
    Match().bowlingTutorialPending = 1;
    Enter(STATE_BATTING_TUTORIAL);
    Tap(250, 300);
    EXPECT_EQ(Tutorial().battingStep, kBatLofted) << "Next, from either move step";
    Tap(460, 305);
    EXPECT_EQ(Match().requestedState, STATE_SCOREBOARD);
    EXPECT_EQ(Match().pageParam, 3);
    EXPECT_EQ(Match().switchPending, 0);
    // One line for each tutorial with its pending flag, then a closing @. Batting has the 0 and
    // bowling the 1 set at the top of the test.
    EXPECT_EQ(TutorialFile(), "battingtutorial 0\r\nbowlingtutorial 1\r\n@");
    EXPECT_EQ(Data().battingTutorialPending, 0);
}

TEST_F(TutorialPages, TheBowlingTutorialsDoneActsOnlyInsideItsButton) {
    Enter(STATE_BOWLING_TUTORIAL);
    Match().tutorialPage.bowlingStep = kBowlFinal;
    // Points to the left, to the right and below the button; each shares one coordinate with the
    // accepted tap at (250, 300), so a single edge decides it.
    for (const auto& [x, y] : {std::pair{202, 300}, std::pair{304, 300}, std::pair{250, 323}}) {
        Tap(x, y);
        EXPECT_EQ(Match().statePending, 0) << x << ", " << y;
    }
    Tap(250, 300);
    EXPECT_EQ(Match().requestedState, STATE_SCOREBOARD);
}

TEST_F(TutorialPages, TheTimingMeterShowsEarlyPerfectLateThenACycleWithoutLabelAndEarlyAgain) {
    Enter(STATE_BATTING_TUTORIAL);
    TutorialState& t = Match().tutorialPage;
    t.battingStep = kBatTimingMeter;
    t.meterShown = 1;
    t.blinkMs = 2000;
    std::vector<TutorialMeterLabel> labels;
    std::vector<std::int32_t> demos;
    // Stops at the fourth label, the early one of the second round; the frame limit ends the loop
    // if the labels stop coming.
    for (int frame = 0; frame < 2000 && labels.size() < 4; ++frame) {
        Frames(1);
        // Records changes only and skips frames without a label: early, early, none, perfect is
        // kept as early, perfect. The cycle without a label therefore shows only in demos, as its
        // 4.
        if (t.meterLabel != kMeterNoLabel && (labels.empty() || labels.back() != t.meterLabel)) {
            labels.push_back(t.meterLabel);
        }
        if (demos.empty() || demos.back() != t.meterDemo) {
            demos.push_back(t.meterDemo);
        }
    }
    EXPECT_EQ(labels, (std::vector<TutorialMeterLabel>{kMeterEarly, kMeterPerfect, kMeterLate, kMeterEarly}));
    EXPECT_EQ(demos, (std::vector<std::int32_t>{1, 2, 3, 4, 1}));
}

TEST(TutorialRules, TheHandFollowsItsPathAndAPathOfNoLengthGivesNoStep) {
    struct Case {
        Vector3 start;
        Vector3 end;
    } cases[] = {
        {{220, 167, 0}, {48, 167, 0}},   // square drive
        {{220, 167, 0}, {406, 167, 0}},  // pull
        {{220, 167, 0}, {230, 230, 0}},  // straight drive
        {{381, 340, 0}, {381, 730, 0}},  // the large straight drive
    };
    constexpr int kFrameMs = 33;
    for (const Case& c : cases) {
        float dx = 0.0F;
        float dy = 0.0F;
        const Vector3 step = tutorial_rules::HandStep(c.start, c.end, kFrameMs, dx, dy);
        const double ex = c.end.x - c.start.x;
        const double ey = c.end.y - c.start.y;
        const double length = std::hypot(ex, ey);
        EXPECT_NEAR(dx, ex / length, 1e-6);
        EXPECT_NEAR(dy, ey / length, 1e-6);
        // The hand moves 0.4 per millisecond across and 0.2 down, scaled by the direction and cut
        // towards zero. The pull gives 0.4 * 33 = 13.2, so 13, and the square drive -13; the large
        // straight drive gives 0.2 * 33 = 6.6, so 6.
        EXPECT_EQ(step.x, static_cast<int>(ex / length * 0.4 * kFrameMs));
        EXPECT_EQ(step.y, static_cast<int>(ey / length * 0.2 * kFrameMs));
    }
    // Both start at 1, so the zeros checked below must have been written by HandStep. Start and
    // end coincide here, and dividing by that length would be a division by zero.
    float dx = 1.0F;
    float dy = 1.0F;
    const Vector3 none = tutorial_rules::HandStep({220, 167, 0}, {220, 167, 0}, kFrameMs, dx, dy);
    EXPECT_EQ(none, Vector3{});
    EXPECT_EQ(dx, 0.0F);
    EXPECT_EQ(dy, 0.0F);
}

TEST(TutorialRules, TheFieldArrowsWrapEachAtItsOwnEnd) {
    struct Case {
        std::int32_t preset;
        std::int32_t step;
        std::int32_t next;
    } cases[] = {{10, -1, 9}, {10, 1, 0}, {0, -1, 8}, {8, 1, 0}, {4, -1, 3}, {4, 1, 5}, {9, -1, 8}};
    // Presets 0 to 8 form a ring: 8 steps on to 0 and 0 back to 8. From 10 the left arrow goes to
    // 9 and then to 8, while the right one goes straight to 0, so stepping within the ring does
    // not lead back to 9 or 10.
    for (const Case& c : cases) {
        EXPECT_EQ(tutorial_rules::StepFieldPreset(c.preset, c.step), c.next) << c.preset << " " << c.step;
    }
}

}  // namespace
