/*
 * Builds a player's figure in its binding pose from tubes and balls skinned to a skeleton's bones,
 * and the bat that goes with it. Limbs, neck and head are placed from the skeleton's joints, while
 * the shirt follows a fixed table of heights; tables of stations give the girths. Everything is
 * appended to one FigureMesh, with texture rectangles taken from the kit layout. Two bone maps let
 * the same code dress two skeletons, a bone below 0 standing for one the skeleton lacks. For the
 * body y is up, +x is the player's left and +z is forward.
 */
#include "content/models/PlayerBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/models/FigureExport.h"
#include "content/models/FigureParts.h"
#include "content/models/KitLayout.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace bb = player_figures::batsman_bone;
namespace fb = player_figures::fielder_bone;
namespace kl = kit_layout;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr int kLeft = 0;
constexpr int kRight = 1;

// An S-shaped ramp from 0 at edge0 to 1 at edge1, flat at both ends so that bone shares change
// without a crease. The edges may be given in falling order, which turns the ramp round:
// Smooth(0.97, 0.86, y) is 0 at 0.97 and above, 0.5 at 0.915 and 1 at 0.86 and below. They must
// differ, or the division has no meaning.
double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The left side lies at +x; AddShirt relies on the same rule when it picks a side from p.x.
double SideSign(int side) { return side == kLeft ? 1.0 : -1.0; }

// The first of the two bones that the skeleton has.
int Either(int a, int b) { return a >= 0 ? a : b; }

// The determinant of these columns is the squared length of a × b, so the frame never mirrors a
// shape, even when a and b are not quite at right angles, as with the curled fingers. Parallel
// axes would flatten it to nothing.
glm::dmat3 RightHanded(const glm::dvec3& a, const glm::dvec3& b) {
    return glm::dmat3(a, b, glm::cross(a, b));
}

// --- The shirt ----------------------------------------------------------------------------------

struct Station {
    double y;
    double halfWidth;
    double halfDepth;
    // Moves the ring's centre forward (+) or back (-), which gives the trunk its slight curve from
    // hips to neck.
    double z;
    double hollow;
};

// Up the body from between the legs to the base of the neck.
constexpr Station kTorso[] = {
    {0.885, 0.055, 0.045, 0.0, 0.6},   {0.925, 0.158, 0.1, -0.004, 0.15}, {1.0, 0.162, 0.105, -0.004, 0.0},
    {1.12, 0.152, 0.104, 0.004, 0.0},  {1.25, 0.17, 0.115, 0.012, 0.0},   {1.35, 0.18, 0.115, 0.006, 0.0},
    {1.42, 0.162, 0.104, -0.004, 0.0}, {1.47, 0.12, 0.084, -0.01, 0.0},   {1.505, 0.07, 0.058, -0.012, 0.0},
};

// Finds the two neighbouring bones of the spine whose heights enclose y and shares the point
// between them in proportion. Below the first height the pelvis has it all, above the last the top
// spine bone does. The joints must rise strictly along the chain, since each gap is a divisor.
Weights SpineWeights(const BodyBones& b, const Skeleton& s, double y) {
    const int chain[] = {b.pelvis, b.spine[0], b.spine[1], b.spine[2], b.spine[3]};
    double heights[5];
    for (int i = 0; i < 5; ++i)
        heights[i] = s[chain[i]].joint.y + (i == 0 ? -0.02 : 0.02);
    // The blend heights are moved off the joints, the pelvis down by 0.02 and the spine bones up
    // by 0.02, so a point level with a spine joint still follows the bone below it in part.
    if (y <= heights[0]) return OnBone(chain[0]);
    for (int i = 0; i < 4; ++i) {
        if (y <= heights[i + 1]) {
            const double t = (y - heights[i]) / (heights[i + 1] - heights[i]);
            return Mix(OnBone(chain[i]), OnBone(chain[i + 1]), t);
        }
    }
    return OnBone(chain[4]);
}

void AddShirt(FigureMesh& mesh, const Skeleton& s, const BodyBones& b) {
    std::vector<Ring> rings;
    const double bottom = kTorso[0].y;
    const double top = kTorso[std::size(kTorso) - 1].y;
    for (const Station& st : kTorso) {
        Ring r;
        r.centre = {0.0, st.y, st.z};
        r.axis = {0.0, 1.0, 0.0};
        r.side = {1.0, 0.0, 0.0};
        r.across = st.halfWidth;
        r.depth = st.halfDepth;
        // Runs from 0 at the hem to 1 at the collar by true height, so unevenly spaced stations do
        // not stretch the painting: the station at 1.12 gets 0.235 / 0.62, about 0.38.
        r.v = (st.y - bottom) / (top - bottom);
        r.hollow = st.hollow;
        // A flatter back and a fuller chest than an ellipse.
        r.shape = [](double angle) {
            // Angle 0 is the player's left and 90 degrees the back, so the factor is 1.08 at the
            // sides, 0.94 in the middle of the back and 1.0 at the front.
            const double back = std::max(0.0, std::sin(angle));
            return 1.0 + 0.08 * std::pow(std::cos(angle), 2.0) - 0.06 * back * back;
        };
        rings.push_back(std::move(r));
    }
    TubeStyle style;
    style.sides = 10;
    style.uv = kl::Uv(kl::kShirt);
    style.seamAngle = 90.0 * kDegree;  // the middle of the back
    style.capStart = true;
    style.capBulge = 0.05;
    style.mirrorIn = kl::Uv(kl::kShirt);
    // Starts from the spine's share and blends in hip, shoulder and neck in turn, each blend
    // scaling down what is already there. The lambda holds references to the skeleton and the bone
    // map, so the style must not outlive this call.
    style.weightsAt = [&s, &b](const glm::dvec3& p) {
        Weights w = SpineWeights(b, s, p.y);
        const int side = p.x >= 0.0 ? kLeft : kRight;
        const double across = std::fabs(p.x);
        // The hips go with the legs a little, the shoulders with the arms.
        const double hip = Smooth(0.97, 0.86, p.y) * Smooth(0.02, 0.14, across) * 0.55;
        if (hip > 0.0) w = Mix(w, OnBone(b.thigh[side]), hip);
        const double shoulder = Smooth(1.34, 1.45, p.y) * Smooth(0.09, 0.185, across);
        if (shoulder > 0.0) {
            // On a skeleton without shoulder bones the upper arm takes the collar's place and its
            // full 0.6 share; the extra tenth below is then left out, so the same bone is not
            // blended in twice.
            const int collar = Either(b.shoulder[side], b.upperArm[side]);
            w = Mix(w, OnBone(collar), shoulder * 0.6);
            if (collar != b.upperArm[side]) w = Mix(w, OnBone(b.upperArm[side]), shoulder * 0.1);
        }
        // The shirt ends at 1.505, part of the way up this ramp, so the collar's edge gives the
        // neck about 27 percent and not the full 40.
        const double neck = Smooth(1.48, 1.52, p.y) * 0.4;
        if (neck > 0.0) w = Mix(w, OnBone(b.neck), neck);
        return w;
    };
    AddTube(mesh, rings, style);
}

