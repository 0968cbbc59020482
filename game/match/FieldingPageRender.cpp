// Page 3's drawing: the ground with the running batsmen, the fielders and the ball in whichever
// hand holds it; and the HUD with the fielder's name, the running strip and the Run and Cancel
// buttons.

#include <array>
#include <string_view>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/match/Stadium.h"
#include "game/scenes/CharacterShadow.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"

namespace {

using match_pictures::Draw;
using match_pictures::kDetailFont;
using match_pictures::kTitleFont;

// A fixed step for the ball models placed in the fielders' hands, whatever the frame's length.
constexpr std::int32_t kBallInHandSettleMs = 30;

// The bones the ground shadows lie under: a batsman's feet, a fielder's, the umpire's.
struct ShadowBones {
    std::int32_t first = 0;
    std::int32_t second = 0;
};
constexpr ShadowBones kBatsmanShadow{17, 20};
constexpr ShadowBones kFielderShadow{20, 23};
constexpr ShadowBones kUmpireShadow{28, 32};

// The HUD of the small layout. Run is on the right and Cancel on the left, over the touch boxes the
// running logic tests.
constexpr int kRunButtonX = 350;
constexpr int kCancelButtonX = 73;
constexpr int kRunButtonsY = 64;
constexpr int kReplayBannerX = 160;
constexpr int kReplayBannerY = 6;
constexpr int kSkipX = 417;
constexpr int kSkipY = 300;

// The blink of the Run and Cancel buttons: the shared clock steps 70 for each blinking button drawn,
// restarts past 210, and the button shows while the clock is at most 140.
constexpr std::int32_t kBlinkStep = 70;
// From zero the clock reads 70, 140, 210, 0 on successive steps. The button is hidden at 210
// alone, so it shows on three steps of four.
constexpr std::int32_t kBlinkShownUpTo = 140;
constexpr std::int32_t kBlinkCycle = 210;

// Where the striker must be, heading either way, for the Run button to blink (16.16 m).
constexpr Fixed kStrikersEndBlinkFrom = 116663;
// This range is about 1.78 m to 11.69 m; the one for the other end is about -11.56 m to -2.71 m.
constexpr Fixed kStrikersEndBlinkTo = 766444;
constexpr Fixed kBowlersEndBlinkFrom = -757388;
constexpr Fixed kBowlersEndBlinkTo = -177441;
// While he slides in, the Cancel button blinks for this stretch of the non-striker's z.
constexpr Fixed kSlideCancelFrom = 200001;
// The stretch runs from about 3.05 m to 7.63 m, both ends included.
constexpr Fixed kSlideCancelTo = 499999;

// CancelButtonBlinks compares the striker's current clip with these names, so a running clip that
// is added or renamed must be entered here too.
constexpr std::array<std::string_view, 4> kRunningClips{"batsman_run.a3d", "turn_around_to_take_next_run.a3d",
                                                        "slide_into_complete_run.a3d",
                                                        "turn_around_to_cancel_run.a3d"};
constexpr std::string_view kSlideClip = "slide_into_complete_run.a3d";

// The take-run tip and its demonstration of the buttons.
constexpr std::int32_t kTipLitMs = 1500;
// A button is lit for the first 1500 ms of a cycle and absent until 2500 ms have passed. Three
// cycles, about 7.5 s, go to one button before the other takes its turn.
constexpr std::int32_t kTipCycleMs = 2500;
constexpr std::int32_t kTipRepeats = 3;
constexpr std::array<const char*, 3> kTipLines{
    "Touch the Run button while it is blinking to take a quick single.",
    "Touch the cancel button while it is blinking to cancel the run.",
    "Taking singles always helps you to get a better score!"};

/// Steps the shared blink clock for a blinking button; whether the button shows this frame.
bool BlinkShows(const CGamePlayModule& match, bool blinking) {
    // A steady button is drawn every frame and leaves the shared clock alone.
    if (!blinking) {
        return true;
    }
    // The match is const, but the clock lies behind its commonData pointer, so drawing a blinking
    // button does change shared state.
    std::int32_t& clock = match.commonData->sharedValues[SharedValue::kCommonBlinkCounter];
    clock += kBlinkStep;
    if (clock > kBlinkCycle) {
        clock = 0;
    }
    return clock <= kBlinkShownUpTo;
}

// Blinks only after a run has been asked for, and only while the striker is in the stretch of the
// pitch that belongs to his direction.
bool RunButtonBlinks(const CGamePlayModule& match) {
    const Puppet* striker = match.Striker();
    const Batting* batting = match.batting;
    if (batting == nullptr || striker == nullptr || !batting->runRequested) {
        return false;
    }
    const Fixed z = striker->translation.z;
    // The flag is set while the striker's run ends at the striker's end.
    if (batting->runToBowlerEnd) {
        return z > kStrikersEndBlinkFrom && z <= kStrikersEndBlinkTo;
    }
    // The ends mirror the other range: the limit farther from the middle is included here and the
    // nearer one is not.
    return z >= kBowlersEndBlinkFrom && z < kBowlersEndBlinkTo;
}

// A striker in none of the running clips makes the button blink. Among the running clips only the
// slide can, and then the non-striker's place decides.
bool CancelButtonBlinks(const CGamePlayModule& match) {
    const Puppet* striker = match.Striker();
    if (striker == nullptr) {
        return false;
    }
    const std::string_view clip = striker->GetCurrentAnimName(kAnimationBone, 0);
    bool onTheRun = false;
    for (std::string_view name : kRunningClips) {
        onTheRun = onTheRun || clip == name;
    }
    if (!onTheRun) {
        return true;
    }
    const Puppet* nonStriker = match.NonStriker();
    const bool runUnderWay = match.batting != nullptr && match.batting->runRequested;
    // The clip is the striker's but the position is the non-striker's, so both figures must be
    // there for this case.
    return clip == kSlideClip && runUnderWay && nonStriker != nullptr &&
           nonStriker->translation.z >= kSlideCancelFrom && nonStriker->translation.z <= kSlideCancelTo;
}

void DrawRunButtons(const CGamePlayModule& match) {
    C2DImage* sheet = match_pictures::ImageAt(match.commonData, match.buttonSheetImageId);
    // Run is handled before Cancel. Both step the same clock, so swapping them would change which
    // button gets which reading.
    const bool runBlinks = RunButtonBlinks(match);
    if (BlinkShows(match, runBlinks)) {
        Draw(sheet, runBlinks ? hud_sprites::kRunButtonLit : hud_sprites::kRunButton, kRunButtonX,
             kRunButtonsY);
    }
    const bool cancelBlinks = CancelButtonBlinks(match);
    if (BlinkShows(match, cancelBlinks)) {
        Draw(sheet, cancelBlinks ? hud_sprites::kCancelButtonLit : hud_sprites::kCancelButton, kCancelButtonX,
             kRunButtonsY);
    }
}

// Draws the tip and also advances its clock, so it must be called once a frame. It uses the engine
// and common data untested; FieldingPageRender2d has checked them.
void DrawTakeRunTip(CGamePlayModule& match) {
    ICommonModuleDataBase* common = match.commonData;
    // The scene stops under the tip: the ground's backdrop stands in for it.
    Draw(match_pictures::ImageAt(common, match.backgroundImageId), {0, 0, 480, 320}, 0, 0);
    // Goes after the backdrop, which fills the small layout's whole 480 by 320 screen and would
    // cover it.
    match.RenderTickSelection();
    C2DImage* sheet = match_pictures::ImageAt(common, match.buttonSheetImageId);
    constexpr int kPanelX = 16;
    constexpr int kPanelY = 112;
    constexpr int kPanelWidth = 448;
    constexpr int kPanelHeight = 120;
    Draw(sheet, hud_sprites::kTipPanel, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    CFont::DrawText(common->GetFont(kTitleFont), "Taking Run", 240, kPanelY + 6, true);
    CFont* detail = common->GetFont(kDetailFont);
    for (std::size_t i = 0; i < kTipLines.size(); ++i) {
        // The lines are 22 apart and start 36 below the panel's top, at y 148, 170 and 192, inside
        // a panel that ends at 232.
        CFont::DrawText(detail, kTipLines[i], 240, kPanelY + 36 + 22 * static_cast<int>(i), true);
    }
    FieldingPageState& fielding = match.fielding;
    fielding.hudClockMs += match.engine->frameDeltaMs;
    // Zero in takeRunTipButton stands for Run and any other value for Cancel. Each is drawn where
    // the real button appears in play.
    if (fielding.hudClockMs < kTipLitMs) {
        const bool cancel = fielding.takeRunTipButton != 0;
        Draw(sheet, cancel ? hud_sprites::kCancelButtonLit : hud_sprites::kRunButtonLit,
             cancel ? kCancelButtonX : kRunButtonX, kRunButtonsY);
    } else if (fielding.hudClockMs > kTipCycleMs) {
        fielding.hudClockMs = 0;
        // The count goes up before the test, so the third finished cycle switches the button and
        // starts the count again.
        if (++fielding.takeRunTipRepeats >= kTipRepeats) {
            fielding.takeRunTipRepeats = 0;
            fielding.takeRunTipButton = fielding.takeRunTipButton == 0 ? 1 : 0;
        }
    }
}

}  // namespace

// Does nothing without a shadow or a figure, so callers may pass Striker() without testing it.
void CGamePlayModule::DrawShadow(Renderer& renderer, const Puppet* figure, std::int32_t first,
                                 std::int32_t second) {
    if (characterShadow != nullptr && figure != nullptr) {
        RenderCharacterShadow(renderer, *characterShadow, figure, first, second);
    }
}

void CGamePlayModule::DrawRunningNonStriker(Renderer& renderer) {
    Puppet* nonStriker = NonStriker();
    if (nonStriker == nullptr) {
        return;
    }
    // Scale and kit frame are set before each draw, so nothing set on the figure elsewhere shows
    // here.
    nonStriker->scale = {kFixedOne, kFixedOne, kFixedOne};
    nonStriker->SetCurrentFrameNumber(kAnimationVertex, player_figures::kKitFrameNormal);
    renderer.Render(nonStriker, true);
    DrawShadow(renderer, nonStriker, kBatsmanShadow.first, kBatsmanShadow.second);
}

// A left-arm bowler is drawn as the ordinary figure mirrored across x, with the kit frame made for
// that.
void CGamePlayModule::DrawFieldingSide(Renderer& renderer) {
    const auto bowler = commonData->CurrentBowlerIndex();
    // Without a current bowler nobody is mirrored.
    const bool leftArm =
        bowler.has_value() &&
        BowlerStyleOf(commonData->bowlingTeam, static_cast<std::int32_t>(*bowler)).arm == kLeftArm;
    const bool catching = aiFielding != nullptr && aiFielding->catchMode;
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Puppet* fielder = fieldingPlayers[slot].player;
        if (fielder == nullptr) {
            continue;
        }
        const bool isBowler = bowler.has_value() && *bowler == slot;
        // While he is the catcher the bowler is drawn unmirrored, even if he bowls left-arm.
        const bool bowlerCatching =
            isBowler && catching && aiFielding->catcher == static_cast<std::int8_t>(slot);
        const bool mirrored = isBowler && leftArm && !bowlerCatching;
        fielder->scale = {mirrored ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
        fielder->SetCurrentFrameNumber(
            kAnimationVertex, mirrored ? player_figures::kKitFrameMirrored : player_figures::kKitFrameNormal);
        // A negative x scale reverses the winding of the triangles, so the culled side must be
        // swapped for this figure or he would show inside out. It is put back at once for the
        // shadow and the next fielder.
        renderer.frontFaceCulling = mirrored;
        renderer.Render(fielder, true);
        renderer.frontFaceCulling = false;
        DrawShadow(renderer, fielder, kFielderShadow.first, kFielderShadow.second);
    }
}

// Returns null for a slot past the spare balls. The model stays owned by balls.spares, so callers
// must not delete it.
Model* CGamePlayModule::BallInHandOf(std::size_t slot) {
    return slot < balls.spares.size() ? balls.spares[slot].get() : nullptr;
}

// Works in two passes: each fielder's spare ball is first moved to his hand, then at most one ball
// is drawn, either one of these or the free ball.
void CGamePlayModule::DrawBallInPlay(Renderer& renderer) {
    if (ballPhysics == nullptr) {
        return;
    }
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Model* ball = BallInHandOf(slot);
        const Puppet* fielder = fieldingPlayers[slot].player;
        if (ball == nullptr || fielder == nullptr) {
            continue;
        }
        // handVertices is a shared buffer that is filled anew for each fielder, so the vertex must
        // be used before the next turn of the loop.
        const std::size_t found =
            GetVerticesOfBoneId(fielder, player_figures::fielder_bone::kCatchingHand, handVertices);
        // The vertex is read only if that many were found; otherwise the ball keeps its last
        // place.
        if (found > player_figures::kBallInHandVertex) {
            ball->SetTranslation(handVertices[player_figures::kBallInHandVertex]);
        }
        ball->Update(kBallInHandSettleMs, true);
    }
    Model* shown = nullptr;
    const bool throwing = ballPhysics->throwInFlight;
    // The keeper comes first, then a catcher who has not thrown yet, then the fielder who gathers
    // the ball.
    if (wicketKeeping != nullptr && wicketKeeping->ballWithKeeper) {
        shown = BallInHandOf(kKeeperSlot);
    } else if (aiFielding != nullptr && aiFielding->caught && !throwing && aiFielding->catcher >= 0) {
        shown = BallInHandOf(static_cast<std::size_t>(aiFielding->catcher));
    } else if (aiFielding != nullptr) {
        // The free ball is drawn until the interception time, during a throw, and as long as the
        // pickup has not started. After that the chosen fielder holds it.
        const bool beforeIntercept = aiFielding->elapsedMs < aiFielding->interceptTime;
        if (beforeIntercept || throwing || !aiFielding->pickupStarted) {
            ballPhysics->RenderBall();
            return;
        }
        shown = BallInHandOf(aiFielding->chosenFielder);
    } else {
        ballPhysics->RenderBall();
        return;
    }
    // Nothing is drawn if the holder's slot has no spare ball.
    if (shown != nullptr) {
        renderer.Render(shown, true);
    }
}

