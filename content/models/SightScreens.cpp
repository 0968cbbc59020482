#include "content/models/SightScreens.h"

#include <cmath>

#include "content/models/GroundLayout.h"
#include "content/models/StaticMesh.h"

namespace {

namespace gl = ground_layout;

constexpr double kPi = 3.14159265358979323846;

// The face: the dark field the batsman picks the ball up against, between the posts.
constexpr double kHalfWidth = 9.5;
constexpr double kFaceFoot = 1.1;
constexpr double kFaceTop = 6.8;
constexpr int kPanels = 10;
// Battens over the joins, standing a finger's width proud so that they never meet the panels in
// the depth buffer.
constexpr double kBattenHalfWidth = 0.05;
constexpr double kBattenProud = 0.06;
// The steel frame round the face: its rails' width and its depth back from the face.
constexpr double kFrame = 0.24;
constexpr double kDepth = 0.35;
// The stand under the face: legs on wheels, a rail across them, and raking struts behind.
constexpr int kLegs = 6;
constexpr double kLegHalfWidth = 0.09;
constexpr double kRailFoot = 0.25;
constexpr double kRailTop = 0.45;
constexpr double kWheelRadius = 0.32;
constexpr int kWheelSides = 6;
constexpr double kStrutReach = 1.5;
constexpr double kStrutWidth = 0.22;

const glm::dvec3 kUp{0.0, 1.0, 0.0};
const glm::dvec3 kAcross{1.0, 0.0, 0.0};

// Black panels as the floodlights show them: a deep blue-black, a shade apart panel by panel,
// gloomy at the foot, catching the far towers' light in a soft sheen high up and a little darker
// again under the lip of the top rail.
const glm::dvec3 kPanelBlack(0.078, 0.084, 0.104);
constexpr double kPanelFootShade = 0.85;
constexpr double kSheenHeight = 0.72;  // of the face's height
constexpr double kPanelSheenShade = 1.95;
constexpr double kPanelTopShade = 1.6;
const glm::dvec4 kBatten(0.17, 0.18, 0.21, 1.0);
// Galvanised steel: lit on the face, brighter on the top rail, dim under the screen.
const glm::dvec4 kSteel(0.47, 0.49, 0.53, 1.0);
const glm::dvec4 kSteelLit(0.64, 0.66, 0.69, 1.0);
const glm::dvec4 kSteelShade(0.30, 0.31, 0.35, 1.0);
const glm::dvec4 kBack(0.16, 0.17, 0.20, 1.0);
const glm::dvec4 kTyre(0.05, 0.05, 0.06, 1.0);
const glm::dvec4 kShadow(0.10, 0.105, 0.12, 1.0);

// One screen, its face towards the middle of the ground. `end` is -1 at the bowler's end and +1 at
// the striker's; distances `d` run from the face back towards the stands.
class Screen {
public:
    Screen(StaticMesh& mesh, double end, double groundY) : mesh_(mesh), end_(end), ground_(groundY) {}

    void Build() const {
        AddShadow();
        AddFace();
        AddFrame();
        AddStand();
        AddBack();
    }

private:
    [[nodiscard]] glm::dvec3 At(double x, double y, double d) const {
        return {x, y, end_ * (gl::kSightScreenRadius + d)};
    }
    [[nodiscard]] glm::dvec3 Front() const { return {0.0, 0.0, -end_}; }

    // An upright rectangle across the screen at depth `d`, facing `facing`.
    void Upright(double x0, double y0, double x1, double y1, double d, const glm::dvec3& facing,
                 const glm::dvec4& colour) const {
        mesh_.FacingQuad(At(x0, y0, d), At(x1, y0, d), At(x1, y1, d), At(x0, y1, d), facing, colour);
    }

    // A piece of a panel from `y0` to `y1`, its shade running from `low` to `high`.
    void Band(double x0, double x1, double y0, double y1, const glm::dvec4& low,
              const glm::dvec4& high) const {
        mesh_.QuadOf({StaticVertex{At(x0, y0, 0.0), low, {}}, StaticVertex{At(x1, y0, 0.0), low, {}},
                      StaticVertex{At(x1, y1, 0.0), high, {}}, StaticVertex{At(x0, y1, 0.0), high, {}}},
                     Front());
    }

    void AddShadow() const {
        const double y = ground_ + 0.06;
        const double half = kHalfWidth + 0.8;
        mesh_.FacingQuad(At(-half, y, -0.7), At(half, y, -0.7), At(half, y, kStrutReach + 0.3),
                         At(-half, y, kStrutReach + 0.3), kUp, kShadow);
    }

