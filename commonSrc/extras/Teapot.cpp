#include "commonSrc/extras/Teapot.h"

#include <cmath>
#include <cstddef>

#include "commonSrc/extras/F2X.h"

namespace bump_demo {

namespace {

constexpr int kOrder = 4;
// Control points on the tangents of a quarter circle: 4/3 tan(pi/8) of the radius.
constexpr float kQuarterCircle = 0.5522847F;
// How far inside the patch a normal is taken where the surface closes to a point.
constexpr float kPoleStep = 1e-3F;
constexpr float kDegenerate = 1e-12F;

/// A point of a profile curve: distance from the z axis and height.
struct ProfilePoint {
    float r = 0.0F;
    float z = 0.0F;
};
using ProfileSegment = std::array<ProfilePoint, kOrder>;

// The silhouette of the pot, from the knob's top round the rim and down to the middle of the
// bottom; each cubic segment turns into four patches about the axis.
constexpr std::array<ProfileSegment, 6> kProfile{{
    {{{0.0F, 3.0F}, {0.8F, 3.0F}, {0.0F, 2.7F}, {0.2F, 2.55F}}},                 // knob
    {{{0.2F, 2.55F}, {0.4F, 2.4F}, {1.3F, 2.4F}, {1.3F, 2.25F}}},                // lid
    {{{1.4F, 2.25F}, {1.3375F, 2.38125F}, {1.4375F, 2.38125F}, {1.5F, 2.25F}}},  // rim
    {{{1.5F, 2.25F}, {1.75F, 1.725F}, {2.0F, 1.2F}, {2.0F, 0.75F}}},             // upper body
    {{{2.0F, 0.75F}, {2.0F, 0.3F}, {1.5F, 0.075F}, {1.5F, 0.0F}}},               // lower body
    {{{1.5F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 0.0F}}},                  // bottom
}};

/// A point of a tube's centre line in the xz plane, with the half-widths of its cross-section in
/// that plane and across it.
struct TubePoint {
    float x = 0.0F;
    float z = 0.0F;
    float inPlane = 0.0F;
    float across = 0.0F;
};
using TubeSegment = std::array<TubePoint, kOrder>;

constexpr std::array<TubeSegment, 4> kTubes{{
    // handle, from its upper root on the body round to the lower one
    {{{-1.6F, 1.875F, 0.15F, 0.3F},
      {-2.3F, 1.875F, 0.15F, 0.3F},
      {-2.7F, 1.875F, 0.15F, 0.3F},
      {-2.7F, 1.5375F, 0.15F, 0.3F}}},
    {{{-2.7F, 1.5375F, 0.15F, 0.3F},
      {-2.7F, 1.2F, 0.15F, 0.3F},
      {-2.5F, 0.8625F, 0.15F, 0.3F},
      {-2.0F, 0.6F, 0.15F, 0.3F}}},
    // spout, from its root to the tip
    {{{1.7F, 1.275F, 0.45F, 0.45F},
      {2.6F, 1.275F, 0.4F, 0.4F},
      {2.3F, 1.8F, 0.3F, 0.3F},
      {2.7F, 2.1F, 0.25F, 0.25F}}},
    {{{2.7F, 2.1F, 0.25F, 0.25F},
      {2.8F, 2.175F, 0.22F, 0.22F},
      {2.9F, 2.175F, 0.2F, 0.2F},
      {3.1F, 2.1F, 0.2F, 0.2F}}},
}};

/// The four control points of a quarter circle of radius 1 starting at angle quadrant x 90
/// degrees, counter-clockwise, as (cos, sin) pairs.
std::array<std::array<float, 2>, kOrder> QuarterCircle(int quadrant) {
    const float angle = static_cast<float>(quadrant) * 1.5707964F;
    const float c0 = std::cos(angle);
    const float s0 = std::sin(angle);
    const float c1 = -s0;  // cos(angle + 90)
    const float s1 = c0;
    return {{{c0, s0},
             {c0 - kQuarterCircle * s0, s0 + kQuarterCircle * c0},
             {c1 + kQuarterCircle * s1, s1 - kQuarterCircle * c1},
             {c1, s1}}};
}

/// Where control point (row, column) sits in a patch.
std::size_t PatchIndex(int row, int column) {
    return static_cast<std::size_t>(row) * std::size_t{kOrder} + static_cast<std::size_t>(column);
}

Patch RevolutionPatch(const ProfileSegment& profile, int quadrant) {
    const auto circle = QuarterCircle(quadrant);
    Patch patch{};
    for (int row = 0; row < kOrder; ++row) {
        const ProfilePoint p = profile[static_cast<std::size_t>(row)];
        for (int column = 0; column < kOrder; ++column) {
            const auto& cs = circle[static_cast<std::size_t>(column)];
            patch[PatchIndex(row, column)] = TVectorf{p.r * cs[0], p.r * cs[1], p.z};
        }
    }
    return patch;
}

Patch TubePatch(const TubeSegment& tube, int quadrant) {
    const auto circle = QuarterCircle(quadrant);
    const TVectorf across{0.0F, 1.0F, 0.0F};
    Patch patch{};
    for (int row = 0; row < kOrder; ++row) {
        const auto at = [&tube](int i) {
            const TubePoint& p = tube[static_cast<std::size_t>(i)];
            return TVectorf{p.x, 0.0F, p.z};
        };
        // The centre line's direction at this control point, from its neighbours.
        const TVectorf direction =
            Normalise(Subtract(at(row == kOrder - 1 ? row : row + 1), at(row == 0 ? row : row - 1)));
        const TVectorf outward = Normalise(Cross(direction, across));
        const TubePoint& p = tube[static_cast<std::size_t>(row)];
        for (int column = 0; column < kOrder; ++column) {
            const auto& cs = circle[static_cast<std::size_t>(column)];
            patch[PatchIndex(row, column)] =
                Add(at(row), Add(Scale(outward, p.inPlane * cs[0]), Scale(across, p.across * cs[1])));
        }
    }
    return patch;
}

/// The derivative of the Bernstein polynomial i at t.
float BernsteinSlope(int i, float t) {
    const float s = 1.0F - t;
    switch (i) {
        case 0:
            return -3.0F * s * s;
        case 1:
            return 3.0F * s * s - 6.0F * s * t;
        case 2:
            return 6.0F * s * t - 3.0F * t * t;
        case 3:
            return 3.0F * t * t;
        default:
            return 0.0F;
    }
}

/// Sum over the control points weighted by basis functions of u and v.
template <typename WeightU, typename WeightV>
TVectorf Blend(const Patch& patch, WeightU weightU, WeightV weightV) {
    TVectorf sum;
    for (int row = 0; row < kOrder; ++row) {
        for (int column = 0; column < kOrder; ++column) {
            sum = Add(sum, Scale(patch[PatchIndex(row, column)], weightU(column) * weightV(row)));
        }
    }
    return sum;
}

struct Frame {
    TVectorf alongU;
    TVectorf alongV;
    TVectorf normal;
};

Frame FrameAt(const Patch& patch, float u, float v) {
    const auto b = [](float t) { return [t](int i) { return Bezier_B(i, t); }; };
    const auto d = [](float t) { return [t](int i) { return BernsteinSlope(i, t); }; };
    Frame frame;
    frame.alongU = Blend(patch, d(u), b(v));
    frame.alongV = Blend(patch, b(u), d(v));
    frame.normal = Cross(frame.alongV, frame.alongU);
    return frame;
}

/// A step from the edge toward the patch's middle.
float Inward(float t) { return t < 0.5F ? t + kPoleStep : t - kPoleStep; }

/// The frame at (u, v), or a step inside the patch where the surface closes to a point there.
Frame StableFrameAt(const Patch& patch, float u, float v) {
    const Frame frame = FrameAt(patch, u, v);
    return Dot(frame.normal, frame.normal) < kDegenerate ? FrameAt(patch, Inward(u), Inward(v)) : frame;
}

}  // namespace

float Bezier_B(int i, float t) {
    const float s = 1.0F - t;
    switch (i) {
        case 0:
            return s * s * s;
        case 1:
            return 3.0F * t * s * s;
        case 2:
            return 3.0F * t * t * s;
        case 3:
            return t * t * t;
        default:
            return 0.0F;
    }
}

TVectorf Bezier_P(const Patch& patch, float u, float v) {
    return Blend(
        patch, [u](int i) { return Bezier_B(i, u); }, [v](int i) { return Bezier_B(i, v); });
}

TVectorf Bezier_N(const Patch& patch, float u, float v) {
    return Normalise(StableFrameAt(patch, u, v).normal);
}

void Bezier(const Patch& patch, int grid, Model& model, std::vector<std::uint16_t>& indices) {
    const auto first = static_cast<std::uint32_t>(model.positions.size());
    const int side = grid + 1;
    for (int j = 0; j <= grid; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(grid);
        for (int i = 0; i <= grid; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(grid);
            const TVectorf p = Bezier_P(patch, u, v);
            const Frame frame = StableFrameAt(patch, u, v);
            const TVectorf n = Normalise(frame.normal);
            const TVectorf t = Normalise(frame.alongU);
            const TVectorf b = Normalise(frame.alongV);
            model.positions.push_back({F2X(p.x), F2X(p.y), F2X(p.z)});
            model.normals.push_back({F2X(n.x), F2X(n.y), F2X(n.z)});
            model.tangents.push_back({F2X(t.x), F2X(t.y), F2X(t.z)});
            model.binormals.push_back({F2X(b.x), F2X(b.y), F2X(b.z)});
            model.texCoords0.push_back({F2X(u), F2X(v)});
        }
    }
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            const auto at = [first, side](int column, int row) {
                return static_cast<std::uint16_t>(first + static_cast<std::uint32_t>(row * side + column));
            };
            indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                           at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    model.vertexCount = static_cast<std::int32_t>(model.positions.size());
}

std::vector<Patch> TeapotPatches() {
    std::vector<Patch> patches;
    for (const ProfileSegment& segment : kProfile) {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            patches.push_back(RevolutionPatch(segment, quadrant));
        }
    }
    for (const TubeSegment& tube : kTubes) {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            patches.push_back(TubePatch(tube, quadrant));
        }
    }
    return patches;
}

std::optional<Model> CreateTeapot(int grid) {
    if (grid < 1 || grid > kMaxTeapotGrid) {
        return std::nullopt;
    }
    Model model;
    model.format = {VertexField::kVertex, VertexField::kNormal, VertexField::kTexCoord0,
                    VertexField::kTangent, VertexField::kBinormal};
    DrawElement element;
    for (const Patch& patch : TeapotPatches()) {
        Bezier(patch, grid, model, element.indices);
    }
    model.elements.push_back(std::move(element));
    return model;
}

}  // namespace bump_demo
