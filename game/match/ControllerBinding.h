#pragma once
// Which controllers play a delivery.

#include <cstdint>

/// Controller ids of `CGamePlayModule::SetController`.
enum ControllerId : std::int16_t {
    kControllerAIBatting = 0,
    kControllerAIBowling = 1,
    kControllerAIFielding = 2,
    kControllerUserBatting = 3,
    kControllerUserBowling = 4,
    kControllerUserFielding = 5,
};

/// The batting and the bowling controller of an innings.
struct ControllerBinding {
    ControllerId batting = kControllerUserBatting;
    ControllerId bowling = kControllerAIBowling;
    bool operator==(const ControllerBinding&) const = default;
};

/// Pass-and-play puts a human at both ends; otherwise the human plays the side the user's team is on
/// and the computer the other.
[[nodiscard]] constexpr ControllerBinding BindControllers(bool passAndPlay, bool userSideBowling) {
    if (passAndPlay) {
        return {kControllerUserBatting, kControllerUserBowling};
    }
    if (userSideBowling) {
        return {kControllerAIBatting, kControllerUserBowling};
    }
    return {kControllerUserBatting, kControllerAIBowling};
}
