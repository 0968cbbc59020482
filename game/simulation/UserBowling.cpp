/*
 * Turns a person's touches into a delivery: a drag places the pitch marker, one tap starts the
 * speed meter, the next stops it, and a later one stops the swing arrow. Update handles these
 * choices before each ball, then starts the run-up, animates it and releases the ball at the
 * moment set by the bowling style. The meter itself advances in the HUD drawing methods, so
 * updating and drawing share the speed, the fill level and the meter flags. ResetBowling must run
 * between deliveries, because a fixed speed and a finished selection block further taps.
 */
#include "game/simulation/UserBowling.h"

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/BowlingHud.h"
#include "game/simulation/ButtonPressBlock.h"
#include "game/simulation/EdgeButton.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/RunUpStyles.h"

namespace {

// A drag here moves the pitch marker. The areas reach down to the bottom of the screen: the marker
// is drawn lower than they first ended for every length but the fullest, so a drag that started
// on the marker itself moved nothing.
constexpr TouchBox kMarkerArea{147, 106, 349, 319};
constexpr TouchBox kMarkerAreaLarge{286, 268, 774, 767};
constexpr TouchBox kSpeedButton{2, 214, 72, 314};
constexpr TouchBox kSpeedButtonLarge{7, 489, 232, 1234};
constexpr TouchBox kDirectionButton{2, 214, 82, 314};
constexpr TouchBox kDirectionButtonLarge{7, 492, 225, 753};
constexpr TouchBox kSideButton{0, 137, 50, 187};
constexpr TouchBox kSideButtonLarge{0, 310, 110, 466};

// Fixed has 16 fraction bits here, since 131072 stands for 2 m: this step is about 0.15 m, the z
// step about 1.04 m.
constexpr Fixed kMarkerStepX = 10000;
constexpr Fixed kMarkerStepZ = 68000;
constexpr Fixed kMarkerLimitX = 61396;
constexpr Fixed kMarkerNearestZ = 107680;
constexpr Fixed kMarkerFullestZ = 599536;
constexpr std::int32_t kArrowStepMs = 200;
// The dial has five needles, one for each swing value from 0 to 4, so the two have to change
// together.
constexpr std::int32_t kWidestSwing = 4;
// Lowest meter counts that make a no-ball. The count peaks at 21 on the small meter and at 35 on
// the large one, so only the top of each sweep is punished.
constexpr std::int32_t kNoBallSpeedSmall = 16;
constexpr std::int32_t kNoBallSpeedLarge = 26;
constexpr std::int32_t kSideButtonId = 3;
constexpr Fixed kSideOffset = 131072;  // 2 m
// Clip times at which a replay joins the run-up, skipping its beginning; spin styles join far
// earlier than pace styles.
constexpr std::int32_t kReplayJoinSpin = 700;
constexpr std::int32_t kReplayJoinPace = 5100;

namespace hs = hud_sprites;
namespace bone = player_figures::fielder_bone;

const BowlingHudLayout kLargeHud{
    {1, 580, hs::large::kMeterFrame},
    {40, 619, hs::large::kSwingDial},
    {{{45, 721, hs::large::kSwingNeedles[0]},
      {43, 666, hs::large::kSwingNeedles[1]},
      {72, 629, hs::large::kSwingNeedles[2]},
      {84, 665, hs::large::kSwingNeedles[3]},
      {91, 723, hs::large::kSwingNeedles[4]}}},
    {2, 580, hs::large::kMeterFill},
};

// The side the bowler starts from is the button's "on" face.
constexpr EdgeButtonFaces kSideFaces{hud_sprites::kBowlerSideInitial, hud_sprites::kBowlerSideOther,
                                     hud_sprites::large::kBowlerSideInitial,
                                     hud_sprites::large::kBowlerSideOther};

// A finger that has just been lifted does not count, so releases need their own test.
bool FingerOn(const Game& game) {
    return game.touchPhase == kTouchPhaseDown || game.touchPhase == kTouchPhaseMoved;
}

}  // namespace

