/*
 * Turns the widgets' raw selections into match settings without touching the menu or the common
 * data. Each value is worked out from its own selection, except that the format decides which of
 * the two overs lists counts. Unusable indexes are replaced, not reported, so callers get no sign
 * of a bad selection.
 */
#include "game/menus/TeamSelectionSettings.h"

#include <array>

#include "game/menus/VenueNames.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"

namespace {

constexpr std::int32_t kFormatTest = 1;
constexpr std::array<std::uint8_t, 3> kOversPerDay{9, 12, 15};
// Entries stand in the order of the list's items: index 4 gives 30 overs.
constexpr std::array<std::uint8_t, 6> kOversPerInnings{3, 5, 10, 15, 30, 50};

template <std::size_t N>
std::uint8_t Pick(const std::array<std::uint8_t, N>& values, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[static_cast<std::size_t>(index)]
                                                             : values[0];
}

}  // namespace

TeamSelectionSettings SettingsFromChoices(const TeamSelectionChoices& choices) {
    TeamSelectionSettings settings;
    if (choices.format == kFormatTest) {
        settings.limitedOvers = 0;
        settings.overs = Pick(kOversPerDay, choices.oversPerDay);
    } else {
        settings.limitedOvers = 1;
        // Set on every limited-overs call, not just when the format changes. A Test leaves it
        // false, as a reset on each frame would undo the player's overs-per-day choice.
        settings.resetOversPerDay = true;
        settings.overs = Pick(kOversPerInnings, choices.overs);
    }
    const bool knownVenue =
        choices.venue >= 0 && static_cast<std::size_t>(choices.venue) < kVenueNames.size();
    settings.stadium = knownVenue ? static_cast<std::uint8_t>(choices.venue) : 0;
    const bool easyOrMedium =
        choices.difficulty == kDifficultyEasy || choices.difficulty == kDifficultyMedium;
    // The fallback here is the last level, not the first: -1 also gives hard.
    settings.difficulty = static_cast<std::uint8_t>(easyOrMedium ? choices.difficulty : kDifficultyHard);
    // A switch tapped an odd number of times rests on the left and turns its option off.
    const auto off = [](std::int32_t state) { return static_cast<std::uint8_t>(state > 1 ? 0 : 1 - state); };
    // The stored flags are inverted: state 1 gives 0, state 0 gives 1.
    settings.replaysOff = off(choices.replaysSwitch);
    settings.hawkEyeSkipped = off(choices.hawkEyeSwitch);
    return settings;
}

std::int32_t TeamFromSelection(std::int32_t selection) {
    return selection >= 1 && selection < kTeamCount ? selection : kTeamAustralia;
}
