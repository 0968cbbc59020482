// "crk_hr_pallekele_iphonenight.m3d": the floodlit ground in world space, with its textures, in the
// stadium archive. Mown stripes along the pitch, the square with its creases, the fielding circle,
// the rope, the boards, sight screens at both ends, two tiers of stands all round with a crowd,
// four light towers and the night sky; and the bowler's-end stumps, which the match does not place.
// There is no lighting in the game, so every surface carries its floodlit shade in its colours.

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/PictureEntry.h"
#include "content/models/GroundLayout.h"
#include "content/models/GroundTextures.h"
#include "content/models/SightScreens.h"
#include "content/models/StaticMesh.h"
#include "content/models/StumpsMesh.h"
#include "game/shell/assets/SceneMarks.h"

namespace {

namespace gl = ground_layout;
namespace gt = ground_textures;

constexpr double kPi = 3.14159265358979323846;
/// The archive the match selects while it loads the ground.
constexpr const char* kStadiumArchive = "stadium.dat";

// Below the grass, beyond the boards, so that the two never meet in the depth buffer.
constexpr double kApronHeight = -0.3;
// Markings stand clear of the grass by what the depth buffer still tells apart from 85 m.
constexpr double kMarkingHeight = 0.08;
constexpr int kRoundSegments = 64;

enum Material : int {
    kPlain = 1,  // vertex colours only
    kPitchTexture,
    kBoardsTexture,
    kCrowdTexture,
    kLampsTexture,
    kGlowTexture,
};

const glm::dvec3 kUp{0.0, 1.0, 0.0};

// The floodlights' fall on the field: brightest over the square, dimmer out at the boundary.
double FieldShade(double x, double z) {
    const double r = std::sqrt(x * x + z * z) / gl::kBoardsRadius;
    return 1.06 - 0.30 * r * r;
}

// Round the ground from +z towards +x.
double GateAngle() { return std::atan2(scene_marks::kPavilionGate[0], scene_marks::kPavilionGate[2]); }

glm::dvec3 OnCircle(double radius, double angle, double y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

double SegmentAngle(int i, int segments) { return 2 * kPi * i / segments; }

// The mown stripes, each its own strip of vertices so that the stripes meet in a sharp line. The
// middle stripe leaves room for the square's texture.
void AddStripes(StaticMesh& mesh) {
    const double reach = gl::kBoardsRadius + 0.5;
    const auto halfChord = [&](double x) { return std::sqrt(std::max(0.0, reach * reach - x * x)); };
    const int stripes = static_cast<int>(std::ceil(reach / gl::kStripeWidth - 0.5));
    for (int k = -stripes; k <= stripes; ++k) {
        const double x0 = (k - 0.5) * gl::kStripeWidth;
        const double x1 = (k + 0.5) * gl::kStripeWidth;
        const double h0 = halfChord(x0);
        const double h1 = halfChord(x1);
        const glm::dvec3 grass = gt::StripeGrass(std::abs(k));
        // Pieces of the strip along z as shares of the chord at each edge.
        std::vector<std::pair<double, double>> pieces{{-1.0, 1.0}};
        if (k == 0) {
            const double cut = gl::kSquareHalfLength / h0;
            pieces = {{-1.0, -cut}, {cut, 1.0}};
        }
        for (const auto& [from, to] : pieces) {
            const double span = (to - from) * std::max(h0, h1);
            const int steps = std::max(1, static_cast<int>(std::ceil(span / 9.0)));
            for (int s = 0; s < steps; ++s) {
                const double a = from + (to - from) * s / steps;
                const double b = from + (to - from) * (s + 1) / steps;
                const glm::dvec3 p[4] = {
                    {x0, 0.0, h0 * a}, {x1, 0.0, h1 * a}, {x1, 0.0, h1 * b}, {x0, 0.0, h0 * b}};
                std::array<StaticVertex, 4> q;
                for (int i = 0; i < 4; ++i)
                    q[static_cast<std::size_t>(i)] = {p[i], Rgba(grass * FieldShade(p[i].x, p[i].z)), {}};
                mesh.QuadOf(q, kUp);
            }
        }
    }
}

// The square: the middle stripe over the pitch, textured, in pieces along z for the light.
void AddSquare(StaticMesh& mesh) {
    constexpr int kPieces = 8;
    const double half = gl::kStripeWidth / 2;
    for (int s = 0; s < kPieces; ++s) {
        const double z0 = -gl::kSquareHalfLength + 2 * gl::kSquareHalfLength * s / kPieces;
        const double z1 = -gl::kSquareHalfLength + 2 * gl::kSquareHalfLength * (s + 1) / kPieces;
        const double v0 = static_cast<double>(s) / kPieces;
        const double v1 = static_cast<double>(s + 1) / kPieces;
        const auto corner = [&](double x, double z, double u, double v) {
            return StaticVertex{{x, 0.0, z}, Rgba(glm::dvec3(FieldShade(x, z))), {u, v}};
        };
        mesh.QuadOf({corner(-half, z0, 0.0, v0), corner(half, z0, 1.0, v0), corner(half, z1, 1.0, v1),
                     corner(-half, z1, 0.0, v1)},
                    kUp);
    }
}

// The fielding circle: white discs every few metres round two half circles about the stumps,
// joined by straight lines.
void AddCircle(StaticMesh& mesh) {
    const double straight = 2 * gl::kStumpsZ;
    const double arc = kPi * gl::kCircleRadius;
    const double perimeter = 2 * (straight + arc);
    const int dots = static_cast<int>(perimeter / 2.5);
    const glm::dvec3 white(0.93, 0.94, 0.90);
    for (int i = 0; i < dots; ++i) {
        double d = perimeter * i / dots;
        glm::dvec3 c;
        glm::dvec3 along;
        if (d < straight) {  // the +x side, from the bowler's end to the striker's
            c = {gl::kCircleRadius, 0.0, -gl::kStumpsZ + d};
            along = {0, 0, 1};
        } else if ((d -= straight) < arc) {  // round the striker's end
            const double a = kPi / 2 - d / gl::kCircleRadius;
            c = {gl::kCircleRadius * std::cos(a), 0.0, gl::kStumpsZ + gl::kCircleRadius * std::sin(a)};
            along = {std::sin(a), 0.0, -std::cos(a)};
        } else if ((d -= arc) < straight) {
            c = {-gl::kCircleRadius, 0.0, gl::kStumpsZ - d};
            along = {0, 0, -1};
        } else {
            d -= straight;
            const double a = -kPi / 2 - d / gl::kCircleRadius;
            c = {gl::kCircleRadius * std::cos(a), 0.0, -gl::kStumpsZ + gl::kCircleRadius * std::sin(a)};
            along = {std::sin(a), 0.0, -std::cos(a)};
        }
        c.y = kMarkingHeight;
        const glm::dvec3 across = glm::cross(kUp, along);
        constexpr double kHalf = 0.22;
        const glm::dvec4 colour = Rgba(white * FieldShade(c.x, c.z));
        mesh.FacingQuad(c - along * kHalf - across * kHalf, c + along * kHalf - across * kHalf,
                        c + along * kHalf + across * kHalf, c - along * kHalf + across * kHalf, kUp, colour);
    }
}

// The rope: a padded cushion, its inner and outer slopes.
void AddRope(StaticMesh& mesh) {
    constexpr int kSegments = 96;
    constexpr double kHalfWidth = 0.12;
    constexpr double kHeight = 0.13;
    const glm::dvec3 rope(0.95, 0.93, 0.88);
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = SegmentAngle(i, kSegments);
        const double a1 = SegmentAngle(i + 1, kSegments);
        const double r = gl::kRopeRadius;
        const double shade = FieldShade(r, 0.0);
        const glm::dvec4 inner = Rgba(rope * shade * 1.05);
        const glm::dvec4 outer = Rgba(rope * shade * 0.75);
        const glm::dvec3 mid = OnCircle(1.0, (a0 + a1) / 2, 0.0);
        mesh.FacingQuad(OnCircle(r - kHalfWidth, a0, 0.0), OnCircle(r - kHalfWidth, a1, 0.0),
                        OnCircle(r, a1, kHeight), OnCircle(r, a0, kHeight), kUp - mid, inner);
        mesh.FacingQuad(OnCircle(r, a0, kHeight), OnCircle(r, a1, kHeight), OnCircle(r + kHalfWidth, a1, 0.0),
                        OnCircle(r + kHalfWidth, a0, 0.0), kUp + mid, outer);
    }
}

// The boards: lit faces towards the field (one advertiser a board), dark tops and backs, and the
// ground beyond them down to the stands.
void AddBoards(StaticMesh& faces, StaticMesh& plain) {
    constexpr int kSegments = 48;
    const double r = gl::kBoardsRadius;
    const double h = gl::kBoardsHeight;
    const glm::dvec3 frame(0.12, 0.13, 0.16);
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = SegmentAngle(i, kSegments);
        const double a1 = SegmentAngle(i + 1, kSegments);
        const glm::dvec3 in = -OnCircle(1.0, (a0 + a1) / 2, 0.0);
        // The players' gate: a gap in the boards.
        if (a0 <= GateAngle() && GateAngle() < a1) continue;
        const int board = (i * 3) % gt::kBoardCount;
        const double v1 = 1.0 - static_cast<double>(board) / gt::kBoardCount;
        const double v0 = v1 - 1.0 / gt::kBoardCount;
        faces.FacingQuad(OnCircle(r, a1, 0.0), OnCircle(r, a0, 0.0), OnCircle(r, a0, h), OnCircle(r, a1, h),
                         in, {0.95, 0.95, 0.95, 1.0}, {0.0, v0, 1.0, v1});
        plain.FacingQuad(OnCircle(r, a0, kApronHeight), OnCircle(r, a1, kApronHeight), OnCircle(r, a1, 0.0),
                         OnCircle(r, a0, 0.0), in, Rgba(frame));
        plain.FacingQuad(OnCircle(r, a0, h), OnCircle(r, a1, h), OnCircle(r + 0.12, a1, h),
                         OnCircle(r + 0.12, a0, h), kUp, Rgba(frame * 1.6));
        plain.FacingQuad(OnCircle(r + 0.12, a0, kApronHeight), OnCircle(r + 0.12, a1, kApronHeight),
                         OnCircle(r + 0.12, a1, h), OnCircle(r + 0.12, a0, h), -in, Rgba(frame));
    }
    // Beyond the boards: a strip of dark grass, then the concourse in front of the stands.
    const glm::dvec3 outerGrass(0.16, 0.30, 0.16);
    const glm::dvec3 concourse(0.26, 0.27, 0.30);
    for (int i = 0; i < kRoundSegments; ++i) {
        const double a0 = SegmentAngle(i, kRoundSegments);
        const double a1 = SegmentAngle(i + 1, kRoundSegments);
        plain.FacingQuad(OnCircle(r, a0, kApronHeight), OnCircle(r, a1, kApronHeight),
                         OnCircle(77.0, a1, kApronHeight), OnCircle(77.0, a0, kApronHeight), kUp,
                         Rgba(outerGrass));
        plain.QuadOf({StaticVertex{OnCircle(77.0, a0, kApronHeight), Rgba(concourse), {}},
                      StaticVertex{OnCircle(77.0, a1, kApronHeight), Rgba(concourse), {}},
                      StaticVertex{OnCircle(gl::kStandsFront, a1, kApronHeight), Rgba(concourse * 0.7), {}},
                      StaticVertex{OnCircle(gl::kStandsFront, a0, kApronHeight), Rgba(concourse * 0.7), {}}},
                     kUp);
    }
}

