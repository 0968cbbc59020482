// Page 8: the umpire's signal, and what follows it.

#include <array>
#include <limits>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SkipButton.h"

namespace {

// The umpire's clip of each signal code (0 and 6 have none).
constexpr std::array<const char*, 10> kSignalClips{nullptr,
                                                   "umpire_four.a3d",
                                                   "umpire_six.a3d",
                                                   "umpire_out.a3d",
                                                   "umpire_not_out.a3d",
                                                   "umpire_third_umpire_required.a3d",
                                                   nullptr,
                                                   "umpire_wide_ball.a3d",
                                                   "umpire_no_ball.a3d",
                                                   "umpire_frehit_with_runout.a3d"};
constexpr const char* kUmpireAlertClip = "umpire_alert.a3d";
// The signal is over this long before the umpire's clip ends.
constexpr std::int32_t kSignalTailMs = 300;
constexpr std::uint8_t kFont = 1;

// The umpire's name strip, the name and the Skip button, small and large layout.
struct UmpireStrip {
    // The first four values are the cut taken from the button sheet, then the size it is drawn at,
    // then a drop in pixels below the strip's row. The large layout stretches a 100 pixel high cut
    // to 114.
    int sx, sy, sw, sh, w, h, offsetY;
    int nameX, nameY, titleX, titleY;
    int skipX, skipY, skipTextX, skipTextY;
};
constexpr UmpireStrip kSmallStrip{3, 314, 256, 50, 256, 50, 2, 71, 265, 100, 286, 417, 300, 417, 300};
constexpr UmpireStrip kLargeStrip{508, 335, 512, 100, 512, 114, 5, 194, 631, 218, 675, 868, 705, 917, 720};
constexpr int kStripTopPercent = 79;
constexpr const char* kUmpireName = "R. ASHDOWN";

}  // namespace

// Runs once per entry to the state. The signal code indexes both the clip table and the camera
// path table, each checked against its own size, so a code without a clip or path leaves the
// umpire or the camera on what it had.
void CGamePlayModule::StartUmpireSignal() {
    sceneTime = 0;
    CCameraManager* cameras = commonData->cameraManager.get();
    if (cameras != nullptr) {
        // The path view is chosen before the signal's path is enabled on the cinematic camera
        // below.
        cameras->SetCameraView(kViewPath);
    }
    CinematicCamera* cinematic = cameras != nullptr ? cameras->cinematicCamera() : nullptr;
    const std::size_t signal = umpireSignal;
    const char* clip = signal < kSignalClips.size() ? kSignalClips[signal] : nullptr;
    const char* path =
        signal < camera_paths::kUmpireSignals.size() ? camera_paths::kUmpireSignals[signal] : nullptr;
    if (clip != nullptr && umpire != nullptr) {
        umpire->EnableAnimation(clip, true);
    }
    if (path != nullptr && cinematic != nullptr) {
        cinematic->EnableAnimation(path);
        // Reset follows EnableAnimation so that the new path is played from its start.
        cinematic->Reset();
    }
    if (signal == kSignalThirdUmpire && commonData->soundOn != 0 && commonData->gameSound != nullptr &&
        delivery.crowdCheerPlayed == 0) {
        // The flag is kept with the delivery, so while it stands another third-umpire signal does
        // not cheer again.
        delivery.crowdCheerPlayed = 1;
        commonData->gameSound->PlaySoundCrowdCheer();
    }
    if (umpire != nullptr) {
        // The umpire is put back at the origin without rotation, whatever an earlier scene did
        // with the puppet.
        umpire->SetRotation(0, 0, 0);
        umpire->SetTranslation(Vector3{});
    }
    if (cinematic != nullptr) {
        // The camera makes its move once and does not start over if the signal outlasts it.
        cinematic->SetLooping(false);
    }
}

// Asked only for a no-ball that went for four or six. With the innings made up for a missing
// scorecard, the target is the largest integer, so the runs test cannot refuse the replay there.
bool CGamePlayModule::ReplayAllowed(const InningsView& innings) const {
    const bool passAndPlay = commonData->passAndPlay != 0;
    return !passAndPlay && innings.over != innings.oversPerInnings && !innings.inningsComplete &&
           innings.runs < innings.target && innings.ballOfOver != kLastBallOfOver;
}

