/*
 * Replays recorded deliveries as two arcs each: start to pitching spot, then on to the end point.
 * The setters without a slot write at `count`, and SetEndPos advances it, so it comes last for a
 * delivery. The first shown Update aims the balls through CalculateData; later ones step the
 * flights and move the models, whose positions Render reads back for the ground mark and trail.
 * Stored positions are 16.16 metres, while the flights work in float metres.
 */
#include "game/simulation/HawkEye.h"

#include <GLES/gl.h>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/MeshColouring.h"
#include "commonSrc/scene/Model.h"
#include "game/simulation/SimMath.h"

namespace {

constexpr float kGravity = -9.8f;
constexpr Vec3 kShowRestitution{0.1f, 0.7f, 0.1f};
constexpr std::int32_t kTrailPoints = 1000;
constexpr std::int32_t kTrailWidth = 16384;
constexpr std::int32_t kDrawnTrailWidth = 2730;
constexpr float kRecordedTime = 0.5f;
// An end point at this z or nearer, just under 10 m, is moved out to `kFarEnd`, 1310720 / 65536 =
// 20 m.
constexpr Fixed kShortEnd = 655359;
constexpr Fixed kFarEnd = 1310720;
constexpr Fixed kDefaultEndHeight = 60000;
// 983040 / 65536 = 15 m; past this z a ball stops and its trail freezes.
constexpr Fixed kDoneBeyond = 983040;
constexpr Fixed kBallScale = 54000;
constexpr Fixed kMarkHeight = 2000;
constexpr Fixed kMarkScale = 15000;
constexpr Vector3 kParkedHigh{0, 327680, 0};
constexpr Vector3 kParked{0, 655360, 1310720};

// One colour in two formats: packed bytes for the ball, 16.16 fractions for the trail, where 65536
// is full and 16384 a quarter.
struct SlotColour {
    std::uint32_t ball;  // a, b, g, r from the high byte down
    Fixed r, g, b, a;
};
// Each argument must fit in a byte or it spills into its neighbour; Word(255, 0, 255, 255) gives
// 0xFF00FFFF, yellow.
constexpr std::uint32_t Word(std::uint32_t a, std::uint32_t b, std::uint32_t g, std::uint32_t r) {
    return (a << 24) | (b << 16) | (g << 8) | r;
}
constexpr std::array<SlotColour, 6> kColours{{
    {Word(255, 0, 255, 255), 65536, 65536, 0, 16384},
    {Word(255, 255, 0, 255), 65536, 0, 65536, 16384},
    {Word(0, 0, 0, 255), 65536, 0, 0, 16384},
    {Word(255, 0, 255, 0), 0, 65536, 0, 16384},
    {Word(255, 255, 0, 0), 0, 0, 65536, 16384},
    {Word(255, 170, 170, 255), 65536, 32768, 32768, 16384},
}};

}  // namespace

HawkEye::HawkEye() = default;

HawkEye::~HawkEye() = default;

void HawkEye::SetTrail(std::int32_t slot, std::unique_ptr<HawkEyeTrail> trail) {
    if (IsSlot(slot)) trails[static_cast<std::size_t>(slot)] = std::move(trail);
}

void HawkEye::SetMarkerQuad(std::unique_ptr<Quad> quad) { markerQuad = std::move(quad); }

void HawkEye::PlaceBall(std::int32_t slot, Vector3 position) {
    Model* ball = balls[static_cast<std::size_t>(slot)].get();
    if (ball != nullptr) ball->translation = position;
}

void HawkEye::Init(Engine* engineIn) {
    resetting = true;
    engine = engineIn;
    for (std::int32_t i = 0; i < kCapacity; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Only trails already handed over are initialised, so SetTrail has to come before Init.
        if (trails[s]) {
            trails[s]->Init(engine, kTrailPoints, kTrailWidth);
            trails[s]->enabled = 0;
            trails[s]->frozen = 0;
        }
        previousPositions[s] = currentPositions[s] = Vector3{};
        balls[s] = std::make_unique<Model>(engine);
        balls[s]->LoadModel("ball.m3d");
        active[s] = 1;
        flights[s].enablePhysics(true);
        flightTimes[s] = 0.0f;
        startPositions[s] = kDefaultStart;
        markerPositions[s] = Vector3{};
        endPositions[s] = kDefaultEnd;
        PlaceBall(i, startPositions[s]);
        done[s] = 0;
    }
    count = 0;
    shown = false;
    resetting = false;
    computed = false;
}

