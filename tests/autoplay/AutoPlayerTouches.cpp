// How the automatic player touches in a match: the good and the poor player's batting and bowling,
// the random player's touches while the ball is in play, and the scenes, cards, tutorials and hints
// that everyone goes through.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SimMath.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/MatchView.h"
#include "tests/support/Rig.h"

namespace {

// The batting controls: the swipe's direction picks the shot (straight up the screen is a forward
// defence), which is chosen once the finger has been moving for more than 100 ms.
constexpr ScreenPoint kSwipeFrom{240, 210};
constexpr std::array<ScreenPoint, 5> kSwipeTo{{{240, 110}, {150, 130}, {330, 130}, {140, 200}, {340, 200}}};
/// A lofted stroke is an attacking one: the drives, the cut and the pull (down the screen is the
/// straight drive).
constexpr std::array<ScreenPoint, 5> kLoftedSwipeTo{
    {{240, 300}, {140, 200}, {340, 200}, {150, 290}, {330, 290}}};
constexpr int kSwipeHoldFrames = 6;
/// Frames into the delivery at which each skill starts its swipe: the good player in time for the
/// stroke to meet the ball, the poor one so late that it mostly misses.
constexpr int kGoodSwipeFrame = 8;
constexpr int kPoorSwipeFrame = 24;
/// The take-run button, pressed for the first run soon after the hit.
constexpr ScreenPoint kTakeRun{380, 90};
constexpr int kFirstRunFrame = 6;
/// A tap that asks for the next ball while the user bats.
constexpr ScreenPoint kBowlNextBall{240, 160};
constexpr int kNextBallTapFrames = 30;
constexpr ScreenPoint kHintContinue{392, 272};
/// The hint pop-up over play (the take-run tip, the no-ball tip): read for a while, its "don't show
/// again" ticked, then closed by its Continue, pressed again now and then until it has gone.
constexpr ScreenPoint kHintTickBox{56, 268};
constexpr int kHintReadFrames = 30;
constexpr int kHintContinueFrames = 45;

/// The good batsman's choices, made afresh for each ball as a person would: a lofted stroke (the
/// GROUND/LOFT button, tapped early in the run-up), a ball left alone, and how hard to run. He runs
/// only while the ball is loose deep in the field, past the fielders, pressing the take-run button
/// again while the batsmen slide in for as many runs as it stays so; now and then, outside a cup, he
/// runs hard, going at once and turning for every run he can however close the throw.
constexpr ScreenPoint kLoftButton{25, 160};
constexpr int kLoftTapFrame = 4;
constexpr int kLoftOneIn = 5;
constexpr int kLeaveOneIn = 20;
/// A batsman who leaves the ball first steps across to the line of his stumps with the move buttons,
/// as a player covering them with his pads does, holding one until he stands inside this band of x.
constexpr ScreenPoint kMoveLeftButton{128, 127};
constexpr ScreenPoint kMoveRightButton{352, 127};
constexpr Fixed kAcrossFrom = -15000;
constexpr Fixed kAcrossTo = -5000;
/// He also leaves a ball that the pitch marker, shown in the run-up on every difficulty but hard,
/// puts this far to either side of the stumps (16.16 m across the pitch): it passes out of his reach.
constexpr Fixed kWellWideMarker = 50000;
constexpr int kRunHardOneIn = 50;
constexpr int kRunTapFrames = 4;
constexpr int kRunLastFrame = 300;
constexpr Fixed kDeepInTheField = 40 * kFixedOne;
/// The first run goes once the ball is this far from the keeper's gloves and still loose.
constexpr Fixed kAwayFromTheKeeper = 5 * kFixedOne;

// The bowling controls: the speed button starts and stops the meter, the same corner then starts and
// stops the swing arrow.
constexpr ScreenPoint kSpeedButton{37, 264};
/// The pass-and-play hand-over pop-up, and how long it stands before the player touches it.
constexpr ScreenPoint kHandOverPopUp{240, 160};
constexpr int kHandOverTapFrames = 30;
constexpr int kBowlingTapFrames = 20;
/// The good bowler's line: the pitch marker, dragged sideways across its area, moves one step across
/// the pitch each frame of the drag; one ball in six goes down the leg side, the next one back on the
/// stumps. The drag ends before the speed meter's first tap.
constexpr ScreenPoint kMarkerGrip{248, 150};
constexpr int kMarkerDragPixels = 4;
constexpr int kMarkerDragFrame = 2;
constexpr int kOffLineSteps = 10;
constexpr int kOffLineOneIn = 6;
/// The good bowler taps the speed button after a look at the field and stops the meter, which
/// climbs a step every third frame, short of its red line at 16 (the taps' own frames add about two
/// frames); now and then, outside a cup, he holds on too long and bowls a no-ball. The swing arrow
/// he stops soon or late after that.
constexpr int kFirstTapFrom = 10;
constexpr int kFirstTapTo = 40;
constexpr int kSpeedStopFrom = 21;
constexpr int kSpeedStopTo = 42;
constexpr int kOverSpeedStopFrom = 48;
constexpr int kOverSpeedStopTo = 60;
constexpr int kOverSpeedOneIn = 8;
constexpr int kSwingStopFrom = 4;
constexpr int kSwingStopTo = 40;

/// Places to touch in the scenes and overlays, in turn: Continue, the toss's Bat, the middle, Skip.
constexpr std::array<ScreenPoint, 4> kSceneTouches{{{428, 284}, {150, 224}, {240, 160}, {450, 24}}};
constexpr int kSceneTouchFrames = 40;
/// The random player leaves the pause button alone, so that a match can finish, and touches at random
/// only while the ball is in play: past this long in one state of play, and in the scenes and cards,
/// it touches as the good player does.
constexpr ScreenPoint kPauseCorner{420, 270};
constexpr int kMonkeyPatienceFrames = 300;
/// The tutorials' Next and Skip buttons, and how long the player keeps to Next.
constexpr ScreenPoint kTutorialContinue{391, 274};
constexpr ScreenPoint kTutorialNext{239, 302};
constexpr ScreenPoint kTutorialSkip{435, 302};
constexpr int kTutorialPatienceFrames = 900;
/// The scoreboard's Continue on its cards and its confirm button under a choice of batsman or bowler.
constexpr ScreenPoint kScoreboardConfirm{420, 264};

}  // namespace

