#pragma once
// A ballistic arc in closed form: from a start point, aimed at an end point in a given time or
// launched with a given velocity. Metres and seconds, y up.

#include "game/simulation/Vec3.h"

/// The position at `elapsed` is always computed from the arc's start, never integrated, so it does
/// not depend on how the time was split into steps. The lateral acceleration acts along x only.
class Projectile {
public:
    Projectile() = default;
    /// `SetUp(start, end, gravity, lateral, time)`.
    Projectile(const Vec3& start, const Vec3& end, float gravity, float lateral, float time);
    /// `SetUp(start, velocity, gravity, lateral)`.
    Projectile(const Vec3& start, const Vec3& velocity, float gravity, float lateral);

    /// An arc that reaches `end` after `time` seconds (exactly so with no lateral acceleration). A
    /// time of 0 or less gives a still arc at `start` (no speed), where the division has no value.
    void SetUp(const Vec3& startPoint, const Vec3& endPoint, float gravityIn, float lateral, float time);
    /// An arc launched from `start` with `velocity` (m/s).
    void SetUp(const Vec3& startPoint, const Vec3& velocity, float gravityIn, float lateral);
    /// Moves the arc on by `dt` seconds.
    void update(float dt);
    [[nodiscard]] Vec3 getCurrentPos() const { return current; }

    Vec3 start;
    Vec3 end;
    Vec3 direction;  ///< Horizontal unit direction; y always 0.
    float elapsed = 0.0f;
    Vec3 current;
    float gravity = 0.0f;              ///< m/s², negative is down.
    float lateralAcceleration = 0.0f;  ///< m/s² along x.
    float horizontalSpeed = 0.0f;      ///< m/s along `direction`.
    float verticalSpeed = 0.0f;        ///< m/s at the start of the arc.
};
