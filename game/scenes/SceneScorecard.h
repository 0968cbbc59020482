#pragma once
// What the cut scenes change in the match's scorecard.

#include <cstdint>
#include <optional>

#include "game/scenes/BatsmanBars.h"

/// The scorecard as the cut scenes see it. The match module implements it over its statistics and
/// hands it to the cut-scene page (`CutScenePage::scorecard`); the page works without one, reading
/// who bowls from the match module alone.
class SceneScorecard {
public:
    virtual ~SceneScorecard() = default;
    /// The scorecard's copy of whether the user's side fields.
    [[nodiscard]] virtual bool UserBowling() const = 0;
    virtual void SetUserBowling(bool bowls) = 0;
    /// The result code (1: play has begun).
    virtual void SetResultCode(std::int32_t code) = 0;
    /// The roster's names of `battingTeam` into innings 1 and 3 and of `bowlingTeam` into 2 and 4,
    /// in roster order (teams 0 to 13; another team leaves the lists alone).
    virtual void CopyRosterNames(std::int32_t battingTeam, std::int32_t bowlingTeam) = 0;
    /// A day's play begins: the first session, and a Test's counts of the day start afresh.
    virtual void StartFirstSession() = 0;
    /// Clears the byte that says the innings has changed, once a Test's next innings is set up.
    virtual void ClearInningsOver() = 0;
    /// The Test's session of the day (1 morning, 2 after lunch, 3 after tea).
    virtual void SetSession(std::int32_t session) = 0;
    /// Starts the score strip's opening animation again: expanding, not collapsing nor expanded.
    virtual void RestartScoreStrip() = 0;
    /// The batting slots of the batsman the last scored wicket dismissed and of the one coming in
    /// (0 to 10; another value when there is none).
    [[nodiscard]] virtual std::int32_t DismissedBatsman() const = 0;
    [[nodiscard]] virtual std::int32_t NewBatsman() const = 0;
    /// The batting side has lost its tenth wicket: nobody is left to walk in.
    [[nodiscard]] virtual bool AllOut() const = 0;
    /// Clears the scorecard's end-of-over byte, so that the over's HawkEye view is asked for once.
    virtual void ClearEndOfOver() = 0;
    /// Names for the scenes' name bars, null when there is none: a team's roster player (team 0 to
    /// 13, roster slot 0 to 10) and the current innings' batsman in a batting slot.
    [[nodiscard]] virtual const char* RosterName(std::int32_t team, std::int32_t slot) const = 0;
    [[nodiscard]] virtual const char* BatsmanName(std::int32_t slot) const = 0;
    /// Whether the batting side's player in `slot` bats right-handed.
    [[nodiscard]] virtual bool RightHanded(std::int32_t slot) const = 0;
    /// The current innings' figures of the batsman in `slot`; none outside the side.
    [[nodiscard]] virtual std::optional<BatsmanFigures> Figures(std::int32_t slot) const = 0;
};
