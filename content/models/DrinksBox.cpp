// "drinksbox_teabreak_scene.m3d" and its pivot clip: the cool box the players gather round at the
// tea break. The model stands at the origin with the box where it sits on the grass; the clip holds
// it there and swings its lid open.

#include <algorithm>
#include <cmath>

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/models/ModelEntry.h"
#include "content/models/PivotKeys.h"
#include "content/models/StaticMesh.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr int kFps = 30;
/// The scene lasts up to 8 s; the clip, played a frame an update, keeps the lid open to its end.
constexpr int kFrames = 300;
constexpr int kOpenFrom = 6;
constexpr int kOpenUntil = 30;
constexpr double kOpenDegrees = 105.0;
constexpr int kMaterialId = 1;
enum : int { kBody = 0, kLid = 1 };

const glm::dvec3 kHalf{0.32, 0.2, 0.22};  // half the box's width (x), height and depth (z)
constexpr double kLidHeight = 0.06;

glm::dvec3 Spot() {
    const auto& s = match_models::kDrinksBoxSpot;
    return {s[0], s[1], s[2]};
}

// A box between two corners, each face shaded by where it looks.
void AddBox(StaticMesh& mesh, const glm::dvec3& lo, const glm::dvec3& hi, const glm::dvec3& colour) {
    const glm::dvec3 light = glm::normalize(glm::dvec3(0.3, 1.0, -0.5));
    const auto face = [&](glm::dvec3 n, glm::dvec3 a, glm::dvec3 b, glm::dvec3 c, glm::dvec3 d) {
        const double shade = 0.55 + 0.45 * std::max(0.0, glm::dot(n, light));
        mesh.FacingQuad(a, b, c, d, n, glm::dvec4(colour * shade, 1.0));
    };
    face({0, 1, 0}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    face({0, -1, 0}, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
    face({1, 0, 0}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
    face({-1, 0, 0}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z});
    face({0, 0, 1}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    face({0, 0, -1}, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
}

bool AddDrinksBox(ContentSet& content, std::string& error) {
    const glm::dvec3 spot = Spot();
    const glm::dvec3 bodyTop = spot + glm::dvec3(0.0, 2 * kHalf.y, 0.0);
    StaticMesh body;
    AddBox(body, spot - glm::dvec3(kHalf.x, 0.0, kHalf.z), bodyTop + glm::dvec3(kHalf.x, 0.0, kHalf.z),
           {0.12, 0.42, 0.85});
    // A white band round the top of the body, a little proud of it.
    AddBox(body, bodyTop - glm::dvec3(kHalf.x + 0.01, 0.05, kHalf.z + 0.01),
           bodyTop + glm::dvec3(kHalf.x + 0.01, 0.0, kHalf.z + 0.01), {0.92, 0.92, 0.9});
    StaticMesh lid;
    AddBox(lid, bodyTop - glm::dvec3(kHalf.x + 0.015, 0.0, kHalf.z + 0.015),
           bodyTop + glm::dvec3(kHalf.x + 0.015, kLidHeight, kHalf.z + 0.015), {0.95, 0.95, 0.93});

    PivClip clip;
    const std::string name = match_models::kDrinksBoxClip;
    clip.name = name.substr(0, name.size() - 4);
    M3dModel model;
    model.materials.push_back({kMaterialId, {1.0, 1.0, 1.0, 1.0}, ""});
    // Named in the model, the clip is registered and put on both meshes as the model loads.
    model.meshes.push_back(body.ToM3d(kBody, "box", kMaterialId, false));
    model.meshes.push_back(lid.ToM3d(kLid, "lid", kMaterialId, false));
    for (M3dMesh& mesh : model.meshes)
        mesh.pivotAnimations = {clip.name};
    clip.fps = kFps;
    clip.frameCount = kFrames;
    // The lid's hinge runs along the back (-z) edge of the top; opening lifts its front edge.
    const glm::dvec3 hinge = bodyTop + glm::dvec3(0.0, 0.0, -kHalf.z - 0.015);
    PivMesh still{kBody, {}};
    PivMesh swing{kLid, {}};
    for (int f = 0; f < kFrames; ++f) {
        still.keys.push_back(RigidKey(f, glm::dmat3(1.0), {}, {}));
        const double t = std::clamp(static_cast<double>(f - kOpenFrom) / (kOpenUntil - kOpenFrom), 0.0, 1.0);
        const double eased = t * t * (3.0 - 2.0 * t);
        swing.keys.push_back(RigidKey(f, TurnAbout({-1.0, 0.0, 0.0}, kOpenDegrees * eased), hinge, {}));
    }
    clip.meshes = {std::move(still), std::move(swing)};
    return AddModel(content, archives::kCricket, match_models::kDrinksBox, model, error) &&
           AddPivotClip(content, archives::kCricket, clip, error);
}

const ContentRegistration kDrinksBox{"models/drinks box", &AddDrinksBox};

}  // namespace