void AutoPlayer::TouchInMatch(CGamePlayModule& match) {
    const std::int32_t state = match.currentState;
    framesInState_ = state == lastState_ ? framesInState_ + 1 : 0;
    if (state != lastState_) handOverFrames_ = 0;
    lastState_ = state;
    if (options_.skill == Skill::kMonkey && IsPlayState(state) && framesInState_ < kMonkeyPatienceFrames) {
        TouchAtRandom();
        return;
    }
    if (state == STATE_SCOREBOARD) {
        if (framesInState_ > 0 && framesInState_ % kSceneTouchFrames == 0) rig_->Tap(kScoreboardConfirm);
        return;
    }
    if (state == STATE_BATTING_TUTORIAL || state == STATE_BOWLING_TUTORIAL) {
        // The welcome page's Continue, then through the lessons with Next; a lesson that waits for
        // more than Next is skipped.
        if (framesInState_ > 0 && framesInState_ % kSceneTouchFrames == 0) {
            const bool odd = (framesInState_ / kSceneTouchFrames) % 2 != 0;
            rig_->Tap(framesInState_ >= kTutorialPatienceFrames ? kTutorialSkip
                      : odd                                     ? kTutorialContinue
                                                                : kTutorialNext);
        }
        return;
    }
    if (!IsPlayState(state)) {
        TouchScenes();
        return;
    }
    // In pass and play both sides are the player's: whoever bats, the bowler's controls start each
    // ball and the batsman's swipe meets it. The hand-over pop-up between them is closed by a touch.
    const bool passAndPlay = options_.mode == PlayMode::kPassAndPlay;
    if (passAndPlay && match.handOverMessage != 0) {
        ++handOverFrames_;
        if (++framesPopUpShown_ % kHandOverTapFrames == 0) rig_->Tap(kHandOverPopUp);
        return;
    }
    framesPopUpShown_ = 0;
    if (CloseHintOverPlay(match)) return;
    if (passAndPlay ? state == STATE_NEXT_BALL : match.userSideBowling != 0) {
        TouchBowling(match);
    } else {
        TouchBatting(match);
    }
}

