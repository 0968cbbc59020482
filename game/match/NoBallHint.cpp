// The no-ball hint that holds the first run-up of a match on its explanation until Continue.

#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"

int CGamePlayModule::ShowScreenForStartUpNoBall() {
    if (commonData == nullptr || commonData->noBallTipShowing == 0 || currentState != STATE_RUN_UP) {
        return 0;
    }
    if (updateTickSelection() != 0) {
        commonData->noBallHint = hint.dontShowAgain == 0 ? 1 : 0;
        if (skipReleased != 0) {
            skipReleased = 0;
            commonData->noBallTipShowing = 0;
            SaveTickStartUpFile();
        }
    }
    return 1;
}
