#pragma once
// The base of the bowling controllers: the delivery the bowler chooses and releases.

#include <array>
#include <cstdint>

#include "commonSrc/math/Vector3.h"
#include "game/shell/MatchImages.h"
#include "game/simulation/Controller.h"

class BallPhysics;
class C2DImage;

/// The bowler's controller. Positions are 16.16 metres; `speed` is in the game's speed units (the
/// ball cuts it to 16 at release).
class Bowling : public Controller {
public:
    static constexpr Vector3 kInitialAim{32768, 65536, 327680};
    static constexpr std::int32_t kStraightSwing = 2;

    explicit Bowling(MatchServices* ownerIn) : Controller(ownerIn) {}

    void Update() override {}
    virtual void DrawBowlingData() {}
    virtual void RenderBowlingHud() {}
    virtual void ResetBowling() {}
    virtual void ToggleBowlerSide() {}
    virtual void RenderBowlerSide() {}
    /// The field preset for the coming over; the base keeps none.
    virtual std::int32_t SetFieldingPreset() { return 0; }

    Vector3 aim = kInitialAim;  ///< The pitching spot.
    std::int32_t speed = 0;
    std::int32_t swingType = kStraightSwing;  ///< 0..4.
    bool released = false;                    ///< Set at release; the ball clears it.
    bool noBall = false;
    bool replaying = false;
    std::int32_t replaySpeed = 0;
    Vector3 releasePoint;
    bool leftArm = false;
    bool firstNoBallFlag = true;
    bool bowlerSide = true;

    bool runUpActive = false;             ///< The run-up clip is being advanced.
    bool runUpStartedForKeeper = false;   ///< Consumed by the wicket-keeper.
    bool runUpStartedForBatsmen = false;  ///< Consumed by the batsmen's waiting stances.
    bool threeSecondMark = false;
    /// Set by the play page once the run-up clip has run longer than a long run-up.
    bool fourSecondMark = false;
    /// The pitch marker has settled; the next delivery's reset pops it up again.
    bool markerLocked = false;
    std::int32_t releaseTime = 0;  ///< Ms into the run-up clip.
    Vector3 standPosition;         ///< The bowler's root while not in the waiting stance.
    BallPhysics* ball = nullptr;
    /// The match's four image ids: background, match data page, button sheet, flag atlas.
    std::array<std::int32_t, 4> imageIds{};

protected:
    /// Whether the small layout is drawn: any layout but the large one, and the small without an engine.
    [[nodiscard]] bool SmallLayout() const;
    /// The button sheet, on which the bowler's controls are drawn; null without one.
    [[nodiscard]] C2DImage* ButtonSheet() const;
    /// The current bowler's style (`kStyle...`); fast without common data.
    [[nodiscard]] std::int32_t Style() const;
    /// Whether the current bowler bowls left-arm; not without common data.
    [[nodiscard]] bool LeftArmBowler() const;
    /// Mirrors the figure for `leftArm` and stands it at the first frame of its style's run-up.
    void PoseAtRunUpStart();
};
