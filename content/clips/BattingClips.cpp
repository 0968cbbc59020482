// The striker's stances and shots. Each shot lifts the bat from the stance, brings the blade down
// into the line the ball passes on once the side-step has put it to his off side
// (player_clips::kShotReaches), keeps it there from kShotBladeReadyMs while it moves through the
// stroke, follows through and settles. A shot played at full balls has its blade down by the ground
// in front of him by then, where a full ball comes off the pitch, and lifts it through the line to the
// height of a short ball later in the stroke. The match draws the striker's bat half as long again,
// so every blade here is held high enough for that longer bat to stay out of the ground.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/BatsmanStroke.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"

namespace {

namespace pc = player_clips;

struct StrokeKey {
    int ms = 0;
    Stroke stroke;
    Ease ease = Ease::kInOut;
};

bool AddStrokes(ContentSet& content, const Skeleton& skeleton, const char* name,
                std::initializer_list<StrokeKey> keys, std::string& error) {
    // A hundred and twenty frames a second: between frames the engine turns each bone on its own,
    // and the downswing is fast enough for the top hand to drift off the handle at fewer.
    ClipBuilder clip(skeleton, BatsmanLimbs(), name, 120);
    for (const StrokeKey& k : keys)
        clip.At(k.ms, StrokePose(k.stroke), k.ease);
    return AddClip(content, clip, name, error);
}

// The stance facing the bowler: knees flexed, the bat already lifted behind him with its toe up
// towards the wicket-keeper, so that a ball at the stumps has a clear way past it.
Stroke Ready(double bounce = 0.0, double lift = 0.0) {
    Stroke s;
    s.pelvis = {0.08, 0.86 - bounce, 0.0};
    s.grip = {0.06, 1.16 - bounce + lift, -0.1};
    s.toeward = {0.3, 0.8, -0.5};
    s.face = {-1.0, 0.0, -0.2};
    return s;
}

// Standing easy at the crease between deliveries, the bat held in front of him, toe off the ground.
Stroke AtEase(double sway = 0.0) {
    Stroke s;
    s.pelvis = {0.06 + 0.01 * sway, 0.93, 0.0};
    s.heading = -80.0;
    s.bend = 10.0;
    s.twist = 10.0;
    s.frontFoot = {0.0, 0.0, 0.2};
    s.frontToes = -70.0;
    s.backFoot = {0.06, 0.0, -0.17};
    s.backToes = -100.0;
    s.lookRound = 50.0 + 10.0 * sway;
    s.lookDown = 5.0;
    s.grip = {-0.22, 0.98, 0.05};
    s.toeward = {-0.45, -1.0, 0.1};
    s.face = {-0.2, 0.0, 1.0};
    s.bottomElbow = {0.1, -0.3, -0.6};
    s.topElbow = {0.3, 0.1, 0.6};
    return s;
}

// After the stroke: upright, turned to watch the ball go, the bat lowered at his side.
Stroke Watching(double turn = 0.0) {
    Stroke s = AtEase();
    s.heading = -60.0 + turn;
    s.twist = 20.0;
    s.lookRound = 40.0;
    s.frontFoot = {-0.05, 0.0, 0.25};
    s.frontToes = -50.0 + turn;
    return s;
}

bool AddStances(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    // A small bounce in the knees and a waggle of the lifted bat.
    if (!AddStrokes(content, skeleton, pc::kBatsmanAlert,
                    {{0, Ready()},
                     {330, Ready(0.01, 0.03)},
                     {700, Ready(0.02, 0.0)},
                     {1000, Ready(0.01, 0.03)},
                     {1400, Ready()}},
                    error))
        return false;
    if (!AddStrokes(content, skeleton, pc::kBatsmanAlertRelaxed,
                    {{0, AtEase()}, {800, AtEase(1.0)}, {1600, AtEase(-1.0)}, {2400, AtEase()}}, error))
        return false;
    if (!AddStrokes(content, skeleton, pc::kBatsmanAlertAfterShot,
                    {{0, Watching()}, {900, Watching(-15.0)}, {1800, Watching(10.0)}, {2600, Watching()}},
                    error))
        return false;
    if (!AddStrokes(content, skeleton, pc::kBatsmanAlertRelaxedToReady,
                    {{0, AtEase()}, {450, Ready(0.02, 0.05)}, {800, Ready()}}, error))
        return false;
    if (!AddStrokes(content, skeleton, pc::kBatsmanAlertAfterShotToRelaxed,
                    {{0, Watching()}, {700, AtEase()}}, error))
        return false;
    return true;
}

}  // namespace

