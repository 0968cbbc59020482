// Page 0: the menu's content loads a step a frame behind the loading screen, and the menu then
// opens the main menu or the page that the finished match asked for.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "game/menus/Menu.h"
#include "game/menus/ReturnRoute.h"
#include "game/menus/SavedGameProbe.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleId.h"

namespace {

constexpr std::int32_t kLoaded = 100;
/// How long the start-up picture stays once the content has loaded.
constexpr std::int32_t kTitleWaitMs = 3000;

/// The menu's entry cleared every mode; a return to a cup page is still in the cup, as the main
/// menu's cup choice left it, so that whatever the page starts next (a retried game, or the main
/// menu after Back) runs as a cup match.
void RestoreCupMode(ICommonModuleDataBase& data) {
    data.cupMode = 1;
    data.limitedOvers = 1;
    data.isLimitedOversMatch = 1;
}

}  // namespace

void CMenu::MenuLoadingPageUpdate() {
    pages.pageFirstFrame[kPageLoading] = 0;
    if (commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    LoadingManager* loader = data.loadingManager.get();
    if (loader == nullptr) {
        return;
    }
    // Once this entry's content is complete the loader is left alone: its steps would set the
    // set-up widgets' teams back every frame while the start-up picture waits.
    if (menuLoadingDone == 0) {
        loader->InitializeLoadingManager(kModuleMenu, this);
        if (loader->progressPercent == kLoaded) {
            menuLoadingDone = 1;
        }
    }
    if (menuLoadingDone == 0) {
        return;
    }
    const Game* game = GameObject();
    if (game != nullptr && game->titleShowing != 0) {
        const std::int32_t frame = engine != nullptr ? engine->frameDeltaMs : 0;
        const std::int64_t waited = std::int64_t{data.titleWaitTime} + (frame > 0 ? frame : 0);
        if (waited <= kTitleWaitMs) {
            data.titleWaitTime = static_cast<std::int32_t>(waited);
            return;
        }
        data.titleWaitTime = 0;
    }
    RouteAfterLoading();
}

void CMenu::RouteAfterLoading() {
    ICommonModuleDataBase& data = *commonData;
    const ReturnRequest request = TakeReturnRequest(data);
    switch (request) {
        case ReturnRequest::kSeriesStart:
            data.ReadTestMatchSeriesRecords();
            ChooseSeriesStartScreen();
            break;
        case ReturnRequest::kCupGroup:
            cup.groupPageSetUpPending = 1;
            cup.userGroup = data.cupGroup;
            RestoreCupMode(data);
            break;
        case ReturnRequest::kCupQuarterFinal:
        case ReturnRequest::kCupSemiFinal:
        case ReturnRequest::kCupFinal:
            cup.userGroup = data.cupGroup;
            RestoreCupMode(data);
            break;
        case ReturnRequest::kCupWon:
            cup.userGroup = data.cupGroup;
            break;
        case ReturnRequest::kTutorials:
        case ReturnRequest::kNone:
            break;
    }
    const MenuPageId page = PageFor(request);
    pages.pageFirstFrame[page] = 1;
    pages.Request(page);
}

void CMenu::MenuLoadingPageRender2d() {
    if (commonData == nullptr) {
        return;
    }
    const LoadingManager* loader = commonData->loadingManager.get();
    commonData->RenderLoading(loader != nullptr ? loader->progressPercent : 0, 0);
}

unsigned CMenu::CheckSavedGame() {
    savedGameHandle = 0;
    FileManager* files = engine != nullptr ? engine->fileManager : nullptr;
    const std::optional<std::string_view> name =
        commonData != nullptr ? SavedGameFile(*commonData) : std::nullopt;
    if (files == nullptr || !name) {
        return 0;
    }
    savedGameHandle = files->Open(*name, kOpenRead);
    if (savedGameHandle == kNoFile) {
        return 0;
    }
    const std::string token = files->ReadString(savedGameHandle);
    files->Close(savedGameHandle);
    savedGameHandle = 0;
    return HoldsSavedMatch(token) ? 1U : 0U;
}
