#pragma once
// The menus' current page, for a test that also includes the match module.

#include <cstdint>

class IProgramModule;

/// The page the menu module `menu` (module id 4) shows.
[[nodiscard]] std::int32_t MenuPageOf(IProgramModule& menu);
