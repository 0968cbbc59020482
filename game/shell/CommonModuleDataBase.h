#pragma once
// The blackboard that every module shares.

#include <cstdint>

#include "game/shell/BaseObject.h"

class Engine;
class Game;

/// The data and managers that all modules share: the match set-up that the menus write and the match
/// reads, the settings and the managers every module needs. One instance lives for the whole program,
/// owned by the module handler and lent to every module it loads.
class ICommonModuleDataBase : public CBaseObject {
public:
    /// Keeps the engine and the game (both borrowed), then loads what the subclass adds
    /// (`__internal_LoadCommonData`). Called once, by the module handler.
    void LoadCommonData(Engine* engineIn, Game* gameIn);
    /// Once per module-handler update, before the current module's update. Returns 0.
    int UpdateCommonData();

    // Named as every module knows them.
    virtual void __internal_UpdateCommonData() = 0;                // NOLINT(bugprone-reserved-identifier)
    virtual void __internal_LoadCommonData(Engine* engineIn) = 0;  // NOLINT(bugprone-reserved-identifier)

    Engine* engine = nullptr;      ///< Borrowed.
    Game* game = nullptr;          ///< Borrowed; pages read its touch state and flags through it.
    std::int32_t screenWidth = 0;  ///< The renderer's virtual screen, taken when the data loads.
    std::int32_t screenHeight = 0;
};
