/*
 * Gives the simulation its own names for shared clips, so that a clip can be exchanged here
 * without touching the code that plays it. Each constant is the same pointer as its player_clips
 * entry, not a copy of the text. ShotForSwipe returns the shot names and RunUpOf pairs the run-up
 * names with times, so an exchange can also affect values kept elsewhere.
 */
#pragma once
// The bone clips whose names the simulation plays and compares, by the simulation's own names for
// the entries of the shared clip list.

#include "game/shell/assets/PlayerClips.h"

namespace clips {

// Batsmen.
inline constexpr const char* kBatsmanAlert1 = player_clips::kBatsmanAlertRelaxed;
// The numbers tell the stances apart: 1 is relaxed, 2 is ready and 3 follows a shot. ResetBatting
// loops this one for the striker.
inline constexpr const char* kBatsmanAlert2 = player_clips::kBatsmanAlert;
inline constexpr const char* kBatsmanAlert3 = player_clips::kBatsmanAlertAfterShot;
// The transition clips are named from stance to stance, using the same numbers.
inline constexpr const char* kAlert1To2 = player_clips::kBatsmanAlertRelaxedToReady;
inline constexpr const char* kAlert3To1 = player_clips::kBatsmanAlertAfterShotToRelaxed;
inline constexpr const char* kNonStrikerAlert = player_clips::kNonStrikerAlert;
inline constexpr const char* kNonStrikerIdle = player_clips::kNonStrikerBackingUp;
inline constexpr const char* kBatsmanRun = player_clips::kBatsmanRun;
inline constexpr const char* kSlideIn = player_clips::kSlideIntoCompleteRun;
inline constexpr const char* kTurnForNextRun = player_clips::kTurnForNextRun;
inline constexpr const char* kTurnToCancel = player_clips::kTurnToCancelRun;

// Shots.
inline constexpr const char* kDefence = player_clips::kFrontFootDefence;
inline constexpr const char* kGuide = player_clips::kGuideToThirdMan;
inline constexpr const char* kSquareCut = player_clips::kSquareCut;
// Replaces kSquareCut when the last ball's speed was 16 or less; kPullMedium does the same for
// kPull.
inline constexpr const char* kSquareCutMedium = player_clips::kSquareCutMedium;
inline constexpr const char* kCoverDrive = player_clips::kCoverDrive;
inline constexpr const char* kStraightDrive = player_clips::kStraightDrive;
inline constexpr const char* kPull = player_clips::kPull;
inline constexpr const char* kPullMedium = player_clips::kPullMedium;
inline constexpr const char* kLegGlance = player_clips::kLegGlance;
// ShotForSwipe returns neither of the two sweeps, so a swipe cannot select them.
inline constexpr const char* kLoftedSweep = player_clips::kLoftedSweep;
inline constexpr const char* kSweep = player_clips::kSweep;

// Bowlers.
inline constexpr const char* kFastRunUp = player_clips::kFastBowling;
// RunUpOf ties each run-up clip to a release time in milliseconds, here 5360. Pointing the name at
// a clip with other timing means changing that number too, or the ball leaves before or after the
// hand opens.
inline constexpr const char* kMediumRunUp = player_clips::kMediumPace;
inline constexpr const char* kLegSpinRunUp = player_clips::kLegSpin;
inline constexpr const char* kOffSpinRunUp = player_clips::kOffSpin;
inline constexpr const char* kBowlerAlert = player_clips::kBowlerAlert;

// Fielders.
inline constexpr const char* kFielderAlert = player_clips::kFielderAlert;
inline constexpr const char* kFielderRun = player_clips::kFielderRun;
inline constexpr const char* kFielderRunStop = player_clips::kFielderRunStopInPlace;
inline constexpr const char* kFielderMiss = player_clips::kFielderMissField;
inline constexpr const char* kCatchForward = player_clips::kCatchForward;
inline constexpr const char* kCatchHigh = player_clips::kCatchHigh;
inline constexpr const char* kStraightCollect = player_clips::kStraightCollect;
inline constexpr const char* kQuickPickUp = player_clips::kQuickPickup;
inline constexpr const char* kPickUpAction = player_clips::kPickupAndThrow;

// Wicket-keeper.
inline constexpr const char* kKeeperStand = player_clips::kKeeperStandAlert;
inline constexpr const char* kKeeperStandToCrouch = player_clips::kKeeperStandToCrouch;
inline constexpr const char* kKeeperCrouch = player_clips::kKeeperCrouchAlert;
inline constexpr const char* kKeeperGatherRight = player_clips::kKeeperGatherRight;
inline constexpr const char* kKeeperGather = player_clips::kKeeperGather;
inline constexpr const char* kKeeperGatherLeft = player_clips::kKeeperGatherLeft;
inline constexpr const char* kKeeperStumping = player_clips::kKeeperStumping;
// The keeper's run comes from an entry that is not named for the keeper, so a change to that entry
// changes his run as well.
inline constexpr const char* kKeeperRun = player_clips::kRunHandmade;

}  // namespace clips
