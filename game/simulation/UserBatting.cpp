/*
 * Bats for the human player, one delivery at a time. ResetBatting prepares the delivery, then
 * Update follows the match state: stepping across and lofting during the run-up, then a live or a
 * replayed stroke once the ball is delivered. A live stroke goes from finger movement to swipe
 * class, clip and needle strength, and leaves its result in `record`. A replay reads `record` back
 * instead of judging the input again, so whatever changes the outcome of a stroke has to be stored
 * there.
 */
#include "game/simulation/UserBatting.h"

#include <cmath>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/ButtonPressBlock.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/EdgeButton.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimMath.h"
#include "game/simulation/SimulationClips.h"

namespace {

// Both x and z start from this value and are scaled by the shot's power; the direction is kept
// apart in shotDirection.
constexpr Fixed kBaseShotSpeed = 117964800;  // 1800.0
constexpr Fixed kDefenceSpeed = -13107200;   // -200.0
constexpr std::int32_t kDefenceLaunch = 2;
constexpr std::int32_t kHoldBeforeShotMs = 100;
constexpr Fixed kShortLength = 400000;  // 6.1 m
constexpr std::int32_t kLoftButton = 2;
// About 0.92 m a second; a 33 ms frame moves the batsman 1980 raw units, or 0.03 m.
constexpr Fixed kStepPerMs = 60;
constexpr Fixed kStepLimitLeft = 65536;
constexpr Fixed kStepLimitRight = -102535;
constexpr Vector3 kLeftHandGuard{32384, 0, 716384};
constexpr Vector3 kRightHandGuard{-21384, 0, 716384};
constexpr Vector3 kNonStrikerGuard{-88473, 0, -807328};

constexpr TouchBox kLoftSmall{0, 137, 50, 187};
constexpr TouchBox kLoftLarge{0, 310, 110, 410};

// Lofted is the button's "on" face.
constexpr EdgeButtonFaces kShotFaces{hud_sprites::kLoftedShot, hud_sprites::kGroundedShot,
                                     hud_sprites::large::kLoftedShot, hud_sprites::large::kGroundedShot};

bool FingerOn(const Game& game) {
    return game.touchPhase == kTouchPhaseDown || game.touchPhase == kTouchPhaseMoved;
}

}  // namespace

UserBatting::UserBatting(MatchServices* ownerIn, CricketAISimulation* simulationIn)
    : Batting(ownerIn), simulation(simulationIn) {}

// Without an engine the frame lasts 0 ms, so the clocks stand still.
std::int32_t UserBatting::FrameMs() const {
    const Engine* engine = owner != nullptr ? owner->engine() : nullptr;
    return engine != nullptr ? engine->frameDeltaMs : 0;
}

bool UserBatting::SmallLayout() const {
    Engine* engine = owner != nullptr ? owner->engine() : nullptr;
    return engine == nullptr || engine->GetDeviceId() != 0;
}

