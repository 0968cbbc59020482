// The umpire's stance and signals. He stands at the origin and his clips carry where he is: at the
// bowler's end behind the stumps (scene_marks::kUmpire), facing the striker. Each signal holds its
// gesture until 300 ms before its end, where the umpire page stops it, and settles back into the
// stance in those last 300 ms.

#include <initializer_list>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/Gait.h"
#include "content/clips/PoseSolver.h"
#include "content/models/SceneRigs.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace pc = player_clips;
namespace ub = umpire_bone;
namespace sm = scene_marks;

glm::dvec3 Mark(const sm::Place& p) { return {p[0], p[1], p[2]}; }

// One moment of a clip. The shape is written as if he stood at the origin with heading 0;
// AddUmpireClip moves it to his real place, so a gesture never needs ground coordinates.
struct UmpireKey {
    int ms = 0;
    FielderShape shape;
    Ease ease = Ease::kInOut;
};

// Builds one clip from hand-set keys: each shape is moved to `at` and turned to `heading`, solved
// into a pose on the umpire's own bones, and handed to the builder with its time. The limbs and
// bones must belong to the same skeleton the builder was given.
bool AddUmpireClip(ContentSet& content, const char* name, std::initializer_list<UmpireKey> keys,
                   const glm::dvec3& at, double heading, std::string& error) {
    const Skeleton umpire = UmpireSkeleton();
    ClipBuilder clip(umpire, UmpireLimbs(), name, 30);
    for (const UmpireKey& k : keys)
        clip.At(k.ms, FielderPose(Moved(k.shape, heading, at), UmpireBones()), k.ease);
    return AddClip(content, clip, name, error);
}

// Standing watching the play, hands clasped in front of him.
FielderShape Watching(double sway = 0.0) {
    // Each signal starts from a copy of this shape and replaces only what its gesture moves. Feet
    // and pelvis therefore stay put through the standing clips, and whatever a signal leaves alone
    // keeps its place here.
    FielderShape s;
    // A sway of 1.0 shifts the pelvis by 0.01 and takes the bend from 4 to 5; the planted feet do
    // not depend on it.
    s.pelvis = {0.01 * sway, 0.95, 0.0};
    s.bend = 4.0 + sway;
    s.lookDown = 5.0;
    s.leftFoot = Planted(0.13, 0.02, 10.0);
    s.rightFoot = Planted(-0.13, -0.02, -10.0);
    // The right hand has negative x and the left positive x, as with the feet. Mirrored gestures
    // below flip only the sign of x.
    s.rightHand = {{-0.04, 0.93, 0.2}, {0.8, -0.3, 0.3}, {0.3, 0.0, 1.0}, {-0.5, 1.0, -0.4}};
    s.leftHand = {{0.04, 0.95, 0.21}, {-0.8, -0.3, 0.3}, {-0.3, 0.0, -1.0}, {0.5, 1.0, -0.4}};
    return s;
}

// Places one hand of a gesture and derives the fourth value from the side and the hand's height. A
// right hand at height 2.05 gets {-0.6, 1.55, -0.6}. Its x stays on the arm's own side even when
// the hand crosses the body, as in the inward wave of the four.
HandPlace Arm(bool right, const glm::dvec3& at, const glm::dvec3& fingers, const glm::dvec3& palm) {
    const double side = right ? -1.0 : 1.0;
    return {at, fingers, palm, {side * 0.6, at.y - 0.5, -0.6}};
}

// A gesture held from 500 ms until the signal is over, and back to watching.
bool AddHeldSignal(ContentSet& content, const char* name, const FielderShape& gesture, std::string& error) {
    constexpr int kEndMs = 3000;
    // Two keys with the same gesture keep it still between them. The second is computed from
    // pc::kSignalTailMs so that the pose is still whole where the page stops the clip: with a tail
    // of 300 it falls at 2700 of 3000.
    return AddUmpireClip(content, name,
                         {{0, Watching()},
                          {500, gesture, Ease::kOut},
                          {kEndMs - pc::kSignalTailMs, gesture},
                          {kEndMs, Watching()}},
                         Mark(sm::kUmpire), 0.0, error);
}

