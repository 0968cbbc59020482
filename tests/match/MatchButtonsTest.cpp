// The press pulse, the flags and the Skip button of the match screens, and the scoreboard slide.

#include <gtest/gtest.h>

#include <vector>

#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/match/ScoreboardSlide.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "tests/match/MatchFixture.h"

namespace {

class MatchButtons : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        // Loading may already have drawn pictures; emptying the log lets the tests index their own
        // cuts from 0.
        images.cuts.clear();
    }
    /// Runs the pulse with `frameMs` frames until it stops (at most `limit` frames); the scales seen.
    std::vector<float> RunPulse(std::int32_t frameMs, int limit = 100) {
        std::vector<float> scales;
        // The scale is recorded after each render, so the last entry belongs to the frame on which
        // the pulse stopped. A pulse that is not running gives an empty list.
        engine.frameDeltaMs = frameMs;
        for (int i = 0; i < limit && Match().button.pressed != 0; ++i) {
            Match().RenderButtonAnimation();
            scales.push_back(Match().button.scale);
        }
        return scales;
    }
    void PressAt(int x, int y) {
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        game->touchX = x;
        game->touchY = y;
    }
};

TEST_F(MatchButtons, APressPulsesUpAndDownAndSettlesAtFullSize) {
    PressAt(112, 193);  // The first toss button's corner counts as inside.
    Match().UpdateButtonAnimation();
    ASSERT_EQ(Match().button.pressed, 1);
    EXPECT_EQ(Match().button.selected, 0);
    const std::vector<float> scales = RunPulse(5);
    ASSERT_FALSE(scales.empty());
    EXPECT_EQ(scales.back(), 100.0F);
    EXPECT_EQ(Match().button.pulseRunning, 0);
    float highest = 0;
    for (float s : scales) {
        highest = std::max(highest, s);
        EXPECT_LE(s, 120.0F);
    }
    // The peak must be hit exactly, not just approached: together with the bound in the loop this
    // means the growing phase is held at 120 before the shrinking one starts.
    EXPECT_EQ(highest, 120.0F);
    // The small layout runs the clock twice as fast: 180 clock ms are 90 ms, 18 frames of 5 ms,
    // give or take a frame at each phase change.
    EXPECT_GE(scales.size(), 18U);
    EXPECT_LE(scales.size(), 22U);
}

TEST_F(MatchButtons, AReleasePressesTheContinueKeyAndArmsItsLatch) {
    PressAt(290, 210);
    Match().UpdateButtonAnimation();
    EXPECT_EQ(Match().button.selected, 1);
    // Clearing the latch first proves that the release armed it. After the release no button is
    // selected, which is stored as -1, since 0 and 1 are real buttons.
    Data().stateBytes[StateByte::kContinueLatch] = 0;
    game->touchPhase = kTouchPhaseUp;
    game->touchPressed = 0;
    Match().UpdateButtonAnimation();
    EXPECT_EQ(Match().button.pressed, 0);
    EXPECT_EQ(Match().button.selected, -1);
    EXPECT_EQ(Data().stateBytes[StateByte::kContinueLatch], 1);
    EXPECT_NE(engine.inputManager->GetKeyState(27), 0);
}

TEST_F(MatchButtons, ATouchOutsideBothButtonsStartsNothing) {
    PressAt(200, 100);
    Match().UpdateButtonAnimation();
    EXPECT_EQ(Match().button.pressed, 0);
}

