// "marker.m3d" and "marker.piv": the ring that shows where the bowler aims. The match draws it at
// a fiftieth of its size, a little above the pitch and tilted, so the model is a flat ring 20 units
// across the middle, seen from both sides; its clip turns it slowly and lets it breathe.

#include <cmath>

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/models/ModelEntry.h"
#include "content/models/StaticMesh.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSegments = 24;
constexpr double kOuter = 20.0;
constexpr double kInner = 15.0;
constexpr double kDot = 4.0;
constexpr int kFps = 30;
constexpr int kFrames = 60;
constexpr int kMaterialId = 1;

glm::dvec3 At(double r, int s) {
    const double a = 2 * kPi * s / kSegments;
    return {r * std::sin(a), 0.0, r * std::cos(a)};
}

StaticMesh Ring() {
    StaticMesh mesh;
    const glm::dvec4 outer(1.0, 0.78, 0.12, 1.0);
    const glm::dvec4 inner(1.0, 0.92, 0.45, 1.0);
    const glm::dvec3 up(0.0, 1.0, 0.0);
    for (int s = 0; s < kSegments; ++s) {
        mesh.QuadOf({StaticVertex{At(kInner, s), inner, {}}, StaticVertex{At(kOuter, s), outer, {}},
                     StaticVertex{At(kOuter, s + 1), outer, {}}, StaticVertex{At(kInner, s + 1), inner, {}}},
                    up);
        // Four ticks pointing in, and the dot in the middle.
        if (s % (kSegments / 4) == 0) {
            const glm::dvec3 d = glm::normalize(At(1.0, s));
            const glm::dvec3 side = glm::cross(up, d) * 1.2;
            mesh.FacingQuad(d * (kInner - 4.0) - side, d * kInner - side, d * kInner + side,
                            d * (kInner - 4.0) + side, up, inner);
        }
    }
    const int centre = mesh.Add({{0.0, 0.0, 0.0}, {1.0, 1.0, 0.85, 1.0}, {}});
    for (int s = 0; s < kSegments; s += 2) {
        const int a = mesh.Add({At(kDot, s), {1.0, 0.85, 0.3, 1.0}, {}});
        const int b = mesh.Add({At(kDot, s + 2), {1.0, 0.85, 0.3, 1.0}, {}});
        mesh.Triangle(centre, b, a);
    }
    return mesh;
}

bool AddMarker(ContentSet& content, std::string& error) {
    M3dModel model;
    model.materials.push_back({kMaterialId, {1.0, 1.0, 1.0, 1.0}, ""});
    M3dMesh mesh = Ring().ToM3d(0, "marker", kMaterialId, false);
    mesh.noCull = true;
    PivClip clip;
    const std::string name = match_models::kMarkerClip;
    clip.name = name.substr(0, name.size() - 4);
    // Named in the model, the clip is registered and put on the ring as the model loads.
    mesh.pivotAnimations = {clip.name};
    model.meshes.push_back(std::move(mesh));
    clip.fps = kFps;
    clip.frameCount = kFrames;
    PivMesh track;
    track.meshId = 0;
    for (int f = 0; f < kFrames; ++f) {
        PivKey key;
        key.frame = f;
        // A quarter turn a loop (the ring looks the same every quarter), and a gentle pulse.
        key.rotationDegrees = {0.0, 90.0 * f / kFrames, 0.0};
        const double s = 1.0 + 0.08 * std::sin(2 * kPi * f / kFrames);
        key.scale = {s, 1.0, s};
        track.keys.push_back(key);
    }
    clip.meshes.push_back(std::move(track));
    return AddModel(content, archives::kCricket, match_models::kMarker, model, error) &&
           AddPivotClip(content, archives::kCricket, clip, error);
}

const ContentRegistration kMarker{"models/pitch marker", &AddMarker};

}  // namespace
