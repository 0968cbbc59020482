/*
 * Moves both batsmen through a run and through their waiting stances, with the clip the striker is
 * playing as the state. RunLogic clears the run and cancel commands, refills them from touches or
 * the computer's request, then tests the striker's clip in a fixed order, so a turn that ends in
 * this frame can already advance in Run. The non-striker gets the opposite facing and takes his
 * cue from the striker's clip. runToBowlerEnd names the direction of the run, and runCounted stops
 * further runs until it is reset. UpdateBatsmanAlertAnimations handles the stances through
 * one-shot flags that it clears once used.
 */
#include "game/simulation/BatsmenRunning.h"

#include <array>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimMath.h"
#include "game/simulation/SimulationClips.h"

namespace {

constexpr std::int32_t kAtTheGlove = 131072;          // 2 m
constexpr std::int32_t kTooCloseForAnother = 655360;  // 10 m
// Bounds on the non-striker's z root offset during the slide, about 3.05 m and 7.63 m in 16.16,
// both exclusive. Outside them a request for another run starts no turn.
constexpr Fixed kSlideWindowFrom = 200000;
constexpr Fixed kSlideWindowTo = 500000;
// The striker's z falls on the way to the bowler's end, so that run arrives below about -5.34 m
// and the opposite one above about 3.05 m.
constexpr Fixed kBowlersEndArrival = -350000;
constexpr Fixed kBattingEndArrival = 200000;
constexpr Fixed kVeerOut = 99999;
constexpr Fixed kVeerLimit = 100000;
// Sideways rates in 16.16 metres per ms. From x = 0 the striker covers the 1.53 m veer in about
// 1000 ms at 100, or 667 ms at 150.
constexpr std::int32_t kVeerLeftPerMs = 100;
constexpr std::int32_t kVeerRightPerMs = 150;
constexpr std::int32_t kNonStrikerVeerPerMs = 85;
constexpr std::int32_t kRunPerMs = 714;
// A run can be called off only while the striker's z is in these inclusive ranges: about 8.64 m
// down to 0.25 m towards the bowler's end, and -10.03 m up to -1.18 m on the way back.
constexpr Fixed kCancelFromBowlersRun = 16664;
constexpr Fixed kCancelToBowlersRun = 566444;
constexpr Fixed kCancelFromBattingRun = -657388;
constexpr Fixed kCancelToBattingRun = -77442;
constexpr std::int32_t kIdleBeforeReleaseMs = 1999;

constexpr TouchBox kTakeRunSmall{330, 50, 430, 130};
constexpr TouchBox kTakeRunLarge{658, 198, 828, 368};
constexpr TouchBox kCancelSmall{63, 48, 163, 128};
constexpr TouchBox kCancelLarge{180, 218, 280, 318};

// While one of these clips plays, a run command must not start the run clip afresh, or the slide
// or turn in progress would be cut off.
bool IsRunningClip(std::string_view clip) {
    return clip == clips::kBatsmanRun || clip == clips::kSlideIn || clip == clips::kTurnForNextRun ||
           clip == clips::kTurnToCancel;
}

// The shots and stances after which the striker relaxes while the ball is in play.
constexpr std::array<const char*, 12> kFinishedShots{
    clips::kLegGlance,  clips::kCoverDrive,      clips::kDefence,       clips::kPull,
    clips::kPullMedium, clips::kStraightDrive,   clips::kBatsmanAlert2, clips::kBatsmanAlert1,
    clips::kGuide,      clips::kSquareCutMedium, clips::kLoftedSweep,   clips::kSweep,
};

// The list holds no running clip, so a running striker is left alone, and it omits kBatsmanAlert3,
// so the relaxed stance is not restarted every frame.
bool IsFinishedShot(std::string_view clip) {
    for (const char* name : kFinishedShots)
        if (clip == name) return true;
    return false;
}

}  // namespace

