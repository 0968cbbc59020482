#pragma once
// A projectile arc that can meet a horizontal ground plane and bounce off it.

#include "game/simulation/Projectile.h"

/// Ground contact is tested only while physics is enabled. At a contact the arc restarts from the
/// contact point: its vertical part from the previous arc's initial vertical speed times the
/// restitution (sign flipped), its horizontal part from the step's measured speed, eight times over.
class ProjectilePhysics : public Projectile {
public:
    static constexpr Vec3 kDefaultRestitution{0.74f, 0.7f, 0.74f};

    ProjectilePhysics() = default;
    ProjectilePhysics(const Vec3& start, const Vec3& end, float gravity, float lateral, float time);
    ProjectilePhysics(const Vec3& start, const Vec3& velocity, float gravity, float lateral);

    void SetUp(const Vec3& startPoint, const Vec3& endPoint, float gravityIn, float lateral, float time);
    void SetUp(const Vec3& startPoint, const Vec3& velocity, float gravityIn, float lateral);

    void enablePhysics(bool on) { physicsEnabled = on; }
    [[nodiscard]] bool IsPhysicsEnable() const { return physicsEnabled; }
    void setCollisionHeight(float height) { collisionHeight = height; }
    void setRestitutionFactor(Vec3 factors) { restitution = factors; }
    /// One step of `dt` seconds with the ground test; `collided` tells whether it met the plane.
    void update(float dt);
    void Dump() {}

    Vec3 previous;
    float collisionHeight = 0.0f;
    float lastStep = 0.0f;
    bool physicsEnabled = false;
    Vec3 restitution = kDefaultRestitution;
    bool collided = false;
    Vec3 bounceVelocity;
};
