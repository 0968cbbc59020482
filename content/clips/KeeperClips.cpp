// The wicket-keeper's clips, in place: the match stands him behind the stumps facing the bowler (or
// round them facing a throw) and moves him sideways to the ball's line itself. His gloves are the
// catching hand (bone 16, which the ball is drawn in): they close on a delivery at
// player_clips::kKeeperGlovesCloseMs, and the gather ends the delivery at its end. Taking a throw
// at the stumps, the ball is in the gloves at kStumpingBallTakenMs and the gloves break the wicket,
// a metre in front of him, at kStumpingBailsOffMs.

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/PlayerPoses.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerClips.h"

namespace {

namespace pc = player_clips;

// Both gloves together round a point in front of him, fingers down below the chest and up above it,
// palms to the ball.
void Gloves(FielderShape& s, const glm::dvec3& at) {
    const bool high = at.y > 1.0;
    const glm::dvec3 fingers = high ? glm::dvec3(0.0, 1.0, 0.15) : glm::dvec3(0.0, -1.0, 0.2);
    s.rightHand = {
        at + glm::dvec3(-0.06, 0.0, 0.0), fingers, {0.2, 0.0, 1.0}, {-0.6, at.y - 0.2, at.z - 0.4}};
    s.leftHand = {at + glm::dvec3(0.06, 0.0, 0.0), fingers, {-0.2, 0.0, 1.0}, {0.6, at.y - 0.2, at.z - 0.4}};
}

FielderShape Squat(double sway = 0.0) {
    FielderShape s;
    s.pelvis = {0.02 * sway, 0.46, -0.08};
    s.bend = 50.0;
    s.lookDown = -45.0;
    s.leftFoot = Planted(0.24, 0.02, 22.0);
    s.rightFoot = Planted(-0.24, 0.02, -22.0);
    Gloves(s, {0.0, 0.35, 0.37});
    return s;
}

// Standing between deliveries, bent over with his hands on his knees.
FielderShape HandsOnKnees(double sway = 0.0) {
    FielderShape s;
    s.pelvis = {0.02 * sway, 0.82, -0.05};
    s.bend = 42.0;
    s.lookDown = -35.0;
    s.leftFoot = Planted(0.2, 0.0, 15.0);
    s.rightFoot = Planted(-0.2, 0.0, -15.0);
    s.rightHand = {{-0.16, 0.56, 0.16}, {0.2, -0.7, 0.6}, {0.5, -0.3, 0.2}, {-0.6, 0.9, -0.2}};
    s.leftHand = {{0.16, 0.56, 0.16}, {-0.2, -0.7, 0.6}, {-0.5, -0.3, 0.2}, {0.6, 0.9, -0.2}};
    return s;
}

// A gather beside him: `side` metres to his left (negative to his right).
bool AddGather(ContentSet& content, const Skeleton& skeleton, const char* name, double side,
               std::string& error) {
    const int close = pc::kKeeperGlovesCloseMs;
    FielderShape rise = Squat();
    rise.pelvis = {0.4 * side, 0.66, -0.05};
    rise.bend = 40.0;
    rise.lookDown = -25.0;
    const double step = side * 0.6;
    if (side < 0.0) {
        rise.rightFoot = Planted(-0.24 + step, 0.05, -30.0);
    } else {
        rise.leftFoot = Planted(0.24 + step, 0.05, 30.0);
    }
    Gloves(rise, {side * 0.8, 0.6, 0.5});
    FielderShape take = rise;
    take.pelvis = {0.6 * side, 0.76, 0.0};
    take.bend = 30.0;
    take.lookDown = -5.0;
    Gloves(take, {side, 0.78, 0.45});
    FielderShape give = take;
    give.pelvis = {0.5 * side, 0.84, -0.05};
    give.bend = 20.0;
    Gloves(give, {side * 0.6, 0.95, 0.25});
    FielderShape done = give;
    done.pelvis = {0.4 * side, 0.9, -0.05};
    done.bend = 12.0;
    done.lookDown = 0.0;
    Gloves(done, {side * 0.4, 1.02, 0.22});
    return AddShapes(content, skeleton, name,
                     {{0, Squat()},
                      {200, rise, Ease::kOut},
                      {close, take},
                      {close + 200, give, Ease::kOut},
                      {pc::kKeeperGatherEndMs, done}},
                     error);
}

// Taking a throw at the stumps and breaking the wicket with the ball in his gloves.
FielderShape StumpingAt(int phase) {
    FielderShape s = HandsOnKnees();
    s.pelvis = {0.0, 0.8, 0.0};
    s.bend = 22.0;
    s.lookDown = 0.0;
    Gloves(s, {0.0, 1.0, 0.32});
    if (phase >= 1) {  // the ball arrives
        s.pelvis = {0.0, 0.78, 0.08};
        s.bend = 28.0;
        Gloves(s, {0.0, 0.88, 0.55});
    }
    if (phase >= 2) {  // the gloves on the bails
        s.pelvis = {0.02, 0.68, 0.35};
        s.bend = 48.0;
        s.lookDown = 20.0;
        s.leftFoot = Planted(0.2, 0.5, 10.0);
        Gloves(s, {0.0, 0.66, 1.0});
    }
    if (phase >= 3) {  // up in appeal
        s.pelvis = {0.02, 0.9, 0.3};
        s.bend = 5.0;
        s.lookDown = -10.0;
        s.rightHand = {{-0.3, 1.9, 0.3}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {-0.7, 1.6, 0.0}};
        s.leftHand = {{0.3, 1.9, 0.3}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.7, 1.6, 0.0}};
    }
    return s;
}

