#pragma once
// The social match page: which team sheet shows and how far the Continue presses have got.

#include <cstdint>

struct FacebookPageState {
    std::uint8_t showOwnTeam = 0;         ///< 1 "Your Team", 0 "Opponent Team"; kept between visits.
    std::int32_t sheetCounter = 0;        ///< Continue releases less Back releases since the entry.
    std::uint8_t facebookPageActive = 0;  ///< Set on entry; the page's continue runs only while set.
};
