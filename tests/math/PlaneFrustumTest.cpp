// Planes, the perspective projection and the box and sphere culling tests.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "commonSrc/math/Frustum.h"
#include "commonSrc/math/Plane.h"

namespace {

constexpr Fixed kMax = std::numeric_limits<Fixed>::max();

constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

// FixedDiv worked in double: (a · 65536) / b truncated toward zero.
Fixed OracleDiv(double a, double b) { return static_cast<Fixed>(std::trunc(a * 65536.0 / b)); }

BoundingBox Cube(Vector3 centre, Fixed half) {
    BoundingBox box;
    std::size_t i = 0;
    for (const Fixed dx : {-half, half}) {
        for (const Fixed dy : {-half, half}) {
            for (const Fixed dz : {-half, half})
                box.corners[i++] = centre + Vector3{dx, dy, dz};
        }
    }
    return box;
}

// A camera at the origin looking down -z: the view is the identity and the combined matrix is the
// projection itself.
Frustum Lens(double fovDegrees) { return Frustum(F(480.0), F(320.0), F(fovDegrees), F(2.0), F(1000.0)); }

class RecordingStack : public ProjectionStack {
public:
    int identities = 0;
    std::vector<Matrix> multiplied;
    void LoadIdentityProjection() override { ++identities; }
    void MultiplyCurrent(const Matrix& m) override { multiplied.push_back(m); }
};

TEST(Plane, ThroughThreePointsHasTheirCrossProductAsNormal) {
    const struct {
        Vector3 p1, p2, p3;
        Fixed a{}, b{}, c{}, d{};
    } cases[] = {
        {{0, 0, F(5.0)}, {F(1.0), 0, F(5.0)}, {0, F(1.0), F(5.0)}, 0, 0, kFixedOne, F(-5.0)},
        {{0, 0, 0}, {F(1.0), 0, 0}, {0, F(1.0), 0}, 0, 0, kFixedOne, 0},
        {{0, 0, 0}, {0, F(1.0), 0}, {F(1.0), 0, 0}, 0, 0, -kFixedOne, 0},
        {{F(2.0), 0, 0}, {F(2.0), F(3.0), 0}, {F(2.0), 0, F(4.0)}, kFixedOne, 0, 0, F(-2.0)},
        // Collinear points: a zero normal, left unnormalised, and d = 0.
        {{0, 0, 0}, {F(1.0), F(1.0), 0}, {F(2.0), F(2.0), 0}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Plane plane(c.p1, c.p2, c.p3);
        EXPECT_EQ(plane.a, c.a);
        EXPECT_EQ(plane.b, c.b);
        EXPECT_EQ(plane.c, c.c);
        EXPECT_EQ(plane.d, c.d);
        EXPECT_EQ(plane.point, (Vector{c.p1.x, c.p1.y, c.p1.z, kFixedOne}));

        Plane fromVectors(Vector{c.p1.x, c.p1.y, c.p1.z, 77}, Vector{c.p2.x, c.p2.y, c.p2.z, 0},
                          Vector{c.p3.x, c.p3.y, c.p3.z, 0});
        EXPECT_EQ(fromVectors.GetNormal(), plane.GetNormal());
        EXPECT_EQ(fromVectors.d, plane.d);
        EXPECT_EQ(fromVectors.point.w, 77);
    }
    EXPECT_EQ(Plane().point, Vector());
}

TEST(Plane, DistanceAndClassification) {
    const Plane plane(Vector3{0, 0, F(5.0)}, Vector3{F(1.0), 0, F(5.0)}, Vector3{0, F(1.0), F(5.0)});
    EXPECT_EQ(plane.DistanceToPoint(Vector3{F(9.0), F(-4.0), F(7.0)}), F(2.0));
    EXPECT_EQ(plane.ClassifyPoint(Vector3{0, 0, F(7.0)}), 1);
    EXPECT_EQ(plane.ClassifyPoint(Vector3{F(3.0), 0, F(5.0)}), 0);
    EXPECT_EQ(plane.ClassifyPoint(Vector3{0, 0, F(3.0)}), -1);

    // Two terms of 20000.0 overflow the 32-bit distance; the classification sums in 64 bits.
    Plane wide;
    wide.a = F(100.0);
    wide.b = F(100.0);
    const Vector3 far{F(200.0), F(200.0), 0};
    EXPECT_LT(wide.DistanceToPoint(far), 0);
    EXPECT_EQ(wide.ClassifyPoint(far), 1);
}

TEST(Plane, NormalizexScalesAllFourTermsEvenForSteepPlanes) {
    const struct {
        Fixed a, b, c, d;
        Fixed na, nb, nc, nd;
    } cases[] = {
        {0, 0, F(2.0), F(-10.0), 0, 0, kFixedOne, F(-5.0)},
        {F(3.0), F(4.0), 0, F(10.0), 39321, 52428, 0, F(2.0)},
        {0, 0, 0, F(7.0), 0, 0, 0, F(7.0)},  // zero normal: unchanged
        // A lens narrower than half a degree gives terms past 181.0, whose squares leave 32 bits.
        {0, F(300.0), F(-400.0), F(1000.0), 0, 39321, -52428, F(2.0)},
    };
    for (const auto& c : cases) {
        Plane plane;
        plane.a = c.a;
        plane.b = c.b;
        plane.c = c.c;
        plane.d = c.d;
        plane.Normalizex();
        EXPECT_EQ(plane.a, c.na);
        EXPECT_EQ(plane.b, c.nb);
        EXPECT_EQ(plane.c, c.nc);
        EXPECT_EQ(plane.d, c.nd);
    }
}

TEST(Plane, RayDistanceIsTheParameterWhereTheRayMeetsIt) {
    const Plane plane(Vector3{0, 0, F(5.0)}, Vector3{F(1.0), 0, F(5.0)}, Vector3{0, F(1.0), F(5.0)});
    EXPECT_EQ(plane.RayDistance(Vector3{}, Vector3{0, 0, F(1.0)}), F(5.0));
    EXPECT_EQ(plane.RayDistance(Vector3{0, 0, F(1.0)}, Vector3{0, 0, F(2.0)}), F(2.0));
    EXPECT_EQ(plane.RayDistance(Vector3{0, 0, F(9.0)}, Vector3{0, 0, F(-1.0)}), F(4.0));
    // Within 1/16 of parallel there is no crossing.
    EXPECT_EQ(plane.RayDistance(Vector3{}, Vector3{F(1.0), 0, 4096}), -1);
    EXPECT_EQ(plane.RayDistance(Vector3{}, Vector3{F(1.0), 0, -4096}), -1);
    EXPECT_EQ(plane.RayDistance(Vector3{}, Vector3{F(1.0), 0, 4097 + 1}), OracleDiv(5.0 * 65536, 4098));
}

TEST(FrustumProjection, CreatePerspectiveWritesGlFrustumsMatrix) {
    Frustum frustum;
    frustum.CreatePerspective(F(-2.0), F(2.0), F(-1.0), F(1.0), F(10.0), F(1000.0));
    const Matrix& m = frustum.GetMatrix();
    EXPECT_EQ(m[0], F(5.0));
    EXPECT_EQ(m[5], F(10.0));
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[9], 0);
    EXPECT_EQ(m[10], OracleDiv(-1010.0 * 65536, 990.0 * 65536));
    EXPECT_NEAR(m[10] / 65536.0, -1.02019, 0.00002);
    EXPECT_EQ(m[11], -kFixedOne);
    EXPECT_EQ(m[14], OracleDiv(-20000.0 * 65536, 990.0 * 65536));
    EXPECT_NEAR(m[14] / 65536.0, -20.20201, 0.00002);
    EXPECT_EQ(m[15], 0);
    for (const int i : {1, 2, 3, 4, 6, 7, 12, 13})
        EXPECT_EQ(m[i], 0) << i;
    EXPECT_EQ(frustum.nearDistance, F(10.0));
    EXPECT_EQ(frustum.farDistance, F(1000.0));

    // Off-centre windows shift the depth column.
    Frustum shifted;
    shifted.CreatePerspective(F(-1.0), F(3.0), F(0.0), F(2.0), F(1.0), F(3.0));
    EXPECT_EQ(shifted.GetMatrix()[8], F(0.5));
    EXPECT_EQ(shifted.GetMatrix()[9], F(1.0));
}

TEST(FrustumProjection, BuildsFromTheFieldOfViewAndSendsItToTheStack) {
    RecordingStack stack;
    SetCurrentProjectionStack(&stack);
    const Frustum frustum(F(480.0), F(320.0), F(45.0), F(10.0), F(1000.0));
    SetCurrentProjectionStack(nullptr);

    const Matrix& m = frustum.GetMatrix();
    EXPECT_NEAR(m[0] / 65536.0, 1.6092, 0.0002);
    EXPECT_NEAR(m[5] / 65536.0, 2.4138, 0.0002);
    EXPECT_NEAR(m[10] / 65536.0, -1.0202, 0.0001);
    EXPECT_NEAR(m[14] / 65536.0, -20.202, 0.0001);
    EXPECT_EQ(frustum.fov, F(45.0));
    EXPECT_EQ(frustum.nearDistance, F(10.0));
    EXPECT_EQ(stack.identities, 1);
    ASSERT_EQ(stack.multiplied.size(), 1u);
    EXPECT_EQ(stack.multiplied[0].m, m.m);

    // With nothing connected only the frustum's own matrix changes.
    const Frustum unconnected(F(480.0), F(320.0), F(45.0), F(10.0), F(1000.0));
    EXPECT_EQ(unconnected.GetMatrix().m, m.m);
    EXPECT_EQ(stack.multiplied.size(), 1u);
}

TEST(FrustumProjection, DegenerateViewsGiveDefinedMatrices) {
    // A zero height saturates the aspect and so the width; the rest of the matrix is still built.
    const Frustum flat(F(480.0), 0, F(45.0), F(10.0), F(1000.0));
    const Frustum normal(F(480.0), F(320.0), F(45.0), F(10.0), F(1000.0));
    EXPECT_EQ(flat.GetMatrix()[5], normal.GetMatrix()[5]);
    EXPECT_EQ(flat.GetMatrix()[14], normal.GetMatrix()[14]);
    EXPECT_EQ(flat.GetMatrix()[11], -kFixedOne);
    Frustum same;
    same.CreatePerspective(F(1.0), F(1.0), F(1.0), F(1.0), F(5.0), F(5.0));
    EXPECT_EQ(same.GetMatrix()[0], kMax);
    EXPECT_EQ(same.GetMatrix()[10], std::numeric_limits<Fixed>::min());
}

TEST(FrustumPlanes, ComeFromRowSumsAndKeepTheirPoints) {
    Frustum frustum;
    frustum.CreatePerspective(F(-1.0), F(1.0), F(-1.0), F(1.0), F(1.0), F(3.0));
    for (Plane& plane : frustum.planes)
        plane.point = Vector{1, 2, 3, 4};
    frustum.ExtractPlane(frustum.GetMatrix(), false);
    // Rows: R0 = (1, 0, 0, 0), R1 = (0, 1, 0, 0), R2 = (0, 0, -2, -3), R3 = (0, 0, -1, 0).
    const struct {
        FrustumPlane which;
        Fixed a, b, c, d;
    } expected[] = {
        {FRUSTUM_LEFT, kFixedOne, 0, -kFixedOne, 0}, {FRUSTUM_RIGHT, -kFixedOne, 0, -kFixedOne, 0},
        {FRUSTUM_TOP, 0, -kFixedOne, -kFixedOne, 0}, {FRUSTUM_BOTTOM, 0, kFixedOne, -kFixedOne, 0},
        {FRUSTUM_NEAR, 0, 0, F(-3.0), F(-3.0)},      {FRUSTUM_FAR, 0, 0, kFixedOne, F(3.0)},
    };
    for (const auto& e : expected) {
        const Plane& plane = frustum.planes[static_cast<std::size_t>(e.which)];
        EXPECT_EQ(plane.a, e.a) << e.which;
        EXPECT_EQ(plane.b, e.b) << e.which;
        EXPECT_EQ(plane.c, e.c) << e.which;
        EXPECT_EQ(plane.d, e.d) << e.which;
        EXPECT_EQ(plane.point, (Vector{1, 2, 3, 4}));
    }

    frustum.ExtractPlane(frustum.GetMatrix(), true);
    // |(1, 0, -1)| is floor(sqrt(2 · 65536)) · 256 = 92672 in fixed point.
    const Plane& left = frustum.planes[FRUSTUM_LEFT];
    EXPECT_EQ(left.a, OracleDiv(65536.0, 92672.0));
    EXPECT_EQ(left.c, -OracleDiv(65536.0, 92672.0));
    EXPECT_EQ(frustum.planes[FRUSTUM_NEAR].c, -kFixedOne);
    EXPECT_EQ(frustum.planes[FRUSTUM_NEAR].d, -kFixedOne);
}

TEST(FrustumBox, ReportsOutsideInsideOrIntersecting) {
    Frustum frustum = Lens(45.0);
    frustum.ExtractPlane(frustum.GetMatrix(), false);
    const struct {
        const char* what{};
        BoundingBox box;
        int expected{};
    } cases[] = {
        {"ahead", Cube({0, 0, F(-50.0)}, F(1.0)), BOX_INSIDE},
        {"behind the camera", Cube({0, 0, F(50.0)}, F(1.0)), BOX_OUTSIDE},
        {"beyond the far plane", Cube({0, 0, F(-1500.0)}, F(10.0)), BOX_OUTSIDE},
        {"far off to the left", Cube({F(-200.0), 0, F(-50.0)}, F(1.0)), BOX_OUTSIDE},
        {"across the left side", Cube({F(-31.0), 0, F(-50.0)}, F(3.0)), BOX_INTERSECTING},
        {"across the near plane", Cube({0, 0, F(-2.0)}, F(0.5)), BOX_INTERSECTING},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frustum.ContainsBox(c.box), c.expected) << c.what;
        // The box test reads only signs, so normalised planes give the same answers.
        Frustum normalised = frustum;
        normalised.ExtractPlane(frustum.GetMatrix(), true);
        EXPECT_EQ(normalised.ContainsBox(c.box), c.expected) << c.what;
    }
}

