// The menus' current page, for tests that also see the match module: the two modules' page names
// cannot meet in one file.

#include "tests/scenes/MenuPageOf.h"

#include "game/menus/Menu.h"

std::int32_t MenuPageOf(IProgramModule& menu) { return static_cast<CMenu&>(menu).pages.currentPage; }
