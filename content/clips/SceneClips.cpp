// The players' clips of the cut scenes. Every actor of a scene stands at the origin unturned, so
// these clips carry where he is on the ground: the marks the camera paths film
// (game/shell/assets/SceneMarks.h). A scene lasts as long as its clip or its camera path; the
// looping ones repeat.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/BatsmanStroke.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/Gait.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SceneMarks.h"

namespace {

namespace pc = player_clips;
namespace sm = scene_marks;
namespace bb = player_figures::batsman_bone;
namespace fb = player_figures::fielder_bone;

constexpr double kPi = 3.14159265358979323846;

glm::dvec2 Flat(const sm::Place& p) { return {p[0], p[2]}; }
glm::dvec3 Ground(const glm::dvec2& p) { return {p.x, 0.0, p.y}; }
double HeadingTo(const glm::dvec2& from, const glm::dvec2& to) {
    return std::atan2(to.x - from.x, to.y - from.y) * 180.0 / kPi;
}

GaitStyle Walk() {
    GaitStyle g;
    g.stride = 1.5;
    g.height = 0.93;
    return g;
}

GaitStyle Jog() {
    GaitStyle g;
    g.stride = 2.8;
    g.stance = 0.4;
    g.lift = 0.16;
    g.height = 0.91;
    g.bob = 0.035;
    g.lean = 8.0;
    g.armSwing = 35.0;
    return g;
}

// A batsman standing easy with his bat, in his own space (facing -x, as at the crease), then placed.
Pose BatsmanStanding(const glm::dvec2& at, double heading, double lookRound = 0.0) {
    Stroke s;
    s.pelvis = {0.06, 0.94, 0.0};
    s.heading = -90.0;
    s.bend = 6.0;
    s.frontFoot = {0.0, 0.0, 0.14};
    s.frontToes = -80.0;
    s.backFoot = {0.04, 0.0, -0.14};
    s.backToes = -100.0;
    s.lookRound = lookRound;
    s.lookDown = 0.0;
    s.grip = {-0.2, 0.95, 0.05};
    s.toeward = {-0.25, -1.0, 0.1};
    s.face = {-0.2, 0.0, 1.0};
    s.bottomElbow = {0.1, -0.3, -0.6};
    s.topElbow = {0.3, 0.1, 0.6};
    // Facing -x in his own space: turned by heading + 90 he faces `heading`.
    return Transformed(StrokePose(s), heading + 90.0, Ground(at));
}

// A standing pose moved to stand on the feet of a gait frame: a foot in the air comes straight
// down where it is, one on the ground stays there. The feet are the batsman's unless named.
Pose SettledOn(Pose standing, const GaitFrame& last, int leftFoot = bb::kLeftFoot,
               int rightFoot = bb::kRightFoot) {
    LimbGoal& left = standing.goals[leftFoot];
    LimbGoal& right = standing.goals[rightFoot];
    const glm::dvec3 before = 0.5 * (left.position + right.position);
    const auto settle = [](LimbGoal& goal, const LimbGoal& from) {
        const glm::dvec3 move(from.position.x - goal.position.x, 0.0, from.position.z - goal.position.z);
        goal.position += move;
        goal.pole += move;
    };
    settle(left, last.leftFoot);
    settle(right, last.rightFoot);
    const glm::dvec3 shift = 0.5 * (left.position + right.position) - before;
    standing.root += shift;
    if (standing.prop) standing.prop->position += shift;
    for (glm::dvec3& pole : standing.propPoles)
        pole += shift;
    return standing;
}

// Both arms up with the bat raised over his head.
Pose BatsmanBatAloft(const glm::dvec2& at, double heading, double jump = 0.0) {
    Stroke s;
    s.pelvis = {0.06, 0.95 + jump, 0.0};
    s.heading = -90.0;
    s.bend = -4.0;
    s.frontFoot = {0.0, jump * 0.8, 0.14};
    s.frontToes = -80.0;
    s.backFoot = {0.04, jump * 0.8, -0.14};
    s.backToes = -100.0;
    s.lookRound = 0.0;
    s.lookDown = -20.0;
    s.grip = {0.0, 1.95 + jump, 0.05};
    s.toeward = {-0.3, 1.0, 0.2};
    s.face = {-1.0, 0.0, 0.0};
    s.bottomElbow = {0.1, -0.3, -0.4};
    s.topElbow = {0.1, -0.3, 0.4};
    return Transformed(StrokePose(s), heading + 90.0, Ground(at));
}

// A batsman along a path, jogging or walking by `progress`, the bat carried (lower when `downcast`).
void BatsmanAlong(ClipBuilder& clip, const GaitStyle& g, const GroundPath& path, const Progress& progress,
                  int fromMs, int toMs, bool downcast = false, int everyFrames = 2) {
    clip.Sample(fromMs, toMs, everyFrames, [&](double ms) {
        Pose p = Carrying(GaitAt(g, path, progress.At(ms - fromMs)), g.lean, downcast ? 0.5 : 0.2);
        if (downcast) p.Turn(bb::kHead, 25.0, 0.0, 0.0);
        return p;
    });
}

double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

// A batsman running with his bat carried (lowered by `batDown`), reaching it out by `ground` (0..1)
// until its toe rests on `toe`, the blade pointing down ahead of him.
Pose GroundingBat(const GaitFrame& f, double bend, double batDown, double ground, const glm::dvec3& toe) {
    Stroke s;
    s.pelvis = f.root;
    s.heading = f.heading;
    s.bend = bend;
    s.twist = 8.0 * std::cos(f.phase) * (1.0 - ground);
    s.lookRound = 0.0;
    s.lookDown = 5.0 + 25.0 * ground;
    const glm::dquat body = Heading(f.heading);
    const glm::dvec3 feet(f.root.x, 0.0, f.root.z);
    const double swing = 0.06 * std::cos(f.phase) * (1.0 - ground);
    const glm::dvec3 carriedGrip =
        feet + body * glm::dvec3(-0.12, f.root.y + 0.08 - 0.18 * batDown, 0.3 + swing);
    const glm::dvec3 carriedDown = body * glm::normalize(glm::dvec3(0.35, -0.45 - 0.5 * batDown, 1.0));
    const glm::dvec3 groundedDown = body * glm::normalize(glm::dvec3(0.0, -0.85, 0.5));
    const glm::dvec3 groundedGrip =
        toe - groundedDown * (bat_size::kBottomHandHeight + bat_size::kBladeLength);
    s.grip = glm::mix(carriedGrip, groundedGrip, ground);
    s.toeward = glm::normalize(glm::mix(carriedDown, groundedDown, ground));
    s.face = body * glm::dvec3(1.0, 0.0, 0.0);
    s.bottomElbow = body * glm::dvec3(-0.4, -0.2, -0.6);
    s.topElbow = body * glm::dvec3(0.4, 0.0, -0.6);
    Pose p = StrokePose(s);
    p.goals[bb::kLeftFoot] = f.leftFoot;
    p.goals[bb::kRightFoot] = f.rightFoot;
    return p;
}

// A fielder's standing pose on the feet a walk left him on.
Pose FielderSettledOn(const FielderShape& standing, const GaitFrame& last) {
    return SettledOn(FielderPose(standing), last, fb::kLeftFoot, fb::kRightFoot);
}

// From a standing start to a stop: `length` covered by `durationMs`, the speed rising evenly over
// the first `rampMs` and falling to nothing over the last.
Progress Arriving(double length, int durationMs, int rampMs) {
    const double v = length / ((durationMs - rampMs) / 1000.0);
    return Progress({{0, 0.0}, {rampMs, v}, {durationMs - rampMs, v}, {durationMs, 0.0}});
}

// The length nearest `length` at whose end a gait has one foot planted under the body and the
// other swinging past it, so that a figure stopping there stands with his feet side by side
// rather than held in mid-stride.
double FeetTogetherLength(const GaitStyle& g, double length) {
    const double step = 0.5 * g.stride;
    const double first = 0.5 * g.stance * g.stride;
    return first + std::max(0.0, std::round((length - first) / step)) * step;
}

// A fielder along a path.
void FielderAlong(ClipBuilder& clip, const GaitStyle& g, const GroundPath& path, const Progress& progress,
                  int fromMs, int toMs) {
    clip.Sample(fromMs, toMs, 2, [&](double ms) {
        return FielderPose(Striding(GaitAt(g, path, progress.At(ms - fromMs)), g));
    });
}

bool AddWalksAtTheCrease(ContentSet& content, const Skeleton& batsman, std::string& error) {
    const glm::dvec2 gate = Flat(sm::kPavilionGate);
    const glm::dvec2 striker = Flat(sm::kStriker);
    const glm::dvec2 nonStriker = Flat(sm::kNonStriker);
    const glm::dvec2 outfield(34.0, 12.0);
    // The openers walk the last stretch to their creases, from the side of the gate, and turn to
    // face down the pitch. The tracking views stand a few metres from where the walk begins, so it
    // stays short.
    struct WalkIn {
        const char* clip;
        glm::dvec2 to;
        double facing;
    };
    for (const WalkIn& w :
         {WalkIn{pc::kWalkToPitch, striker, 180.0}, WalkIn{pc::kWalkToPitchPartner, nonStriker, 0.0}}) {
        const glm::dvec2 towardsGate = glm::normalize(outfield - w.to);
        const glm::dvec2 approach = w.to + towardsGate * 1.2;
        const glm::dvec2 from = approach + towardsGate * sm::kWalkInMetres;
        const GaitStyle g = Walk();
        // He stops where his feet come side by side nearest the approach, rather than in
        // mid-stride; a stop beyond it carries the path on towards the crease.
        const double run = FeetTogetherLength(g, sm::kWalkInMetres);
        const glm::dvec2 stop = from - towardsGate * run;
        const GroundPath path({from, stop});
        const int paceMs = sm::kWalkInPaceMs;
        const Progress unitPace({{0, 0.0}, {600, 1.0}, {paceMs - 600, 1.0}, {paceMs, 0.0}});
        const double speed = run / unitPace.At(paceMs);
        const Progress pace({{0, 0.0}, {600, speed}, {paceMs - 600, speed}, {paceMs, 0.0}});
        ClipBuilder clip(batsman, BatsmanLimbs(), w.clip, 60);
        BatsmanAlong(clip, g, path, pace, 0, paceMs, false, 1);
        // He stops on his feet as the walk left them and turns to face down the pitch.
        const GaitFrame last = GaitAt(g, path, pace.At(paceMs));
        // Turning on the spot by way of a pose half way round, so that the bat turns with him.
        const double turn = std::remainder(w.facing - last.heading, 360.0);
        clip.At(paceMs + 400, SettledOn(BatsmanStanding(w.to, last.heading + 0.5 * turn), last));
        clip.At(paceMs + 800, SettledOn(BatsmanStanding(w.to, w.facing), last));
        clip.At(paceMs + 1400, SettledOn(BatsmanStanding(w.to, w.facing, 30.0), last));
        if (!AddClip(content, clip, w.clip, error)) return false;
    }
    // The dismissed batsman walks off towards the gate, head down.
    {
        const glm::dvec2 toGate = glm::normalize(gate - striker);
        const GroundPath path({striker, striker + toGate * 30.0});
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kWalkToPavilion, 30);
        BatsmanAlong(clip, Walk(), path, Steady(sm::kWalkOffMetres, sm::kWalkOffPaceMs, sm::kWalkOffRampMs),
                     0, sm::kWalkOffClipMs, true);
        if (!AddClip(content, clip, pc::kWalkToPavilion, error)) return false;
    }
    // The milestone: the bat raised to the pavilion, turning to the crowd, and lowered.
    {
        const double toGate = HeadingTo(striker, gate);
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kReachingMilestone, 30);
        clip.At(0, BatsmanStanding(striker, 180.0))
            .At(900, BatsmanBatAloft(striker, toGate))
            .At(2200, BatsmanBatAloft(striker, toGate - 40.0))
            .At(3500, BatsmanBatAloft(striker, toGate + 30.0))
            .At(4400, BatsmanStanding(striker, toGate))
            .At(5000, BatsmanStanding(striker, toGate));
        if (!AddClip(content, clip, pc::kReachingMilestone, error)) return false;
    }
    // The run-out under review: running in to the striker's crease and stretching for it, the bat
    // grounded just short of the line as the keeper breaks the wicket (pc::kRunOutGroundedFromMs to
    // pc::kRunOutGroundedToMs), the toe sliding on a little as he comes to a stop.
    {
        const double x = 0.4;
        const double crease = match_models::kStrikerStumps[2] - pc::kCreaseBeforeStumps;
        const double toeFirstDown = crease - pc::kRunOutBatShort - 0.04;
        const double toeLast = crease - pc::kRunOutBatShort + 0.04;
        constexpr double kRun = 714.0 * 1000.0 / 65536.0;
        constexpr int kStopMs = 640;
        constexpr int kGroundedMs = pc::kRunOutGroundedFromMs - 20;
        const Progress slowing({{0, kRun}, {250, 0.7 * kRun}, {kGroundedMs, 1.2}, {kStopMs, 0.0}});
        // He stops a stretch behind where the toe comes to rest.
        const double stopZ = toeLast - 0.8;
        const double startZ = stopZ - slowing.At(kStopMs);
        const GroundPath path({{x, startZ}, {x, startZ + 20.0}});
        GaitStyle g = Jog();
        g.stride = 4.2;
        g.lean = 16.0;
        const auto stretching = [&](double ms) {
            const auto ramp = [ms](double fromMs, double toMs) {
                return SmoothStep(std::clamp((ms - fromMs) / (toMs - fromMs), 0.0, 1.0));
            };
            // Down into the stretch, and, once the review has seen it, back up off the ground.
            const double down = ramp(320.0, kGroundedMs);
            const double ground = down * (1.0 - ramp(1050.0, 1400.0));
            const double bend = ramp(250.0, 450.0) * (1.0 - ramp(1250.0, 1580.0));
            const double slide = std::clamp((ms - kGroundedMs) / (kStopMs - kGroundedMs), 0.0, 1.0);
            GaitFrame f = GaitAt(g, path, slowing.At(std::min(ms, double{kStopMs})));
            f.root.y -= 0.2 * ground;
            // Both feet come down as he stretches: the front one under him, the back one behind.
            const double planted = std::min(f.leftFoot.position.y, f.rightFoot.position.y);
            for (LimbGoal* foot : {&f.leftFoot, &f.rightFoot}) {
                foot->position.y += (planted - foot->position.y) * down;
            }
            const glm::dvec3 toe(x + 0.05, 0.02, toeFirstDown + (toeLast - toeFirstDown) * slide);
            return GroundingBat(f, g.lean + 10.0 + 50.0 * bend, std::min(1.0, ms / 250.0), ground, toe);
        };
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kBatsmanRunOutStumping, 60);
        clip.Sample(0, 1600, 2, stretching);
        clip.At(1600, stretching(1600));
        if (!AddClip(content, clip, pc::kBatsmanRunOutStumping, error)) return false;
    }
    return true;
}

