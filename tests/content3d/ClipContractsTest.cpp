// What the game reads back from the players' clips, played on the generated figures through the
// engine's own loaders: where the striker's bat is when the ball comes, where a bowler lets the
// ball go, when hands close on it, how far running carries a batsman. The numbers come from
// game/shell/assets/PlayerClips.h, which the match code reads too; distances are measured on the
// skinned figure the way the match measures them (bone 0 for where a player is, the bat's toe
// corners for the bat, bone 15 for the bowling hand, bone 16 for the ball in the hand).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "game/shell/assets/CheerDancerFigure.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

namespace pc = player_clips;
namespace pf = player_figures;
namespace bb = pf::batsman_bone;
namespace fb = pf::fielder_bone;

constexpr std::int32_t kBoneKind = 1;
constexpr double kPi = 3.14159265358979323846;

struct P3 {
    double x = 0, y = 0, z = 0;
};
P3 ToP3(const Vector3& v) { return {v.x / 65536.0, v.y / 65536.0, v.z / 65536.0}; }
P3 Mix(const P3& a, const P3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
double Distance(const P3& a, const P3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// A figure playing one clip, posed at any time.
class Player {
public:
    Player(Engine& engine, const pf::FigureFiles& files, const char* clip, bool enlargedBat)
        : puppet_(std::make_unique<Puppet>(&engine)) {
        puppet_->LoadModel(files.model);
        if (puppet_->GetMesh(0) != nullptr && files.coupler != nullptr)
            puppet_->AddVertexBoneCouplerFile(files.coupler);
        puppet_->SetAnimationMode(1);
        puppet_->EnableAnimation(clip, false);
        auto* controller = engine.animationManager->GetController(clip);
        if (controller != nullptr && controller->kind == kAnimationBone)
            clip_ = static_cast<BoneAnimationController*>(controller);
        if (enlargedBat && clip_ != nullptr) {
            // As the match draws the striker.
            auto& scale = clip_->tracks[bb::kBat].scaleKeys.front();
            scale.x = pf::kEnlargedBatScale[0];
            scale.y = pf::kEnlargedBatScale[1];
            scale.z = pf::kEnlargedBatScale[2];
        }
    }
    [[nodiscard]] bool Ready() const { return clip_ != nullptr && puppet_->GetMesh(0) != nullptr; }
    [[nodiscard]] std::int32_t Duration() const { return static_cast<std::int32_t>(clip_->duration); }
    void At(std::int32_t ms) {
        puppet_->SetCurrentAccumTime(kBoneKind, ms);
        puppet_->Update(0, true);
    }
    [[nodiscard]] P3 Bone(int bone) const {
        return ToP3(puppet_->GetBone(bone)->localMatrix.GetTranslation());
    }
    /// Where the bone's own +z points.
    [[nodiscard]] P3 Facing(int bone) const {
        const auto& m = puppet_->GetBone(bone)->localMatrix.m;
        return {m[8] / 65536.0, m[9] / 65536.0, m[10] / 65536.0};
    }
    [[nodiscard]] std::vector<P3> Skinned() const {
        std::vector<P3> out;
        for (const Vector3& v : puppet_->GetMesh(0)->renderBuffer()->positions)
            out.push_back(ToP3(v));
        return out;
    }
    /// The skinned vertices whose first bone is `bone`, in mesh order.
    [[nodiscard]] std::vector<P3> BoundTo(int bone) const {
        const Mesh& mesh = *puppet_->GetMesh(0);
        std::vector<P3> out;
        for (std::size_t v = 0; v < mesh.couplerTable.size(); ++v) {
            if (mesh.couplerTable[v].influenceCount > 0 && mesh.couplerTable[v].bones[0] == bone)
                out.push_back(ToP3(mesh.renderBuffer()->positions[v]));
        }
        return out;
    }
    /// The match's twenty bat points: a tenth to the whole way from the bat bone to each toe corner.
    [[nodiscard]] std::vector<P3> BatPoints() const {
        const std::vector<P3> bat = BoundTo(bb::kBat);
        const P3 origin = Bone(bb::kBat);
        std::vector<P3> out;
        for (std::size_t corner : {pf::kBatToeCornerA, pf::kBatToeCornerB}) {
            for (int i = 1; i <= 10; ++i)
                out.push_back(Mix(origin, bat[corner], i / 10.0));
        }
        return out;
    }

private:
    std::unique_ptr<Puppet> puppet_;
    BoneAnimationController* clip_ = nullptr;
};

class PlayerClips : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ORV_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "ORV_CONTENT_DIR names the generated content";
        engine.resourceManager = &resources;
        engine.animationManager = &animations;
        for (const char* archive : {"cricket.dat", "multitexture.dat"}) {
            std::ifstream in(std::filesystem::path(dir) / archive, std::ios::binary);
            ASSERT_TRUE(in) << archive << " is missing from " << dir;
            host.AddArchive(archive, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            resources.AddDatFile(archive);
        }
    }

    std::unique_ptr<Player> Play(const pf::FigureFiles& files, const char* clip, bool enlargedBat = false) {
        EXPECT_EQ(animations.AddAnimation(clip), 1) << clip;
        auto player = std::make_unique<Player>(engine, files, clip, enlargedBat);
        EXPECT_TRUE(player->Ready()) << clip;
        return player;
    }

    MemoryArchiveHost host;
    Engine engine;
    ResourceManager resources{&engine};
    AnimationManager animations{&engine};
};

const pf::FigureFiles& Batsman() { return pf::kBatsman[pf::kToneFair]; }
const pf::FigureFiles& Fielder() { return pf::kBowler[pf::kToneDusky]; }
const pf::FigureFiles& Keeper() { return pf::kWicketKeeper[pf::kToneDark]; }
const pf::FigureFiles kUmpire{"umpire_qv.m3d", "umpire_qv.bvc", nullptr};
const pf::FigureFiles kCoin{"coin_toss.m3d", nullptr, nullptr};

// A recorded ball: the shot it was played with, by whom and at what length, and where it was in the
// striker's clip space at each frame, against the time of his shot clip.
struct RecordedBall {
    std::string who;
    std::string shot;
    std::string length;
    double fromStumps = 0.0;  ///< How far from the stumps' line it passed the crease line (m).
    struct Frame {
        std::int32_t clipMs = 0;
        P3 at;
    };
    std::vector<Frame> frames;
};

std::vector<RecordedBall> ReadRecordedBalls(const char* path) {
    std::vector<RecordedBall> balls;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        if (line.rfind("ball ", 0) == 0) {
            RecordedBall ball;
            std::string tag;
            words >> tag >> ball.who >> ball.shot >> ball.length >> ball.fromStumps;
            balls.push_back(ball);
        } else if (!balls.empty()) {
            RecordedBall::Frame f;
            words >> f.clipMs >> f.at.x >> f.at.y >> f.at.z;
            balls.back().frames.push_back(f);
        }
    }
    return balls;
}

