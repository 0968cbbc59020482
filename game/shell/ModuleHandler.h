#pragma once
// Creates the program modules on demand, keeps them and switches between them.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/shell/BaseObject.h"

class Engine;
class Game;
class ICommonModuleDataBase;
class IModuleFactoryBase;
class IProgramModule;

/// Runs the program modules. A module is made by the factory, reset and loaded the first time it is
/// asked for, and initialised at every switch to it; the handler keeps every module it has made until
/// it is destroyed, and owns the shared common data that it lends to them. The game object creates
/// one handler when the modules start and drives it once per tick.
class CModuleHandler : public CBaseObject {
public:
    /// Result of `ChangeModule`.
    enum ChangeResult : int { kChanged = 0, kNoSuchModule = 1 };

    CModuleHandler();
    /// Deletes the modules in id order, then the common data, then the factory.
    ~CModuleHandler() override;

    /// Keeps the engine and the game (borrowed), makes the game's module factory and common data,
    /// loads the common data and switches to the factory's default module. Returns 0; without a
    /// default module no module runs.
    int InitializeModuleHandler(Engine* engineIn, Game* gameIn);
    /// The same with a given factory and common data, which the handler takes over.
    int InitializeModuleHandler(Engine* engineIn, Game* gameIn, std::unique_ptr<IModuleFactoryBase> factoryIn,
                                std::unique_ptr<ICommonModuleDataBase> commonDataIn);

    /// Switches to module `id`, making it first if needed, and initialises it with `param` and
    /// `extra` (may be null). `kNoSuchModule`, with nothing changed, when `id` lies outside the
    /// factory's ids or the factory has no module for it.
    int ChangeModule(int id, int param, int* extra);
    /// Applies the current module's switch request, then runs the common data's and the module's
    /// update. Returns 0. Does nothing while no module runs.
    int UpdateModuleHandler();
    /// Draws the current module's passes, if one runs.
    void RenderModuleHandler();

    Engine* engine = nullptr;  ///< Borrowed.
    Game* game = nullptr;      ///< Borrowed.
    /// One slot per module id; null until the module is first asked for.
    std::vector<std::unique_ptr<IProgramModule>> moduleCache;
    IProgramModule* currentModule = nullptr;  ///< The running module (in `moduleCache`), or null.
    std::int32_t previousModuleId = -1;       ///< The module that ran before the last switch.
    std::unique_ptr<ICommonModuleDataBase> commonData;
    std::unique_ptr<IModuleFactoryBase> factory;
};