// Celebrating: `kind` 0 a jump with both arms up, 1 a fist pumped, 2 clapping over his head.
FielderShape Cheering(const glm::dvec2& at, double heading, int kind, double beat) {
    FielderShape s;
    s.pelvis = {0.0, 0.94, 0.0};
    s.leftFoot = Planted(0.13, 0.0, 8.0);
    s.rightFoot = Planted(-0.13, 0.0, -8.0);
    s.rightHand = HangingHand(true);
    s.leftHand = HangingHand(false);
    s.lookDown = -15.0;
    if (kind == 0) {
        const double up = beat > 0.5 ? 0.3 : 0.0;
        s.pelvis.y += up;
        s.leftFoot = Planted(0.13, 0.0, 8.0, up * 0.9);
        s.rightFoot = Planted(-0.13, 0.0, -8.0, up * 0.9);
        s.rightHand = {{-0.25, 2.0 + up, 0.1}, {-0.1, 1.0, 0.0}, {0.0, 0.0, 1.0}, {-0.6, 1.6, -0.1}};
        s.leftHand = {{0.25, 2.0 + up, 0.1}, {0.1, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.6, 1.6, -0.1}};
    } else if (kind == 1) {
        s.bend = 10.0 * beat;
        s.rightHand = {{-0.25, 1.2 + 0.4 * beat, 0.25}, {0.0, 1.0, 0.2}, {1.0, 0.0, 0.0}, {-0.5, 0.9, -0.3}};
        s.grip = 70.0;
    } else {
        const double apart = 0.05 + 0.15 * beat;
        s.rightHand = {{-apart, 1.9, 0.2}, {0.0, 1.0, 0.1}, {1.0, 0.0, 0.0}, {-0.6, 1.5, -0.1}};
        s.leftHand = {{apart, 1.9, 0.2}, {0.0, 1.0, 0.1}, {-1.0, 0.0, 0.0}, {0.6, 1.5, -0.1}};
    }
    return Moved(s, heading, Ground(at));
}