void HawkEye::SetEndPos(Vector3 position) {
    SetEndPosId(count, position);
    // The index stops at 19, so a full record keeps writing to the last slot instead of running
    // past the arrays.
    if (!resetting && count < capacity - 1) ++count;
}

void HawkEye::SetStartPosId(std::int32_t slot, Vector3 position) {
    if (IsSlot(slot)) startPositions[static_cast<std::size_t>(slot)] = position;
}

void HawkEye::SetMarkerPosId(std::int32_t slot, Vector3 position) {
    if (IsSlot(slot)) markerPositions[static_cast<std::size_t>(slot)] = position;
}

void HawkEye::SetEndPosId(std::int32_t slot, Vector3 position) {
    if (IsSlot(slot)) endPositions[static_cast<std::size_t>(slot)] = position;
}

void HawkEye::SetTimeId(std::int32_t slot, float seconds) {
    if (IsSlot(slot)) flightTimes[static_cast<std::size_t>(slot)] = seconds;
}

// Leaves the ball at `from` and switches the trail on. It does not enable physics or clear `done`,
// so callers prepare those first; without physics the flight would never report the bounce.
void HawkEye::ComputeBallPhysics(Vector3 from, Vector3 to, float time, std::int32_t slot) {
    if (!IsSlot(slot)) return;
    const auto s = static_cast<std::size_t>(slot);
    PlaceBall(slot, from);
    active[s] = 1;
    flights[s].SetUp(sim::ToMetres(from), sim::ToMetres(to), kGravity, 0.0f, time);
    flights[s].setRestitutionFactor(kShowRestitution);
    if (trails[s]) trails[s]->enabled = 1;
}

void HawkEye::CalculateData() {
    for (std::int32_t i = 0; i < count && i < kCapacity; ++i) {
        const auto s = static_cast<std::size_t>(i);
        active[s] = 1;
        flights[s].enablePhysics(true);
        PlaceBall(i, startPositions[s]);
        // Aimed at the pitching spot, not the end point, which Update uses once the ball has
        // bounced.
        ComputeBallPhysics(startPositions[s], markerPositions[s], flightTimes[s], i);
        done[s] = 0;
    }
    computed = true;
}

void HawkEye::Update() {
    if (!shown) return;
    if (!computed) CalculateData();
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    for (std::int32_t i = 0; i < count && i < kCapacity; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (active[s] == 0) continue;
        Model* ball = balls[s].get();
        // Taken before the model moves, because a bounce restarts the flight from this position.
        previousPositions[s] = ball != nullptr ? ball->translation : Vector3{};
        ProjectilePhysics& flight = flights[s];
        // A slowed clock: a 70 ms frame advances the flight by 0.009 * 0.5 = 0.0045 s. A finished
        // ball keeps its last position.
        if (done[s] == 0) flight.update(static_cast<float>(frameMs) * 0.009f / 70.0f * 0.5f);
        const Vec3 at = flight.getCurrentPos();
        currentPositions[s] = Vector3{sim::ToRaw(at.x), sim::ToRaw(at.y), sim::ToRaw(at.z)};
        PlaceBall(i, currentPositions[s]);
        if (flight.collided) {
            if (endPositions[s].z <= kShortEnd) endPositions[s].z = kFarEnd;
            if (endPositions[s].y == 0) endPositions[s].y = kDefaultEndHeight;
            // Replaces the bounce that the flight worked out itself with an arc to the recorded
            // end. A 70 ms frame gives it 0.3 s, or about 67 steps of 0.0045 s; both values scale
            // with the frame, so a steady frame rate keeps that number.
            ComputeBallPhysics(previousPositions[s], endPositions[s],
                               static_cast<float>(frameMs) * 0.3f / 70.0f, i);
        }
        if (previousPositions[s].z > kDoneBeyond) {
            if (trails[s]) trails[s]->frozen = 1;
            done[s] = 1;
        }
    }
}

