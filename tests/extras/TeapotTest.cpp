/*
 * Checks patch evaluation, the tessellated teapot and the tangent-space helpers against answers
 * worked out in closed form. Small patches of known shape pin down points and normals; the full
 * teapot is then judged by counts, unit lengths, right angles and mirror symmetry. The last tests
 * build tiny models by hand, let the helpers fill in tangents, binormals or light colours, and
 * compare the results per component. Each test makes its own data, so they do not depend on order.
 * Fixed-point vectors pass through Real before being compared as doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

#include "commonSrc/extras/TangentSpace.h"
#include "commonSrc/extras/Teapot.h"

namespace {

using namespace bump_demo;

// Dividing by a double keeps the fraction: 98304 becomes 1.5, where an integer division would give
// 1.
double Real(Fixed value) { return value / 65536.0; }

/// The patch of z = u^2 + v^2 over x = u, y = v in [0, 1]: the cubic Bezier coefficients of t^2
/// are 0, 0, 1/3 and 1, of t they are 0, 1/3, 2/3 and 1.
Patch Paraboloid() {
    constexpr std::array<float, 4> kLinear{0.0F, 1.0F / 3.0F, 2.0F / 3.0F, 1.0F};
    constexpr std::array<float, 4> kSquare{0.0F, 0.0F, 1.0F / 3.0F, 1.0F};
    Patch patch{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            // Columns run along u and rows along v. Row 1, column 3 (index 7) is the control point
            // (1, 1/3, 1 + 0).
            patch[row * 4 + column] = TVectorf{kLinear[column], kLinear[row], kSquare[column] + kSquare[row]};
        }
    }
    return patch;
}

TEST(Teapot, BernsteinPolynomialsAreTheCubicBasis) {
    for (double t : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        const double s = 1.0 - t;
        const auto f = static_cast<float>(t);
        EXPECT_NEAR(Bezier_B(0, f), s * s * s, 1e-6);
        EXPECT_NEAR(Bezier_B(1, f), 3 * t * s * s, 1e-6);
        EXPECT_NEAR(Bezier_B(2, f), 3 * t * t * s, 1e-6);
        EXPECT_NEAR(Bezier_B(3, f), t * t * t, 1e-6);
    }
    // Indices outside 0 to 3 must give exactly zero, so no tolerance is used.
    EXPECT_EQ(Bezier_B(4, 0.5F), 0.0F);
    EXPECT_EQ(Bezier_B(-1, 0.5F), 0.0F);
}

TEST(Teapot, PatchPointsAndNormalsFollowTheSurfaceTheyDescribe) {
    const Patch patch = Paraboloid();
    for (double u : {0.0, 0.25, 0.5, 1.0}) {
        // Apart from 0 and 1 the v samples differ from the u samples, so a swap of the two
        // parameters would show in x and y.
        for (double v : {0.0, 0.625, 1.0}) {
            const TVectorf p = Bezier_P(patch, static_cast<float>(u), static_cast<float>(v));
            EXPECT_NEAR(p.x, u, 1e-5);
            EXPECT_NEAR(p.y, v, 1e-5);
            EXPECT_NEAR(p.z, u * u + v * v, 1e-5);
            // cross(dP/dv, dP/du) of (u, v, u^2 + v^2) is (2u, 2v, -1).
            const double length = std::sqrt(4.0 * u * u + 4.0 * v * v + 1.0);
            // The sign depends on the order of the cross product. At u = v = 1 the length is 3 and
            // the normal (2/3, 2/3, -1/3); the opposite order would flip all three components.
            const TVectorf n = Bezier_N(patch, static_cast<float>(u), static_cast<float>(v));
            EXPECT_NEAR(n.x, 2.0 * u / length, 1e-5);
            EXPECT_NEAR(n.y, 2.0 * v / length, 1e-5);
            EXPECT_NEAR(n.z, -1.0 / length, 1e-5);
        }
    }
}

TEST(Teapot, ANormalAtAPoleIsTakenJustInsideThePatch) {
    // A cone closing to its apex along the row v = 0.
    Patch cone{};
    // Row 0 has r = 0, so its four control points coincide. The derivative along u is therefore
    // zero at v = 0, and a cross product taken exactly there has no direction.
    for (std::size_t row = 0; row < 4; ++row) {
        const float r = static_cast<float>(row) / 3.0F;
        for (std::size_t column = 0; column < 4; ++column) {
            const float angle = static_cast<float>(column) / 3.0F;
            cone[row * 4 + column] = TVectorf{r * std::cos(angle), r * std::sin(angle), -r};
        }
    }
    const TVectorf n = Bezier_N(cone, 0.5F, 0.0F);
    // Only the length is checked: a zero vector fails, while the direction is left open.
    EXPECT_NEAR(Dot(n, n), 1.0, 1e-4);
}

TEST(Teapot, TessellatesEveryPatchIntoAGrid) {
    EXPECT_EQ(TeapotPatches().size(), 40u);
    const std::optional<Model> teapot = CreateTeapot(4);
    ASSERT_TRUE(teapot.has_value());
    // A grid of 4 needs 5 x 5 vertices per patch, 1000 in all with none shared between patches.
    // Its 16 cells take two triangles each, which gives 3840 indices.
    EXPECT_EQ(teapot->vertexCount, 40 * 5 * 5);
    ASSERT_EQ(teapot->elements.size(), 1u);
    EXPECT_EQ(teapot->elements[0].indices.size(), 40u * 4 * 4 * 6);
    for (std::uint16_t index : teapot->elements[0].indices) {
        ASSERT_LT(index, teapot->vertexCount);
    }
    EXPECT_FALSE(CreateTeapot(0).has_value());
    EXPECT_FALSE(CreateTeapot(kMaxTeapotGrid + 1).has_value());
    ASSERT_TRUE(CreateTeapot(kMaxTeapotGrid).has_value());
    // Indices are 16 bits wide and can name at most 65536 vertices. With 40 patches a grid of 39
    // gives 64000, while 40 would give 67240.
    EXPECT_LE(CreateTeapot(kMaxTeapotGrid)->vertexCount, 65536);
}

TEST(Teapot, FramesAreUnitAndNormalsStandOffTheirTangents) {
    const std::optional<Model> teapot = CreateTeapot(8);
    ASSERT_TRUE(teapot.has_value());
    for (std::size_t i = 0; i < static_cast<std::size_t>(teapot->vertexCount); ++i) {
        const TVector& n = teapot->normals[i];
        const double nx = Real(n.x);
        const double ny = Real(n.y);
        const double nz = Real(n.z);
        ASSERT_NEAR(nx * nx + ny * ny + nz * nz, 1.0, 1e-3) << i;
        const TVector& t = teapot->tangents[i];
        const TVector& b = teapot->binormals[i];
        // The dot products test right angles to the normal only; the lengths of the tangent and
        // binormal are not tested here.
        ASSERT_NEAR(nx * Real(t.x) + ny * Real(t.y) + nz * Real(t.z), 0.0, 1e-2) << i;
        ASSERT_NEAR(nx * Real(b.x) + ny * Real(b.y) + nz * Real(b.z), 0.0, 1e-2) << i;
        ASSERT_GE(teapot->texCoords0[i].u, 0);
        ASSERT_LE(teapot->texCoords0[i].u, kFixedOne);
    }
}

TEST(Teapot, IsMirroredAcrossTheHandleAndSpoutPlaneWithNormalsOutward) {
    const std::optional<Model> teapot = CreateTeapot(6);
    ASSERT_TRUE(teapot.has_value());
    // Positions to a thousandth, as a set.
    const auto key = [](double x, double y, double z) {
        return std::make_tuple(std::lround(x * 1000), std::lround(y * 1000), std::lround(z * 1000));
    };
    // The set must be complete before the second loop, because a vertex's mirror image may come
    // later in the array.
    std::set<std::tuple<long, long, long>> points;
    for (const TVector& p : teapot->positions) {
        points.insert(key(Real(p.x), Real(p.y), Real(p.z)));
    }
    double lowestX = 0.0;
    std::size_t handleBack = 0;
    for (std::size_t i = 0; i < teapot->positions.size(); ++i) {
        const TVector& p = teapot->positions[i];
        // Mirrored points may round to neighbouring thousandths, so y may be one step off. For y =
        // 0.5004 with its partner at -0.5006, the keys are -500 and -501, and the lookup shifted
        // by -0.001 finds it. No such slack is given to x and z.
        EXPECT_TRUE(points.count(key(Real(p.x), -Real(p.y), Real(p.z))) > 0 ||
                    points.count(key(Real(p.x), -Real(p.y) + 0.001, Real(p.z))) > 0 ||
                    points.count(key(Real(p.x), -Real(p.y) - 0.001, Real(p.z))) > 0)
            << i;
        // On the widest ring of the body the normal points away from the axis.
        const double r = std::hypot(Real(p.x), Real(p.y));
        // Here r is close to 2, so the division below is well defined. The quotient is the
        // normal's component along the outward radius, and 0.95 allows a tilt of about 18 degrees.
        if (std::abs(Real(p.z) - 0.75) < 1e-3 && std::abs(r - 2.0) < 1e-2) {
            const TVector& n = teapot->normals[i];
            EXPECT_GT((Real(n.x) * Real(p.x) + Real(n.y) * Real(p.y)) / r, 0.95) << i;
        }
        // The strict comparison keeps the first of several equal vertices. If no x were negative,
        // handleBack would stay 0, which the bound on lowestX after the loop reports.
        if (Real(p.x) < lowestX) {
            lowestX = Real(p.x);
            handleBack = i;
        }
    }
    // The handle's outermost point faces away from the pot.
    EXPECT_LT(lowestX, -2.7);
    EXPECT_LT(Real(teapot->normals[handleBack].x), -0.9);
}

TEST(TangentSpace, TheLightIsTakenIntoEachVertexsFrame) {
    Model model;
    model.vertexCount = 2;
    // A frame turned 90 degrees about z, and one about x.
    model.tangents = {TVector{0, kFixedOne, 0}, TVector{kFixedOne, 0, 0}};
    model.binormals = {TVector{-kFixedOne, 0, 0}, TVector{0, 0, kFixedOne}};
    model.normals = {TVector{0, 0, kFixedOne}, TVector{0, -kFixedOne, 0}};
    // Toward (1, 2, 2) / 3.
    const TVector light{kFixedOne / 3, 2 * kFixedOne / 3, 2 * kFixedOne / 3};
    std::vector<std::uint8_t> colours;
    ComputeTangentSpaceLightVector(model, light, colours);
    ASSERT_EQ(colours.size(), 8u);
    const auto expect = [&colours](std::size_t vertex, double x, double y, double z) {
        // A component from -1 to 1 is stored as a byte around 128: 2/3 gives 212.67 and -1/3 gives
        // 85.67. The tolerance of just over 1 accepts either rounding or truncation.
        EXPECT_NEAR(colours[vertex * 4], 128 + 127 * x, 1.01) << vertex;
        EXPECT_NEAR(colours[vertex * 4 + 1], 128 + 127 * y, 1.01) << vertex;
        EXPECT_NEAR(colours[vertex * 4 + 2], 128 + 127 * z, 1.01) << vertex;
        EXPECT_EQ(colours[vertex * 4 + 3], 255) << vertex;
    };
    // Each component is the light's dot product with the tangent, binormal and normal in turn.
    // Vertex 0 has these along +y, -x and +z, so (1, 2, 2) / 3 becomes (2, -1, 2) / 3.
    expect(0, 2.0 / 3, -1.0 / 3, 2.0 / 3);
    expect(1, 1.0 / 3, 2.0 / 3, -2.0 / 3);
}

TEST(TangentSpace, TangentsFollowTheTextureDirections) {
    // A square in the xy plane whose u runs along -y and v along +x.
    Model model;
    model.vertexCount = 4;
    model.positions = {TVector{0, 0, 0}, TVector{kFixedOne, 0, 0}, TVector{kFixedOne, kFixedOne, 0},
                       TVector{0, kFixedOne, 0}};
    model.normals.assign(4, TVector{0, 0, kFixedOne});
    // From vertex 0 to 1, x grows and only v rises, so the binormal is +x. From vertex 1 to 2, y
    // grows and u falls, so the tangent is -y.
    model.texCoords0 = {TexCoord{kFixedOne, 0}, TexCoord{kFixedOne, kFixedOne}, TexCoord{0, kFixedOne},
                        TexCoord{0, 0}};
    model.format = {VertexField::kVertex, VertexField::kNormal, VertexField::kTexCoord0};
    model.elements.push_back(DrawElement{false, {}, {0, 1, 2, 0, 2, 3}});
    ASSERT_TRUE(BuildTangentFrame(model));
    ASSERT_EQ(model.tangents.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Real(model.tangents[i].y), -1.0, 1e-3) << i;
        EXPECT_NEAR(Real(model.binormals[i].x), 1.0, 1e-3) << i;
    }
    // Building the frame must also record the new field in the model's format, which did not list
    // it before.
    EXPECT_TRUE(model.Has(VertexField::kTangent));

    Model bare;
    bare.vertexCount = 1;
    bare.positions.resize(1);
    // Positions alone are not enough: without normals, texture coordinates and triangles the build
    // is refused.
    EXPECT_FALSE(BuildTangentFrame(bare));
}

TEST(TangentSpace, TextureCoordinatesAtTheEndsOfTheirRangeStillGiveAUnitFrame) {
    // Differences of coordinates read from a file may leave 32 bits; the frame must still be whole.
    constexpr Fixed kHighest = std::numeric_limits<Fixed>::max();
    constexpr Fixed kLowest = std::numeric_limits<Fixed>::min();
    Model model;
    model.vertexCount = 3;
    model.positions = {TVector{0, 0, 0}, TVector{kFixedOne, 0, 0}, TVector{0, kFixedOne, 0}};
    model.normals.assign(3, TVector{0, 0, kFixedOne});
    // From vertex 0 to 1, u changes by -(2^32 - 1), which in wrapped 32-bit arithmetic would come
    // out as 1 and turn the frame.
    model.texCoords0 = {TexCoord{kHighest, kLowest}, TexCoord{kLowest, kHighest}, TexCoord{kHighest, 0}};
    model.format = {VertexField::kVertex, VertexField::kNormal, VertexField::kTexCoord0};
    model.elements.push_back(DrawElement{false, {}, {0, 1, 2}});
    ASSERT_TRUE(BuildTangentFrame(model));
    for (std::size_t i = 0; i < 3; ++i) {
        for (const TVector& v : {model.tangents[i], model.binormals[i]}) {
            EXPECT_NEAR(Real(v.x) * Real(v.x) + Real(v.y) * Real(v.y) + Real(v.z) * Real(v.z), 1.0, 1e-3)
                << i;
            // The normals point along z, so both vectors must lie in the xy plane.
            EXPECT_NEAR(Real(v.z), 0.0, 1e-3) << i;
        }
    }
}

}  // namespace
