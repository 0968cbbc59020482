// The summary the cut-scene page shows at a Test's lunch, tea and close of play.

#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/scoring/TestMatchSummary.h"

void CGamePlayModule::RenderLunchBreakSummery() {
    if (matchStats == nullptr) {
        return;
    }
    MatchScreenServices screens(*this);
    if (LargeLayout()) {
        RenderLunchSummeryIpad(*matchStats, screens, summaryScreens, currentState);
    } else {
        RenderLunchSummeryIphone(*matchStats, screens, summaryScreens, currentState);
    }
}