UserBowling::UserBowling(MatchServices* ownerIn, CricketAISimulation* simulationIn)
    : Bowling(ownerIn), simulation(simulationIn) {}

// A missing owner or missing data counts as an ordinary match, so this can be asked before either
// is checked.
bool UserBowling::PassAndPlay() const {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    return data != nullptr && data->passAndPlay != 0;
}

// Fixing the swing clears this flag, which holds the run-up back until the flag is set again.
bool UserBowling::HandOverConfirmed() const {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    return data != nullptr && data->passAndPlayState.passPlayStepFlags.handOverConfirmed != 0;
}

// Needs a non-null owner; each caller here has already reached the game through it.
void UserBowling::ClickSound() const {
    ICommonModuleDataBase* data = owner->commonData();
    if (data != nullptr && data->soundOn != 0 && data->gameSound) data->gameSound->PlayButtonClickSound();
}

// Prepares the next delivery. Clearing speedFixed, selectionDone and arrowAvailable's used state
// is what lets the buttons react again, and firstNoBallFlag allows the no-ball hint once more.
void UserBowling::ResetBowling() {
    fillLevel = kIdleFill;
    speed = 0;
    meterAccumulator = 0;
    swingType = kStraightSwing;
    noBall = false;
    speedFixed = false;
    selectionDone = false;
    arrowFalling = false;
    arrowAvailable = true;
    arrowRising = true;
    threeSecondMark = false;
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    leftArm = LeftArmBowler();
    PoseAtRunUpStart();
    runUpActive = false;
    meterFalling = false;
    firstNoBallFlag = true;
    if (data != nullptr && data->passAndPlay != 0) data->ResetPassNPlayVar();
}

// Runs the choices, the run-up and the release in that order, so a run-up started in this frame is
// also posed and checked in it.
void UserBowling::Update() {
    if (owner == nullptr) return;
    ICommonModuleDataBase* data = owner->commonData();
    if (owner->CurrentState() == sim::kStateNextDelivery) {
        // While the hand-over message is up, touches must not move the marker or start the meter.
        if (!(PassAndPlay() && owner->HandOverMessageShowing())) {
            HandleEventMarkerSelection();
            HandleEventSpeedAndSwingSelection();
        }
        Engine* engine = owner->engine();
        const bool touched = engine != nullptr && engine->inputManager != nullptr &&
                             engine->inputManager->GetKeyState(kKeyContinue) != 0;
        // A replay has no choices to wait for; a touch on the continue key ends the wait instead.
        const bool finished = selectionDone || (replaying && touched);
        if (data != nullptr) {
            if (!finished) {
                // Raised while the choices are open and lowered by StartRunUp, so the run-up
                // starts once per delivery and only after at least one unfinished frame.
                data->handOff.waitingForBowler = 1;
            } else if (data->handOff.waitingForBowler != 0 && (!PassAndPlay() || HandOverConfirmed())) {
                StartRunUp();
            }
        }
    }
    // In pass-and-play the bowler is not animated until the hand-over is confirmed.
    if (!PassAndPlay() || HandOverConfirmed()) {
        UpdateRunAnimation();
        UpdateReplayInfo();
        // The elapsed time is 0 because UpdateRunAnimation has already advanced the clip for this
        // frame.
        owner->figures().Update(puppet, 0);
    }
}

// Leaves the selection stage for the run-up. The caller must have checked that owner and its data
// are not null.
void UserBowling::StartRunUp() {
    ICommonModuleDataBase* data = owner->commonData();
    data->handOff.waitingForBowler = 0;
    owner->SetNewState(sim::kStateRunUp, 0);
    SetBowlerAnimation();
    if (CCameraManager* cameras = data->cameraManager.get()) {
        cameras->SetCameraView(replaying ? kViewSpots : kViewRunUp);
        cameras->Update();
    }
    runUpActive = true;
    runUpStartedForKeeper = true;
    runUpStartedForBatsmen = true;
    released = false;
    fourSecondMark = false;
    // UpdateReplayInfo releases the ball only while this is 0, so each run-up has to clear it.
    data->handOff.ballReleased = 0;
}

