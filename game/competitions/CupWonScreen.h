#pragma once
// The screen that crowns the user's side once it has won the cup's final.

#include <cstdint>

#include "game/scoring/ScreenDrawList.h"

struct ButtonPressBlock;

namespace cup {

/// The steps of the cup-won screen (small layout, or the large one when `large`): the background,
/// the translucent panel, the greeting, the user's flag and name, the cup line and the Continue
/// button, drawn pressed and scaled by the pulse while button 1 is pressed. Nothing but the
/// background for a user who is no team.
void ComposeCupWonScreen(std::int32_t userTeam, const ButtonPressBlock& button, bool large,
                         ScreenDrawList& list);

/// Whether (x, y) lies in the screen's Continue box (edges included).
[[nodiscard]] bool InCupWonContinue(std::int32_t x, std::int32_t y, bool large);

}  // namespace cup
