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

int MenuPage(const Rig& rig) {
    const Game& game = *instance_registry::Find(rig.handle())->getPCFramework()->game;
    if (game.moduleHandler == nullptr || game.moduleHandler->currentModule == nullptr) return -1;
    IProgramModule& module = *game.moduleHandler->currentModule;
    if (module.GetSelfID() != kModuleMenu) return -1;
    return static_cast<CMenu&>(module).pages.currentPage;
}

bool AtMainMenu(const Rig& rig) { return MenuPage(rig) == kPageMainMenu; }

bool AtTeamSelection(const Rig& rig) { return MenuPage(rig) == kPageTeamSelection; }