// Whether the shot meets the ball as the match tests it. Each frame the match skins the striker
// before it moves his clip on, so the bat that meets the ball is the pose of the frame before; a
// ball that comes within reach of his body first is not met.
bool Meets(Player& striker, const RecordedBall& ball) {
    const double reach = ball.who == "computer" ? pc::kBatReachComputer : pc::kBatReachPlayer;
    // The match's body thresholds: 8000 and 4000 in 16.16 square metres.
    const double upperBody = std::sqrt(8000.0 / 65536.0);
    const double legs = std::sqrt(4000.0 / 65536.0);
    for (std::size_t i = 0; i < ball.frames.size(); ++i) {
        const std::int32_t now = ball.frames[i].clipMs;
        const std::int32_t step = i > 0                    ? now - ball.frames[i - 1].clipMs
                                  : ball.frames.size() > 1 ? ball.frames[1].clipMs - now
                                                           : 0;
        striker.At(std::max(0, now - step));
        const P3& at = ball.frames[i].at;
        for (const P3& p : striker.BatPoints()) {
            if (Distance(p, at) < reach) return true;
        }
        const P3 chest = striker.Bone(bb::kUpperBody);
        const P3 pelvis = striker.Bone(bb::kPelvis);
        const P3 knee = striker.Bone(bb::kLeftKnee);
        const P3 foot = striker.Bone(bb::kLeftFoot);
        const P3 body[] = {chest, Mix(chest, pelvis, 0.5), pelvis, Mix(pelvis, knee, 0.5),
                           knee,  Mix(knee, foot, 0.5),    foot};
        for (std::size_t b = 0; b < std::size(body); ++b) {
            if (Distance(body[b], at) < (b < 4 ? upperBody : legs)) return false;
        }
    }
    return false;
}

// The balls of recorded_balls.txt were bowled by the match and played at with a PERFECT swipe of a
// shot meant for their length, or by the computer; a full ball comes off the pitch just in front of
// the striker, low and early in his stroke, a short one later and chest high. The shots, with the
// longer bat, meet nine in ten of each batsman's balls of each length, and no shot fewer than eight
// in ten of the balls of a length it is played at. Each path ends where the recording's stroke met
// the ball, so a stroke that would meet it later counts as a miss: after changing the strokes, record
// the balls again with meeting_rates --paths.
TEST_F(PlayerClips, TheShotsMeetNineInTenOfTheBallsTheyArePlayedAt) {
    const std::vector<RecordedBall> balls = ReadRecordedBalls(ORV_RECORDED_BALLS);
    ASSERT_GT(balls.size(), 100U) << ORV_RECORDED_BALLS;
    struct Tally {
        int balls = 0;
        int met = 0;
    };
    std::map<std::string, Tally> tallies;
    for (const RecordedBall& ball : balls) {
        // The defence takes no side-step: it is for a ball at the stumps.
        if (ball.shot == pc::kFrontFootDefence && ball.fromStumps > pc::kDefenceFromStumps) continue;
        if (animations.GetController(ball.shot.c_str()) == nullptr)
            animations.AddAnimation(ball.shot.c_str());
        // A clip played past its end stays at its end: a fresh striker for each ball.
        Player striker(engine, Batsman(), ball.shot.c_str(), true);
        ASSERT_TRUE(striker.Ready()) << ball.shot;
        Tally& t = tallies[ball.who + " " + ball.shot + " " + ball.length];
        ++t.balls;
        if (Meets(striker, ball)) ++t.met;
    }
    // The player's balls are of the lengths his shot is meant for, and every such pairing is there;
    // the pull and the cut against a faster ball are played only by a bowler quicker than the
    // recording's, and the sweeps never.
    for (const pc::ShotReach& shot : pc::kShotReaches) {
        for (const bool full : {true, false}) {
            const bool serves = full ? shot.servesFull : shot.servesShort;
            const bool recorded =
                tallies.count(std::string("player ") + shot.clip + (full ? " full" : " short")) > 0;
            if (!serves || shot.clip == pc::kPull || shot.clip == pc::kSquareCut) {
                EXPECT_FALSE(recorded && !serves) << shot.clip << " is not meant for that length";
                continue;
            }
            EXPECT_TRUE(recorded) << shot.clip << (full ? " full" : " short");
        }
    }
    EXPECT_GE(tallies.size(), 15U);
    // Nine in ten of each batsman's balls of each length; no shot below eight in ten.
    std::map<std::string, Tally> byLength;
    for (const auto& [group, t] : tallies) {
        EXPECT_GE(t.met * 10, t.balls * 8) << group << ": met " << t.met << " of " << t.balls;
        Tally& all = byLength[group.substr(0, group.find(' ')) + group.substr(group.rfind(' '))];
        all.balls += t.balls;
        all.met += t.met;
    }
    EXPECT_EQ(byLength.size(), 4U);
    for (const auto& [group, t] : byLength)
        EXPECT_GE(t.met * 10, t.balls * 9) << group << ": met " << t.met << " of " << t.balls;
}

