// The clip authoring kit against the engine: what the generator means a pose to be (its solver's
// bone placements, computed in double precision) is what the engine's fixed-point playback of the
// written clip shows, and its inverse kinematics reach their goals.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Puppet.h"
#include "content/clips/ClipBuilder.h"
#include "content/clips/PlayerPoses.h"
#include "content/clips/PoseSolver.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerFigures.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

namespace fb = player_figures::fielder_bone;

glm::dvec3 Metres(const Vector3& v) { return glm::dvec3(v.x, v.y, v.z) / 65536.0; }

struct JointCase {
    const char* what;
    glm::dvec3 target;
    glm::dvec3 pole;
};

TEST(TwoBoneJoint, ReachesTheTargetBendingTowardsThePoleOrLiesStraightTowardsIt) {
    const glm::dvec3 start{0.0, 1.0, 0.0};
    constexpr double kUpper = 0.42;
    constexpr double kLower = 0.4;
    const JointCase cases[] = {
        {"a knee bent forward", {0.0, 0.3, 0.1}, {0.0, 0.6, 1.0}},
        {"an elbow bent back", {0.3, 0.8, 0.2}, {0.2, 0.9, -1.0}},
        {"nearly straight", {0.0, 0.19, 0.0}, {1.0, 0.5, 0.0}},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::dvec3 joint = TwoBoneJoint(start, kUpper, kLower, c.target, c.pole);
        EXPECT_NEAR(glm::length(joint - start), kUpper, 1e-9);
        EXPECT_NEAR(glm::length(c.target - joint), kLower, 1e-5);
        // The joint leaves the straight line on the pole's side of it.
        const glm::dvec3 line = glm::normalize(c.target - start);
        const auto off = [&](const glm::dvec3& p) { return (p - start) - line * glm::dot(p - start, line); };
        EXPECT_GT(glm::dot(off(joint), off(c.pole)), 0.0);
    }
    // Out of reach: the limb straight (to a third of a degree, so that its hinge stays defined),
    // pointing at the target.
    const glm::dvec3 far{0.0, -1.0, 0.5};
    const glm::dvec3 joint = TwoBoneJoint(start, kUpper, kLower, far, {0.0, 0.0, 1.0});
    EXPECT_NEAR(glm::length(glm::cross(glm::normalize(joint - start), glm::normalize(far - start))), 0.0,
                6e-3);
}

// The fielder's figure from the generated content, playing a clip that the test builds.
class AuthoredClip : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ORV_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "ORV_CONTENT_DIR names the generated content";
        std::ifstream in(std::filesystem::path(dir) / "multitexture.dat", std::ios::binary);
        ASSERT_TRUE(in);
        host.AddArchive("multitexture.dat",
                        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        resources.AddDatFile("multitexture.dat");
        engine.resourceManager = &resources;
        engine.animationManager = &animations;
        puppet = std::make_unique<Puppet>(&engine);
        puppet->LoadModel(player_figures::kBowler[player_figures::kToneFair].model);
        ASSERT_NE(puppet->GetMesh(0), nullptr);
    }

    // Plays the clip in time-based mode and compares every bone with the solver's placement at
    // each frame's time, returning the largest distance in metres.
    double WorstBoneError(const ClipBuilder& clip, const char* name) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(clip.Write(bytes, error)) << error;
        EXPECT_EQ(animations.CreateAnimation(name, bytes), 1);
        puppet->SetAnimationMode(1);
        puppet->EnableAnimation(name, false);
        const std::vector<SolvedPose> frames = clip.Frames();
        double worst = 0.0;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            // The middle of the frame's time, away from the integer rounding at its edges.
            const auto ms = static_cast<std::int32_t>((static_cast<double>(f) * 1000.0) / 30.0);
            puppet->SetCurrentAccumTime(1, ms);
            puppet->Update(0, true);
            for (int b = 0; b < fb::kCount; ++b) {
                const glm::dvec3 played = Metres(puppet->GetBone(b)->localMatrix.GetTranslation());
                worst = std::max(worst,
                                 glm::length(played - frames[f].world[static_cast<std::size_t>(b)].position));
            }
        }
        return worst;
    }

    MemoryArchiveHost host;
    Engine engine;
    ResourceManager resources{&engine};
    AnimationManager animations{&engine};
    std::unique_ptr<Puppet> puppet;
};

TEST_F(AuthoredClip, TheEnginePlaysTheBonesWhereTheKitPutThem) {
    const Skeleton skeleton = FielderSkeleton();
    // A turn of more than half a circle about the vertical and a deep knee bend, so that the
    // conjugated storage, the hemisphere of the keys and their thinning are all exercised.
    Pose stand = fielder_pose::Ready();
    Pose turned = fielder_pose::Ready(0.25, 0.2);
    turned.rootTurn = Heading(200.0);
    for (auto& [bone, goal] : turned.goals) {
        goal.position = turned.rootTurn * goal.position;
        goal.turn = turned.rootTurn * goal.turn;
        goal.pole = turned.rootTurn * goal.pole;
    }
    ClipBuilder clip(skeleton, FielderLimbs(), "turn and crouch");
    clip.Key(0, stand).Key(30, turned, Ease::kInOut).Key(45, turned, Ease::kHold);
    // The 16.16 arithmetic and the thinning together stay within a few millimetres.
    EXPECT_LT(WorstBoneError(clip, "turn_and_crouch.a3d"), 0.012);
}

TEST_F(AuthoredClip, PlantedFeetAndHeldHandsReachTheirGoals) {
    const Skeleton skeleton = FielderSkeleton();
    const Pose crouch = fielder_pose::KeeperCrouch();
    const SolvedPose solved = Solve(skeleton, FielderLimbs(), crouch);
    for (const auto& [bone, goal] : crouch.goals) {
        SCOPED_TRACE(bone);
        EXPECT_NEAR(glm::length(solved.world[static_cast<std::size_t>(bone)].position - goal.position), 0.0,
                    1e-6);
        EXPECT_NEAR(std::fabs(glm::dot(solved.world[static_cast<std::size_t>(bone)].turn, goal.turn)), 1.0,
                    1e-9);
    }
}

}  // namespace
