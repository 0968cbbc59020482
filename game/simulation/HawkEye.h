#pragma once
// The ball-path record of an over, replayed at the end of the over as coloured balls with trails.

#include <array>
#include <cstdint>
#include <memory>

#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/Model.h"
#include "game/simulation/ProjectilePhysics.h"

class CricketAISimulation;
class Engine;
class Quad;

/// The ribbon that draws the track behind a recorded ball. The match module's trail implements it.
class HawkEyeTrail {
public:
    HawkEyeTrail() = default;
    HawkEyeTrail(const HawkEyeTrail&) = delete;
    HawkEyeTrail& operator=(const HawkEyeTrail&) = delete;
    virtual ~HawkEyeTrail() = default;
    virtual void Init(Engine* engine, std::int32_t points, std::int32_t width) = 0;
    virtual void Reset() = 0;
    /// 16.16 components.
    virtual void SetColor(Fixed r, Fixed g, Fixed b, Fixed a) = 0;
    virtual void SetWidth(std::int32_t width) = 0;
    /// Appends a point and draws while enabled; takes none while frozen.
    virtual void Update(Fixed x, Fixed y, Fixed z) = 0;
    std::uint8_t enabled = 0;
    std::uint8_t frozen = 0;
};

/// Records each delivery of an over into a slot (release point, pitching spot, end point, flight
/// time) and, while shown, flies them all again. The match module creates it, hands it the ground
/// mark quad and one trail per slot (all owned from then on) and records into it from the play page;
/// the resume file refills the slots through the setters by slot. Slot indexes outside the record
/// are ignored.
class HawkEye {
public:
    static constexpr std::int32_t kCapacity = 20;
    static constexpr Vector3 kDefaultStart{0, 100000, -983040};
    static constexpr Vector3 kDefaultEnd{53559, 60000, 1310720};

    HawkEye();
    ~HawkEye();
    HawkEye(const HawkEye&) = delete;
    HawkEye& operator=(const HawkEye&) = delete;

    /// Loads the slots' balls and readies the record for the first over.
    void Init(Engine* engineIn);
    void SetTrail(std::int32_t slot, std::unique_ptr<HawkEyeTrail> trail);
    void SetMarkerQuad(std::unique_ptr<Quad> quad);

    void SetStartPos(Vector3 position) { SetStartPosId(count, position); }
    void SetMarkerPos(Vector3 position) { SetMarkerPosId(count, position); }
    void SetTime(float seconds) { SetTimeId(count, seconds); }
    /// Records the end point and moves on to the next slot (never beyond the last, nor while resetting).
    void SetEndPos(Vector3 position);
    void SetStartPosId(std::int32_t slot, Vector3 position);
    void SetMarkerPosId(std::int32_t slot, Vector3 position);
    void SetEndPosId(std::int32_t slot, Vector3 position);
    void SetTimeId(std::int32_t slot, float seconds);
    void SetHawkEyeState(bool show) { shown = show; }
    [[nodiscard]] bool GetHawkEyeState() const { return shown; }

    /// Aims slot `slot`'s ball from `from` to `to` in `time` seconds.
    void ComputeBallPhysics(Vector3 from, Vector3 to, float time, std::int32_t slot);
    void CalculateData();
    /// One frame of the show.
    void Update();
    void Render();
    /// Clears the record for a new over.
    void ResetAll();
    void Reset(std::int32_t slot);

    Engine* engine = nullptr;
    std::array<ProjectilePhysics, kCapacity> flights{};
    std::array<std::unique_ptr<Model>, kCapacity> balls{};
    std::array<std::unique_ptr<HawkEyeTrail>, kCapacity> trails{};
    std::array<Vector3, kCapacity> startPositions{};
    std::array<Vector3, kCapacity> markerPositions{};
    std::array<Vector3, kCapacity> endPositions{};
    std::array<float, kCapacity> flightTimes{};
    bool shown = false;
    CricketAISimulation* aiSimulation = nullptr;
    std::array<std::uint8_t, kCapacity> active{};
    std::array<Vector3, kCapacity> previousPositions{};
    std::array<Vector3, kCapacity> currentPositions{};
    std::array<std::uint8_t, kCapacity> done{};
    std::int32_t capacity = kCapacity;
    std::int32_t count = 0;
    std::unique_ptr<Quad> markerQuad;
    bool resetting = false;
    bool computed = false;

private:
    [[nodiscard]] static bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < kCapacity; }
    void PlaceBall(std::int32_t slot, Vector3 position);
    void ResetSlot(std::int32_t slot);
};
