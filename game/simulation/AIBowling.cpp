/*
 * Runs one computer delivery, driven by `Update` once per frame. A fresh press of the continue key
 * starts the run-up, a later frame picks the pitching spot, and the run-up clip's own time then
 * decides when the swing is drawn, the meter runs and the ball leaves the hand. Live deliveries
 * store their aim, swing, speed and meter target, and a replay reads them back instead of the new
 * draws. `ResetBowling` has to come between deliveries, because the code here does not clear
 * `meterDone` or `noBall` anywhere else.
 */
#include "game/simulation/AIBowling.h"

#include <array>
#include <cmath>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ImageManager.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/BowlingHud.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/RunUpStyles.h"

namespace {

// A drawn speed below 7 is replaced by 11, not raised to 7, so 6 bowls faster than 7 does.
constexpr std::int32_t kSlowestDrawnSpeed = 7;
constexpr float kSpeedInPlaceOfSlow = 11.0f;
constexpr float kNoBallSmall = 14.0f;
constexpr float kNoBallLarge = 18.0f;
constexpr std::int32_t kMeterFull = 1500;
constexpr std::int32_t kMeterStep = 70;
constexpr std::int32_t kMeterFullLarge = 2100;
// 16384 is 0.25 in 16.16. The shift applies only while the spot is inside the limit of 25000,
// about 0.38, on the side it moves towards.
constexpr Fixed kSpotShift = 16384;
constexpr Fixed kSpotShiftLimit = 25000;
constexpr Fixed kAimHeight = 32768;
constexpr Vector3 kLeftArmMark{131072, 0, 0};
constexpr Fixed kLegSpinStep = 43000;
constexpr Fixed kOffSpinStep = 15164;

struct PresetChange {
    std::int32_t balls;
    std::int32_t preset;
};
// Keys are deliveries already bowled, six apart from 0 to 120, matched exactly. A count between
// two keys finds nothing, and that keeps the field unchanged during an over.
constexpr std::array<PresetChange, 21> kOverPresets{
    {{0, 18},  {6, 10},  {12, 17}, {18, 11},  {24, 19},  {30, 11},  {36, 16},
     {42, 13}, {48, 18}, {54, 14}, {60, 10},  {66, 1},   {72, 19},  {78, 3},
     {84, 15}, {90, 16}, {96, 17}, {102, 10}, {108, 12}, {114, 14}, {120, 11}}};

namespace hs = hud_sprites;
namespace bone = player_figures::fielder_bone;

// The large layout cuts the small sheet's meter frame and dial, and the large sheet's fill.
const BowlingHudLayout kLargeHud{
    {40, 619, hs::kMeterFrame},
    {1, 580, hs::kSwingDial},
    {{{45, 721, hs::kSwingNeedles[0]},
      {43, 666, hs::kSwingNeedles[1]},
      {72, 629, hs::kSwingNeedles[2]},
      {84, 665, hs::kSwingNeedles[3]},
      {91, 723, hs::kSwingNeedles[4]}}},
    {2, 580, hs::large::kMeterFill},
};

}  // namespace

AIBowling::AIBowling(MatchServices* ownerIn, CricketAISimulation* simulation)
    : Bowling(ownerIn), aiSimulation(simulation) {}

// Clears the state of one delivery but leaves `replayAim`, `replaySwing`, `replaySpeed` and
// `replayMeterTarget` alone, since a replay after the reset still needs them.
void AIBowling::ResetBowling() {
    meterValue = 0;
    meterRunning = false;
    meterDone = false;
    meterTarget = 0;
    meterStarted = false;
    meterPosition = 0;
    speed = 0;
    noBall = false;
    swingType = kStraightSwing;
    leftArm = LeftArmBowler();
    PoseAtRunUpStart();
    runUpActive = false;
    firstNoBallFlag = true;
}

