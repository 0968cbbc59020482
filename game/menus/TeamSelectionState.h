#pragma once
// What the team selection page and the pass-and-play pages keep between frames.

#include <array>
#include <cstdint>

#include "game/menus/MenuTexts.h"

/// The two players' names as the pages show them; "ENTER NAME" shows nothing.
struct PlayerLabels {
    Caption<50> playerOneLabel{};
    Caption<50> playerTwoLabel{};
};

/// The name page's marks of a release on a name field. Nothing reads them: there is no text input.
struct NameEntryMarks {
    std::uint8_t nameOneTapped = 0;
    std::uint8_t nameTwoTapped = 0;
    std::array<std::uint8_t, 4> further{};

    void Clear() { *this = NameEntryMarks{}; }
};

struct TeamSelectionState {
    PlayerLabels labels;
    NameEntryMarks nameEntry;
    std::int32_t lastTeamId = 0;  ///< The last answer of `CMenu::GetTeamIds`.
};
