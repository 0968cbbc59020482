// The bowlers' run-ups and deliveries, the walk back to the mark, and the jog in place that the
// wicket-keeper runs to the stumps with. A run-up is played with the bowler's model at the origin
// (two metres to the side for a left-arm bowler, who is drawn mirrored), so its pelvis carries
// world positions: from his mark, along the return crease line, into the bound, the delivery
// stride, the release with the bowling hand high over the popping crease
// (player_clips::kReleaseHand*), and a follow-through that takes him off the pitch.

#include <cmath>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/Gait.h"
#include "content/clips/PlayerPoses.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"

namespace {

namespace pc = player_clips;

// Every release time falls on a frame at this rate, so the hand is exactly there at it.
constexpr int kFps = 200;

// The body-relative place of a point given in the clip's space.
glm::dvec3 Local(const FielderShape& s, const glm::dvec3& world) {
    return glm::conjugate(Heading(s.heading)) * (world - glm::dvec3(s.pelvis.x, 0.0, s.pelvis.z));
}
glm::dvec3 LocalDirection(const FielderShape& s, const glm::dvec3& world) {
    return glm::conjugate(Heading(s.heading)) * world;
}
HandPlace WorldHand(const FielderShape& s, const glm::dvec3& at, const glm::dvec3& fingers,
                    const glm::dvec3& palm, const glm::dvec3& elbow) {
    return {Local(s, at), LocalDirection(s, fingers), LocalDirection(s, palm), Local(s, elbow)};
}

// How a style runs in and delivers.
struct Action {
    const char* clip = nullptr;
    int releaseMs = 0;
    std::vector<Progress::Speed> speeds;
    GaitStyle gait;
    double bound = 1.18;    ///< Pelvis height in the bound.
    double sideOn = -80.0;  ///< Hips' heading at the back foot's landing.
    bool legSpin = false;
};

// The bowling hand holding the ball at his chest as he runs in.
HandPlace BallAtChest(double swing) {
    HandPlace h;
    h.at = {-0.1, 1.2 + 0.05 * swing, 0.28};
    h.fingers = {0.3, 0.5, 0.8};
    h.palm = {0.6, -0.2, 0.3};
    h.elbow = {-0.5, 0.9, -0.5};
    return h;
}

bool AddRunUp(ContentSet& content, const Skeleton& skeleton, const Action& a, std::string& error) {
    const double line = pc::kReleaseHandX + 0.25;  // his hips' line down the pitch
    const double zr = pc::kReleaseHandZ - 0.35;    // hips at the release
    const int t = a.releaseMs;
    const int gather = t - 420;
    const Progress progress(a.speeds);
    const double runUp = progress.At(gather);
    const double start = zr - 1.35 - runUp;
    const GroundPath path({{line, start}, {line, zr + 20.0}});

    ClipBuilder clip(skeleton, FielderLimbs(), a.clip, kFps);
    // At his mark, then the run: a key every other frame lets the feet stay planted.
    FielderShape mark = Striding(GaitAt(a.gait, path, 0.0), a.gait);
    mark.pelvis.y = 0.95;
    // Standing on the spots where his first strides take off from.
    mark.rightFoot.position.y = mark.leftFoot.position.y;
    mark.rightHand = BallAtChest(0.0);
    mark.leftHand = HangingHand(false);
    clip.At(0, FielderPose(mark));
    const int firstStride = 400;
    clip.Sample(firstStride, gather + 20, 4, [&](double ms) {
        const GaitFrame f = GaitAt(a.gait, path, progress.At(ms));
        FielderShape s = Striding(f, a.gait);
        s.rightHand = BallAtChest(std::cos(f.phase));
        return FielderPose(s);
    });

    // The bound: off the left foot, turning side on, the front arm reaching up.
    FielderShape bound;
    bound.pelvis = {line, a.bound, zr - 0.95};
    bound.heading = 0.5 * a.sideOn;
    bound.bend = 0.0;
    bound.twist = -15.0;
    bound.lookRound = 25.0;
    bound.leftFoot = FootBeside(bound.pelvis, bound.heading, {0.1, 0.45, 0.3}, 10.0);
    bound.rightFoot = FootBeside(bound.pelvis, bound.heading, {-0.12, 0.3, -0.2});
    bound.rightHand = WorldHand(bound, {line - 0.15, 1.5 + (a.bound - 1.18), zr - 0.9}, {0.0, 0.4, 1.0},
                                {0.8, 0.0, 0.2}, {line - 0.7, 1.3, zr - 1.3});
    bound.leftHand = WorldHand(bound, {line + 0.2, 2.05, zr - 0.55}, {0.0, 1.0, 0.2}, {0.0, 0.0, 1.0},
                               {line + 0.6, 1.6, zr - 0.9});
    clip.At(t - 260, FielderPose(bound), Ease::kOut);

    // The back foot lands side on; the front arm points at the batsman.
    FielderShape back = bound;
    back.pelvis = {line, 0.96, zr - 0.72};
    back.heading = a.sideOn;
    back.twist = -10.0;
    back.lean = -8.0;
    back.lookRound = 70.0;
    back.rightFoot = Planted(line - 0.02, zr - 0.72, a.sideOn - 10.0);
    back.leftFoot = FootBeside(back.pelvis, back.heading, {0.35, 0.25, 0.1});
    back.rightHand = WorldHand(back, {line - 0.1, 1.35, zr - 1.05}, {0.0, 0.3, 1.0}, {1.0, 0.0, 0.0},
                               {line - 0.5, 1.0, zr - 1.2});
    back.leftHand = WorldHand(back, {line + 0.15, 2.0, zr - 0.15}, {0.0, 0.5, 1.0}, {-1.0, 0.0, 0.0},
                              {line + 0.5, 1.5, zr - 0.6});
    clip.At(t - 160, FielderPose(back), Ease::kIn);

    // The front foot lands; the bowling arm comes up from behind.
    FielderShape front = back;
    front.pelvis = {line - 0.05, 0.94, zr - 0.32};
    front.heading = 0.6 * a.sideOn;
    front.twist = 0.0;
    front.lean = 4.0;
    front.lookRound = 45.0;
    front.leftFoot = Planted(line - 0.12, zr + 0.28, -15.0);
    front.rightFoot = Planted(line - 0.02, zr - 0.72, a.sideOn - 10.0, 0.03);
    front.rightHand = WorldHand(front, {line + 0.05, 1.15, zr - 0.95}, {0.0, -0.6, -0.8}, {0.0, -1.0, 0.0},
                                {line - 0.4, 1.6, zr - 0.6});
    front.leftHand = WorldHand(front, {line + 0.35, 1.55, zr + 0.15}, {0.0, 0.0, 1.0}, {-1.0, 0.0, 0.0},
                               {line + 0.7, 1.3, zr - 0.2});
    clip.At(t - 70, FielderPose(front), Ease::kInOut);

    // The release: tall over the braced front leg, the arm straight up.
    FielderShape release = front;
    release.pelvis = {line - 0.1, 0.99, zr};
    release.heading = 0.2 * a.sideOn;
    release.bend = 12.0;
    release.twist = a.legSpin ? 12.0 : 5.0;
    release.lean = 14.0;
    release.lookRound = 15.0;
    release.lookDown = 5.0;
    release.rightFoot = Planted(line - 0.02, zr - 0.72, a.sideOn - 10.0, 0.09);
    release.rightHand = WorldHand(release, {pc::kReleaseHandX, pc::kReleaseHandY, pc::kReleaseHandZ},
                                  {0.0, 0.7, 0.7}, {0.0, 0.3, 1.0}, {line - 0.4, 1.7, zr - 0.6});
    release.leftHand = WorldHand(release, {line + 0.3, 1.0, zr + 0.1}, {0.0, -1.0, 0.0}, {-1.0, 0.0, 0.0},
                                 {line + 0.8, 1.2, zr - 0.3});
    release.grip = a.legSpin ? 45.0 : 10.0;
    // The arm comes over quickly: half way at the top of its arc.
    FielderShape over = release;
    over.rightHand = WorldHand(release, {line - 0.45, 1.85, zr - 0.45}, {0.0, 0.7, -0.7}, {1.0, 0.0, 0.0},
                               {line - 0.7, 1.6, zr - 0.3});
    over.pelvis = glm::mix(front.pelvis, release.pelvis, 0.5);
    over.heading = 0.5 * (front.heading + release.heading);
    clip.At(t - 35, FielderPose(over), Ease::kIn);
    clip.At(t, FielderPose(release), Ease::kLinear);

    // Follow through: the arm sweeps down past his left knee and the back leg comes through.
    FielderShape follow = release;
    follow.pelvis = {line - 0.1, 0.84, zr + 0.45};
    follow.heading = 10.0;
    follow.bend = 42.0;
    follow.twist = 25.0;
    follow.lean = 0.0;
    follow.lookRound = 0.0;
    follow.lookDown = -20.0;
    follow.rightFoot = FootBeside(follow.pelvis, follow.heading, {-0.2, 0.25, 0.0});
    follow.rightHand = WorldHand(follow, {line + 0.3, 0.6, zr + 0.85}, {0.3, -1.0, 0.3}, {-1.0, 0.0, 0.0},
                                 {line - 0.2, 1.0, zr + 1.2});
    follow.leftHand = WorldHand(follow, {line + 0.35, 0.95, zr - 0.1}, {0.0, -1.0, -0.3}, {-1.0, 0.0, 0.0},
                                {line + 0.7, 1.3, zr + 0.1});
    clip.At(t + 230, FielderPose(follow), Ease::kOut);

    // Three slowing steps away off the pitch, and stand.
    FielderShape step1 = follow;
    step1.pelvis = {line, 0.9, zr + 1.05};
    step1.heading = 20.0;
    step1.bend = 20.0;
    step1.twist = 5.0;
    step1.rightFoot = Planted(line - 0.05, zr + 1.1, 15.0);
    step1.leftFoot = FootBeside(step1.pelvis, step1.heading, {0.12, 0.15, -0.25});
    step1.rightHand = HangingHand(true, 0.5, 0.9);
    step1.leftHand = HangingHand(false, 0.5, 0.9);
    clip.At(t + 500, FielderPose(step1));
    FielderShape step2 = step1;
    step2.pelvis = {line + 0.3, 0.92, zr + 1.75};
    step2.heading = 35.0;
    step2.bend = 10.0;
    step2.leftFoot = Planted(line + 0.4, zr + 1.85, 35.0);
    step2.rightFoot = FootBeside(step2.pelvis, step2.heading, {-0.12, 0.12, -0.25});
    step2.rightHand = HangingHand(true, -0.4, 0.92);
    step2.leftHand = HangingHand(false, -0.4, 0.92);
    clip.At(t + 850, FielderPose(step2));
    FielderShape stand = step2;
    stand.pelvis = {line + 0.55, 0.95, zr + 2.15};
    stand.heading = 40.0;
    stand.bend = 5.0;
    stand.rightFoot = FootBeside(stand.pelvis, stand.heading, {-0.11, 0.0, 0.0});
    stand.leftFoot = step2.leftFoot;
    stand.rightHand = HangingHand(true);
    stand.leftHand = HangingHand(false);
    clip.At(t + 1200, FielderPose(stand));
    clip.At(t + 1500, FielderPose(stand));
    clip.Tag(clip.FrameOf(t), "release");
    return AddClip(content, clip, a.clip, error);
}

// A jog in place: the match moves him.
bool AddJog(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    GaitStyle jog;
    jog.stride = 2.4;
    jog.stance = 0.38;
    jog.lift = 0.2;
    jog.height = 0.9;
    jog.bob = 0.04;
    jog.lean = 10.0;
    jog.armSwing = 40.0;
    ClipBuilder clip(skeleton, FielderLimbs(), pc::kRunHandmade, 30);
    constexpr int kCycleMs = 400;  // 6 m/s
    clip.Sample(0, kCycleMs, 1, [&](double ms) {
        return FielderPose(Striding(GaitInPlace(jog, jog.stride * ms / kCycleMs), jog));
    });
    clip.At(kCycleMs, FielderPose(Striding(GaitInPlace(jog, jog.stride), jog)), Ease::kLinear);
    return AddClip(content, clip, pc::kRunHandmade, error);
}

// The walk back to his mark after a delivery, away from the batsman.
bool AddReturn(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    GaitStyle walk;
    walk.stride = 1.5;
    walk.height = 0.93;
    ClipBuilder clip(skeleton, FielderLimbs(), pc::kBowlerReturn, 30);
    const GroundPath path({{1.3, -8.6}, {1.2, -11.0}, {0.8, -16.5}});
    const Progress progress({{0, 0.0}, {500, 1.4}, {3500, 1.4}, {4000, 0.4}});
    clip.Sample(0, 4200 + 70, 2, [&](double ms) {
        FielderShape s = Striding(GaitAt(walk, path, progress.At(ms)), walk);
        s.lookDown = 10.0;
        return FielderPose(s);
    });
    return AddClip(content, clip, pc::kBowlerReturn, error);
}

bool AddBowlingClips(ContentSet& content, std::string& error) {
    const Skeleton fielder = FielderSkeleton();
    GaitStyle run;
    run.stride = 2.9;
    run.stance = 0.36;
    run.lift = 0.22;
    run.height = 0.91;
    run.bob = 0.04;
    run.lean = 10.0;
    run.armSwing = 40.0;
    Action fast{
        pc::kFastBowling, pc::kRunUpByStyle[0].releaseMs, {{400, 0.0}, {1500, 3.0}, {3500, 6.6}}, run};
    GaitStyle medium = run;
    medium.stride = 2.6;
    Action mediumPace{
        pc::kMediumPace, pc::kRunUpByStyle[1].releaseMs, {{400, 0.0}, {1500, 2.5}, {3300, 5.5}}, medium};
    GaitStyle spin = run;
    spin.stride = 1.9;
    spin.stance = 0.45;
    spin.lift = 0.14;
    spin.height = 0.92;
    spin.lean = 6.0;
    spin.armSwing = 32.0;
    Action leg{pc::kLegSpin,
               pc::kRunUpByStyle[2].releaseMs,
               {{400, 0.0}, {1200, 2.4}, {2300, 3.4}},
               spin,
               1.08,
               -85.0,
               true};
    Action off{
        pc::kOffSpin, pc::kRunUpByStyle[3].releaseMs, {{400, 0.0}, {1200, 2.4}, {2300, 3.4}}, spin, 1.06,
        -75.0};
    for (const Action& a : {fast, mediumPace, leg, off}) {
        if (!AddRunUp(content, fielder, a, error)) return false;
    }
    return AddJog(content, fielder, error) && AddReturn(content, fielder, error);
}

const ContentRegistration kBowlingClips{"clips/bowling", &AddBowlingClips};

}  // namespace