void AIBowling::Update() {
    if (owner == nullptr) return;
    // The state is read once, before `StartRunUp` can change it. On the frame of the press it is
    // therefore still the waiting state, and `RunUp` and the meter first run one frame later.
    const std::int32_t state = owner->CurrentState();
    // The pitching spot is drawn on the frame after the run-up starts, never on the same one.
    bool runUpStarted = false;
    if (state == sim::kStateNextDelivery || state == sim::kStateReplay) {
        Engine* engine = owner->engine();
        ICommonModuleDataBase* data = owner->commonData();
        const bool down = engine != nullptr && engine->inputManager != nullptr &&
                          engine->inputManager->GetKeyState(kKeyContinue) != 0;
        if (data != nullptr) {
            // The key must be seen up while waiting before a press counts, so a key still held
            // from earlier cannot start the run-up.
            if (!down) {
                data->handOff.bowlerTapArmed = 1;
            } else if (data->handOff.bowlerTapArmed != 0) {
                StartRunUp();
                runUpStarted = true;
            }
        }
    }
    if (markerPending && !runUpStarted) ChooseSpot();
    AdvanceRunUp();
    if (state == sim::kStateRunUp) {
        RunUp();
        StepSpeedMeter();
    }
}

// Called only after `Update` has checked `commonData()`, which is used here without a further
// check.
void AIBowling::StartRunUp() {
    ICommonModuleDataBase* data = owner->commonData();
    FigureAnimator& figures = owner->figures();
    data->handOff.bowlerTapArmed = 0;
    owner->SetNewState(sim::kStateRunUp, 0);
    const std::int32_t style = Style();
    const RunUpStyle runUp = RunUpOf(style);
    figures.SetMode(puppet, 1);
    if (runUp.clip != nullptr) figures.Play(puppet, runUp.clip, false);
    releaseTime = runUp.releaseMs;
    CCameraManager* cameras = data->cameraManager.get();
    if (replaying) {
        const bool small = SmallLayout();
        figures.SetClipTime(puppet, small ? runUp.replayStartSmall : runUp.replayStartLarge);
        if (cameras != nullptr) cameras->SetCameraView(kViewSpots);
    } else if (cameras != nullptr) {
        cameras->SetCameraView(kViewRunUp);
    }
    if (cameras != nullptr) cameras->Update();
    // One-shot signals: the keeper's crouch code clears its own flag when it has reacted, so each
    // listener needs a separate one.
    runUpStartedForKeeper = true;
    runUpStartedForBatsmen = true;
    released = false;
    data->handOff.ballReleased = 0;
    // `RunUp` consumes the swing request and `ChooseSpot` the marker request, each once per
    // run-up.
    swingPending = true;
    markerPending = true;

    if (replaying) {
        meterTarget = replayMeterTarget;
    } else {
        // Without a simulation the draw is 0 and so becomes 11. A draw of 11 gives a target of 11
        // / 21 * 1500 = 785 and a displayed speed of 132. Draws above 21 are held at the full
        // meter of 1500.
        float drawn = aiSimulation != nullptr ? static_cast<float>(aiSimulation->GetBolwingSpeed(0)) : 0.0f;
        if (drawn < static_cast<float>(kSlowestDrawnSpeed)) drawn = kSpeedInPlaceOfSlow;
        const bool small = SmallLayout();
        // The no-ball is decided by the drawn speed alone, from 14 on the small layout and 18 on
        // the large one, and only for a live delivery.
        if (drawn >= (small ? kNoBallSmall : kNoBallLarge)) noBall = true;
        meterTarget = static_cast<std::int32_t>(drawn / 21.0f * static_cast<float>(kMeterFull));
        if (meterTarget < 100) meterTarget = 200;
        if (meterTarget > kMeterFull) meterTarget = kMeterFull;
        data->handOff.displayedBowlingSpeed = static_cast<std::int32_t>(drawn * 12.0f);
        replayMeterTarget = meterTarget;
    }
    meterStarted = true;
}

void AIBowling::ChooseSpot() {
    Vector3 spot = aiSimulation != nullptr ? aiSimulation->GetBolwingMarkerPosition(0) : Vector3{};
    const bool fixedSpot =
        aiSimulation != nullptr && aiSimulation->bowlingAI && aiSimulation->bowlingAI->LastWasFixedSpot();
    // A spot the bowling AI marks as fixed is used as it is. Otherwise x moves by batsman type:
    // 20000 becomes 36384 for type 0 and 3616 for type 1, while 25000 stays put for type 0.
    if (!fixedSpot && aiSimulation != nullptr) {
        if (aiSimulation->batsmanType == 0 && spot.x < kSpotShiftLimit) spot.x += kSpotShift;
        if (aiSimulation->batsmanType == 1 && spot.x > -kSpotShiftLimit) spot.x -= kSpotShift;
    }
    // The spot has been drawn in a replay as well, but the stored aim takes its place.
    if (replaying) {
        aim = replayAim;
    } else {
        aim = Vector3{spot.x, kAimHeight, spot.z};
        replayAim = aim;
    }
    markerPending = false;
}

