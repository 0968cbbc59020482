#pragma once
// The match set-up that the team selection page's lists and switches stand for: a plain function of
// the widgets' selections, so that it needs no engine.

#include <cstdint>

/// The selections of the page's widgets: item indexes of the lists, and the switches'
/// `CButton::GetButtonState` (1 while the knob rests on the right, the start).
struct TeamSelectionChoices {
    std::int32_t format = 0;       ///< 0 "ONEDAY", 1 "TEST".
    std::int32_t overs = 0;        ///< Overs per innings: "3", "5", "10", "15", "30", "50".
    std::int32_t oversPerDay = 0;  ///< A Test's overs per day: "9", "12", "15".
    std::int32_t venue = 0;
    std::int32_t difficulty = 0;  ///< "Easy", "Medium", "Hard".
    std::int32_t replaysSwitch = 1;
    std::int32_t hawkEyeSwitch = 1;
};

/// What the choices write into the common data.
struct TeamSelectionSettings {
    std::int32_t limitedOvers = 1;  ///< 0 for a Test.
    std::uint8_t overs = 3;         ///< Per innings, or per day in a Test.
    std::uint8_t stadium = 0;
    std::uint8_t difficulty = 0;
    std::uint8_t replaysOff = 0;
    std::uint8_t hawkEyeSkipped = 0;
    /// A limited-overs format puts the overs-per-day list back to its start column.
    bool resetOversPerDay = false;
};

/// The set-up of `choices`. An index outside its list takes the list's first value (the overs per
/// day 9, the overs 3, the venue 0) and any difficulty past "Medium" is hard, so that nothing the
/// widgets report can name a format, venue or difficulty the match does not have.
[[nodiscard]] TeamSelectionSettings SettingsFromChoices(const TeamSelectionChoices& choices);

/// A team carousel's selection as a team id: 1 to 13 as they are, anything else Australia (0).
[[nodiscard]] std::int32_t TeamFromSelection(std::int32_t selection);