// A full ball that reaches the striker early in his stroke, before the side-step has taken him
// across, comes low on the line of his front pad, not at the cover drive's line: the drive must meet
// it with the blade before the pad takes it. Three such balls as the match bowled them.
TEST_F(PlayerClips, TheCoverDriveMeetsAFullBallOnItsWayToThePad) {
    const std::vector<RecordedBall> balls = {
        {"player",
         pc::kCoverDrive,
         "full",
         0.0,
         {{32, {-0.208, 0.371, 2.559}},
          {63, {-0.227, 0.189, 1.657}},
          {95, {-0.255, -0.009, 0.726}},
          {130, {-0.316, 0.125, 0.391}}}},
        {"player",
         pc::kCoverDrive,
         "full",
         0.0,
         {{31, {-0.214, 0.405, 2.734}},
          {62, {-0.230, 0.225, 1.832}},
          {97, {-0.254, 0.010, 0.813}},
          {128, {-0.292, 0.171, 0.471}}}},
        {"player",
         pc::kCoverDrive,
         "full",
         0.0,
         {{68, {-0.285, 0.371, 2.559}}, {102, {-0.239, 0.171, 1.570}}, {137, {-0.204, -0.047, 0.551}}}},
    };
    animations.AddAnimation(pc::kCoverDrive);
    for (const RecordedBall& ball : balls) {
        Player striker(engine, Batsman(), pc::kCoverDrive, true);
        ASSERT_TRUE(striker.Ready());
        EXPECT_TRUE(Meets(striker, ball)) << "the ball at " << ball.frames.back().clipMs << " ms";
    }
}

// A ball bowled at the stumps passes the striker within a ball's width and a stump's of their line
// and no higher than the bails' reach; the waiting stances keep every bat point out of the reach
// of it, or the bat would always take the ball first and nobody could be bowled.
TEST_F(PlayerClips, WaitingStancesKeepTheBatClearOfTheStumpsLine) {
    // The stumps in the striker's own space: he stands at (-0.33, 10.93) turned to face -z.
    constexpr double kStrikerX = -21384.0 / 65536.0;
    constexpr double kStrikerZ = 716384.0 / 65536.0;
    const double stumpsX = -(pc::kStrikerStumpsX - kStrikerX);
    constexpr double kHalfWidth = 0.12;
    constexpr double kHighest = 0.8;
    const auto clearance = [&](const P3& p) {
        const double dx = std::max(0.0, std::fabs(p.x - stumpsX) - kHalfWidth);
        const double dy = std::max(0.0, p.y - kHighest);
        return std::hypot(dx, dy);
    };
    EXPECT_NEAR(pc::kStrikerStumpsZ - kStrikerZ, 1.46, 0.01) << "the stumps are behind him";
    struct Stance {
        const char* clip;
        std::int32_t fromMs;  ///< The part of the clip the ball may arrive in.
    };
    const Stance stances[] = {{pc::kBatsmanAlert, 0}, {pc::kBatsmanAlertRelaxedToReady, 600}};
    for (const Stance& stance : stances) {
        SCOPED_TRACE(stance.clip);
        auto striker = Play(Batsman(), stance.clip, true);
        if (!striker->Ready()) continue;
        for (std::int32_t ms = stance.fromMs; ms < striker->Duration(); ms += 50) {
            striker->At(ms);
            for (const P3& p : striker->BatPoints())
                ASSERT_GT(clearance(p), pc::kBatReachComputer) << ms << " ms";
        }
    }
}

struct RiggedClip {
    const char* clip;
    const pf::FigureFiles* figure;
};