// Moves the aim by one fixed step per frame in the direction of the drag, however long the drag
// was: 2 pixels and 50 pixels count the same, and 1 pixel is ignored as jitter.
void UserBowling::HandleEventMarkerSelection() {
    ICommonModuleDataBase* data = owner->commonData();
    const Game* game = data != nullptr ? data->game : nullptr;
    // The marker is locked as soon as the meter runs, and stays locked once the speed is fixed.
    if (game == nullptr || !FingerOn(*game) || meterRunning || speedFixed) return;
    if (!(SmallLayout() ? kMarkerArea : kMarkerAreaLarge).Holds(game->touchX, game->touchY)) return;
    dragX = game->touchX;
    dragY = game->touchY;
    dragDeltaX = dragX - previousDragX;
    dragDeltaY = dragY - previousDragY;
    // The signs are reversed because world +x lies at the left of the screen. The limit is tested
    // before the step, so the marker may end up to one step past it: from -60000 it still moves to
    // -70000, then stops.
    if (dragDeltaX > 1 && aim.x > -kMarkerLimitX) aim.x -= kMarkerStepX;
    if (dragDeltaY > 1 && aim.z > kMarkerNearestZ) aim.z -= kMarkerStepZ;
    if (dragDeltaX < -1 && aim.x < kMarkerLimitX) aim.x += kMarkerStepX;
    if (dragDeltaY < -1 && aim.z < kMarkerFullestZ) aim.z += kMarkerStepZ;
    previousDragX = dragX;
    previousDragY = dragY;
}

// Does two jobs while no finger is down: in frames without a fresh release it swings the arrow,
// and in the frame of a release it treats the touch as a tap.
void UserBowling::HandleEventSpeedAndSwingSelection() {
    ICommonModuleDataBase* data = owner->commonData();
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr || game->touchPhase != kTouchPhaseUp) return;
    if (game->touchReleased == 0) {
        const Engine* engine = owner->engine();
        arrowStepTimer += engine != nullptr ? engine->frameDeltaMs : 0;
        // Unlike the meter, the arrow is timed in milliseconds, so its pace does not depend on the
        // frame rate beyond rounding up to a whole frame: at 16 ms it steps every 13 frames, or
        // 208 ms.
        if (arrowRunning && arrowStepTimer > kArrowStepMs) {
            if (arrowRising) {
                // The swing runs 0, 1, 2, 3, 4, 3, 2, 1, 0 and so on; turning round at the ends
                // keeps it within the dial's needles.
                if (++swingType >= kWidestSwing) {
                    swingType = kWidestSwing;
                    arrowRising = false;
                    arrowFalling = true;
                }
            } else if (arrowFalling) {
                if (--swingType <= 0) {
                    swingType = 0;
                    arrowFalling = false;
                    arrowRising = true;
                }
            }
            arrowStepTimer = 0;
        }
        return;
    }
    const bool small = SmallLayout();
    // A tap is judged by where it began, so a finger that slides onto a button does not press it.
    const std::int32_t x = game->touchStartX;
    const std::int32_t y = game->touchStartY;
    if ((small ? kSpeedButton : kSpeedButtonLarge).Holds(x, y) && !speedFixed) {
        ClickSound();
        if (!meterRunning) {
            meterRunning = true;
            speedTapped = true;
            speedFixed = false;
            WriteTurnFlags(TurnEvent::kSpeedStarts);
        } else {
            meterRunning = false;
            speedFixed = true;
            speedTapped = true;
            WriteTurnFlags(TurnEvent::kSpeedFixed);
        }
    }
    // Deliberately reached after the speed button as well: the boxes overlap, so the tap that
    // fixes the speed also starts the arrow when it lies in both. Three taps can then make the
    // whole selection.
    if ((small ? kDirectionButton : kDirectionButtonLarge).Holds(x, y) && !selectionDone && speedFixed) {
        ClickSound();
        // arrowAvailable allows a single start per delivery; ResetBowling gives it back.
        if (!arrowRunning && arrowAvailable) {
            arrowRunning = true;
            arrowAvailable = false;
            selectionDone = false;
            WriteTurnFlags(TurnEvent::kArrowStarts);
        } else if (arrowRunning) {
            arrowRunning = false;
            selectionDone = true;
            directionFixed = true;
            WriteTurnFlags(TurnEvent::kSwingFixed);
        }
    }
}