// The stands: a ring of two tiers. The profile runs from the field outwards, each edge a band of
// quads round the ring; the tiers carry the crowd.
constexpr double kPavilionRoof = 9.5;

// The two segments of the ring straight behind the bowler's end.
bool IsPavilion(int segment) {
    const int s = (segment + kRoundSegments) % kRoundSegments;
    return s == kRoundSegments / 2 - 1 || s == kRoundSegments / 2;
}

struct ProfilePoint {
    double r;
    double y;
    double shade;
};

// The mouth of a passage through the stands' front wall, painted on it: the passage runs back to
// the concourse's lights, its floor, walls and ceiling darkening towards the field. `at(across, y)`
// is the point of the mouth `across` (-1 to 1) from one side to the other at height `y` (metres);
// the mouth runs from `foot` to `top`.
template <typename At>
void AddPassageMouth(StaticMesh& mesh, const At& at, double foot, double top, const glm::dvec3& facing) {
    // The far end of the passage, as it shows through the mouth: shares of the mouth's width and
    // height above its foot.
    constexpr double kFarHalf = 0.5;
    constexpr double kFarFoot = 0.19;
    constexpr double kFarTop = 0.65;
    const double farFoot = foot + (top - foot) * kFarFoot;
    const double farTop = foot + (top - foot) * kFarTop;
    const glm::dvec4 lit(0.46, 0.42, 0.32, 1.0);
    const glm::dvec4 litLow(0.36, 0.33, 0.26, 1.0);
    const glm::dvec4 farWall(0.17, 0.16, 0.15, 1.0);
    const glm::dvec4 farFloor(0.22, 0.21, 0.19, 1.0);
    const glm::dvec4 nearFloor(0.09, 0.10, 0.12, 1.0);
    const glm::dvec4 nearWall(0.035, 0.038, 0.05, 1.0);
    const glm::dvec4 nearCeiling(0.02, 0.022, 0.03, 1.0);
    const glm::dvec3 nearFootL = at(-1.0, foot), nearFootR = at(1.0, foot);
    const glm::dvec3 nearTopL = at(-1.0, top), nearTopR = at(1.0, top);
    const glm::dvec3 farFootL = at(-kFarHalf, farFoot), farFootR = at(kFarHalf, farFoot);
    const glm::dvec3 farTopL = at(-kFarHalf, farTop), farTopR = at(kFarHalf, farTop);
    const auto quad = [&](const glm::dvec3& a, const glm::dvec4& ca, const glm::dvec3& b,
                          const glm::dvec4& cb, const glm::dvec3& c, const glm::dvec4& cc,
                          const glm::dvec3& d, const glm::dvec4& cd) {
        mesh.QuadOf({StaticVertex{a, ca, {}}, StaticVertex{b, cb, {}}, StaticVertex{c, cc, {}},
                     StaticVertex{d, cd, {}}},
                    facing);
    };
    quad(nearFootL, nearFloor, nearFootR, nearFloor, farFootR, farFloor, farFootL, farFloor);
    quad(nearFootL, nearWall, farFootL, farWall, farTopL, farWall, nearTopL, nearWall);
    quad(farFootR, farWall, nearFootR, nearWall, nearTopR, nearWall, farTopR, farWall);
    quad(farTopL, farWall, farTopR, farWall, nearTopR, nearCeiling, nearTopL, nearCeiling);
    quad(farFootL, litLow, farFootR, litLow, farTopR, lit, farTopL, lit);
}

