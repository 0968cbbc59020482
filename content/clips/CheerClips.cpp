// The cheer dancers' routines by the boundary: "cheergirls_step_1_model_1.a3d" and "_2", on the
// fielders' skeleton that their figure is built on. Each dancer stands at the origin, so her clip
// carries where she dances (scene_marks::kCheerDancers), facing the square. The routine is eight
// beats of half a second and ends in the pose it starts from, so that it loops; the second dancer
// dances its mirror image in time with the first.

#include <cmath>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/SceneMarks.h"

namespace {

namespace pc = player_clips;
namespace sm = scene_marks;

constexpr double kPi = 3.14159265358979323846;
constexpr int kBeatMs = 500;

// A hand placed for her right side, mirrored to her left when `right` is false.
HandPlace Hand(bool right, const glm::dvec3& at, const glm::dvec3& fingers, const glm::dvec3& elbow) {
    const double m = right ? -1.0 : 1.0;
    return {{m * at.x, at.y, at.z},
            {m * fingers.x, fingers.y, fingers.z},
            {0.0, 0.0, 1.0},
            {m * elbow.x, elbow.y, elbow.z}};
}

HandPlace High(bool right) { return Hand(right, {0.42, 1.95, 0.12}, {0.3, 1.0, 0.0}, {0.8, 1.5, -0.1}); }
HandPlace Low(bool right) { return Hand(right, {0.34, 0.86, 0.22}, {0.3, -1.0, 0.3}, {0.6, 1.0, -0.6}); }
HandPlace Out(bool right) { return Hand(right, {0.72, 1.42, 0.05}, {1.0, 0.1, 0.0}, {0.6, 1.5, -0.5}); }

FielderShape Standing() {
    FielderShape s;
    s.pelvis = {0.0, 0.94, 0.0};
    s.bend = 2.0;
    s.leftFoot = Planted(0.16, 0.0, 10.0);
    s.rightFoot = Planted(-0.16, 0.0, -10.0);
    return s;
}

// Both pom-poms up in a V.
FielderShape Victory() {
    FielderShape s = Standing();
    s.lookDown = -8.0;
    s.rightHand = High(true);
    s.leftHand = High(false);
    return s;
}

// Knees bent, pom-poms shaken low in front.
FielderShape Crouch() {
    FielderShape s = Standing();
    s.pelvis = {0.0, 0.84, 0.02};
    s.bend = 14.0;
    s.leftFoot = Planted(0.22, 0.0, 18.0);
    s.rightFoot = Planted(-0.22, 0.0, -18.0);
    s.rightHand = Low(true);
    s.leftHand = Low(false);
    return s;
}

// A step to one side (`side` 1 her right), that arm up and the other straight out.
FielderShape Diagonal(double side) {
    FielderShape s = Standing();
    s.pelvis = {-0.08 * side, 0.92, 0.0};
    s.lean = 7.0 * side;
    s.lookRound = -15.0 * side;
    s.leftFoot = Planted(side > 0 ? 0.14 : 0.3, 0.0, 12.0);
    s.rightFoot = Planted(side > 0 ? -0.3 : -0.14, 0.0, -12.0);
    s.rightHand = side > 0 ? High(true) : Out(true);
    s.leftHand = side > 0 ? Out(false) : High(false);
    return s;
}

// A high kick of one leg (`side` 1 her right) with both arms up.
FielderShape Kick(double side) {
    FielderShape s = Victory();
    s.pelvis = {0.03 * side, 0.95, -0.04};
    s.bend = -4.0;
    const LimbGoal stand = Planted(0.1 * side, -0.02, 8.0 * side);
    const LimbGoal kick = Planted(-0.12 * side, 0.42, 0.0, 0.5);
    s.rightFoot = side > 0 ? kick : stand;
    s.leftFoot = side > 0 ? stand : kick;
    return s;
}

std::vector<FielderShape> Routine(double side) {
    return {Victory(),  Crouch(),  Victory(),   Diagonal(side), Diagonal(-side),
            Kick(side), Victory(), Kick(-side), Victory()};
}

bool AddCheerClips(ContentSet& content, std::string& error) {
    const Skeleton dancer = FielderSkeleton();
    const char* clips[] = {pc::kCheerDancerFirst, pc::kCheerDancerSecond};
    for (std::size_t i = 0; i < sm::kCheerDancers.size(); ++i) {
        const sm::Place& at = sm::kCheerDancers[i];
        const double heading = std::atan2(-at[0], -at[2]) * 180.0 / kPi;
        ClipBuilder clip(dancer, FielderLimbs(), clips[i], 30);
        const std::vector<FielderShape> beats = Routine(i == 0 ? 1.0 : -1.0);
        for (std::size_t b = 0; b < beats.size(); ++b) {
            clip.At(static_cast<int>(b) * kBeatMs,
                    FielderPose(Moved(beats[b], heading, {at[0], at[1], at[2]})));
        }
        if (!AddClip(content, clip, clips[i], error)) return false;
    }
    return true;
}

const ContentRegistration kCheerClips{"clips/cheer dancers", &AddCheerClips};

}  // namespace