// Goes on to the next-ball state whether or not a replay is wanted. The flag is handed to bowling,
// batting and fielding in both cases, so a false also clears one left from an earlier replay.
void CGamePlayModule::StartReplay(bool wanted) {
    replayActive = 0;
    if (wanted) {
        replayActive = 1;
        ResetReplay();
    }
    const bool replaying = replayActive != 0;
    if (bowling != nullptr) {
        bowling->replaying = replaying;
    }
    if (batting != nullptr) {
        batting->replaying = replaying;
    }
    if (aiFielding != nullptr) {
        aiFielding->replaying = replaying;
    }
    replayStarting = 1;
    SetNewState(STATE_NEXT_BALL, 0);
}

// Chooses the state that follows the signal just shown. The scorecard does not yet hold this
// delivery, so the tests below add its runs themselves before comparing with the target.
void CGamePlayModule::EndUmpireSignal() {
    sceneTime = 0;
    if (umpire != nullptr) {
        umpire->EnableAnimation(kUmpireAlertClip, true);
        // An update of zero milliseconds poses the umpire in the alert clip at once, without
        // moving it on.
        umpire->Update(0, true);
    }
    // Without a scorecard the innings has just begun and has no target.
    InningsView innings = CurrentInnings().value_or(InningsView{});
    if (!CurrentInnings().has_value()) {
        // No sum of runs reaches this target, so none of the chase tests below can end the
        // innings.
        innings.target = std::numeric_limits<std::int32_t>::max();
        innings.oversPerInnings = commonData->overs;
    }
    const bool noBall = bowling != nullptr && bowling->noBall;
    // The second signal owed to a no-ball, shown after the boundary or wicket signal: the no-ball
    // in one-day mode, otherwise the free hit.
    const std::uint8_t extraSignal = commonData->oneDayMode != 0 ? kSignalNoBall : kSignalFreeHit;
    const bool four = ballPhysics != nullptr && ballPhysics->four;
    const bool six = ballPhysics != nullptr && ballPhysics->six;
    switch (umpireSignal) {
        case kSignalFreeHit:
            SetNewState(STATE_NEXT_BALL, 0);
            if (aiFielding != nullptr) {
                aiFielding->freeHit = true;
            }
            break;
        case kSignalNotOut:
            SetNewState(STATE_NEXT_BALL, 0);
            if (ballPhysics != nullptr) {
                // The appeal was turned down, so the hit on the body is cleared and not left for a
                // later decision.
                ballPhysics->bodyHit = false;
            }
            break;
        case kSignalThirdUmpire:
            SetNewState(STATE_THIRD_UMPIRE, 0);
            break;
        case kSignalOut:
            // A wicket that ends play has no walk-off and no second signal, which is why this test
            // stands before the no-ball one. With a target of 150, 148 on the card and 2 completed
            // before the run out, 150 is reached and play goes straight on. Nine down means that
            // this is the tenth wicket.
            if ((outType == kOutRunOut && innings.runs + RunsThisBall() >= innings.target) ||
                innings.wicketsDown == 9) {
                SetNewState(STATE_NEXT_BALL, 0);
            } else if (noBall) {
                SetNewState(STATE_UMPIRE_SIGNAL, extraSignal);
            } else {
                SetNewState(STATE_BATSMAN_WALK_OFF, 0);
            }
            break;
        case kSignalWide:
            SetNewState(STATE_NEXT_BALL, 0);
            break;
        case kSignalNoBall:
            if (commonData->cameraManager != nullptr) {
                commonData->cameraManager->SetCameraView(kViewBowlersEnd);
            }
            // A boundary off a no-ball arrives here after its own signal, so the replay put off
            // there is started now. For any other no-ball the argument is false and the call just
            // leads to the next ball.
            StartReplay((four || six) && ReplayAllowed(innings));
            break;
        case kSignalFour:
        case kSignalSix: {
            if (replayActive != 0) {
                break;
            }
            const std::int32_t boundary = umpireSignal == kSignalSix ? 6 : 4;
            // A no-ball is worth one run more than the boundary. With 195 on the card and a target
            // of 200, a four gives only 199, but off a no-ball it gives 200 and the chase is done.
            const bool chaseDone = innings.runs + boundary >= innings.target ||
                                   (noBall && innings.runs + boundary + 1 >= innings.target);
            // A no-ball is never the last ball of an over: its signal, and with it the free hit,
            // follows unless the chase is over.
            const bool overDone = !noBall && innings.ballOfOver == kLastBallOfOver;
            if (chaseDone || overDone) {
                SetNewState(STATE_NEXT_BALL, 0);
            } else if (noBall) {
                SetNewState(STATE_UMPIRE_SIGNAL, extraSignal);
            } else {
                // The end of the chase and of the over were ruled out above, so only pass-and-play
                // is tested here.
                StartReplay(commonData->passAndPlay == 0);
            }
            break;
        }
        default:
            // A code without a case of its own still leads on, so the match cannot stay on this
            // page.
            SetNewState(STATE_NEXT_BALL, 0);
            break;
    }
}

