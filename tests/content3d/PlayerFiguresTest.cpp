// The players' figures and clips as the match loads them: each model with its coupler from the
// figures' archive, each clip registered with the animation manager, and the contracts the game
// relies on when it reads bones and vertices back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/animation/VertexAnimationController.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "game/shell/assets/CheerDancerFigure.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

namespace pf = player_figures;

// The kind whose clock pose() sets; it goes in as the first argument of SetCurrentAccumTime.
constexpr std::int32_t kBoneKind = 1;
// Raw Fixed units in one metre, so a raw 32768 is 0.5 m. A tolerance of 1e-3 m is about 65 raw
// units and 1e-4 m about 6.5.
constexpr double kMetre = 65536.0;

// The divisor is a double, so the fraction survives the division; all the limits in these tests
// are in metres.
double Metres(Fixed v) { return v / kMetre; }

// Zero defaults make an empty Point the origin; the ball test measures its distance from one.
struct Point {
    double x = 0, y = 0, z = 0;
};
Point ToPoint(const Vector3& v) { return {Metres(v.x), Metres(v.y), Metres(v.z)}; }
double Distance(const Point& a, const Point& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Selects the expected bone count, the foot bones and the least height of a posed figure. Bowlers,
// keepers and the dancer share kFielder.
enum class Rig { kBatsman, kFielder };

struct FigureCase {
    pf::FigureFiles files;
    Rig rig;
};

// Three figures per tone plus the dancer, which gives 3 * kToneCount + 1 cases.
std::vector<FigureCase> Figures() {
    std::vector<FigureCase> out;
    for (std::size_t t = 0; t < pf::kToneCount; ++t) {
        out.push_back({pf::kBatsman[t], Rig::kBatsman});
        out.push_back({pf::kBowler[t], Rig::kFielder});
        out.push_back({pf::kWicketKeeper[t], Rig::kFielder});
    }
    out.push_back({cheer_dancer_figure::kDancer, Rig::kFielder});
    return out;
}

// The braces turn both arms into plain int and refuse, at compile time, a count that doesn't fit.
int BoneCount(Rig rig) {
    return rig == Rig::kBatsman ? int{pf::batsman_bone::kCount} : int{pf::fielder_bone::kCount};
}
std::array<int, 2> Feet(Rig rig) {
    return rig == Rig::kBatsman
               ? std::array<int, 2>{pf::batsman_bone::kLeftFoot, pf::batsman_bone::kRightFoot}
               : std::array<int, 2>{pf::fielder_bone::kLeftFoot, pf::fielder_bone::kRightFoot};
}

// The figure and the rig must agree: the rig gives the expected number of tracks, and the figure
// is what those tracks then move.
struct ClipCase {
    const char* clip;
    const char* figure;  ///< A figure that plays it.
    Rig rig;
};

const ClipCase kClips[] = {
    {player_clips::kBatsmanAlert, pf::kBatsman[pf::kToneFair].model, Rig::kBatsman},
    {player_clips::kFielderAlert, pf::kBowler[pf::kToneDark].model, Rig::kFielder},
    {player_clips::kBowlerAlert, pf::kBowler[pf::kToneDusky].model, Rig::kFielder},
    {player_clips::kKeeperCrouchAlert, pf::kWicketKeeper[pf::kToneFair].model, Rig::kFielder},
};

// The vertices whose first bone is `bone`, in mesh order, as the match collects them for the bat
// and the ball in the hand.
std::vector<std::size_t> BoundTo(const Mesh& mesh, int bone) {
    // A vertex's place in the result matters as much as its index: if vertices 40, 41 and 57 are
    // bound, the second is out[1], vertex 41. Adding or reordering bound vertices in a model
    // therefore shifts what the game picks by position.
    std::vector<std::size_t> out;
    for (std::size_t v = 0; v < mesh.couplerTable.size(); ++v) {
        // The count is tested first, so bones[0] is read only where an influence exists. A vertex
        // that has the bone as a later influence is left out.
        if (mesh.couplerTable[v].influenceCount > 0 && mesh.couplerTable[v].bones[0] == bone)
            out.push_back(v);
    }
    return out;
}

// Googletest builds a new fixture for each test, so controllers registered in one test are not
// there in the next. Within a test they accumulate over the loop.
class PlayerFigures : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so no test runs with an archive
    // missing.
    void SetUp() override {
        const char* dir = std::getenv("ORV_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "ORV_CONTENT_DIR names the generated content";
        // The managers hold the engine's address from construction, but the engine learns of them
        // only here, before anything is loaded.
        engine.resourceManager = &resources;
        engine.animationManager = &animations;
        for (const char* archive : {"cricket.dat", "multitexture.dat"}) {
            // Binary mode, with stream-buffer iterators below, keeps every byte: no newline
            // translation and no skipped whitespace.
            std::ifstream in(std::filesystem::path(dir) / archive, std::ios::binary);
            ASSERT_TRUE(in) << archive << " is missing from " << dir;
            host.AddArchive(archive, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            resources.AddDatFile(archive);
        }
    }

    // Returns a puppet even when the model gave no mesh, because ASSERT macros can't be used in a
    // function that returns a value. Callers check GetMesh(0) or rely on it. The puppet holds the
    // fixture's engine pointer, so it must not outlive the test.
    std::unique_ptr<Puppet> Load(const char* model, const char* coupler) {
        auto puppet = std::make_unique<Puppet>(&engine);
        puppet->LoadModel(model);
        if (puppet->GetMesh(0) != nullptr && coupler != nullptr) puppet->AddVertexBoneCouplerFile(coupler);
        return puppet;
    }

    // Gives null both for an unregistered name and for a controller of another kind; the kind is
    // checked before the downcast, which does no check itself. A clip must have gone through
    // AddAnimation first.
    const BoneAnimationController* BoneClip(const char* name) const {
        const AnimationController* found = animations.GetController(name);
        if (found == nullptr || found->kind != kAnimationBone) return nullptr;
        return static_cast<const BoneAnimationController*>(found);
    }

    // Declaration order matters: engine is built before the two managers that take its address and
    // destroyed after them, and host outlasts all three.
    MemoryArchiveHost host;
    Engine engine;
    ResourceManager resources{&engine};
    AnimationManager animations{&engine};
};

TEST_F(PlayerFigures, EveryFigureLoadsWithItsSkeletonCouplerAndKit) {
    for (const FigureCase& c : Figures()) {
        SCOPED_TRACE(c.files.model);
        const auto puppet = Load(c.files.model, c.files.coupler);
        Mesh* mesh = puppet->GetMesh(0);
        ASSERT_NE(mesh, nullptr);
        // A puppet draws mesh 0 with material 0: everything is in it.
        EXPECT_EQ(puppet->meshCount(), 1U);
        ASSERT_NE(puppet->GetMaterial(0), nullptr);
        EXPECT_NE(puppet->GetMaterial(0)->textureName.find("_dress_"), std::string::npos);
        EXPECT_TRUE(mesh->hasTexCoords && mesh->hasColours);
        // A stylised player of about nine hundred triangles.
        EXPECT_GE(mesh->faceCount, 700);
        EXPECT_LE(mesh->faceCount, 1400);

        // Fatal checks, because the loop below indexes bones up to the rig's count.
        ASSERT_EQ(mesh->boneCount, BoneCount(c.rig));
        ASSERT_EQ(static_cast<int>(mesh->bones.size()), BoneCount(c.rig));
        // With ids equal to indices and parents listed earlier, one pass from bone 0 upwards meets
        // each parent before its children, and the tree can't contain a cycle.
        for (int b = 0; b < BoneCount(c.rig); ++b) {
            const Bone* bone = mesh->bones[static_cast<std::size_t>(b)];
            EXPECT_EQ(bone->id, b);
            // Every bone but the root hangs in the tree, under a bone listed before it.
            if (b > 0) {
                ASSERT_NE(bone->parent, nullptr) << "bone " << b;
                EXPECT_LT(static_cast<const Bone*>(bone->parent)->id, b);
            }
        }
        ASSERT_EQ(mesh->couplerTable.size(), static_cast<std::size_t>(mesh->vertexCount));
        ASSERT_EQ(mesh->skinTable.size(), static_cast<std::size_t>(mesh->vertexCount));
        for (const CouplerVertex& v : mesh->couplerTable) {
            ASSERT_GE(v.influenceCount, 1);
            // Summed in 32 bits so that an excess shows: in 16 bits a total of 65537 would wrap to
            // 1.
            std::uint32_t total = 0;
            for (int k = 0; k < v.influenceCount; ++k)
                total += v.weights[static_cast<std::size_t>(k)];
            // The weights share out 65535, as in 32768 + 32767. The tolerance of 4 leaves room for
            // rounding each share.
            EXPECT_NEAR(total, 65535.0, 4.0);
        }

        // The kit animation: texture coordinates only, the normal kit at frame 0, the mirrored at 1.
        if (c.files.kitAnimation != nullptr) {
            // AddAnimation is not called in this test, so the kit's controller has to be
            // registered by loading the figure alone.
            AnimationController* found = animations.GetController(c.files.kitAnimation, 0);
            ASSERT_NE(found, nullptr);
            ASSERT_EQ(found->kind, kAnimationVertex);
            const auto* kit = static_cast<const VertexAnimationController*>(found);
            // Compared for equality, not as a bit test, so a kit that also carried another section
            // would fail.
            EXPECT_EQ(kit->sectionFlags, kVertexSectionTexCoords);
            ASSERT_NE(kit->texCoordTrack, nullptr);
            EXPECT_EQ(kit->texCoordTrack->frameCount, 2);
            EXPECT_NE(mesh->GetCurrentAnimationState(2), nullptr);
        } else {
            // A figure without a kit animation must leave this state empty.
            EXPECT_EQ(mesh->GetCurrentAnimationState(2), nullptr);
        }
    }
}

TEST_F(PlayerFigures, TheBatsToeCornersAreItsSecondAndFifteenthVertices) {
    for (std::size_t t = 0; t < pf::kToneCount; ++t) {
        SCOPED_TRACE(pf::kBatsman[t].model);
        const auto puppet = Load(pf::kBatsman[t].model, pf::kBatsman[t].coupler);
        const Mesh& mesh = *puppet->GetMesh(0);
        const std::vector<std::size_t> bat = BoundTo(mesh, pf::batsman_bone::kBat);
        // Stops here on a short list, before the corner constants index into it.
        ASSERT_GE(bat.size(), pf::kBatLeastVertices);
        // In the bat's own space the toe is its lowest end and the corners its widest points there.
        double lowest = 0;
        // Two passes are needed: the width counts only at the toe, so the lowest point must be
        // known first.
        double widest = 0;
        for (std::size_t v : bat)
            lowest = std::min(lowest, Metres(mesh.couplerTable[v].offsets[0].y));
        for (std::size_t v : bat) {
            // Takes vertices within 1 mm of the lowest. With the toe at -0.55, one at -0.5495
            // counts, while one at -0.54 doesn't, however wide it is.
            if (Metres(mesh.couplerTable[v].offsets[0].y) < lowest + 1e-3)
                widest = std::max(widest, std::fabs(Metres(mesh.couplerTable[v].offsets[0].z)));
        }
        // lowest starts at 0, so a bat with nothing below its origin fails here too.
        EXPECT_LT(lowest, -0.4) << "the toe lies well down the blade from the bat's origin";
        const Point a = ToPoint(mesh.couplerTable[bat[pf::kBatToeCornerA]].offsets[0]);
        const Point b = ToPoint(mesh.couplerTable[bat[pf::kBatToeCornerB]].offsets[0]);
        for (const Point& corner : {a, b}) {
            EXPECT_NEAR(corner.y, lowest, 1e-3);
            EXPECT_NEAR(std::fabs(corner.z), widest, 1e-3);
        }
        // The product is negative only when the signs differ: 0.05 * -0.05 is -0.0025. Two corners
        // on one side, or one at zero, fail.
        EXPECT_LT(a.z * b.z, 0.0) << "the corners lie on opposite edges";
        EXPECT_NEAR(a.x, b.x, 1e-4) << "both on the face";
        // The bat is a rigid thing: nothing of it bends with another bone.
        for (std::size_t v : bat)
            EXPECT_EQ(mesh.couplerTable[v].influenceCount, 1);
    }
}

TEST_F(PlayerFigures, TheBallSitsOnTheSecondVertexOfTheCatchingHand) {
    for (std::size_t t = 0; t < pf::kToneCount; ++t) {
        for (const pf::FigureFiles& files : {pf::kBowler[t], pf::kWicketKeeper[t]}) {
            SCOPED_TRACE(files.model);
            const auto puppet = Load(files.model, files.coupler);
            const Mesh& mesh = *puppet->GetMesh(0);
            const std::vector<std::size_t> hand = BoundTo(mesh, pf::fielder_bone::kCatchingHand);
            ASSERT_GE(hand.size(), 2U);
            ASSERT_LE(hand.size(), pf::kCatchingHandMostVertices);
            // A position in the hand's list, turned here into a mesh vertex index.
            const std::size_t ball = hand[pf::kBallInHandVertex];
            // A point of its own, in no triangle, a few centimetres from the fingers' joint.
            EXPECT_EQ(std::count(mesh.indices.begin(), mesh.indices.end(), ball), 0);
            const Point offset = ToPoint(mesh.couplerTable[ball].offsets[0]);
            EXPECT_LT(Distance(offset, {}), 0.1);
        }
    }
}

TEST_F(PlayerFigures, EveryClipKeysEveryBoneInOrder) {
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.clip);
        ASSERT_EQ(animations.AddAnimation(c.clip), 1);
        const BoneAnimationController* clip = BoneClip(c.clip);
        ASSERT_NE(clip, nullptr);
        // Together with the boneId check below, this pairs track i with bone i and leaves no bone
        // without a track.
        ASSERT_EQ(static_cast<int>(clip->tracks.size()), BoneCount(c.rig));
        EXPECT_GE(clip->duration, 1000U) << "an idle lasts long enough not to twitch";
        for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
            const BoneAnimationTrack& track = clip->tracks[i];
            EXPECT_EQ(track.boneId, i);
            ASSERT_FALSE(track.quaternionKeys.empty());
            EXPECT_TRUE(track.eulerKeys.empty());
            ASSERT_FALSE(track.translationKeys.empty());
            // One scale key: the match enlarges the striker's bat through the first.
            EXPECT_EQ(track.scaleKeys.size(), 1U);
            // A quaternion and its negative are the same rotation, so the first key's sign is
            // fixed by convention and later keys follow from it.
            EXPECT_GE(track.quaternionKeys.front().w, 0);
            for (std::size_t k = 1; k < track.quaternionKeys.size(); ++k) {
                const QuaternionKeyFrame& p = track.quaternionKeys[k - 1];
                const QuaternionKeyFrame& q = track.quaternionKeys[k];
                // Only the sign matters, so the raw values need no scaling; doubles keep the
                // products from overflowing. From (0, 0, 0, 1) to (0, 0, 0.1, -0.995) the dot is
                // -0.995 and fails, while the negated second key, the same rotation, gives 0.995
                // and passes.
                const double dot = static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y +
                                   static_cast<double>(p.z) * q.z + static_cast<double>(p.w) * q.w;
                EXPECT_GT(dot, 0.0) << "track " << i << " key " << k << " turns the long way round";
            }
        }
    }
}

