#pragma once
// The pause page's own state and the hint pop-up's tick.

#include <cstdint>

/// Members of the match module for page 4; the start values are those of a fresh match.
struct PausePageState {
    std::int32_t returnState = 0;  ///< The state to resume, written by the page that pauses.
    std::uint8_t menuShown = 0;
    std::uint8_t quitConfirmShown = 0;
    std::uint8_t savingFramePending = 0;
    std::uint8_t quitPending = 0;
    /// The quit left a tutorial: its requests are cleared once the match content is released, so
    /// that the release sees a tutorial and saves no match.
    std::uint8_t tutorialRequestsPending = 0;
};

/// The hint pop-up's tick (start value of a fresh match).
struct HintPopupState {
    std::uint8_t dontShowAgain = 0;
};

/// The achievement pop-up: up with the achievement unlocked last (an id of Achievements.h)
/// until its Skip or Publish.
struct AchievementPopUpState {
    std::uint8_t pending = 0;
    std::int32_t lastUnlocked = 0;
};