bool AddStumping(ContentSet& content, const Skeleton& skeleton, const char* name, double heading,
                 const glm::dvec3& at, std::string& error) {
    const auto m = [&](int phase) { return Moved(StumpingAt(phase), heading, at); };
    return AddShapes(content, skeleton, name,
                     {{0, m(0)},
                      {pc::kStumpingBallTakenMs, m(1)},
                      {pc::kStumpingBailsOffMs, m(2), Ease::kIn},
                      {900, m(3), Ease::kOut},
                      {1250, m(3)}},
                     error);
}

// A dive to his right, the ball taken in both gloves at full stretch, and up again.
bool AddDivingCatch(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    FielderShape launch = Squat();
    launch.pelvis = {-0.35, 0.62, 0.0};
    launch.lean = 25.0;
    launch.rightFoot = Planted(-0.6, 0.05, -40.0);
    Gloves(launch, {-0.8, 0.7, 0.4});
    FielderShape flight = launch;
    flight.pelvis = {-1.1, 0.55, 0.1};
    flight.lean = 75.0;
    flight.bend = 10.0;
    flight.leftFoot = Planted(-0.3, 0.05, 0.0, 0.25);
    flight.rightFoot = Planted(-0.55, 0.05, -40.0, 0.15);
    Gloves(flight, {-2.0, 0.7, 0.35});
    FielderShape landed = flight;
    landed.pelvis = {-1.3, 0.2, 0.1};
    landed.lean = 85.0;
    landed.leftFoot = Planted(-0.45, 0.1, 0.0, 0.1);
    landed.rightFoot = Planted(-0.6, -0.05, -40.0);
    Gloves(landed, {-2.0, 0.25, 0.35});
    FielderShape kneel = Squat();
    kneel.pelvis = {-1.2, 0.66, 0.0};
    kneel.leftFoot = Planted(-0.95, 0.05, 10.0);
    kneel.rightFoot = Planted(-1.45, -0.15, -30.0);
    Gloves(kneel, {-1.2, 1.2, 0.3});
    return AddShapes(content, skeleton, pc::kKeeperRightCatch,
                     {{0, Squat()},
                      {180, launch},
                      {420, flight, Ease::kOut},
                      {650, landed, Ease::kIn},
                      {1200, landed},
                      {1700, kneel},
                      {2100, kneel}},
                     error);
}