// Standing round the drinks box: drinking from a bottle (`sip` 1) or talking.
FielderShape AtTea(const glm::dvec2& at, double heading, double sip, double talk) {
    FielderShape s;
    s.pelvis = {0.0, 0.94, 0.0};
    s.leftFoot = Planted(0.13, 0.0, 12.0);
    s.rightFoot = Planted(-0.12, -0.05, -15.0);
    s.lookRound = 25.0 * talk;
    s.lookDown = -10.0 * sip;
    s.rightHand = HandPlace{glm::mix(glm::dvec3(-0.2, 1.05, 0.25), glm::dvec3(-0.06, 1.5, 0.14), sip),
                            {0.2, 0.9, 0.2},
                            {1.0, 0.0, 0.0},
                            {-0.5, 1.1, 0.0}};
    s.leftHand = {{0.22, 0.95, 0.05}, {0.0, -1.0, 0.2}, {-1.0, 0.0, 0.0}, {0.6, 1.0, -0.6}};
    s.grip = 40.0;
    return Moved(s, heading, Ground(at));
}

bool AddShapeLoop(ContentSet& content, const Skeleton& fielder, const char* name,
                  const std::vector<ShapeKey>& keys, std::string& error) {
    ClipBuilder clip(fielder, FielderLimbs(), name, 30);
    for (const ShapeKey& k : keys)
        clip.At(k.ms, FielderPose(k.shape), k.ease);
    return AddClip(content, clip, name, error);
}

