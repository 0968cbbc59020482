// The overlays over play: the power-play rules card, the no-ball hint, the pass-and-play hand-over
// pop-up and the field-settings radar, on the match module loaded on a fake engine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/OverlayState.h"
#include "game/scoring/Achievements.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "tests/match/MatchFixture.h"

namespace {

// A loaded match on the fake engine, with touches written straight into the game's fields and
// drawing read back from engine.drawLog and images.cuts. A touch stays in place until NoTouch, so
// without that call the next one sees the same touch again.
class Overlays : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        // Fixed after loading, so that the waits below come out as exact numbers of draws.
        engine.frameDeltaMs = kFrameMs;
    }
    // A finger lifted: the tapped flag is set and touchPressed is left as it is, so an earlier
    // press must be cleared with NoTouch first.
    void Release(int x, int y) {
        game->touchPhase = kTouchPhaseUp;
        game->touchStartX = x;
        game->touchStartY = y;
        game->tapped = 1;
    }
    void Press(int x, int y) {
        game->touchPhase = kTouchPhaseDown;
        game->touchStartX = x;
        game->touchStartY = y;
        game->touchX = x;
        game->touchY = y;
        game->touchPressed = 1;
    }
    void NoTouch() {
        game->touchPhase = kTouchPhaseNone;
        game->touchPressed = 0;
        game->tapped = 0;
    }
    /// The screen quads drawn since the log was last cleared: x, y, w, h in whole pixels.
    [[nodiscard]] std::vector<std::array<int, 4>> Quads() const {
        std::vector<std::array<int, 4>> quads;
        for (const std::string& line : engine.drawLog) {
            std::array<int, 4> q{};
            int angle = 0;
            // Only a line with all five numbers counts, which passes over other entries of the
            // log; the angle is read for that check and dropped.
            if (std::sscanf(line.c_str(), "quad %d %d %d %d %d", &q[0], &q[1], &q[2], &q[3], &angle) == 5) {
                quads.push_back(q);
            }
        }
        return quads;
    }
};

TEST_F(Overlays, RulesCardClosesOnTheDrawAfterAReleaseOnContinue) {
    struct Case {
        int x;
        int y;
        bool closes;
    };
    // The cases put the left edge between 362 and 363 and the top edge between 244 and 245; a
    // release at 480, 320 still counts as Continue.
    for (const Case c : {Case{363, 245, true}, Case{480, 320, true}, Case{420, 280, true},
                         Case{362, 280, false}, Case{420, 244, false}}) {
        Match().scoreLoopTipsPending = 1;
        Match().skipReleased = 0;
        Data().resumeChoice = 0;
        Release(c.x, c.y);
        EXPECT_EQ(Match().ShowScoreLoopPointsTips(), 1) << c.x << "," << c.y;
        EXPECT_EQ(Match().scoreLoopTipsPending, 1) << "the touch alone leaves the card up";
        // With the touch gone before the draw, the card can close only on a release remembered
        // from the call above.
        NoTouch();
        Match().RenderScoreLoopDetailsIphone();
        EXPECT_EQ(Match().scoreLoopTipsPending, c.closes ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(Match().skipReleased, 0);
        EXPECT_EQ(Match().ShowScoreLoopPointsTips(), c.closes ? 0 : 1);
    }
}

TEST_F(Overlays, RulesCardIsIgnoredInAResumedMatch) {
    Match().scoreLoopTipsPending = 1;
    Data().resumeChoice = 1;
    // The point lies in Continue, where a release closes the card while resumeChoice is 0. Here it
    // is not even remembered, and the 0 returned does not hold play up.
    Release(420, 280);
    EXPECT_EQ(Match().ShowScoreLoopPointsTips(), 0);
    EXPECT_EQ(Match().skipReleased, 0);
}

TEST_F(Overlays, NoBallHintHoldsOnlyTheRunUp) {
    Data().noBallTipShowing = 1;
    for (const std::int32_t state :
         {STATE_NEXT_BALL, STATE_BALL_DELIVERED, STATE_BALL_IN_PLAY, STATE_INTRO}) {
        Match().currentState = state;
        EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 0) << state;
    }
    Match().currentState = STATE_RUN_UP;
    EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 1);
    Data().noBallTipShowing = 0;
    EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 0);
}

