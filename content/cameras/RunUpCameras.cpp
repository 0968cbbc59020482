// The bowlers' run-up paths, one a style: from behind the bowler at his mark, gliding in over his
// shoulder to the view of play, which they reach before the ball is bowled and hold to their end.
// The camera manager shows their last pose between deliveries.

#include "content/ContentRegistry.h"
#include "content/art/GameArchives.h"
#include "content/cameras/CameraEntry.h"
#include "game/shell/assets/CameraPaths.h"

namespace {

namespace cp = camera_paths;

struct RunUp {
    const char* file;
    glm::dvec3 start;     ///< Behind the bowler at his mark.
    glm::dvec3 shoulder;  ///< Over his shoulder as he runs in.
    int shoulderMs;
    int inViewMs;  ///< The view of play, a little before the ball is bowled.
    int lengthMs;
};

bool AddRunUps(ContentSet& content, std::string& error) {
    // The balls leave the hand at 5970 ms (fast), 5360 ms (medium) and about 2730 ms (spin).
    const RunUp runUps[] = {
        {cp::kFastBowling, {1.6, 2.2, -46.0}, {0.9, 2.7, -35.0}, 3000, 5300, 7000},
        {cp::kMediumPace, {1.4, 2.3, -40.0}, {0.8, 2.7, -29.0}, 2800, 4700, 6400},
        {cp::kLegSpin, {2.2, 2.1, -29.0}, {1.2, 2.6, -24.0}, 1200, 2100, 3800},
        {cp::kOffSpin, {-2.2, 2.1, -29.0}, {-1.2, 2.6, -24.0}, 1200, 2100, 3800},
    };
    const glm::dvec3 eye = At(play_view::kEye);
    const glm::dvec3 target = At(play_view::kTarget);
    for (const RunUp& r : runUps) {
        CameraPathBuilder path(Stem(r.file));
        path.Shot(0, r.start, {0.0, 1.0, 0.0}, 34.0)
            .Shot(r.shoulderMs, r.shoulder, {0.0, 0.9, 6.0}, 30.0)
            .Shot(r.inViewMs, eye, target, play_view::kFov)
            .Hold(r.lengthMs);
        if (!AddCameraPath(content, archives::kCricket, path, error)) return false;
    }
    return true;
}

const ContentRegistration kRunUps{"cameras/run-ups", &AddRunUps};

}  // namespace
