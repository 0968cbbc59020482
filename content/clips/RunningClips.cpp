// The batsmen between the wickets and at the non-striker's end. The run is in place (the match
// moves both models at 10.9 m/s); the slide carries the pelvis on by player_clips::kSlideCarry
// and grounds the bat; the turns end facing back the way they came with the pelvis where it began,
// because the match turns the model and takes over the pelvis' offset when they end. The
// non-striker's idles drift only a step or two, so that a run started from them starts from his
// ground.

#include <cmath>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/BatsmanStroke.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/Gait.h"
#include "content/clips/PlayerPoses.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace pc = player_clips;
namespace bb = player_figures::batsman_bone;

constexpr double kRunSpeed = 714.0 * 1000.0 / 65536.0;  // metres per second, as the match moves them

GaitStyle Sprint() {
    GaitStyle g;
    g.stride = 4.2;
    g.stance = 0.32;
    g.lift = 0.25;
    g.height = 0.9;
    g.bob = 0.05;
    g.lean = 14.0;
    g.apart = 0.1;
    return g;
}

// Standing at the crease after the run, bat grounded beside him (as drawn for the striker).
Pose Grounded(const glm::dvec3& at, double heading) {
    GaitFrame f;
    f.root = at + glm::dvec3(0.0, 0.88, 0.0);
    f.heading = heading;
    const glm::dquat body = Heading(heading);
    const auto foot = [&](double x, double z) {
        const glm::dvec3 p = at + body * glm::dvec3(x, 0.0, z);
        LimbGoal g = FootOnGround(p.x, p.z, heading, {});
        g.pole = g.position + body * glm::dvec3(0.0, 0.6, 1.0);
        return g;
    };
    f.leftFoot = foot(0.12, 0.15);
    f.rightFoot = foot(-0.12, -0.1);
    return Carrying(f, 18.0, 1.0);
}

bool AddRun(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    const GaitStyle g = Sprint();
    ClipBuilder clip(skeleton, BatsmanLimbs(), pc::kBatsmanRun, 60);
    const int cycleMs = static_cast<int>(std::lround(g.stride / kRunSpeed * 1000.0));
    clip.Sample(0, cycleMs, 1,
                [&](double ms) { return Carrying(GaitInPlace(g, kRunSpeed * ms / 1000.0), g.lean); });
    clip.At(cycleMs, Carrying(GaitInPlace(g, g.stride), g.lean), Ease::kLinear);
    return AddClip(content, clip, pc::kBatsmanRun, error);
}

bool AddSlide(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    // Slowing evenly from the run's speed covers kSlideCarry in 2 × carry / speed.
    const int stopMs = static_cast<int>(std::lround(2.0 * pc::kSlideCarry / kRunSpeed * 1000.0));
    const Progress slowing({{0, kRunSpeed}, {stopMs, 0.0}});
    GaitStyle g = Sprint();
    const GroundPath ahead({{0.0, 0.0}, {0.0, 40.0}});
    ClipBuilder clip(skeleton, BatsmanLimbs(), pc::kSlideIntoCompleteRun, 60);
    const int reachMs = stopMs - 450;
    clip.Sample(0, reachMs, 2, [&](double ms) {
        const double t = ms / reachMs;
        g.stride = Sprint().stride * (1.0 - 0.55 * t);
        // The bat reaches out for the crease ahead of him over the last strides.
        return Carrying(GaitAt(g, ahead, slowing.At(ms)), g.lean + 10.0 * t, t * t);
    });
    const glm::dvec3 end(0.0, 0.0, slowing.At(stopMs));
    clip.At(stopMs, Grounded(end, 0.0));
    clip.At(stopMs + 400, Grounded(end, 0.0));
    return AddClip(content, clip, pc::kSlideIntoCompleteRun, error);
}

// Slow, ground the bat, turn about and set off back: the pelvis ends over the spot it started at.
bool AddTurn(ContentSet& content, const Skeleton& skeleton, const char* name, int turnMs,
             std::string& error) {
    const GaitStyle g = Sprint();
    ClipBuilder clip(skeleton, BatsmanLimbs(), name, 60);
    clip.At(0, Carrying(GaitInPlace(g, 0.0), g.lean));
    Pose brake = Grounded({0.0, 0.0, 0.0}, 0.0);
    clip.At(turnMs / 3, brake, Ease::kOut);
    Pose half = Grounded({0.0, 0.0, 0.0}, 90.0);
    clip.At(2 * turnMs / 3, half);
    Pose round = Grounded({0.0, 0.0, 0.0}, 180.0);
    clip.At(turnMs, round);
    // Pushing off the other way.
    GaitFrame away = GaitAt(g, GroundPath({{0.0, 0.0}, {0.0, -10.0}}), 0.0);
    away.root = {0.0, g.height, 0.0};
    clip.At(turnMs + 200, Carrying(away, g.lean));
    return AddClip(content, clip, name, error);
}

// The non-striker at his end: standing, and backing up a step or two as the bowler bowls.
Pose NonStrikerAt(double forward, double stride) {
    GaitStyle walk;
    walk.stride = 1.3;
    walk.height = 0.93;
    walk.lean = 5.0;
    GaitFrame f = GaitAt(walk, GroundPath({{0.0, 0.0}, {0.0, 10.0}}), forward);
    if (stride == 0.0) {
        f.root = {0.0, 0.93, forward};
        f.leftFoot = FootOnGround(0.11, forward + 0.05, 5.0, {});
        f.leftFoot.pole = f.leftFoot.position + glm::dvec3(0.0, 0.6, 1.0);
        f.rightFoot = FootOnGround(-0.11, forward - 0.05, -5.0, {});
        f.rightFoot.pole = f.rightFoot.position + glm::dvec3(0.0, 0.6, 1.0);
    }
    return Carrying(f, walk.lean, 0.6);
}

bool AddNonStriker(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    ClipBuilder idle(skeleton, BatsmanLimbs(), pc::kNonStrikerAlert, 30);
    idle.At(0, NonStrikerAt(0.0, 0.0)).At(1500, NonStrikerAt(0.02, 0.0)).At(3000, NonStrikerAt(0.0, 0.0));
    if (!AddClip(content, idle, pc::kNonStrikerAlert, error)) return false;
    // Walking a metre down the pitch as the ball is bowled, and back.
    ClipBuilder backUp(skeleton, BatsmanLimbs(), pc::kNonStrikerBackingUp, 30);
    backUp.At(0, NonStrikerAt(0.0, 0.0));
    const Progress out({{0, 0.0}, {300, 1.2}, {900, 1.2}, {1200, 0.0}});
    backUp.Sample(200, 1240, 2, [&](double ms) { return NonStrikerAt(out.At(ms), 1.0); });
    backUp.At(1500, NonStrikerAt(out.At(1200), 0.0));
    backUp.At(2300, NonStrikerAt(out.At(1200), 0.0));
    backUp.At(3400, NonStrikerAt(0.0, 0.0));
    return AddClip(content, backUp, pc::kNonStrikerBackingUp, error);
}

bool AddRunningClips(ContentSet& content, std::string& error) {
    const Skeleton batsman = BatsmanSkeleton();
    return AddRun(content, batsman, error) && AddSlide(content, batsman, error) &&
           AddTurn(content, batsman, pc::kTurnForNextRun, 900, error) &&
           AddTurn(content, batsman, pc::kTurnToCancelRun, 700, error) &&
           AddNonStriker(content, batsman, error);
}

const ContentRegistration kRunningClips{"clips/running", &AddRunningClips};

}  // namespace