// Records the bowler's progress for the pass-and-play screens; in an ordinary match it does
// nothing.
void UserBowling::WriteTurnFlags(TurnEvent event) {
    ICommonModuleDataBase* data = owner->commonData();
    if (data == nullptr || data->passAndPlay == 0) return;
    PassPlayStepFlags& flags = data->passAndPlayState.passPlayStepFlags;
    const bool second = flags.secondPlayerBowls != 0;
    // The same steps serve both players: mine is the one bowling now, theirs the one batting.
    PassPlayPlayerSteps& mine = second ? flags.playerTwo : flags.playerOne;
    PassPlayPlayerSteps& theirs = second ? flags.playerOne : flags.playerTwo;
    auto step = [&flags](std::uint8_t marker, std::uint8_t speedStep, std::uint8_t direction,
                         std::uint8_t done) {
        flags.stepMarker = marker;
        flags.stepSpeed = speedStep;
        flags.stepDirection = direction;
        flags.stepDone = done;
    };
    switch (event) {
        case TurnEvent::kSpeedStarts:
            mine.speed = 1;
            theirs.speed = 0;
            step(0, 1, 0, 0);
            break;
        case TurnEvent::kSpeedFixed:
            mine.direction = 1;
            mine.speed = 0;
            mine.done = 0;
            theirs = PassPlayPlayerSteps{};
            // The speed step stays marked here; the direction step takes over when the arrow
            // starts, which may be later in the same frame.
            step(0, 1, 0, 0);
            if (second) {
                flags.batsmansTurn = 0;
                flags.handOverConfirmed = 0;
            }
            break;
        case TurnEvent::kArrowStarts:
            mine.direction = mine.done = 0;
            theirs.direction = theirs.done = 0;
            step(0, 0, 1, 0);
            break;
        case TurnEvent::kSwingFixed:
            mine = PassPlayPlayerSteps{};
            theirs = PassPlayPlayerSteps{};
            mine.done = 1;
            step(0, 0, 0, 1);
            // From here Update holds the run-up, because HandOverConfirmed is false until the
            // batting player accepts.
            flags.batsmansTurn = 1;
            flags.handOverConfirmed = 0;
            // The device now goes to the batting player: the hand-over pop-up asks for it to be
            // passed, and the run-up waits until the batting player has dismissed its "Play".
            data->passAndPlayState.turnActive = 1;
            data->passAndPlayState.sidesChangedFirst = 1;
            break;
    }
}

void UserBowling::RenderBowlingHud() {
    if (SmallLayout()) {
        RenderBowlingHudIphone();
    } else {
        RenderBowlingHudIpad();
    }
}

// Draws the small HUD and advances the meter. The meter moves per drawn frame, not per
// millisecond, so skipped or extra draws change its pace.
void UserBowling::RenderBowlingHudIphone() {
    ++hudFrameCounter;
    C2DImage* image = ButtonSheet();
    DrawMeterAndDial(image, kSmallBowlingHud, swingType);
    speedTapped = false;
    directionFixed = false;
    if (!meterRunning) {
        meterAccumulator = 0;
        // Keeps the level at which the meter was stopped, so the chosen speed stays visible.
        fillLevel = std::min(fillLevel, kIdleFill);
    } else if (hudFrameCounter % 3 == 0) {
        // One step every third frame. The fill level runs against the speed: the first step gives
        // 99 - 70 / 15 = 95 at speed 1.
        meterAccumulator += 70;
        if (!meterFalling) {
            if (meterAccumulator < 1500) fillLevel = 99 - meterAccumulator / 15;
            ++speed;
            // Reached at step 21: 1470 / 15 = 98 leaves level 1, with the speed at 21. The
            // accumulator restarts because the way back counts from 0 again.
            if (fillLevel < 2) {
                meterAccumulator = 0;
                fillLevel = 0;
                meterFalling = true;
            }
        } else {
            fillLevel = meterAccumulator / 15;
            --speed;
            // Reached after 19 steps, as 1330 / 15 = 88. The speed has only come down to 2 by
            // then, so it is set to 0 to keep the error from growing with each sweep.
            if (fillLevel > 84) {
                speed = 0;
                meterAccumulator = 0;
                fillLevel = 0;
                meterFalling = false;
            }
        }
    }
    if (fillLevel <= kSmallBowlingHud.fill.cut.height) DrawMeterFill(image, kSmallBowlingHud.fill, fillLevel);
}

