#pragma once
// The computer bowler's draws: speed, swing and pitching spot.

#include <cstdint>

#include "commonSrc/math/Vector3.h"

class Engine;

/// Every draw is the engine clock's milliseconds modulo n, so two draws in one millisecond agree.
/// The engine is borrowed; without an engine or timer every draw is the draw of 0.
class CricketBowlingAI {
public:
    /// The spot every seventh ball of a cycle pitches on: just outside off, full.
    static constexpr Vector3 kFixedSpot{-10000, 0, 644229};
    static constexpr std::int32_t kSpotCount = 16;

    void Init(Engine* engineIn, std::uint8_t difficultyIn);
    void CreateSetData(std::int32_t /*sets*/) {}
    void Update(std::int32_t /*ms*/) {}
    [[nodiscard]] std::int32_t GetSpeed(std::int32_t /*ball*/) { return RandomizeSpeed(); }
    [[nodiscard]] std::int32_t GetSwing(std::int32_t /*ball*/) { return RandomizeSwing(); }
    [[nodiscard]] Vector3 GetMarkerPosition(std::int32_t /*ball*/) { return RandomizeMarkerPos(); }
    /// Speed 0..16.
    [[nodiscard]] std::int32_t RandomizeSpeed();
    /// A swing type 0..4.
    [[nodiscard]] std::int32_t RandomizeSwing();
    /// A pitching spot; one call in every seven gives `kFixedSpot`.
    [[nodiscard]] Vector3 RandomizeMarkerPos();
    /// Writes spot `index` (0..15) into `spot`; any other index leaves it untouched.
    static void GetBowlingMarkerPos(std::int32_t index, Vector3& spot);
    /// Whether the last spot drawn was the cycle's fixed one.
    [[nodiscard]] bool LastWasFixedSpot() const { return lastWasFixed; }

    Engine* engine = nullptr;
    std::int32_t unusedWord = 0;
    std::uint8_t difficulty = 0;
    std::int32_t fixedSpotIndex = 4;
    std::int32_t cycleCounter = 0;
    bool lastWasFixed = false;
    /// The striker is left-handed; told by the play page while a delivery is set up.
    std::uint8_t leftHandedBatsman = 0;

private:
    [[nodiscard]] std::int32_t Draw(std::int32_t n) const;
};
