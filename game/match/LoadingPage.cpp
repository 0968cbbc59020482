// Page 0: loads the match content a step a frame, then starts a tutorial, a new match or the
// resumed one.

#include "game/match/GamePlayModule.h"
#include "game/match/SkippedScene.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameSound.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleId.h"

namespace {
constexpr std::int32_t kLoaded = 100;
// The scoreboard screen that ends an over.
constexpr int kScoreboardEndOfOver = 3;

// The modes whose matches are saved, and so can be resumed.
bool InSavedMode(const ICommonModuleDataBase& data) {
    return data.quickMatch != 0 || data.oneDayMode != 0 || data.twenty20Mode != 0 ||
           data.powerPlayMode != 0 || data.testSeriesMode != 0 || data.passAndPlay != 0 || data.cupMode != 0;
}
}  // namespace

void CGamePlayModule::StartNewMatch() {
    if (commonData->cutScenesSkipped != 0) {
        CutSceneOff(kSkipStartOfPlay);
    } else {
        SetNewState(STATE_INTRO, 0);
    }
}

bool CGamePlayModule::ResumeSavedMatch() {
    if (resumePending == 0 || !InSavedMode(*commonData)) {
        return false;
    }
    resumePending = 0;
    if (!LoadQuickMatchData()) {
        return false;
    }
    // The save brought the innings' names back; filling them from the rosters again at the next
    // walk-out would give each side the other's names once the sides have changed over.
    scorecardNamesPending = 0;
    LoadCharacters();
    return true;
}

void CGamePlayModule::LoadingPageUpdate() {
    stateFirstEntry[STATE_LOADING] = 0;
    if (commonData == nullptr || commonData->loadingManager == nullptr) {
        return;
    }
    LoadingManager& loading = *commonData->loadingManager;
    loading.InitializeLoadingManager(kModuleMatch, this);
    if (loading.progressPercent != kLoaded) {
        return;
    }
    if (commonData->battingTutorialRequest != 0) {
        SetNewState(STATE_BATTING_TUTORIAL, 0);
        return;
    }
    if (commonData->bowlingTutorialRequest != 0) {
        SetNewState(STATE_BOWLING_TUTORIAL, 0);
        return;
    }
    if (commonData->resumeFlag2 == 0) {
        StartNewMatch();
        return;
    }
    if (commonData->powerPlayMode != 0) {
        scoreLoopTipsPending = 0;
    }
    // A resume that restores nothing would enter play with no players on the field: the match
    // starts afresh instead.
    if (!ResumeSavedMatch()) {
        StartNewMatch();
        return;
    }
    if (commonData->gameSound != nullptr) {
        commonData->gameSound->FadeOutMenuSound();
    }
    SetNewState(STATE_NEXT_BALL, 0);
}

void CGamePlayModule::LoadingPageRender2d() {
    if (commonData == nullptr || commonData->loadingManager == nullptr) {
        return;
    }
    commonData->RenderLoading(commonData->loadingManager->progressPercent, 0);
}

void CGamePlayModule::CutSceneOff(int scene) {
    switch (scene) {
        case kSkipStartOfPlay:
            if (commonData != nullptr && (commonData->powerPlayMode != 0 || commonData->quickPlay != 0)) {
                userSideBowling = 0;
                SetNewState(STATE_OPENERS_WALK_OUT, 0);
            } else {
                SetNewState(STATE_TOSS, 0);
            }
            break;
        case kSkipFour:
        case kSkipSix:
            SkipBoundaryScene();
            break;
        case kSkipEndOfOver:
            SetNewState(STATE_SCOREBOARD, kScoreboardEndOfOver);
            break;
        case kSkipWalkBack:
        case kSkipWalkBackAfterExtra:
            SetNewState(STATE_NEXT_BALL, 0);
            break;
        default:
            break;
    }
}