// The front wall of the stands between `a0` and `a1`: a pale rail along its top and, every few
// segments away from the players' gate, a gangway's mouth under a lit lintel.
void AddWallFront(StaticMesh& mesh, double a0, double a1, int segment) {
    constexpr double kRailTop = 2.6;
    constexpr double kRailDepth = 0.22;
    constexpr double kGangwayHalfWidth = 1.6;
    constexpr double kGangwayHeight = 2.1;
    constexpr int kGangwayEvery = 4;
    const double r = gl::kStandsFront - 0.08;
    const glm::dvec3 in = -OnCircle(1.0, (a0 + a1) / 2, 0.0);
    mesh.FacingQuad(OnCircle(r, a1, kRailTop - kRailDepth), OnCircle(r, a0, kRailTop - kRailDepth),
                    OnCircle(r, a0, kRailTop), OnCircle(r, a1, kRailTop), in, {0.62, 0.64, 0.66, 1.0});
    const int gate = static_cast<int>(std::floor(GateAngle() / SegmentAngle(1, kRoundSegments)));
    const int fromGate =
        std::abs(((segment - gate) % kRoundSegments + kRoundSegments + kRoundSegments / 2) % kRoundSegments -
                 kRoundSegments / 2);
    if (segment % kGangwayEvery != 1 || IsPavilion(segment) || fromGate < 2) return;
    const double mid = (a0 + a1) / 2;
    const double half = kGangwayHalfWidth / r;
    const double rg = r - 0.05;
    AddPassageMouth(
        mesh, [&](double across, double y) { return OnCircle(rg, mid + half * across, y); }, kApronHeight,
        kGangwayHeight, in);
    mesh.FacingQuad(OnCircle(rg, mid + half * 1.15, kGangwayHeight),
                    OnCircle(rg, mid - half * 1.15, kGangwayHeight),
                    OnCircle(rg, mid - half * 1.15, kGangwayHeight + 0.2),
                    OnCircle(rg, mid + half * 1.15, kGangwayHeight + 0.2), in, {0.80, 0.74, 0.52, 1.0});
}