// --- Legs, pads and shoes -----------------------------------------------------------------------

struct LegStation {
    double y;
    double across;
    double depth;
};

glm::dvec3 AlongLeg(const Skeleton& s, const BodyBones& b, int side, double y) {
    const glm::dvec3 hip = s[b.thigh[side]].joint;
    const glm::dvec3 knee = s[b.knee[side]].joint;
    const glm::dvec3 ankle = s[b.foot[side]].joint;
    if (y >= knee.y) {
        const double t = (y - knee.y) / (hip.y - knee.y);
        return knee + (hip - knee) * t;
    }
    const double t = (y - ankle.y) / (knee.y - ankle.y);
    return ankle + (knee - ankle) * t;
}

// Follows the leg downwards, handing over from pelvis to thigh, knee and foot. At the knee joint
// itself thigh and shin have half each, and the change is spread over 0.07 either way so the cloth
// bends instead of folding. The pelvis never gets more than half and the foot no more than 60
// percent.
Weights LegWeights(const Skeleton& s, const BodyBones& b, int side, double y) {
    const double hipY = s[b.thigh[side]].joint.y;
    const double kneeY = s[b.knee[side]].joint.y;
    const double ankleY = s[b.foot[side]].joint.y;
    Weights w = OnBone(b.thigh[side]);
    if (y > hipY - 0.02) w = Mix(w, OnBone(b.pelvis), Smooth(hipY - 0.02, hipY + 0.06, y) * 0.5);
    w = Mix(w, OnBone(b.knee[side]), Smooth(kneeY + 0.07, kneeY - 0.07, y));
    w = Mix(w, OnBone(b.foot[side]), Smooth(ankleY + 0.07, ankleY - 0.01, y) * 0.6);
    return w;
}

// Turns a table of stations, listed from the top down, into rings threaded on the leg's line.
// Needs at least two stations of different height, since the first and last set the range of v.
std::vector<Ring> LegRings(const Skeleton& s, const BodyBones& b, int side, const LegStation* stations,
                           std::size_t count, const std::function<double(double)>& shape) {
    std::vector<Ring> rings;
    const double top = stations[0].y;
    const double bottom = stations[count - 1].y;
    for (std::size_t i = 0; i < count; ++i) {
        const LegStation& st = stations[i];
        Ring r;
        r.centre = AlongLeg(s, b, side, st.y);
        const glm::dvec3 above = AlongLeg(s, b, side, st.y + 0.02);
        const glm::dvec3 below = AlongLeg(s, b, side, st.y - 0.02);
        // The direction is taken across 0.04 of height, so a ring near the knee leans midway
        // between thigh and shin and the tube does not pinch there. It points down the leg.
        r.axis = glm::normalize(below - above);
        // The x axis with its part along the leg removed, which leaves a side direction square to
        // the ring's axis. This holds as long as the leg does not run along x.
        r.side = glm::normalize(glm::dvec3(1.0, 0.0, 0.0) - r.axis * r.axis.x);
        r.across = st.across;
        r.depth = st.depth;
        r.v = (st.y - bottom) / (top - bottom);
        r.weights = LegWeights(s, b, side, st.y);
        r.shape = shape;
        rings.push_back(std::move(r));
    }
    return rings;
}

// With the leg running down, angle 90 degrees is the front of the leg.
double CalfShape(double angle) {
    // The sine is negative behind the leg, so only the back half swells, by 6 percent at 270
    // degrees.
    const double back = std::max(0.0, -std::sin(angle));
    return 1.0 + 0.06 * back;
}

// Scales the pad's ring by angle: 1.26 at the very front (90 degrees), of which 0.04 is the middle
// bolster, and 0.82 behind, where it closes in on the leg.
double PadShape(double angle) {
    const double front = std::max(0.0, std::sin(angle));
    const double back = std::max(0.0, -std::sin(angle));
    // Three bolsters down the front of the pad.
    const double bolsters = 0.04 * front * std::pow(std::fabs(std::cos(3.0 * (angle - kPi / 2.0))), 3.0);
    return 1.0 + 0.22 * front * front + bolsters - 0.18 * back;
}

