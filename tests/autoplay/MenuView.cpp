/*
 * Reads which menu page and screen are up, straight from the menu module's own fields. The page
 * queries go through one lookup that gives null unless the menus are the current module, and they
 * turn that null into -1, false or an empty view. Nothing is cached, so each call reflects the
 * game at that moment.
 */
#include "tests/autoplay/MenuView.h"

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuPageId.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/support/Rig.h"

namespace {

// Local to this file, so it does not collide at link time with the function of the same name in
// MatchView.cpp. Including MatchView.h here would make the calls ambiguous.
const Game& TheGame(const Rig& rig) { return *instance_registry::Find(rig.handle())->getPCFramework()->game; }

/// The menu module, or null when it is not the current module.
const CMenu* TheMenu(const Rig& rig) {
    const Game& game = TheGame(rig);
    if (game.moduleHandler == nullptr || game.moduleHandler->currentModule == nullptr) return nullptr;
    IProgramModule& module = *game.moduleHandler->currentModule;
    // The id has to be checked before the cast below, which does no checking itself.
    if (module.GetSelfID() != kModuleMenu) return nullptr;
    return &static_cast<const CMenu&>(module);
}

}  // namespace

int MenuPage(const Rig& rig) {
    const CMenu* menu = TheMenu(rig);
    return menu != nullptr ? menu->pages.currentPage : -1;
}

bool AtMainMenu(const Rig& rig) { return MenuPage(rig) == kPageMainMenu; }

bool AtTeamSelection(const Rig& rig) { return MenuPage(rig) == kPageTeamSelection; }

CupPageView CupPage(const Rig& rig) {
    const CMenu* menu = TheMenu(rig);
    if (menu == nullptr) return {};
    // The group, quarter-final and semi-final pages share one result-screen mark and differ in
    // their passed mark; the final has a result mark of its own.
    const CupStandingsMarks& marks = menu->cupStandings;
    switch (menu->pages.currentPage) {
        case kPageCupGroupStandings:
            return {CupStage::kGroup, marks.resultScreenShown != 0, marks.groupQualified != 0};
        case kPageCupQuarterFinal:
            return {CupStage::kQuarterFinal, marks.resultScreenShown != 0, marks.quarterFinalPassed != 0};
        case kPageCupSemiFinal:
            return {CupStage::kSemiFinal, marks.resultScreenShown != 0, marks.semiFinalPassed != 0};
        case kPageCupFinal:
            // A won final never comes back to its page.
            return {CupStage::kFinal, marks.finalResultScreenShown != 0, false};
        default:
            return {};
    }
}

const char* CupStageName(CupStage stage) {
    switch (stage) {
        case CupStage::kGroup:
            return "the group stage";
        case CupStage::kQuarterFinal:
            return "the quarter-final";
        case CupStage::kSemiFinal:
            return "the semi-final";
        case CupStage::kFinal:
            return "the final";
        case CupStage::kNone:
            // There is no default case, so a compiler can warn when a new stage is left out; kNone
            // leaves the switch for the shared return.
            break;
    }
    return "no stage";
}

SeriesScreen SeriesPage(const Rig& rig) {
    const CMenu* menu = TheMenu(rig);
    if (menu == nullptr || menu->pages.currentPage != kPageTestSeriesStart) return SeriesScreen::kNone;
    // The order decides when more than one mark is set: welcome comes before next match, and next
    // match before resume.
    if (menu->series.seriesWelcomeScreen != 0) return SeriesScreen::kWelcome;
    if (menu->series.seriesNextMatchScreen != 0) return SeriesScreen::kNextMatch;
    if (menu->series.seriesResumeScreen != 0) return SeriesScreen::kResume;
    return SeriesScreen::kNone;
}

// Read from the game and not from the menu, so the answer does not depend on which module is
// current.
bool MenuSliding(const Rig& rig) { return TheGame(rig).updateSuspended != 0; }
