#pragma once
// The menu module as the loading manager sees it.

#include <array>
#include <cstdint>

#include "game/shell/ProgramModule.h"

/// The part of the menu module (id 4) that the loading manager loads and releases. The menu module
/// derives from it; a module whose `GetSelfID` is 4 must. The loading manager sets the fields and
/// calls the operations from its menu steps and its release, which may run more than once. A module
/// that releases itself when destroyed does so from its own destructor, where it still answers its id.
class IMenuModule : public IProgramModule {
public:
    /// The images of the menus, by position in `screen_images::kMenuImages`.
    static constexpr std::size_t kMenuImageCount = 4;

    /// Gives each of the menu's scroller slots that is empty a new scroller.
    virtual void CreateMissingScrollers() = 0;
    /// Fills the scrollers with their entries.
    virtual void InitScrollers() = 0;
    /// Deletes the cup menu image if the menu holds one; whether it did.
    virtual bool ReleaseCupMenuImage() = 0;
    /// Deletes the images, widgets and scrollers that the menu's loading and initialisation made, and
    /// clears their fields. Safe to call again.
    virtual void ReleaseLoadedObjects() = 0;

    /// The menus are loading for the first time since the start or since a match: set by the first
    /// loading step, cleared by the last.
    std::uint8_t menuFirstLoad = 0;
    /// The ids of the menu images (1000 to 1003 once registered).
    std::array<std::int16_t, kMenuImageCount> menuImageIds{};
};