namespace {

// Into the shot: the bat lifted higher and further back as the front foot starts to move.
Stroke Backlift(const Stroke& ready, const glm::dvec3& frontFootTo) {
    Stroke s = ready;
    s.pelvis += glm::dvec3(-0.02, -0.02, 0.05);
    s.grip = {0.04, 1.3, -0.22};
    s.toeward = {0.2, 0.85, -0.5};
    s.frontFoot = glm::mix(ready.frontFoot, frontFootTo, 0.35) + glm::dvec3(0.0, 0.08, 0.0);
    s.twist = -8.0;
    return s;
}

// A drive: the front foot down the pitch and across, the blade swung down in the vertical plane of
// the ball's line `x` (negative, to the off side) with the face towards `faceTo`. A full ball comes
// off the pitch just in front of him, low and early in the stroke; a short one comes later and chest
// high. So the blade comes down quickly, its toe by the ground at `meetZ` in front of him, and then
// rises through the line, its toe going on towards the bowler, until the shoulder of the blade is at
// the height of a short ball.
struct Drive {
    double line = -0.76;
    /// The line the blade comes down on while a full ball may come: one that arrives early in the
    /// stroke is still close to his pads, the side-step having had little time to take him across.
    /// The blade moves out to `line` as the stroke goes on; by default it keeps to `line`.
    std::optional<double> fullLine;
    double meetZ = 0.55;
    /// How far the shoulder of the blade rises through the stroke.
    double rise = 0.42;
    /// Kept inside the ball's line, behind the blade: a pad in the ball's way would take it first.
    glm::dvec3 frontFoot{-0.05, 0.0, 0.4};
    double frontToes = -55.0;
    glm::dvec3 faceTo{0.0, 0.0, 1.0};
    /// A block or a glance has no follow-through: the blade stays down where it met the ball,
    /// turned this way (out of the face) as it ends.
    bool followThrough = true;
    glm::dvec3 faceAtEnd{0.0, 0.0, 1.0};
};

// The blade from its shoulder towards its toe; the bottom hand holds the handle above the shoulder.
void HoldBlade(Stroke& s, const glm::dvec3& shoulder, const glm::dvec3& toe) {
    s.toeward = glm::normalize(toe - shoulder);
    s.grip = shoulder - s.toeward * bat_size::kBottomHandHeight;
}

// How far the shoulder of the blade has risen (of its whole rise) `through` the contact: little while
// a full ball may still come, then quickly to the height of a bouncer.
double BladeRise(double through) {
    constexpr double kFullBallsUntil = 0.28;
    constexpr double kBouncersFrom = 0.51;
    if (through < kFullBallsUntil) return 0.2 * through / kFullBallsUntil;
    if (through < kBouncersFrom)
        return 0.2 + 0.7 * (through - kFullBallsUntil) / (kBouncersFrom - kFullBallsUntil);
    return 0.9 + 0.1 * (through - kBouncersFrom) / (1.0 - kBouncersFrom);
}

/// The time in the stroke `through` the contact.
std::int32_t ContactMs(double through) {
    return pc::kShotBladeReadyMs + static_cast<std::int32_t>(std::floor(
                                       through * (pc::kShotBladeThroughMs - pc::kShotBladeReadyMs) + 0.5));
}

// How far the blade has moved out from the full ball's line to the stroke's own `through` the
// contact.
double LineOut(double through) {
    constexpr double kFrom = 0.1;
    constexpr double kTo = 0.28;
    if (through <= kFrom) return 0.0;
    if (through >= kTo) return 1.0;
    return (through - kFrom) / (kTo - kFrom);
}

Stroke DriveContact(const Drive& drive, double through) {
    Drive d = drive;
    const double full = drive.fullLine.value_or(drive.line);
    d.line = full + (drive.line - full) * LineOut(through);
    Stroke s = Ready();
    s.frontFoot = d.frontFoot;
    s.frontToes = d.frontToes;
    // Down over the ball, leaning out towards its line.
    s.pelvis = {0.5 * d.frontFoot.x - 0.02 + 0.15 * (d.line + 0.5), 0.77 + 0.03 * through,
                0.28 + 0.12 * through};
    s.heading = -75.0;
    s.bend = 48.0 - 10.0 * through;
    s.twist = 5.0 + 20.0 * through;
    s.lookRound = 55.0;
    s.lookDown = 35.0 - 5.0 * through;
    // A full ball still comes inside the line as he steps across to it: the toe is nearer to him
    // than the shoulder of the blade.
    HoldBlade(s, {d.line - 0.04 + 0.06 * through, 1.0 + d.rise * BladeRise(through), d.meetZ + 0.1 * through},
              {d.line + 0.12, 0.08 + 0.55 * through, d.meetZ + 0.12 + 0.4 * through});
    s.face = d.faceTo;
    s.bottomElbow = {0.4, -0.3, -0.5};
    s.topElbow = {0.1, 0.5, 0.6};
    return s;
}

Stroke DriveFinish(const Drive& d) {
    Stroke s = DriveContact(d, 1.0);
    s.pelvis += glm::dvec3(-0.05, 0.04, 0.05);
    s.backFoot += glm::dvec3(0.0, 0.06, 0.0);
    s.twist = 30.0;
    s.bend = 25.0;
    s.grip = {d.line + 0.45, 1.55, 0.5};
    s.toeward = {-0.1, 0.9, 0.45};
    s.face = {0.0, 0.0, 1.0};
    s.bottomElbow = {0.2, -0.5, 0.0};
    s.topElbow = {-0.3, 0.1, 0.4};
    return s;
}

// The bat swung down behind him on the way to the ball.
Stroke Downswing(const Stroke& from, const Stroke& to) {
    Stroke s;
    s.pelvis = glm::mix(from.pelvis, to.pelvis, 0.6);
    s.heading = 0.5 * (from.heading + to.heading);
    s.bend = 0.5 * (from.bend + to.bend);
    s.twist = 0.5 * (from.twist + to.twist) - 5.0;
    s.frontFoot = glm::mix(from.frontFoot, to.frontFoot, 0.8) + glm::dvec3(0.0, 0.03, 0.0);
    s.frontToes = to.frontToes;
    s.backFoot = to.backFoot;
    s.backToes = to.backToes;
    s.lookRound = to.lookRound;
    s.lookDown = to.lookDown;
    // Close in to the back shoulder, where both arms reach the handle.
    s.grip = glm::mix(from.grip, to.grip, 0.5) + glm::dvec3(0.1, 0.03, -0.04);
    s.toeward = {0.0, 0.25, -1.0};
    s.face = {-1.0, 0.0, 0.0};
    s.bottomElbow = to.bottomElbow;
    s.topElbow = to.topElbow;
    return s;
}

bool AddDrive(ContentSet& content, const Skeleton& skeleton, const char* name, const Drive& d,
              std::string& error) {
    const Stroke ready = Ready();
    const Stroke lift = Backlift(ready, d.frontFoot);
    const Stroke early = DriveContact(d, 0.0);
    const Stroke late = DriveContact(d, 1.0);
    Stroke finish = DriveFinish(d);
    if (!d.followThrough) {
        finish = late;
        finish.face = d.faceAtEnd;
        finish.toeward = glm::normalize(late.toeward + glm::dvec3(0.0, 0.0, -0.2) + 0.3 * d.faceAtEnd);
        finish.grip += glm::dvec3(0.05, -0.03, -0.05);
    }
    // On through the line: the hands come in towards him as the blade swings up towards the bowler.
    Stroke follow = late;
    follow.grip = {d.line + 0.22, 1.42, late.grip.z};
    follow.toeward = glm::normalize(glm::mix(late.toeward, finish.toeward, 0.5) + glm::dvec3(0.0, 0.0, 0.6));
    Stroke swingUp = late;
    swingUp.grip = glm::mix(late.grip, follow.grip, 0.5) + glm::dvec3(0.05, 0.02, -0.03);
    swingUp.toeward = glm::normalize(late.toeward + follow.toeward);
    swingUp.topElbow = glm::mix(late.topElbow, follow.topElbow, 0.5);
    swingUp.face = glm::normalize(late.face + follow.face);
    Stroke over = follow;
    over.grip = glm::mix(follow.grip, finish.grip, 0.5);
    over.toeward = glm::normalize(follow.toeward + finish.toeward);
    over.face = glm::normalize(follow.face + finish.face);
    over.topElbow = glm::mix(follow.topElbow, finish.topElbow, 0.5);
    over.bottomElbow = glm::mix(follow.bottomElbow, finish.bottomElbow, 0.5);
    Stroke settle = Watching();
    return AddStrokes(content, skeleton, name,
                      {{0, ready},
                       {30, lift},
                       {55, Downswing(lift, early), Ease::kIn},
                       {pc::kShotBladeReadyMs, early, Ease::kLinear},
                       {ContactMs(0.1), DriveContact(d, 0.1), Ease::kLinear},
                       {ContactMs(0.28), DriveContact(d, 0.28), Ease::kLinear},
                       {ContactMs(0.51), DriveContact(d, 0.51), Ease::kLinear},
                       {pc::kShotBladeThroughMs, late, Ease::kLinear},
                       {750, swingUp},
                       {820, follow},
                       {930, over},
                       {1050, finish, Ease::kOut},
                       {1400, finish},
                       {1900, settle}},
                      error);
}

// A shot across the line with a horizontal bat at chest height: from `startAim` (the way the blade
// points at 300 ms) round to `endAim` (where it points as the contact ends), the hands at `hands`.
struct CrossBat {
    glm::dvec3 hands{-0.35, 1.3, 0.1};
    glm::dvec3 startAim{-1.0, 0.0, 0.2};
    glm::dvec3 endAim{-0.3, 0.0, 1.0};
    glm::dvec3 frontFoot{0.0, 0.0, 0.25};
    double frontToes = -60.0;
    glm::dvec3 backFoot{-0.05, 0.0, -0.3};
    double backToes = -110.0;
    double heading = -90.0;
    glm::dvec3 finishAim{0.6, 0.5, 0.5};
    double slow = 1.0;
    double sink = 0.0;
    /// A shot also played at full balls dabs down at them first: from kShotBladeReadyMs the blade
    /// points `fullAim` from the hands at `fullHands`, low by the ball coming off a full length, and
    /// only then rises into the stroke against a short ball.
    bool meetsFull = false;
    glm::dvec3 fullHands{-0.6, 1.2, 0.0};
    glm::dvec3 fullAim{-0.75, -0.65, -0.15};
};

Stroke CrossBatAt(const CrossBat& c, const glm::dvec3& aim, double through) {
    Stroke s = Ready();
    s.pelvis = {0.5 * (c.frontFoot.x + c.backFoot.x) + 0.04, 0.84 - c.sink,
                0.5 * (c.frontFoot.z + c.backFoot.z)};
    s.heading = c.heading + 30.0 * through;
    s.bend = 22.0;
    s.twist = -10.0 + 40.0 * through;
    s.frontFoot = c.frontFoot;
    s.frontToes = c.frontToes;
    s.backFoot = c.backFoot;
    s.backToes = c.backToes;
    s.lookRound = 55.0 - 20.0 * through;
    s.lookDown = 10.0;
    s.grip = c.hands;
    s.toeward = aim;
    // Face down the line of the ball's travel's reverse: at the bowler's end of the bat's sweep.
    s.face = glm::normalize(glm::cross(glm::dvec3(0.0, 1.0, 0.0), aim) * -1.0 + glm::dvec3(0.0, -0.3, 0.0));
    s.bottomElbow = {0.2, -0.5, -0.3};
    s.topElbow = {0.2, 0.3, 0.5};
    return s;
}

bool AddCrossBat(ContentSet& content, const Skeleton& skeleton, const char* name, const CrossBat& c,
                 std::string& error) {
    // A slower ball is met later: the stroke is the same up to the blade's arrival, slower after.
    const auto t = [&](int ms) { return ms <= 300 ? ms : 300 + static_cast<int>((ms - 300) * c.slow); };
    const Stroke ready = Ready();
    Stroke lift = Backlift(ready, c.frontFoot);
    lift.grip = {0.0, 1.45, -0.2};
    lift.toeward = {-0.3, 0.9, -0.3};
    const Stroke early = CrossBatAt(c, c.startAim, 0.0);
    const Stroke mid =
        CrossBatAt(c, glm::normalize(glm::normalize(c.startAim) + glm::normalize(c.endAim)), 0.5);
    const Stroke late = CrossBatAt(c, c.endAim, 1.0);
    Stroke finish = CrossBatAt(c, c.finishAim, 1.0);
    finish.grip = c.hands + glm::dvec3(0.3, 0.15, 0.1);
    finish.heading = c.heading + 50.0;
    finish.twist = 45.0;
    Stroke high = early;
    high.grip += glm::dvec3(0.1, 0.15, -0.05);
    high.toeward = glm::normalize(c.startAim) + glm::dvec3(0.0, 0.9, 0.0);
    if (c.meetsFull) {
        Stroke low = CrossBatAt(c, c.fullAim, 0.0);
        low.grip = c.fullHands;
        Stroke down = low;
        down.grip += glm::dvec3(0.15, 0.2, -0.1);
        down.toeward = glm::normalize(c.fullAim) + glm::dvec3(0.0, 0.9, 0.0);
        return AddStrokes(content, skeleton, name,
                          {{0, ready},
                           {40, lift},
                           {65, down, Ease::kIn},
                           {pc::kShotBladeReadyMs, low, Ease::kLinear},
                           {210, low, Ease::kLinear},
                           {300, early, Ease::kLinear},
                           {560, mid, Ease::kLinear},
                           {820, late, Ease::kLinear},
                           {1100, finish, Ease::kOut},
                           {1450, finish},
                           {1950, Watching()}},
                          error);
    }
    return AddStrokes(content, skeleton, name,
                      {{0, ready},
                       {t(150), lift},
                       {t(230), high, Ease::kIn},
                       {t(300), early, Ease::kLinear},
                       {t(560), mid, Ease::kLinear},
                       {t(820), late, Ease::kLinear},
                       {t(1100), finish, Ease::kOut},
                       {t(1450), finish},
                       {t(1950), Watching()}},
                      error);
}

bool AddShots(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    Drive straight;
    if (!AddDrive(content, skeleton, pc::kStraightDrive, straight, error)) return false;
    Drive cover;
    cover.line = -0.92;
    cover.fullLine = -0.66;
    cover.frontFoot = {-0.12, 0.0, 0.38};
    cover.frontToes = -70.0;
    cover.faceTo = {-0.6, 0.0, 0.8};
    if (!AddDrive(content, skeleton, pc::kCoverDrive, cover, error)) return false;
    Drive square;
    square.line = -0.95;
    square.rise = 0.2;
    square.frontFoot = {-0.12, 0.0, 0.38};
    square.frontToes = -75.0;
    square.faceTo = {-0.8, 0.0, 0.6};
    if (!AddDrive(content, skeleton, pc::kSquareDrive, square, error)) return false;
    Drive lofted = straight;
    lofted.frontFoot = {-0.08, 0.0, 0.45};
    lofted.faceTo = {-0.3, 0.3, 1.0};
    lofted.rise = 0.36;
    if (!AddDrive(content, skeleton, pc::kLoftedDriveToMidOff, lofted, error)) return false;
    // The defence: a short stride and the blade close to the pad on the line of the stumps, held.
    Drive block;
    block.line = -0.58;
    block.rise = 0.5;
    block.meetZ = 0.65;
    block.frontFoot = {0.02, 0.0, 0.38};
    block.frontToes = -60.0;
    block.faceTo = {0.0, -0.2, 1.0};
    block.followThrough = false;
    block.faceAtEnd = {0.0, -0.3, 1.0};
    if (!AddDrive(content, skeleton, pc::kFrontFootDefence, block, error)) return false;
    // The glance: the blade on the line just off his pads, its face turned to leg as it meets the
    // ball.
    Drive glance;
    glance.line = -0.5;
    glance.meetZ = 0.65;
    glance.rise = 0.5;
    glance.frontFoot = {0.05, 0.0, 0.35};
    glance.frontToes = -60.0;
    glance.faceTo = {0.5, 0.0, 0.6};
    glance.followThrough = false;
    glance.faceAtEnd = {0.9, 0.0, -0.2};
    if (!AddDrive(content, skeleton, pc::kLegGlance, glance, error)) return false;

    CrossBat pull;
    if (!AddCrossBat(content, skeleton, pc::kPull, pull, error)) return false;
    CrossBat pullMedium = pull;
    pullMedium.slow = 1.15;
    if (!AddCrossBat(content, skeleton, pc::kPullMedium, pullMedium, error)) return false;
    // The cut: back and across, hands reaching out to the off side, the blade sweeping round
    // square of the wicket.
    CrossBat cut;
    cut.hands = {-0.58, 1.28, 0.0};
    cut.startAim = {-1.0, -0.05, 0.45};
    cut.endAim = {-1.0, -0.1, -0.45};
    cut.frontFoot = {0.0, 0.0, 0.3};
    cut.frontToes = -75.0;
    cut.backFoot = {-0.25, 0.0, -0.25};
    cut.backToes = -100.0;
    cut.finishAim = {-0.3, 0.7, -0.6};
    if (!AddCrossBat(content, skeleton, pc::kSquareCut, cut, error)) return false;
    CrossBat cutMedium = cut;
    cutMedium.slow = 1.15;
    if (!AddCrossBat(content, skeleton, pc::kSquareCutMedium, cutMedium, error)) return false;
    // The guide: a late dab down to third man with the blade angled down past the off stump.
    CrossBat guide;
    guide.hands = {-0.56, 1.44, 0.05};
    guide.startAim = {-0.9, -0.28, -0.1};
    guide.endAim = {-0.75, -0.32, -0.55};
    guide.frontFoot = {-0.05, 0.0, 0.3};
    guide.frontToes = -80.0;
    guide.backFoot = {-0.25, 0.0, -0.22};
    guide.backToes = -95.0;
    guide.finishAim = {-0.5, -0.2, -0.8};
    guide.meetsFull = true;
    if (!AddCrossBat(content, skeleton, pc::kGuideToThirdMan, guide, error)) return false;
    // The sweeps: down on the back knee, the bat swept low across the front pad.
    CrossBat sweep;
    sweep.hands = {-0.45, 0.7, 0.35};
    sweep.startAim = {-0.9, -0.2, 0.3};
    sweep.endAim = {0.1, -0.15, 1.0};
    sweep.frontFoot = {-0.15, 0.0, 0.65};
    sweep.frontToes = -70.0;
    sweep.backFoot = {0.15, 0.0, -0.25};
    sweep.backToes = -90.0;
    sweep.finishAim = {0.7, 0.3, 0.4};
    sweep.sink = 0.3;
    if (!AddCrossBat(content, skeleton, pc::kSweep, sweep, error)) return false;
    CrossBat loftedSweep = sweep;
    loftedSweep.finishAim = {0.55, 0.7, 0.4};
    return AddCrossBat(content, skeleton, pc::kLoftedSweep, loftedSweep, error);
}

bool AddBattingClips(ContentSet& content, std::string& error) {
    const Skeleton batsman = BatsmanSkeleton();
    return AddStances(content, batsman, error) && AddShots(content, batsman, error);
}

const ContentRegistration kBattingClips{"clips/batting", &AddBattingClips};

}  // namespace