// Without pads the leg is one trouser tube from hip to ankle. With pads the trousers stop at 0.52,
// hidden inside a pad that begins at 0.655, so the shin needs no cloth of its own.
void AddLeg(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, const Outfit& outfit, int side) {
    TubeStyle trousers;
    trousers.sides = 8;
    trousers.uv = kl::Uv(kl::kTrousers);
    // The seam on the inside of the leg.
    trousers.seamAngle = side == kLeft ? kPi : 0.0;
    trousers.capEnd = true;
    if (!outfit.pads) {
        static constexpr LegStation kLeg[] = {
            {0.975, 0.080, 0.086}, {0.88, 0.084, 0.088}, {0.70, 0.070, 0.074}, {0.555, 0.055, 0.058},
            {0.47, 0.051, 0.055},  {0.36, 0.054, 0.060}, {0.22, 0.043, 0.046}, {0.10, 0.035, 0.038}};
        AddTube(mesh, LegRings(s, b, side, kLeg, std::size(kLeg), CalfShape), trousers);
        return;
    }
    static constexpr LegStation kThigh[] = {
        {0.975, 0.080, 0.086}, {0.88, 0.084, 0.088}, {0.70, 0.070, 0.074}, {0.52, 0.053, 0.056}};
    // The null shape leaves the rings' shape unset, as the arm's rings do; only the bare trouser
    // leg gets the swell of the calf.
    AddTube(mesh, LegRings(s, b, side, kThigh, std::size(kThigh), nullptr), trousers);
    static constexpr LegStation kPadStations[] = {
        {0.655, 0.050, 0.040}, {0.625, 0.072, 0.066}, {0.5, 0.08, 0.079},  {0.3, 0.072, 0.07},
        {0.12, 0.065, 0.063},  {0.085, 0.060, 0.058}, {0.07, 0.040, 0.036}};
    // LegRings supplies places and directions, but its weights are those of soft cloth, so the
    // loop below replaces them all before the tube is made.
    std::vector<Ring> pad = LegRings(s, b, side, kPadStations, std::size(kPadStations), PadShape);
    const double kneeY = s[b.knee[side]].joint.y;
    for (std::size_t i = 0; i < pad.size(); ++i) {
        // The pad is strapped to the shin: its top rides on the knee more than on the thigh.
        const double y = kPadStations[i].y;
        // Zero at 0.02 below the knee and at most 0.35 from 0.12 above it, so the shell stays
        // nearly stiff when the knee bends.
        const double onThigh = 0.35 * Smooth(kneeY - 0.02, kneeY + 0.12, y);
        pad[i].weights = Mix(OnBone(b.knee[side]), OnBone(b.thigh[side]), onThigh);
        // Only the two lowest stations, 0.085 and 0.07, pass this test; the one at exactly 0.12
        // stays wholly on the shin.
        if (y < 0.12) pad[i].weights = Mix(pad[i].weights, OnBone(b.foot[side]), 0.3);
        // Shift the shell forward off the shin.
        pad[i].centre.z += 0.018;
    }
    TubeStyle padStyle;
    padStyle.sides = 7;
    padStyle.uv = kl::Uv(kl::kPad);
    padStyle.seamAngle = -kPi / 2.0;  // at the back of the leg
    padStyle.capStart = true;
    padStyle.capEnd = true;
    AddTube(mesh, pad, padStyle);
}

void AddShoe(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, int side) {
    const glm::dvec3 ankle = s[b.foot[side]].joint;
    const glm::dvec3 toes = s[b.toes[side]].joint;
    // Set 0.07 ahead of the ankle, so with a half length of 0.135 the shoe reaches 0.065 behind
    // the joint and 0.205 in front of it. The small step in x moves each shoe outwards.
    const glm::dvec3 centre(ankle.x + SideSign(side) * 0.004, 0.046, ankle.z + 0.07);
    BallStyle style;
    style.sides = 8;
    style.rings = 4;
    style.uv = kl::Uv(kl::kShoe);
    style.squareness = 0.55;
    const int foot = b.foot[side];
    const int toe = b.toes[side];
    // The lambda below copies the two bones and this one number, so it does not depend on the
    // locals of this function. The shoe bends between 0.04 behind the toe joint and 0.02 ahead of
    // it.
    const double toeZ = toes.z;
    style.weightsAt = [foot, toe, toeZ](const glm::dvec3& p) {
        return Mix(OnBone(foot), OnBone(toe), Smooth(toeZ - 0.04, toeZ + 0.02, p.z));
    };
    // Long axis forward, the seam under the sole.
    const glm::dmat3 frame = FrameAround({0.0, 0.0, 1.0}, {0.0, -1.0, 0.0});
    // The radii follow the frame's columns: 0.047 up and down, 0.052 across and 0.135 along the
    // foot. With the centre at 0.046 the sole comes to about y = 0.
    AddBall(mesh, centre, frame, {0.047, 0.052, 0.135}, {}, style);
}

// --- Arms and hands -----------------------------------------------------------------------------

struct ArmStation {
    double t;  ///< 0 the shoulder, 1 the elbow, 2 the wrist; below 0 inside the body
    double across;
    double depth;
};

// Places t by joints and not by length, so one table fits arms of any proportion: 0.5 is halfway
// down the upper arm, 1.3 is three tenths down the forearm. Values below 0 or above 2 carry on
// along the nearest bone's line.
glm::dvec3 AlongArm(const Skeleton& s, const BodyBones& b, int side, double t) {
    const glm::dvec3 shoulder = s[b.upperArm[side]].joint;
    const glm::dvec3 elbow = s[b.forearm[side]].joint;
    const glm::dvec3 wrist = s[b.hand[side]].joint;
    if (t <= 1.0) return shoulder + (elbow - shoulder) * t;
    return elbow + (wrist - elbow) * (t - 1.0);
}

// Blends along the arm by the same t. At the shoulder joint (t 0) the bone above still holds about
// 24 percent, at the elbow the two arm bones share equally, and from 2.06 the hand has 70 percent.
Weights ArmWeights(const BodyBones& b, int side, double t) {
    // A skeleton without shoulder bones hangs the sleeve's top on the uppermost spine bone.
    const int above = Either(b.shoulder[side], b.spine[3]);
    Weights w = OnBone(b.upperArm[side]);
    if (t < 0.15) w = Mix(w, OnBone(above), Smooth(0.15, -0.2, t) * 0.6);
    w = Mix(w, OnBone(b.forearm[side]), Smooth(0.82, 1.18, t));
    w = Mix(w, OnBone(b.hand[side]), Smooth(1.88, 2.06, t) * 0.7);
    return w;
}

// The arm's counterpart of LegRings: stations run from the shoulder outwards, and the axis is
// sampled 0.05 of a bone to each side so that the ring at the elbow takes the mean bend.
std::vector<Ring> ArmRings(const Skeleton& s, const BodyBones& b, int side, const ArmStation* stations,
                           std::size_t count) {
    std::vector<Ring> rings;
    const double first = stations[0].t;
    const double last = stations[count - 1].t;
    for (std::size_t i = 0; i < count; ++i) {
        const ArmStation& st = stations[i];
        Ring r;
        r.centre = AlongArm(s, b, side, st.t);
        r.axis = glm::normalize(AlongArm(s, b, side, st.t + 0.05) - AlongArm(s, b, side, st.t - 0.05));
        // Angle 0 is the part of +z square to the arm, so the arm may lean any way in the binding
        // pose except straight forward or back.
        r.side = glm::normalize(glm::dvec3(0.0, 0.0, 1.0) - r.axis * r.axis.z);
        r.across = st.across;
        r.depth = st.depth;
        // Sleeves are painted from the cuff up.
        r.v = (last - st.t) / (last - first);
        r.weights = ArmWeights(b, side, st.t);
        // Of the stations in use, only the ring at the shoulder joint itself (t 0) is hollowed.
        r.hollow = st.t < 0.1 ? 0.25 : 0.0;
        rings.push_back(std::move(r));
    }
    return rings;
}