// Plays each clip on its figure and reads the skinned vertices and bones back.
TEST_F(PlayerFigures, ClipsStandTheFiguresOnTheGroundAndLoopSeamlessly) {
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.clip);
        ASSERT_EQ(animations.AddAnimation(c.clip), 1);
        // Swaps the last four characters for the coupler's extension, so the model's name must end
        // in a dot and three letters.
        const std::string coupler =
            std::string(c.figure).substr(0, std::string(c.figure).size() - 4) + ".bvc";
        auto puppet = Load(c.figure, coupler.c_str());
        ASSERT_NE(puppet->GetMesh(0), nullptr);
        puppet->SetAnimationMode(1);
        puppet->EnableAnimation(c.clip, true);
        const BoneAnimationController* clip = BoneClip(c.clip);
        ASSERT_NE(clip, nullptr);
        // Sets the clock outright, then updates by zero time so that the pose is exactly the one
        // at ms. The positions are returned by value, so an earlier result survives the next call.
        const auto pose = [&](std::int32_t ms) {
            puppet->SetCurrentAccumTime(kBoneKind, ms);
            puppet->Update(0, true);
            return puppet->GetMesh(0)->renderBuffer()->positions;
        };
        // Samples every quarter second and excludes the end: a 1000 ms clip is posed at 0, 250,
        // 500 and 750.
        for (std::int32_t ms = 0; ms < static_cast<std::int32_t>(clip->duration); ms += 250) {
            SCOPED_TRACE(ms);
            const std::vector<Vector3> skinned = pose(ms);
            // Both start outside the expected range, so the first vertex replaces them; an empty
            // buffer would leave 10 and fail the ground check.
            double lowest = 10;
            double highest = -10;
            for (const Vector3& p : skinned) {
                lowest = std::min(lowest, Metres(p.y));
                highest = std::max(highest, Metres(p.y));
                ASSERT_LT(std::fabs(Metres(p.x)) + std::fabs(Metres(p.z)), 2.0);
            }
            EXPECT_GT(lowest, -0.03) << "nothing sinks into the ground";
            EXPECT_LT(lowest, 0.03) << "the figure stands on it";
            // The lower limit has to admit the crouching keeper, who shares the rig with the
            // standing bowler and fielder.
            EXPECT_GT(highest, c.rig == Rig::kBatsman ? 1.4 : 0.95);
            for (int foot : Feet(c.rig)) {
                // Reads the bone as the last pose() left it, so this must come before the next
                // call.
                const double y = Metres(puppet->GetBone(foot)->localMatrix.GetTranslation().y);
                EXPECT_NEAR(y, 0.085, 0.03) << "foot bone " << foot << " at the ankle's height";
            }
        }
        // A looping clip ends where it began.
        const std::vector<Vector3> first = pose(0);
        // The last millisecond inside the clip. Asking for the full duration could wrap to the
        // start and compare the first pose with itself.
        const std::vector<Vector3> last = pose(static_cast<std::int32_t>(clip->duration) - 1);
        // The largest distance any one vertex jumps at the loop, so a single stray vertex isn't
        // averaged away.
        double worst = 0;
        for (std::size_t v = 0; v < first.size(); ++v)
            worst = std::max(worst, Distance(ToPoint(first[v]), ToPoint(last[v])));
        EXPECT_LT(worst, 0.01);
    }
}

}  // namespace
