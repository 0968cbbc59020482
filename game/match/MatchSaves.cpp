// The save files and the tutorials as the match and the loading manager reach them: the match in
// progress goes to its mode's resume file when it is left and comes back from it on the loading page.
// The match has no tutorial object to delete.

#include "commonSrc/core/Engine.h"
#include "game/competitions/MatchResumeBinding.h"
#include "game/competitions/SeriesSummaryFile.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/Achievements.h"
#include "game/shell/CommonModuleDataBase.h"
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
    // A damaged file resumes its fallback match; only an empty or unreadable one starts afresh.
    const match_resume::ReadOutcome outcome = match_resume::RestoreMatch(Files(*this), live);
    const bool restored =
        outcome == match_resume::ReadOutcome::kRestored || outcome == match_resume::ReadOutcome::kDamaged;
    if (restored) {
        SetUserSideBowling(resumeValues->userSideBowls != 0);
        // The fallback of a damaged file is a new match, with every achievement still to be won.
        if (achievements != nullptr && outcome == match_resume::ReadOutcome::kRestored) {
            achievements->available = resumeValues->achievementAvailable;
        }
        KeepAchievementsForSave();
        // The points summary's total is the one value of the points innings the save keeps.
        summaryScreens.pointsTotal = resumeValues->powerPlayPoints;
        // The rules take the innings' started and finished marks from the toss's copy: without the
        // restored ones a resumed Test would forget which innings are under way.
        MarkersFromScorecard();
        // A batsman choice made before the match was left lives on in the batting order alone.
        if (matchStats != nullptr && commonData != nullptr) {
            matchStats->RebuildPlayerProperties(commonData->battingTeam);
        }
    }
    return restored;
}

void CGamePlayModule::SaveQuickMatchData() {
    // A match at its end is over whatever its result says (a Test that ran out of days has none until
    // its summary settles it): it leaves nothing to resume. Without a scorecard nothing is touched.
    if (matchStats != nullptr && commonData != nullptr &&
        (currentState == STATE_MATCH_OVER || currentState == STATE_WINNING_SCENE)) {
        commonData->resumeFlag2 = 0;
        ResetResumeGameFile();
        commonData->ResetLastPlayedGame();
        return;
    }
    resumeValues->userSideBowls = userSideBowling;
    resumeValues->freeHitPending = aiFielding != nullptr && aiFielding->freeHit ? 1 : 0;
    // Written for the record: a resume takes the computer's field afresh.
    resumeValues->fieldPresetIndex = aiFielding != nullptr ? aiFielding->presetIndex : 0;
    resumeValues->powerPlayPoints = summaryScreens.pointsTotal;
    KeepAchievementsForSave();
    match_resume::LiveMatch live = Live(*this);
    match_resume::SaveMatch(Files(*this), live);
}

void CGamePlayModule::ResetResumeGameFile() {
    if (commonData != nullptr) {
        match_resume::ResetMatchResumeFile(Files(*this), *commonData);
    }
}

// Beside the series' own resume file, which the save of every mode writes, the series start page
// reads where the Test stands from its summary.
void CGamePlayModule::SaveResumeSeriesMatch() {
    FileManager* files = Files(*this);
    if (files != nullptr && matchStats != nullptr && commonData != nullptr) {
        series::WriteSeriesSummary(*files, series::SummaryOf(*matchStats, *commonData));
    }
}
