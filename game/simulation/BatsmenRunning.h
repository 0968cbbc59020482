#pragma once
// Running between the wickets after a shot, and the batsmen's waiting stances around a delivery.

#include <cstdint>

class BallPhysics;
class Batting;
class Bowling;
class MatchServices;
class Puppet;

/// The running state machine, driven by the batsmen's clips: run, slide into the crease, turn for
/// another run, turn back. The match module owns one and calls `RunLogic` every frame of the ball in
/// play once the batting controller's `runDelayMs` exceeds 100, and `UpdateBatsmanAlertAnimations`
/// every frame of the delivery pages. Everything it reads is borrowed; a missing part is skipped.
class BatsmenRunning {
public:
    explicit BatsmenRunning(MatchServices* matchIn) : match(matchIn) {}

    void RunLogic();
    void UpdateBatsmanAlertAnimations();

    MatchServices* match = nullptr;
    Batting* batting = nullptr;
    Bowling* bowling = nullptr;
    BallPhysics* ball = nullptr;

    // The match's per-frame commands and per-ball flags.
    std::uint8_t takeRunCommand = 0;
    std::uint8_t cancelCommand = 0;
    std::uint8_t firstRunVeer = 0;        ///< Set on the first frame of the ball in play.
    std::uint8_t computerRunRequest = 0;  ///< The computer batsman wants a run (user bowling).
    /// This ball may still raise the take-run tip: set for a new match and for every delivery, cleared
    /// when the tip's pop-up closes.
    std::uint8_t takeRunTipArmed = 1;
    std::uint8_t alert3Request = 0;  ///< Per ball: the striker relaxes before the next delivery.
    std::uint8_t returnToAlert1 = 0;
    std::uint8_t nonStrikerIdleRequest = 0;  ///< Per ball: the non-striker's idle before the release.
    std::int32_t runButtonBlinkCounter = 0;
    std::uint8_t runButtonBlinkPhase = 0;

private:
    [[nodiscard]] bool BallNearGlove(std::int32_t within) const;
    void TestButtons();
    /// Both batsmen take their clips' root motion into their placement (the striker's z against the
    /// non-striker's), and turn round when `turn` is set.
    void AbsorbRootMotion(bool strikerSubtractsZ, bool turn);
    void FlipFacings(bool strikerFacedPositive);
    void Run(std::int32_t ms);
};
