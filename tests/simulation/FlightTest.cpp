// The ball's arcs against the closed-form equations of motion evaluated in double precision.

#include <gtest/gtest.h>

#include <cmath>

#include "game/simulation/Projectile.h"
#include "game/simulation/ProjectilePhysics.h"

namespace {

struct Arc {
    double x, y, z;
};

// The position of an arc from its launch values, in double precision.
Arc Oracle(Arc start, Arc velocity, double gravity, double lateral, double t) {
    return {start.x + velocity.x * t + 0.5 * lateral * t * t,
            start.y + velocity.y * t + 0.5 * gravity * t * t, start.z + velocity.z * t};
}

TEST(Projectile, AimedArcReachesItsEndAfterItsTime) {
    struct Case {
        Vec3 start, end;
        float time{};
    };
    const Case cases[] = {
        {{0.3f, 2.1f, -9.5f}, {0.2f, 0.1526f, 8.3f}, 0.7f},
        {{0.0f, 0.08f, 9.8f}, {0.9f, 1.53f, 19.0f}, 0.7f},
        {{10.0f, 1.0f, 40.0f}, {0.45f, 1.2f, 13.0f}, 1.9f},
    };
    for (const Case& c : cases) {
        Projectile arc(c.start, c.end, -9.8f, 0.0f, c.time);
        // Split the time unevenly: the closed form must not care.
        arc.update(c.time * 0.3f);
        arc.update(c.time * 0.7f);
        EXPECT_NEAR(arc.current.x, c.end.x, 1e-4);
        EXPECT_NEAR(arc.current.y, c.end.y, 1e-4);
        EXPECT_NEAR(arc.current.z, c.end.z, 1e-4);
    }
}

TEST(Projectile, LaunchedArcFollowsTheEquationsOfMotion) {
    const Vec3 start{1.0f, 0.5f, 11.0f};
    const Vec3 velocity{3.0f, 7.5f, -12.0f};
    Projectile arc(start, velocity, -8.0f, 0.6f);
    double t = 0.0;
    for (int i = 0; i < 20; ++i) {
        arc.update(0.05f);
        t += 0.05;
        const Arc want = Oracle({1.0, 0.5, 11.0}, {3.0, 7.5, -12.0}, -8.0, 0.6, t);
        EXPECT_NEAR(arc.current.x, want.x, 1e-3) << "step " << i;
        EXPECT_NEAR(arc.current.y, want.y, 1e-3) << "step " << i;
        EXPECT_NEAR(arc.current.z, want.z, 1e-3) << "step " << i;
    }
}

TEST(Projectile, AimedArcOnTheSpotGoesStraightUpAndDown) {
    Projectile arc({2.0f, 1.0f, 3.0f}, {2.0f, 1.0f, 3.0f}, -9.8f, 0.0f, 0.8f);
    EXPECT_EQ(arc.horizontalSpeed, 0.0f);
    EXPECT_EQ(arc.direction.x, 0.0f);
    EXPECT_EQ(arc.direction.z, 0.0f);
    arc.update(0.4f);
    EXPECT_NEAR(arc.current.y, 1.0 + 0.5 * 9.8 * 0.4 * 0.4, 1e-4);  // the top of the arc
    arc.update(0.4f);
    EXPECT_NEAR(arc.current.y, 1.0, 1e-4);
    EXPECT_EQ(arc.current.x, 2.0f);
}

TEST(Projectile, AimedArcInNoTimeStaysWhereItIs) {
    Projectile arc({1.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 9.0f}, -9.8f, 0.0f, 0.0f);
    EXPECT_TRUE(std::isfinite(arc.horizontalSpeed));
    EXPECT_TRUE(std::isfinite(arc.verticalSpeed));
    arc.update(0.0f);
    EXPECT_EQ(arc.current.x, 1.0f);
}

TEST(ProjectilePhysics, BounceKeepsSevenTenthsOfTheInitialVerticalSpeedWithItsSignFlipped) {
    // Launched straight down at 2 m/s from just above the plane: the first step meets it.
    ProjectilePhysics ball({0.0f, 0.01f, 0.0f}, {0.0f, 2.0f, 0.0f}, -9.8f, 0.0f);
    ball.verticalSpeed = 2.0f;
    ball.start.y = 0.0f;
    ball.enablePhysics(true);
    ball.update(1.0f);  // far below the plane after a second
    ASSERT_TRUE(ball.collided);
    EXPECT_FLOAT_EQ(ball.verticalSpeed, -1.4f);
    EXPECT_FLOAT_EQ(ball.bounceVelocity.y, -1.4f);
    EXPECT_EQ(ball.current.y, 0.0f);
    ball.update(0.1f);
    ASSERT_TRUE(ball.collided);
    EXPECT_NEAR(ball.verticalSpeed, 0.98f, 1e-6);
}

TEST(ProjectilePhysics, BounceSpeedIsEightTimesTheMeasuredStepSpeedTimesRestitution) {
    ProjectilePhysics ball({0.0f, 0.5f, 0.0f}, {4.0f, -1.0f, 3.0f}, -9.8f, 0.0f);
    ball.enablePhysics(true);
    const double dt = 0.4;
    ball.update(static_cast<float>(dt));
    ASSERT_TRUE(ball.collided);
    const Arc end = Oracle({0, 0.5, 0}, {4, -1, 3}, -9.8, 0, dt);
    // From the start (previous) to the contact point on the plane.
    const double dx = end.x, dy = 0.0 - 0.5, dz = end.z;
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double speed = 8.0 * distance / dt;
    EXPECT_NEAR(ball.bounceVelocity.x, dx / distance * speed * 0.74, 1e-2);
    EXPECT_NEAR(ball.bounceVelocity.z, dz / distance * speed * 0.74, 1e-2);
    EXPECT_NEAR(ball.start.x, end.x, 1e-4);
    EXPECT_EQ(ball.start.y, 0.0f);
}

TEST(ProjectilePhysics, ContactRules) {
    // A step that lands exactly on the plane is a contact.
    ProjectilePhysics exact({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    exact.enablePhysics(true);
    exact.update(0.1f);
    EXPECT_TRUE(exact.collided);

    // Physics off: no contact however low.
    ProjectilePhysics off({0.0f, 1.0f, 0.0f}, {1.0f, -5.0f, 0.0f}, -9.8f, 0.0f);
    off.update(2.0f);
    EXPECT_FALSE(off.collided);
    EXPECT_LT(off.current.y, -10.0f);

    // A contact in a step of no time bounces with no horizontal speed.
    ProjectilePhysics still({0.0f, -0.5f, 0.0f}, {3.0f, 0.0f, 3.0f}, -9.8f, 0.0f);
    still.enablePhysics(true);
    still.update(0.0f);
    EXPECT_TRUE(still.collided);
    EXPECT_EQ(still.bounceVelocity.x, 0.0f);
    EXPECT_EQ(still.bounceVelocity.z, 0.0f);
}

}  // namespace