TEST_F(Overlays, NoBallHintTickSetsTheSettingBeforeContinueAndContinueCloses) {
    Data().noBallTipShowing = 1;
    Data().noBallHint = 1;
    Match().currentState = STATE_RUN_UP;
    Release(50, 260);  // the tick box
    EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 1);
    EXPECT_EQ(Data().noBallHint, 0);
    EXPECT_EQ(Data().noBallTipShowing, 1);

    NoTouch();
    Press(400, 270);  // Continue
    EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 1);
    NoTouch();
    int frames = 0;
    // Closing on Continue goes through the button animation, so it is waited for, up to 40 frames.
    // The call that closes the hint still returns 1, so play is held for that frame too and let go
    // on the next.
    while (Data().noBallTipShowing != 0 && frames < 40) {
        Match().RenderButtonAnimation();
        EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 1);
        ++frames;
    }
    EXPECT_EQ(Data().noBallTipShowing, 0);
    EXPECT_EQ(Data().noBallHint, 0) << "the tick was set";
    EXPECT_EQ(Match().skipReleased, 0);
    EXPECT_EQ(Match().ShowScreenForStartUpNoBall(), 0);
}

class PassAndPlayPopUp : public Overlays {
protected:
    void SetUp() override {
        Overlays::SetUp();
        Data().passAndPlay = 1;
        ASSERT_NE(Match().passAndPlayQuad, nullptr);
        // The pop-up is started by hand in a state that lets it show; RestartPassNPlayPopUp begins
        // its wait anew for each test.
        Match().currentState = STATE_NEXT_BALL;
        Match().RestartPassNPlayPopUp();
        NoTouch();
    }
    /// Frames of the pop-up until it shows, at most `limit`; how many ran.
    int UntilShown(int limit) {
        int frames = 0;
        while (Match().handOverMessage == 0 && frames < limit) {
            Match().RenderPassNPlayModeDataIphone();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PassAndPlayPopUp, ShowsASecondAfterTheDeliveryIsSetUpGrowsOvershootsAndSettles) {
    // 1000 ms of 16 ms frames: it shows on the 63rd.
    EXPECT_EQ(UntilShown(100), 63);
    engine.drawLog.clear();
    for (int i = 0; i < 11; ++i) {
        Match().RenderPassNPlayModeDataIphone();
    }
    std::vector<int> widths;
    std::vector<int> heights;
    for (const auto& q : Quads()) {
        widths.push_back(q[2]);
        heights.push_back(q[3]);
    }
    // The first frame drew it at 0 x 0; then it grows to 124 x 53, shrinks below 95 and grows back.
    EXPECT_EQ(widths, (std::vector<int>{50, 100, 124, 114, 104, 94, 104, 114, 124, 124, 124}));
    // Each draw adds 50 to the width and 20 to the height until the third is cut to 124 x 53. The
    // box then loses 10 x 3 a draw down to 94 x 44 and gains them back.
    EXPECT_EQ(heights, (std::vector<int>{20, 40, 53, 50, 47, 44, 47, 50, 53, 53, 53}));
    EXPECT_EQ(Match().passNPlay.pending, 0);
    // Steady, it stands at (cx - 62, cy + 26).
    EXPECT_EQ(Quads().back(), (std::array<int, 4>{178, 131, 124, 53}));
}

TEST_F(PassAndPlayPopUp, IsNotShownDuringTheRunUpButIsOnTheFirstFrameAfter) {
    Match().currentState = STATE_RUN_UP;
    // 80 draws are 1280 ms, well past the second, so it is the run-up that holds the pop-up back.
    UntilShown(80);
    EXPECT_EQ(Match().handOverMessage, 0);
    Data().passAndPlayState.turnActive = 1;
    Data().passAndPlayState.sidesChangedSecond = 1;
    for (int i = 0; i < 5; ++i) {
        Match().RenderPassNPlayModeDataIphone();
        EXPECT_EQ(Match().handOverMessage, 0);
    }
    // The change of sides is taken up during the run-up though nothing shows, so the pop-up is
    // already due when the state changes and needs no new wait.
    EXPECT_EQ(Data().passAndPlayState.sidesChangedSecond, 0);
    Match().currentState = STATE_BALL_DELIVERED;
    Match().RenderPassNPlayModeDataIphone();
    EXPECT_EQ(Match().handOverMessage, 1);
}

TEST_F(PassAndPlayPopUp, ClosesOnATouchStrictlyInsideAndThenAsksTheBatsmanToPlay) {
    Data().passAndPlayState.turnActive = 1;
    // A change of sides brings the pop-up on the very next draw, without the second's wait.
    Data().passAndPlayState.sidesChangedFirst = 1;
    Match().RenderPassNPlayModeDataIphone();
    ASSERT_EQ(Match().handOverMessage, 1);
    ASSERT_EQ(Match().passNPlay.turnStage, 1);
    // The box's edges are outside it.
    for (const auto& [x, y] :
         {std::pair{158, 150}, std::pair{360, 150}, std::pair{250, 111}, std::pair{250, 213}}) {
        Press(x, y);
        Match().RenderPassNPlayModeDataIphone();
        EXPECT_EQ(Match().passNPlay.turnStage, 1) << x << "," << y;
    }
    // One pixel in from the edges at x 158 and y 213, so this corner closes the box where the
    // edges themselves did not.
    Press(159, 212);
    Match().RenderPassNPlayModeDataIphone();
    NoTouch();
    EXPECT_EQ(Match().passNPlay.turnStage, 0);
    EXPECT_EQ(Match().passNPlay.passNextStage, 1);
    EXPECT_EQ(Match().handOverMessage, 0);
    // A second after the touch the batsman is told to play; his touch, once the words show, ends the
    // hand-over for good.
    EXPECT_EQ(UntilShown(100), 62);
    EXPECT_EQ(Match().passNPlay.playText, 1);
    for (int i = 0; i < 45; ++i) {
        Match().RenderPassNPlayModeDataIphone();
    }
    Press(250, 150);
    Match().RenderPassNPlayModeDataIphone();
    NoTouch();
    EXPECT_EQ(Match().handOverMessage, 0);
    EXPECT_EQ(Data().passAndPlayState.turnActive, 0);
    EXPECT_EQ(Data().passAndPlayState.handOverDone, 1);
    EXPECT_EQ(Data().passAndPlayState.passPlayStepFlags.handOverConfirmed, 1) << "the bowler may run in";
    // 200 draws are 3200 ms, more than three times the wait, so the pop-up is finished and not
    // just late.
    EXPECT_EQ(UntilShown(200), 200);
}

// Caught by the sanitizers: the names are read no further than their fields.
TEST_F(PassAndPlayPopUp, WordsOfUnterminatedNamesStayInsideTheirFields) {
    // The names fill their arrays to the last byte and leave no terminator, so a reader that
    // looked for one would run past the field.
    Data().playerOneName.fill('A');
    Data().playerTwoName.fill('B');
    for (const std::uint8_t turnOne : {0, 1}) {
        Data().passAndPlayState.passPlayTurnOne = turnOne;
        Match().passNPlay.turnText = 1;
        Match().RenderPassNPlayTextIphone();
        Match().passNPlay.turnText = 0;
        Match().passNPlay.playText = 1;
        Match().RenderPassNPlayTextIphone();
    }
}

TEST(FieldRadar, OffsetIsThreeQuartersOfAPixelAWholeUnitTowardsTheBatsman) {
    for (const double metres : {0.0, 0.9, 1.0, -1.0, 2.5, -2.5, 3.0, 7.99, -7.99, 40.0, -63.7, 500.0}) {
        const auto raw = static_cast<std::int32_t>(metres * 65536.0);
        const double whole = std::trunc(metres);
        // Three cuts towards zero, in this order. For 7.99: 7 whole units, -10.5 cut to -10,
        // halved to -5. At 1.0 the -1.5 becomes -1 and its half 0, so a single unit does not move
        // the dot.
        const int expected = static_cast<int>(std::trunc(std::trunc(whole * -1.5) / 2.0));
        EXPECT_EQ(FieldRadarOffset(raw, 65536), expected) << metres;
    }
    // The large layout counts units of 35536.
    EXPECT_EQ(FieldRadarOffset(35536 * 10, 35536), -7);
    EXPECT_EQ(FieldRadarOffset(-35536 * 3, 35536), 2);
}

TEST(AchievementNames, TitleAndDescriptionAreJoinedAndUnknownIdsHaveNone) {
    EXPECT_EQ(Achievements::GetAchievementName(8), "4 in a Row|by scoring 4 fours in a |row");
    EXPECT_EQ(Achievements::GetAchievementName(55),
              "Captain Hicks|by scoring a six for the |very first time");
    EXPECT_EQ(Achievements::GetAchievementName(43),
              "Discharged|for getting a batsman| dismissed on runout in| a match");
    // 55 still has a name and 56 has none. An id outside the range gives an empty title and an
    // empty description, which leaves just the bar between them.
    for (const std::int32_t id : {-1, 56, 60}) {
        EXPECT_EQ(Achievements::GetAchievementName(id), "|") << id;
    }
}

// The pop-up closes on a release in Skip or Publish, large-screen boxes whatever the layout, and on
// nothing else.
TEST_F(Overlays, TheAchievementPopUpClosesOnSkipOrPublishOnly) {
    struct Case {
        const char* name;
        int x;
        int y;
        bool closes;
    };
    for (const Case& c : {Case{"Skip", 200, 600, true}, Case{"Publish", 900, 700, true},
                          Case{"between them", 500, 600, false}, Case{"above them", 200, 300, false}}) {
        SCOPED_TRACE(c.name);
        Match().achievementPopUp = {1, 21};
        Data().achievementBanner = 1;
        // A pending Facebook hint would be shown ahead of the achievement and take the touch.
        Data().facebookHintPending = 0;
        Release(c.x, c.y);
        // Release does not set touchReleased and NoTouch does not clear it, so the test does both
        // itself.
        game->touchReleased = 1;
        Match().RenderGameAchievements();
        EXPECT_EQ(Match().achievementPopUp.pending, c.closes ? 0 : 1);
        EXPECT_EQ(Match().achievementPopUp.lastUnlocked, c.closes ? 0 : 21);
        EXPECT_EQ(Data().achievementBanner, c.closes ? 0 : 1);
        game->touchReleased = 0;
        NoTouch();
    }
}

TEST_F(Overlays, TheAchievementPopUpsFacebookHintTakesItsTickAndClosesOnContinue) {
    Match().achievementPopUp = {1, 21};
    Data().facebookHintPending = 1;
    Data().facebookHint = 1;
    Release(50, 260);  // the tick box
    Match().RenderGameAchievements();
    EXPECT_EQ(Data().facebookHint, 0);
    NoTouch();
    Press(400, 270);  // Continue
    Match().RenderGameAchievements();
    NoTouch();
    for (int frames = 0; Data().facebookHintPending != 0 && frames < 40; ++frames) {
        Match().RenderGameAchievements();
    }
    EXPECT_EQ(Data().facebookHintPending, 0);
    EXPECT_EQ(Data().facebookHint, 0) << "the tick was set";
    EXPECT_EQ(Match().skipReleased, 0);
    EXPECT_EQ(Match().achievementPopUp.pending, 1) << "the achievement itself shows next";
}

TEST_F(Overlays, RadarTrailFollowsTheShotWithoutOverflow) {
    // Loading the characters makes the batting and the ball physics, from which the trail takes
    // its direction and its start.
    ASSERT_EQ(Match().LoadCharacters(), 1);
    ASSERT_NE(Match().batting, nullptr);
    ASSERT_NE(Match().ballPhysics, nullptr);
    ASSERT_NE(Match().ballPhysics->ballModel, nullptr);
    Match().currentState = STATE_BALL_IN_PLAY;
    Match().fieldSettings.trailStart = 1;
    Match().ballPhysics->ballModel->translation = {0, 0, 0};
    // Straight down the ground towards the bowler's end: 1.0 along -z.
    Match().batting->shotDirection = {0, 0, -kFixedOne};
    engine.drawLog.clear();
    Match().RenderFieldSettingsIphone();
    EXPECT_EQ(Match().fieldSettings.trailStart, 0);
    const auto quads = Quads();
    ASSERT_GE(quads.size(), 81U);
    // Each dot moves on 16 / 2 x (65536 / 2 x 1200) / 16384 = 19200 raw (0.29 m): after 80 dots 23.4 m,
    // which the radar shows 17 pixels below the middle (364 + 53, 208 + 48).
    EXPECT_EQ(quads.front(), (std::array<int, 4>{417, 256, 4, 4}));
    // Index 80 is 80 steps on: 1536000 raw is 23 whole units, 34.5 is cut to 34, and half of that
    // is 17.
    EXPECT_EQ(quads[80], (std::array<int, 4>{417, 256 + 17, 4, 4}));

    // A frame of several minutes still draws every dot somewhere on its line.
    engine.frameDeltaMs = 400000;
    engine.drawLog.clear();
    Match().RenderFieldSettingsIphone();
    const auto far = Quads();
    ASSERT_GE(far.size(), 81U);
    for (std::size_t i = 1; i < 81; ++i) {
        EXPECT_EQ(far[i][0], 417);
        EXPECT_GE(far[i][1], far[i - 1][1]) << "dot " << i;
    }
}

TEST_F(Overlays, RadarShowsThePresetOnlyWhileTheUserSetsTheFieldAndForgetsTheChangeAfterTwoSeconds) {
    ASSERT_EQ(Match().LoadCharacters(), 1);
    AIFielding* fielding = Match().aiFielding.get();
    ASSERT_NE(fielding, nullptr);
    fielding->fieldChanged = true;
    fielding->leftArrowPressed = true;
    Match().userSideBowling = 1;
    Match().currentState = STATE_NEXT_BALL;
    // Drops the cuts recorded so far, so that index 0 is the first one of this draw.
    images.cuts.clear();
    Match().RenderFieldSettingsIphone();
    // The pressed left arrow, the right one, the radar.
    ASSERT_GE(images.cuts.size(), 3U);
    EXPECT_EQ(images.cuts[0].x, 355);
    EXPECT_EQ(images.cuts[0].sy, 462);
    EXPECT_EQ(images.cuts[1].x, 458);
    EXPECT_EQ(images.cuts[1].sy, 462);
    EXPECT_EQ(images.cuts[2].x, 366);
    EXPECT_EQ(images.cuts[2].w, 106);
    EXPECT_FALSE(fielding->leftArrowPressed);
    // The draw above has already counted its 16 ms, so the count starts at 1. 125 draws make
    // exactly 2000 ms, which does not yet end the change; the 126th makes 2016.
    int frames = 1;
    while (fielding->fieldChanged && frames < 200) {
        Match().RenderFieldSettingsIphone();
        ++frames;
    }
    // 2000 ms of 16 ms frames.
    EXPECT_EQ(frames, 126);

    Match().userSideBowling = 0;
    images.cuts.clear();
    Match().RenderFieldSettingsIphone();
    ASSERT_FALSE(images.cuts.empty());
    EXPECT_EQ(images.cuts[0].x, 366) << "no arrows while the computer sets the field";
}

}  // namespace