// Every bone clip the game registers or plays, on a figure that plays it.
std::vector<RiggedClip> EveryClip() {
    const pf::FigureFiles* batsman = &Batsman();
    const pf::FigureFiles* fielder = &Fielder();
    const pf::FigureFiles* keeper = &Keeper();
    std::vector<RiggedClip> out;
    const auto add = [&](const pf::FigureFiles* figure, std::initializer_list<const char*> clips) {
        for (const char* c : clips)
            out.push_back({c, figure});
    };
    add(batsman, {pc::kBatsmanAlert,
                  pc::kBatsmanAlertRelaxed,
                  pc::kBatsmanAlertAfterShot,
                  pc::kBatsmanAlertRelaxedToReady,
                  pc::kBatsmanAlertAfterShotToRelaxed,
                  pc::kNonStrikerBackingUp,
                  pc::kNonStrikerAlert,
                  pc::kSquareDrive,
                  pc::kSweep,
                  pc::kLoftedSweep,
                  pc::kLoftedDriveToMidOff,
                  pc::kSquareCut,
                  pc::kPullMedium,
                  pc::kBatsmanRun,
                  pc::kSlideIntoCompleteRun,
                  pc::kTurnForNextRun,
                  pc::kTurnToCancelRun,
                  pc::kBatsmanRunOutStumping,
                  pc::kWalkToPitch,
                  pc::kWalkToPitchPartner,
                  pc::kWalkToPavilion,
                  pc::kReachingMilestone,
                  pc::kTeaBatsman,
                  pc::kTeaBatsmanPartner});
    for (const char* shot : pc::kShotById)
        add(batsman, {shot});
    for (const auto* group :
         {&pc::kEntryBatsmen, &pc::kEndBatsmen, &pc::kBatsmanWinBatsmen, &pc::kBowlerWinBatsmen}) {
        for (const char* c : *group)
            add(batsman, {c});
    }
    add(fielder, {pc::kBowlerAlert,
                  pc::kBowlerReturn,
                  pc::kRunHandmade,
                  pc::kFielderAlert,
                  pc::kFielderCrouchedAlert,
                  pc::kFielderCrouchedToWalk,
                  pc::kFielderCrouchedToWalkFourSteps,
                  pc::kFielderRun,
                  pc::kFielderRunStopInPlace,
                  pc::kFielderRunStop,
                  pc::kFielderMissField,
                  pc::kFielderAppeal,
                  pc::kFielderCallingLeft,
                  pc::kFielderCallingRight,
                  pc::kFielderForCalling,
                  pc::kFielderDiveStandThrow,
                  pc::kFielderDiveToField,
                  pc::kCatchDive,
                  pc::kCatchJump,
                  pc::kCatchJumpCelebrate,
                  pc::kTossPlayerFirst,
                  pc::kTossPlayerSecond});
    for (const pc::RunUp& r : pc::kRunUpByStyle)
        add(fielder, {r.clip});
    for (const pc::Pickup& p : pc::kPickups)
        add(fielder, {p.clip});
    for (const pc::Catch& c : pc::kCatches)
        add(fielder, {c.clip});
    for (const char* c : pc::kEntryFielders)
        add(fielder, {c});
    for (const char* c : pc::kEndFielders)
        add(fielder, {c});
    for (const char* c : pc::kTeaFielders)
        add(fielder, {c});
    for (const char* c : pc::kBatsmanWinTeammates)
        add(fielder, {c});
    for (const char* c : pc::kBowlerWinFielders)
        add(fielder, {c});
    add(keeper, {pc::kKeeperCrouchAlert, pc::kKeeperStandAlert, pc::kKeeperStandToCrouch, pc::kKeeperStumping,
                 pc::kKeeperRunOutStumping, pc::kKeeperRightCatch, pc::kKeeperMissedBatsman,
                 pc::kKeeperMissFieldLeft, pc::kKeeperMissFieldRight});
    for (const char* c : pc::kKeeperGatherBySide)
        add(keeper, {c});
    add(&kUmpire, {pc::kUmpireAlert, pc::kUmpireToss, pc::kUmpireEntry, pc::kUmpireEnd});
    for (const char* c : pc::kUmpireSignalByCode) {
        if (c != nullptr) add(&kUmpire, {c});
    }
    add(&kCoin, {pc::kCoinToss});
    add(&cheer_dancer_figure::kDancer, {pc::kCheerDancerFirst, pc::kCheerDancerSecond});
    return out;
}

// Every clip a batsman plays, with the bat the match enlarges: both gloves stay on the handle and
// neither the figure nor the longer blade goes into the ground. The review's clip is only ever
// played in its scene, which draws the bat at its own size, grounded.
TEST_F(PlayerClips, BatsmenKeepBothHandsOnTheBatAndTheBladeOutOfTheGround) {
    for (const RiggedClip& c : EveryClip()) {
        if (c.figure != &Batsman()) continue;
        const char* name = c.clip;
        SCOPED_TRACE(name);
        const bool enlarged = std::string_view(name) != pc::kBatsmanRunOutStumping;
        auto batsman = Play(Batsman(), name, enlarged);
        if (!batsman->Ready()) continue;
        double worstGrip = 0.0;
        std::int32_t worstGripMs = 0;
        double lowest = 1e9;
        std::int32_t lowestMs = 0;
        for (std::int32_t ms = 0; ms < batsman->Duration(); ms += 40) {
            batsman->At(ms);
            const P3 bat = batsman->Bone(bb::kBat);
            // The bottom hand holds 0.13 m up the handle, the top 0.225 m, each a fist's depth off
            // its axis.
            const double grip = std::max(std::fabs(Distance(batsman->Bone(bb::kRightHand), bat) - 0.148),
                                         std::fabs(Distance(batsman->Bone(bb::kLeftHand), bat) - 0.236));
            if (grip > worstGrip) worstGrip = grip, worstGripMs = ms;
            for (const P3& p : batsman->Skinned()) {
                if (p.y < lowest) lowest = p.y, lowestMs = ms;
            }
        }
        EXPECT_LT(worstGrip, 0.02) << "a hand off the handle at " << worstGripMs << " ms";
        EXPECT_GT(lowest, -0.03) << "in the ground at " << lowestMs << " ms";
    }
}

