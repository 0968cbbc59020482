#pragma once
// What a finished delivery adds to the scorecard.

#include <array>
#include <cstdint>

/// Dismissals (`OutType`): -1 none, 0 bowled, 1 caught, 2 run out, 6 LBW; 3, 4 and 7 are further
/// dismissals handled as 0, 1 and 6.
enum OutTypeId : std::int32_t {
    kNotOut = -1,
    kOutBowled = 0,
    kOutCaught = 1,
    kOutRunOut = 2,
    kOutLbw = 6,
};

/// What the delivery was, as the controllers, the ball and the fielders left it.
struct DeliveryFacts {
    std::int32_t outType = kNotOut;
    bool four = false;
    bool six = false;
    bool noBall = false;
    bool wide = false;
    bool freeHit = false;
    bool replay = false;
    std::int32_t runsCompleted = 0;
    /// The batting slot of the batsman the run-out check judged out; -1 when it judged none.
    std::int32_t runOutBatsman = -1;
    std::int32_t striker = 0;
};

/// The scorecard's view of the delivery.
struct DeliveryOutcome {
    std::int32_t runs = 0;
    std::int32_t outType = kNotOut;
    /// The batting slot of the dismissed batsman; -1 when nobody is out.
    std::int32_t dismissedBatsman = -1;
    bool noBall = false;
    bool wide = false;
    bool operator==(const DeliveryOutcome&) const = default;
};

/// Scores a delivery: a boundary gives its runs and keeps the dismissal; a run out dismisses the
/// batsman the run-out check judged, crediting the runs completed before it; any other dismissal
/// of a legal ball outside a replay dismisses the striker for no runs, and is cancelled otherwise;
/// a delivery without a dismissal gives the runs completed.
[[nodiscard]] DeliveryOutcome ScoreDelivery(const DeliveryFacts& facts);

/// The free hit's bookkeeping after a delivery was scored: the step (-1, 0 or 1) moves on, a legal
/// ball ends the free hit, a no-ball carries it to the next delivery. `active` is the fielders'
/// free-hit flag, `counts` the balls-bowled counts stored at the steps. Nothing changes while no
/// free hit is on.
void StepFreeHit(bool& active, std::int32_t& step, std::array<std::int32_t, 2>& counts, bool noBall,
                 std::int32_t ballsBowled);
