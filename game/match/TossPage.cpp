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
#include "game/simulation/SkipButton.h"

namespace {

constexpr std::uint32_t kContinueKey = 27;
constexpr std::uint64_t kTossFaces = 10;
constexpr std::uint64_t kChoiceFaces = 6;
// The computer's announcement stays this long before the match goes on.
constexpr std::int32_t kAnnouncementMs = 4000;

// The bat and bowl buttons' touch boxes, inclusive.
struct ChoiceBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] bool Holds(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};
constexpr ChoiceBox kBatSmall{100, 200, 174, 274};
constexpr ChoiceBox kBowlSmall{266, 366, 173, 273};
constexpr ChoiceBox kBatLarge{196, 367, 438, 625};
constexpr ChoiceBox kBowlLarge{620, 791, 438, 625};

// The list hit tester's boxes: pixels on the small layout, percent positions on the large one.
constexpr int kListBoxSmallWidth = 110;
constexpr int kListBoxSmallHeight = 30;
constexpr int kListBoxLargeWidth = 337;
constexpr int kListBoxLargeHeight = 75;

}  // namespace

bool CGamePlayModule::ContinueKeyDown() const {
    return engine != nullptr && engine->inputManager != nullptr &&
           engine->inputManager->GetKeyState(kContinueKey) != 0;
}

void CGamePlayModule::PressContinueKey() const {
    if (engine != nullptr && engine->inputManager != nullptr) {
        engine->inputManager->KeyDown(kContinueKey, 0);
    }
}

std::int64_t CGamePlayModule::TimerMs() const {
    return engine != nullptr && engine->timer != nullptr ? engine->timer->GetTicksMS() : 0;
}

void CGamePlayModule::SetUserSideBowling(bool bowls) {
    userSideBowling = bowls ? 1 : 0;
    toss.userBowlingCopy = userSideBowling;
    if (matchStats != nullptr) {
        matchStats->isUserBowling = userSideBowling;
    }
}

void CGamePlayModule::SetUserBattedFirst(bool battedFirst) {
    if (commonData->game != nullptr) {
        commonData->game->userBattedFirst = battedFirst ? 1 : 0;
    }
}

bool CGamePlayModule::TossAwaitsResult() {
    if (tossDecided != 0) {
        return false;
    }
    const Puppet* umpireFigure = tossPlayers[kTossUmpire].get();
    // Without the umpire's figure there is no toss to watch: the result is drawn at once.
    const bool tossOver = umpireFigure == nullptr || umpireFigure->IsAnimOver(kAnimationBone, 0);
    if (!tossOver && !IsSkipPressed(services, skipReleased)) {
        return true;
    }
    tossDecided = 1;
    return false;
}

void CGamePlayModule::DrawTossForComputerOpponent() {
    toss.drawPending = 0;
    toss.freshTouch = 0;
    toss.roll = TossDraw(TimerMs(), kTossFaces);
    if (!ComputerWinsToss(toss.roll)) {
        toss.cpuWonToss = 0;
        return;
    }
    toss.cpuWonToss = 1;
    toss.choiceRoll = TossDraw(TimerMs(), kChoiceFaces);
    if (ComputerBatsFirst(toss.choiceRoll)) {
        toss.cpuBatsFirst = 1;
        toss.cpuBowlsFirst = 0;
        toss.innings.StartWith(kOpponentFirstInnings);
        std::swap(toss.leftFlagTeam, toss.rightFlagTeam);
        SetUserBattedFirst(false);
    } else {
        toss.cpuBowlsFirst = 1;
        toss.cpuBatsFirst = 0;
        toss.innings.StartWith(kUserFirstInnings);
        SetUserBattedFirst(true);
    }
}

void CGamePlayModule::TestTossButtons() {
    Game* game = commonData->game;
    if (game == nullptr) {
        return;
    }
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (touching) {
        toss.freshTouch = 1;
    }
    if (game->touchPhase != kTouchPhaseUp || toss.freshTouch == 0) {
        return;
    }
    if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
        commonData->gameSound->PlayButtonClickSound();
    }
    const bool large = LargeLayout();
    if ((large ? kBatLarge : kBatSmall).Holds(game->touchX, game->touchY)) {
        toss.choice = kTossBat;
        PressContinueKey();
    } else if ((large ? kBowlLarge : kBowlSmall).Holds(game->touchX, game->touchY)) {
        toss.choice = kTossBowl;
        PressContinueKey();
    }
}