void AutoPlayer::TouchBatting(CGamePlayModule& match) {
    const bool good = options_.skill == Skill::kGood;
    if (match.currentState == STATE_NEXT_BALL) {
        // A card that holds play before the ball (the power-play rules, the no-ball hint) is left
        // by its Continue; otherwise the tap asks for the next ball.
        if (framesInState_ > 0 && framesInState_ % kNextBallTapFrames == 0) {
            const bool odd = (framesInState_ / kNextBallTapFrames) % 2 != 0;
            rig_->Tap(odd ? kBowlNextBall : kHintContinue);
        }
        return;
    }
    if (match.currentState == STATE_RUN_UP) {
        if (framesInState_ == 0) {
            runsTaken_ = 0;
            std::uniform_int_distribution<int> oneIn(0, kLoftOneIn * kLeaveOneIn * kRunHardOneIn - 1);
            const int draw = oneIn(random_);
            lofting_ = good && draw % kLoftOneIn == 0;
            const bool markerWellWide =
                match.commonData != nullptr && match.commonData->difficulty != kDifficultyHard &&
                match.bowling != nullptr && std::abs(match.bowling->aim.x) >= kWellWideMarker;
            leaving_ = good && ((draw / kLoftOneIn) % kLeaveOneIn == 0 || markerWellWide);
            // A cup is won by keeping wickets: there he never risks a run.
            runningHard_ = good && options_.mode != PlayMode::kCup &&
                           (draw / (kLoftOneIn * kLeaveOneIn)) % kRunHardOneIn == 0;
        }
        if (lofting_ && framesInState_ == kLoftTapFrame) rig_->Tap(kLoftButton);
        if (leaving_ && match.batting != nullptr && match.batting->puppet != nullptr) StepAcross(match);
        return;
    }
    if (stepping_) {
        rig_->Up(stepAt_);
        stepping_ = false;
    }
    if (match.currentState == STATE_BALL_IN_PLAY) {
        if (framesInState_ < kFirstRunFrame || framesInState_ > kRunLastFrame) return;
        // A run is safe only while the ball is deep and no fielder has it yet; the batsman running
        // hard goes at once and turns for every run however close the throw.
        const auto looseBeyond = [&](Fixed deep) {
            return match.ballPhysics != nullptr && match.aiFielding != nullptr &&
                   sim::PlanarDistance(match.ballPhysics->Position().x, match.ballPhysics->Position().z,
                                       match.ballPhysics->throwTarget.x,
                                       match.ballPhysics->throwTarget.z) > deep &&
                   !match.aiFielding->pickupStarted && !match.ballPhysics->throwInFlight;
        };
        const bool loose = looseBeyond(runsTaken_ == 0 ? kAwayFromTheKeeper : kDeepInTheField);
        const bool again = framesInState_ % kRunTapFrames == 0 && (runningHard_ || loose);
        if ((runningHard_ && framesInState_ == kFirstRunFrame) || again) {
            rig_->Tap(kTakeRun);
            ++runsTaken_;
        }
        return;
    }
    if (match.currentState != STATE_BALL_DELIVERED || leaving_) return;
    const int swipeFrame = good ? kGoodSwipeFrame : kPoorSwipeFrame;
    if (framesInState_ != swipeFrame) return;
    const auto& targets = lofting_ ? kLoftedSwipeTo : kSwipeTo;
    std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
    const ScreenPoint to = targets[pick(random_)];
    rig_->Down(kSwipeFrom);
    Step();
    rig_->Move({(kSwipeFrom.x + to.x) / 2, (kSwipeFrom.y + to.y) / 2});
    Step();
    rig_->Move(to);
    Step(kSwipeHoldFrames);
    rig_->Up(to);
}

void AutoPlayer::StepAcross(CGamePlayModule& match) {
    const Fixed x = match.batting->puppet->translation.x;
    const bool inLine = x >= kAcrossFrom && x <= kAcrossTo;
    if (stepping_ && inLine) {
        rig_->Up(stepAt_);
        stepping_ = false;
    } else if (!stepping_ && !inLine && framesInState_ > kLoftTapFrame + 2) {
        // The left button moves him towards +x, the right one towards -x.
        stepAt_ = x < kAcrossFrom ? kMoveLeftButton : kMoveRightButton;
        rig_->Down(stepAt_);
        stepping_ = true;
    }
}

bool AutoPlayer::HintOverPlay() const {
    const CGamePlayModule* match = TheMatch(*rig_);
    const ICommonModuleDataBase* data = match != nullptr ? match->commonData : nullptr;
    if (data == nullptr) return false;
    return (match->currentState == STATE_BALL_IN_PLAY && data->takeRunTipShowing != 0 &&
            match->replayActive == 0) ||
           (match->currentState == STATE_RUN_UP && data->noBallTipShowing != 0);
}

bool AutoPlayer::CloseHintOverPlay(CGamePlayModule& match) {
    if (!HintOverPlay()) {
        framesHintShown_ = 0;
        return false;
    }
    // The play under the hint waits for it: the frames of play count on from where it closed.
    if (framesHintShown_ == 0) hintHeldFrames_ = framesInState_;
    framesInState_ = hintHeldFrames_;
    ++framesHintShown_;
    if (framesHintShown_ == kHintReadFrames && match.hint.dontShowAgain == 0) rig_->Tap(kHintTickBox);
    if (framesHintShown_ % kHintContinueFrames == 0) rig_->Tap(kHintContinue);
    return true;
}