bool AddGroupWalks(ContentSet& content, const Skeleton& batsman, const Skeleton& fielder,
                   std::string& error) {
    const glm::dvec2 gate = Flat(sm::kPavilionGate);
    const glm::dvec2 middle = Flat(sm::kPitchMiddle);
    const glm::dvec2 in = glm::normalize(middle - gate);
    const glm::dvec2 across(in.y, -in.x);
    // The day's entry: out through the gate in a loose group, for the camera's ten seconds, and on
    // at the same pace for a while after, so that the looping walks do not start again in the
    // tunnel while the camera holds its last shot.
    constexpr int kEntryMs = 10000 * 6 / 5;
    const double entryWalk = 13.0 * 6 / 5;
    for (std::size_t i = 0; i < pc::kEntryFielders.size(); ++i) {
        // Two abreast.
        const std::size_t rank = i / 2;
        const double row = static_cast<double>(rank);
        const double side = (i % 2 == 0 ? 1.0 : -1.0) * (0.8 + 0.3 * static_cast<double>(i));
        const glm::dvec2 start = gate - in * (2.0 + 1.6 * row) + across * side;
        ClipBuilder clip(fielder, FielderLimbs(), pc::kEntryFielders[i], 30);
        FielderAlong(clip, Walk(), GroundPath({start, start + in * 30.0}), Steady(entryWalk, kEntryMs), 0,
                     kEntryMs + 70);
        if (!AddClip(content, clip, pc::kEntryFielders[i], error)) return false;
    }
    for (std::size_t i = 0; i < pc::kEntryBatsmen.size(); ++i) {
        const glm::dvec2 start = gate - in * 7.0 + across * (i == 0 ? 1.2 : -1.2);
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kEntryBatsmen[i], 30);
        BatsmanAlong(clip, Walk(), GroundPath({start, start + in * 30.0}), Steady(entryWalk, kEntryMs), 0,
                     kEntryMs + 70);
        if (!AddClip(content, clip, pc::kEntryBatsmen[i], error)) return false;
    }
    // Walking off at a break: from round the pitch towards the gate.
    constexpr int kEndMs = pc::kEndSceneMs + 500;
    const double endWalk = 10.0;
    const glm::dvec2 starts[] = {{-3.0, 4.0}, {4.0, -6.0}, {-5.0, -4.0}, {6.0, 3.0}, {1.0, -10.0}};
    for (std::size_t i = 0; i < pc::kEndFielders.size(); ++i) {
        const glm::dvec2 dir = glm::normalize(gate - starts[i]);
        ClipBuilder clip(fielder, FielderLimbs(), pc::kEndFielders[i], 30);
        FielderAlong(clip, Walk(), GroundPath({starts[i], starts[i] + dir * 30.0}), Steady(endWalk, kEndMs),
                     0, kEndMs + 70);
        if (!AddClip(content, clip, pc::kEndFielders[i], error)) return false;
    }
    const glm::dvec2 batsmenFrom[] = {Flat(sm::kStriker) + glm::dvec2(1.0, -2.0),
                                      Flat(sm::kNonStriker) + glm::dvec2(2.0, 2.0)};
    for (std::size_t i = 0; i < pc::kEndBatsmen.size(); ++i) {
        const glm::dvec2 dir = glm::normalize(gate - batsmenFrom[i]);
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kEndBatsmen[i], 30);
        BatsmanAlong(clip, Walk(), GroundPath({batsmenFrom[i], batsmenFrom[i] + dir * 30.0}),
                     Steady(endWalk, kEndMs), 0, kEndMs + 70);
        if (!AddClip(content, clip, pc::kEndBatsmen[i], error)) return false;
    }
    return true;
}

