/*
 * Turns the facts of a finished ball into runs and a dismissal, and steps the free hit on
 * afterwards. ScoreDelivery keeps no state and lets the first matching case decide: boundary, run
 * out, other dismissal, plain runs. StepFreeHit changes the flag, step and counts its caller owns.
 */
#include "game/match/DeliveryOutcome.h"

DeliveryOutcome ScoreDelivery(const DeliveryFacts& facts) {
    DeliveryOutcome outcome;
    outcome.noBall = facts.noBall;
    outcome.wide = facts.wide;
    if (facts.six || facts.four) {
        outcome.runs = facts.six ? 6 : 4;
        outcome.outType = facts.outType;
        outcome.dismissedBatsman = facts.outType != kNotOut ? facts.striker : -1;
        return outcome;
    }
    if (facts.outType == kOutRunOut) {
        // The batsman the throw beat is out; the runs completed before it stand.
        outcome.runs = facts.runsCompleted;
        // With nobody judged out the run out lapses, but the completed runs still count.
        if (facts.runOutBatsman >= 0) {
            outcome.outType = kOutRunOut;
            outcome.dismissedBatsman = facts.runOutBatsman;
        }
        return outcome;
    }
    if (facts.outType != kNotOut) {
        if (!facts.noBall && !facts.freeHit && !facts.replay) {
            outcome.outType = facts.outType;
            outcome.dismissedBatsman = facts.striker;
        }
        return outcome;
    }
    outcome.runs = facts.runsCompleted;
    return outcome;
}

void StepFreeHit(bool& active, std::int32_t& step, std::array<std::int32_t, 2>& counts, bool noBall,
                 std::int32_t ballsBowled) {
    if (!active) {
        return;
    }
    // From -1 the first call only moves to 0; from 0 a legal ball moves to 1 and a no-ball stays.
    // The step is then 0 or 1, a valid index into counts.
    if (step > 0 || step == -1) {
        step = 0;
    } else if (!noBall) {
        step = 1;
    }
    counts[static_cast<std::size_t>(step)] = ballsBowled;
    if (step == 1) {
        active = false;
        step = -1;
        // Counts of 12 and 13 are consecutive, so both return to -1; 12 and 14 would stay.
        if (counts[0] + 1 == counts[1]) {
            counts[0] = -1;
            counts[1] = -1;
        }
    }
}