// The large meter steps in every drawn frame and has its own scale, so its speeds are not
// comparable with those of the small one.
void UserBowling::RenderBowlingHudIpad() {
    C2DImage* image = ButtonSheet();
    DrawMeterAndDial(image, kLargeHud, swingType);
    speedTapped = false;
    directionFixed = false;
    if (!meterRunning) {
        meterAccumulator = 0;
        fillLevel = std::min(fillLevel, 183);
    } else {
        meterAccumulator += 70;
        if (!meterFalling) {
            if (meterAccumulator < 2500) fillLevel = 184 - meterAccumulator * 183 / 2500;
            ++speed;
            // Step 35 gets here: 2450 * 183 / 2500 = 179 leaves level 5, with the speed at 35.
            if (fillLevel < 6) {
                meterAccumulator = 0;
                fillLevel = 0;
                meterFalling = true;
            }
        } else {
            fillLevel = meterAccumulator * 184 / 2500;
            --speed;
            // Also step 35, as 2450 * 184 / 2500 = 180, which brings the speed back to 0.
            if (fillLevel > 176) {
                speed = 0;
                meterAccumulator = 0;
                fillLevel = 0;
                meterFalling = false;
            }
        }
    }
    if (fillLevel <= kLargeHud.fill.cut.height) DrawMeterFill(image, kLargeHud.fill, fillLevel);
}

// Judges the no-ball during the run-up, when the speed can no longer change, and raises the hint
// only the first time after a reset.
void UserBowling::DrawBowlingData() {
    if (owner == nullptr || owner->CurrentState() != sim::kStateRunUp) return;
    if (speed < (SmallLayout() ? kNoBallSpeedSmall : kNoBallSpeedLarge)) return;
    noBall = true;
    if (firstNoBallFlag) {
        firstNoBallFlag = false;
        ICommonModuleDataBase* data = owner->commonData();
        if (data != nullptr) data->noBallTipShowing = data->noBallHint;
    }
}

// Shows the press while the finger goes down on the button but switches sides on release, and only
// if the touch also began there.
void UserBowling::ToggleBowlerSide() {
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) return;
    const bool small = SmallLayout();
    const TouchBox& box = small ? kSideButton : kSideButtonLarge;
    const std::int32_t w = small ? 45 : 75;
    const std::int32_t h = small ? 43 : 69;
    ButtonPressBlock& block = owner->pressBlock();
    if (FingerOn(*game) && game->touchPressed != 0 && box.Holds(game->touchX, game->touchY))
        block.StartPress(kSideButtonId, w, h);
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 &&
        box.Holds(game->touchStartX, game->touchStartY)) {
        // The side is frozen during the run-up, since UpdateRunAnimation places the figure by it
        // in each frame; the click sounds either way.
        if (!runUpActive) bowlerSide = !bowlerSide;
        ClickSound();
    }
    // The press block is shared with other buttons, so it is put to rest only if this button holds
    // it and its pulse has ended.
    if (block.pressed != 0 && block.pulseRunning == 0 && block.selected == kSideButtonId) block.Rest(w, h);
}

