#pragma once
// What the cut scenes change in the match's scorecard.

#include <cstdint>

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
    /// Starts the score strip's opening animation again: expanding, not collapsing nor expanded.
    virtual void RestartScoreStrip() = 0;
};