// Under review the batsman's bat is grounded just short of his crease as the keeper breaks the
// wicket, so that the review's step along the pitch for a position just out still shows it short
// and the one for a position just in shows it home.
TEST_F(PlayerClips, TheReviewedBatsmanGroundsHisBatJustShortOfTheCrease) {
    auto batsman = Play(Batsman(), pc::kBatsmanRunOutStumping);
    ASSERT_TRUE(batsman->Ready());
    const double crease = match_models::kStrikerStumps[2] - pc::kCreaseBeforeStumps;
    constexpr double kJustOut = 10000 / 65536.0;
    constexpr double kJustIn = 20536 / 65536.0;
    for (std::int32_t ms = pc::kRunOutGroundedFromMs; ms <= pc::kRunOutGroundedToMs; ms += 20) {
        SCOPED_TRACE(ms);
        batsman->At(ms);
        const std::vector<P3> bat = batsman->BoundTo(bb::kBat);
        const P3 toe = Mix(bat[pf::kBatToeCornerA], bat[pf::kBatToeCornerB], 0.5);
        EXPECT_LT(toe.y, 0.05) << "the toe is off the ground";
        EXPECT_NEAR(toe.z, crease - pc::kRunOutBatShort, 0.05);
        EXPECT_LT(toe.z + kJustOut, crease) << "just out would look in";
        EXPECT_GT(toe.z + kJustIn, crease) << "just in would look out";
        EXPECT_NEAR(toe.x, 0.4, 0.5) << "the bat is out of the camera's line";
    }
}

// The run-ups are played with the bowler at the origin: they carry him from his mark to the crease,
// and the ball leaves the bowling hand, high over the popping crease, at the style's release time.
// The match waits for that time in the clip, so a clip that ends sooner never bowls.
TEST_F(PlayerClips, RunUpsReleaseTheBallFromTheBowlingHandAtTheirReleaseTime) {
    const P3 release{pc::kReleaseHandX, pc::kReleaseHandY, pc::kReleaseHandZ};
    for (const pc::RunUp& runUp : pc::kRunUpByStyle) {
        SCOPED_TRACE(runUp.clip);
        auto bowler = Play(Fielder(), runUp.clip);
        if (!bowler->Ready()) continue;
        EXPECT_GT(bowler->Duration(), runUp.releaseMs + 500);
        EXPECT_LT(runUp.replayStartMs, runUp.releaseMs);
        bowler->At(0);
        EXPECT_LT(bowler->Bone(fb::kPelvis).z, pc::kReleaseHandZ - 3.0) << "he starts from his mark";
        bowler->At(runUp.releaseMs);
        const P3 hand = bowler->Bone(fb::kBowlingHand);
        EXPECT_LT(Distance(hand, release), 0.15) << hand.x << ", " << hand.y << ", " << hand.z;
        // The hand is at the top of its arc: just before, it is behind and below.
        bowler->At(runUp.releaseMs - 60);
        EXPECT_LT(bowler->Bone(fb::kBowlingHand).z, hand.z);
        bowler->At(bowler->Duration());
        EXPECT_GT(bowler->Bone(fb::kPelvis).z, pc::kReleaseHandZ) << "the follow-through carries him on";
    }
}

// A fielder's pick-up, played in place facing the keeper: the ball is taken off the ground in the
// catching hand at the hold time and thrown from high over his shoulder at the release.
TEST_F(PlayerClips, PickupsHoldTheBallLowAndLetItGoHigh) {
    for (const pc::Pickup& pickup : pc::kPickups) {
        SCOPED_TRACE(pickup.clip);
        auto fielder = Play(Fielder(), pickup.clip);
        if (!fielder->Ready()) continue;
        EXPECT_GT(fielder->Duration(), pickup.releaseMs + 200);
        fielder->At(pickup.holdMs);
        EXPECT_LT(fielder->Bone(fb::kCatchingHand).y, 0.4) << "the hand at the ball";
        fielder->At(pickup.releaseMs);
        const P3 hand = fielder->Bone(fb::kCatchingHand);
        EXPECT_GT(hand.y, 1.5) << "thrown overarm";
        EXPECT_GT(hand.z, 0.2) << "towards the keeper";
    }
    // The fielding code's rule for the hold time.
    EXPECT_EQ(pc::PickupHoldMs(333), pc::kPickups[0].holdMs);
    EXPECT_EQ(pc::PickupHoldMs(400), pc::kPickups[1].holdMs);
    EXPECT_EQ(pc::PickupHoldMs(865), pc::kPickups[2].holdMs);
}

// The hands come together on the ball at the close time, at the chest for the forward catch and
// above the head for the high one; a catch off a no-ball runs on past 1000 ms into the collect.
TEST_F(PlayerClips, CatchesCloseBothHandsOnTheBallAtTheCloseTime) {
    const double heights[] = {1.1, 1.8};
    for (std::size_t i = 0; i < pc::kCatches.size(); ++i) {
        const pc::Catch& c = pc::kCatches[i];
        SCOPED_TRACE(c.clip);
        auto fielder = Play(Fielder(), c.clip);
        if (!fielder->Ready()) continue;
        EXPECT_GT(fielder->Duration(), pc::kCatchLeastMs);
        EXPECT_GT(fielder->Duration(), pc::kCatchCollectAfterMs);
        fielder->At(c.closeMs);
        const P3 right = fielder->Bone(fb::kBowlingHand);
        const P3 left = fielder->Bone(fb::kLeftHand);
        EXPECT_LT(Distance(right, left), 0.2);
        EXPECT_GT(fielder->Bone(fb::kCatchingHand).y, heights[i]);
        // As the match starts the clip the hands are still apart, reaching for it.
        fielder->At(c.closeMs - pc::kCatchStartBeforeCloseMs - 100);
        EXPECT_GT(Distance(fielder->Bone(fb::kBowlingHand), fielder->Bone(fb::kLeftHand)), 0.22);
    }
    auto collect = Play(Fielder(), pc::kStraightCollect);
    EXPECT_GT(collect->Duration(), pc::kCatchThrowAfterMs);
    EXPECT_GT(pc::kCatchCollectFromMs, pc::kPickups[2].holdMs) << "collected with the ball already in hand";
}