// Compares squares, which needs no root. For 2 m, 131072 * 131072 / 65536 = 262144, or 4.0 square
// metres in 16.16; the product needs 64 bits before the division. Without a ball the answer is
// false.
bool BatsmenRunning::BallNearGlove(std::int32_t within) const {
    if (ball == nullptr) return false;
    return sim::SquaredDistance(ball->Position(), ball->throwTarget) <
           static_cast<std::int32_t>(static_cast<std::int64_t>(within) * within / 65536);
}

// Takes the facing the striker had before the flip and points the pair opposite ways. A striker
// who faced +z now faces -z, towards the bowler's end, so runToBowlerEnd becomes true; Run has to
// undo that part for the slide.
void BatsmenRunning::FlipFacings(bool strikerFacedPositive) {
    Puppet* striker = batting->puppet;
    Puppet* other = batting->nonStriker;
    if (strikerFacedPositive) {
        if (striker != nullptr) striker->forward = Vector3{0, 0, -kFixedOne};
        if (other != nullptr) other->forward = Vector3{0, 0, kFixedOne};
        batting->runToBowlerEnd = true;
    } else {
        if (striker != nullptr) striker->forward = Vector3{0, 0, kFixedOne};
        if (other != nullptr) other->forward = Vector3{0, 0, -kFixedOne};
        batting->runToBowlerEnd = false;
    }
}

// Adds the distance travelled inside the clip to each placement, so that the next clip carries on
// from there. The two z signs always differ because the batsmen move in opposite directions, while
// x is added for both.
void BatsmenRunning::AbsorbRootMotion(bool strikerSubtractsZ, bool turn) {
    FigureAnimator& figures = match->figures();
    Puppet* striker = batting->puppet;
    Puppet* other = batting->nonStriker;
    if (striker != nullptr) {
        const Vector3 offset = figures.RootOffset(striker);
        striker->translation.x = WrapAdd(striker->translation.x, offset.x);
        striker->translation.z = strikerSubtractsZ ? WrapSub(striker->translation.z, offset.z)
                                                   : WrapAdd(striker->translation.z, offset.z);
        if (turn) striker->SetRotation(WrapAdd(striker->yaw, kDegrees180), striker->pitch, striker->roll);
    }
    if (other != nullptr) {
        const Vector3 offset = figures.RootOffset(other);
        other->translation.x = WrapAdd(other->translation.x, offset.x);
        other->translation.z = strikerSubtractsZ ? WrapAdd(other->translation.z, offset.z)
                                                 : WrapSub(other->translation.z, offset.z);
        if (turn) other->SetRotation(WrapAdd(other->yaw, kDegrees180), other->pitch, other->roll);
    }
}

void BatsmenRunning::TestButtons() {
    ICommonModuleDataBase* data = match->commonData();
    Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) return;
    const bool passAndPlay = data->passAndPlay != 0;
    // In pass-and-play the buttons work for whichever side bats; otherwise they are ignored while
    // the user bowls.
    if (!passAndPlay && match->UserSideBowls()) return;
    if (game->touchPhase == kTouchPhaseUp) {
        takeRunCommand = 0;
        return;
    }
    if ((game->touchPhase != kTouchPhaseDown && game->touchPhase != kTouchPhaseMoved) ||
        game->touchPressed == 0)
        return;
    Engine* engine = match->engine();
    // A missing engine counts as the small layout, as does any device id other than 0.
    const bool small = engine == nullptr || engine->GetDeviceId() != 0;
    const std::int32_t x = game->touchX;
    const std::int32_t y = game->touchY;
    // A finger held on the button sets the command again every frame, since RunLogic clears it
    // before each test.
    if ((small ? kTakeRunSmall : kTakeRunLarge).Holds(x, y)) {
        if (data->soundOn != 0 && data->gameSound) data->gameSound->PlayButtonClickSound();
        takeRunCommand = 1;
        batting->runRequested = true;
        batting->runButtonPressed = true;
        runButtonBlinkCounter = 0;
        runButtonBlinkPhase = data->takeRunTipShowing;
    }
    if ((small ? kCancelSmall : kCancelLarge).Holds(x, y)) {
        if (data->soundOn != 0 && data->gameSound) data->gameSound->PlayButtonClickSound();
        cancelCommand = 1;
        batting->runButtonPressed = true;
    }
}