void AddArm(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, const Outfit& outfit, int side) {
    // Ring angles turn about the arm's axis, and the two arms point opposite ways in x, so the
    // underside is at 90 degrees on the left and at 270 on the right. One value for both would put
    // a seam on top of one arm.
    const double underArm = side == kLeft ? kPi / 2.0 : 3.0 * kPi / 2.0;
    TubeStyle sleeve;
    sleeve.sides = 7;
    sleeve.uv = kl::Uv(kl::kSleeve);
    sleeve.seamAngle = underArm;
    if (outfit.longSleeves) {
        static constexpr ArmStation kArm[] = {{0.0, 0.06, 0.06},   {0.12, 0.064, 0.061}, {0.5, 0.051, 0.049},
                                              {1.0, 0.041, 0.042}, {1.3, 0.043, 0.042},  {1.92, 0.032, 0.028},
                                              {2.06, 0.030, 0.026}};
        sleeve.capEnd = true;
        sleeve.capStart = true;
        sleeve.capBulge = 0.8;
        AddTube(mesh, ArmRings(s, b, side, kArm, std::size(kArm)), sleeve);
        return;
    }
    // The sleeve ends at 0.52 and has no end cap, while the bare arm starts at 0.3 and is thinner
    // there, 0.049 against 0.057 at the cuff. The overlap keeps the open cuff from showing a gap
    // when the arm moves.
    static constexpr ArmStation kSleeveStations[] = {
        {0.0, 0.062, 0.062}, {0.12, 0.066, 0.063}, {0.52, 0.057, 0.053}};
    sleeve.capStart = true;
    sleeve.capBulge = 0.8;
    AddTube(mesh, ArmRings(s, b, side, kSleeveStations, std::size(kSleeveStations)), sleeve);
    static constexpr ArmStation kBare[] = {{0.3, 0.049, 0.047},
                                           {1.0, 0.039, 0.040},
                                           {1.3, 0.042, 0.041},
                                           {1.92, 0.029, 0.025},
                                           {2.06, 0.027, 0.023}};
    TubeStyle skin;
    skin.sides = 6;
    skin.uv = kl::Uv(kl::kSkin[static_cast<std::size_t>(outfit.tone)]);
    skin.seamAngle = underArm;
    skin.capEnd = true;
    AddTube(mesh, ArmRings(s, b, side, kBare, std::size(kBare)), skin);
}

// Makes the hand from three flattened balls: palm, fingers as one block, and thumb. Each goes on
// its own bone where the skeleton has one and on the hand otherwise, in which case the hand moves
// as one stiff piece.
void AddBareHand(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, const Outfit& outfit, int side) {
    const bool right = side == kRight;
    const HandAxes h = BindingHand(right);
    const glm::dvec3 wrist = s[b.hand[side]].joint;
    // Without a finger bone the knuckles are taken to be 0.085 from the wrist along the fingers.
    const glm::dvec3 knuckles = b.fingers[side] >= 0 ? s[b.fingers[side]].joint : wrist + h.fingers * 0.085;
    BallStyle style;
    style.sides = 6;
    style.rings = 4;
    style.uv = kl::Uv(kl::kSkin[static_cast<std::size_t>(outfit.tone)]);
    style.squareness = 0.7;
    // Palm, then the fingers curled a little towards the palm, then the thumb.
    AddBall(mesh, wrist + h.fingers * 0.045, RightHanded(h.fingers, h.palm), {0.048, 0.019, 0.042},
            OnBone(b.hand[side]), style);
    const int fingerBone = Either(b.fingers[side], b.hand[side]);
    // With fingers and palm at right angles this tilts the block by about 24 degrees, the angle
    // whose tangent is 0.45.
    const glm::dvec3 fingerAxis = glm::normalize(h.fingers + h.palm * 0.45);
    AddBall(mesh, knuckles + fingerAxis * 0.036, RightHanded(fingerAxis, h.palm), {0.042, 0.016, 0.040},
            OnBone(fingerBone), style);
    const int thumbBone = Either(b.thumb[side], b.hand[side]);
    const glm::dvec3 thumbAxis = glm::normalize(h.fingers + h.thumb * 0.9 + h.palm * 0.3);
    // The style is shared, so the coarser thumb has to be added after the palm and the fingers.
    style.sides = 5;
    style.rings = 3;
    AddBall(mesh, wrist + h.fingers * 0.035 + h.thumb * 0.035 + h.palm * 0.01, RightHanded(thumbAxis, h.palm),
            {0.032, 0.013, 0.014}, OnBone(thumbBone), style);
}

