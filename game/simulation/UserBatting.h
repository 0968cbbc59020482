#pragma once
// The human batsman: a swipe picks the shot, the timing needle's stop times it, and three buttons
// loft it or step the batsman across before the delivery.

#include <cstdint>
#include <string>

#include "game/simulation/Batting.h"
#include "game/simulation/ShotTiming.h"

class Bowling;
class CricketAISimulation;

/// Bats for the person at the crease. The simulation facade and the bowler are borrowed. Touch points
/// are pixels of the 480 x 320 screen; during batting world +x lies at the left of the screen and +z
/// up it.
class UserBatting : public Batting {
public:
    UserBatting(MatchServices* ownerIn, CricketAISimulation* simulationIn);

    void Update() override;
    void Render() override;
    void ResetBatting() override;
    void RunLogic() override {}

    void IsLoftedOn();
    void MoveBatsman();
    void GetTimingAndShotPlayed();
    [[nodiscard]] KEY_CONVERSION_STATES GetKeyConversionState(bool, bool, bool, bool, bool, bool, bool,
                                                              bool) const;
    void AssignBattingAnimation(KEY_CONVERSION_STATES swipe, bool leftHand);
    void CalculateShotTimingIphone();
    void CalculateShotTimingIpad();
    void AsssignAndPlayAnimation();
    [[nodiscard]] std::int32_t GetBatsmanPitchingArea() const { return 1; }
    void UserBattingInitialize() {}

    CricketAISimulation* simulation = nullptr;
    /// The current bowler; in pass-and-play the delivery's length is read from his aim.
    Bowling* bowler = nullptr;
    std::uint8_t awaitingFirstTouch = 1;
    std::int32_t swipeStartX = 0;
    std::int32_t swipeStartY = 0;
    std::int32_t touchX = 0;
    std::int32_t touchY = 0;
    std::uint8_t liveBattingFrame = 0;
    std::uint8_t meterArmed = 0;
    std::uint8_t meterArmed2 = 0;
    std::uint8_t shotTimed = 0;
    Fixed timingNeedle = 0;
    std::int32_t batsmanRating = 5;
    std::uint8_t needleStopped = 0;
    std::int32_t holdTime = 0;

    bool swipeAllowed = true;
    std::int32_t deliveryClock = 0;
    bool clockRunning = true;
    Fixed shotPower = 0;
    Fixed shotLift = 0;
    bool animationStarted = false;
    Vector3 storedStrikerPosition;

    /// The shot as played, for its replay.
    struct ShotRecord {
        bool lofted = false;
        std::int32_t shotId = -1;
        Fixed speedX = 0;
        std::int32_t launch = 0;
        Fixed speedZ = 0;
        float animationSpeedRatio = 1.0f;
        Fixed directionX = 0;
        Fixed directionZ = 0;
        std::int32_t startMs = 0;
    } record;

private:
    [[nodiscard]] std::int32_t FrameMs() const;
    [[nodiscard]] bool SmallLayout() const;
    void LiveDelivery();
    void ReplayDelivery();
    void ApplyStrength(const ShotStrength& strength);
};