void BatsmenRunning::RunLogic() {
    if (match == nullptr || batting == nullptr) return;
    ICommonModuleDataBase* data = match->commonData();
    if (data != nullptr && !match->UserSideBowls() && takeRunTipArmed != 0)
        data->takeRunTipShowing = data->takeRunHint;
    if (match->ReplayActive()) return;
    FigureAnimator& figures = match->figures();
    Puppet* striker = batting->puppet;
    Puppet* other = batting->nonStriker;
    const Engine* engine = match->engine();
    const std::int32_t ms = engine != nullptr ? engine->frameDeltaMs : 0;

    const bool ballAtKeeper = BallNearGlove(kAtTheGlove);
    // The ball has reached the keeper during a turn, so the next run is dropped. Both are placed
    // on the ground under their root bone, where the clip had carried them, and the zero-time
    // update poses them in the new stance at once. The finished run was already counted when the
    // turn began.
    if (ballAtKeeper && figures.IsPlaying(striker, clips::kTurnForNextRun)) {
        for (Puppet* batsman : {striker, other}) {
            if (batsman == nullptr) continue;
            const Vector3 root = figures.BonePosition(batsman, 0);
            batsman->translation = Vector3{root.x, 0, root.z};
            figures.Play(batsman, clips::kBatsmanAlert1, true);
            batsman->SetRotation(kDegrees180, 0, 0);
            figures.Update(batsman, 0);
        }
    }
    // Commands last one frame. With the ball at the glove the buttons are not read, so both stay
    // zero unless the computer asks for a run.
    takeRunCommand = 0;
    cancelCommand = 0;
    if (!ballAtKeeper) TestButtons();
    if (match->UserSideBowls() && computerRunRequest != 0) {
        computerRunRequest = 0;
        takeRunCommand = 1;
    }

    if (figures.IsPlaying(striker, clips::kSlideIn) && figures.IsOver(striker)) {
        // A finished slide ends the running here: a counted run must not score again on later
        // frames, and a cancelled one scores nothing.
        if (batting->runCounted || batting->runCancelled) return;
        ++batting->runsCompleted;
        batting->runCounted = true;
    }
    if (figures.IsPlaying(striker, clips::kTurnForNextRun) && figures.IsOver(striker)) {
        // The cancelled state covers only the way back; the run that starts after this turn can
        // score again.
        batting->runCancelled = false;
        if (batting->runCounted) {
            figures.Play(striker, clips::kBatsmanAlert2, true);
            figures.Play(other, clips::kNonStrikerIdle, true);
        } else {
            figures.Play(striker, clips::kBatsmanRun, true);
            figures.Play(other, clips::kBatsmanRun, true);
        }
        // The facing is read before the half turn and the flip, because FlipFacings needs the old
        // direction.
        const bool facedPositive = striker != nullptr && striker->forward.z > 0;
        AbsorbRootMotion(true, true);
        FlipFacings(facedPositive);
    }
    // Another run can be asked for during the slide, before it ends and sets runCounted. It is
    // refused while the ball is within 10 m of its throw target.
    if (figures.IsPlaying(striker, clips::kSlideIn) && !batting->runCounted && takeRunCommand != 0) {
        if (BallNearGlove(kTooCloseForAnother)) return;
        const Fixed slid = figures.RootOffset(other).z;
        if (slid > kSlideWindowFrom && slid < kSlideWindowTo) {
            // The turn replaces the end of the slide, so the run is counted here instead. After a
            // cancelled run the batsmen are merely back where they started, and nothing is added.
            if (!batting->runCancelled) ++batting->runsCompleted;
            // The end flag still names the run just made, which gives the sign of the slide's root
            // motion.
            AbsorbRootMotion(batting->runToBowlerEnd, false);
            figures.Play(striker, clips::kTurnForNextRun, false);
            figures.Play(other, clips::kTurnForNextRun, false);
            // Each faces the end he has reached until the turn is over. A striker at z = 4 m faces
            // +z, so the later FlipFacings sends him towards -z with runToBowlerEnd true.
            const bool strikerUpThePitch = striker != nullptr && striker->translation.z > kBattingEndArrival;
            if (striker != nullptr)
                striker->forward = Vector3{0, 0, strikerUpThePitch ? kFixedOne : -kFixedOne};
            if (other != nullptr) other->forward = Vector3{0, 0, strikerUpThePitch ? -kFixedOne : kFixedOne};
            return;
        }
    }
    if (figures.IsPlaying(striker, clips::kBatsmanRun)) Run(ms);
    // Starts the first run from a shot or stance. Run was tested above, so movement begins on the
    // next frame.
    if (!batting->runCounted && !IsRunningClip(figures.CurrentClip(striker)) && takeRunCommand != 0) {
        figures.Play(striker, clips::kBatsmanRun, true);
        figures.Play(other, clips::kBatsmanRun, true);
    }
    if (figures.IsPlaying(striker, clips::kBatsmanRun) && striker != nullptr && cancelCommand != 0) {
        const Fixed z = striker->translation.z;
        const bool early = batting->runToBowlerEnd ? (z >= kCancelFromBowlersRun && z <= kCancelToBowlersRun)
                                                   : (z >= kCancelFromBattingRun && z <= kCancelToBattingRun);
        if (early) {
            batting->runRequested = false;
            batting->runButtonPressed = false;
            // Keeps the coming slide from being counted as a run.
            batting->runCancelled = true;
            figures.Play(striker, clips::kTurnToCancel, false);
            figures.Play(other, clips::kTurnToCancel, false);
        }
    }
    if (figures.IsPlaying(striker, clips::kTurnToCancel) && figures.IsOver(striker)) {
        // FlipFacings also reverses runToBowlerEnd, so the slide is treated as part of the way
        // back.
        const bool facedPositive = striker != nullptr && striker->forward.z > 0;
        AbsorbRootMotion(true, true);
        FlipFacings(facedPositive);
        figures.Play(striker, clips::kSlideIn, false);
        figures.Play(other, clips::kSlideIn, false);
        // A zero-time update applies the slide's first pose in this frame, after the placement has
        // changed.
        figures.Update(striker, 0);
        figures.Update(other, 0);
    }
}

