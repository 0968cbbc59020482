/*
 * Runs one program module at a time out of a cache indexed by module id. Start-up and a module's
 * own switch request both end in `ChangeModule`, which fills an empty slot through the factory and
 * points `currentModule` into the cache. An update settles a pending request first, so a module
 * just switched to is already updated in that same tick.
 */
#include "game/shell/ModuleHandler.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ProgramModule.h"

CModuleHandler::CModuleHandler() = default;

CModuleHandler::~CModuleHandler() {
    // Modules go first because each was lent a raw pointer to the common data when it was loaded.
    // Left to reverse declaration order, the common data would be gone before them.
    for (auto& module : moduleCache) {
        module.reset();
    }
    commonData.reset();
    factory.reset();
}

int CModuleHandler::InitializeModuleHandler(Engine* engineIn, Game* gameIn) {
    return InitializeModuleHandler(engineIn, gameIn, GetModuleFactory(), GetCommonDataRef());
}

int CModuleHandler::InitializeModuleHandler(Engine* engineIn, Game* gameIn,
                                            std::unique_ptr<IModuleFactoryBase> factoryIn,
                                            std::unique_ptr<ICommonModuleDataBase> commonDataIn) {
    engine = engineIn;
    game = gameIn;
    previousModuleId = -1;
    factory = std::move(factoryIn);
    currentModule = nullptr;
    moduleCache.clear();
    if (factory != nullptr) {
        // A negative count is raised to 0 here; cast directly, it would become a huge unsigned
        // size.
        moduleCache.resize(static_cast<std::size_t>(std::max(factory->GetNumModules(), 0)));
    }
    commonData = std::move(commonDataIn);
    if (commonData != nullptr) {
        commonData->LoadCommonData(engine, game);
    }
    if (factory != nullptr) {
        ChangeModule(factory->GetDefaultModuleNumber(), 0, nullptr);
    }
    return 0;
}

int CModuleHandler::ChangeModule(int id, int param, int* extra) {
    if (id < 0 || static_cast<std::size_t>(id) >= moduleCache.size() || factory == nullptr) {
        return kNoSuchModule;
    }

    int previousId = -1;
    std::unique_ptr<IChangeModuleParams> params;
    // The outgoing module supplies its parameters while it is still current, and they are
    // delivered only after the new module's `InitializeModule`, so initialisation cannot overwrite
    // them. Going from module 4 to module 1, module 1 receives `PutChangeParams(4, ...)`.
    if (currentModule != nullptr) {
        previousId = currentModule->GetSelfID();
        params = currentModule->RetrieveChangeParamsFor(id);
    }

    auto& slot = moduleCache[static_cast<std::size_t>(id)];
    if (slot == nullptr) {
        slot = factory->GetProgramModulePtr(id);
        if (slot == nullptr) {
            return kNoSuchModule;
        }
        slot->ResetModule();
        slot->LoadModule(engine, commonData.get());
    }

    slot->InitializeModule(param, extra);
    currentModule = slot.get();
    if (params != nullptr) {
        currentModule->PutChangeParams(previousId, params.get());
    }
    previousModuleId = previousId;
    return kChanged;
}

int CModuleHandler::UpdateModuleHandler() {
    if (currentModule == nullptr) {
        return 0;
    }
    // A refused switch leaves the flag set, so the request is tried again at the next update while
    // the current module keeps running.
    if (currentModule->switchPending != 0 &&
        ChangeModule(currentModule->requestedModule, currentModule->requestedParam, nullptr) == kChanged) {
        // The module switched to; the one that asked keeps its flag until it is switched away again.
        currentModule->switchPending = 0;
    }
    currentModule->UpdateMovementOnKeyPress();
    if (commonData != nullptr) {
        commonData->UpdateCommonData();
    }
    currentModule->UpdateModule(0);
    return 0;
}

void CModuleHandler::RenderModuleHandler() {
    if (currentModule != nullptr) {
        currentModule->RenderModule();
    }
}