// The keeper stands at his place facing the bowler: a gather closes the gloves on the ball in front
// of him at 460 ms, to the side the match steps him away from, and is over by about 900 ms; at the
// stumps he has the ball at 400 ms and his gloves are on the bails, a metre in front, at 560 ms.
TEST_F(PlayerClips, TheKeeperGathersAndStumpsOnTime) {
    struct Gather {
        const char* clip;
        double side;  ///< Where the gloves are across him: + his left.
    };
    const Gather gathers[] = {
        {pc::kKeeperGatherRight, -1.0}, {pc::kKeeperGather, 1.0}, {pc::kKeeperGatherLeft, 1.0}};
    for (const Gather& g : gathers) {
        SCOPED_TRACE(g.clip);
        auto keeper = Play(Keeper(), g.clip);
        if (!keeper->Ready()) continue;
        EXPECT_NEAR(keeper->Duration(), pc::kKeeperGatherEndMs, 100);
        keeper->At(pc::kKeeperGlovesCloseMs);
        const P3 gloves = keeper->Bone(fb::kCatchingHand);
        EXPECT_LT(Distance(keeper->Bone(fb::kBowlingHand), keeper->Bone(fb::kLeftHand)), 0.2);
        EXPECT_GT(gloves.z, 0.2);
        EXPECT_GT(gloves.x * g.side, 0.1);
        EXPECT_GT(gloves.y, 0.5);
    }
    auto keeper = Play(Keeper(), pc::kKeeperStumping);
    ASSERT_TRUE(keeper->Ready());
    EXPECT_GT(keeper->Duration(), pc::kStumpingBailsOffMs + 200);
    keeper->At(pc::kStumpingBallTakenMs);
    EXPECT_GT(keeper->Bone(fb::kCatchingHand).z, 0.3);
    keeper->At(pc::kStumpingBailsOffMs);
    EXPECT_LT(Distance(keeper->Bone(fb::kCatchingHand), {0.0, 0.7, 1.0}), 0.25);
}

// The waiting clips loop briefly: a fielder's idle longer than four seconds would hold up the
// fielding code's resets.
TEST_F(PlayerClips, FieldingSideIdlesAreShort) {
    const char* idles[] = {pc::kFielderAlert, pc::kBowlerAlert, pc::kFielderCrouchedAlert,
                           pc::kKeeperCrouchAlert, pc::kKeeperStandAlert};
    for (const char* idle : idles) {
        auto player = Play(Fielder(), idle);
        if (player->Ready()) {
            EXPECT_LT(player->Duration(), pc::kFielderIdleMostMs) << idle;
        }
    }
}

// Running is the match's: it moves both batsmen while they run in place, lets the slide carry them
// home, and takes over the pelvis' offset and turns the model at the end of a turn. A slide that
// carried them less would end the run short of the crease.
TEST_F(PlayerClips, RunningClipsCarryAndTurnTheBatsmenAsTheMatchExpects) {
    struct Run {
        const char* clip;
        double carry;      ///< Metres the pelvis ends ahead of where it began.
        double carryTo;    ///< How far off that may be.
        bool turnsAbout;   ///< Ends facing back the way he came.
        double mostDrift;  ///< The farthest the pelvis goes from its start over the ground.
    };
    const Run runs[] = {
        {pc::kBatsmanRun, 0.0, 0.05, false, 0.15},
        {pc::kSlideIntoCompleteRun, pc::kSlideCarry, 0.4, false, pc::kSlideCarry + 0.4},
        {pc::kTurnForNextRun, 0.0, 0.1, true, 0.5},
        {pc::kTurnToCancelRun, 0.0, 0.1, true, 0.5},
        {pc::kNonStrikerAlert, 0.0, 0.1, false, pc::kNonStrikerMostDrift},
        {pc::kNonStrikerBackingUp, 0.0, 0.1, false, pc::kNonStrikerMostDrift},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.clip);
        auto batsman = Play(Batsman(), r.clip, true);
        if (!batsman->Ready()) continue;
        batsman->At(0);
        const P3 start = batsman->Bone(bb::kPelvis);
        double drift = 0.0;
        for (std::int32_t ms = 0; ms < batsman->Duration(); ms += 20) {
            batsman->At(ms);
            const P3 p = batsman->Bone(bb::kPelvis);
            drift = std::max(drift, std::hypot(p.x - start.x, p.z - start.z));
        }
        EXPECT_LT(drift, r.mostDrift);
        batsman->At(batsman->Duration());
        const P3 end = batsman->Bone(bb::kPelvis);
        EXPECT_NEAR(end.z - start.z, r.carry, r.carryTo);
        EXPECT_NEAR(end.x, start.x, 0.1);
        const P3 facing = batsman->Facing(bb::kPelvis);
        EXPECT_LT(r.turnsAbout ? facing.z : -facing.z, -0.9) << "facing z " << facing.z;
    }
}