TEST(FrustumBox, CornersOnAPlaneAreNotBehindIt) {
    Frustum frustum;
    frustum.planes[FRUSTUM_LEFT].c = kFixedOne;  // the plane z = 0, facing +z
    BoundingBox flat;
    for (std::size_t i = 0; i < 8; ++i)
        flat.corners[i] = {F(static_cast<double>(i)), F(1.0), 0};
    EXPECT_EQ(frustum.ContainsBox(flat), BOX_INSIDE);
    // An unfilled frustum's planes are degenerate and hold every point.
    EXPECT_EQ(Frustum().ContainsBox(Cube({0, 0, F(1000.0)}, F(1.0))), BOX_INSIDE);
}

TEST(FrustumSphere, StopsAtTheFirstPlaneItStraddles) {
    Frustum frustum = Lens(45.0);
    frustum.ExtractPlane(frustum.GetMatrix(), true);
    const struct {
        const char* what{};
        BoundingSphere sphere;
        int expected{};
    } cases[] = {
        {"ahead", {{0, 0, F(-50.0)}, F(1.0)}, SPHERE_INSIDE},
        {"behind the camera", {{0, 0, F(50.0)}, F(1.0)}, SPHERE_OUTSIDE},
        {"across the left side", {{F(-31.0), 0, F(-50.0)}, F(3.0)}, SPHERE_CROSSING},
        // Straddling the left plane is reported before the far plane, which it lies beyond.
        {"left edge beyond far",
         {{F(-1200.0 * std::tan(22.5 * M_PI / 180.0) * 1.5), 0, F(-1200.0)}, F(50.0)},
         SPHERE_CROSSING},
        {"beyond far", {{0, 0, F(-1200.0)}, F(50.0)}, SPHERE_OUTSIDE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frustum.ContainsSphere(c.sphere), c.expected) << c.what;

    // The same view reports a box ahead as 1 and a sphere ahead as 2: each test keeps its own codes.
    EXPECT_EQ(frustum.ContainsBox(Cube({0, 0, F(-50.0)}, F(1.0))), 1);
    EXPECT_EQ(frustum.ContainsSphere({{0, 0, F(-50.0)}, F(1.0)}), 2);
    // A negative radius is never straddled; nothing overflows negating it.
    EXPECT_EQ(frustum.ContainsSphere({{0, 0, F(50.0)}, std::numeric_limits<Fixed>::min()}), SPHERE_OUTSIDE);
}

TEST(FrustumSphere, NarrowLensNeedsNormalisedPlanesToKeepAVisiblePlayer) {
    // A 2-degree lens: a player 100 m away whose centre lies half a metre beyond the left edge still
    // shows half his body. Unnormalised planes scale that half metre by about 39 (the projection's
    // m0) and cull him.
    Frustum frustum = Lens(2.0);
    const double halfWidth = 100.0 / (frustum.GetMatrix()[0] / 65536.0);  // where the left edge is
    ASSERT_GT(frustum.GetMatrix()[0], F(30.0));
    const BoundingSphere player{{F(-halfWidth - 0.5), 0, F(-100.0)}, F(1.0)};

    frustum.ExtractPlane(frustum.GetMatrix(), false);
    EXPECT_EQ(frustum.ContainsSphere(player), SPHERE_OUTSIDE);

    frustum.ExtractPlane(frustum.GetMatrix(), true);
    EXPECT_EQ(frustum.ContainsSphere(player), SPHERE_CROSSING);
    EXPECT_NEAR(frustum.planes[FRUSTUM_LEFT].DistanceToPoint(player.centre) / 65536.0, -0.5, 0.01);
    // Well outside the view he is still culled.
    const BoundingSphere gone{{F(-halfWidth - 3.0), 0, F(-100.0)}, F(1.0)};
    EXPECT_EQ(frustum.ContainsSphere(gone), SPHERE_OUTSIDE);

    // Narrower still, the plane terms pass 181.0 and their squares leave 32 bits; the normals
    // still come out of unit length.
    Frustum pinhole = Lens(0.2);
    ASSERT_GT(pinhole.GetMatrix()[0], F(182.0));
    pinhole.ExtractPlane(pinhole.GetMatrix(), true);
    for (const Plane& plane : pinhole.planes) {
        const Vector3 n = plane.GetNormal();
        const double length =
            std::sqrt(std::pow(n.x / 65536.0, 2) + std::pow(n.y / 65536.0, 2) + std::pow(n.z / 65536.0, 2));
        EXPECT_NEAR(length, 1.0, 0.03);
    }
}

}  // namespace
