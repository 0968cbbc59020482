#pragma once
// Makes the program modules by id.

#include <memory>

#include "game/shell/BaseObject.h"

class IProgramModule;

/// Makes program modules by id for the module handler.
class IModuleFactoryBase : public CBaseObject {
public:
    /// A new module for `id`, or null when no module has that id.
    virtual std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) = 0;
    /// The number of module ids, 0 to the count - 1; the size of the handler's module cache.
    virtual int GetNumModules() = 0;
    /// The module the game starts in.
    virtual int GetDefaultModuleNumber() = 0;
};

/// The game's modules: the match (1), the menus (4) and the test viewer (6), in 8 ids; the game
/// starts in the menus.
class CModuleFactory : public IModuleFactoryBase {
public:
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override;
    int GetNumModules() override;
    int GetDefaultModuleNumber() override;
};

/// A new `CModuleFactory`.
std::unique_ptr<IModuleFactoryBase> GetModuleFactory();
