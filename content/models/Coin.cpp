// "coin_toss.m3d": the coin of the toss, a skinned figure of one bone lying flat at the origin (its
// clip carries it up and down over the ground), with its face and edge ("coin_toss.png"). The toss
// loads it without a coupler, so the model's own bone table skins it.

#include <cmath>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Fonts.h"
#include "content/art/GameArchives.h"
#include "content/art/PictureEntry.h"
#include "content/models/ModelEntry.h"
#include "content/models/SceneRigs.h"
#include "content/models/StaticMesh.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
/// Larger than a real coin, so that it shows in the toss's wide shot.
constexpr double kRadius = 0.04;
constexpr double kThickness = 0.006;
constexpr int kSides = 16;
constexpr int kTextureSize = 64;
constexpr int kMaterialId = 1;

// Heads on the upper face (left half of the texture), tails below (right half), the milled edge
// along the bottom strip.
StaticMesh CoinMesh() {
    StaticMesh mesh;
    const auto face = [&](double y, double u0, double shade, bool up) {
        const glm::dvec4 c(shade, shade, shade, 1.0);
        const auto uvAt = [&](double a) {
            return glm::dvec2(u0 + 0.25 + 0.23 * std::cos(a), 0.625 + 0.37 * std::sin(a));
        };
        const int middle = mesh.Add({{0.0, y, 0.0}, c, {u0 + 0.25, 0.625}});
        for (int s = 0; s < kSides; ++s) {
            const double a0 = 2 * kPi * s / kSides;
            const double a1 = 2 * kPi * (s + 1) / kSides;
            const int i0 = mesh.Add({{kRadius * std::cos(a0), y, kRadius * std::sin(a0)}, c, uvAt(a0)});
            const int i1 = mesh.Add({{kRadius * std::cos(a1), y, kRadius * std::sin(a1)}, c, uvAt(a1)});
            // Angles run from +x towards +z: clockwise seen from above.
            if (up) {
                mesh.Triangle(middle, i1, i0);
            } else {
                mesh.Triangle(middle, i0, i1);
            }
        }
    };
    face(kThickness / 2, 0.0, 1.0, true);
    face(-kThickness / 2, 0.5, 0.8, false);
    for (int s = 0; s < kSides; ++s) {
        const double a0 = 2 * kPi * s / kSides;
        const double a1 = 2 * kPi * (s + 1) / kSides;
        const glm::dvec3 out(std::cos((a0 + a1) / 2), 0.0, std::sin((a0 + a1) / 2));
        const double u0 = static_cast<double>(s) / kSides;
        const double u1 = static_cast<double>(s + 1) / kSides;
        mesh.FacingQuad({kRadius * std::cos(a0), -kThickness / 2, kRadius * std::sin(a0)},
                        {kRadius * std::cos(a1), -kThickness / 2, kRadius * std::sin(a1)},
                        {kRadius * std::cos(a1), kThickness / 2, kRadius * std::sin(a1)},
                        {kRadius * std::cos(a0), kThickness / 2, kRadius * std::sin(a0)}, out,
                        {0.85, 0.85, 0.85, 1.0}, {u0, 0.02, u1, 0.2});
    }
    return mesh;
}

bool PaintCoin(ContentSet& content, std::string& error) {
    Canvas canvas(kTextureSize, kTextureSize);
    cairo_t* cr = canvas.Context();
    const Colour gold = Rgb8(0xe8, 0xb8, 0x3a);
    const Colour deep = Rgb8(0x9a, 0x6a, 0x12);
    SetColour(cr, gold);
    cairo_paint(cr);
    // The milled edge.
    SetColour(cr, deep);
    for (int x = 0; x < kTextureSize; x += 2) {
        cairo_rectangle(cr, x, kTextureSize * 0.8, 1, kTextureSize * 0.2);
    }
    cairo_fill(cr);
    // Heads: a sun; tails: a bat across stumps.
    for (int side = 0; side < 2; ++side) {
        const double cx = (side + 0.5) * kTextureSize / 2.0;
        const double cy = kTextureSize * 0.375;
        SetColour(cr, deep);
        cairo_set_line_width(cr, 1.5);
        cairo_arc(cr, cx, cy, 13.0, 0, 2 * kPi);
        cairo_stroke(cr);
        if (side == 0) {
            cairo_arc(cr, cx, cy, 5.0, 0, 2 * kPi);
            cairo_fill(cr);
            for (int r = 0; r < 8; ++r) {
                const double a = r * kPi / 4;
                cairo_move_to(cr, cx + 7 * std::cos(a), cy + 7 * std::sin(a));
                cairo_line_to(cr, cx + 10.5 * std::cos(a), cy + 10.5 * std::sin(a));
            }
            cairo_stroke(cr);
        } else {
            for (int s = -1; s <= 1; ++s)
                cairo_rectangle(cr, cx + s * 3.5 - 0.8, cy - 7, 1.6, 14);
            cairo_fill(cr);
            cairo_move_to(cr, cx - 8, cy + 8);
            cairo_line_to(cr, cx + 8, cy - 8);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
    return AddPicture(content, archives::kCricket, umpire_figure::kCoinTexture, canvas, error);
}

bool AddCoin(ContentSet& content, std::string& error) {
    const Skeleton skeleton = CoinSkeleton();
    M3dModel model;
    model.skinned = true;
    model.skeleton = skeleton.ModelBones();
    model.materials.push_back({kMaterialId, {1.0, 1.0, 1.0, 1.0}, umpire_figure::kCoinTexture});
    M3dMesh mesh = CoinMesh().ToM3d(0, "coin_toss", kMaterialId, true);
    model.skin.assign(mesh.positions.size(), M3dSkinBinding{coin_bone::kCoin, std::nullopt, 1.0});
    model.meshes.push_back(std::move(mesh));
    return AddModel(content, archives::kCricket, character_files::kCoinModel, model, error) &&
           PaintCoin(content, error);
}

const ContentRegistration kCoin{"models/coin", &AddCoin};

}  // namespace
