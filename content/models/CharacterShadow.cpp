// "shadow_characters.m3d": the soft round shadow the match lays under each foot of a character.
// The match draws it at y = -0.0458, turned 90 degrees about x (so the model's y runs along the
// ground's z and its z points down) and squeezed to half along its z; so the disc lies in the
// model's xy plane, faces -z and sits at z = `kLift`, which brings it above the grass.

#include <cmath>

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/models/ModelEntry.h"
#include "content/models/StaticMesh.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSegments = 16;
constexpr double kRadius = 0.3;
/// With the match's squeeze the disc shows at y = -0.0458 + 0.1, clear of the grass in the depth
/// buffer; before the squeeze takes effect, on its first frame, at 0.154.
constexpr double kLift = -0.2;
constexpr int kMaterialId = 1;

StaticMesh Disc() {
    StaticMesh mesh;
    const glm::dvec3 facing(0.0, 0.0, -1.0);
    const glm::dvec4 core(0.0, 0.0, 0.0, 0.62);
    const glm::dvec4 mid(0.0, 0.0, 0.0, 0.45);
    const glm::dvec4 edge(0.0, 0.0, 0.0, 0.0);
    const auto at = [](double r, int s) {
        const double a = 2 * kPi * s / kSegments;
        return glm::dvec3(r * std::cos(a), r * std::sin(a), kLift);
    };
    const int centre = mesh.Add({{0.0, 0.0, kLift}, core, {}});
    for (int s = 0; s < kSegments; ++s) {
        const int a = mesh.Add({at(kRadius * 0.55, s), mid, {}});
        const int b = mesh.Add({at(kRadius * 0.55, s + 1), mid, {}});
        // Facing -z: clockwise seen from +z.
        mesh.Triangle(centre, b, a);
        mesh.QuadOf(
            {StaticVertex{at(kRadius * 0.55, s), mid, {}}, StaticVertex{at(kRadius, s), edge, {}},
             StaticVertex{at(kRadius, s + 1), edge, {}}, StaticVertex{at(kRadius * 0.55, s + 1), mid, {}}},
            facing);
    }
    return mesh;
}

bool AddShadow(ContentSet& content, std::string& error) {
    M3dModel model;
    model.materials.push_back({kMaterialId, {1.0, 1.0, 1.0, 1.0}, ""});
    M3dMesh mesh = Disc().ToM3d(0, "shadow", kMaterialId, false);
    mesh.blendMode = 2;
    model.meshes.push_back(std::move(mesh));
    return AddModel(content, archives::kCricket, match_models::kCharacterShadow, model, error);
}

const ContentRegistration kShadow{"models/character shadow", &AddShadow};

}  // namespace
