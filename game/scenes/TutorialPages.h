#pragma once
// The touch areas and welcome texts that the two tutorial pages describe for their shared parts.

#include <array>

#include "game/scenes/TutorialState.h"

class Game;

namespace tutorial_pages {

/// A touch area, both edges included, in pixels of the layout.
struct Area {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] constexpr bool Holds(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

/// Where a tap acts on Next, Skip and Done, small and large layout.
struct ButtonAreas {
    Area next;
    Area skip;
    Area done;
    Area nextLarge;
    Area skipLarge;
    Area doneLarge;
};

/// The welcome page's words: the title on its plate, the welcome line (at `welcomeAt` over the
/// explanation, or alone at `welcomeAloneAt` when the menus asked for the tutorial) and the
/// explanation's two lines.
struct WelcomeTexts {
    const char* title = "";
    const char* welcome = "";
    TutorialPoint welcomeAt;
    TutorialPoint welcomeAloneAt;
    std::array<TutorialLine, 2> lines{};
};

/// Whether this frame's tap (a finger lifted after a tick saw it down) was inside `area`.
[[nodiscard]] bool TapIn(const Game* game, const Area& area);

}  // namespace tutorial_pages
