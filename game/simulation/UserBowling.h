#pragma once
// The human bowler: drags the pitch marker, stops an oscillating speed meter and a swinging
// direction arrow, then runs in and releases the ball at his style's moment.

#include <cstdint>

#include "game/simulation/Bowling.h"

class CricketAISimulation;

/// Bowls for the person whose side is in the field. Touch points are pixels of the 480 x 320 screen;
/// during the set-up world +x is at the left of the screen. The simulation facade is borrowed.
class UserBowling : public Bowling {
public:
    static constexpr std::int32_t kIdleFill = 212;

    UserBowling(MatchServices* ownerIn, CricketAISimulation* simulationIn);

    void Update() override;
    void DrawBowlingData() override;
    void RenderBowlingHud() override;
    void ResetBowling() override;
    void ToggleBowlerSide() override;
    void RenderBowlerSide() override;

    void HandleEventMarkerSelection();
    void HandleEventSpeedAndSwingSelection();
    void RenderBowlingHudIphone();
    void RenderBowlingHudIpad();
    void SetBowlerAnimation();
    void UpdateRunAnimation();
    void UpdateReplayInfo();

    CricketAISimulation* simulation = nullptr;
    std::int32_t hudFrameCounter = 0;

    Vector3 bowlerPosition;
    std::int32_t meterAccumulator = 0;
    std::int32_t fillLevel = kIdleFill;
    bool meterFalling = false;
    bool meterRunning = false;
    bool speedFixed = false;
    bool arrowRunning = false;
    bool selectionDone = false;
    bool arrowAvailable = true;
    bool arrowRising = true;
    bool arrowFalling = false;
    std::int32_t arrowStepTimer = 0;
    bool speedTapped = false;
    bool directionFixed = false;
    std::int32_t dragX = 0;
    std::int32_t dragY = 0;
    std::int32_t previousDragX = 0;
    std::int32_t previousDragY = 0;
    std::int32_t dragDeltaX = 0;
    std::int32_t dragDeltaY = 0;

    /// The choices of the delivery, for its replay.
    struct Choices {
        std::int32_t speed = 0;
        std::int32_t swing = kStraightSwing;
        Vector3 marker = kInitialAim;
    } record;

private:
    [[nodiscard]] bool HandOverConfirmed() const;
    [[nodiscard]] bool PassAndPlay() const;
    void StartRunUp();
    void ClickSound() const;
    enum class TurnEvent { kSpeedStarts, kSpeedFixed, kArrowStarts, kSwingFixed };
    void WriteTurnFlags(TurnEvent event);
};
