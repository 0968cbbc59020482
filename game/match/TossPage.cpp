// The coin toss's decisions: the draw, the winner's choice to bat or bowl, and the sides that follow.

#include <utility>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/simulation/SkipButton.h"

namespace {

// Divisors for `TossDraw`, which keeps the remainder of the timer's milliseconds: 12347 ms gives
// roll 7, which the computer loses, and 12348 ms gives 8, which it wins.
constexpr std::uint64_t kTossFaces = 10;
constexpr std::uint64_t kChoiceFaces = 6;
// The computer's announcement stays this long before the match goes on.
constexpr std::int32_t kAnnouncementMs = 4000;

// The bat and bowl buttons' touch boxes, inclusive.
constexpr TouchBox kBatSmall{100, 174, 200, 274};
constexpr TouchBox kBowlSmall{266, 173, 366, 273};
// The corners must agree with the button rectangles in the toss screen's layouts, or touches and
// pictures drift apart: here 196 + 171 = 367 and 438 + 187 = 625.
constexpr TouchBox kBatLarge{196, 438, 367, 625};
constexpr TouchBox kBowlLarge{620, 438, 791, 625};

// The list hit tester's boxes: pixels on the small layout, percent positions on the large one.
constexpr int kListBoxSmallWidth = 110;
constexpr int kListBoxSmallHeight = 30;
constexpr int kListBoxLargeWidth = 337;
constexpr int kListBoxLargeHeight = 75;

// A missing engine or input manager reads as the key being up.
bool ContinueKeyDown(const CGamePlayModule& match) {
    return match.engine != nullptr && match.engine->inputManager != nullptr &&
           match.engine->inputManager->GetKeyState(CGamePlayModule::kContinueKeyId) != 0;
}

// Turns a touch into a press of the continue key, so the code that applies a choice has one signal
// to watch, whether it came from a finger or from the key itself.
void PressContinueKey(const CGamePlayModule& match) {
    if (match.engine != nullptr && match.engine->inputManager != nullptr) {
        match.engine->inputManager->KeyDown(CGamePlayModule::kContinueKeyId, 0);
    }
}

// Needs `commonData` to be set, which the callers check first; without a `Game` the record is
// skipped and the toss still goes on.
void SetUserBattedFirst(CGamePlayModule& match, bool battedFirst) {
    if (match.commonData->game != nullptr) {
        match.commonData->game->userBattedFirst = battedFirst ? 1 : 0;
    }
}

/// Until the umpire's toss ends or Skip is pressed; whether the result is still to come.
bool TossAwaitsResult(CGamePlayModule& match) {
    // Once decided, the answer stays "no longer waiting", so neither the figure nor Skip is looked
    // at again.
    if (match.tossDecided != 0) {
        return false;
    }
    const Puppet* umpireFigure = match.tossPlayers[kTossUmpire].get();
    // Without the umpire's figure there is no toss to watch: the result is drawn at once.
    const bool tossOver = umpireFigure == nullptr || umpireFigure->IsAnimOver(kAnimationBone, 0);
    if (!tossOver && !IsSkipPressed(match.services, match.skipReleased)) {
        return true;
    }
    // This flag also moves the toss screen on from the lone Skip button to the result.
    match.tossDecided = 1;
    return false;
}

// Runs once per toss, because it clears `drawPending` itself. As an example, at 1003 ms the roll
// is 3, so the computer wins; a choice draw within the same millisecond is 1003 mod 6 = 1, so it
// bats first.
void DrawTossForComputerOpponent(CGamePlayModule& match) {
    TossState& toss = match.toss;
    toss.drawPending = 0;
    toss.freshTouch = 0;
    toss.roll = TossDraw(match.TimerMs(), kTossFaces);
    if (!ComputerWinsToss(toss.roll)) {
        // The user won: the innings markers and sides stay untouched until `ApplyUserTossChoice`
        // has his answer.
        toss.cpuWonToss = 0;
        return;
    }
    toss.cpuWonToss = 1;
    toss.choiceRoll = TossDraw(match.TimerMs(), kChoiceFaces);
    if (ComputerBatsFirst(toss.choiceRoll)) {
        toss.cpuBatsFirst = 1;
        toss.cpuBowlsFirst = 0;
        toss.innings.StartWith(kOpponentFirstInnings);
        // Brings the computer's team to the left flag. The toss screen relies on this when it
        // names the left team as the winner that bats and the right team as the winner that bowls.
        std::swap(toss.leftFlagTeam, toss.rightFlagTeam);
        SetUserBattedFirst(match, false);
    } else {
        toss.cpuBowlsFirst = 1;
        toss.cpuBatsFirst = 0;
        toss.innings.StartWith(kUserFirstInnings);
        SetUserBattedFirst(match, true);
    }
}

/// The bat and bowl buttons, for a release made after the result was drawn.
void TestTossButtons(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    Game* game = common.game;
    if (game == nullptr) {
        return;
    }
    // The phase is sampled once per step, so a touch has to be seen down or moving in some step
    // after the draw before its release can choose.
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (touching) {
        match.toss.freshTouch = 1;
    }
    if (game->touchPhase != kTouchPhaseUp || match.toss.freshTouch == 0) {
        return;
    }
    if (common.soundOn != 0 && common.gameSound != nullptr) {
        common.gameSound->PlayButtonClickSound();
    }
    const bool large = match.LargeLayout();
    if ((large ? kBatLarge : kBatSmall).Holds(game->touchX, game->touchY)) {
        // The choice is stored before the key is pressed, because the key only says that a choice
        // was made, not which one.
        match.toss.choice = kTossBat;
        PressContinueKey(match);
    } else if ((large ? kBowlLarge : kBowlSmall).Holds(game->touchX, game->touchY)) {
        match.toss.choice = kTossBowl;
        PressContinueKey(match);
    }
}

// Takes one choice per press of the continue key. A step with the key up arms the latch, and the
// first step with it down spends it, so a key held over many steps counts once and one still held
// from earlier, with the latch clear, counts for nothing.
void ApplyUserTossChoice(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    TossState& toss = match.toss;
    std::uint8_t& latch = common.stateBytes[StateByte::kContinueLatch];
    if (!ContinueKeyDown(match)) {
        latch = 1;
        return;
    }
    if (latch == 0) {
        return;
    }
    // The press is spent even if no button has been chosen; the toss then waits for the key to go
    // up and down again.
    latch = 0;
    if (toss.choice == kTossBat) {
        match.SetUserSideBowling(false);
        toss.innings.StartWith(kUserFirstInnings);
        SetUserBattedFirst(match, true);
        toss.finished = 1;
    } else if (toss.choice == kTossBowl) {
        // Batting leaves the teams as they are and only bowling swaps them, so the user's team
        // must be `battingTeam` on arrival here.
        std::swap(common.battingTeam, common.bowlingTeam);
        match.SetUserSideBowling(true);
        toss.innings.StartWith(kOpponentFirstInnings);
        SetUserBattedFirst(match, false);
        toss.finished = 1;
    }
}

/// One step of the toss of a match against the computer.
void TossDecision(CGamePlayModule& match, bool testMatch) {
    if (match.engine == nullptr || match.commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& common = *match.commonData;
    TossState& toss = match.toss;
    // A finished toss changes state one step after `finished` was set. The flag is cleared on the
    // way out so that it cannot end a later toss at once.
    if (toss.finished != 0) {
        match.SetNewState(STATE_ENTRY_SCENE, 0);
        toss.finished = 0;
        return;
    }
    if (TossAwaitsResult(match)) {
        return;
    }
    // There is no return after the draw: buttons, clock and sides are handled in the same step,
    // from the freshly drawn result.
    if (toss.drawPending != 0) {
        DrawTossForComputerOpponent(match);
    }
    if (toss.cpuWonToss == 0) {
        TestTossButtons(match);
    }
    toss.clockMs += match.engine->frameDeltaMs;
    if (toss.cpuWonToss == 0) {
        ApplyUserTossChoice(match);
        return;
    }
    // The announcement lasts many steps, so `sidesPending` lets the sides change only once;
    // without it a test match would swap them back on the next step.
    if (toss.cpuBatsFirst != 0 && toss.sidesPending != 0) {
        toss.sidesPending = 0;
        if (testMatch) {
            std::swap(common.battingTeam, common.bowlingTeam);
        } else {
            // The order matters: the bowling team is copied across before it is overwritten. With
            // the user's team 2 batting and team 5 bowling, this leaves 5 batting and 2 bowling.
            common.battingTeam = common.bowlingTeam;
            // A user team outside the byte's range cannot be a team; the bowling side stays.
            if (common.userTeam >= 0 && common.userTeam <= 0xFF) {
                common.bowlingTeam = static_cast<std::uint8_t>(common.userTeam);
            }
        }
        match.SetUserSideBowling(true);
    } else if (toss.cpuBowlsFirst != 0) {
        // Repeated on each step of the announcement, which does no harm because it writes the same
        // value.
        match.SetUserSideBowling(false);
    }
    // Strictly greater, so at exactly 4000 ms the announcement stays for one more step.
    if (toss.clockMs > kAnnouncementMs) {
        toss.finished = 1;
    }
    common.stateBytes[StateByte::kContinueLatch] = 1;
}

}  // namespace

// Zero without a timer. A draw from zero is roll 0, which the computer does not win, so the choice
// then falls to the user.
std::int64_t CGamePlayModule::TimerMs() const {
    return engine != nullptr && engine->timer != nullptr ? engine->timer->GetTicksMS() : 0;
}

// The side is held in three places, and this setter keeps them equal; writing `userSideBowling`
// directly would leave the toss's copy and the scorecard behind.
void CGamePlayModule::SetUserSideBowling(bool bowls) {
    userSideBowling = bowls ? 1 : 0;
    toss.userBowlingCopy = userSideBowling;
    if (matchStats != nullptr) {
        matchStats->isUserBowling = userSideBowling;
    }
}

// The one-day and test tosses differ only in how the teams change over when the computer bats
// first.
void CGamePlayModule::TossDecisionOneDay() { TossDecision(*this, false); }

void CGamePlayModule::TossDecisionTestMatch() { TossDecision(*this, true); }

// The toss for two people on one device. A roll that would go to the computer sets
// `passPlayTossFlag` and fills in the turns and innings by a second draw; any other roll leaves
// them to the choice. In both cases the step finishes only when bat or bowl is chosen.
void CGamePlayModule::TossDecisionPassNPay() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (toss.finished != 0) {
        SetNewState(STATE_ENTRY_SCENE, 0);
        toss.finished = 0;
        return;
    }
    if (TossAwaitsResult(*this)) {
        return;
    }
    PassAndPlayState& turns = commonData->passAndPlayState;
    if (toss.drawPending != 0) {
        toss.drawPending = 0;
        toss.freshTouch = 0;
        toss.roll = TossDraw(TimerMs(), kTossFaces);
        turns.passPlayTossFlag = ComputerWinsToss(toss.roll) ? 1 : 0;
        if (turns.passPlayTossFlag != 0) {
            const bool secondBatsFirst = ComputerBatsFirst(TossDraw(TimerMs(), kChoiceFaces));
            turns.passPlayTurnTwo = secondBatsFirst ? 1 : 0;
            turns.passPlayTurnOne = secondBatsFirst ? 0 : 1;
            toss.innings.StartWith(secondBatsFirst ? kOpponentFirstInnings : kUserFirstInnings);
            SetUserBattedFirst(*this, !secondBatsFirst);
            turns.passPlayStepFlags.Clear();
            turns.passPlayPhase = 2;
        }
    }
    toss.clockMs += engine->frameDeltaMs;
    TestTossButtons(*this);
    const bool preset = turns.passPlayTossFlag != 0;
    std::uint8_t& latch = commonData->stateBytes[StateByte::kContinueLatch];
    const bool keyDown = ContinueKeyDown(*this);
    // With the flag set, a key that is down is enough; otherwise the latch must have been armed by
    // an earlier step with the key up, as in `ApplyUserTossChoice`.
    bool apply = toss.choicePending != 0 && keyDown && (preset || latch != 0);
    if (apply && !preset) {
        latch = 0;
    }
    if (apply && (toss.choice == kTossBat || toss.choice == kTossBowl)) {
        const bool bowl = toss.choice == kTossBowl;
        // Cleared only for a real bat or bowl choice, so a key press without one leaves the choice
        // open.
        toss.choicePending = 0;
        if (bowl) {
            std::swap(commonData->battingTeam, commonData->bowlingTeam);
        }
        SetUserSideBowling(bowl);
        turns.passPlayPhase = 2;
        // Exactly one of the two turn flags ends up set: bat gives turn two, bowl gives turn one.
        turns.passPlayTurnTwo = bowl ? 0 : 1;
        turns.passPlayTurnOne = bowl ? 1 : 0;
        turns.passPlayStepFlags.Clear();
        toss.innings.StartWith(bowl ? kOpponentFirstInnings : kUserFirstInnings);
        SetUserBattedFirst(*this, !bowl);
        toss.finished = 1;
        if (preset) {
            // Back below the screen's thresholds, so the announcement and buttons are no longer
            // drawn.
            toss.clockMs = 0;
        }
    }
    if (preset || !keyDown) {
        latch = 1;
    }
}