// Builds a short gauntlet tube and then the hand: one fist for batting gloves, wholly on the hand
// bone, or two balls for a keeper's mitt, the outer one following the fingers if there is a bone
// for them.
void AddGlove(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, int side, bool keeping) {
    const bool right = side == kRight;
    const HandAxes h = BindingHand(right);
    const glm::dvec3 wrist = s[b.hand[side]].joint;
    const int hand = b.hand[side];
    const int fingerBone = Either(b.fingers[side], hand);
    const kl::PixelRect rect = keeping ? kl::kKeeperGlove : kl::kGlove;
    // The gauntlet over the cuff.
    {
        std::vector<Ring> rings;
        for (int i = 0; i < 2; ++i) {
            Ring r;
            // The two rings sit 0.045 behind the wrist and 0.015 in front of it, so the gauntlet
            // bridges the joint; the first leaves 40 percent of its weight with the forearm so it
            // gives as the wrist bends.
            r.centre = wrist + h.fingers * (-0.045 + 0.06 * i);
            r.axis = h.fingers;
            r.side = h.palm;
            r.across = (keeping ? 0.046 : 0.041) + 0.004 * i;
            r.depth = (keeping ? 0.05 : 0.045) + 0.004 * i;
            r.v = i;
            r.weights = i == 0 ? Mix(OnBone(b.forearm[side]), OnBone(hand), 0.6) : OnBone(hand);
            rings.push_back(std::move(r));
        }
        TubeStyle style;
        style.sides = 6;
        // The glove's rectangle is shared out: the second half of its height paints the gauntlet,
        // the first half the hand.
        style.uv = kl::Uv({rect.x, rect.y + rect.height / 2, rect.width, rect.height / 2});
        style.capStart = true;
        AddTube(mesh, rings, style);
    }
    BallStyle style;
    style.sides = 7;
    style.rings = 4;
    style.uv = kl::Uv({rect.x, rect.y, rect.width, rect.height / 2});
    style.squareness = 0.6;
    if (keeping) {
        // A broad mitt, open towards the ball.
        AddBall(mesh, wrist + h.fingers * 0.06 + h.palm * 0.005, RightHanded(h.fingers, h.palm),
                {0.065, 0.035, 0.062}, OnBone(hand), style);
        AddBall(mesh, wrist + h.fingers * 0.13 + h.palm * 0.02, RightHanded(h.fingers, h.palm),
                {0.05, 0.03, 0.06}, OnBone(fingerBone), style);
        return;
    }
    // A padded fist, the finger rolls across it.
    AddBall(mesh, wrist + h.fingers * 0.062 + h.palm * 0.012, RightHanded(h.fingers, h.palm),
            {0.06, 0.042, 0.05}, OnBone(hand), style);
}

// --- Neck, head and headwear --------------------------------------------------------------------

void AddNeck(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, const Outfit& outfit) {
    std::vector<Ring> rings;
    const glm::dvec3 base = s[b.neck].joint;
    const glm::dvec3 head = s[b.head].joint;
    // The top ring ends inside the head. The head's centre is 0.09 above its joint and its half
    // height 0.112, so its lowest point is 0.022 below the joint, well under the 0.035 used here.
    // That is why the tube needs no cap there.
    const double heights[] = {base.y - 0.04, base.y + 0.03, head.y + 0.035};
    const double radii[] = {0.062, 0.057, 0.053};

    for (int i = 0; i < 3; ++i) {
        Ring r;
        r.centre = {0.0, heights[i], base.z + 0.005 * i};
        r.axis = {0.0, 1.0, 0.0};
        r.side = {1.0, 0.0, 0.0};
        r.across = radii[i];
        r.depth = radii[i] * 0.95;
        r.v = i * 0.5;
        // Half shirt, half neck at the bottom, so the neck moves with the collar; mostly head at
        // the top, so it does not slide out when the head turns.
        r.weights = i == 0   ? Mix(OnBone(b.spine[3]), OnBone(b.neck), 0.5)
                    : i == 1 ? OnBone(b.neck)
                             : Mix(OnBone(b.neck), OnBone(b.head), 0.7);
        rings.push_back(std::move(r));
    }
    TubeStyle style;
    style.sides = 7;
    style.uv = kl::Uv(kl::kSkin[static_cast<std::size_t>(outfit.tone)]);
    AddTube(mesh, rings, style);
}

// The head's middle, in the binding pose.
glm::dvec3 HeadCentre(const Skeleton& s, const BodyBones& b) {
    // Head, cap and helmet all start from this point, so a change here moves them together and
    // keeps the headwear fitted.
    return s[b.head].joint + glm::dvec3(0.0, 0.09, 0.015);
}

// Round the head: x across, -z back, y up (so that angle 90 degrees is the back of the head).
glm::dmat3 HeadFrame() { return FrameAround({0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}); }

// Half sizes in the order of HeadFrame's columns: to the side, front to back, and up. Other parts
// read single components, x for the ears and y for the nose and the grille, so the order has to
// stay.
constexpr glm::dvec3 kHeadRadii{0.084, 0.099, 0.112};

void AddHead(FigureMesh& mesh, const Skeleton& s, const BodyBones& b, const Outfit& outfit) {
    const auto tone = static_cast<std::size_t>(outfit.tone);
    const glm::dvec3 centre = HeadCentre(s, b);
    const Weights onHead = OnBone(b.head);
    BallStyle head;
    head.sides = 10;
    head.rings = 6;
    head.uv = kl::Uv(kl::kHead[tone]);
    head.seamAngle = kPi / 2.0;
    head.squareness = 0.9;
    AddBall(mesh, centre, HeadFrame(), kHeadRadii, onHead, head);

    // The nose: a small wedge on the face.
    mesh.BeginPart();
    // Just under the skin: 0.93 * 0.099 is about 0.092 in front of the centre, where the face
    // reaches 0.099. The nose's base is therefore buried and its tip, 0.024 further on, stands out
    // by about 0.017.
    const double faceZ = centre.z + kHeadRadii.y * 0.93;
    // One texture point serves all five corners, so the nose takes a single skin colour and no
    // part of the painted face is repeated on it.
    const glm::dvec2 noseUv = kl::Uv(kl::kHead[tone]).At(0.5, 0.45);
    const auto point = [&](const glm::dvec3& p) {
        FigureVertex v;
        v.position = p;
        v.uv = noseUv;
        v.weights = onHead;
        v.colour = glm::dvec3(0.93);
        return mesh.Add(v);
    };
    const double noseY = centre.y - 0.02;
    const int tip = point({0.0, noseY - 0.012, faceZ + 0.024});
    const int top = point({0.0, noseY + 0.03, faceZ - 0.002});
    const int left = point({0.016, noseY - 0.016, faceZ - 0.004});
    const int right = point({-0.016, noseY - 0.016, faceZ - 0.004});
    const int under = point({0.0, noseY - 0.022, faceZ - 0.002});
    mesh.Triangle(tip, top, left);
    mesh.Triangle(tip, right, top);
    mesh.Triangle(tip, left, under);
    mesh.Triangle(tip, under, right);
    mesh.EndPart();

    // Ears.
    BallStyle ear;
    ear.sides = 5;
    ear.rings = 2;
    ear.uv = kl::Spot(kl::kSkin[tone], 0.5, 0.4);
    ear.colour = glm::dvec3(0.9);
    for (double side : {1.0, -1.0}) {
        AddBall(mesh, centre + glm::dvec3(side * (kHeadRadii.x - 0.004), -0.008, -0.01),
                FrameAround({0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}), {0.012, 0.022, 0.03}, onHead, ear);
    }
}

