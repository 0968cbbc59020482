#include "game/shell/ModuleFactory.h"

#include "game/menus/Menu.h"
#include "game/shell/ModuleId.h"
#include "game/shell/ProgramModule.h"
#include "game/shell/TemporaryModule.h"

std::unique_ptr<IProgramModule> CModuleFactory::GetProgramModulePtr(int id) {
    switch (id) {
        // The match (kModuleMatch) is made here once every program that links the shell links the
        // match too; until then, like every id without a module, it gets none.
        case kModuleMenu:
            return std::make_unique<CMenu>();
        case kModuleTest:
            return std::make_unique<CTemporaryModule>();
        default:
            return nullptr;
    }
}

int CModuleFactory::GetNumModules() { return kModuleSlots; }

int CModuleFactory::GetDefaultModuleNumber() { return kModuleMenu; }

std::unique_ptr<IModuleFactoryBase> GetModuleFactory() { return std::make_unique<CModuleFactory>(); }