bool AddTea(ContentSet& content, const Skeleton& batsman, const Skeleton& fielder, std::string& error) {
    const glm::dvec2 box{match_models::kDrinksBoxSpot[0], match_models::kDrinksBoxSpot[2]};
    constexpr int kLoopMs = pc::kTeaSceneMs;
    // Round the box, each facing it, drinking and talking in turn.
    for (std::size_t i = 0; i < pc::kTeaFielders.size(); ++i) {
        const double angle =
            2.0 * kPi * static_cast<double>(i) / static_cast<double>(pc::kTeaFielders.size());
        const glm::dvec2 at = box + glm::dvec2(std::sin(angle), std::cos(angle)) * 1.4;
        const double heading = HeadingTo(at, box);
        std::vector<ShapeKey> keys;
        if (i == 0) {
            // The drinks boy walks in with the tray and stands by the box.
            const double walk = FeetTogetherLength(Walk(), 6.0);
            const glm::dvec2 from = at + glm::normalize(at - box) * walk;
            const GroundPath path({from, at});
            const Progress pace = Arriving(walk, 4500, 600);
            ClipBuilder clip(fielder, FielderLimbs(), pc::kTeaFielders[i], 30);
            FielderAlong(clip, Walk(), path, pace, 0, 4500);
            const GaitFrame last = GaitAt(Walk(), path, pace.At(4500));
            clip.At(5200, FielderSettledOn(AtTea(at, heading, 0.0, 0.5), last));
            clip.At(kLoopMs, FielderSettledOn(AtTea(at, heading, 0.0, -0.5), last));
            if (!AddClip(content, clip, pc::kTeaFielders[i], error)) return false;
            continue;
        }
        const double sipAt = static_cast<double>(i % 3) / 3.0;
        const int sipMs = static_cast<int>(kLoopMs * (0.2 + 0.5 * sipAt));
        keys.push_back({0, AtTea(at, heading, 0.0, 0.3)});
        keys.push_back({sipMs, AtTea(at, heading, 0.0, -0.4)});
        keys.push_back({sipMs + 600, AtTea(at, heading, 1.0, 0.0)});
        keys.push_back({sipMs + 1800, AtTea(at, heading, 1.0, 0.0)});
        keys.push_back({sipMs + 2500, AtTea(at, heading, 0.0, 0.6)});
        keys.push_back({kLoopMs, AtTea(at, heading, 0.0, 0.3)});
        if (!AddShapeLoop(content, fielder, pc::kTeaFielders[i], keys, error)) return false;
    }
    // The batsmen lean on their bats by the box and talk.
    const char* batsmen[] = {pc::kTeaBatsman, pc::kTeaBatsmanPartner};
    for (std::size_t i = 0; i < 2; ++i) {
        const glm::dvec2 at = box + glm::dvec2(i == 0 ? -2.4 : -2.2, i == 0 ? 0.6 : -0.8);
        const double heading = HeadingTo(at, box);
        ClipBuilder clip(batsman, BatsmanLimbs(), batsmen[i], 30);
        clip.At(0, BatsmanStanding(at, heading, 20.0))
            .At(2500, BatsmanStanding(at, heading, -25.0))
            .At(5000, BatsmanStanding(at, heading, 35.0))
            .At(kLoopMs, BatsmanStanding(at, heading, 20.0));
        if (!AddClip(content, clip, batsmen[i], error)) return false;
    }
    return true;
}