void UserBowling::RenderBowlerSide() {
    ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    C2DImage* sheet = ButtonSheet();
    if (sheet == nullptr || data == nullptr) return;
    const ButtonPressBlock& block = owner->pressBlock();
    const bool pressed = block.pressed != 0 && block.selected == kSideButtonId;
    DrawEdgeButton(*sheet, *data, kSideFaces, SmallLayout(), bowlerSide, pressed,
                   static_cast<std::int32_t>(block.scale));
}

// Starts the run-up clip of the bowler's style and notes when the ball leaves the hand. Without a
// clip, releaseTime keeps its earlier value.
void UserBowling::SetBowlerAnimation() {
    FigureAnimator& figures = owner->figures();
    figures.SetMode(puppet, 1);
    const std::int32_t style = Style();
    const RunUpStyle runUp = RunUpOf(style);
    if (runUp.clip == nullptr) return;
    figures.Play(puppet, runUp.clip, false);
    releaseTime = runUp.releaseMs;
    if (replaying) figures.SetClipTime(puppet, IsSpinStyle(style) ? kReplayJoinSpin : kReplayJoinPace);
}

// Advances the run-up and, when its clip ends, leaves the bowler standing where it ended.
void UserBowling::UpdateRunAnimation() {
    if (puppet == nullptr) return;
    FigureAnimator& figures = owner->figures();
    if (runUpActive) {
        const bool initialSide = bowlerSide;
        // A right-arm bowler stands at 0 on the initial side and at -2 m on the other; a left-arm
        // bowler at +2 m and 0.
        Fixed x = 0;
        if (initialSide && leftArm) x = kSideOffset;
        if (!initialSide && !leftArm) x = -kSideOffset;
        puppet->translation = Vector3{x, 0, 0};
        puppet->SetRotation(0, 0, 0);
        const Engine* engine = owner->engine();
        figures.Update(puppet, engine != nullptr ? engine->frameDeltaMs : 0);
        if (figures.IsOver(puppet)) {
            // The pelvis must be read before the clip changes: the run is in the bones, so without
            // moving the puppet there the figure would jump back to its start.
            const Vector3 root = figures.BonePosition(puppet, bone::kPelvis);
            puppet->translation = Vector3{root.x, 0, root.z};
            figures.Play(puppet, clips::kFielderAlert, true);
            figures.Update(puppet, 0);
            runUpActive = false;
        }
    }
    // Follows the pelvis during the run and keeps the last value once the alert clip plays.
    if (!figures.IsPlaying(puppet, clips::kFielderAlert))
        bowlerPosition = figures.BonePosition(puppet, bone::kPelvis);
}

// Stores the choices of a live delivery, or puts them back for a replay, and then watches for the
// release.
void UserBowling::UpdateReplayInfo() {
    if (owner->CurrentState() != sim::kStateRunUp || puppet == nullptr) return;
    FigureAnimator& figures = owner->figures();
    ICommonModuleDataBase* data = owner->commonData();
    if (!replaying) {
        record.speed = speed;
        record.swing = swingType;
        record.marker = aim;
    } else {
        speed = record.speed;
        swingType = record.swing;
        aim = record.marker;
    }
    runUpActive = true;
    const std::int32_t time = figures.ClipTime(puppet);
    if (time > 3000) threeSecondMark = true;
    // releaseTime is 0 or less when there is no release to wait for, and ballReleased keeps a
    // run-up from releasing twice.
    if (time >= releaseTime && releaseTime > 0 && data != nullptr && data->handOff.ballReleased == 0) {
        // A frame usually overshoots the moment, so the clip is set back before the hand is read:
        // with a release at 6000 and the clip at 6020, the hand is taken at 6000.
        figures.SetClipTime(puppet, releaseTime);
        owner->SetNewState(sim::kStateBallDelivered, 0);
        released = true;
        data->handOff.ballReleased = 1;
        // The ball leaves the hand where it is drawn. The bone's position is already on the ground,
        // with the side the bowler runs in from and a left-arm bowler's mirror in it: taking the
        // side off again, or mirroring it a second time, let the ball appear up to 2 m from the hand.
        releasePoint = figures.BonePosition(puppet, bone::kBowlingHand);
    }
}
