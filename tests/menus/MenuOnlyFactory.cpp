// The game's modules in the menu test programs: the menus and the test viewer. A request for the
// match is where these tests stop and look at the set-up, so this factory makes no match and the
// game stays in the menus with the request pending.

#include <memory>

#include "game/menus/Menu.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TemporaryModule.h"

namespace {

class MenuOnlyFactory : public IModuleFactoryBase {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        switch (id) {
            case kModuleMenu:
                return std::make_unique<CMenu>();
            case kModuleTest:
                return std::make_unique<CTemporaryModule>();
            default:
                return nullptr;
        }
    }
    int GetNumModules() override { return kModuleSlots; }
    int GetDefaultModuleNumber() override { return kModuleMenu; }
};

}  // namespace

std::unique_ptr<IModuleFactoryBase> GetModuleFactory() { return std::make_unique<MenuOnlyFactory>(); }