// The outside of the stands between `a0` and `a1`, up to `top`: the lit windows of the concourses
// behind it, one row under a low roof and two under the tall stands' rim.
void AddOuterLights(StaticMesh& mesh, double a0, double a1, double top) {
    constexpr int kWindows = 3;
    constexpr double kOpen = 0.7;  // of each window's share of the segment
    constexpr double kWindowHeight = 2.2;
    const double r = gl::kStandsBack + 0.6;
    const glm::dvec3 out = OnCircle(1.0, (a0 + a1) / 2, 0.0);
    const glm::dvec4 lit(0.62, 0.54, 0.36, 1.0);
    const glm::dvec4 dim(0.30, 0.27, 0.20, 1.0);
    const auto row = [&](double y0) {
        const double y1 = y0 + kWindowHeight;
        for (int w = 0; w < kWindows; ++w) {
            const double share = (a1 - a0) / kWindows;
            const double w0 = a0 + share * (w + (1.0 - kOpen) / 2);
            const double w1 = w0 + share * kOpen;
            mesh.QuadOf(
                {StaticVertex{OnCircle(r, w0, y0), dim, {}}, StaticVertex{OnCircle(r, w1, y0), dim, {}},
                 StaticVertex{OnCircle(r, w1, y1), lit, {}}, StaticVertex{OnCircle(r, w0, y1), lit, {}}},
                out);
        }
    };
    if (top < 12.0) {
        row(top * 0.4);
        return;
    }
    row(top * 0.22);
    row(top * 0.55);
}

