// "ball.m3d" and its two textures: the red ball of Test matches and the white one of limited-overs
// play, each with its seam round a great circle through the poles.

#include <algorithm>
#include <cmath>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/art/PictureEntry.h"
#include "content/models/ModelEntry.h"
#include "content/models/StaticMesh.h"
#include "game/shell/assets/MatchModels.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
/// A little larger than a real ball, so that it still shows from the far end.
constexpr double kRadius = 0.045;
constexpr int kSegments = 12;
constexpr int kRings = 8;
constexpr int kTextureWidth = 64;
constexpr int kTextureHeight = 32;
constexpr int kMaterialId = 1;

// The textures are laid out by longitude (u) and latitude (v); the match swaps them on the
// material, so both share the model's coordinates. The ".tga" names are served from these.
constexpr const char* kRedTexture = "ball.png";
constexpr const char* kWhiteTexture = "ball_white.png";

StaticMesh Sphere() {
    StaticMesh mesh;
    const glm::dvec3 light = glm::normalize(glm::dvec3(0.3, 1.0, -0.4));
    std::vector<std::vector<int>> rows;
    for (int ring = 0; ring <= kRings; ++ring) {
        const double lat = -kPi / 2 + kPi * ring / kRings;
        std::vector<int> row;
        for (int s = 0; s <= kSegments; ++s) {
            const double lon = 2 * kPi * s / kSegments;
            const glm::dvec3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            const double shade = 0.62 + 0.38 * std::max(0.0, glm::dot(n, light));
            row.push_back(
                mesh.Add({n * kRadius,
                          {shade, shade, shade, 1.0},
                          {static_cast<double>(s) / kSegments, static_cast<double>(ring) / kRings}}));
        }
        rows.push_back(std::move(row));
    }
    // Counter-clockwise seen from outside: round the ball eastwards, then up.
    for (int ring = 0; ring < kRings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            const auto r = static_cast<std::size_t>(ring);
            const auto c = static_cast<std::size_t>(s);
            const int a = rows[r][c];
            const int b = rows[r][c + 1];
            const int top1 = rows[r + 1][c + 1];
            const int top0 = rows[r + 1][c];
            if (ring != 0) mesh.Triangle(a, b, top1);
            if (ring != kRings - 1) mesh.Triangle(a, top1, top0);
        }
    }
    return mesh;
}

bool PaintBall(ContentSet& content, const char* name, Colour leather, Colour seam, Colour stitch,
               std::string& error) {
    Canvas canvas(kTextureWidth, kTextureHeight);
    cairo_t* cr = canvas.Context();
    SetColour(cr, leather);
    cairo_paint(cr);
    // A great circle through the poles is two meridians half a turn apart.
    for (double u : {0.25, 0.75}) {
        const double x = u * kTextureWidth;
        SetColour(cr, seam);
        cairo_rectangle(cr, x - 2.0, 0, 4.0, kTextureHeight);
        cairo_fill(cr);
        SetColour(cr, stitch);
        for (int y = 1; y < kTextureHeight; y += 3) {
            cairo_rectangle(cr, x - 2.5, y, 1.2, 1.6);
            cairo_rectangle(cr, x + 1.3, y, 1.2, 1.6);
        }
        cairo_fill(cr);
    }
    return AddPicture(content, archives::kCricket, name, canvas, error);
}

bool AddBall(ContentSet& content, std::string& error) {
    M3dModel model;
    model.materials.push_back({kMaterialId, {1.0, 1.0, 1.0, 1.0}, match_models::kBallTextureLimited});
    model.meshes.push_back(Sphere().ToM3d(0, "ball", kMaterialId, true));
    return AddModel(content, archives::kCricket, match_models::kBall, model, error) &&
           PaintBall(content, kRedTexture, Rgb8(0x9a, 0x12, 0x16), Rgb8(0xc8, 0x8a, 0x6a),
                     Rgb8(0xf4, 0xe8, 0xd0), error) &&
           PaintBall(content, kWhiteTexture, Rgb8(0xf4, 0xf2, 0xea), Rgb8(0xd0, 0xcc, 0xc0),
                     Rgb8(0x8a, 0x86, 0x7c), error);
}

const ContentRegistration kBall{"models/ball", &AddBall};

}  // namespace