void AddCap(FigureMesh& mesh, const Skeleton& s, const BodyBones& b) {
    const glm::dvec3 centre = HeadCentre(s, b) + glm::dvec3(0.0, 0.008, -0.004);
    const Weights onHead = OnBone(b.head);
    BallStyle dome;
    dome.sides = 10;
    dome.rings = 3;
    dome.uv = kl::Uv(kl::kCap);
    dome.seamAngle = kPi / 2.0;
    dome.from = 0.3;
    // Each radius is a little larger than the head's, by 0.008 around and 0.004 upwards, so the
    // skull does not poke through the cloth.
    AddBall(mesh, centre, HeadFrame(), kHeadRadii + glm::dvec3(0.008, 0.008, 0.004), onHead, dome);
    BallStyle peak;
    peak.sides = 8;
    peak.rings = 2;
    peak.uv = kl::Uv(kl::kBrim);
    // Leaning the flat ball's axis forward by 0.22 makes the peak slope down towards the front, by
    // about 12 degrees.
    const glm::dvec3 tilt = glm::normalize(glm::dvec3(0.0, 1.0, 0.22));
    AddBall(mesh, centre + glm::dvec3(0.0, 0.036, 0.07), FrameAround(tilt, {1.0, 0.0, 0.0}),
            {0.078, 0.07, 0.007}, onHead, peak);
}

void AddHelmet(FigureMesh& mesh, const Skeleton& s, const BodyBones& b) {
    const glm::dvec3 centre = HeadCentre(s, b) + glm::dvec3(0.0, 0.012, -0.008);
    const Weights onHead = OnBone(b.head);
    const glm::dvec3 radii = kHeadRadii + glm::dvec3(0.02, 0.02, 0.014);
    BallStyle shell;
    shell.sides = 10;
    shell.rings = 3;
    shell.uv = kl::Uv(kl::kHelmet);
    shell.seamAngle = kPi / 2.0;
    shell.from = 0.26;
    AddBall(mesh, centre, HeadFrame(), radii, onHead, shell);
    // Guards over the ears and the back of the head: the back half of the shell, lower down.
    BallStyle guard = shell;
    guard.rings = 2;
    guard.from = -0.55;
    // The shell begins at 0.26 and the guards go up to 0.3, so the two overlap; the guards'
    // slightly smaller radii tuck that edge underneath.
    guard.to = 0.3;
    // Starting at -27 degrees and covering 0.65 of the turn (234 degrees), the guards end at 207.
    // That is centred on 90, the back of the head, and leaves the face open.
    guard.seamAngle = -0.15 * kPi;
    guard.arc = 0.65;
    AddBall(mesh, centre, HeadFrame(), radii - glm::dvec3(0.004, 0.004, 0.0), onHead, guard);
    BallStyle peak;
    peak.sides = 8;
    peak.rings = 2;
    peak.uv = kl::Uv(kl::kHelmet);
    const glm::dvec3 tilt = glm::normalize(glm::dvec3(0.0, 1.0, 0.3));
    AddBall(mesh, centre + glm::dvec3(0.0, 0.032, 0.078), FrameAround(tilt, {1.0, 0.0, 0.0}),
            {0.085, 0.06, 0.007}, onHead, peak);
    // The grille: two bars round the face and one down its middle.
    TubeStyle bar;
    bar.sides = 3;
    bar.uv = kl::Spot(kl::kGrille);
    const double reach = radii.y + 0.012;
    for (double drop : {0.04, 0.08}) {
        std::vector<Ring> rings;
        constexpr int kSteps = 4;
        for (int i = 0; i <= kSteps; ++i) {
            // Five points at -60, -30, 0, 30 and 60 degrees. At 30 the bar is 0.5 * 0.114 = 0.057
            // to the side and 0.866 * 0.131, about 0.113, forward before the small setback that
            // grows with the drop.
            const double angle = (-60.0 + 120.0 * i / kSteps) * kDegree;
            const double across = std::sin(angle) * (radii.x + 0.01);
            const double forward = std::cos(angle) * reach;
            Ring r;
            r.centre = centre + glm::dvec3(across, -drop, forward - 0.01 * drop / 0.075);
            r.axis = glm::normalize(glm::dvec3(std::cos(angle), 0.0, -std::sin(angle)));
            r.side = {0.0, 1.0, 0.0};
            r.across = 0.005;
            r.depth = 0.005;
            r.weights = onHead;
            rings.push_back(std::move(r));
        }
        AddTube(mesh, rings, bar);
    }
    std::vector<Ring> upright;
    for (int i = 0; i < 2; ++i) {
        Ring r;
        // Reaches from 0.02 to 0.085 below the centre, past the two bars at 0.04 and 0.08, and
        // leans back slightly as they do.
        r.centre = centre + glm::dvec3(0.0, -0.02 - 0.065 * i, reach - 0.006 * i);
        r.axis = {0.0, -1.0, 0.0};
        r.side = {1.0, 0.0, 0.0};
        r.across = 0.005;
        r.depth = 0.005;
        r.weights = onHead;
        upright.push_back(std::move(r));
    }
    AddTube(mesh, upright, bar);
}

}  // namespace