// Plays the run-up clip from a fixed mark, with the travel coming from the bones, and moves the
// figure to where the body ended once the clip is over. It depends on `runUpActive`, which
// outlives the run-up state, so the follow-through still plays after the release.
void AIBowling::AdvanceRunUp() {
    if (puppet == nullptr) return;
    FigureAnimator& figures = owner->figures();
    const Engine* engine = owner->engine();
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    const bool leftArmBowler = LeftArmBowler();
    if (runUpActive) {
        puppet->translation = leftArmBowler ? kLeftArmMark : Vector3{};
        figures.Update(puppet, frameMs);
        if (figures.IsOver(puppet)) {
            figures.Play(puppet, clips::kBowlerAlert, false);
            const std::int32_t style = Style();
            const Vector3 root = figures.BonePosition(puppet, bone::kPelvis);
            // A right-arm bowler takes the pelvis position sampled by the last step of this method
            // on an earlier frame. A left-arm bowler uses the pelvis now, with an extra x step of
            // about 0.66 for leg spin or 0.23 for off spin. Any other style stays on the left-arm
            // mark.
            if (!leftArmBowler) {
                puppet->translation = standPosition;
            } else if (style == kStyleFast || style == kStyleMedium) {
                puppet->translation = Vector3{root.x, 0, root.z};
            } else if (style == kStyleLegSpin || style == kStyleLegSpin2) {
                puppet->translation = Vector3{root.x + kLegSpinStep, 0, root.z};
            } else if (style == kStyleOffSpin || style == kStyleOffSpin2) {
                puppet->translation = Vector3{root.x + kOffSpinStep, 0, root.z};
            }
            runUpActive = false;
        }
    }
    if (!figures.IsPlaying(puppet, clips::kFielderAlert))
        standPosition = figures.BonePosition(puppet, bone::kPelvis);
}

void AIBowling::RunUp() {
    if (puppet == nullptr) return;
    FigureAnimator& figures = owner->figures();
    ICommonModuleDataBase* data = owner->commonData();
    runUpActive = true;
    const std::int32_t time = figures.ClipTime(puppet);
    if (time > 3000) threeSecondMark = true;
    // `ballReleased` lets this happen once per run-up.
    if (time >= releaseTime && data != nullptr && data->handOff.ballReleased == 0) {
        // A frame rarely lands exactly on the release time. Setting the clip back and updating by
        // 0 ms poses the figure at that moment, so the hand position read below does not depend on
        // the frame rate.
        figures.SetClipTime(puppet, releaseTime);
        figures.Update(puppet, 0);
        owner->SetNewState(sim::kStateBallDelivered, 0);
        released = true;
        releasePoint = figures.BonePosition(puppet, bone::kBowlingHand);
        data->handOff.ballReleased = 1;
    }
    if (time >= 100 && time <= 200) {
        meterPosition = 0;
        meterRunning = false;
        speed = 0;
        meterValue = 0;
    }
    // A live run-up copies the growing `speed` on each frame of this window. The meter is not
    // started in a replay, so there the stored speed is put back from 2000 ms on.
    if (!replaying) {
        if (time >= 500 && time <= 2300) {
            meterRunning = true;
            replaySpeed = speed;
        }
    } else if (time >= 2000) {
        speed = replaySpeed;
    }
    if (swingPending) {
        swingPending = false;
        if (replaying) {
            swingType = replaySwing;
        } else {
            swingType = aiSimulation != nullptr ? aiSimulation->GetBolwingSwing(0) : kStraightSwing;
            replaySwing = swingType;
        }
    }
}

