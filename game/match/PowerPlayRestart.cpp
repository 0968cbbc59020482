// Restarting a power-play match in place: a fresh scorecard and the openers walking out again.

#include "game/match/GamePlayModule.h"
#include "game/scoring/InningData.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// A fresh innings record whose partnerships follow the batting order: the i-th between batsmen i and
// i + 1.
void RestartInnings(InningData* record) {
    if (record == nullptr) {
        return;
    }
    MatchStatistics::InitializeInningsData(record);
    for (std::size_t i = 0; i < record->partnershipStats.size(); ++i) {
        record->partnershipStats[i].batsman1 = static_cast<std::int32_t>(i);
        record->partnershipStats[i].batsman2 = static_cast<std::int32_t>(i + 1);
    }
}

}  // namespace

void CGamePlayModule::ResetScoreLoop() {
    if (commonData == nullptr) {
        return;
    }
    SetNewState(STATE_OPENERS_WALK_OUT, 0);
    if (CCameraManager* cameras = commonData->cameraManager.get()) {
        cameras->SetCameraView(kViewBowlersEnd);
        cameras->Update();
    }
    ResetPlayerProperties();
    if (matchStats != nullptr) {
        MatchStatistics& stats = *matchStats;
        stats.teamScore = 0;
        stats.numWicketDown = 0;
        stats.targetScore = kNoTarget;
        stats.oversBowled = 0;
        stats.ballsBowled = 0;
        RestartInnings(stats.innings1.get());
        RestartInnings(stats.innings2.get());
    }
    commonData->striker = 0;
    commonData->nonStriker = 1;
    RebindBatsmen();
    userSideBowling = 0;
    commonData->totalBallsBowled = 0;
}
