#pragma once
// The navigation bytes of the menu pages: where continue and back lead from each page and item.

#include <array>
#include <cstdint>
#include <span>

/// What the page's navigation reads: byte 0 is the page's continue target and byte 1 its back
/// target; item i of a list page has its continue target in byte 2i and its back target in byte
/// 2i + 1. Targets below 24 are page ids; 100 asks for the match module.
struct NavigationState {
    static constexpr std::size_t kBytes = 20;

    /// The continue target of item `item`; byte 0 for an item whose pair lies outside the bytes
    /// (such as -1, no item).
    [[nodiscard]] std::uint8_t ContinueTarget(std::int32_t item) const;

    std::array<std::uint8_t, kBytes> pageChangeData{};
    /// The back dispatcher took the back key; the pages' drawing clears it.
    std::uint8_t keyHandled = 0;
    /// The continue dispatcher took the continue key on a set-up or cup page.
    std::uint8_t continueHandled = 0;
};

/// The bytes that entering `page` writes, from byte 0 on; the others keep what earlier pages left.
/// Empty for a page that writes none.
[[nodiscard]] std::span<const std::uint8_t> NavigationBytesFor(std::uint8_t page);