// Advances both batsmen by one frame and starts the slide on arrival. The frame that starts the
// slide still makes its forward step below.
void BatsmenRunning::Run(std::int32_t ms) {
    FigureAnimator& figures = match->figures();
    Puppet* striker = batting->puppet;
    Puppet* other = batting->nonStriker;
    if (striker == nullptr) return;
    const Fixed z = striker->translation.z;
    if ((batting->runToBowlerEnd && z < kBowlersEndArrival) ||
        (!batting->runToBowlerEnd && z > kBattingEndArrival)) {
        figures.Play(striker, clips::kSlideIn, false);
        figures.Play(other, clips::kSlideIn, false);
        figures.Update(striker, 0);
        // The facings turn for the slide, but the end flag keeps naming the run just made, unlike
        // at the end of a turn: the batsman it judges for a run out is still the one sliding in at
        // the keeper's end, and a turn from the slide carries each on the way he slid.
        FlipFacings(striker->forward.z > 0);
        // FlipFacings has just set the flag for the opposite run, so inverting it restores the
        // value it had on arrival.
        batting->runToBowlerEnd = !batting->runToBowlerEnd;
    }
    // The bowler's side decides which way the batsmen spread: with bowlerSide set, or no bowling,
    // the striker goes to +x and the non-striker to -x.
    const bool initialSide = bowling == nullptr || bowling->bowlerSide;
    const std::int32_t step = ms;
    if (!initialSide) {
        // The striker veers only until he first reaches the limit, then faces straight again and
        // the flag stays clear. The 190 or 165 degree yaw turns him towards the sideways drift.
        if (firstRunVeer != 0) {
            if (striker->translation.x < -kVeerOut) {
                firstRunVeer = 0;
                striker->SetRotation(kDegrees180, 0, 0);
            } else {
                striker->SetRotation(190 * kFixedOne, 0, 0);
                striker->translation.x = WrapSub(striker->translation.x, kVeerLeftPerMs * step);
            }
        }
        // This drift does not depend on firstRunVeer; the limit alone ends it, after about 1180 ms
        // from x = 0.
        if (other != nullptr && other->translation.x < kVeerLimit)
            other->translation.x = WrapAdd(other->translation.x, kNonStrikerVeerPerMs * step);
    } else {
        if (firstRunVeer != 0) {
            if (striker->translation.x < kVeerLimit) {
                striker->SetRotation(165 * kFixedOne, 0, 0);
                striker->translation.x = WrapAdd(striker->translation.x, kVeerRightPerMs * step);
            } else {
                striker->SetRotation(kDegrees180, 0, 0);
                firstRunVeer = 0;
            }
        }
        if (other != nullptr && other->translation.x > -kVeerLimit)
            other->translation.x = WrapSub(other->translation.x, kNonStrikerVeerPerMs * step);
    }
    // A 16 ms frame gives 16 * 714 = 11424, about 0.17 m, or nearly 11 m/s.
    striker->MoveForward(WrapMul(ms, kRunPerMs));
    if (other != nullptr) other->MoveForward(WrapMul(ms, kRunPerMs));
}

