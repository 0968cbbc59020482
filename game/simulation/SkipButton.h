#pragma once
// The one test of the on-screen Skip button of every skippable match page.

#include <cstdint>

class MatchServices;

/// Drives the shared button pulse: a press inside the button starts it; a release inside it is the
/// act, reported once, on the first frame after the pulse has ended. Sets `buttonTouched` whenever a
/// press or release lands inside. Called once per frame by the page that shows the button.
[[nodiscard]] bool IsSkipPressed(MatchServices& match, std::uint8_t& buttonTouched);
