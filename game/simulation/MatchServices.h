#pragma once
// What the simulation needs of the match module, and nothing more.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

class Engine;
class FigureAnimator;
class ICommonModuleDataBase;
struct ButtonPressBlock;

/// The match module as the simulation sees it: its engine and common data, the animator of its
/// players, its page machine and a few match facts. The match module implements it and outlives
/// every simulation object, which borrows it.
class MatchServices {
public:
    MatchServices() = default;
    MatchServices(const MatchServices&) = delete;
    MatchServices& operator=(const MatchServices&) = delete;
    virtual ~MatchServices() = default;

    [[nodiscard]] virtual Engine* engine() = 0;
    [[nodiscard]] virtual ICommonModuleDataBase* commonData() = 0;
    [[nodiscard]] virtual FigureAnimator& figures() = 0;

    /// The current match state (`sim::MatchStateId`).
    [[nodiscard]] virtual std::int32_t CurrentState() const = 0;
    /// The last requested state, pending or applied.
    [[nodiscard]] virtual std::int32_t RequestedState() const = 0;
    /// Requests a state for the next frame; the last request of a frame wins.
    virtual void SetNewState(std::int32_t state, std::int32_t param) = 0;
    /// The pending dismissal (`sim::OutTypeId`), -1 none.
    [[nodiscard]] virtual std::int32_t OutType() const = 0;
    /// A replay of the delivery runs.
    [[nodiscard]] virtual bool ReplayActive() const = 0;
    /// The user's side bowls (the computer bats), outside pass-and-play.
    [[nodiscard]] virtual bool UserSideBowls() const = 0;
    /// The current striker is left-handed (his player-properties handedness byte is 0).
    [[nodiscard]] virtual bool StrikerLeftHanded() const = 0;
    /// Heading in 16.16 degrees (0..360) for a model at (x0, z0) to face (x1, z1).
    [[nodiscard]] virtual Fixed LookAtPosNew(Fixed x0, Fixed z0, Fixed x1, Fixed z1) const = 0;
    /// The shared button-press block.
    [[nodiscard]] virtual ButtonPressBlock& pressBlock() = 0;
    /// Pass-and-play: the hand-over message shows, so the human bowler's touches are skipped.
    [[nodiscard]] virtual bool HandOverMessageShowing() const = 0;
};
