/*
 * Adds a ground test and bounce to the arc by comparing each step's end with the plane. SetUp and
 * update hide the base versions and are not virtual, so a call through a Projectile reference
 * skips the bounce.
 */
#include "game/simulation/ProjectilePhysics.h"

namespace {
// The step speed at a contact is taken eight times over.
constexpr float kBounceSpeedFactor = 8.0f;
}  // namespace

ProjectilePhysics::ProjectilePhysics(const Vec3& startPoint, const Vec3& endPoint, float gravityIn,
                                     float lateral, float time) {
    SetUp(startPoint, endPoint, gravityIn, lateral, time);
}

ProjectilePhysics::ProjectilePhysics(const Vec3& startPoint, const Vec3& velocity, float gravityIn,
                                     float lateral) {
    SetUp(startPoint, velocity, gravityIn, lateral);
}

void ProjectilePhysics::SetUp(const Vec3& startPoint, const Vec3& endPoint, float gravityIn, float lateral,
                              float time) {
    Projectile::SetUp(startPoint, endPoint, gravityIn, lateral, time);
    // The first step is then measured from the new start, not from the old arc.
    previous = start;
}

void ProjectilePhysics::SetUp(const Vec3& startPoint, const Vec3& velocity, float gravityIn, float lateral) {
    Projectile::SetUp(startPoint, velocity, gravityIn, lateral);
    previous = start;
}

void ProjectilePhysics::update(float dt) {
    Projectile::update(dt);
    collided = false;
    if (!physicsEnabled) {
        previous = current;
        return;
    }
    lastStep = dt;
    if (current.y <= collisionHeight) {
        // Only the height is corrected; x and z stay where the step ended.
        const Vec3 contact{current.x, collisionHeight, current.z};
        collided = true;
        Vec3 step = contact - previous;
        const float distance = step.Magnitude();
        if (dt != 0.0f && distance != 0.0f) {
            step.Normalize();
            // A 0.1 m step in 0.05 s gives 8 * 0.1 / 0.05 = 16 m/s. The test above keeps both
            // divisors from being zero.
            const float speed = kBounceSpeedFactor * distance / dt;
            bounceVelocity = Vec3{step.x * speed, step.y * speed, step.z * speed};
        } else {
            bounceVelocity = Vec3{};
        }
        verticalSpeed *= restitution.y;
        bounceVelocity.x *= restitution.x;
        bounceVelocity.z *= restitution.z;
        // Replaces the measured vertical part: an arc begun at -5 m/s with restitution 0.7 leaves
        // at 3.5 m/s.
        bounceVelocity.y = -verticalSpeed;
        Projectile::SetUp(contact, bounceVelocity, gravity, lateralAcceleration);
        current = contact;
    }
    previous = current;
}