void AutoPlayer::TouchBowling(CGamePlayModule& match) {
    if (match.currentState != STATE_NEXT_BALL) return;
    const bool good = options_.skill == Skill::kGood;
    // The marker is dragged in the bowler's own frames of the state: in pass and play the hand-over
    // pop-up stands first.
    const int markerFrame = framesInState_ - handOverFrames_;
    if (good && markerFrame == 0) {
        // Back on the stumps after a ball down the leg side; otherwise now and then down the leg side.
        std::uniform_int_distribution<int> oneIn(0, kOffLineOneIn - 1);
        markerDrag_ = markerOffLine_ ? -kOffLineSteps : (oneIn(random_) == 0 ? kOffLineSteps : 0);
        markerOffLine_ = markerDrag_ > 0;
    }
    const int steps = good ? std::abs(markerDrag_) : 0;
    if (good && framesInState_ == 0) {
        std::uniform_int_distribution<int> first(kFirstTapFrom, kFirstTapTo);
        std::uniform_int_distribution<int> oneIn(1, kOverSpeedOneIn);
        // A no-ball gives a run and a free hit away: in a cup he never holds on past the red line.
        const bool tooLong = oneIn(random_) == 1 && options_.mode != PlayMode::kCup;
        std::uniform_int_distribution<int> speed(tooLong ? kOverSpeedStopFrom : kSpeedStopFrom,
                                                 tooLong ? kOverSpeedStopTo : kSpeedStopTo);
        std::uniform_int_distribution<int> swing(kSwingStopFrom, kSwingStopTo);
        // The meter is started only once the marker has been let go.
        const int dragEnd = steps > 0 ? kMarkerDragFrame + steps + 1 : 0;
        bowlingTaps_[0] = std::max(first(random_), dragEnd + 1);
        bowlingTaps_[1] = bowlingTaps_[0] + speed(random_);
        bowlingTaps_[2] = bowlingTaps_[1] + swing(random_);
    }
    const int dragFrame = markerFrame - kMarkerDragFrame;
    if (steps > 0 && dragFrame >= 0 && dragFrame <= steps + 1) {
        // Down, then one move a frame (rightwards on the screen takes the marker to the leg side of a
        // right-handed batsman), then up.
        const int direction = markerDrag_ > 0 ? 1 : -1;
        const ScreenPoint at{kMarkerGrip.x + direction * kMarkerDragPixels * std::min(dragFrame, steps),
                             kMarkerGrip.y};
        if (dragFrame == 0) {
            rig_->Down(at);
        } else if (dragFrame <= steps) {
            rig_->Move(at);
        } else {
            rig_->Up(at);
        }
        return;
    }
    if (!good) {
        if (framesInState_ > 0 && framesInState_ % kBowlingTapFrames == 0) rig_->Tap(kSpeedButton);
        return;
    }
    // Each tap takes two frames of its own, down and up, that the state's count does not see.
    const int frame = framesInState_;
    for (const int tap : bowlingTaps_) {
        if (frame == tap) rig_->Tap(kSpeedButton);
    }
    // A ball whose selection went astray (a tap the game did not take) is started again.
    if (frame > bowlingTaps_[2] && (frame - bowlingTaps_[2]) % kBowlingTapFrames == 0)
        rig_->Tap(kSpeedButton);
}

void AutoPlayer::TouchScenes() {
    if (framesInState_ == 0 || framesInState_ % kSceneTouchFrames != 0) return;
    const std::size_t which =
        static_cast<std::size_t>(framesInState_ / kSceneTouchFrames) % kSceneTouches.size();
    rig_->Tap(kSceneTouches[which]);
}

void AutoPlayer::TouchAtRandom() {
    std::uniform_int_distribution<int> chance(0, 15);
    if (chance(random_) != 0) return;
    std::uniform_int_distribution<int> x(0, Rig::kVirtualWidth - 1);
    std::uniform_int_distribution<int> y(0, Rig::kVirtualHeight - 1);
    const auto pick = [&] {
        ScreenPoint point{x(random_), y(random_)};
        if (point.x >= kPauseCorner.x && point.y >= kPauseCorner.y) point.y -= kPauseCorner.y;
        return point;
    };
    const ScreenPoint from = pick();
    if (chance(random_) < 8) {
        rig_->Tap(from);
        return;
    }
    const std::array<ScreenPoint, 3> path{{from, pick(), pick()}};
    rig_->Drag(path);
}