void AddStands(StaticMesh& crowd, StaticMesh& fascia, StaticMesh& plain) {
    const ProfilePoint wallFoot{gl::kStandsFront, kApronHeight, 0.55};
    const ProfilePoint wallTop{gl::kStandsFront, 2.6, 0.7};
    const ProfilePoint lowerFront{gl::kStandsFront + 1.6, 2.6, 0.95};
    const ProfilePoint lowerBack{105.0, 13.0, 0.72};
    const ProfilePoint fasciaTop{105.0, 15.6, 0.9};
    const ProfilePoint upperFront{106.6, 15.6, 0.88};
    const ProfilePoint upperBack{gl::kStandsBack - 1.0, gl::kStandsTop - 2.4, 0.62};
    const ProfilePoint rim{gl::kStandsBack - 1.0, gl::kStandsTop, 0.5};
    const ProfilePoint rimBack{gl::kStandsBack, gl::kStandsTop, 0.35};
    const ProfilePoint backFoot{gl::kStandsBack, kApronHeight, 0.25};
    const glm::dvec3 concrete(0.42, 0.44, 0.50);
    const glm::dvec3 wallPaint(0.20, 0.25, 0.40);
    for (int i = 0; i < kRoundSegments; ++i) {
        const double a0 = SegmentAngle(i, kRoundSegments);
        const double a1 = SegmentAngle(i + 1, kRoundSegments);
        const glm::dvec3 outward = OnCircle(1.0, (a0 + a1) / 2, 0.0);
        const auto band = [&](StaticMesh& mesh, const ProfilePoint& p, const ProfilePoint& q,
                              const glm::dvec3& colour, const glm::dvec4& uv, const glm::dvec3& facing) {
            mesh.QuadOf({StaticVertex{OnCircle(p.r, a1, p.y), Rgba(colour * p.shade), {uv.x, uv.y}},
                         StaticVertex{OnCircle(p.r, a0, p.y), Rgba(colour * p.shade), {uv.z, uv.y}},
                         StaticVertex{OnCircle(q.r, a0, q.y), Rgba(colour * q.shade), {uv.z, uv.w}},
                         StaticVertex{OnCircle(q.r, a1, q.y), Rgba(colour * q.shade), {uv.x, uv.w}}},
                        facing);
        };
        const glm::dvec3 in = -outward;
        const glm::dvec3 tier = glm::normalize(in + kUp * 1.4);
        // Four pictures of the crowd: the lower and upper half of the texture, each either way round.
        const bool lowerHalf = (i / 2) % 2 == 0;
        const bool flipped = i % 2 == 1;
        const auto crowdUv = [&](bool lower) {
            const double v0 = lower ? 0.0 : 0.5;
            return flipped ? glm::dvec4(1.0, v0, 0.0, v0 + 0.5) : glm::dvec4(0.0, v0, 1.0, v0 + 0.5);
        };
        band(plain, wallFoot, wallTop, wallPaint, {}, in);
        band(plain, wallTop, lowerFront, concrete * 0.8, {}, kUp);
        AddWallFront(plain, a0, a1, i);
        AddOuterLights(plain, a0, a1, IsPavilion(i) ? kPavilionRoof : gl::kStandsTop);
        if (IsPavilion(i)) {
            // Behind the bowler's end the stand is low, so that the long shot from far behind it
            // looks over its roof down the pitch.
            const ProfilePoint back{100.0, kPavilionRoof - 1.0, 0.75};
            const ProfilePoint roof{100.0, kPavilionRoof, 0.8};
            const ProfilePoint roofBack{gl::kStandsBack, kPavilionRoof, 0.6};
            band(crowd, lowerFront, back, glm::dvec3(1.0), crowdUv(true), tier);
            band(plain, back, roof, concrete, {}, in);
            band(plain, roof, roofBack, concrete * 0.9, {}, kUp);
            band(plain, roofBack, backFoot, concrete * 0.8, {}, outward);
            // Half the big screen on the pavilion's roof, kept below the long shot's line of sight.
            const ProfilePoint screenFoot{gl::kStandsBack - 1.5, kPavilionRoof + 1.5, 1.0};
            const ProfilePoint screenTop{gl::kStandsBack - 1.5, kPavilionRoof + 7.5, 1.0};
            const double v1 = 1.0;
            band(fascia, screenFoot, screenTop, glm::dvec3(1.0), {0.0, v1 - 1.0 / gt::kBoardCount, 1.0, v1},
                 in);
            const ProfilePoint legFoot{gl::kStandsBack - 1.4, kPavilionRoof, 0.4};
            const ProfilePoint legTop{gl::kStandsBack - 1.4, kPavilionRoof + 8.0, 0.4};
            band(plain, legFoot, legTop, concrete, {}, -in);
            continue;
        }
        // The tall stand's end where it meets the pavilion.
        for (const bool before : {true, false}) {
            if (!IsPavilion(before ? i - 1 : i + 1)) continue;
            const double a = before ? a0 : a1;
            const glm::dvec3 facing = glm::cross(kUp, outward) * (before ? 1.0 : -1.0);
            const ProfilePoint outline[] = {wallFoot,   wallTop,   lowerFront, lowerBack, fasciaTop,
                                            upperFront, upperBack, rim,        rimBack};
            for (std::size_t k = 0; k + 1 < std::size(outline); ++k) {
                const glm::dvec3 p0 = OnCircle(backFoot.r, a, backFoot.y);
                const glm::dvec3 p1 = OnCircle(outline[k].r, a, outline[k].y);
                const glm::dvec3 p2 = OnCircle(outline[k + 1].r, a, outline[k + 1].y);
                const glm::dvec4 c = Rgba(concrete * 0.55);
                const int i0 = plain.Add({p0, c, {}});
                const int i1 = plain.Add({p1, c, {}});
                const int i2 = plain.Add({p2, c, {}});
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), facing) >= 0.0) {
                    plain.Triangle(i0, i1, i2);
                } else {
                    plain.Triangle(i0, i2, i1);
                }
            }
        }
        band(crowd, lowerFront, lowerBack, glm::dvec3(1.0), crowdUv(lowerHalf), tier);
        const int board = (i * 5 + 1) % gt::kBoardCount;
        const double v1 = 1.0 - static_cast<double>(board) / gt::kBoardCount;
        band(fascia, lowerBack, fasciaTop, glm::dvec3(0.8 / 0.9), {0.0, v1 - 1.0 / gt::kBoardCount, 1.0, v1},
             in);
        band(plain, fasciaTop, upperFront, concrete * 0.7, {}, kUp);
        band(crowd, upperFront, upperBack, glm::dvec3(1.0), crowdUv(!lowerHalf), tier);
        band(plain, upperBack, rim, concrete, {}, in);
        band(plain, rim, rimBack, concrete, {}, kUp);
        band(plain, rimBack, backFoot, concrete * 0.8, {}, outward);
    }
}