TEST_F(MatchButtons, FlagsAreCutFromTheAtlasByTeam) {
    struct Case {
        int team;
        int mode;
        PictureCut expected;
    };
    // In this layout seven flags of 72 x 71 make a row, with columns 73 apart and rows 72 apart,
    // starting at 1, 1. Team 13 is column 6 of row 1: x = 1 + 6 x 73 = 439, y = 1 + 72 = 73. Mode
    // 1 draws at full size and mode 0 at half, rounded down to 36 x 35.
    const std::vector<Case> cases{
        {0, 0, {"flags.png", 10, 20, 1, 1, 72, 71, 36, 35}},
        {6, 1, {"flags.png", 10, 20, 439, 1, 72, 71, 72, 71}},
        {7, 0, {"flags.png", 10, 20, 1, 73, 72, 71, 36, 35}},
        {8, 0, {"flags.png", 10, 20, 74, 73, 72, 71, 36, 35}},
        {13, 1, {"flags.png", 10, 20, 439, 73, 72, 71, 72, 71}},
    };
    for (const Case& c : cases) {
        images.cuts.clear();
        Match().RenderFlags(10, 20, c.team, c.mode);
        ASSERT_EQ(images.cuts.size(), 1U) << "team " << c.team;
        EXPECT_EQ(images.cuts[0], c.expected);
    }
    images.cuts.clear();
    // The ids just past each end, 14 and -1, must be refused before a cut is worked out from them.
    Match().RenderFlags(10, 20, 14, 0);
    Match().RenderFlags(10, 20, -1, 0);
    EXPECT_TRUE(images.cuts.empty()) << "no flag for an id that is no team";
}

TEST_F(MatchButtons, TheLargeLayoutCutsFourFlagsARow) {
    engine.layout = 0;
    Match().RenderFlags(0, 0, 5, 0);
    ASSERT_EQ(images.cuts.size(), 1U);
    // With four flags to a row, team 5 is column 1 of row 1. Half of 119 x 118 rounds down to 59 x
    // 59.
    EXPECT_EQ(images.cuts[0], (PictureCut{"flags.png", 0, 0, 119, 119, 119, 118, 59, 59}));
    EXPECT_EQ(CGamePlayModule::GetXForRightFlag(10), 681);
    EXPECT_EQ(CGamePlayModule::GetXForRightFlag(11), 708);
}

TEST_F(MatchButtons, TheSkipButtonIsDrawnAboutItsMiddleAtThePulseScale) {
    Match().button.scale = 100.0F;
    Match().RenderSkipButton(417, 300);
    ASSERT_EQ(images.cuts.size(), 1U);
    // The middle lies 14 right of and 8 below the given point. Half of 78 x 38 is then taken off
    // it, 39 and 19, to get the corner.
    EXPECT_EQ(images.cuts[0],
              (PictureCut{"all_parts_2.png", 417 + 14 - 39, 300 + 8 - 19, 431, 263, 78, 38, 78, 38}));
    images.cuts.clear();
    Match().button.scale = 80.0F;
    // State 1 selects the other source picture, 134 x 31, which is scaled into the same button
    // size, so the drawn size still comes from 78 x 38 and the pulse.
    Data().skipButtonState = 1;
    Match().RenderSkipButton(417, 300);
    ASSERT_EQ(images.cuts.size(), 1U);
    // 78 x 38 at 80 % is 62 x 30, cut from the other picture.
    EXPECT_EQ(images.cuts[0],
              (PictureCut{"all_parts_2.png", 417 + 14 - 31, 300 + 8 - 15, 328, 47, 134, 31, 62, 30}));
}

TEST_F(MatchButtons, EveryScoreboardSlideEndsAndLetsTheGameUpdateAgain) {
    for (const std::int32_t kind : std::vector<std::int32_t>{kSlideToBowling, kSlideToBatting, 0}) {
        for (const std::uint8_t direction : std::vector<std::uint8_t>{kSlideRight, kSlideLeft}) {
            Match().slideKind = kind;
            game->slideLeft = direction;
            game->slideOutX = 0;
            game->updateSuspended = 1;
            int frames = 0;
            // The slide itself must lift the suspension. The loop gives each pair of kind and
            // direction up to 200 frames, and kind 0, which is neither named slide, has to finish
            // as well.
            while (game->updateSuspended != 0 && frames < 200) {
                Frames(1);
                ++frames;
            }
            EXPECT_EQ(game->updateSuspended, 0) << "kind " << kind << " direction " << int{direction};
            EXPECT_EQ(game->slideOutX, 0);
        }
    }
}

}  // namespace
