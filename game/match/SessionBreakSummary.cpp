// The summary the cut-scene page shows at a Test's lunch, tea and close of play, and the large
// layout's end-of-Test and tea cards, which no page draws.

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

void CGamePlayModule::RenderEndTestMatchSummery() {
    if (matchStats != nullptr) {
        MatchScreenServices screens(*this);
        ::RenderEndTestMatchSummery(*matchStats, screens, summaryScreens);
    }
}

void CGamePlayModule::RenderTeaBreakSummery() {
    if (matchStats != nullptr) {
        MatchScreenServices screens(*this);
        ::RenderTeaBreakSummery(*matchStats, screens, summaryScreens);
    }
}