// The players' way out: a lighter path over the concourse from the gate to a tunnel in the front
// wall of the stands.
void AddPlayersTunnel(StaticMesh& mesh) {
    const double a = GateAngle();
    const glm::dvec3 out = OnCircle(1.0, a, 0.0);
    const glm::dvec3 side = glm::cross(kUp, out);
    const glm::dvec3 path(0.36, 0.37, 0.38);
    const glm::dvec3 from = OnCircle(gl::kBoardsRadius, a, kApronHeight + 0.02);
    const glm::dvec3 to = OnCircle(gl::kStandsFront, a, kApronHeight + 0.02);
    mesh.FacingQuad(from - side * 2.5, from + side * 2.5, to + side * 3.0, to - side * 3.0, kUp, Rgba(path));
    // White lines along the path's edges.
    const glm::dvec4 line(0.78, 0.79, 0.76, 1.0);
    for (const double s : {-1.0, 1.0}) {
        const glm::dvec3 a0 = from + side * (2.5 * s) + kUp * 0.01;
        const glm::dvec3 a1 = to + side * (3.0 * s) + kUp * 0.01;
        mesh.FacingQuad(a0, a0 - side * (0.18 * s), a1 - side * (0.18 * s), a1, kUp, line);
    }
    // The mouth: a passage back to the lit concourse, between two pale pillars under a
    // canopy that reaches out over the path.
    constexpr double kHeight = 2.6;
    constexpr double kHalfWidth = 3.0;
    const glm::dvec3 mouth = OnCircle(gl::kStandsFront - 0.6, a, kApronHeight);
    AddPassageMouth(
        mesh,
        [&](double across, double y) {
            return mouth + side * (kHalfWidth * across) + kUp * (y - kApronHeight);
        },
        kApronHeight, kApronHeight + kHeight, -out);
    const glm::dvec4 pillar(0.70, 0.71, 0.70, 1.0);
    const glm::dvec4 pillarSide(0.46, 0.47, 0.48, 1.0);
    for (const double s : {-1.0, 1.0}) {
        const glm::dvec3 inner = mouth + side * (kHalfWidth * s) - out * 0.05;
        const glm::dvec3 outer = inner + side * (0.45 * s);
        const glm::dvec3 front = -out * 0.5;
        mesh.FacingQuad(inner + front, outer + front, outer + front + kUp * kHeight,
                        inner + front + kUp * kHeight, -out, pillar);
        mesh.FacingQuad(inner, inner + front, inner + front + kUp * kHeight, inner + kUp * kHeight, side * -s,
                        pillarSide);
    }
    const glm::dvec4 fascia(0.13, 0.17, 0.32, 1.0);
    const glm::dvec4 trim(0.80, 0.68, 0.34, 1.0);
    const glm::dvec4 under(0.30, 0.31, 0.34, 1.0);
    const glm::dvec3 lip = mouth - out * 1.6 + kUp * kHeight;
    const glm::dvec3 back = mouth + kUp * kHeight;
    const double reach = kHalfWidth + 0.9;
    mesh.FacingQuad(lip - side * reach, lip + side * reach, lip + side * reach + kUp * 0.5,
                    lip - side * reach + kUp * 0.5, -out, fascia);
    mesh.FacingQuad(lip - side * reach + kUp * 0.5, lip + side * reach + kUp * 0.5,
                    lip + side * reach + kUp * 0.58, lip - side * reach + kUp * 0.58, -out, trim);
    mesh.FacingQuad(lip - side * reach, lip + side * reach, back + side * reach, back - side * reach, -kUp,
                    under);
    mesh.FacingQuad(lip - side * reach + kUp * 0.58, lip + side * reach + kUp * 0.58,
                    back + side * reach + kUp * 0.58, back - side * reach + kUp * 0.58, kUp,
                    Rgba(glm::dvec3(0.2)));
}

