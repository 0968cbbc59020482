#pragma once
// The wicket-keeper: stands, crouches, gathers a delivery the batsman leaves, runs up to the stumps
// for the throw and takes it.

#include <cstdint>

class AIFielding;
class BallPhysics;
class Batting;
class Bowling;
class MatchServices;
class Puppet;

/// One per match, made by the match module with the fielding side's holder 10 (whose puppet it
/// refreshes later). Everything it reads is borrowed and may be null: a missing part is skipped.
class AIWicketkeeping {
public:
    AIWicketkeeping(Puppet* keeperIn, MatchServices* moduleIn) : keeper(keeperIn), module(moduleIn) {}

    /// One frame of `ms` milliseconds, by the match state.
    void Update(std::uint32_t ms);

    Puppet* keeper = nullptr;
    MatchServices* module = nullptr;
    BallPhysics* ball = nullptr;
    AIFielding* fielding = nullptr;
    Batting* batting = nullptr;
    Bowling* bowling = nullptr;

    bool standStarted = false;
    bool throwComing = false;
    bool takeLatched = false;
    bool takeArmed = false;
    bool ballWithKeeper = false;
    bool readyToCollect = true;
    bool deliveryDone = false;
    /// The gather of this delivery has begun; a shot makes the keeper drop it.
    bool gatheringDelivery = false;

private:
    [[nodiscard]] std::int32_t BowlerStyle() const;
    void WaitForDelivery();
    void CrouchForRunUp();
    void GatherDelivery();
    void TakeThrow(std::int32_t ms);
    void EndOfTake();
    void Stand();
    void ChooseTake();
    void PlaceForThrow(std::int32_t heading);
    void AfterState(std::int32_t ms);
};