// The appeal is played unturned on the bowler's appeal mark: from there he turns round to the umpire
// behind him and appeals to him.
TEST_F(PlayerClips, TheBowlerAppealsToTheUmpire) {
    auto bowler = Play(Fielder(), pc::kFielderAppeal);
    ASSERT_TRUE(bowler->Ready());
    const double fromX = scene_marks::kAppeal[0];
    const double fromZ = scene_marks::kAppeal[2];
    const double toX = scene_marks::kUmpire[0] - fromX;
    const double toZ = scene_marks::kUmpire[2] - fromZ;
    const double length = std::hypot(toX, toZ);
    for (std::int32_t ms : {0, 350, 800, 1300, 1800}) {
        bowler->At(ms);
        const P3 facing = bowler->Facing(fb::kPelvis);
        const double along = (facing.x * toX + facing.z * toZ) / (std::hypot(facing.x, facing.z) * length);
        EXPECT_GT(along, std::cos(20.0 * kPi / 180.0)) << "turned away from the umpire at " << ms << " ms";
        const P3 pelvis = bowler->Bone(fb::kPelvis);
        EXPECT_LT(std::hypot(pelvis.x, pelvis.z), 0.3) << "the clip keeps him on his spot at " << ms << " ms";
    }
}

// The umpire stands at the origin: his stance and signals carry his place at the bowler's end, his
// feet (the bones the shadows are drawn under) stay on the ground, and every signal lasts well
// beyond the 300 ms the umpire page cuts off its end.
TEST_F(PlayerClips, TheUmpireSignalsFromHisPlaceWithHisFeetOnTheGround) {
    const P3 place{scene_marks::kUmpire[0], 0.0, scene_marks::kUmpire[2]};
    std::vector<const char*> clips{pc::kUmpireAlert};
    for (const char* signal : pc::kUmpireSignalByCode) {
        if (signal != nullptr) clips.push_back(signal);
    }
    for (const char* clip : clips) {
        SCOPED_TRACE(clip);
        auto umpire = Play(kUmpire, clip);
        if (!umpire->Ready()) continue;
        EXPECT_GT(umpire->Duration(), pc::kSignalTailMs + 1500);
        for (std::int32_t ms = 0; ms < umpire->Duration(); ms += 100) {
            umpire->At(ms);
            const P3 pelvis = umpire->Bone(umpire_bone::kPelvis);
            EXPECT_LT(std::hypot(pelvis.x - place.x, pelvis.z - place.z), 0.3) << ms << " ms";
            for (int foot : umpire_figure::kShadowBones)
                EXPECT_NEAR(umpire->Bone(foot).y, 0.0, 0.03) << "bone " << foot << " at " << ms << " ms";
        }
    }
    // The toss: the coin comes down on the grass beside the umpire and lies there.
    auto coin = Play(kCoin, pc::kCoinToss);
    if (coin->Ready()) {
        coin->At(coin->Duration());
        const P3 landed = coin->Bone(0);
        EXPECT_NEAR(landed.y, 0.0, 0.02);
        EXPECT_LT(std::hypot(landed.x - scene_marks::kToss[0], landed.z - scene_marks::kToss[2]), 1.0);
    }
}

// The engine's playback assumes what the format allows but does not check: every bone keyed, in
// the skeleton's order, rotations in one hemisphere from key to key (it blends the stored numbers
// as they are), one scale key (the match overwrites the first to enlarge the striker's bat), and
// clips shorter than 32 s. And no figure goes through the ground.
TEST_F(PlayerClips, EveryClipTheGameNamesKeysEveryBoneAndStaysAboveTheGround) {
    const std::vector<RiggedClip> clips = EveryClip();
    EXPECT_GE(clips.size(), 120U);
    for (const RiggedClip& c : clips) {
        SCOPED_TRACE(c.clip);
        auto player = Play(*c.figure, c.clip);
        if (!player->Ready()) continue;
        const auto* clip = static_cast<const BoneAnimationController*>(animations.GetController(c.clip));
        EXPECT_LT(player->Duration(), pc::kClipMostMs);
        EXPECT_GE(player->Duration(), 300);
        std::uint32_t bones = 0;
        {
            Puppet probe(&engine);
            probe.LoadModel(c.figure->model);
            ASSERT_NE(probe.GetMesh(0), nullptr);
            bones = static_cast<std::uint32_t>(probe.GetMesh(0)->boneCount);
        }
        ASSERT_EQ(clip->tracks.size(), bones);
        for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
            const BoneAnimationTrack& track = clip->tracks[i];
            EXPECT_EQ(track.boneId, i);
            ASSERT_FALSE(track.quaternionKeys.empty());
            EXPECT_TRUE(track.eulerKeys.empty());
            EXPECT_FALSE(track.translationKeys.empty());
            EXPECT_EQ(track.scaleKeys.size(), 1U);
            EXPECT_GE(track.quaternionKeys.front().w, 0);
            for (std::size_t k = 1; k < track.quaternionKeys.size(); ++k) {
                const QuaternionKeyFrame& a = track.quaternionKeys[k - 1];
                const QuaternionKeyFrame& b = track.quaternionKeys[k];
                const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                                   static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
                ASSERT_GT(dot, 0.0) << "track " << i << " key " << k << " turns the long way round";
            }
        }
        double lowest = 1e9;
        std::int32_t lowestMs = 0;
        for (std::int32_t ms = 0; ms < player->Duration(); ms += 100) {
            player->At(ms);
            for (const P3& p : player->Skinned()) {
                if (p.y < lowest) lowest = p.y, lowestMs = ms;
            }
        }
        EXPECT_GT(lowest, -0.03) << "in the ground at " << lowestMs << " ms";
    }
}

