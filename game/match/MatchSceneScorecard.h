#pragma once
// The match's scorecard as the cut scenes see it.

#include "game/scenes/SceneScorecard.h"

class CGamePlayModule;

/// Answers the cut scenes from the match module's scorecard (`CGamePlayModule::matchStats`). The
/// module is borrowed and owns this object. Before the scorecard exists, or with it deleted, the
/// questions are answered from the module alone (who bowls) or with nothing (no names, no figures),
/// and changes are dropped.
class MatchSceneScorecard final : public SceneScorecard {
public:
    explicit MatchSceneScorecard(CGamePlayModule& matchIn) : match_(matchIn) {}

    [[nodiscard]] bool UserBowling() const override;
    void SetUserBowling(bool bowls) override;
    void SetResultCode(std::int32_t code) override;
    void CopyRosterNames(std::int32_t battingTeam, std::int32_t bowlingTeam) override;
    void StartFirstSession() override;
    void ClearInningsOver() override;
    void SetSession(std::int32_t session) override;
    void RestartScoreStrip() override;
    [[nodiscard]] std::int32_t DismissedBatsman() const override;
    [[nodiscard]] std::int32_t NewBatsman() const override;
    [[nodiscard]] bool AllOut() const override;
    void ClearEndOfOver() override;
    [[nodiscard]] const char* RosterName(std::int32_t team, std::int32_t slot) const override;
    [[nodiscard]] const char* BatsmanName(std::int32_t slot) const override;
    [[nodiscard]] bool RightHanded(std::int32_t slot) const override;
    [[nodiscard]] std::optional<BatsmanFigures> Figures(std::int32_t slot) const override;

private:
    CGamePlayModule& match_;
};
