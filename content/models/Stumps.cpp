// "stumps*.m3d" and their pivot clips: the striker's stumps whole and then broken, bowled, run out
// from either side, or stumped in the third umpire's review. Each model stands at the origin with
// the stumps where they are in the ground, one mesh a piece, and each clip keys every piece on
// every frame: whole at frame 0 (the review's through `kReviewWholeFrame`), then flying apart.

#include <algorithm>
#include <cmath>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/GameArchives.h"
#include "content/formats/PivWriter.h"
#include "content/models/GroundLayout.h"
#include "content/models/PivotKeys.h"
#include "content/models/StumpsMesh.h"

namespace {

namespace gl = ground_layout;
namespace mm = match_models;
using namespace stumps_mesh;

constexpr int kFps = 30;
constexpr double kGravity = 9.81;
constexpr int kMaterialId = 1;

/// How one piece moves once the stumps are hit: a stump leans over about its foot, a bail flies
/// and spins until it lands.
struct PieceMotion {
    glm::dvec3 axis{1.0, 0.0, 0.0};  ///< A stump's lean, right-handed; a bail's spin.
    double degrees = 0.0;            ///< A stump's final lean; a bail's spin per second.
    double seconds = 0.3;            ///< How long a stump takes to lean over.
    glm::dvec3 velocity{};           ///< A bail's, in metres a second; a stump's slide over `seconds`.
};

struct BreakDesign {
    mm::StumpsFiles files;
    int wholeThrough = 0;  ///< The last frame that shows the stumps whole.
    int frameCount = 46;
    PieceMotion pieces[kPieceCount];
};

double EaseOut(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 1.0 - (1.0 - x) * (1.0 - x) * (1.0 - x);
}

PivKey KeyAt(int frame, const BreakDesign& d, int piece, const glm::dvec3& base) {
    const PieceMotion& m = d.pieces[piece];
    const glm::dvec3 pivot = PiecePivot(piece, base);
    const double t = std::max(0, frame - d.wholeThrough) / static_cast<double>(kFps);
    if (piece <= kLegStump) {
        const double share = EaseOut(t / m.seconds);
        return RigidKey(frame, TurnAbout(m.axis, m.degrees * share), pivot, m.velocity * share);
    }
    // A bail flies until it comes down to the grass, then lies where it fell.
    const double restHeight = 0.012;
    const double up = m.velocity.y;
    const double drop = pivot.y - restHeight;
    const double landing = (up + std::sqrt(up * up + 2 * kGravity * drop)) / kGravity;
    const double flight = std::min(t, landing);
    glm::dvec3 move = m.velocity * flight;
    move.y = flight >= landing ? -drop : up * flight - 0.5 * kGravity * flight * flight;
    // Past the landing it rolls a little further and settles flat along its length.
    double spin = m.degrees * flight;
    if (t > landing) {
        const double roll = EaseOut((t - landing) / 0.25);
        move += glm::dvec3(m.velocity.x, 0.0, m.velocity.z) * 0.06 * roll;
        spin = std::round(spin / 180.0) * 180.0 * roll + spin * (1.0 - roll);
    }
    return RigidKey(frame, TurnAbout(m.axis, spin), pivot, move);
}

bool Build(ContentSet& content, const BreakDesign& d, std::string& error) {
    const glm::dvec3 base(gl::kStumpsX, 0.0, gl::kStumpsZ);
    M3dModel model;
    model.materials.push_back(M3dMaterial{kMaterialId, {1.0, 1.0, 1.0, 1.0}, ""});
    PivClip clip;
    const std::string modelName = d.files.model;
    const std::string clipName = d.files.clip;
    clip.name = clipName.substr(0, clipName.size() - 4);
    clip.fps = kFps;
    clip.frameCount = d.frameCount;
    static const char* const kNames[kPieceCount] = {"off stump", "middle stump", "leg stump", "off bail",
                                                    "leg bail"};
    for (int piece = 0; piece < kPieceCount; ++piece) {
        M3dMesh mesh = PieceMesh(piece, base).ToM3d(piece, kNames[piece], kMaterialId, false);
        // Named in the model, the clip is registered and put on every piece as the model loads.
        mesh.pivotAnimations = {clip.name};
        model.meshes.push_back(std::move(mesh));
        PivMesh track;
        track.meshId = piece;
        for (int frame = 0; frame < d.frameCount; ++frame)
            track.keys.push_back(KeyAt(frame, d, piece, base));
        clip.meshes.push_back(std::move(track));
    }
    std::vector<std::uint8_t> modelBytes;
    std::vector<std::uint8_t> clipBytes;
    if (!WriteM3d(model, modelBytes, error) || !WritePiv(clip, clipBytes, error)) {
        error = modelName + ": " + error;
        return false;
    }
    content.AddToArchive(archives::kCricket, modelName, std::move(modelBytes));
    content.AddToArchive(archives::kCricket, clipName, std::move(clipBytes));
    return true;
}

// The ball comes from the bowler (-z): the stumps go back towards the keeper, the middle one most.
BreakDesign Bowled() {
    BreakDesign d{mm::kStumps, 0, 46, {}};
    d.pieces[kOffStump] = {{1.0, 0.0, 0.35}, 28.0, 0.35, {-0.02, 0.0, 0.05}};
    d.pieces[kMiddleStump] = {{1.0, 0.0, 0.0}, 62.0, 0.45, {0.0, 0.0, 0.12}};
    d.pieces[kLegStump] = {{1.0, 0.0, -0.3}, 22.0, 0.3, {0.02, 0.0, 0.04}};
    d.pieces[kOffBail] = {{1.0, 0.2, 0.0}, 900.0, 0.0, {-0.9, 2.6, 3.4}};
    d.pieces[kLegBail] = {{1.0, -0.3, 0.4}, -760.0, 0.0, {0.7, 3.1, 2.8}};
    return d;
}

// A throw from one side of the pitch: `side` (-1 or 1) is the way along x that the stumps go.
BreakDesign RunOut(const mm::StumpsFiles& files, double side) {
    BreakDesign d{files, 0, 46, {}};
    // Leaning towards -x is a right-handed turn about +z.
    const glm::dvec3 lean(0.0, 0.0, -side);
    d.pieces[kOffStump] = {lean + glm::dvec3(0.2, 0, 0), 18.0, 0.3, {side * 0.03, 0.0, 0.0}};
    d.pieces[kMiddleStump] = {lean, 40.0, 0.4, {side * 0.06, 0.0, 0.01}};
    d.pieces[kLegStump] = {lean - glm::dvec3(0.2, 0, 0), 30.0, 0.35, {side * 0.05, 0.0, -0.01}};
    d.pieces[kOffBail] = {{0.2, 0.3, 1.0}, -side * 820.0, 0.0, {side * 3.0, 2.4, 0.6}};
    d.pieces[kLegBail] = {{-0.3, 0.2, 1.0}, -side * 700.0, 0.0, {side * 2.6, 2.9, -0.8}};
    return d;
}

// The keeper behind the stumps (+z) takes the bails off towards the bowler; the stumps barely move.
BreakDesign Stumping() {
    BreakDesign d{mm::kStumpsReview, mm::kReviewWholeFrame, mm::kReviewLastFrame, {}};
    d.pieces[kOffStump] = {{-1.0, 0.0, 0.0}, 8.0, 0.3, {}};
    d.pieces[kMiddleStump] = {{-1.0, 0.0, 0.1}, 12.0, 0.35, {0.0, 0.0, -0.02}};
    d.pieces[kLegStump] = {{-1.0, 0.0, -0.1}, 5.0, 0.3, {}};
    d.pieces[kOffBail] = {{1.0, 0.3, 0.0}, -620.0, 0.0, {-0.6, 2.2, -2.4}};
    d.pieces[kLegBail] = {{1.0, -0.2, 0.2}, -540.0, 0.0, {0.5, 2.6, -2.0}};
    return d;
}

bool AddStumps(ContentSet& content, std::string& error) {
    for (const BreakDesign& d :
         {Bowled(), Stumping(), RunOut(mm::kStumpsRunOut, -1.0), RunOut(mm::kStumpsReverseRunOut, 1.0)}) {
        if (!Build(content, d, error)) return false;
    }
    return true;
}

const ContentRegistration kStumps{"models/stumps", &AddStumps};

}  // namespace
