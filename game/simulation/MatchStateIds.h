#pragma once
// The match states and umpire signals that the simulation reads and requests.

#include <cstdint>

namespace sim {

/// Match state ids of the match module's page machine that the simulation compares or requests.
enum MatchStateId : std::int32_t {
    kStateNextDelivery = 2,  ///< Waiting for the delivery (the bowler's set-up).
    kStateBallInPlay = 3,    ///< After a shot.
    kStateRunUp = 4,
    kStateUmpireSignal = 5,   ///< With an `UmpireCode`.
    kStateBallDelivered = 8,  ///< From the release until the delivery ends.
    kStateCaughtWalkOff = 11,
    kStateBowlerReady = 17,
    kStateBowlerWalkBack = 20,
    kStateAppeal = 30,
    kStateStumpsBroken = 31,
};

/// Umpire codes passed with `kStateUmpireSignal`.
enum UmpireCode : std::int32_t {
    kUmpireFour = 1,
    kUmpireSix = 2,
    kUmpireOut = 3,
    kUmpireNotOut = 4,
    kUmpireThirdUmpire = 5,
    kUmpireWide = 7,
    kUmpireNoBall = 8,
    kUmpireFreeHit = 9,
};

/// `OutType`: how a batsman is out; -1 none.
enum OutTypeId : std::int32_t {
    kNotOut = -1,
    kOutBowled = 0,
    kOutCaught = 1,
    kOutRunOut = 2,
    kOutLbw = 6,
};

}  // namespace sim
