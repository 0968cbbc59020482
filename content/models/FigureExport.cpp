/*
 * Turns a finished figure mesh into the bytes of its model, coupler and, when one is named, kit
 * animation. FileWeights cuts a vertex's bones to a short normalized list, and that one list feeds
 * both the model's two-bone binding and the coupler's influences, so the two files agree on which
 * bone comes first. Vertices keep the mesh's order throughout, because the animation's sets refer
 * to them by index. The writers run only after every vertex has been accepted.
 */
#include "content/models/FigureExport.h"

#include <algorithm>
#include <cmath>

#include "commonSrc/animation/FileRefusal.h"

namespace {

constexpr double kStoredToTexture = 255.0 / 65536.0;
constexpr int kMeshId = 0;
constexpr int kMaterialId = 1;
constexpr int kSetNormal = 1;
constexpr int kSetMirrored = 2;

std::array<double, 3> ToArray(const glm::dvec3& v) { return {v.x, v.y, v.z}; }

// The writer stores u and v as round(x * 255): hand it the byte over 255.
std::array<double, 2> WriterUv(const glm::dvec2& uv) {
    return {TextureByte(uv.x) / 255.0, TextureByte(uv.y) / 255.0};
}

// Reflects u about the middle of the vertex's rectangle and leaves v alone: between 0.25 and 0.75,
// a u of 0.3 becomes 0.7.
glm::dvec2 Mirrored(const FigureVertex& v) {
    const UvRect& r = v.mirrorIn;
    return {r.u0 + r.u1 - v.uv.x, v.uv.y};
}

bool Mirrors(const FigureVertex& v) { return v.mirrorIn.u1 > v.mirrorIn.u0; }

}  // namespace

// Inverts the renderer's scale and rounds to the nearest byte: 0.5 gives 128.502 and so 129. A
// coordinate of 1.0 would need 257, so it is clamped to 255, which shows the texture at about
// 0.992.
int TextureByte(double s) { return std::clamp(static_cast<int>(std::lround(s / kStoredToTexture)), 0, 255); }

Weights FileWeights(const Weights& weights) {
    Weights merged;
    for (const Influence& i : weights) {
        if (i.weight <= 0.0) continue;
        // A bone listed twice must be summed before the sort, or it could take two of the four
        // places.
        auto same =
            std::find_if(merged.begin(), merged.end(), [&](const Influence& m) { return m.bone == i.bone; });
        if (same != merged.end()) {
            same->weight += i.weight;
        } else {
            merged.push_back(i);
        }
    }
    std::sort(merged.begin(), merged.end(), [](const Influence& a, const Influence& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.bone < b.bone;
    });
    if (merged.size() > 4) merged.resize(4);
    // Shares too small to move a vertex visibly only cost the skinning time.
    constexpr double kLeastShare = 0.02;
    double total = 0.0;
    for (const Influence& i : merged)
        total += i.weight;
    Weights out;
    for (const Influence& i : merged) {
        // Shares are measured against the kept bones' total: weights of 0.6, 0.39 and 0.01 lose
        // the last one and are then rescaled to about 0.606 and 0.394.
        if (i.weight / total >= kLeastShare || out.empty()) out.push_back(i);
    }
    total = 0.0;
    for (const Influence& i : out)
        total += i.weight;
    for (Influence& i : out)
        i.weight /= total;
    return out;
}

bool ExportFigure(const FigureMesh& mesh, const Skeleton& skeleton, const FigureDescription& description,
                  FigureFilesBytes& out, std::string& error) {
    M3dModel model;
    model.skinned = true;
    model.skeleton = skeleton.ModelBones();
    M3dMesh m3d;
    m3d.id = kMeshId;
    m3d.name = description.meshName;
    m3d.materialId = kMaterialId;
    if (!description.kitAnimation.empty()) m3d.vertexAnimations.push_back(description.kitAnimation);
    BvcMesh bvc;
    bvc.name = description.meshName;

    std::vector<AniTexCoordEntry> normalSet;
    std::vector<AniTexCoordEntry> mirroredSet;

    const std::vector<FigureVertex>& vertices = mesh.vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const FigureVertex& v = vertices[i];
        const Weights w = FileWeights(v.weights);
        if (w.empty()) return Refuse(error, "vertex %zu is bound to no bone", i);
        // The model file holds each vertex in its first bone's space, the coupler in each bone's.
        const glm::dvec3 firstOffset = v.position - skeleton[w[0].bone].joint;
        m3d.positions.push_back(ToArray(firstOffset));
        m3d.colours.push_back({std::clamp(v.colour.r, 0.0, 1.0), std::clamp(v.colour.g, 0.0, 1.0),
                               std::clamp(v.colour.b, 0.0, 1.0), 1.0});
        m3d.texCoords.push_back(WriterUv(v.uv));
        M3dSkinBinding binding;
        binding.firstBone = w[0].bone;
        if (w.size() > 1) {
            binding.secondBone = w[1].bone;
            // The model binds two bones at most, so their shares are rescaled between them: 0.5,
            // 0.3 and 0.2 give a first weight of 0.625.
            binding.firstWeight = w[0].weight / (w[0].weight + w[1].weight);
        }
        model.skin.push_back(binding);
        std::vector<BvcInfluence> influences;
        for (const Influence& inf : w)
            influences.push_back({inf.bone, inf.weight, ToArray(v.position - skeleton[inf.bone].joint)});
        bvc.vertices.push_back(std::move(influences));
        // Both sets list the same vertices, so returning to the normal set restores every
        // coordinate the mirrored one changed.
        if (Mirrors(v)) {
            const auto index = static_cast<int>(i);
            normalSet.push_back({index, WriterUv(v.uv)});
            mirroredSet.push_back({index, WriterUv(Mirrored(v))});
        }
    }
    for (const glm::ivec3& t : mesh.triangles())
        m3d.triangles.push_back({t.x, t.y, t.z});
    model.meshes.push_back(std::move(m3d));
    model.materials.push_back(M3dMaterial{kMaterialId, {1.0, 1.0, 1.0, 1.0}, description.textureName});

    // A refused vertex returns before this and leaves the caller's bytes alone; a writer failing
    // later can leave earlier files filled.
    out = {};
    if (!WriteM3d(model, out.model, error)) return false;
    if (!WriteBvc(bvc, skeleton.size(), out.coupler, error)) return false;
    if (!description.kitAnimation.empty()) {
        AniClip ani;
        ani.name = description.kitAnimation;
        AniTrack<AniTexCoordEntry> track;
        track.meshId = kMeshId;
        track.name = "kit";
        track.sets = {std::move(normalSet), std::move(mirroredSet)};
        track.keys = {AniKey{0, kSetNormal, false}, AniKey{1, kSetMirrored, false}};
        ani.texCoords.push_back(std::move(track));
        if (!WriteAni(ani, out.kitAnimation, error)) return false;
    }
    return true;
}