void CGamePlayModule::ApplyUserTossChoice() {
    std::uint8_t& latch = commonData->stateBytes[StateByte::kContinueLatch];
    if (!ContinueKeyDown()) {
        latch = 1;
        return;
    }
    if (latch == 0) {
        return;
    }
    latch = 0;
    if (toss.choice == kTossBat) {
        SetUserSideBowling(false);
        toss.innings.StartWith(kUserFirstInnings);
        SetUserBattedFirst(true);
        toss.finished = 1;
    } else if (toss.choice == kTossBowl) {
        std::swap(commonData->battingTeam, commonData->bowlingTeam);
        SetUserSideBowling(true);
        toss.innings.StartWith(kOpponentFirstInnings);
        SetUserBattedFirst(false);
        toss.finished = 1;
    }
}

void CGamePlayModule::TossDecision(bool testMatch) {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (toss.finished != 0) {
        SetNewState(STATE_ENTRY_SCENE, 0);
        toss.finished = 0;
        return;
    }
    if (TossAwaitsResult()) {
        return;
    }
    if (toss.drawPending != 0) {
        DrawTossForComputerOpponent();
    }
    if (toss.cpuWonToss == 0) {
        TestTossButtons();
    }
    toss.clockMs += engine->frameDeltaMs;
    if (toss.cpuWonToss == 0) {
        ApplyUserTossChoice();
        return;
    }
    if (toss.cpuBatsFirst != 0 && toss.sidesPending != 0) {
        toss.sidesPending = 0;
        if (testMatch) {
            std::swap(commonData->battingTeam, commonData->bowlingTeam);
        } else {
            commonData->battingTeam = commonData->bowlingTeam;
            // A user team outside the byte's range cannot be a team; the bowling side stays.
            if (commonData->userTeam >= 0 && commonData->userTeam <= 0xFF) {
                commonData->bowlingTeam = static_cast<std::uint8_t>(commonData->userTeam);
            }
        }
        SetUserSideBowling(true);
    } else if (toss.cpuBowlsFirst != 0) {
        SetUserSideBowling(false);
    }
    if (toss.clockMs > kAnnouncementMs) {
        toss.finished = 1;
    }
    commonData->stateBytes[StateByte::kContinueLatch] = 1;
}

void CGamePlayModule::TossDecisionOneDay() { TossDecision(false); }

void CGamePlayModule::TossDecisionTestMatch() { TossDecision(true); }

void CGamePlayModule::TossDecisionPassNPay() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (toss.finished != 0) {
        SetNewState(STATE_ENTRY_SCENE, 0);
        toss.finished = 0;
        return;
    }
    if (TossAwaitsResult()) {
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
            SetUserBattedFirst(!secondBatsFirst);
            turns.passPlayStepFlags.Clear();
            turns.passPlayPhase = 2;
        }
    }
    toss.clockMs += engine->frameDeltaMs;
    TestTossButtons();
    const bool preset = turns.passPlayTossFlag != 0;
    std::uint8_t& latch = commonData->stateBytes[StateByte::kContinueLatch];
    const bool keyDown = ContinueKeyDown();
    bool apply = toss.choicePending != 0 && keyDown && (preset || latch != 0);
    if (apply && !preset) {
        latch = 0;
    }
    if (apply && (toss.choice == kTossBat || toss.choice == kTossBowl)) {
        const bool bowl = toss.choice == kTossBowl;
        toss.choicePending = 0;
        if (bowl) {
            std::swap(commonData->battingTeam, commonData->bowlingTeam);
        }
        SetUserSideBowling(bowl);
        turns.passPlayPhase = 2;
        turns.passPlayTurnTwo = bowl ? 0 : 1;
        turns.passPlayTurnOne = bowl ? 1 : 0;
        turns.passPlayStepFlags.Clear();
        toss.innings.StartWith(bowl ? kOpponentFirstInnings : kUserFirstInnings);
        SetUserBattedFirst(!bowl);
        toss.finished = 1;
        if (preset) {
            toss.clockMs = 0;
        }
    }
    if (preset || !keyDown) {
        latch = 1;
    }
}

void CGamePlayModule::ProcessTossTouchEvents(const char* const* /*texts*/, int x, int y, int step,
                                             std::int32_t* selected, int count) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr || selected == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    bool clicked = false;
    for (int i = 0; i < count; ++i) {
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
            PressContinueKey();
        } else if (game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0 &&
                   within(game->touchMoveX, game->touchMoveY)) {
            *selected = i;
        } else {
            continue;
        }
        if (!clicked && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            clicked = true;
            commonData->gameSound->PlayButtonClickSound();
        }
    }
}