// Leaves `record` and storedStrikerPosition alone, because a replay of the last stroke still needs
// them. holdTime and `wide` are cleared in the run-up state instead.
void UserBatting::ResetBatting() {
    if (owner == nullptr) return;
    FigureAnimator& figures = owner->figures();
    if (puppet != nullptr) puppet->forward = Vector3{0, 0, -kFixedOne};
    if (nonStriker != nullptr) nonStriker->forward = Vector3{0, 0, kFixedOne};
    shotId = -1;
    awaitingFirstTouch = 1;
    shotName.clear();
    lofted = false;
    swipeAllowed = true;
    shotDirection.x = shotDirection.z = 0;
    shotSpeed.x = shotSpeed.z = 0;
    deliveryClock = 0;
    clockRunning = true;
    leftHanded = owner->StrikerLeftHanded();
    if (puppet != nullptr) {
        figures.Play(puppet, clips::kBatsmanAlert2, true);
        puppet->SetRotation(kDegrees180, 0, 0);
        // A left-hander is the same figure mirrored in x, so one set of clips serves both hands.
        puppet->scale = Vector3{leftHanded ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
        puppet->translation = leftHanded ? kLeftHandGuard : kRightHandGuard;
        figures.Update(puppet, FrameMs());
    }
    if (nonStriker != nullptr) {
        figures.Play(nonStriker, clips::kNonStrikerAlert, true);
        nonStriker->SetRotation(0, 0, 0);
        nonStriker->translation = kNonStrikerGuard;
        figures.Update(nonStriker, 0);
    }
    timingClass = -1;
    timingNeedle = 0;
    timeSinceRelease = 0;
    animationStarted = false;
    ResetRunning();
}

void UserBatting::Update() {
    if (owner == nullptr) return;
    leftHanded = owner->StrikerLeftHanded();
    liveBattingFrame = 0;
    meterArmed = 0;
    // Puts the striker back where the live delivery last left him, since a replay takes no
    // stepping input.
    if (replaying && puppet != nullptr) puppet->translation = storedStrikerPosition;
    const std::int32_t state = owner->CurrentState();
    if (state == sim::kStateRunUp) {
        animationStarted = false;
        IsLoftedOn();
        if (!replaying) MoveBatsman();
        // meterArmed was zeroed above, so meterArmed2 decides: it stays set after the first run-up
        // frame, and meterArmed is up for that one frame only until meterArmed2 is cleared.
        if (meterArmed == 0 && meterArmed2 == 0) meterArmed = meterArmed2 = 1;
        holdTime = 0;
        wide = false;
        return;
    }
    if (state != sim::kStateBallDelivered) return;
    IsLoftedOn();
    // Marks only the frame in which the stroke is timed; LiveDelivery may set it again below.
    shotTimed = 0;
    if (replaying) {
        ReplayDelivery();
    } else {
        LiveDelivery();
    }
}

void UserBatting::LiveDelivery() {
    liveBattingFrame = 1;
    ICommonModuleDataBase* data = owner->commonData();
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game != nullptr) {
        // The first touch of the delivery becomes the fixed origin of the swipe; later frames only
        // move its end point.
        if (FingerOn(*game) && awaitingFirstTouch != 0) {
            swipeStartX = game->touchX;
            swipeStartY = game->touchY;
            awaitingFirstTouch = 0;
        }
        touchX = game->touchX;
        touchY = game->touchY;
    }
    if (awaitingFirstTouch == 0 && swipeAllowed) {
        // Start minus current point, because world +x is screen left and touch y grows downwards.
        // A finger going from (200, 160) to (260, 160) gives x = -60, which normalises to -1.0 and
        // reads as kSwipeRight.
        shotDirection = Vector3{(swipeStartX - touchX) * kFixedOne, 0, (swipeStartY - touchY) * kFixedOne};
        shotDirection.Normalizex();
        record.directionX = shotDirection.x;
        record.directionZ = shotDirection.z;
    }
    if (clockRunning) deliveryClock += FrameMs();
    // GetTimingAndShotPlayed clears swipeAllowed in the frame that picks the clip, so the strength
    // is calculated once, in that same frame. The loft setting is frozen in the record at that
    // moment too.
    if (swipeAllowed) {
        record.lofted = lofted;
        GetTimingAndShotPlayed();
        if (!shotName.empty()) {
            if (SmallLayout()) {
                CalculateShotTimingIphone();
            } else {
                CalculateShotTimingIpad();
            }
        }
    }
    BatsmanAdjustXDist(shotName);
    if (puppet != nullptr) storedStrikerPosition = puppet->translation;
}

void UserBatting::ReplayDelivery() {
    const std::int32_t frameMs = FrameMs();
    // Scales the recorded rate to the current frame, so the stroke keeps its speed at another
    // frame rate: ratio 1.5 in a 33 ms frame gives 49.5, rounded to 50.
    animationTime = static_cast<std::int32_t>(
        std::lround(static_cast<double>(frameMs) * static_cast<double>(record.animationSpeedRatio)));
    if (clockRunning) {
        deliveryClock += frameMs;
        // Starts on the first frame that reaches the recorded time, which can be slightly late.
        // Stopping the clock keeps the clip from being restarted on later frames.
        if (deliveryClock >= record.startMs) {
            shotName = replayShotName;
            clockRunning = false;
            animationStarted = true;
            owner->figures().Play(puppet, shotName, false);
            owner->figures().Update(puppet, animationTime);
            lofted = record.lofted;
            shotSpeed = Vector3{record.speedX, record.launch, record.speedZ};
            shotDirection.x = record.directionX;
            shotDirection.z = record.directionZ;
            shotId = record.shotId;
        }
    }
    BatsmanAdjustXDist(shotName);
}