void CGamePlayModule::FieldingPageRender() {
    if (engine == nullptr || engine->renderer == nullptr || commonData == nullptr) {
        return;
    }
    // Under the tip the whole scene is left out, because the 2D pass covers the screen with its
    // backdrop. A replay is drawn even with the flag set.
    if (commonData->takeRunTipShowing != 0 && replayActive == 0) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    // Sets the normal culling for the frame; DrawFieldingSide changes it for a mirrored bowler and
    // returns it to this value.
    renderer.frontFaceCulling = false;
    if (stadiumObject != nullptr) {
        stadiumObject->RenderStadium(engine);
    }
    DrawRunningNonStriker(renderer);
    DrawStriker(renderer);
    DrawShadow(renderer, Striker(), kBatsmanShadow.first, kBatsmanShadow.second);
    if (stumps != nullptr) {
        renderer.Render(stumps.get(), true);
    }
    DrawFieldingSide(renderer);
    DrawBallInPlay(renderer);
    if (umpire != nullptr) {
        umpire->scale = {kFixedOne, kFixedOne, kFixedOne};
        renderer.Render(umpire.get(), true);
        DrawShadow(renderer, umpire.get(), kUmpireShadow.first, kUmpireShadow.second);
    }
}

// Serves both the spots camera view and a replay, so the two show the same banner and Skip button.
void CGamePlayModule::DrawReplayBannerAndSkip() {
    Draw(match_pictures::ImageAt(commonData, buttonSheetImageId), hud_sprites::kReplayBanner, kReplayBannerX,
         kReplayBannerY);
    RenderSkipButton(kSkipX, kSkipY);
    CFont::DrawText(commonData->GetFont(kDetailFont), "Skip", kSkipX, kSkipY, false);
}

