#pragma once
// The fielding side: its field placing, the choice of the fielder who goes for a hit ball, and the
// chase, pick-up, throw and catch that follow.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "commonSrc/math/Vector3.h"
#include "game/simulation/Controller.h"
#include "game/simulation/Vec3.h"

class BallPhysics;
class Batting;
class Bowling;
class Engine;
class FigureAnimator;
class ICommonModuleDataBase;

inline constexpr std::int32_t kFieldingSide = 11;
inline constexpr std::int32_t kOutfielders = 10;  ///< Fielders 0..9; 10 is the wicket-keeper.
inline constexpr std::int32_t kKeeperNumber = 10;

/// Moves all eleven players of the fielding side (the keeper has a controller of his own too). The
/// match module creates one per match and fills the borrowed pointers: the fielding side's puppets,
/// the current controllers and the ball. Positions are 16.16 metres; headings 16.16 degrees.
/// `interceptTime` is a prediction time t in units of 1/65536 that the fielding code reads as ms.
class AIFielding : public Controller {
public:
    static constexpr std::int32_t kRunSpeed = 22937600;  ///< 350.0: 5.34 m/s as the fielders move.

    explicit AIFielding(MatchServices* ownerIn);

    /// One frame, by the match state: the arrow buttons while waiting, the fielding of a ball in play.
    void Update() override;
    /// Applies the arrow presses to the preset and the preset to the spots.
    void UpdateFieldingHud();
    /// Every fielder on his spot.
    void SetInitialFielderPositions();
    /// Every fielder and the keeper back on his place, waiting.
    void ResetFieldersToAlertAnimation();
    /// Before each ball: the ball's preset, the spots, the fielding flags.
    void ResetAllFieldingData();
    /// When a shot starts: who goes for the ball, where and when he meets it.
    void CalculateFielderDirection();
    /// One fielder racing the ball's ground track from `fielderRaw`; sets `interceptTime`.
    [[nodiscard]] Vec3 GetFielderDirection();
    /// Orders `order` by `orderDistance`, farthest first.
    void Sort();
    /// The catch decision for a lofted shot.
    [[nodiscard]] bool CanFielderCatchTheBall();
    /// The fielder nearest to the landing point `landing` becomes `catcher`; his 16.16 unit direction.
    [[nodiscard]] Vector3 ForCatchGetDirectionIfEndPosGiven(Vector3 landing);
    /// The pick-up (FieldingTheBall.cpp).
    void CheckEnableFielderAnim();
    void FieldingAnimTrigger();
    void FieldingTheBall();
    // Scenes of other matches that do nothing here.
    void FielderRunUp() {}
    void FielderCelebration() {}
    void FielderComingToGround() {}
    void UpdateFielderAfterMatchEnd() {}

    std::array<Puppet*, kFieldingSide> fielders{};
    Batting* battingController = nullptr;
    Bowling* bowlingController = nullptr;
    BallPhysics* ball = nullptr;
    std::array<Vector3, kFieldingSide> spots{};
    /// Asks the play page to put every fielder on his spot; the per-delivery reset withdraws it.
    bool initialPositionsRequested = false;
    std::array<std::int32_t, 22> presetRow{};
    std::int32_t presetIndex = 0;
    bool fieldChanged = true;
    bool replaying = false;
    bool leftArrowPressed = false;
    bool rightArrowPressed = false;
    std::int32_t elapsedMs = 0;
    std::uint8_t chosenFielder = 0;
    Vector3 boundaryPoint;
    /// The pickup clip of the delivery as played, for its replay: one of the clip names, which live
    /// for the whole program, so a view keeps a frame of play from allocating.
    std::string_view recordedPickup;

    // Prediction scratch, metres (x and z).
    Vec3 scratchShotDirection;
    Vec3 scratchRunDirection;
    Vec3 scratchShotSpeed;
    Vec3 scratchRunSpeed;
    Vec3 reachPoint;
    Vec3 predictedBall;
    Vec3 fielderPoint;
    std::int32_t interceptTime = 0;
    Vec3 fielderRaw;
    std::int32_t runSpeedX = 0;
    std::int32_t runSpeedZ = 0;
    std::array<float, 3> chosenDirection{};
    bool pickupStarted = false;
    bool fieldIt = false;
    bool releasePending = false;
    bool firstPickup = true;
    std::int32_t pickupHoldMs = 0;
    std::int32_t pickupReleaseMs = 0;
    std::string_view pickupAnim;
    std::int32_t pickupPattern = 0;
    bool catchMode = false;
    bool firstFrame = false;
    bool caught = false;
    bool catchAnimPending = true;
    std::int32_t fallMs = 0;
    std::int32_t catcherRunMs = 0;
    std::int32_t catchAnimMs = 0;
    std::string_view catchAnim;
    std::int8_t catcher = -1;
    Vector3 landingPoint;
    Vector3 catcherDirection;
    std::int32_t runSpeed = 26214400;  ///< 400.0 until the first `Update`.
    std::array<std::uint8_t, kFieldingSide> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::array<std::int32_t, kFieldingSide> orderDistance{};
    bool bowlerStepPending = true;
    bool freeHit = false;
    bool arrowArmed = true;
    std::int32_t interceptPointX = 0;
    std::int32_t interceptPointZ = 0;
    Vector3 bowlerPosition;
    bool chaseTimerRunning = false;
    std::int32_t chaseTimerMs = 0;

private:
    [[nodiscard]] Engine* engine() const;
    [[nodiscard]] ICommonModuleDataBase* commonData() const;
    [[nodiscard]] FigureAnimator& figures() const;
    [[nodiscard]] std::int32_t FrameMs() const;
    /// The current bowler's fielder number, if there is one.
    [[nodiscard]] std::optional<std::int32_t> Bowler() const;
    [[nodiscard]] bool IsBowler(std::int32_t fielder) const;
    /// A fielder's position; the bowler's is his root bone's.
    [[nodiscard]] Vector3 FielderPosition(std::int32_t fielder) const;
    [[nodiscard]] bool StrikerLeftHanded() const;
    [[nodiscard]] Fixed FaceStriker(Fixed x, Fixed z) const;
    /// The height in metres of the ball's current arc after `time` (read as ms, flown as trunc(ms / 70) x 0.1
    /// s).
    [[nodiscard]] double HeightAt(std::int32_t time) const;
    void ArrowButtons();
    /// Plants the bowler where his body is and stops his run-up.
    void StepBowlerOffRunUp(std::int32_t fielder);
    void Catch();
    void ChaseOrCutOff();
    void Chase(std::int32_t frameMs);
    void CutOff(std::int32_t frameMs);
    void Face(Puppet* figure, Fixed x, Fixed z);
};
