// The toss, on the square beside the pitch (scene_marks::kToss): the umpire between the two
// captains flips the coin, the first captain calls, all three watch it up and down, and the coin
// lands on the grass. Every actor stands at the origin and his clip carries where he is.

#include <cmath>
#include <initializer_list>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/ClipFile.h"
#include "content/clips/FielderShape.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "content/models/SceneRigs.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace pc = player_clips;
namespace ub = umpire_bone;
namespace sm = scene_marks;

constexpr double kPi = 3.14159265358979323846;
// The umpire faces +x across the square; the captains stand either side of him, facing him.
constexpr double kUmpireHeading = 90.0;
constexpr int kFlipMs = 900;
constexpr int kCoinTopMs = 1700;
constexpr int kCoinDownMs = 2500;
// Where the umpire's thumb sends the coin from, in his own space.
const glm::dvec3 kThumb{-0.15, 1.32, 0.34};

glm::dvec3 Toss() { return {sm::kToss[0], sm::kToss[1], sm::kToss[2]}; }

FielderShape Standing(double lookUp = 0.0) {
    FielderShape s;
    s.pelvis = {0.0, 0.95, 0.0};
    s.lookDown = -lookUp;
    s.leftFoot = Planted(0.12, 0.0, 8.0);
    s.rightFoot = Planted(-0.12, 0.0, -8.0);
    s.rightHand = HangingHand(true);
    s.leftHand = HangingHand(false);
    return s;
}

FielderShape UmpireAt(int phase) {
    FielderShape s = Standing();
    s.rightHand = {{-0.15, 1.02, 0.32}, {0.3, 0.2, 1.0}, {0.0, 1.0, 0.0}, {-0.6, 0.9, -0.4}};
    s.grip = 30.0;
    if (phase >= 1) {  // the flick
        s.rightHand.at = kThumb;
        s.rightHand.fingers = {0.2, 0.6, 1.0};
        s.lookDown = -30.0;
    }
    if (phase >= 2) {  // watching it high
        s.rightHand = HangingHand(true);
        s.lookDown = -55.0;
    }
    if (phase >= 3) {  // looking down at it on the grass
        s.lookDown = 40.0;
        s.bend = 20.0;
        s.lookRound = 0.0;
    }
    return s;
}

bool AddUmpireToss(ContentSet& content, std::string& error) {
    const Skeleton umpire = UmpireSkeleton();
    ClipBuilder clip(umpire, UmpireLimbs(), pc::kUmpireToss, 30);
    const auto at = [&](int phase) {
        return FielderPose(Moved(UmpireAt(phase), kUmpireHeading, Toss()), UmpireBones());
    };
    clip.At(0, at(0)).At(kFlipMs - 150, at(0)).At(kFlipMs, at(1), Ease::kIn).At(kCoinTopMs, at(2));
    clip.At(kCoinDownMs + 200, at(3)).At(4000, at(3));
    return AddClip(content, clip, pc::kUmpireToss, error);
}

// A captain a metre and a bit to the umpire's side (`side` +1 his left), turned to face him.
bool AddCaptain(ContentSet& content, const char* name, double side, bool calls, std::string& error) {
    const glm::dquat umpireTurn = Heading(kUmpireHeading);
    const glm::dvec3 at = Toss() + umpireTurn * glm::dvec3(side * 1.1, 0.0, 0.35);
    const double heading = kUmpireHeading - side * 100.0;
    FielderShape wait = Standing();
    FielderShape call = wait;
    if (calls) call.rightHand = {{-0.25, 1.45, 0.35}, {0.0, 1.0, 0.3}, {0.0, 0.0, 1.0}, {-0.6, 1.1, -0.2}};
    FielderShape up = Standing(50.0);
    FielderShape down = Standing(-35.0);
    down.bend = 15.0;
    down.lookRound = side * 20.0;
    return AddShapes(content, FielderSkeleton(), name,
                     {{0, Moved(wait, heading, at)},
                      {500, Moved(wait, heading, at)},
                      {kFlipMs, Moved(call, heading, at)},
                      {kFlipMs + 300, Moved(call, heading, at)},
                      {kCoinTopMs, Moved(up, heading, at)},
                      {kCoinDownMs + 300, Moved(down, heading, at)},
                      {4000, Moved(down, heading, at)}},
                     error, 30);
}

// The coin: up from the umpire's thumb, turning over and over, and down flat on the grass.
bool AddCoin(ContentSet& content, std::string& error) {
    const Skeleton coin = CoinSkeleton();
    ClipBuilder clip(coin, RigLimbs{}, pc::kCoinToss, 60);
    const glm::dvec3 from = Toss() + Heading(kUmpireHeading) * kThumb;
    const glm::dvec3 to = from + Heading(kUmpireHeading) * glm::dvec3(0.0, 0.0, 0.4);
    const double top = 3.6;
    const auto pose = [&](double ms) {
        Pose p;
        if (ms <= kFlipMs) {
            p.root = from;
        } else if (ms >= kCoinDownMs) {
            p.root = {to.x, 0.004, to.z};
        } else {
            // Up and down under gravity: a parabola through the thumb, the top and the grass.
            const double t = (ms - kFlipMs) / (kCoinDownMs - kFlipMs);
            const double u = (ms - kFlipMs) / (kCoinTopMs - kFlipMs);
            const double y =
                ms <= kCoinTopMs
                    ? from.y + (top - from.y) * (1.0 - (1.0 - u) * (1.0 - u))
                    : top - (top - 0.004) * std::pow((ms - kCoinTopMs) / (kCoinDownMs - kCoinTopMs), 2.0);
            p.root = glm::mix(from, to, t);
            p.root.y = y;
        }
        // Eight turns over in the air, landing flat.
        const double spin =
            ms <= kFlipMs || ms >= kCoinDownMs ? 0.0 : 8.0 * 360.0 * (ms - kFlipMs) / (kCoinDownMs - kFlipMs);
        p.rootTurn = Heading(kUmpireHeading) * glm::angleAxis(spin * kPi / 180.0, glm::dvec3(1.0, 0.0, 0.0));
        return p;
    };
    clip.Sample(0, 4000, 1, pose);
    clip.At(4000, pose(4000.0));
    return AddClip(content, clip, pc::kCoinToss, error);
}

bool AddTossClips(ContentSet& content, std::string& error) {
    return AddUmpireToss(content, error) && AddCaptain(content, pc::kTossPlayerFirst, 1.0, true, error) &&
           AddCaptain(content, pc::kTossPlayerSecond, -1.0, false, error) && AddCoin(content, error);
}

const ContentRegistration kTossClips{"clips/toss", &AddTossClips};

}  // namespace
