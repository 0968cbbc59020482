// The play page's HUD: the timing bar's needle, the order of the overlay effects, the batsman's move
// and shot buttons and the partnership bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/match/ScreenEffects.h"
#include "game/match/TimingBar.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/UserBatting.h"
#include "tests/match/MatchFixture.h"

namespace {

constexpr Fixed kBallOnItsWay = 400000;

TEST(TimingBar, RunsWhileTheBallComesOnAndStopsWhereTheShotWasTimed) {
    UserBatting batsman(nullptr, nullptr);
    TimingBarState bar;
    batsman.liveBattingFrame = 1;
    // Before the ball is 1.5 m down the pitch the needle waits.
    AdvanceTimingBar(bar, batsman, kSmallTimingBar, kTimingBarStartNearZ, 20);
    EXPECT_EQ(batsman.timingNeedle, 0);
    AdvanceTimingBar(bar, batsman, kSmallTimingBar, kBallOnItsWay, 20);
    EXPECT_EQ(batsman.timingNeedle, 20 * 11234);  // 3.43 a 20 ms frame
    AdvanceTimingBar(bar, batsman, kSmallTimingBar, kBallOnItsWay, 30);
    EXPECT_EQ(batsman.timingNeedle, 50 * 11234);
    // The frame in which the shot is timed stops the needle for the rest of the delivery.
    batsman.shotTimed = 1;
    AdvanceTimingBar(bar, batsman, kSmallTimingBar, kBallOnItsWay, 30);
    EXPECT_EQ(batsman.timingNeedle, 50 * 11234);
    EXPECT_EQ(bar.frozen, 1);
    EXPECT_EQ(bar.running, 0);
    EXPECT_EQ(batsman.shotTimed, 0);
    for (int frame = 0; frame < 10; ++frame) {
        AdvanceTimingBar(bar, batsman, kSmallTimingBar, kBallOnItsWay, 30);
    }
    EXPECT_EQ(batsman.timingNeedle, 50 * 11234);
}

TEST(TimingBar, NeverPassesItsEndAndWaitsForALiveDelivery) {
    struct Case {
        TimingBarScale scale;
        std::int32_t frameMs;
    };
    for (const Case& c :
         std::vector<Case>{{kSmallTimingBar, 33}, {kLargeTimingBarEasy, 50}, {kLargeTimingBarHard, 50}}) {
        UserBatting batsman(nullptr, nullptr);
        TimingBarState bar;
        AdvanceTimingBar(bar, batsman, c.scale, kBallOnItsWay, c.frameMs);
        EXPECT_EQ(batsman.timingNeedle, 0) << "no live delivery, no needle";
        batsman.liveBattingFrame = 1;
        batsman.meterArmed = batsman.meterArmed2 = 1;
        for (int frame = 0; frame < 400; ++frame) {
            AdvanceTimingBar(bar, batsman, c.scale, kBallOnItsWay, c.frameMs);
            ASSERT_LE(batsman.timingNeedle, c.scale.full);
        }
        EXPECT_EQ(batsman.timingNeedle, c.scale.full);
        EXPECT_EQ(bar.running, 0);
        EXPECT_EQ(batsman.meterArmed, 0);
        EXPECT_EQ(batsman.meterArmed2, 0);
    }
}

class PlayHud : public MatchTest {
protected:
    void SetUp() override {
        Start();
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        Data().overs = 5;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        ASSERT_NE(Match().batting, nullptr);
        ASSERT_EQ(Match().batting, Match().userBatting.get());
    }
    /// Enters `state` and runs its first frame; the cut log then holds that frame's drawing only.
    void EnterState(std::int32_t state) {
        Match().SetNewState(state, 0);
        images.cuts.clear();
        Frames(1);
        ASSERT_EQ(Match().currentState, state);
    }
    [[nodiscard]] bool Drew(const SpriteRect& cut) const {
        return std::any_of(images.cuts.begin(), images.cuts.end(), [&](const PictureCut& drawn) {
            return drawn.sx == cut.x && drawn.sy == cut.y && drawn.sw == cut.width && drawn.sh == cut.height;
        });
    }
};

TEST_F(PlayHud, EffectsRunInTheirOrderUntilEachHasFinished) {
    ASSERT_NE(Match().vfxSmall, nullptr);
    Match().sixEffect = 1;
    Match().fourEffect = 1;
    Match().thirdUmpireEffect = 1;
    Match().RenderEffects();
    EXPECT_EQ(Match().sixEffect, 1) << "kept until the effects object reports it finished";
    Match().vfxSmall->effectFinished = 1;
    Match().RenderEffects();
    EXPECT_EQ(Match().sixEffect, 0);
    EXPECT_EQ(Match().fourEffect, 1);
    Match().RenderEffects();
    EXPECT_EQ(Match().fourEffect, 0);
    EXPECT_EQ(Match().thirdUmpireEffect, 1);
    Match().wicketEffect = 1;
    Match().RenderEffects();
    EXPECT_EQ(Match().wicketEffect, 0);
    EXPECT_EQ(Match().thirdUmpireEffect, 1);
    Match().RenderEffects();
    EXPECT_EQ(Match().thirdUmpireEffect, 0);
}

TEST_F(PlayHud, TheBatsmansShotAndMoveButtonsShowDuringTheRunUp) {
    EnterState(STATE_RUN_UP);
    EXPECT_TRUE(Drew(hud_sprites::kGroundedShot));
    EXPECT_TRUE(Drew(hud_sprites::kArrowLeft));
    EXPECT_TRUE(Drew(hud_sprites::kArrowRight));
}

TEST_F(PlayHud, TouchingAMoveButtonPulsesItAndMovesTheBatsman) {
    const std::int32_t startX = Match().batting->puppet->translation.x;
    // Inside the right button's area: from 75 to 81 % of the width, 37 to 40 % of the height.
    game->touchPhase = kTouchPhaseDown;
    game->touchX = 374;
    game->touchY = 123;
    EnterState(STATE_RUN_UP);
    EXPECT_EQ(Match().button.selected, 1);
    EXPECT_EQ(Match().button.pressed, 1);
    EXPECT_LT(Match().batting->puppet->translation.x, startX) << "the right button steps him to -x";
    // The pulse runs its course in the HUD's passes after the finger leaves, and the block rests.
    game->touchPhase = kTouchPhaseNone;
    for (int frame = 0; frame < 20; ++frame) {
        Match().CommonPlayPageRender2d();
    }
    EXPECT_EQ(Match().button.pressed, 0);
    EXPECT_EQ(Match().button.selected, ButtonPressBlock::kNoButton);
}

TEST_F(PlayHud, APartnershipPastItsMilestoneShowsThePartnershipBar) {
    ASSERT_NE(Match().matchStats, nullptr);
    Match().matchStats->ballsBowled = 2;
    EnterState(STATE_NEXT_BALL);
    EXPECT_EQ(Match().infoBarShown, 1);
    EXPECT_EQ(Match().matchStats->partnershipShown, 0) << "the bowler's bar";
    Match().matchStats->currentInnings->partnershipStats[0].runs = 50;
    Frames(1);
    EXPECT_EQ(Match().matchStats->partnershipShown, 1);
    // Once shown for this milestone, the next one is 100.
    Match().matchStats->partnershipShown = 0;
    Match().matchStats->partnershipDisplayCounter = 1;
    Frames(1);
    EXPECT_EQ(Match().matchStats->partnershipShown, 0);
}

TEST_F(PlayHud, EveryDeliveryBringsItsInformationBarBack) {
    ASSERT_NE(Match().matchStats, nullptr);
    Match().matchStats->ballsBowled = 1;
    Match().infoBar.milestoneBatsman = 4;
    EnterState(STATE_NEXT_BALL);
    EXPECT_EQ(Match().infoBarShown, 1);
    EXPECT_EQ(Match().infoBar.showsBatsmen, 1) << "the batsmen on the over's first ball";
    // Two seconds at rest, and the bar is gone for the rest of this delivery.
    Frames(25, 100);
    EXPECT_EQ(Match().infoBarShown, 0);
    // The next delivery is asked for: the 3D pass scores this one and the bar slides in again
    // from the bottom, in the 2D pass of the same frame.
    Match().matchStats->ballsBowled = 2;
    Match().SetNewState(STATE_NEXT_BALL, 0);
    handler->RenderModuleHandler();
    EXPECT_EQ(Match().infoBarShown, 1);
    EXPECT_EQ(Match().infoBar.slide, 88) << "one small step up from 100";
    EXPECT_EQ(Match().infoBar.restMs, 0);
    EXPECT_EQ(Match().infoBar.showsBatsmen, 0) << "the bowler's figures on the second ball";
    EXPECT_EQ(Match().infoBar.milestoneBatsman, 4) << "the milestone's batsman is not the delivery's";
}

}  // namespace