void HawkEye::Render() {
    if (!shown) return;
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    for (std::int32_t i = 0; i < count && i < kCapacity; ++i) {
        const auto s = static_cast<std::size_t>(i);
        Model* ball = balls[s].get();
        if (active[s] == 0 || ball == nullptr) continue;
        // The six colours repeat: slot 7 takes entry 1.
        const SlotColour& colour = kColours[s % kColours.size()];
        ball->scale = Vector3{kBallScale, kBallScale, kBallScale};
        ball->Update(30, true);
        EnableColor(ball);
        if (markerQuad) {
            markerQuad->SetRotation(kDegrees90, 0, 0);
            // One quad serves all the balls, so it is placed and drawn again for each. It follows
            // the ball's x and z but stays about 3 cm up (2000 / 65536 m).
            markerQuad->SetPosition(ball->translation.x, kMarkHeight, ball->translation.z);
            markerQuad->SetScale(kMarkScale, kMarkScale, kMarkScale);
            if (renderer != nullptr) {
                // The mark lies on the grass; drawn over it whatever the depth buffer holds.
                glDisable(GL_DEPTH_TEST);
                renderer->Render(markerQuad.get());
                glEnable(GL_DEPTH_TEST);
            }
        }
        ball->Update(30, true);
        ChangeColor(ball, colour.ball);
        if (renderer != nullptr) renderer->Render(ball, true);
        if (trails[s]) {
            trails[s]->SetColor(colour.r, colour.g, colour.b, colour.a);
            trails[s]->SetWidth(kDrawnTrailWidth);
            // Points are added per Render, not per Update, so the trail holds the positions that
            // were drawn.
            trails[s]->Update(ball->translation.x, ball->translation.y, ball->translation.z);
        }
    }
}

// Puts the defaults back and aims the slot with them. The aiming comes last because it reads those
// values; it also moves the ball to the default start and enables the trail. The slot must already
// be in range.
void HawkEye::ResetSlot(std::int32_t slot) {
    const auto s = static_cast<std::size_t>(slot);
    PlaceBall(slot, kParked);
    done[s] = 0;
    active[s] = 1;
    flights[s].enablePhysics(true);
    startPositions[s] = kDefaultStart;
    markerPositions[s] = Vector3{};
    endPositions[s] = kDefaultEnd;
    flightTimes[s] = kRecordedTime;
    ComputeBallPhysics(startPositions[s], markerPositions[s], kRecordedTime, slot);
}

void HawkEye::ResetAll() {
    resetting = true;
    shown = false;
    count = 0;
    for (std::int32_t i = 0; i < kCapacity; ++i) {
        const auto s = static_cast<std::size_t>(i);
        PlaceBall(i, kParkedHigh);
        active[s] = 0;
        flights[s].enablePhysics(true);
        if (trails[s]) {
            trails[s]->Reset();
            trails[s]->enabled = 0;
            trails[s]->frozen = 0;
        }
        previousPositions[s] = currentPositions[s] = Vector3{};
    }
    // Runs after the trails are emptied, since ResetSlot enables them again. With `count` at 0
    // nothing is flown or drawn until a delivery is recorded.
    for (std::int32_t i = 0; i < kCapacity; ++i)
        ResetSlot(i);
    computed = false;
    resetting = false;
}

// Clears one slot and leaves `count`, `shown` and `computed` as they are.
void HawkEye::Reset(std::int32_t slot) {
    if (!IsSlot(slot)) return;
    const auto s = static_cast<std::size_t>(slot);
    PlaceBall(slot, kParkedHigh);
    if (trails[s]) {
        trails[s]->Reset();
        trails[s]->enabled = 0;
        trails[s]->frozen = 0;
    }
    previousPositions[s] = currentPositions[s] = Vector3{};
    ResetSlot(slot);
}
