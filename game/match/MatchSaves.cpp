// The save files and the tutorials as the match and the loading manager reach them: the match in
// progress goes to its mode's resume file when it is left and comes back from it on the loading page.
// The match has no tutorial object to delete.

#include "commonSrc/core/Engine.h"
#include "game/competitions/MatchResumeBinding.h"
#include "game/match/GamePlayModule.h"
#include "game/simulation/AIFielding.h"

namespace {

match_resume::LiveMatch Live(CGamePlayModule& match) {
    return {match.matchStats.get(), match.commonData, match.hawkEye.get(), match.resumeValues.get()};
}

FileManager* Files(const CGamePlayModule& match) {
    return match.engine != nullptr ? match.engine->fileManager : nullptr;
}

}  // namespace

bool CGamePlayModule::LoadQuickMatchData() {
    match_resume::LiveMatch live = Live(*this);
    const bool restored =
        match_resume::RestoreMatch(Files(*this), live) == match_resume::ReadOutcome::kRestored;
    if (restored) {
        SetUserSideBowling(resumeValues->userSideBowls != 0);
    }
    return restored;
}

void CGamePlayModule::SaveQuickMatchData() {
    resumeValues->userSideBowls = userSideBowling;
    resumeValues->freeHitPending = aiFielding != nullptr && aiFielding->freeHit ? 1 : 0;
    match_resume::LiveMatch live = Live(*this);
    match_resume::SaveMatch(Files(*this), live);
}

void CGamePlayModule::ResetResumeGameFile() {
    if (commonData != nullptr) {
        match_resume::ResetMatchResumeFile(Files(*this), *commonData);
    }
}

// The series' Test goes to the series' own resume file through the same save as every other mode.
void CGamePlayModule::SaveResumeSeriesMatch() {}

void CGamePlayModule::DeleteTutorial() {}
