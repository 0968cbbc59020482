#pragma once
// The base of the batting controllers: the shot the striker plays, how the hit ball moves off the
// bat, and the state of running between the wickets.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commonSrc/math/Vector3.h"
#include "game/shell/MatchImages.h"
#include "game/simulation/Controller.h"

class BallPhysics;

/// Shot ids of the computer's shot tables (`Batting::ConvertAnimID`).
inline constexpr std::int32_t kShotIdCount = 12;

/// The striker's controller. The match module binds the striker (`puppet`) and the non-striker and
/// the ball; all three are borrowed. Speeds are 16.16 ground speeds of the hit ball, directions
/// 16.16 unit vectors in the x-z plane.
class Batting : public Controller {
public:
    /// Keeps room in the shot names for every clip name, so that choosing a shot allocates nothing.
    explicit Batting(MatchServices* ownerIn);

    void Update() override {}
    virtual void Render() {}
    virtual void ResetBatting() {}
    virtual void RunLogic() {}

    /// The shot clip of a shot id; empty for an id without one (no shot).
    [[nodiscard]] static std::string_view ConvertAnimID(std::int32_t shotId);
    /// Side-steps the striker towards `adjustTarget` while the shot is young (see the cpp).
    void BatsmanAdjustXDist(std::string_view shot);
    /// The human batsman's animation step for this frame in ms, or 100.
    [[nodiscard]] std::int32_t DetermineAnimationSpeed() const;
    void CalculateTimeElapsedSinceBallReleased(std::int32_t ms) { timeSinceRelease += ms; }
    [[nodiscard]] std::int32_t GetBatsmanAnimationTime() const { return animationTime; }

    Puppet* nonStriker = nullptr;
    BallPhysics* ball = nullptr;
    std::string shotName;  ///< Empty while no shot is chosen.
    bool lofted = false;
    std::int8_t pitchingArea = -1;
    Vector3 shotDirection;
    Vector3 adjustTarget;  ///< The ball-at-shot point the striker steps towards.
    /// x and z: 16.16 ground speeds; y: the lofted shot's vertical speed in whole m/s.
    Vector3 shotSpeed;
    Vector3 savedShotDirection;
    bool bodyHit = false;
    std::array<float, 3> sweetSpot{};
    std::int32_t animationTime = 0;
    std::int32_t shotId = 0;
    bool replaying = false;
    std::string replayShotName;
    bool leftHanded = false;
    /// The striker timed a shot at a ball not yet judged wide; the wide test clears it when it
    /// judges the ball wide after all. A wide with this flag set is scored as a legal ball.
    bool shotPlayed = false;
    /// The wide test's judgement, copied while the ball is in the test's window; the human batsman
    /// clears it in the run-up and plays no shot at a ball judged wide.
    bool wide = false;
    std::int32_t timeSinceRelease = 0;
    bool reachedLine = false;
    std::int32_t timingClass = -1;  ///< -1 none, else 1..5 (computer: 1 or 3).
    std::uint8_t bowlerSpeed = 0;   ///< Written every frame by the match module.
    /// The match's four image ids: background, match data page, button sheet, flag atlas.
    std::array<std::int32_t, 4> imageIds{};

    // Running between the wickets.
    std::int32_t runDelayMs = 0;
    std::uint8_t runsCompleted = 0;
    bool runCounted = false;
    bool runToBowlerEnd = true;
    bool runCancelled = false;
    bool runRequested = false;
    bool runButtonPressed = false;

protected:
    /// The per-ball part of the running state both batting controllers reset.
    void ResetRunning();
};
