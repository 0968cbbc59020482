#pragma once
// What the menu module does with its team-flag scrollers: fill them once they are made, drive them
// by keys and hot spots, and draw them.

#include <cstdint>
#include <optional>
#include <span>

class InputManager;
class ICommonModuleDataBase;
class Scroller;

/// Fills the menu's scrollers (null slots are skipped): the first two get the eight team names, every
/// scroller its missing images with one flag image shared by all, the first two their places, and
/// the second starts on entry 3.
void FillTeamScrollers(std::span<Scroller* const> scrollers);

/// The key that a press or release at (x, y) presses on the team page's four hot spots (edges
/// included), or none.
[[nodiscard]] std::optional<std::uint32_t> TeamHotSpotKey(std::int32_t x, std::int32_t y);

/// `entry` stepped by `step` (-1 or +1) with wrap over `count`, then stepped again while it equals
/// `other`, at most twice more. `entry` itself when `count` is 0 or less.
[[nodiscard]] std::int32_t StepPastOther(std::int32_t entry, std::int32_t step, std::int32_t other,
                                         std::int32_t count);

/// The game's touch as the team page reads it (`Game` touch state).
struct PageTouch {
    std::int32_t phase = 0;  ///< The last action: 1 press, 2 release, 4 move.
    bool released = false;   ///< This tick saw a release / a move.
    bool moved = false;
    std::int32_t x = 0;  ///< The point of the last press or release.
    std::int32_t y = 0;
};

/// The team page's frame of the two team scrollers: both enabled; a lifted or moving touch on a hot
/// spot presses its key; keys 24 and 25 step the user's scroller back and on, keys 22 and 23 the
/// opponent's, each once per press and never onto the other's entry; a key that is up re-arms.
void UpdateTeamPageScrollers(Scroller& user, Scroller& opponent, const PageTouch& touch, InputManager& input,
                             ICommonModuleDataBase& data);

/// Any other page's frame: key 21 enables only the focused scroller (`focus`), keys 22 and 23 move
/// the focus down and up through the first `activeCount` scrollers, keys 24 and 25 enable the
/// focused one when `enableOnSideKeys`; then the focused scroller runs its own update. Nothing while
/// no scroller is active.
void UpdateFocusedScroller(std::span<Scroller* const> scrollers, std::int32_t& focus,
                           std::int32_t activeCount, bool enableOnSideKeys, InputManager& input);

/// Draws the first `activeCount` scrollers.
void RenderScrollers(std::span<Scroller* const> scrollers, std::int32_t activeCount);