// The eight flags are ignored; the class comes from shotDirection alone, normalised in a copy.
KEY_CONVERSION_STATES UserBatting::GetKeyConversionState(bool, bool, bool, bool, bool, bool, bool,
                                                         bool) const {
    Vector3 direction = shotDirection;
    direction.Normalizex();
    return SwipeClass(direction.x, direction.z);
}

void UserBatting::GetTimingAndShotPlayed() {
    const KEY_CONVERSION_STATES swipe =
        GetKeyConversionState(false, false, false, false, false, false, false, false);
    if (swipe != kSwipeNone) {
        // Counts only frames that have a direction, and a frame without one does not reset it. At
        // 33 ms a frame the total goes 33, 66, 99, 132, so the shot is picked on the fourth.
        holdTime += FrameMs();
        if (holdTime > kHoldBeforeShotMs) {
            swipeAllowed = false;
            AssignBattingAnimation(swipe, leftHanded);
            LOGD(" X: %d, Z: %d               ", static_cast<int>(shotDirection.x),
                 static_cast<int>(shotDirection.z));
        }
    }
    // Restores the base speed on each frame before the pick, because ApplyStrength multiplies
    // these values in place.
    shotSpeed.x = kBaseShotSpeed;
    shotSpeed.z = kBaseShotSpeed;
    if (!replaying) {
        // Copied after AssignBattingAnimation, so the replay gets the medium-pace clip if one was
        // substituted.
        replayShotName = shotName;
        record.shotId = shotId;
        record.speedX = shotSpeed.x;
        record.speedZ = shotSpeed.z;
    }
    shotDirection.Normalizex();
}

void UserBatting::AssignBattingAnimation(KEY_CONVERSION_STATES swipe, bool leftHand) {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    // In pass-and-play the other player bowled this ball: its length is his aim, not the computer's.
    const bool passAndPlay = data != nullptr && data->passAndPlay != 0;
    // Without a simulation the length is 0, which counts as short.
    Fixed lengthZ = simulation != nullptr ? simulation->lastMarker.z : 0;
    if (passAndPlay && bowler != nullptr) lengthZ = bowler->aim.z;
    if (const char* shot = ShotForSwipe(swipe, leftHand, lengthZ < kShortLength)) shotName = shot;
    // A slower ball, or a missing simulation, swaps these two shots for their medium versions; the
    // others keep their clip.
    if (simulation == nullptr || simulation->lastSpeed <= 16) {
        if (shotName == clips::kSquareCut) shotName = clips::kSquareCutMedium;
        if (shotName == clips::kPull) shotName = clips::kPullMedium;
    }
}

void UserBatting::ApplyStrength(const ShotStrength& strength) {
    timingClass = strength.timingClass;
    shotPower = strength.power;
    shotLift = strength.lift;
    if (shotName == clips::kDefence) {
        shotSpeed.x = 0;
        // The vertical part is in whole metres per second, unlike the 16.16 x and z.
        shotSpeed.y = kDefenceLaunch;
        // The defensive shot ignores the swipe's base speed: power 40000 gives about -122.0 along
        // z.
        shotSpeed.z = sim::fx(shotPower, kDefenceSpeed);
    } else {
        // With the top power of 90000, the base 1800.0 becomes about 2471.9.
        shotSpeed.x = sim::fx(shotSpeed.x, shotPower);
        shotSpeed.z = sim::fx(shotSpeed.z, shotPower);
        shotSpeed.y = strength.launch;
    }
    // Overwrites the unscaled speeds that GetTimingAndShotPlayed stored, so the replay gets the
    // final ones.
    record.speedX = shotSpeed.x;
    record.speedZ = shotSpeed.z;
    record.launch = shotSpeed.y;
    AsssignAndPlayAnimation();
    timeSinceRelease = 0;
    // On a wide the clip still plays, but the stroke does not count as played.
    shotPlayed = !wide;
}

