// The stadium fly-overs: from high outside the stands, round the ground and down to the pitch. The
// stadium's tracks lie in its archive, which is the one selected when they are registered; the
// camera manager's view 8 path in the main one. Each lasts longer than the 12 s after which the
// intro shows the pre-match card.

#include <cmath>

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/cameras/CameraEntry.h"
#include "game/shell/assets/CameraPaths.h"

namespace {

namespace cp = camera_paths;

constexpr const char* kStadiumArchive = "stadium.dat";

struct FlyOver {
    const char* file;
    const char* archive;
    double turn;   ///< Which way round the ground: 1 or -1.
    double phase;  ///< Where round the ground it starts, in radians.
    int lengthMs;
};

glm::dvec3 Around(double radius, double angle, double y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

bool AddFlyOvers(ContentSet& content, std::string& error) {
    const FlyOver flyOvers[] = {
        // The light towers stand on the diagonals and face the middle, so a camera outside them
        // looking in must not come near a diagonal: each path stays within 30 degrees of an axis
        // until it is inside the towers' ring.
        {cp::kStadiumFlyOver, kStadiumArchive, 1.0, 2.64, 16000},
        {cp::kIntro, archives::kCricket, -1.0, 2.07, 15000},
        {cp::kFlyOverWhitcombePark, kStadiumArchive, 1.0, 5.78, 14000},
        {cp::kFlyOverMarlowOval, kStadiumArchive, -1.0, 5.21, 14000},
        {cp::kFlyOverDhaka, kStadiumArchive, 1.0, 1.07, 14000},
        {cp::kFlyOverChittagong, kStadiumArchive, -1.0, 3.64, 14000},
    };
    const glm::dvec3 middle(0.0, 0.0, 0.0);
    for (const FlyOver& f : flyOvers) {
        const int quarter = f.lengthMs / 4;
        CameraPathBuilder path(Stem(f.file));
        // High over the land outside, in over the roofline (and clear above the light towers' heads),
        // round above the stands, and down behind the bowler's end to look along the pitch.
        path.Shot(0, Around(230.0, f.phase, 95.0), middle, 48.0)
            .Shot(quarter, Around(160.0, f.phase + f.turn * 0.5, 80.0), middle, 46.0)
            .Shot(2 * quarter, Around(95.0, f.phase + f.turn * 1.5, 52.0), {0.0, 0.0, 0.0}, 44.0)
            .Shot(3 * quarter, Around(62.0, f.phase + f.turn * 2.3, 16.0), {0.0, 0.5, 0.0}, 40.0)
            .Shot(f.lengthMs, {2.0, 4.5, -34.0}, {0.0, 0.6, 8.0}, 32.0);
        if (!AddCameraPath(content, f.archive, path, error)) return false;
    }
    return true;
}

const ContentRegistration kFlyOvers{"cameras/fly-overs", &AddFlyOvers};

}  // namespace
