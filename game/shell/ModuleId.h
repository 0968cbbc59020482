#pragma once
// The ids of the program modules.

#include <cstdint>

/// Program module ids: the index of a module in the module handler's cache and the value a module
/// writes into `requestedModule` to ask for a switch. Ids 0, 2, 3, 5 and 7 have no module.
enum ModuleId : std::int32_t {
    kModuleMatch = 1,  ///< `CGamePlayModule`, a match.
    kModuleMenu = 4,   ///< `CMenu`, the front end; the module the game starts in.
    kModuleTest = 6,   ///< `CTemporaryModule`, a bare 3D viewer.
};

/// Ids run from 0 to kModuleSlots - 1.
inline constexpr std::int32_t kModuleSlots = 8;
