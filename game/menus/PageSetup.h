#pragma once
// What the menu writes on entering a page: its list texts, list size and button captions.

#include <cstdint>

#include "game/menus/MenuTexts.h"

/// Writes the list texts, `menuItemCount`, `menuItemGap` and the two button captions of `page`, as
/// far as the page has them; what a page does not have keeps the previous page's value. A page id
/// without set-up changes nothing.
void ApplyPageTexts(std::uint8_t page, MenuTexts& texts, MenuListState& list);
