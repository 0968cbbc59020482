#pragma once
// The match module as the simulation reaches it.

#include "game/simulation/MatchServices.h"
#include "game/simulation/PuppetAnimator.h"

class CGamePlayModule;

/// Answers the simulation's questions from the match module that owns it, and plays the players'
/// clips on the engine's puppets. One per match module, a member of it; the module is borrowed and
/// outlives it.
class MatchSimulationLink final : public MatchServices {
public:
    explicit MatchSimulationLink(CGamePlayModule& matchIn) : match_(matchIn) {}

    [[nodiscard]] Engine* engine() override;
    [[nodiscard]] ICommonModuleDataBase* commonData() override;
    [[nodiscard]] FigureAnimator& figures() override { return animator_; }
    [[nodiscard]] std::int32_t CurrentState() const override;
    [[nodiscard]] std::int32_t RequestedState() const override;
    void SetNewState(std::int32_t state, std::int32_t param) override;
    [[nodiscard]] std::int32_t OutType() const override;
    [[nodiscard]] bool ReplayActive() const override;
    /// The user's side fields and the match is no pass-and-play.
    [[nodiscard]] bool UserSideBowls() const override;
    /// From the players' properties of the batting side; right-handed without common data.
    [[nodiscard]] bool StrikerLeftHanded() const override;
    [[nodiscard]] Fixed LookAtPosNew(Fixed x0, Fixed z0, Fixed x1, Fixed z1) const override;
    [[nodiscard]] ButtonPressBlock& pressBlock() override;
    [[nodiscard]] bool HandOverMessageShowing() const override;

private:
    CGamePlayModule& match_;
    PuppetAnimator animator_;
};