// Adds the standing clips one after another and gives up at the first that fails, leaving its
// reason in `error`.
bool AddSignals(ContentSet& content, std::string& error) {
    const glm::dvec3 at = Mark(sm::kUmpire);
    // The first and last keys are the same pose, so the clip can repeat without a jump.
    if (!AddUmpireClip(content, pc::kUmpireAlert,
                       {{0, Watching()}, {1500, Watching(1.0)}, {3000, Watching()}}, at, 0.0, error))
        return false;

    FielderShape six = Watching();
    six.lookDown = -10.0;
    six.rightHand = Arm(true, {-0.22, 2.05, 0.05}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
    six.leftHand = Arm(false, {0.22, 2.05, 0.05}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
    if (!AddHeldSignal(content, pc::kUmpireSix, six, error)) return false;

    // Only the right hand is replaced; the left stays where Watching() put it, in front of him.
    FielderShape out = Watching();
    out.lookDown = -5.0;
    out.rightHand = Arm(true, {-0.18, 1.95, 0.3}, {0.0, 1.0, 0.3}, {0.0, 0.0, 1.0});
    out.grip = 50.0;
    if (!AddHeldSignal(content, pc::kUmpireOut, out, error)) return false;

    FielderShape wide = Watching();
    wide.rightHand = Arm(true, {-0.76, 1.42, 0.05}, {-1.0, 0.0, 0.0}, {0.0, -1.0, 0.0});
    wide.leftHand = Arm(false, {0.76, 1.42, 0.05}, {1.0, 0.0, 0.0}, {0.0, -1.0, 0.0});
    if (!AddHeldSignal(content, pc::kUmpireWide, wide, error)) return false;

    // The right arm is placed exactly as for the wide. What sets the two signals apart is the left
    // hand, which stays in front here, and the turned head.
    FielderShape noBall = Watching();
    noBall.lookRound = -20.0;
    noBall.rightHand = Arm(true, {-0.76, 1.42, 0.05}, {-1.0, 0.0, 0.0}, {0.0, -1.0, 0.0});
    if (!AddHeldSignal(content, pc::kUmpireNoBall, noBall, error)) return false;

    // The four: the right arm waved to and fro across his front.
    FielderShape waveOut = Watching();
    waveOut.rightHand = Arm(true, {-0.55, 1.2, 0.45}, {-0.7, 0.0, 0.7}, {0.0, -1.0, 0.0});
    // Copied from the outward pose, so between the two only the right hand and the twist of the
    // body change.
    FielderShape waveIn = waveOut;
    waveIn.rightHand = Arm(true, {0.25, 1.2, 0.5}, {0.6, 0.0, 0.8}, {0.0, -1.0, 0.0});
    waveIn.twist = 15.0;
    // This gesture moves, so it has its own keys instead of AddHeldSignal. The last outward pose
    // is held from 2000 to 2400, which is 300 ms before the end at 2700. These times are plain
    // numbers and must be moved by hand if pc::kSignalTailMs changes; the same goes for the three
    // signals after this one.
    if (!AddUmpireClip(content, pc::kUmpireFour,
                       {{0, Watching()},
                        {400, waveOut},
                        {800, waveIn},
                        {1200, waveOut},
                        {1600, waveIn},
                        {2000, waveOut},
                        {2400, waveOut},
                        {2700, Watching()}},
                       at, 0.0, error))
        return false;

    // Not out: a shake of the head and the hands swept apart low in front.
    FielderShape crossed = Watching();
    // The head angle is tied to the hands: -20 whenever they are crossed and 20 whenever they are
    // apart. Alternating the two shapes is what makes the head shake.
    crossed.lookRound = -20.0;
    crossed.rightHand = Arm(true, {0.08, 1.05, 0.35}, {0.7, -0.4, 0.6}, {0.0, -1.0, 0.0});
    // The left hand is 0.03 higher than the right, so the crossing hands are not at one height.
    crossed.leftHand = Arm(false, {-0.08, 1.08, 0.35}, {-0.7, -0.4, 0.6}, {0.0, -1.0, 0.0});
    FielderShape apart = Watching();
    apart.lookRound = 20.0;
    apart.rightHand = Arm(true, {-0.6, 1.05, 0.3}, {-0.8, -0.3, 0.5}, {0.0, -1.0, 0.0});
    apart.leftHand = Arm(false, {0.6, 1.05, 0.3}, {0.8, -0.3, 0.5}, {0.0, -1.0, 0.0});
    if (!AddUmpireClip(content, pc::kUmpireNotOut,
                       {{0, Watching()},
                        {400, crossed},
                        {900, apart},
                        {1300, crossed},
                        {1800, apart},
                        {2400, apart},
                        {2700, Watching()}},
                       at, 0.0, error))
        return false;

    // The third umpire: a television screen drawn in the air with both hands.
    const auto screen = [](double x, double y) {
        // `x` is each hand's distance from the middle and `y` the height of both, so one pair of
        // numbers places both hands symmetrically.
        FielderShape s = Watching();
        s.rightHand = Arm(true, {-x, y, 0.4}, {0.0, 0.5, 1.0}, {0.0, 0.0, 1.0});
        s.leftHand = Arm(false, {x, y, 0.4}, {0.0, 0.5, 1.0}, {0.0, 0.0, 1.0});
        return s;
    };
    // The hands meet at the top, part, go down and meet again at the bottom. The outline runs from
    // -0.4 to 0.4 across and from 1.5 down to 1.1, so it is 0.8 wide and 0.4 high.
    if (!AddUmpireClip(content, pc::kUmpireThirdUmpire,
                       {{0, Watching()},
                        {500, screen(0.06, 1.5)},
                        {900, screen(0.4, 1.5)},
                        {1300, screen(0.4, 1.1)},
                        {1700, screen(0.06, 1.1)},
                        {2300, screen(0.06, 1.1)},
                        {2600, Watching()}},
                       at, 0.0, error))
        return false;

    // The free hit: the right arm raised, the hand circling over his head.
    const auto circle = [](double dx, double dz) {
        // The offsets move the hand in a level plane at height 1.98; the rest of the pose is the
        // same for every key.
        FielderShape s = Watching();
        s.lookDown = -5.0;
        s.rightHand = Arm(true, {-0.2 + dx, 1.98, 0.2 + dz}, {0.0, 1.0, 0.2}, {0.0, 0.0, 1.0});
        s.grip = 50.0;
        return s;
    };
    // Four points a quarter turn apart make one circle in 1000 ms, from 500 to 1500. The second
    // time round the hand gets halfway, at 2000, and then goes straight back to the starting point
    // by 2300, where the settling into the stance begins.
    return AddUmpireClip(content, pc::kUmpireFreeHit,
                         {{0, Watching()},
                          {500, circle(0.0, 0.0)},
                          {750, circle(0.12, 0.1)},
                          {1000, circle(0.0, 0.2)},
                          {1250, circle(-0.12, 0.1)},
                          {1500, circle(0.0, 0.0)},
                          {1750, circle(0.12, 0.1)},
                          {2000, circle(0.0, 0.2)},
                          {2300, circle(0.0, 0.0)},
                          {2600, Watching()}},
                         at, 0.0, error);
}

// Walking along `path` from `fromMs` at a steady pace, looping.
bool AddUmpireWalk(ContentSet& content, const char* name, const GroundPath& path, int durationMs,
                   std::string& error) {
    const Skeleton umpire = UmpireSkeleton();
    GaitStyle walk;
    walk.stride = 1.5;
    walk.height = 0.94;
    // Path units per second: a path of 15 walked in 10000 ms gives 1.5.
    const double speed = path.Length() * 1000.0 / durationMs;
    ClipBuilder clip(umpire, UmpireLimbs(), name, 30);
    // Each pose comes from the distance walked by that time, which keeps the pace even. The path
    // already lies in scene coordinates, so the shape is not passed through Moved. The range runs
    // 40 ms past the duration, so the distance can slightly exceed the path: 15.06 on one of 15.
    clip.Sample(0, durationMs + 40, 2, [&](double ms) {
        return FielderPose(Striding(GaitAt(walk, path, speed * ms / 1000.0), walk), UmpireBones());
    });
    return AddClip(content, clip, name, error);
}

bool AddUmpireClips(ContentSet& content, std::string& error) {
    if (!AddSignals(content, error)) return false;
    // The day's entry, through the gate towards the square, and the walk back at a break.
    const glm::dvec3 gate = Mark(sm::kPavilionGate);
    const glm::dvec3 umpire = Mark(sm::kUmpire);
    // Ground directions hold x and z, so the second component is the scene's z. The two marks must
    // differ on the ground, since a zero vector cannot be normalised.
    const glm::dvec2 in = glm::normalize(glm::dvec2(umpire.x - gate.x, umpire.z - gate.z));
    // The direction is taken from the gate itself while the walk begins beside it, so the path
    // runs parallel to the line from gate to umpire.
    const glm::dvec2 start(gate.x - 2.0, gate.z - 1.0);
    if (!AddUmpireWalk(content, pc::kUmpireEntry, GroundPath({start, start + in * 15.0}), 10000, error))
        return false;
    const glm::dvec2 off(umpire.x, umpire.z);
    const glm::dvec2 toGate = glm::normalize(glm::dvec2(gate.x, gate.z) - off);
    // The walk begins on the mark where the signals leave him and ends 11 units nearer the gate.
    // Length and duration together set the pace, about 1.47 a second here against 1.5 for the
    // entry; change them together to keep the steps natural.
    return AddUmpireWalk(content, pc::kUmpireEnd, GroundPath({off, off + toGate * 11.0}), 7500, error);
}

const ContentRegistration kUmpireClips{"clips/umpire", &AddUmpireClips};

}  // namespace