void AIBowling::StepSpeedMeter() {
    if (!meterRunning || meterDone) return;
    // The delivery's speed is the number of steps taken up to the target. With a target of 785,
    // positions 0, 70 and so on to 770 each add one, giving 12, and position 840 then ends the
    // meter.
    if (meterPosition <= meterTarget) {
        ++speed;
    } else {
        meterDone = true;
    }
    meterPosition += kMeterStep;
    ICommonModuleDataBase* data = owner->commonData();
    const bool small = SmallLayout();
    if (small) {
        // The position check keeps the offset from going below 0: 1499 / 15 is 99. At position 840
        // the offset is 99 - 56 = 43.
        if (meterPosition < kMeterFull) fillOffset = 99 - meterPosition / 15;
        // The product needs 64 bits, as 1500 * 27 * 65536 is already beyond a signed 32-bit value.
        meterValue = static_cast<Fixed>(static_cast<std::int64_t>(meterPosition) * 27 * kFixedOne / 5000);
    } else {
        const std::int32_t shown = data != nullptr ? data->handOff.displayedBowlingSpeed : 0;
        if (meterPosition < kMeterFullLarge) fillOffset = 183 - shown * meterPosition / 2100;
        meterValue = static_cast<Fixed>(static_cast<std::int64_t>(meterPosition) * 27 * kFixedOne / 4000);
    }
    if (data != nullptr) {
        data->handOff.bowlingMeterFill = fillOffset;
        if (data->handOff.displayedBowlingSpeed < 0)
            data->handOff.displayedBowlingSpeed = DeliveryHandOff::kSlowestShownSpeed;
    }
}

void AIBowling::RenderBowlingHud() {
    if (!SmallLayout()) {
        RenderBowlingHudIpad();
    } else {
        RenderBowlingHudIphone();
    }
}

void AIBowling::RenderBowlingHudIphone() {
    C2DImage* image = ButtonSheet();
    if (image == nullptr) return;
    DrawMeterAndDial(image, kSmallBowlingHud, swingType);
    DrawMeterFill(image, kSmallBowlingHud.fill, fillOffset);
    // Clearing the position does not restart the meter, since `StepSpeedMeter` returns first when
    // `meterDone` is set. `fillOffset` is kept, so the final fill stays on screen.
    if (meterDone) meterPosition = 0;
}

void AIBowling::RenderBowlingHudIpad() {
    C2DImage* image = ButtonSheet();
    if (image == nullptr) return;
    DrawMeterAndDial(image, kLargeHud, swingType);
    DrawMeterFill(image, kLargeHud.fill, fillOffset);
    if (meterDone) meterPosition = 0;
}

void AIBowling::ToggleBowlerSide() {
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr || game->touchPhase != kTouchPhaseUp || game->tapped == 0) return;
    const std::int32_t x = data->GetX(1);
    const std::int32_t y = data->GetY(46);
    // Both edges count, so the touch area is 46 by 56 units, placed by its own layout coordinates
    // and not by those of the drawn button.
    if (game->touchX >= x && game->touchX <= x + 45 && game->touchY >= y && game->touchY <= y + 55)
        bowlerSide = !bowlerSide;
}

void AIBowling::RenderBowlerSide() {
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    C2DImage* image = ButtonSheet();
    if (image == nullptr) return;
    const std::int32_t x = data->GetX(0);
    const std::int32_t y = data->GetY(44);
    if (SmallLayout()) {
        image->RenderScale(x, y, bowlerSide ? 80 : 1, bowlerSide ? 3 : 1, 46, 43, 46, 43);
    } else {
        // Only the drawn size grows on the wide screen, to 88 by 82; the source rectangle remains
        // 75 by 69.
        const bool wide = data->screenWidth == kWideScreenWidth;
        image->RenderScale(x, y, bowlerSide ? 80 : 5, 3, 75, 69, wide ? 88 : 74, wide ? 82 : 69);
    }
}

std::int32_t AIBowling::PresetForBalls(std::int32_t balls, std::int32_t current) {
    for (const PresetChange& change : kOverPresets)
        if (change.balls == balls) return change.preset;
    return current;
}

std::int32_t AIBowling::SetFieldingPreset() {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    // Without match data the count is -1, which matches no key and so keeps the present field.
    fieldPreset = PresetForBalls(data != nullptr ? data->totalBallsBowled : -1, fieldPreset);
    return fieldPreset;
}