// The cases are tested in order and each returns: the spots view, the tip, a replay. The playing
// HUD is drawn when none of them holds.
void CGamePlayModule::FieldingPageRender2d() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    const CCameraManager* cameras = commonData->cameraManager.get();
    if (cameras != nullptr && cameras->currentView == kViewSpots) {
        DrawReplayBannerAndSkip();
        return;
    }
    if (commonData->takeRunTipShowing != 0 && replayActive == 0) {
        DrawTakeRunTip(*this);
        return;
    }
    if (replayActive != 0) {
        DrawReplayBannerAndSkip();
        // A release still set after the replay's HUD is drawn is dropped here, so it cannot carry
        // over and skip something later.
        skipReleased = 0;
        return;
    }
    if (userSideBowling == 0) {
        LargeLayout() ? RenderBattingBar() : RenderBattingBarIphone();
    }
    RenderFieldSettings();
    ShowFielderNameBarIphone();
    RenderBatsmanRunningHud();
    // The buttons are for a person who bats: the user's side is batting, or two people share the
    // device and the batting side is played by one of them.
    if (userSideBowling == 0 || commonData->passAndPlay != 0) {
        DrawRunButtons(*this);
    }
    // Drawn last so that the effects lie over the rest of the HUD.
    RenderEffects();
}