namespace {

TEST_F(PlayHud, ARestartedPowerPlayMatchWalksTheOpenersOutToAFreshCard) {
    MatchStatistics& stats = *Match().matchStats;
    stats.teamScore = 42;
    stats.numWicketDown = 3;
    stats.targetScore = 90;
    stats.oversBowled = 2;
    stats.ballsBowled = 4;
    stats.innings1->batsmanStats[0].runs = 20;
    Data().striker = 4;
    Data().nonStriker = 5;
    Data().totalBallsBowled = 16;
    Match().userSideBowling = 1;
    PlayerProperties()[4][0][kHandednessByte] = 7;
    Match().ResetScoreLoop();
    EXPECT_EQ(Match().requestedState, STATE_OPENERS_WALK_OUT);
    EXPECT_EQ(stats.teamScore, 0);
    EXPECT_EQ(stats.numWicketDown, 0);
    EXPECT_EQ(stats.targetScore, kNoTarget);
    EXPECT_EQ(stats.oversBowled, 0);
    EXPECT_EQ(stats.ballsBowled, 0);
    EXPECT_EQ(stats.innings1->batsmanStats[0].runs, 0);
    for (std::int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(stats.innings2->partnershipStats[static_cast<std::size_t>(i)].batsman1, i);
        EXPECT_EQ(stats.innings2->partnershipStats[static_cast<std::size_t>(i)].batsman2, i + 1);
    }
    EXPECT_EQ(Data().striker, 0);
    EXPECT_EQ(Data().nonStriker, 1);
    EXPECT_EQ(Match().batting->puppet, Match().battingPlayers[0].player);
    EXPECT_EQ(Match().userSideBowling, 0);
    EXPECT_EQ(Data().totalBallsBowled, 0);
    EXPECT_EQ(PlayerProperties()[4][0], PlayerPropertiesTemplate[4][0]);
}

}  // namespace