// Feet do not slide: while a foot is down it stays where it is on the ground, or, for a run in place,
// it moves back under the figure at the speed the match moves the model forward, so that on the
// field it stays put.
TEST_F(PlayerClips, PlantedFeetStayPutOnTheGround) {
    struct Stride {
        const char* clip;
        const pf::FigureFiles* figure;
        double modelSpeed;  ///< Metres per second that the match moves the model along its +z.
    };
    constexpr double kFielderRun = 350.0 / 65.536;
    constexpr double kBatsmanRun = 714.0 * 1000.0 / 65536.0;
    const Stride strides[] = {
        {pc::kFastBowling, &Fielder(), 0.0},
        {pc::kMediumPace, &Fielder(), 0.0},
        {pc::kLegSpin, &Fielder(), 0.0},
        {pc::kOffSpin, &Fielder(), 0.0},
        {pc::kBowlerReturn, &Fielder(), 0.0},
        {pc::kWalkToPitch, &Batsman(), 0.0},
        {pc::kWalkToPavilion, &Batsman(), 0.0},
        {pc::kUmpireEntry, &kUmpire, 0.0},
        {pc::kFielderRun, &Fielder(), kFielderRun},
        {pc::kBatsmanRun, &Batsman(), kBatsmanRun},
    };
    for (const Stride& s : strides) {
        SCOPED_TRACE(s.clip);
        auto player = Play(*s.figure, s.clip);
        if (!player->Ready()) continue;
        const bool umpire = s.figure == &kUmpire;
        const int feet[] = {umpire                   ? int{umpire_bone::kLeftAnkle}
                            : s.figure == &Batsman() ? int{bb::kLeftFoot}
                                                     : int{fb::kLeftFoot},
                            umpire                   ? int{umpire_bone::kRightAnkle}
                            : s.figure == &Batsman() ? int{bb::kRightFoot}
                                                     : int{fb::kRightFoot}};
        constexpr std::int32_t kStep = 10;
        double worst = 0.0;
        std::int32_t worstMs = 0;
        int planted = 0;
        for (std::int32_t ms = 0; ms + kStep < player->Duration(); ms += kStep) {
            for (int foot : feet) {
                player->At(ms);
                const P3 a = player->Bone(foot);
                player->At(ms + kStep);
                const P3 b = player->Bone(foot);
                if (a.y > 0.095 || b.y > 0.095) continue;
                ++planted;
                // On the field: the clip's motion plus the model's. Between keys the engine turns
                // each bone on its own, which lets a foot creep by a tenth of the body's speed.
                player->At(ms);
                const P3 from = player->Bone(0);
                player->At(ms + kStep);
                const P3 to = player->Bone(0);
                const double seconds = kStep / 1000.0;
                const double body =
                    std::max(s.modelSpeed, std::hypot(to.x - from.x, to.z - from.z) / seconds);
                const double slip = std::hypot(b.x - a.x, (b.z - a.z) + s.modelSpeed * seconds) / seconds;
                const double over = slip - 0.1 * body;
                if (over > worst) worst = over, worstMs = ms;
            }
        }
        EXPECT_GT(planted, 5);
        EXPECT_LT(worst, 0.5) << "a planted foot slides (m/s) at " << worstMs << " ms";
    }
}

// The cheer dancers dance on their marks by the boundary, facing the square, and each routine ends
// in the pose it starts from, so that it loops without a jump.
TEST_F(PlayerClips, TheCheerDancersDanceOnTheirMarksFacingTheSquareAndLoop) {
    const char* clips[] = {pc::kCheerDancerFirst, pc::kCheerDancerSecond};
    for (std::size_t i = 0; i < std::size(clips); ++i) {
        SCOPED_TRACE(clips[i]);
        auto dancer = Play(cheer_dancer_figure::kDancer, clips[i]);
        if (!dancer->Ready()) continue;
        const auto& mark = scene_marks::kCheerDancers[i];
        EXPECT_GE(dancer->Duration(), 2000) << "a routine long enough not to look like a twitch";
        for (std::int32_t ms = 0; ms < dancer->Duration(); ms += 100) {
            dancer->At(ms);
            const P3 hips = dancer->Bone(fb::kPelvis);
            EXPECT_LT(std::hypot(hips.x - mark[0], hips.z - mark[2]), 0.4) << "at " << ms << " ms";
            const P3 facing = dancer->Facing(fb::kPelvis);
            const double toSquare = -(facing.x * mark[0] + facing.z * mark[2]) /
                                    (std::hypot(facing.x, facing.z) * std::hypot(mark[0], mark[2]));
            EXPECT_GT(toSquare, 0.8) << "at " << ms << " ms";
        }
        dancer->At(0);
        const std::vector<P3> first = dancer->Skinned();
        dancer->At(dancer->Duration() - 1);
        const std::vector<P3> last = dancer->Skinned();
        ASSERT_EQ(first.size(), last.size());
        double worst = 0.0;
        for (std::size_t v = 0; v < first.size(); ++v)
            worst = std::max(worst, Distance(first[v], last[v]));
        EXPECT_LT(worst, 0.01);
    }
}

}  // namespace