void UserBatting::CalculateShotTimingIphone() {
    // The replay starts its clip when its own clock reaches this time.
    record.startMs = deliveryClock;
    shotTimed = 1;
    const bool easy = simulation != nullptr && simulation->difficulty == 0;
    ApplyStrength(SmallLayoutShot(timingNeedle, batsmanRating, easy));
}

void UserBatting::CalculateShotTimingIpad() {
    record.startMs = deliveryClock;
    shotTimed = 1;
    const bool easy = simulation != nullptr && simulation->difficulty == 0;
    ApplyStrength(LargeLayoutShot(timingNeedle, batsmanRating, easy));
}

// Stores the clip's rate relative to the frame rather than as milliseconds: 50 ms of clip in a 33
// ms frame is about 1.52, which a 16 ms replay frame turns into 24 ms.
void UserBatting::AsssignAndPlayAnimation() {
    const std::int32_t frameMs = FrameMs();
    owner->figures().Play(puppet, shotName, false);
    owner->figures().Update(puppet, frameMs);
    animationTime = DetermineAnimationSpeed();
    animationStarted = true;
    // Without a frame time there is no rate to keep; the replay then plays at the frame's own speed.
    record.animationSpeedRatio =
        frameMs != 0 ? static_cast<float>(animationTime) / static_cast<float>(frameMs) : 1.0f;
}

void UserBatting::IsLoftedOn() {
    ICommonModuleDataBase* data = owner->commonData();
    Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) return;
    const bool small = SmallLayout();
    const TouchBox& box = small ? kLoftSmall : kLoftLarge;
    const std::int32_t w = small ? 43 : 70;
    const std::int32_t h = small ? 39 : 63;
    ButtonPressBlock& block = owner->pressBlock();
    if (FingerOn(*game) && box.Holds(game->touchX, game->touchY)) block.StartPress(kLoftButton, w, h);
    // The release is tested at touchStartX and touchStartY, not at the current point, and each one
    // flips the setting.
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 &&
        box.Holds(game->touchStartX, game->touchStartY)) {
        if (data->soundOn != 0 && data->gameSound) data->gameSound->PlayButtonClickSound();
        lofted = !lofted;
    }
    if (block.pressed != 0 && block.pulseRunning == 0) block.Rest(w, h);
}

void UserBatting::MoveBatsman() {
    ICommonModuleDataBase* data = owner->commonData();
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr || puppet == nullptr || !FingerOn(*game)) return;
    const std::int32_t x = game->touchX;
    const std::int32_t y = game->touchY;
    // The touch area reaches 40 pixels beyond the button on each side.
    const bool rowHit = y > data->GetY(37) - 40 && y < data->GetY(45) + 40;
    const std::int32_t step = kStepPerMs * FrameMs();
    // The left button raises x because world +x is screen left. The limit is tested before the
    // step, so the batsman can pass it by up to one frame's movement.
    if (rowHit && x > data->GetX(19) - 40 && x < data->GetX(25) + 40 &&
        puppet->translation.x < kStepLimitLeft) {
        puppet->translation.x = WrapAdd(puppet->translation.x, step);
    } else if (rowHit && x > data->GetX(75) - 40 && x < data->GetX(81) + 40 &&
               puppet->translation.x >= kStepLimitRight) {
        puppet->translation.x = WrapSub(puppet->translation.x, step);
    }
}

void UserBatting::Render() {
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    if (data == nullptr || !data->imageManager) return;
    // In pass-and-play the button is drawn only during the batsman's turn.
    if (data->passAndPlay != 0 && data->passAndPlayState.passPlayStepFlags.batsmansTurn == 0) return;
    C2DImage* sheet = data->imageManager->GetImageAt(imageIds[kMatchButtonSheetImage]);
    if (sheet == nullptr) return;
    const ButtonPressBlock& block = owner->pressBlock();
    // The press block is shared with other buttons, so the selected id must match before this one
    // is drawn as pressed.
    const bool pressed = block.pressed != 0 && block.selected == kLoftButton;
    DrawEdgeButton(*sheet, *data, kShotFaces, SmallLayout(), lofted, pressed,
                   static_cast<std::int32_t>(block.scale));
}
