// The fielders' clips, all in place: the fielding code turns and moves the model itself. A pick-up
// has the ball in the catching hand (bone 16) from its hold time and throws it to the keeper at its
// release (player_clips::kPickups); a catch closes the hands on the ball at its close time
// (kCatches), and the match starts the clip just before that.

#include <cmath>
#include <string>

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
#include "game/shell/assets/SceneMarks.h"

namespace {

namespace pc = player_clips;

FielderShape Standing() {
    // The base for many shapes below: whatever they do not set, such as hanging hands or the
    // default bend, comes from here.
    FielderShape s;
    s.pelvis = {0.0, 0.94, 0.0};
    s.leftFoot = Planted(0.12, 0.0, 8.0);
    s.rightFoot = Planted(-0.12, 0.0, -8.0);
    s.rightHand = HangingHand(true);
    s.leftHand = HangingHand(false);
    return s;
}

// Ready, bent at the knees, hands in front: the walking-in stance, lower for `crouch`.
FielderShape Crouched(double crouch = 1.0, double sway = 0.0) {
    FielderShape s = Standing();
    // A full crouch puts the hips at 0.64 and 5 cm back; a sway of 1 moves them 2 cm to his left
    // while the feet stay put.
    s.pelvis = {0.02 * sway, 0.94 - 0.3 * crouch, -0.05 * crouch};
    s.bend = 10.0 + 30.0 * crouch;
    // Lifts the face against the bend: at full crouch the back gives 40 degrees, neck and head
    // take off 28, and this takes off 30 more, leaving him looking 18 up.
    s.lookDown = -30.0 * crouch;
    s.leftFoot = Planted(0.22, 0.02, 15.0);
    s.rightFoot = Planted(-0.22, 0.02, -15.0);
    // The wrists drop from 0.85 to 0.5 as the crouch deepens, and the elbows stay 0.3 above them.
    const double y = 0.85 - 0.35 * crouch;
    s.rightHand = {{-0.14, y, 0.35}, {0.2, -0.8, 0.5}, {0.6, 0.0, 0.4}, {-0.7, y + 0.3, -0.3}};
    s.leftHand = {{0.14, y, 0.35}, {-0.2, -0.8, 0.5}, {-0.6, 0.0, 0.4}, {0.7, y + 0.3, -0.3}};
    return s;
}

// A pose moved over the ground by `by`.
Pose Shifted(Pose p, const glm::dvec3& by) {
    p.root += by;
    // Goals are points in the clip's space, so they must travel with the root or the limbs would
    // reach back to the old spot. Their turns are unaffected by a shift.
    for (auto& [bone, goal] : p.goals) {
        goal.position += by;
        goal.pole += by;
    }
    return p;
}

GaitStyle RunStyle() {
    GaitStyle run;
    // Metres covered in one full cycle of both legs, which together with the speed sets the
    // cycle's length.
    run.stride = 2.9;
    run.stance = 0.36;
    run.lift = 0.22;
    run.height = 0.91;
    run.bob = 0.04;
    run.lean = 12.0;
    // Above 30, so Striding pumps the fists instead of letting the hands hang.
    run.armSwing = 40.0;
    return run;
}

// A running cycle in place at `metresPerSecond`, from `fromMs` for one cycle (or `cycles`).
void AddRunKeys(ClipBuilder& clip, const GaitStyle& style, double metresPerSecond, int fromMs, double cycles,
                double startDistance = 0.0) {
    // Two cycles of a 2.9 m stride at about 5.34 m/s last 1086 ms.
    const int cycleMs = static_cast<int>(std::lround(style.stride / metresPerSecond * 1000.0 * cycles));
    // Keys every frame but leaves out the end frame, so a caller wanting a closed loop adds that
    // key itself.
    clip.Sample(fromMs, fromMs + cycleMs, 1, [&](double ms) {
        const double d = startDistance + metresPerSecond * (ms - fromMs) / 1000.0;
        return FielderPose(Striding(GaitInPlace(style, d), style));
    });
}

// The ball in the right hand drawn back over the shoulder, the left arm pointing at the target.
FielderShape WindUp(const FielderShape& from) {
    // Of the shape passed in only `lookDown` survives; the rest is set below.
    FielderShape s = from;
    s.pelvis = {0.05, 0.9, -0.1};
    // Hips and back turn 80 degrees to his right and the head comes 60 back, so he still looks
    // nearly at the target.
    s.heading = -60.0;
    s.bend = 5.0;
    s.twist = -20.0;
    s.lean = -10.0;
    s.lookRound = 60.0;
    s.leftFoot = Planted(0.2, 0.3, 0.0);
    s.rightFoot = Planted(-0.05, -0.35, -80.0);
    s.rightHand = {{-0.45, 1.6, -0.25}, {-0.2, 0.7, -0.6}, {0.0, 0.0, 1.0}, {-0.8, 1.2, -0.1}};
    // Relative to the turned body: after the 60 degree heading this wrist lies about 0.56 ahead of
    // the hips along the clip's z, close to the line of the throw.
    s.leftHand = {{0.45, 1.4, 0.35}, {0.3, 0.2, 1.0}, {0.0, -1.0, 0.0}, {0.6, 1.1, -0.3}};
    s.grip = 35.0;
    return s;
}

// The ball let go ahead and high, the arm coming over.
FielderShape Throw(const FielderShape& windUp) {
    FielderShape s = windUp;
    s.pelvis = {0.0, 0.88, 0.25};
    s.heading = -10.0;
    s.bend = 25.0;
    s.twist = 15.0;
    s.lean = 10.0;
    s.lookRound = 10.0;
    s.leftFoot = Planted(0.2, 0.3, 0.0);
    // Both feet keep the spots they had in WindUp so that they do not slide while the hips go 0.35
    // forward; only the right ankle lifts.
    s.rightFoot = Planted(-0.05, -0.35, -80.0, 0.08);
    s.rightHand = {{-0.15, 1.75, 0.55}, {0.0, 0.5, 1.0}, {0.0, -0.3, 1.0}, {-0.6, 1.5, 0.2}};
    s.leftHand = {{0.35, 1.0, 0.05}, {0.0, -1.0, 0.0}, {-1.0, 0.0, 0.0}, {0.7, 1.2, -0.3}};
    // The fingers open from 35 degrees to let go of the ball.
    s.grip = 10.0;
    return s;
}

FielderShape FollowThrough(const FielderShape& thrown) {
    FielderShape s = thrown;
    s.pelvis = {0.0, 0.86, 0.45};
    s.heading = 10.0;
    s.bend = 35.0;
    s.twist = 25.0;
    s.lean = 0.0;
    // The back foot now leaves its planted spot and trails beside the hips, 0.1 off the ground,
    // while the left foot stays where Throw had it.
    s.rightFoot = FootBeside(s.pelvis, s.heading, {-0.15, 0.1, 0.1});
    // The throwing hand crosses to his left side; the left hand is kept from Throw.
    s.rightHand = {{0.25, 0.75, 0.45}, {0.3, -1.0, 0.2}, {-1.0, 0.0, 0.0}, {-0.3, 1.0, 0.8}};
    return s;
}

// Down to the ball in front of him: one hand (the right) for a quick pick-up, both for a collect.
FielderShape Stooped(bool bothHands, double reach) {
    FielderShape s = Crouched(1.0);
    // Hips, front foot and hands shift with `reach`. Hands are relative to the hips and so move
    // twice as far: the right wrist is 0.6 ahead for a reach of 0 and 0.8 for 0.5.
    s.pelvis = {0.0, 0.5, 0.05 + 0.2 * reach};
    s.bend = 65.0;
    s.lookDown = 10.0;
    s.leftFoot = Planted(0.18, 0.35 + 0.2 * reach, 5.0);
    s.rightFoot = Planted(-0.2, -0.2, -20.0);
    // The wrist stops 0.13 above the ground, fingers forward and down.
    s.rightHand = {{-0.08, 0.13, 0.55 + 0.2 * reach}, {0.0, -0.6, 1.0}, {0.0, -1.0, 0.3}, {-0.6, 0.6, 0.6}};
    s.leftHand =
        bothHands
            ? HandPlace{{0.08, 0.15, 0.55 + 0.2 * reach}, {0.0, -0.6, 1.0}, {0.0, -1.0, 0.3}, {0.6, 0.6, 0.6}}
            : HandPlace{{0.3, 0.45, 0.4}, {0.0, -1.0, 0.3}, {-1.0, 0.0, 0.0}, {0.7, 0.8, -0.3}};
    s.grip = 40.0;
    return s;
}

bool AddPickup(ContentSet& content, const Skeleton& skeleton, const pc::Pickup& p, bool bothHands, int endMs,
               std::string& error) {
    const FielderShape start = bothHands ? Crouched(0.6) : Crouched(0.3);
    const FielderShape down = Stooped(bothHands, 0.0);
    // He rises from the stooped shape, so the feet and the grip on the ball carry over until
    // WindUp replaces them.
    FielderShape up = down;
    up.pelvis = {0.0, 0.86, 0.05};
    up.bend = 15.0;
    up.lookDown = -5.0;
    up.rightHand = {{-0.2, 1.15, 0.25}, {0.2, 0.6, 0.8}, {0.5, 0.0, 0.5}, {-0.6, 0.8, -0.2}};
    up.leftHand = {{0.2, 1.0, 0.3}, {-0.2, -0.5, 0.8}, {-0.6, 0.0, 0.4}, {0.6, 0.8, -0.3}};
    const FielderShape wind = WindUp(up);
    const FielderShape thrown = Throw(wind);
    const int hold = p.holdMs;
    const int release = p.releaseMs;
    // Key times must rise: the release has to come more than 260 ms after the hold, or the halfway
    // key would not precede the wind-up, and `endMs` more than 200 ms after the release. The
    // repeated `down` keeps the hand still for 100 ms around the ball.
    return AddShapes(content, skeleton, p.clip,
                     {{0, start},
                      {hold, down},
                      {hold + 100, down},
                      {hold + (release - hold) / 2, up},
                      {release - 130, wind},
                      {release, thrown, Ease::kIn},
                      {release + 200, FollowThrough(thrown), Ease::kOut},
                      {endMs, Standing()}},
                     error);
}

bool AddCatch(ContentSet& content, const Skeleton& skeleton, const char* name, int closeMs, bool high,
              int endMs, std::string& error) {
    // He arrives running, braces, and takes the ball in both hands: at the chest, or above his head.
    FielderShape arrive = Crouched(0.3);
    arrive.pelvis = {0.0, 0.88, 0.0};
    arrive.bend = 12.0;
    arrive.lookDown = high ? -45.0 : -15.0;
    // The same swing for both arms puts the right one slightly forward and the left one back, as
    // in a stride.
    arrive.rightHand = HangingHand(true, 0.3, 0.9);
    arrive.leftHand = HangingHand(false, 0.3, 0.9);
    // Feet, bend and look stay as on arrival, so only the arms and the hips' height move towards
    // the ball.
    FielderShape reach = arrive;
    const double y = high ? 2.05 : 1.15;
    const glm::dvec3 fingers = high ? glm::dvec3(0.0, 1.0, 0.2) : glm::dvec3(0.0, 0.3, 1.0);
    reach.rightHand = {
        {-0.07, y, high ? 0.15 : 0.45}, fingers, {0.3, high ? -1.0 : 0.5, 0.6}, {-0.6, y - 0.4, 0.0}};
    reach.leftHand = {
        {0.07, y, high ? 0.15 : 0.45}, fingers, {-0.3, high ? -1.0 : 0.5, 0.6}, {0.6, y - 0.4, 0.0}};
    // He stretches up for a high ball and sinks for one at the chest.
    reach.pelvis.y = high ? 0.95 : 0.86;
    FielderShape taken = reach;
    taken.pelvis = {0.0, high ? 0.9 : 0.8, -0.08};
    taken.bend = high ? 0.0 : 25.0;
    taken.lookDown = high ? -30.0 : 10.0;
    const double gy = high ? 1.85 : 0.95;
    // Only the wrists move, 0.2 down and nearer the body, to give with the ball; fingers, palms
    // and elbows keep their directions.
    taken.rightHand.at = {-0.06, gy, high ? 0.12 : 0.3};
    taken.leftHand.at = {0.06, gy, high ? 0.12 : 0.3};
    FielderShape held = Standing();
    held.rightHand = {{-0.1, 1.1, 0.25}, {0.2, 0.8, 0.5}, {0.5, 0.0, 0.6}, {-0.6, 0.8, -0.3}};
    held.leftHand = {{0.1, 1.05, 0.25}, {-0.2, 0.8, 0.5}, {-0.5, 0.0, 0.6}, {0.6, 0.8, -0.3}};
    // The hands are in place 60 ms before the ball and wait for it, so a small timing difference
    // does not show. Rising keys need `closeMs` above 300 and `endMs` more than 500 past it.
    return AddShapes(content, skeleton, name,
                     {{0, arrive},
                      {closeMs - 300, arrive},
                      {closeMs - 60, reach, Ease::kOut},
                      {closeMs, reach},
                      {closeMs + 200, taken, Ease::kOut},
                      {endMs - 300, held},
                      {endMs, held}},
                     error);
}

bool AddRuns(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    const GaitStyle run = RunStyle();
    constexpr double kRunSpeed = 350.0 / 65.536;  // as the fielding code moves him
    ClipBuilder loop(skeleton, FielderLimbs(), pc::kFielderRun, 30);
    AddRunKeys(loop, run, kRunSpeed, 0, 2.0);
    // AddRunKeys stops at frame 32, and this key closes the loop at frame 33. Two whole strides
    // bring the gait back to its first pose, so the repeat has no jump.
    loop.At(static_cast<int>(std::lround(2.0 * run.stride / kRunSpeed * 1000.0)),
            FielderPose(Striding(GaitInPlace(run, 2.0 * run.stride), run)), Ease::kLinear);
    if (!AddClip(content, loop, pc::kFielderRun, error)) return false;

    // Slowing to a trot near the rope, and a run brought to a stop.
    for (const char* name : {pc::kFielderRunStopInPlace, pc::kFielderRunStop}) {
        // Both names are given the same motion.
        ClipBuilder stop(skeleton, FielderLimbs(), name, 30);
        // The pairs are times and speeds, and `At` is used below as the metres covered by then,
        // which picks the phase of the stride.
        const Progress speed({{0, kRunSpeed}, {900, 1.9}, {1500, 0.0}});
        GaitStyle slowing = run;
        stop.Sample(0, 1420, 1, [&](double ms) {
            // Reaches 1 at 1400 ms, frame 42, the last one sampled.
            const double t = std::min(1.0, ms / 1400.0);
            // Shortens the stride from 2.9 m to about 1.6. All three values are worked out afresh
            // from `t`, so reusing `slowing` between calls builds up nothing.
            slowing.stride = run.stride * (1.0 - 0.45 * t);
            slowing.lean = 12.0 * (1.0 - t) + 3.0 * t;
            // Falls through 30 at about 700 ms, where Striding changes from running fists to
            // hanging hands.
            slowing.armSwing = 40.0 * (1.0 - t) + 20.0 * t;
            return FielderPose(Striding(GaitInPlace(slowing, speed.At(ms)), slowing));
        });
        // Half a second of blending brings the feet together from wherever the last stride left
        // them.
        stop.At(1900, FielderPose(Standing()));
        if (!AddClip(content, stop, name, error)) return false;
    }
    return true;
}

bool AddDives(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    // Full length to his right along the ground, the ball stopped in both hands.
    FielderShape launch = Crouched(0.8);
    launch.lean = 25.0;
    launch.rightFoot = Planted(-0.5, 0.05, -40.0);
    FielderShape flight = launch;
    // The hand goals count from the hips: with these 0.9 to the right and the right wrist 1.0
    // further, the goal lies 1.9 from the start, and 2.9 once he has landed.
    flight.pelvis = {-0.9, 0.5, 0.1};
    flight.lean = 75.0;
    flight.bend = 10.0;
    // Feet are given in the clip's space, so they are moved and lifted by hand to trail the hips.
    flight.leftFoot = Planted(-0.2, 0.05, 0.0, 0.25);
    flight.rightFoot = Planted(-0.45, 0.05, -40.0, 0.15);
    flight.rightHand = {{-1.0, 0.9, 0.35}, {-1.0, 0.0, 0.2}, {0.0, 0.0, 1.0}, {-0.7, 1.2, -0.3}};
    flight.leftHand = {{-0.9, 1.0, 0.45}, {-1.0, 0.0, 0.2}, {0.0, 0.0, 1.0}, {-0.4, 1.3, -0.3}};
    FielderShape landed = flight;
    landed.pelvis = {-1.2, 0.18, 0.1};
    landed.lean = 85.0;
    landed.leftFoot = Planted(-0.35, 0.1, 0.0, 0.1);
    landed.rightFoot = Planted(-0.5, -0.05, -40.0);
    landed.rightHand = {{-1.7, 0.45, 0.35}, {-1.0, 0.0, 0.2}, {0.0, -1.0, 0.2}, {-1.3, 0.8, -0.3}};
    landed.leftHand = {{-1.6, 0.55, 0.45}, {-1.0, 0.0, 0.2}, {0.0, -1.0, 0.2}, {-1.2, 0.9, -0.3}};
    // Hips and feet are set again around the spot where he landed; the crouch's hands follow the
    // hips by themselves.
    FielderShape kneel = Crouched(0.9);
    kneel.pelvis = {-1.1, 0.62, 0.0};
    kneel.leftFoot = Planted(-0.85, 0.05, 10.0);
    kneel.rightFoot = Planted(-1.35, -0.2, -30.0);
    // Leaving the ground eases out and landing eases in, as a body slows on the way up and speeds
    // up on the way down. Standing is at the origin, so the last 400 ms also bring him back from
    // 1.1 to the right.
    if (!AddShapes(content, skeleton, pc::kFielderDiveToField,
                   {{0, Crouched(0.6)},
                    {200, launch},
                    {420, flight, Ease::kOut},
                    {620, landed, Ease::kIn},
                    {1100, landed},
                    {1600, kneel},
                    {2000, Standing()}},
                   error))
        return false;
    const FielderShape wind = WindUp(Standing());
    const FielderShape thrown = Throw(wind);
    // The same dive up to the landing, then no rest on the ground: he kneels by 1000 ms to get the
    // throw away at 1500.
    if (!AddShapes(content, skeleton, pc::kFielderDiveStandThrow,
                   {{0, Crouched(0.6)},
                    {200, launch},
                    {420, flight, Ease::kOut},
                    {620, landed, Ease::kIn},
                    {1000, kneel},
                    {1350, wind},
                    {1500, thrown, Ease::kIn},
                    {1750, FollowThrough(thrown), Ease::kOut},
                    {2300, Standing()}},
                   error))
        return false;
    // A catch at full stretch in the air to his right.
    FielderShape stretch = flight;
    stretch.rightHand = {{-1.2, 1.2, 0.3}, {-1.0, 0.3, 0.2}, {0.0, -0.3, 1.0}, {-0.8, 1.5, -0.3}};
    stretch.leftHand = {{-1.15, 1.3, 0.4}, {-1.0, 0.3, 0.2}, {0.0, -0.3, 1.0}, {-0.6, 1.6, -0.3}};
    // He shows the ball in the right hand, while the left hangs as in Standing.
    FielderShape held = Standing();
    held.rightHand = {{-0.2, 1.5, 0.3}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {-0.6, 1.2, -0.2}};
    return AddShapes(content, skeleton, pc::kCatchDive,
                     {{0, Crouched(0.6)},
                      {200, launch},
                      {450, stretch, Ease::kOut},
                      {680, landed, Ease::kIn},
                      {1200, landed},
                      {1700, kneel},
                      {2200, held}},
                     error);
}

bool AddJumps(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    // Up off both feet, both hands high over his head.
    FielderShape load = Crouched(0.7);
    // Opposite swings, because HangingHand flips the left one: both come out as -0.8 and put both
    // wrists 0.16 behind him for the upswing.
    load.rightHand = HangingHand(true, -0.8, 0.7);
    load.leftHand = HangingHand(false, 0.8, 0.7);
    FielderShape top = Standing();
    // The hips rise 0.36 above standing and the feet below by nearly as much, so the legs stay
    // almost straight and off the ground.
    top.pelvis = {0.0, 1.3, 0.0};
    top.leftFoot = Planted(0.12, 0.0, 8.0, 0.35);
    top.rightFoot = Planted(-0.12, 0.02, -8.0, 0.33);
    top.lookDown = -40.0;
    top.rightHand = {{-0.07, 2.45, 0.1}, {0.0, 1.0, 0.1}, {0.3, 0.0, 1.0}, {-0.5, 2.0, -0.1}};
    top.leftHand = {{0.07, 2.45, 0.1}, {0.0, 1.0, 0.1}, {-0.3, 0.0, 1.0}, {0.5, 2.0, -0.1}};
    FielderShape landed = Crouched(0.5);
    landed.rightHand = {{-0.08, 1.15, 0.3}, {0.2, 0.8, 0.5}, {0.5, 0.0, 0.6}, {-0.6, 0.8, -0.3}};
    landed.leftHand = {{0.08, 1.1, 0.3}, {-0.2, 0.8, 0.5}, {-0.5, 0.0, 0.6}, {0.6, 0.8, -0.3}};
    // Rising with kOut covers three quarters of the way in half the time, and falling with kIn
    // mirrors that, which reads as gravity.
    if (!AddShapes(content, skeleton, pc::kCatchJump,
                   {{0, Crouched(0.3)},
                    {300, load},
                    {600, top, Ease::kOut},
                    {900, landed, Ease::kIn},
                    {1500, Standing()}},
                   error))
        return false;
    FielderShape cheer = Standing();
    cheer.lookDown = -20.0;
    cheer.rightHand = {{-0.3, 2.0, 0.2}, {-0.2, 1.0, 0.0}, {0.0, 0.0, 1.0}, {-0.7, 1.6, -0.1}};
    cheer.leftHand = {{0.3, 2.0, 0.2}, {0.2, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.7, 1.6, -0.1}};
    FielderShape skip = cheer;
    // Hips up 0.11 and feet 0.12, so the small hops leave the ground without visibly changing the
    // legs.
    skip.pelvis.y = 1.05;
    skip.leftFoot = Planted(0.12, 0.0, 8.0, 0.12);
    skip.rightFoot = Planted(-0.12, 0.0, -8.0, 0.12);
    // The first four keys match the plain jump catch, so the two clips look alike until he has
    // landed.
    return AddShapes(content, skeleton, pc::kCatchJumpCelebrate,
                     {{0, Crouched(0.3)},
                      {300, load},
                      {600, top, Ease::kOut},
                      {900, landed, Ease::kIn},
                      {1300, cheer},
                      {1550, skip, Ease::kOut},
                      {1800, cheer, Ease::kIn},
                      {2050, skip, Ease::kOut},
                      {2300, cheer, Ease::kIn},
                      {2800, cheer}},
                     error);
}

bool AddGestures(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    // The appeal: arms flung up, turned to the umpire, shouting.
    FielderShape appeal = Standing();
    appeal.pelvis = {0.0, 0.9, 0.1};
    appeal.bend = -8.0;
    appeal.lookDown = -25.0;
    appeal.leftFoot = Planted(0.15, 0.3, 5.0);
    appeal.rightHand = {{-0.35, 2.05, 0.25}, {-0.2, 1.0, 0.1}, {0.0, 0.0, 1.0}, {-0.7, 1.6, -0.1}};
    appeal.leftHand = {{0.35, 2.05, 0.25}, {0.2, 1.0, 0.1}, {0.0, 0.0, 1.0}, {0.7, 1.6, -0.1}};
    // Keeps the feet and hips of the appeal, so he does not step while the arms come down.
    FielderShape plead = appeal;
    plead.bend = 15.0;
    plead.lookDown = -10.0;
    plead.rightHand = {{-0.3, 1.3, 0.45}, {0.0, 0.3, 1.0}, {0.0, 1.0, 0.0}, {-0.7, 1.0, 0.1}};
    plead.leftHand = {{0.3, 1.3, 0.45}, {0.0, 0.3, 1.0}, {0.0, 1.0, 0.0}, {0.7, 1.0, 0.1}};
    // The scene stands the bowler on his appeal mark and plays this clip there unturned: the clip
    // turns him round to face the umpire at the bowler's end.
    const double fromX = scene_marks::kAppeal[0];
    const double fromZ = scene_marks::kAppeal[2];
    // x comes first because headings count from +z towards +x.
    const double toUmpire = std::atan2(scene_marks::kUmpire[0] - fromX, scene_marks::kUmpire[2] - fromZ) *
                            180.0 / 3.14159265358979323846;
    // With no shift this only turns hips and feet about the origin, and the hands follow the
    // heading. It wraps all the keys, so he faces the umpire from the first frame instead of
    // swinging round.
    const auto turned = [&](const FielderShape& s) { return Moved(s, toUmpire, {0.0, 0.0, 0.0}); };
    if (!AddShapes(content, skeleton, pc::kFielderAppeal,
                   {{0, turned(Standing())},
                    {350, turned(appeal), Ease::kOut},
                    {1300, turned(appeal)},
                    {1800, turned(plead)},
                    {2400, turned(Standing())}},
                   error, 30))
        return false;
    // Calling for the ball, an arm waving on one side or both.
    const auto calling = [&](const char* name, double side) {
        FielderShape wave = Standing();
        wave.lookDown = -15.0;
        wave.lookRound = 20.0 * side;
        FielderShape out = wave;
        FielderShape in = wave;
        const auto arm = [&](FielderShape& s, bool right, double tilt) {
            // Mirrors the arm. A tilt of 0.6 puts the wrist 0.6 out and 1.94 high, and -0.1 puts
            // it 0.425 out and 2.01 high, so alternating them makes the wave.
            const double sx = right ? -1.0 : 1.0;
            HandPlace& h = right ? s.rightHand : s.leftHand;
            h = {{sx * (0.45 + 0.25 * tilt), 2.0 - 0.1 * tilt, 0.15},
                 {sx * tilt, 1.0, 0.0},
                 {0.0, 0.0, 1.0},
                 {sx * 0.8, 1.6, -0.1}};
        };
        for (bool right : {true, false}) {
            // An arm that is not raised is skipped and keeps hanging as in Standing.
            const bool raised = side == 0.0 || (right ? side < 0.0 : side > 0.0);
            if (!raised) continue;
            arm(out, right, 0.6);
            arm(in, right, -0.1);
        }
        return AddShapes(
            content, skeleton, name,
            {{0, Standing()}, {300, out}, {600, in}, {900, out}, {1200, in}, {1500, out}, {2000, Standing()}},
            error, 30);
    };
    if (!calling(pc::kFielderCallingLeft, 1.0) || !calling(pc::kFielderCallingRight, -1.0) ||
        !calling(pc::kFielderForCalling, 0.0))
        return false;
    // The ball through his hands: a lunge low to his left, and a turn after it.
    FielderShape lunge = Stooped(true, 0.5);
    // Carries the hands to the left as well, since they hang on the hips; the left foot needs its
    // own wider place, and the right stays put.
    lunge.pelvis.x = 0.2;
    lunge.leftFoot = Planted(0.55, 0.4, 40.0);
    FielderShape after = Standing();
    // The hands turn with the heading, but the feet do not, so their toes are set separately at
    // 120 and 170 degrees.
    after.heading = 150.0;
    after.lookRound = 20.0;
    after.rightFoot = Planted(-0.1, 0.1, 120.0);
    after.leftFoot = Planted(0.2, -0.1, 170.0);
    // Repeated shapes are pauses: 300 ms down in the lunge, and 400 ms looking after the ball.
    return AddShapes(content, skeleton, pc::kFielderMissField,
                     {{0, Crouched(0.5)}, {350, lunge}, {650, lunge}, {1200, after}, {1600, after}}, error);
}

bool AddFieldingClips(ContentSet& content, std::string& error) {
    // The builders refer to this skeleton, so it has to live until the last clip below is built.
    const Skeleton fielder = FielderSkeleton();
    // Starts and ends in the same crouch so that it can repeat, swaying 2 cm to his left and then
    // to his right.
    if (!AddShapes(content, fielder, pc::kFielderCrouchedAlert,
                   {{0, Crouched(1.0)},
                    {700, Crouched(0.9, 1.0)},
                    {1400, Crouched(1.0, -1.0)},
                    {2100, Crouched(1.0)}},
                   error, 30))
        return false;
    // From the crouch up into the walk in: straight into the waiting stance, or four steps forward.
    ClipBuilder toWalk(fielder, FielderLimbs(), pc::kFielderCrouchedToWalk, 30);
    toWalk.At(0, FielderPose(Crouched(1.0)))
        .At(600, FielderPose(Crouched(0.4)))
        .At(1100, fielder_pose::Ready());
    if (!AddClip(content, toWalk, pc::kFielderCrouchedToWalk, error)) return false;
    GaitStyle walk;
    walk.stride = 1.4;
    // A straight line along +z, longer than the walk needs.
    const GroundPath ahead({{0.0, 0.0}, {0.0, 10.0}});
    ClipBuilder steps(fielder, FielderLimbs(), pc::kFielderCrouchedToWalkFourSteps, 30);
    steps.At(0, FielderPose(Crouched(1.0)));
    const Progress pace({{0, 0.0}, {400, 1.3}, {2200, 1.3}, {2600, 0.0}});
    // Every second frame from 15 to 77. The first half second rises from the crouch into a stride
    // already under way, because `pace` starts at 0 ms.
    steps.Sample(500, 2640, 2,
                 [&](double ms) { return FielderPose(Striding(GaitAt(walk, ahead, pace.At(ms)), walk)); });
    // The waiting stance is moved on by the distance walked; without that he would slide back to
    // the origin at the end.
    steps.At(3000, Shifted(fielder_pose::Ready(), {0.0, 0.0, pace.At(2600)}));
    if (!AddClip(content, steps, pc::kFielderCrouchedToWalkFourSteps, error)) return false;
    // The indexes tie table entries to motions: the first two pick up with one hand, the third
    // with both.
    const pc::Pickup& quick = pc::kPickups[0];
    const pc::Pickup& action = pc::kPickups[1];
    const pc::Pickup& collect = pc::kPickups[2];
    if (!AddPickup(content, fielder, quick, false, 1300, error) ||
        !AddPickup(content, fielder, action, false, 1700, error) ||
        !AddPickup(content, fielder, collect, true, 2000, error))
        return false;
    // Entry 0 is taken at the chest and entry 1 overhead; swapping them would close the hands at
    // the wrong time.
    if (!AddCatch(content, fielder, pc::kCatchForward, pc::kCatches[0].closeMs, false, 1900, error) ||
        !AddCatch(content, fielder, pc::kCatchHigh, pc::kCatches[1].closeMs, true, 2200, error))
        return false;
    // Stops at the first group that fails, with `error` set by it; clips filed before that stay in
    // `content`.
    return AddRuns(content, fielder, error) && AddDives(content, fielder, error) &&
           AddJumps(content, fielder, error) && AddGestures(content, fielder, error);
}

// Hands AddFieldingClips over by address; nothing here calls it directly.
const ContentRegistration kFieldingClips{"clips/fielding", &AddFieldingClips};

}  // namespace