// This skeleton's map sets no shoulder, finger or thumb bones. Either and AddBareHand then fall
// back on the upper arm, the top of the spine or the hand; the other bones have no such fallback
// and must be present.
BodyBones BatsmanBodyBones() {
    BodyBones b;
    b.pelvis = bb::kPelvis;
    b.spine[0] = bb::kSpineLow;
    b.spine[1] = bb::kSpineMid;
    b.spine[2] = bb::kSpineHigh;
    b.spine[3] = bb::kUpperBody;
    b.neck = bb::kNeck;
    b.head = bb::kHead;
    b.thigh[kLeft] = bb::kLeftThigh;
    b.thigh[kRight] = bb::kRightThigh;
    b.knee[kLeft] = bb::kLeftKnee;
    b.knee[kRight] = bb::kRightKnee;
    b.foot[kLeft] = bb::kLeftFoot;
    b.foot[kRight] = bb::kRightFoot;
    b.toes[kLeft] = bb::kLeftToes;
    b.toes[kRight] = bb::kRightToes;
    b.upperArm[kLeft] = bb::kLeftUpperArm;
    b.upperArm[kRight] = bb::kRightUpperArm;
    b.forearm[kLeft] = bb::kLeftForearm;
    b.forearm[kRight] = bb::kRightForearm;
    b.hand[kLeft] = bb::kLeftHand;
    b.hand[kRight] = bb::kRightHand;
    return b;
}

// Here the shoulders and fingers are set, but of the thumbs only the right one, so the left thumb
// goes on the left hand bone. The right hand and its fingers go by the names kBowlingHand and
// kCatchingHand.
BodyBones FielderBodyBones() {
    BodyBones b;
    b.pelvis = fb::kPelvis;
    b.spine[0] = fb::kSpineLow;
    b.spine[1] = fb::kSpineMid;
    b.spine[2] = fb::kSpineHigh;
    b.spine[3] = fb::kUpperBody;
    b.neck = fb::kNeck;
    b.head = fb::kHead;
    b.thigh[kLeft] = fb::kLeftThigh;
    b.thigh[kRight] = fb::kRightThigh;
    b.knee[kLeft] = fb::kLeftKnee;
    b.knee[kRight] = fb::kRightKnee;
    b.foot[kLeft] = fb::kLeftFoot;
    b.foot[kRight] = fb::kRightFoot;
    b.toes[kLeft] = fb::kLeftToes;
    b.toes[kRight] = fb::kRightToes;
    b.shoulder[kLeft] = fb::kLeftShoulder;
    b.shoulder[kRight] = fb::kRightShoulder;
    b.upperArm[kLeft] = fb::kLeftUpperArm;
    b.upperArm[kRight] = fb::kRightUpperArm;
    b.forearm[kLeft] = fb::kLeftForearm;
    b.forearm[kRight] = fb::kRightForearm;
    b.hand[kLeft] = fb::kLeftHand;
    b.hand[kRight] = fb::kBowlingHand;
    b.fingers[kLeft] = fb::kLeftFingers;
    b.fingers[kRight] = fb::kCatchingHand;
    b.thumb[kRight] = fb::kRightThumb;
    return b;
}

// Dresses one skeleton completely. The bone map has to belong to that skeleton, because its
// numbers index the joints directly. Any headwear but the helmet gives a cap, and any hands but
// bare ones give gloves.
void AddPlayerBody(FigureMesh& mesh, const Skeleton& skeleton, const BodyBones& bones, const Outfit& outfit) {
    AddShirt(mesh, skeleton, bones);
    AddNeck(mesh, skeleton, bones, outfit);
    AddHead(mesh, skeleton, bones, outfit);
    if (outfit.headwear == Headwear::kHelmet) {
        AddHelmet(mesh, skeleton, bones);
    } else {
        AddCap(mesh, skeleton, bones);
    }
    for (int side : {kLeft, kRight}) {
        AddLeg(mesh, skeleton, bones, outfit, side);
        AddShoe(mesh, skeleton, bones, side);
        AddArm(mesh, skeleton, bones, outfit, side);
        if (outfit.hands == Hands::kBare) {
            AddBareHand(mesh, skeleton, bones, outfit, side);
        } else {
            AddGlove(mesh, skeleton, bones, side, outfit.hands == Hands::kKeepingGloves);
        }
    }
}