// Hit-tests a horizontal row of `count` items, `step` apart. A press selects the item and presses
// the continue key; a drag only moves the selection. Where boxes overlap, the later item wins
// because it overwrites `*selected`.
void CGamePlayModule::ProcessTossTouchEvents(const char* const* /*texts*/, int x, int y, int step,
                                             std::int32_t* selected, int count) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr || selected == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    bool clicked = false;
    for (int i = 0; i < count; ++i) {
        // On the small layout x = 20 and step = 120 put item 1 at 140 to 250, both edges included.
        // On the large one the position goes through `GetX` first, and the box size is then added
        // in pixels.
        const int left = large ? commonData->GetX(x + i * step) : x + i * step;
        const int top = large ? commonData->GetY(y) : y;
        const int right = left + (large ? kListBoxLargeWidth : kListBoxSmallWidth);
        const int bottom = top + (large ? kListBoxLargeHeight : kListBoxSmallHeight);
        const auto within = [&](int px, int py) {
            return px >= left && px <= right && py >= top && py <= bottom;
        };
        if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0 &&
            within(game->touchStartX, game->touchStartY)) {
            *selected = i;
            PressContinueKey(*this);
        } else if (game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0 &&
                   within(game->touchMoveX, game->touchMoveY)) {
            *selected = i;
        } else {
            continue;
        }
        // At most one click per call, even when overlapping boxes are both hit.
        if (!clicked && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            clicked = true;
            commonData->gameSound->PlayButtonClickSound();
        }
    }
}
