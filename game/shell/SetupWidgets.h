#pragma once
// The set-up widgets that the common data keeps for the menus' match set-up pages.

#include <array>
#include <cstdint>

#include "game/shell/ForeignOwner.h"

class CButton;
class CNewMenu;
class ICommonModuleDataBase;

/// What a set-up scroller shows, by its kind.
enum ScrollerKind : std::int32_t {
    kScrollerTeams = 1,
    kScrollerMatchTypes = 2,  ///< "ONEDAY", "TEST".
    kScrollerOvers = 3,       ///< "3" to "50".
    kScrollerVenues = 4,
    kScrollerDifficulties = 5,
    kScrollerOpponents = 6,  ///< The teams again.
};

/// How to build one set-up scroller: `CNewMenu::Init` takes these, in this order, after the engine,
/// the common data and the font. Positions and sizes are pixels of the layout.
struct ScrollerSpec {
    std::int32_t itemCount = 0;
    std::int32_t x = 0;  ///< Position, handed on as (x, y, 0) in 16.16.
    std::int32_t y = 0;
    std::int32_t spacing = 0;
    std::int32_t itemWidth = 0;
    std::int32_t itemHeight = 0;
    std::int32_t xFrom = 0;
    std::int32_t xTo = 0;
    std::int32_t yFrom = 0;
    std::int32_t yTo = 0;
    std::int32_t kind = 0;  ///< `ScrollerKind`.
    std::array<std::int32_t, 3> further{};
};

/// How to build one set-up button: `CButton::Init` takes these after the engine and the font.
struct ButtonSpec {
    std::int32_t x = 0;  ///< Position, handed on as (x, y, 0) in 16.16.
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t flag = 0;
};

/// Builds the widgets, which belong to the menus: the menus install one (`setupWidgetMaker` of the
/// common data) before they load. Each function answers a widget initialised from the layout with the
/// common data's engine and its font 2, or null; the owner deletes it through the deleter it carries.
struct SetupWidgetMaker {
    ForeignOwner<CNewMenu> (*makeScroller)(ICommonModuleDataBase& data, const ScrollerSpec& layout) = nullptr;
    ForeignOwner<CButton> (*makeButton)(ICommonModuleDataBase& data, const ButtonSpec& layout) = nullptr;
};