// The ball beats the bat and the keeper gathers it low, then stands up with it.
bool AddLowTake(ContentSet& content, const Skeleton& skeleton, std::string& error) {
    FielderShape low = Squat();
    low.pelvis = {0.0, 0.5, 0.0};
    Gloves(low, {0.0, 0.3, 0.55});
    FielderShape up = HandsOnKnees();
    up.pelvis = {0.0, 0.9, -0.05};
    up.bend = 10.0;
    up.lookDown = 0.0;
    Gloves(up, {0.0, 1.05, 0.25});
    return AddShapes(content, skeleton, pc::kKeeperMissedBatsman,
                     {{0, Squat()}, {350, low}, {550, low}, {1100, up}, {1400, up}}, error);
}

// The ball goes past him on one side; he twists after it and lets it go.
bool AddMissField(ContentSet& content, const Skeleton& skeleton, const char* name, double side,
                  std::string& error) {
    FielderShape reach = Squat();
    reach.pelvis = {0.3 * side, 0.6, 0.0};
    reach.twist = 25.0 * side;
    reach.lean = -20.0 * side;
    if (side < 0.0) {
        reach.rightFoot = Planted(-0.55, 0.0, -50.0);
    } else {
        reach.leftFoot = Planted(0.55, 0.0, 50.0);
    }
    Gloves(reach, {0.95 * side, 0.35, 0.2});
    FielderShape turn = reach;
    turn.pelvis = {0.35 * side, 0.85, -0.1};
    turn.heading = 60.0 * side;
    turn.bend = 15.0;
    turn.twist = 30.0 * side;
    turn.lean = 0.0;
    turn.lookRound = 40.0 * side;
    Gloves(turn, {0.0, 0.95, 0.3});
    return AddShapes(content, skeleton, name, {{0, Squat()}, {400, reach}, {900, turn}, {1500, turn}}, error);
}

bool AddKeeperClips(ContentSet& content, std::string& error) {
    const Skeleton keeper = FielderSkeleton();
    if (!AddShapes(content, keeper, pc::kKeeperStandAlert,
                   {{0, HandsOnKnees()},
                    {800, HandsOnKnees(1.0)},
                    {1600, HandsOnKnees(-1.0)},
                    {2400, HandsOnKnees()}},
                   error, 30))
        return false;
    ClipBuilder toCrouch(keeper, FielderLimbs(), pc::kKeeperStandToCrouch, 30);
    toCrouch.At(0, FielderPose(HandsOnKnees()))
        .At(350, FielderPose(HandsOnKnees(0.5)))
        .At(800, fielder_pose::KeeperCrouch());
    if (!AddClip(content, toCrouch, pc::kKeeperStandToCrouch, error)) return false;
    if (!AddGather(content, keeper, pc::kKeeperGatherRight, -0.26, error)) return false;
    if (!AddGather(content, keeper, pc::kKeeperGather, 0.2, error)) return false;
    if (!AddGather(content, keeper, pc::kKeeperGatherLeft, 0.26, error)) return false;
    if (!AddStumping(content, keeper, pc::kKeeperStumping, 0.0, {}, error)) return false;
    // The review of a run-out: played at the origin unturned, so it stands him behind the striker's
    // stumps facing down the pitch.
    const glm::dvec3 behindStumps{pc::kStrikerStumpsX, 0.0, pc::kStrikerStumpsZ + 1.0};
    if (!AddStumping(content, keeper, pc::kKeeperRunOutStumping, 180.0, behindStumps, error)) return false;
    return AddDivingCatch(content, keeper, error) && AddLowTake(content, keeper, error) &&
           AddMissField(content, keeper, pc::kKeeperMissFieldLeft, 1.0, error) &&
           AddMissField(content, keeper, pc::kKeeperMissFieldRight, -1.0, error);
}

const ContentRegistration kKeeperClips{"clips/keeper", &AddKeeperClips};

}  // namespace