// Each frame starts the signal if the state is new, moves the umpire on, then decides whether the
// signal is over. The clip has to be enabled before its times are read, so the first-entry step
// comes first.
void CGamePlayModule::UmpirePageUpdate() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (umpire != nullptr) {
        umpire->SetAnimationMode(1);
    }
    if (stateFirstEntry[STATE_UMPIRE_SIGNAL] != 0) {
        stateFirstEntry[STATE_UMPIRE_SIGNAL] = 0;
        StartUmpireSignal();
    }
    if (umpire != nullptr) {
        umpire->Update(engine->frameDeltaMs, true);
    }
    sceneTime += engine->frameDeltaMs;
    // A clip of 2000 ms counts as over from 1700 ms. Without an umpire this is false, and the page
    // ends in its first frame instead of waiting for a clip that cannot play.
    const bool signalling = umpire != nullptr && umpire->GetAccumTime(kAnimationBone, 0) <
                                                     umpire->GetTotalTime(kAnimationBone, 0) - kSignalTailMs;
    if (!signalling || IsSkipPressed(services, skipReleased)) {
        EndUmpireSignal();
    }
    if (commonData->cameraManager != nullptr) {
        // Runs after the decision above, so the manager already has a view that EndUmpireSignal
        // may have set.
        commonData->cameraManager->Update();
    }
}

void CGamePlayModule::UmpirePageRender() {
    if (engine == nullptr || engine->renderer == nullptr) {
        return;
    }
    if (stadiumObject != nullptr) {
        stadiumObject->RenderStadium(engine);
    }
    if (umpire != nullptr) {
        engine->renderer->Render(umpire.get(), true);
    }
}

void CGamePlayModule::UmpirePageRender2d() {
    if (commonData == nullptr) {
        return;
    }
    const UmpireStrip& strip = LargeLayout() ? kLargeStrip : kSmallStrip;
    C2DImage* sheet = commonData->imageManager != nullptr
                          ? commonData->imageManager->GetImageAt(buttonSheetImageId)
                          : nullptr;
    if (sheet != nullptr) {
        // The strip's row is given as a percentage of the screen, with the layout's pixel offset
        // added.
        sheet->RenderScale(commonData->GetX(0), commonData->GetY(kStripTopPercent) + strip.offsetY, strip.sx,
                           strip.sy, strip.sw, strip.sh, strip.w, strip.h);
    }
    CFont* font = commonData->GetFont(kFont);
    CFont::DrawText(font, kUmpireName, strip.nameX, strip.nameY, false);
    CFont::DrawText(font, "Umpire", strip.titleX, strip.titleY, false);
    RenderSkipButton(strip.skipX, strip.skipY);
    CFont::DrawText(font, "Skip", strip.skipTextX, strip.skipTextY, false);
    // A release stands until a frame is drawn and is then dropped, so it cannot skip a later scene
    // as well.
    skipReleased = 0;
    RenderEffects();
}
