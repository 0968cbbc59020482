/*
 * Turns either kind of launch into a horizontal direction and two speeds, from which update works
 * out the position. Each SetUp also restarts the clock, so an object can be reused for a new arc.
 */
#include "game/simulation/Projectile.h"

Projectile::Projectile(const Vec3& startPoint, const Vec3& endPoint, float gravityIn, float lateral,
                       float time) {
    SetUp(startPoint, endPoint, gravityIn, lateral, time);
}

Projectile::Projectile(const Vec3& startPoint, const Vec3& velocity, float gravityIn, float lateral) {
    SetUp(startPoint, velocity, gravityIn, lateral);
}

void Projectile::SetUp(const Vec3& startPoint, const Vec3& endPoint, float gravityIn, float lateral,
                       float time) {
    start = startPoint;
    end = endPoint;
    Vec3 across = endPoint - startPoint;
    across.y = 0.0f;
    const float distance = across.Magnitude();
    across.Normalize();
    direction = across;
    if (time > 0.0f) {
        horizontalSpeed = distance / time;
        // Solves the height formula in update for the starting speed. A 2 m drop in 0.5 s at -9.8
        // gives -4 + 2.45 = -1.55 m/s.
        verticalSpeed = (endPoint.y - startPoint.y) / time - 0.5f * gravityIn * time;
    } else {
        horizontalSpeed = 0.0f;
        verticalSpeed = 0.0f;
    }
    gravity = gravityIn;
    lateralAcceleration = lateral;
    elapsed = 0.0f;
    current = start;
}

// Leaves `end` untouched, so it has no meaning for an arc launched this way.
void Projectile::SetUp(const Vec3& startPoint, const Vec3& velocity, float gravityIn, float lateral) {
    Vec3 across{velocity.x, 0.0f, velocity.z};
    horizontalSpeed = across.Magnitude();
    across.Normalize();
    direction = across;
    verticalSpeed = velocity.y;
    gravity = gravityIn;
    lateralAcceleration = lateral;
    elapsed = 0.0f;
    start = startPoint;
    current = startPoint;
}

void Projectile::update(float dt) {
    elapsed += dt;
    const float t = elapsed;
    current.x = start.x + horizontalSpeed * direction.x * t + 0.5f * lateralAcceleration * t * t;
    current.y = start.y + verticalSpeed * t + 0.5f * gravity * t * t;
    current.z = start.z + horizontalSpeed * direction.z * t;
}
