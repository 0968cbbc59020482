#pragma once
// The match states and umpire signals that the simulation reads and requests.

#include <cstdint>

#include "game/match/MatchState.h"

namespace sim {

/// Match state ids of the match module's page machine that the simulation compares or requests.
enum MatchStateId : std::int32_t {
    kStateNextDelivery = STATE_NEXT_BALL,   ///< Waiting for the delivery (the bowler's set-up).
    kStateBallInPlay = STATE_BALL_IN_PLAY,  ///< After a shot.
    kStateRunUp = STATE_RUN_UP,
    kStateUmpireSignal = STATE_UMPIRE_SIGNAL,    ///< With an `UmpireCode`.
    kStateBallDelivered = STATE_BALL_DELIVERED,  ///< From the release until the delivery ends.
    kStateCaughtWalkOff = STATE_BATSMAN_WALK_OFF,
    kStateReplay = STATE_REPLAY,  ///< The computer bowler also starts a run-up from it.
    kStateBowlerWalkBack = STATE_BOWLER_WALK_BACK,
    kStateAppeal = STATE_APPEAL,
    kStateStumpsBroken = STATE_STUMPS_BROKEN,
};

/// Umpire codes passed with `kStateUmpireSignal`.
enum UmpireCode : std::int32_t {
    kUmpireFour = kSignalFour,
    kUmpireSix = kSignalSix,
    kUmpireOut = kSignalOut,
    kUmpireNotOut = kSignalNotOut,
    kUmpireThirdUmpire = kSignalThirdUmpire,
    kUmpireWide = kSignalWide,
    kUmpireNoBall = kSignalNoBall,
    kUmpireFreeHit = kSignalFreeHit,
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
