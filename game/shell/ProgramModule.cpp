/*
 * Wraps the hooks of a concrete module with the bookkeeping that all modules share. Loading stores
 * the borrowed pointers before its hook runs, so the hook can use them. Switch requests are only
 * recorded here, and a later request overwrites an earlier one that has not been applied.
 */
#include "game/shell/ProgramModule.h"

void IProgramModule::SetNewState(int /*state*/, int /*param*/) {}

int IProgramModule::LoadModule(Engine* engineIn, ICommonModuleDataBase* commonDataIn) {
    engine = engineIn;
    commonData = commonDataIn;
    return _modSpecific_LoadModule();
}

void IProgramModule::ResetModule() {
    switchPending = 0;
    freshlyInitialised = 1;
    // On the first reset the module handler has not called `LoadModule` yet, so `engine` and
    // `commonData` are still null in this hook.
    _modSpecific_Reset();
}

int IProgramModule::InitializeModule(int param, int* extra) {
    freshlyInitialised = 1;
    initFlag2 = 0;
    return _modSpecific_Initialize(param, extra);
}

int IProgramModule::UpdateModule(int value) { return _modSpecific_Update(value); }

void IProgramModule::RenderModule() {
    // Evaluated afresh before each child pass, so a child deactivated during the 3D passes is left
    // out of the 2D ones.
    const auto drawChild = [this] { return childActive != 0 && childModule != nullptr; };
    _modSpecific_Render3D();
    if (drawChild()) {
        childModule->_modSpecific_Render3D();
    }
    _modSpecific_Render2D();
    if (drawChild()) {
        childModule->_modSpecific_Render2D();
    }
}

void IProgramModule::ChangeModuleReq(int id, int param) {
    requestedParam = param;
    switchPending = 1;
    requestedModule = id;
}

int IProgramModule::ActivateChildModule() {
    if (childModule == nullptr) {
        return kNoChildModule;
    }
    childActive = 1;
    return kChildModuleOk;
}

int IProgramModule::DeActivateChildmodule() {
    if (childActive == 0) {
        return kChildModuleInactive;
    }
    childActive = 0;
    return kChildModuleOk;
}