    void AddFace() const {
        const double width = 2 * kHalfWidth / kPanels;
        for (int k = 0; k < kPanels; ++k) {
            const double x0 = -kHalfWidth + k * width;
            const double x1 = x0 + width;
            const glm::dvec3 black = kPanelBlack * (k % 2 == 0 ? 1.0 : 1.1);
            const double sheen = kFaceFoot + (kFaceTop - kFaceFoot) * kSheenHeight;
            Band(x0, x1, kFaceFoot, sheen, Rgba(black * kPanelFootShade), Rgba(black * kPanelSheenShade));
            Band(x0, x1, sheen, kFaceTop, Rgba(black * kPanelSheenShade), Rgba(black * kPanelTopShade));
            if (k > 0) {
                Upright(x0 - kBattenHalfWidth, kFaceFoot, x0 + kBattenHalfWidth, kFaceTop, -kBattenProud,
                        Front(), kBatten);
            }
        }
    }

    // Posts at the sides run down to the ground as the outer legs; rails along the top and foot.
    void AddFrame() const {
        const double outer = kHalfWidth + kFrame;
        const double top = kFaceTop + kFrame;
        Upright(-outer, ground_, -kHalfWidth, top, 0.0, Front(), kSteel);
        Upright(kHalfWidth, ground_, outer, top, 0.0, Front(), kSteel);
        Upright(-kHalfWidth, kFaceTop, kHalfWidth, top, 0.0, Front(), kSteelLit);
        Upright(-kHalfWidth, kFaceFoot - kFrame, kHalfWidth, kFaceFoot, 0.0, Front(), kSteel);
        // The frame's depth: the outer sides of the posts and the top, lit from the towers behind.
        for (const double side : {-1.0, 1.0}) {
            const double x = side * outer;
            mesh_.FacingQuad(At(x, ground_, 0.0), At(x, ground_, kDepth), At(x, top, kDepth), At(x, top, 0.0),
                             kAcross * side, kSteel);
        }
        mesh_.FacingQuad(At(-outer, top, 0.0), At(outer, top, 0.0), At(outer, top, kDepth),
                         At(-outer, top, kDepth), kUp, kSteelLit);
    }

    // Legs under the face between the posts, each on a wheel, with a rail across them low down.
    void AddStand() const {
        const double outer = kHalfWidth + kFrame;
        const double legFoot = ground_ + kWheelRadius;
        const double legTop = kFaceFoot - kFrame;
        Upright(-outer, kRailFoot, outer, kRailTop, -0.02, Front(), kSteelShade);
        for (int k = 0; k < kLegs; ++k) {
            const double x = -kHalfWidth + (k + 0.5) * (2 * kHalfWidth / kLegs);
            Upright(x - kLegHalfWidth, legFoot, x + kLegHalfWidth, legTop, 0.0, Front(), kSteelShade);
            AddWheel(x);
            AddStrut(x);
        }
        for (const double side : {-1.0, 1.0})
            AddWheel(side * (kHalfWidth + kFrame / 2));
    }

    // A tyre seen end on, in front of its leg.
    void AddWheel(double x) const {
        const glm::dvec3 centre = At(x, ground_ + kWheelRadius, -0.08);
        const int hub = mesh_.Add({centre, kSteelShade, {}});
        int first = -1;
        int previous = -1;
        for (int s = 0; s < kWheelSides; ++s) {
            const double a = 2 * kPi * (s + 0.5) / kWheelSides;
            const int v =
                mesh_.Add({centre + glm::dvec3(std::cos(a), std::sin(a), 0.0) * kWheelRadius, kTyre, {}});
            if (previous >= 0) Fan(hub, previous, v);
            if (first < 0) first = v;
            previous = v;
        }
        Fan(hub, previous, first);
    }

    // A triangle of the wheel turned to face the field.
    void Fan(int hub, int a, int b) const {
        const auto& v = mesh_.vertices();
        const glm::dvec3 n = glm::cross(v[a].position - v[hub].position, v[b].position - v[hub].position);
        if (glm::dot(n, Front()) >= 0.0) {
            mesh_.Triangle(hub, a, b);
        } else {
            mesh_.Triangle(hub, b, a);
        }
    }

    // A raking strut from under the top rail back to the ground, seen from either side.
    void AddStrut(double x) const {
        const double top = kFaceTop;
        const glm::dvec3 a = At(x, top, kDepth);
        const glm::dvec3 b = At(x, top - kStrutWidth * 2, kDepth);
        const glm::dvec3 c = At(x, ground_, kStrutReach);
        const glm::dvec3 d = At(x, ground_, kStrutReach - kStrutWidth);
        for (const double side : {-1.0, 1.0})
            mesh_.FacingQuad(a, b, d, c, kAcross * side, kSteelShade);
    }

    void AddBack() const {
        const double outer = kHalfWidth + kFrame;
        Upright(-outer, kFaceFoot - kFrame, outer, kFaceTop + kFrame, kDepth, -Front(), kBack);
    }

    StaticMesh& mesh_;
    double end_ = 1.0;
    double ground_ = 0.0;
};

}  // namespace

namespace sight_screens {

void Add(StaticMesh& mesh, double groundY) {
    for (const double end : {-1.0, 1.0})
        Screen(mesh, end, groundY).Build();
}

}  // namespace sight_screens
