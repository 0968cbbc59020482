// The information bars' slide, the running strip's dots and the hint pop-up's tick and Continue.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "commonSrc/core/InputManager.h"
#include "game/competitions/MatchHelpSettings.h"
#include "game/match/GamePlayModule.h"
#include "game/match/InfoBars.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "tests/match/MatchFixture.h"

namespace {

// SlideBar moves the slide in place and returns true on the call that reaches its rest at 79. With
// step 12 the values run 100, 88, 79, because 76 would overshoot: one false return makes shown 2,
// so the third frame is the first at rest. With step 3 it takes seven calls to come down by 21,
// shown ends at 7 and the eighth frame is at rest.
TEST(InfoBarSlide, RestsOnTheThirdSmallFrameAndTheEighthLargeOne) {
    for (const auto& [step, frames] : std::vector<std::pair<std::int32_t, int>>{{12, 3}, {3, 8}}) {
        std::int32_t slide = 100;
        int shown = 1;  // the first frame draws at 100
        while (!SlideBar(slide, step)) {
            ++shown;
        }
        EXPECT_EQ(shown + 1, frames) << step;  // the frame after the last step draws at rest
        EXPECT_EQ(slide, 79);
    }
}

TEST(RunningStrip, OffsetFollowsTheStrikerFromCreaseToCrease) {
    // The oracle: P = 1 - (z + 797280) / 26 in 16.16 (z in 16.16 metres, divided by 26.0), d = floor(P x
    // span).
    for (const std::int32_t z : {-797280, 906656, 54688, 0, 500000, -400000}) {
        // The creases are 1703936 apart, exactly 26 x 65536, so p is 1 at z -797280 and 0 at z
        // 906656. At z 54688 the striker is halfway: p is 0.5, and a span of 45 gives floor(22.5)
        // = 22.
        const double p = 1.0 - (static_cast<double>(z) + 797280.0) / 65536.0 / 26.0;
        for (const std::int32_t span : {45, 80}) {
            EXPECT_NEAR(RunningStripOffset(z, span), std::floor(p * span), 1.0) << z << " " << span;
        }
    }
    EXPECT_EQ(RunningStripOffset(-797280, 45), 45);
    EXPECT_EQ(RunningStripOffset(906656, 45), 0);
}

class HintPopup : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
    }
    // A release is placed through touchStartX and touchStartY, whereas the press in the Continue
    // test is placed through touchX and touchY. Nothing here clears tapped again, so one call can
    // serve several updates.
    void Release(int x, int y) {
        game->touchPhase = kTouchPhaseUp;
        game->touchStartX = x;
        game->touchStartY = y;
        game->tapped = 1;
    }
};

TEST_F(HintPopup, TickBoxTogglesWithoutClosing) {
    Release(50, 260);
    EXPECT_EQ(Match().updateTickSelection(), 1);
    EXPECT_EQ(Match().hint.dontShowAgain, 1);
    EXPECT_EQ(Match().skipReleased, 0);
    // No new release is made: the tap still stands, so a second update turns the tick back off.
    EXPECT_EQ(Match().updateTickSelection(), 1);
    EXPECT_EQ(Match().hint.dontShowAgain, 0);
}

TEST_F(HintPopup, ContinuingWritesTheHintSettingsAndClearsTheTickBox) {
    Data().noBallHint = 0;
    Data().takeRunHint = 1;
    Data().facebookHint = 0;
    Match().hint.dontShowAgain = 1;
    Match().SaveTickStartUpFile();
    EXPECT_EQ(Match().hint.dontShowAgain, 0);
    // The next entry of a match reads back what was written.
    Data().noBallHint = 1;
    // Each flag is given the opposite of what was saved, so the checks below pass only if the read
    // overwrites all three.
    Data().takeRunHint = 0;
    Data().facebookHint = 1;
    match_help::ReadTickStartUpFile(&files, Data());
    EXPECT_EQ(Data().noBallHint, 0);
    EXPECT_EQ(Data().takeRunHint, 1);
    EXPECT_EQ(Data().facebookHint, 0);
}

TEST_F(HintPopup, ContinueClosesOnlyOnceItsPulseHasRun) {
    game->touchPhase = kTouchPhaseDown;
    game->touchX = 400;
    game->touchY = 270;
    game->touchPressed = 1;
    EXPECT_EQ(Match().updateTickSelection(), 0);
    game->touchPressed = 0;
    Release(400, 270);
    EXPECT_EQ(Match().updateTickSelection(), 0) << "the release only clicks";
    EXPECT_EQ(Match().skipReleased, 0);
    int frames = 0;
    // Rendering advances the pulse and the update then notices its end, so each pass needs both
    // calls. The limit of 40 turns a pulse that never ends into a failed check instead of a hang.
    while (Match().skipReleased == 0 && frames < 40) {
        Match().RenderButtonAnimation();
        Match().updateTickSelection();
        ++frames;
    }
    EXPECT_EQ(Match().skipReleased, 1);
    EXPECT_GT(frames, 1);
}

}  // namespace

namespace {

/// A match whose scorecard supplies the bars' figures and draws through a logging font.
class FiguredMatch : public CGamePlayModule {
public:
    [[nodiscard]] std::optional<BarFigures> CurrentBarFigures() const override { return figures; }
    BarFigures figures;
};

class MilestoneBar : public MatchTest {
protected:
    void SetUp() override {
        Start([] { return std::make_unique<FiguredMatch>(); });
        LoadMatch();
    }
    // The cast is valid only because SetUp gives Start a factory that makes a FiguredMatch.
    FiguredMatch& Figured() { return static_cast<FiguredMatch&>(Match()); }
};

TEST_F(MilestoneBar, SlidesInWithoutTimingItsRestAndTakesTheSkip) {
    Figured().figures.striker = {"ASHWORTH", 50, 41};
    Figured().figures.nonStriker = {"BRANDT", 62, 70};
    Figured().figures.milestone = Figured().figures.striker;
    Match().infoBar.milestoneBatsman = 0;
    // The bar must consume this skip in the same call that moves its slide one step of 12, from
    // 100 to 88.
    Match().skipReleased = 1;
    Match().ShowBatsmanMilestoneBarIphone();
    EXPECT_EQ(Match().skipReleased, 0);
    EXPECT_EQ(Match().infoBar.slide, 88) << "the bar slides in";
    EXPECT_EQ(Match().infoBar.restMs, 0) << "the milestone bar does not time its rest";
}

TEST_F(MilestoneBar, ReplayedDeliveryStartsWithTheContinueKeyDownForOneUpdate) {
    Match().replayActive = 1;
    Match().replayStarting = 1;
    // The latch starts cleared, so finding it at 1 shows that the update saw the key go down, even
    // though the key is up again when the call returns.
    Data().stateBytes[StateByte::kContinueLatch] = 0;
    Match().ReplayPageUpdate();
    EXPECT_EQ(engine.inputManager->GetKeyState(CGamePlayModule::kContinueKeyId), 0)
        << "released after the update";
    EXPECT_EQ(Data().stateBytes[StateByte::kContinueLatch], 1);
    EXPECT_EQ(Match().replayActive, 1);
    // A tap anywhere ends it.
    game->touchPhase = kTouchPhaseUp;
    game->tapped = 1;
    Match().ReplayPageUpdate();
    EXPECT_EQ(Match().replayActive, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

}  // namespace
