/*
 * Turns the flags a finished match leaves in the common data into one request, and that request
 * into a menu page. TakeReturnRequest is the half that changes the data, so its result has to be
 * kept: asking again gives the next flag still set, or kNone. PageFor has no side effects.
 */
#include "game/menus/ReturnRoute.h"

#include "game/shell/CommonModuleDataBase.h"

ReturnRequest TakeReturnRequest(ICommonModuleDataBase& data) {
    if (data.seriesPageRequest != 0) {
        data.seriesPageRequest = 0;
        data.testSeriesMode = 1;
        data.quickMatch = 0;
        data.passAndPlay = 0;
        // The menus' entry set every mode back; the next Test of the series is a Test again.
        data.seriesTestMatch = 1;
        data.testMatch = 0;
        data.isLimitedOversMatch = 0;
        data.limitedOvers = 0;
        return ReturnRequest::kSeriesStart;
    }
    // From here on a cup flag is consumed and nothing else changes; flags further down stay set
    // for a later call.
    if (data.cupGroupStage != 0) {
        data.cupGroupStage = 0;
        return ReturnRequest::kCupGroup;
    }
    if (data.cupQuarterFinal != 0) {
        data.cupQuarterFinal = 0;
        return ReturnRequest::kCupQuarterFinal;
    }
    if (data.cupSemiFinal != 0) {
        data.cupSemiFinal = 0;
        return ReturnRequest::kCupSemiFinal;
    }
    if (data.cupFinal != 0) {
        data.cupFinal = 0;
        // The won mark is looked at only while cupFinal is set.
        if (data.finalWon != 0) {
            data.cupMatchCount = 0;
            data.finalWon = 0;
            return ReturnRequest::kCupWon;
        }
        return ReturnRequest::kCupFinal;
    }
    // Both tutorial flags go together, so neither is left to cause a second return.
    if (data.battingTutorialRequest != 0 || data.bowlingTutorialRequest != 0) {
        data.battingTutorialRequest = 0;
        data.bowlingTutorialRequest = 0;
        return ReturnRequest::kTutorials;
    }
    return ReturnRequest::kNone;
}

MenuPageId PageFor(ReturnRequest request) {
    switch (request) {
        case ReturnRequest::kSeriesStart:
            return kPageTestSeriesStart;
        case ReturnRequest::kCupGroup:
            return kPageCupGroupStandings;
        case ReturnRequest::kCupQuarterFinal:
            return kPageCupQuarterFinal;
        case ReturnRequest::kCupSemiFinal:
            return kPageCupSemiFinal;
        case ReturnRequest::kCupFinal:
            return kPageCupFinal;
        case ReturnRequest::kTutorials:
            return kPageTutorialSelection;
        // A won cup shares the main menu with kNone, so only the request itself tells the two
        // apart.
        case ReturnRequest::kCupWon:
        case ReturnRequest::kNone:
            break;
    }
    return kPageMainMenu;
}
