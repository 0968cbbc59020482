#pragma once
// The menu's current page and the page change it has been asked for.

#include <array>
#include <cstdint>

#include "game/menus/MenuPageId.h"

/// A page asks for another by writing `nextPage` and setting `pageChangePending`; the next module
/// update switches and runs the new page's set-up.
struct MenuPages {
    /// Asks for a switch to `page` at the start of the next update; a target that names no page is
    /// ignored.
    void Request(std::uint32_t page);
    /// Whether `page` has been entered and has not yet run its entry set-up; clears the mark.
    bool TakeFirstFrame(std::uint8_t page);

    std::uint8_t currentPage = kPageLoading;
    std::uint8_t pageChangePending = 0;
    std::uint8_t nextPage = kPageLoading;
    std::uint8_t previousPage = kPageLoading;
    /// Per page id: 1 from the page's entry until it has run its entry set-up.
    std::array<std::uint8_t, kMenuPageCount> pageFirstFrame{};
};