// Steps the striker from kBatsmanAlert3 through kAlert3To1 to kBatsmanAlert1, then through
// kAlert1To2 to kBatsmanAlert2 once the run-up starts. Transitions wait for the current clip to be
// over.
void BatsmenRunning::UpdateBatsmanAlertAnimations() {
    if (match == nullptr || batting == nullptr) return;
    FigureAnimator& figures = match->figures();
    Puppet* striker = batting->puppet;
    Puppet* other = batting->nonStriker;
    const std::int32_t requested = match->RequestedState();
    const std::int32_t state = match->CurrentState();
    if (requested == sim::kStateNextDelivery && alert3Request != 0) {
        figures.Play(striker, clips::kBatsmanAlert3, true);
        alert3Request = 0;
        returnToAlert1 = 1;
    }
    // With a release at 3000 ms, the idle starts once the bowler's clip reaches 1001 ms; the
    // request is then cleared so it starts once.
    if (requested == sim::kStateRunUp && nonStrikerIdleRequest != 0 && bowling != nullptr &&
        figures.ClipTime(bowling->puppet) >= bowling->releaseTime - kIdleBeforeReleaseMs) {
        figures.Play(other, clips::kNonStrikerIdle, true);
        nonStrikerIdleRequest = 0;
    }
    // returnToAlert1 separates the stance before a delivery from the same clip played after a
    // shot, which sets no flag and is therefore held.
    if (figures.IsPlaying(striker, clips::kBatsmanAlert3) && figures.IsOver(striker) && returnToAlert1 != 0) {
        figures.Play(striker, clips::kAlert3To1, false);
        returnToAlert1 = 0;
    } else if (figures.IsPlaying(striker, clips::kAlert3To1) && figures.IsOver(striker)) {
        figures.Play(striker, clips::kBatsmanAlert1, false);
    }
    if (state == sim::kStateBallDelivered || state == sim::kStateRunUp || state == sim::kStateBallInPlay) {
        // Clearing the bowler's signal here makes the transition start once; later frames take the
        // other branch and wait for its end.
        if (bowling != nullptr && bowling->runUpStartedForBatsmen) {
            bowling->runUpStartedForBatsmen = false;
            figures.Play(striker, clips::kAlert1To2, false);
        } else if (figures.IsPlaying(striker, clips::kAlert1To2) && figures.IsOver(striker)) {
            figures.Play(striker, clips::kBatsmanAlert2, true);
        }
    }
    if (state == sim::kStateBallInPlay && figures.IsOver(striker) &&
        IsFinishedShot(figures.CurrentClip(striker))) {
        figures.Play(striker, clips::kBatsmanAlert3, true);
        figures.Play(other, clips::kNonStrikerIdle, true);
    }
}