bool AddWins(ContentSet& content, const Skeleton& batsman, const Skeleton& fielder, std::string& error) {
    const glm::dvec2 middle = Flat(sm::kPitchMiddle);
    constexpr int kLoopMs = 2400;
    // The batting side's win: the two batsmen leap with their bats raised, facing each other.
    for (std::size_t i = 0; i < pc::kBatsmanWinBatsmen.size(); ++i) {
        const glm::dvec2 at = middle + glm::dvec2(i == 0 ? 0.8 : -0.8, 0.5);
        const double heading = HeadingTo(at, middle + glm::dvec2(0.0, 0.5));
        const int shift = i == 0 ? 0 : 300;
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kBatsmanWinBatsmen[i], 30);
        clip.At(0, BatsmanBatAloft(at, heading))
            .At(300 + shift, BatsmanBatAloft(at, heading, 0.25), Ease::kOut)
            .At(700 + shift, BatsmanBatAloft(at, heading), Ease::kIn)
            .At(1500 + shift, BatsmanBatAloft(at, heading + 25.0))
            .At(kLoopMs + 600, BatsmanBatAloft(at, heading));
        if (!AddClip(content, clip, pc::kBatsmanWinBatsmen[i], error)) return false;
    }
    // Their team-mates run in from the boundary side and cheer round them.
    for (std::size_t i = 0; i < pc::kBatsmanWinTeammates.size(); ++i) {
        const double angle = kPi * (0.15 + 0.25 * static_cast<double>(i));
        const glm::dvec2 at = middle + glm::dvec2(std::cos(angle), std::sin(angle) - 0.3) * 2.6;
        const double run = FeetTogetherLength(Jog(), 9.0);
        const glm::dvec2 from = at + glm::normalize(at - middle) * run;
        const double heading = HeadingTo(at, middle);
        const GroundPath path({from, at});
        const Progress pace = Arriving(run, 2200, 400);
        ClipBuilder clip(fielder, FielderLimbs(), pc::kBatsmanWinTeammates[i], 30);
        FielderAlong(clip, Jog(), path, pace, 0, 2200);
        const GaitFrame last = GaitAt(Jog(), path, pace.At(2200));
        const int kind = static_cast<int>(i % 3);
        for (int beat = 0; beat < 6; ++beat) {
            clip.At(2800 + beat * 500,
                    FielderSettledOn(Cheering(at, heading, kind, beat % 2 == 0 ? 0.0 : 1.0), last));
        }
        if (!AddClip(content, clip, pc::kBatsmanWinTeammates[i], error)) return false;
    }
    // The fielding side's win: six fielders cheer in a ring at the middle, the batsmen walk off.
    for (std::size_t i = 0; i < pc::kBowlerWinFielders.size(); ++i) {
        const double angle = 2.0 * kPi * static_cast<double>(i) / 6.0;
        const glm::dvec2 at = middle + glm::dvec2(std::sin(angle), std::cos(angle)) * 1.6;
        const double heading = HeadingTo(at, middle);
        const int kind = static_cast<int>(i % 3);
        const int shift = static_cast<int>(i) * 120;
        std::vector<ShapeKey> keys;
        keys.push_back({0, Cheering(at, heading, kind, 0.0)});
        for (int beat = 1; beat <= 4; ++beat)
            keys.push_back({shift + beat * 500, Cheering(at, heading, kind, beat % 2 == 1 ? 1.0 : 0.0)});
        keys.push_back({shift + 2600, Cheering(at, heading, kind, 0.0)});
        if (!AddShapeLoop(content, fielder, pc::kBowlerWinFielders[i], keys, error)) return false;
    }
    const glm::dvec2 gate = Flat(sm::kPavilionGate);
    for (std::size_t i = 0; i < pc::kBowlerWinBatsmen.size(); ++i) {
        const glm::dvec2 from = middle + glm::dvec2(i == 0 ? 3.0 : 2.0, i == 0 ? 3.0 : 1.5);
        const GroundPath path({from, from + glm::normalize(gate - from) * 30.0});
        ClipBuilder clip(batsman, BatsmanLimbs(), pc::kBowlerWinBatsmen[i], 30);
        BatsmanAlong(clip, Walk(), path, Steady(12.0, 9000), 0, 9070, true);
        if (!AddClip(content, clip, pc::kBowlerWinBatsmen[i], error)) return false;
    }
    return true;
}

bool AddSceneClips(ContentSet& content, std::string& error) {
    const Skeleton batsman = BatsmanSkeleton();
    const Skeleton fielder = FielderSkeleton();
    return AddWalksAtTheCrease(content, batsman, error) && AddGroupWalks(content, batsman, fielder, error) &&
           AddTea(content, batsman, fielder, error) && AddWins(content, batsman, fielder, error);
}

const ContentRegistration kSceneClips{"clips/scenes", &AddSceneClips};

}  // namespace