// Builds the bat around its bone's joint, where blade and handle meet: the blade hangs down from 0
// and the handle rises from it. The face looks to +x and the spine to -x, and every vertex is
// wholly on the bat bone, so the bat stays rigid.
void AddBat(FigureMesh& mesh, const Skeleton& skeleton, int batBone) {
    const glm::dvec3 origin = skeleton[batBone].joint;
    const Weights onBat = OnBone(batBone);
    // Down the blade from the toe: the spine is thickest a little above the toe.
    struct Section {
        double y;
        double halfWidth;
        double spine;
    };
    constexpr Section kBlade[] = {{-bat_size::kBladeLength, 0.052, 0.036},
                                  {-0.50, 0.054, 0.044},
                                  {-0.36, 0.054, 0.046},
                                  {-0.18, 0.054, 0.036},
                                  {-0.04, 0.054, 0.026},
                                  {0.0, 0.036, 0.02}};
    constexpr double kFace = 0.017;
    constexpr double kEdge = -0.008;
    const auto vertex = [&](const glm::dvec3& p, const glm::dvec2& uv) {
        FigureVertex v;
        v.position = origin + p;
        v.uv = uv;
        v.weights = onBat;
        return mesh.Add(v);
    };
    const double length = bat_size::kBladeLength;
    // The face: a flat strip, its first two points the toe's corners.
    mesh.BeginPart();
    const UvRect face = kit_layout::Uv(kit_layout::kBatFace);
    // Holds two neighbouring vertices for each section, -z first, starting at the toe. Its first
    // two entries are needed again at the end, when the toe's corners are put in their places, so
    // the order of sections matters.
    std::vector<int> faceRow;
    for (const Section& s : kBlade) {
        const double v = (s.y + length) / length;
        faceRow.push_back(vertex({kFace, s.y, -s.halfWidth}, face.At(0.0, v)));
        faceRow.push_back(vertex({kFace, s.y, s.halfWidth}, face.At(1.0, v)));
    }
    for (std::size_t i = 0; i + 1 < std::size(kBlade); ++i) {
        const int a = faceRow[2 * i];
        const int b = faceRow[2 * i + 1];
        const int c = faceRow[2 * i + 2];
        const int d = faceRow[2 * i + 3];
        mesh.Triangle(a, c, b);
        mesh.Triangle(b, c, d);
    }
    mesh.EndPart();
    // The back: from one edge of the face round the spine to the other.
    mesh.BeginPart();
    const UvRect back = kit_layout::Uv(kit_layout::kBatBack);
    constexpr int kAround = 5;
    std::vector<int> backRow;
    for (const Section& s : kBlade) {
        const double v = (s.y + length) / length;
        for (int k = 0; k < kAround; ++k) {
            const double a = static_cast<double>(k) / (kAround - 1);  // 0 at -z, 1 at +z
            const double z = s.halfWidth * (2.0 * a - 1.0);
            const double across = std::fabs(2.0 * a - 1.0);
            // A parabola across the back, deepest in the middle. With a spine of 0.046 the five
            // points give -0.054 at the centre and about -0.043 halfway out.
            double x = kEdge - s.spine * (1.0 - across * across);
            // The outermost points are pulled forward onto the face's edge. Left on the curve they
            // would stop at -0.008 and leave a slit 0.025 wide along both sides of the blade.
            if (k == 0 || k == kAround - 1) x = kFace;
            backRow.push_back(vertex({x, s.y, z}, back.At(a, v)));
        }
    }
    for (std::size_t i = 0; i + 1 < std::size(kBlade); ++i) {
        for (int k = 0; k + 1 < kAround; ++k) {
            const int a = backRow[i * kAround + static_cast<std::size_t>(k)];
            const int b = a + 1;
            const int c = backRow[(i + 1) * kAround + static_cast<std::size_t>(k)];
            const int d = c + 1;
            mesh.Triangle(a, b, c);
            mesh.Triangle(b, d, c);
        }
    }
    // The toe and the shoulder close the blade, fanned from the back row's first point (which lies
    // on the face's edge).
    for (std::size_t row : {std::size_t{0}, std::size(kBlade) - 1}) {
        // The two ends look opposite ways, so their triangles must run in opposite order for both
        // to face outwards.
        const bool toe = row == 0;
        const int corner = backRow[row * kAround];
        for (int k = 1; k + 1 < kAround; ++k) {
            const int a = backRow[row * kAround + static_cast<std::size_t>(k)];
            const int b = a + 1;
            if (toe) {
                mesh.Triangle(corner, b, a);
            } else {
                mesh.Triangle(corner, a, b);
            }
        }
    }
    mesh.EndPart();
    // The handle, with its rubber grip.
    std::vector<Ring> handle;
    // The handle starts 0.01 below the shoulder, inside the blade, so no gap shows at the join;
    // only its top end gets a cap.
    const double heights[] = {-0.01, 0.02, bat_size::kHandleLength - 0.01, bat_size::kHandleLength};
    const double radii[] = {0.02, bat_size::kHandleRadius, bat_size::kHandleRadius, 0.02};
    for (int i = 0; i < 4; ++i) {
        Ring r;
        r.centre = origin + glm::dvec3(0.0, heights[i], 0.0);
        r.axis = {0.0, 1.0, 0.0};
        r.side = {1.0, 0.0, 0.0};
        r.across = radii[i];
        r.depth = radii[i];
        r.v = heights[i] / bat_size::kHandleLength;
        r.weights = onBat;
        handle.push_back(std::move(r));
    }
    TubeStyle grip;
    grip.sides = 5;
    grip.uv = kit_layout::Uv(kit_layout::kBatHandle);
    grip.capEnd = true;
    AddTube(mesh, handle, grip);
    // The game reads the toe's corners as the second and fifteenth of the bat's vertices.
    PlaceAmongBoneVertices(mesh, batBone,
                           {{static_cast<std::size_t>(faceRow[0]), player_figures::kBatToeCornerA},
                            {static_cast<std::size_t>(faceRow[1]), player_figures::kBatToeCornerB}});
}

// Adds a single vertex that belongs to no triangle. It draws nothing, but moves with the hand's
// bone and so marks where the ball is held.
void AddBallPoint(FigureMesh& mesh, const Skeleton& skeleton, int catchingHand) {
    FigureVertex v;
    v.position = skeleton[catchingHand].joint + BallInHand();
    v.weights = OnBone(catchingHand);
    mesh.Add(v);
}

// Renumbers vertices so that chosen ones become the n-th of those belonging to a bone, counting
// from 0. Vertices of other bones keep their numbers. Indices gathered before a successful call
// may point elsewhere afterwards. Each given vertex must exist, as it is used as an index straight
// away.
bool PlaceAmongBoneVertices(FigureMesh& mesh, int bone, const std::vector<VertexPlace>& places) {
    const std::size_t count = mesh.vertices().size();
    std::vector<bool> placed(count, false);
    for (const VertexPlace& p : places)
        placed[p.vertex] = true;
    std::vector<bool> onBone(count, false);
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < count; ++i) {
        const Weights w = FileWeights(mesh.vertices()[i].weights);
        // A vertex counts as the bone's when that bone comes first in the weights FileWeights
        // returns, so a smaller share further down the list does not count.
        onBone[i] = !w.empty() && w.front().bone == bone;
        if (onBone[i] && !placed[i]) others.push_back(i);
    }
    // The bone's vertices in their new order: the others in theirs, the placed ones slotted in.
    std::vector<std::size_t> sequence = others;
    // List the places in rising order, since a later insertion at or before an earlier one pushes
    // that one along. With bone vertices 3, 4, 5 and 6, putting 3 at place 1 and 4 at place 3
    // turns 5, 6 into 5, 3, 6 and then 5, 3, 6, 4.
    for (const VertexPlace& p : places) {
        // Refuses a vertex that is not on the bone or a place past the end; a place equal to the
        // size appends. The mesh is not touched until the whole sequence is known, so a refusal
        // changes nothing.
        if (!onBone[p.vertex] || p.place > sequence.size()) return false;
        sequence.insert(sequence.begin() + static_cast<std::ptrdiff_t>(p.place), p.vertex);
    }
    std::vector<std::size_t> order;
    order.reserve(count);
    std::size_t next = 0;
    // The bone's slots stay where they were and are refilled from the sequence; in the example,
    // slots 3, 4, 5 and 6 now take the old vertices 5, 3, 6 and 4.
    for (std::size_t i = 0; i < count; ++i)
        order.push_back(onBone[i] ? sequence[next++] : i);
    mesh.Reorder(order);
    return true;
}
