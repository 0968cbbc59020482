#pragma once
// The mode flags and match set-up that the menus write into the common data: plain functions of the
// common data's fields and of the timer draws the caller makes.

#include <cstdint>

class ICommonModuleDataBase;

/// The state of every menu entry: limited overs, no mode chosen. The cup's stage flags stay.
void ResetModeSetUp(ICommonModuleDataBase& data);

/// Clears the four cup stage flags.
void ClearCupStages(ICommonModuleDataBase& data);

/// A fresh choice on the main menu starts from nothing: the state of a menu entry, no cup stage,
/// and no saved match to resume. A choice left by backing out of a prompt or a page must not carry
/// into the next one, which would otherwise run as the old mode and overwrite the wrong save.
void ClearForFreshChoice(ICommonModuleDataBase& data);

/// The flags of a quick match of the chosen format: a Test (`limitedOvers` 0), or a one-innings
/// limited-overs match, which also leaves every other mode and the cup's stages.
void SetQuickMatchFormat(ICommonModuleDataBase& data);

/// The quick-match flags for the chosen format (`limitedOvers` 0 is a Test), unless the cup is the
/// chosen mode; then, in pass-and-play, no quick match and default player names.
void ApplyQuickMatchFlags(ICommonModuleDataBase& data);

/// An empty player name, or one still reading "ENTER NAME", becomes "Player-1" or "Player-2".
void DefaultPlayerNames(ICommonModuleDataBase& data);

/// After a last-played file was read: the format follows the kind of match it remembers (a Test is
/// not limited overs), so that the saved match is looked for in the right file.
void FollowLastPlayedKind(ICommonModuleDataBase& data);

struct TeamPair {
    std::uint8_t batting = 0;
    std::uint8_t bowling = 0;
};

/// Two different teams from two timer draws: each draw modulo 14, the second moved on (13 to 0)
/// until it differs from the first.
[[nodiscard]] TeamPair RandomTeamPair(std::uint64_t firstDraw, std::uint64_t secondDraw);

/// A venue from a timer draw: the draw modulo 6.
[[nodiscard]] std::uint8_t RandomVenue(std::uint64_t draw);

/// The overs per innings of the match-settings list's choice: 12, 15, or 9 for any other index.
[[nodiscard]] std::uint8_t OversForSettingsIndex(std::int32_t index);