// Four light towers on the diagonals behind the stands, their heads turned down to the middle.
void AddLightTowers(StaticMesh& lamps, StaticMesh& glow, StaticMesh& plain) {
    const glm::dvec3 steel(0.30, 0.31, 0.35);
    for (int t = 0; t < 4; ++t) {
        const double angle = kPi / 4 + t * kPi / 2;
        const glm::dvec3 foot = OnCircle(gl::kLightTowersRadius, angle, kApronHeight);
        const glm::dvec3 in = -OnCircle(1.0, angle, 0.0);
        const glm::dvec3 side = glm::cross(kUp, in);
        const double top = gl::kLightTowerHeight;
        // The mast: four tapering sides.
        for (int s = 0; s < 4; ++s) {
            const double a0 = kPi / 4 + s * kPi / 2;
            const double a1 = a0 + kPi / 2;
            const auto at = [&](double a, double half, double y) {
                return foot + (side * std::cos(a) + in * std::sin(a)) * half +
                       glm::dvec3(0, y - kApronHeight, 0);
            };
            const glm::dvec3 n = side * std::cos(a0 + kPi / 4) + in * std::sin(a0 + kPi / 4);
            const double shade = 0.6 + 0.4 * std::max(0.0, glm::dot(n, in));
            plain.FacingQuad(at(a0, 1.4, kApronHeight), at(a1, 1.4, kApronHeight), at(a1, 0.6, top - 3.0),
                             at(a0, 0.6, top - 3.0), n, Rgba(steel * shade));
        }
        // The head: a frame of lamps, tilted down towards the field.
        const glm::dvec3 centre = foot + glm::dvec3(0, top - kApronHeight, 0) + in * 1.0;
        const glm::dvec3 facing = glm::normalize(in - kUp * 0.45);
        const glm::dvec3 headUp = glm::normalize(glm::cross(facing, side));
        const double w = 7.0;
        const double h = 5.0;
        const auto corner = [&](double sx, double sy, double forward) {
            return centre + side * sx + headUp * sy + facing * forward;
        };
        lamps.FacingQuad(corner(w, -h, 0.0), corner(-w, -h, 0.0), corner(-w, h, 0.0), corner(w, h, 0.0),
                         facing, {1.0, 1.0, 1.0, 1.0});
        // The back of the head: an open frame of girders, through which the lamps' glow shows.
        const glm::dvec4 girder = Rgba(steel * 1.3);
        const auto bar = [&](double x0, double y0, double x1, double y1) {
            plain.FacingQuad(corner(x0, y0, -1.0), corner(x1, y0, -1.0), corner(x1, y1, -1.0),
                             corner(x0, y1, -1.0), -facing, girder);
        };
        constexpr double kBar = 0.7;
        for (const double y : {-h, -h / 3, h / 3, h - kBar})
            bar(-w, y, w, y + kBar);
        for (const double x : {-w, -w / 2 - kBar / 2, -kBar / 2, w / 2 - kBar / 2, w - kBar})
            bar(x, -h, x + kBar, h);
        plain.FacingQuad(corner(-w, h, 0.0), corner(w, h, 0.0), corner(w, h, -1.0), corner(-w, h, -1.0),
                         headUp, Rgba(steel * 0.8));
        plain.FacingQuad(corner(-w, -h, 0.0), corner(w, -h, 0.0), corner(w, -h, -1.0), corner(-w, -h, -1.0),
                         -headUp, Rgba(steel * 0.5));
        const double g = 16.0;
        glow.FacingQuad(corner(g, -g, 0.6), corner(-g, -g, 0.6), corner(-g, g, 0.6), corner(g, g, 0.6),
                        facing, {1.0, 1.0, 1.0, 1.0});
    }
}

// The sky: a dome, glowing over the ground and deep at the top, closed below by the dark land.
void AddSky(StaticMesh& mesh) {
    constexpr int kSegments = 24;
    struct Band {
        double elevation;  // degrees
        glm::dvec3 colour;
    };
    const Band bands[] = {{-12.0, {0.02, 0.025, 0.035}}, {0.0, {0.16, 0.17, 0.26}},
                          {6.0, {0.12, 0.14, 0.26}},     {18.0, {0.07, 0.09, 0.20}},
                          {40.0, {0.03, 0.05, 0.13}},    {70.0, {0.015, 0.025, 0.08}},
                          {90.0, {0.01, 0.02, 0.06}}};
    const double r = gl::kSkyRadius;
    for (std::size_t b = 0; b + 1 < std::size(bands); ++b) {
        const double e0 = bands[b].elevation * kPi / 180.0;
        const double e1 = bands[b + 1].elevation * kPi / 180.0;
        for (int i = 0; i < kSegments; ++i) {
            const double a0 = SegmentAngle(i, kSegments);
            const double a1 = SegmentAngle(i + 1, kSegments);
            const auto at = [&](double a, double e) {
                return glm::dvec3(r * std::cos(e) * std::sin(a), r * std::sin(e),
                                  r * std::cos(e) * std::cos(a));
            };
            const glm::dvec3 mid = at((a0 + a1) / 2, (e0 + e1) / 2);
            mesh.QuadOf({StaticVertex{at(a0, e0), Rgba(bands[b].colour), {}},
                         StaticVertex{at(a1, e0), Rgba(bands[b].colour), {}},
                         StaticVertex{at(a1, e1), Rgba(bands[b + 1].colour), {}},
                         StaticVertex{at(a0, e1), Rgba(bands[b + 1].colour), {}}},
                        -mid);
        }
    }
    // A few stars, faint through the floodlights' haze, none low over the stands.
    constexpr int kStars = 48;
    for (int i = 0; i < kStars; ++i) {
        const double a = 2 * kPi * std::fmod(i * 0.618034 + 0.13, 1.0);
        const double e = (28.0 + 55.0 * std::fmod(i * 0.414214 + 0.37, 1.0)) * kPi / 180.0;
        const glm::dvec3 at(r * 0.98 * std::cos(e) * std::sin(a), r * 0.98 * std::sin(e),
                            r * 0.98 * std::cos(e) * std::cos(a));
        const glm::dvec3 in = -glm::normalize(at);
        const glm::dvec3 side = glm::normalize(glm::cross(in, kUp));
        const glm::dvec3 up = glm::cross(side, in);
        const double size = i % 5 == 0 ? 1.0 : 0.65;
        const double glow = 0.45 + 0.35 * std::fmod(i * 0.7548777, 1.0);
        mesh.FacingQuad(at - side * size - up * size, at + side * size - up * size,
                        at + side * size + up * size, at - side * size + up * size, in,
                        {glow, glow, glow * 1.1, 1.0});
    }
    // The land round the stadium, out to the sky.
    const glm::dvec3 land(0.03, 0.035, 0.045);
    const double skyFoot = r * std::cos(bands[0].elevation * kPi / 180.0);
    const double footY = r * std::sin(bands[0].elevation * kPi / 180.0);
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = SegmentAngle(i, kSegments);
        const double a1 = SegmentAngle(i + 1, kSegments);
        mesh.QuadOf({StaticVertex{OnCircle(gl::kStandsBack - 0.5, a0, kApronHeight), Rgba(land * 1.5), {}},
                     StaticVertex{OnCircle(gl::kStandsBack - 0.5, a1, kApronHeight), Rgba(land * 1.5), {}},
                     StaticVertex{OnCircle(skyFoot, a1, footY), Rgba(bands[0].colour), {}},
                     StaticVertex{OnCircle(skyFoot, a0, footY), Rgba(bands[0].colour), {}}},
                    kUp);
    }
}

