// The cup as a cup match ends: the user's game scored into the cup, the cup file written, and the
// cup-won screen after a won final.

#include "commonSrc/core/Engine.h"
#include "game/competitions/CupGameResult.h"
#include "game/competitions/CupSaveFile.h"
#include "game/competitions/CupWonScreen.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleId.h"

namespace {

constexpr std::int32_t kBallsPerOver = 6;

// An innings of 12 overs and 3 loose balls gives 12 * 6 + 3 = 75 balls, the length over which its
// run rate is taken.
std::int32_t InningsBalls(const InningData& innings, std::int32_t ballsOfOver) {
    return static_cast<std::int32_t>(innings.oversPlayed) * kBallsPerOver + ballsOfOver;
}

}  // namespace

// Nothing is written without a file manager and the common data. The cup file goes out first; only
// after a won final is the resume file reset as well, so that the finished final is not offered
// for resuming.
void CGamePlayModule::SaveTournamentData() {
    FileManager* files = engine != nullptr ? engine->fileManager : nullptr;
    if (files == nullptr || commonData == nullptr) {
        return;
    }
    cup::WriteCupFile(*files, *commonData);
    if (commonData->finalWon != 0) {
        ResetResumeGameFile();
    }
}

// Each side's game is boiled down to a result code and a run rate, and an innings that does not
// exist counts with a rate of 0.
void CGamePlayModule::UpdateTournamentMatchData() {
    if (commonData == nullptr || matchStats == nullptr) {
        return;
    }
    cup::PlayedGame game;
    game.result = matchStats->resultCode;
    const InningData* first = matchStats->innings1.get();
    const InningData* second = matchStats->innings2.get();
    const std::int32_t firstRate =
        first != nullptr
            ? RunRateHundredths(static_cast<std::int32_t>(first->totalRuns),
                                InningsBalls(*first, static_cast<std::int32_t>(first->ballsThisOver)))
            : 0;
    // The loose balls here come from the scorecard's running count, not from the innings' own
    // record as in the first innings.
    const std::int32_t secondRate = second != nullptr
                                        ? RunRateHundredths(static_cast<std::int32_t>(second->totalRuns),
                                                            InningsBalls(*second, matchStats->ballsBowled))
                                        : 0;
    // The user's side batted first when it bowled the last innings.
    const bool userBattedFirst = userSideBowling != 0;
    // With `userSideBowling` at 1 the user gets the rate of `innings1` and the other side that of
    // `innings2`; at 0 the two are exchanged.
    game.userRate = userBattedFirst ? firstRate : secondRate;
    game.otherRate = userBattedFirst ? secondRate : firstRate;
    // The timer is handed over as a callable, so it is read only if and when the scoring asks for
    // it.
    cup::ScoreCupGame(*commonData, game, [this] { return static_cast<std::uint64_t>(TimerMs()); });
}

bool CGamePlayModule::Team1WillWinOrLose(std::int32_t team1, std::int32_t team2) {
    return cup::Team1Wins(team1, team2, static_cast<std::uint64_t>(TimerMs()));
}

// The draw list is built afresh on every call. The layout passed here must be the one
// `UpdateSolstarCongratsScreen` tests the touch against, or Continue would be drawn in one place
// and answer in another.
void CGamePlayModule::RenderSolstarCongratsScreen() {
    if (matchStats == nullptr || commonData == nullptr) {
        return;
    }
    ScreenDrawList list;
    cup::ComposeCupWonScreen(commonData->userTeam, button, LargeLayout(), list);
    MatchScreenServices screens(*this);
    PaintScreen(list, *matchStats, screens);
}

void CGamePlayModule::UpdateSolstarCongratsScreen() {
    const Game* game = commonData != nullptr ? commonData->game : nullptr;
    // Continue is taken on the release of a touch inside its area, not on the press. A missing
    // game ends the test before its touch fields are read.
    if (game == nullptr || game->touchPhase != kTouchPhaseUp || game->touchReleased == 0 ||
        !cup::InCupWonContinue(X(), Y(), LargeLayout())) {
        return;
    }
    // The change to the menu is only requested here, through the module and its pending flag; the
    // cup-won flag is cleared along with it, so the screen does not stay marked as showing.
    requestedModule = kModuleMenu;
    switchPending = 1;
    skipReleased = 1;
    matchEnd.cupWonScreenShown = 0;
    if (commonData->cameraManager != nullptr) {
        commonData->cameraManager->SetCameraView(kViewBowlersEnd);
    }
}
