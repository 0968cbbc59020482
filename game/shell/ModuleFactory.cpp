/*
 * Turns a module id into a newly made module owned by the caller, and supplies the id range and
 * starting id.
 */
#include "game/shell/ModuleFactory.h"

#include "game/match/NewMatchModule.h"
#include "game/menus/Menu.h"
#include "game/shell/ModuleId.h"
#include "game/shell/ProgramModule.h"
#include "game/shell/TemporaryModule.h"

std::unique_ptr<IProgramModule> CModuleFactory::GetProgramModulePtr(int id) {
    switch (id) {
        case kModuleMatch:
            return NewMatchModule();
        case kModuleMenu:
            return std::make_unique<CMenu>();
        case kModuleTest:
            return std::make_unique<CTemporaryModule>();
        default:  // an id without a module gets none
            return nullptr;
    }
}

// Counts id slots, not modules: of ids 0 to 7 only 1, 4 and 6 yield one, so a loop over them meets
// nulls.
int CModuleFactory::GetNumModules() { return kModuleSlots; }

int CModuleFactory::GetDefaultModuleNumber() { return kModuleMenu; }

std::unique_ptr<IModuleFactoryBase> GetModuleFactory() { return std::make_unique<CModuleFactory>(); }