bool AddTexture(ContentSet& content, const char* name, int w, int h, bool (*paint)(Canvas&, std::string&),
                std::string& error) {
    Canvas canvas(w, h);
    if (!paint(canvas, error)) return false;
    return AddPicture(content, kStadiumArchive, name, canvas, error);
}

bool AddGround(ContentSet& content, std::string& error) {
    StaticMesh field;
    StaticMesh square;
    StaticMesh boards;
    StaticMesh crowd;
    StaticMesh lamps;
    StaticMesh glow;
    StaticMesh structures;
    StaticMesh sky;
    AddStripes(field);
    AddCircle(field);
    AddRope(field);
    AddSquare(square);
    AddBoards(boards, structures);
    sight_screens::Add(structures, kApronHeight);
    AddPlayersTunnel(structures);
    AddStands(crowd, boards, structures);
    AddLightTowers(lamps, glow, structures);
    AddSky(sky);
    const glm::dvec3 bowlersEnd(gl::kStumpsX, 0.0, -gl::kStumpsZ);
    for (int piece = 0; piece < stumps_mesh::kPieceCount; ++piece)
        structures.Append(stumps_mesh::PieceMesh(piece, bowlersEnd));

    M3dModel model;
    model.materials = {
        {kPlain, {1.0, 1.0, 1.0, 1.0}, ""},
        {kPitchTexture, {1.0, 1.0, 1.0, 1.0}, gt::kPitch},
        {kBoardsTexture, {1.0, 1.0, 1.0, 1.0}, gt::kBoards},
        {kCrowdTexture, {1.0, 1.0, 1.0, 1.0}, gt::kCrowd},
        {kLampsTexture, {1.0, 1.0, 1.0, 1.0}, gt::kLamps},
        {kGlowTexture, {1.0, 1.0, 1.0, 1.0}, gt::kGlow},
    };
    int id = 0;
    const auto add = [&](const StaticMesh& mesh, const char* name, int material, bool textured) {
        model.meshes.push_back(mesh.ToM3d(id++, name, material, textured));
        return &model.meshes.back();
    };
    add(sky, "sky", kPlain, false);
    add(field, "field", kPlain, false);
    add(square, "square", kPitchTexture, true);
    add(structures, "structures", kPlain, false);
    add(boards, "boards", kBoardsTexture, true);
    add(crowd, "crowd", kCrowdTexture, true);
    add(lamps, "lamps", kLampsTexture, true);
    M3dMesh* halo = add(glow, "glow", kGlowTexture, true);
    halo->blendMode = 2;
    halo->noCull = true;

    std::vector<std::uint8_t> bytes;
    if (!WriteM3d(model, bytes, error)) {
        error = std::string(match_models::kStadium) + ": " + error;
        return false;
    }
    content.AddToArchive(kStadiumArchive, match_models::kStadium, std::move(bytes));
    return AddTexture(content, gt::kPitch, gt::kPitchWidth, gt::kPitchHeight, &gt::PaintPitch, error) &&
           AddTexture(content, gt::kBoards, gt::kBoardsWidth, gt::kBoardsHeight, &gt::PaintBoards, error) &&
           AddTexture(content, gt::kCrowd, gt::kCrowdSize, gt::kCrowdSize, &gt::PaintCrowd, error) &&
           AddTexture(content, gt::kLamps, gt::kLampsSize, gt::kLampsSize, &gt::PaintLamps, error) &&
           AddTexture(content, gt::kGlow, gt::kGlowSize, gt::kGlowSize, &gt::PaintGlow, error);
}

const ContentRegistration kGround{"models/ground", &AddGround};

}  // namespace
