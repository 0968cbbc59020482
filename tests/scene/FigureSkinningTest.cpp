// A skinned figure written by the generator's writers plays a bone clip from an archive; its
// skinned vertices are checked against the same pose and skin worked out in double precision.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/scene/Puppet.h"
#include "content/formats/FieldWriter.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Plays a clip on a chain of bones and compares the vertices the puppet skins with positions
// worked out here in double. The angle and translation functions define the motion once: ChainClip
// writes it as file bytes, and Expected evaluates the same functions, reusing the stored, rounded
// quaternion values. SetUp puts figure, coupler and clip in an archive; a test loads what it
// needs, advances the puppet and passes both results to ExpectSkinnedAs.
constexpr int kBones = 5;
constexpr int kFps = 10;
constexpr int kFrames = 20;    // 2000 ms
constexpr int kKeyFrame = 10;  // the second translation key, at 1000 ms
constexpr double kFirstWeight = 0.7;

// Bones 0 to 4 turn by 12, 24, 36, 48 and 60 degrees, so a matrix taken from the wrong bone gives
// a different position.
double BoneAngleDegrees(int bone) { return 12.0 * (bone + 1); }
// Relative to the parent bone. These values serve both as the key at frame 0 and as the rest pose
// in Expected.
std::array<double, 3> FirstTranslation(int bone) {
    return bone == 0 ? std::array{0.5, 0.0, 0.0} : std::array{0.0, 1.0, 0.0};
}
std::array<double, 3> SecondTranslation(int bone) {
    return bone == 0 ? std::array{1.5, 0.25, 0.0} : std::array{0.1, 0.8, 0.0};
}
// The file's 1.15 quaternion components of a turn about z.
std::int16_t StoredSinHalf(int bone) {
    // Dividing by 360 instead of 180 halves the angle while converting to radians. Bone 0: sin(6
    // degrees) is 0.10453, stored as 3425.
    return static_cast<std::int16_t>(std::lround(std::sin(BoneAngleDegrees(bone) * M_PI / 360.0) * 32767.0));
}
std::int16_t StoredCosHalf(int bone) {
    return static_cast<std::int16_t>(std::lround(std::cos(BoneAngleDegrees(bone) * M_PI / 360.0) * 32767.0));
}

// A clip of one track per bone: translation keys at frames 0 and 10, one rotation about z.
std::vector<std::uint8_t> ChainClip() {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str("a3d");
    w.U8(1);
    w.I16(1);
    w.Str("bend");
    w.U8(kFps);
    w.U16(kFrames);
    w.U16(kBones);
    for (int b = 0; b < kBones; ++b) {
        w.U16(static_cast<std::uint16_t>(b));
        w.U16(0);  // rotation keys come in the quaternion block
        w.U16(2);
        for (const auto& [frame, t] :
             {std::pair{0, FirstTranslation(b)}, std::pair{kKeyFrame, SecondTranslation(b)}}) {
            w.U16(static_cast<std::uint16_t>(frame));
            // Translations are 16.16, so 0.25 is written as 16384.
            for (double c : t)
                w.I32(static_cast<std::int32_t>(std::lround(c * 65536.0)));
        }
        w.U16(0);
    }
    w.U32(0);
    w.U16(kBones);
    for (int b = 0; b < kBones; ++b) {
        w.U16(static_cast<std::uint16_t>(b));
        // A single key at frame 0, so the rotation holds for the whole clip and only the
        // translation changes.
        w.U16(1);
        w.U16(0);
        // Components go in x, y, z, w order; x and y are zero for a turn about z.
        w.I16(0);
        w.I16(0);
        w.I16(StoredSinHalf(b));
        w.I16(StoredCosHalf(b));
    }
    return bytes;
}

// Affine transforms in double: a 3x3 part and a translation.
struct Affine {
    std::array<std::array<double, 3>, 3> r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<double, 3> t{};

    [[nodiscard]] std::array<double, 3> operator()(const std::array<double, 3>& p) const {
        // Starts from the translation and adds the rotated point to it.
        std::array<double, 3> out = t;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                out[i] += r[i][j] * p[j];
        }
        return out;
    }
    // The product applies b first and then this transform, so parent * child takes a point from
    // the child's space to the parent's space.
    [[nodiscard]] Affine operator*(const Affine& b) const {
        Affine c;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // A new Affine starts as the identity, which has to be cleared before summing.
                c.r[i][j] = 0;
                for (int k = 0; k < 3; ++k)
                    c.r[i][j] += r[i][k] * b.r[k][j];
            }
        }
        c.t = (*this)(b.t);
        return c;
    }
    [[nodiscard]] Affine Inverse() const {  // rotation only, as the rest transforms are
        Affine inv;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                inv.r[i][j] = r[j][i];
        }
        // Undoes the translation as -(R transposed) * t, so it needs the transposed matrix above
        // to be complete.
        for (int i = 0; i < 3; ++i) {
            inv.t[i] = 0;
            for (int j = 0; j < 3; ++j)
                inv.t[i] -= inv.r[i][j] * t[j];
        }
        return inv;
    }
};

// The engine's quaternion matrices turn column vectors by minus the quaternion's angle.
Affine BoneTransform(int bone, const std::array<double, 3>& translation) {
    // The file scales by 32767 but this divides by 32768, so a full-scale component reads back as
    // 0.99997.
    const double z = StoredSinHalf(bone) * 2.0 / 65536.0;
    const double w = StoredCosHalf(bone) * 2.0 / 65536.0;
    Affine m;
    // By the half-angle formulas these are cos and sin of the full angle: for bone 0 about 0.978
    // and 0.208.
    m.r[0] = {1 - 2 * z * z, 2 * z * w, 0};
    m.r[1] = {-2 * z * w, 1 - 2 * z * z, 0};
    m.r[2] = {0, 0, 1 - 0.0};
    m.t = translation;
    return m;
}

class FigureSkinning : public SceneFixture {
protected:
    void SetUp() override {
        M3dModel figure = ChainFigure(kBones);
        for (auto& binding : figure.skin) {
            // Expected uses this weight for each vertex except the last, which it treats as bound
            // to one bone.
            if (binding.secondBone) binding.firstWeight = kFirstWeight;
        }
        UseArchive({{1, "chain.m3d", M3dBytes(figure)},
                    {2, "chain.bvc", BvcBytes(ChainCoupler(kBones), kBones)},
                    {3, "bend.a3d", ChainClip()}});
        animations = std::make_unique<AnimationManager>(&engine);
        engine.animationManager = animations.get();
    }
    // The engine holds a plain pointer to the manager, which is destroyed with the fixture after
    // this runs.
    void TearDown() override { engine.animationManager = nullptr; }

    // Where each vertex of ChainFigure should be at `ms` into the clip, by the two-bone rule.
    std::vector<std::array<double, 3>> Expected(int ms, bool coupled) const {
        // The second key is at one second, so this is the blend between the keys. It holds for 0
        // to 1000 ms only; later times would extrapolate. At 250 ms bone 0 has x = 0.75 * 0.5 +
        // 0.25 * 1.5 = 0.75.
        const double w = ms / 1000.0;
        std::vector<Affine> posed(kBones), rest(kBones);
        for (int b = 0; b < kBones; ++b) {
            std::array<double, 3> t{};
            for (int a = 0; a < 3; ++a)
                t[a] = (1 - w) * FirstTranslation(b)[a] + w * SecondTranslation(b)[a];
            posed[b] = BoneTransform(b, t);
            rest[b] = BoneTransform(b, FirstTranslation(b));
            // Ascending order matters: the parent's entry must already include its own ancestors
            // when the child multiplies by it.
            if (b > 0) {
                posed[b] = posed[b - 1] * posed[b];
                rest[b] = rest[b - 1] * rest[b];
            }
        }
        std::vector<std::array<double, 3>> out;
        const std::array<double, 3> p{0.25, 0.0, 0.0};
        for (int v = 0; v < kBones; ++v) {
            std::array<double, 3> result{};
            if (coupled) {
                // ChainCoupler: 0.75 of bone v at p, 0.25 of bone v-1 at p + (0, 1, 0).
                const auto a = posed[v](p);
                for (int c = 0; c < 3; ++c)
                    result[c] = a[c] * (std::lround(0.75 * 65535) / 65536.0);
                // Vertex 0 has no previous bone, so it keeps just its 0.75 share and ends up at
                // about three quarters of the posed position; the weights are not normalised.
                if (v > 0) {
                    const auto b = posed[v - 1]({0.25, 1.0, 0.0});
                    for (int c = 0; c < 3; ++c)
                        result[c] += b[c] * (std::lround(0.25 * 65535) / 65536.0);
                }
            } else {
                // The last vertex gives its first bone the full 65535, which leaves the zero q
                // with no weight.
                const double wa = v + 1 < kBones ? std::lround(kFirstWeight * 65535) : 65535;
                const auto r = posed[v](p);
                std::array<double, 3> q{};
                // Read right to left: p goes out of bone v's rest space, into bone v + 1's local
                // space, and then through that bone's current pose. At 0 ms posed equals rest, so
                // q equals r.
                if (v + 1 < kBones) q = (posed[v + 1] * rest[v + 1].Inverse() * rest[v])(p);
                for (int c = 0; c < 3; ++c)
                    result[c] = (r[c] * wa + q[c] * (65535 - wa)) / 65536.0;
            }
            out.push_back(result);
        }
        return out;
    }

    void ExpectSkinnedAs(const Puppet& puppet, const std::vector<std::array<double, 3>>& expected) const {
        const auto& positions = puppet.GetMesh(0)->renderBuffer()->positions;
        // Fatal on a mismatch, because the loop indexes positions by the expected size.
        ASSERT_EQ(positions.size(), expected.size());
        for (std::size_t v = 0; v < expected.size(); ++v) {
            // The tolerance of 2e-3 is about 131 units of 16.16, room for fixed-point rounding.
            EXPECT_NEAR(positions[v].x / 65536.0, expected[v][0], 2e-3) << "vertex " << v;
            EXPECT_NEAR(positions[v].y / 65536.0, expected[v][1], 2e-3) << "vertex " << v;
            EXPECT_NEAR(positions[v].z / 65536.0, expected[v][2], 2e-3) << "vertex " << v;
        }
    }

    std::unique_ptr<AnimationManager> animations;
};

TEST_F(FigureSkinning, TwoBoneSkinMatchesDoublePrecision) {
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel("chain.m3d"), 1);
    ASSERT_EQ(puppet.AddAnimation("bend.a3d"), 1);
    puppet.SetAnimationMode(kAnimationModeTime);
    ASSERT_EQ(puppet.EnableAnimation("bend.a3d", true), 1);
    EXPECT_NE(puppet.GetCurrentAnimId(), -1);
    puppet.Update(250, true);  // poses and skins at 0 ms, then moves on to 250 ms
    ExpectSkinnedAs(puppet, Expected(0, false));
    puppet.Update(250, true);
    ExpectSkinnedAs(puppet, Expected(250, false));
    puppet.Update(500, true);
    ExpectSkinnedAs(puppet, Expected(500, false));
    // 20 frames at 10 per second make 2000 ms. The steps add up to 250 + 250 + 500 = 1000,
    // although the last pose checked was the one at 500 ms.
    EXPECT_EQ(puppet.GetTotalTime(1, 0), 2000);
    EXPECT_EQ(puppet.GetAccumTime(1, 0), 1000);
}

TEST_F(FigureSkinning, CouplerFileSkinsFromItsInfluences) {
    Puppet puppet(&engine);
    ASSERT_EQ(puppet.LoadModel("chain.m3d"), 1);
    ASSERT_TRUE(puppet.AddVertexBoneCouplerFile("chain.bvc"));
    puppet.AddAnimation("bend.a3d");
    puppet.SetAnimationMode(kAnimationModeTime);
    puppet.EnableAnimation("bend.a3d", true);
    puppet.Update(750, true);
    // A zero step poses the figure at the 750 ms reached by the call before, without moving time
    // on.
    puppet.Update(0, true);
    ExpectSkinnedAs(puppet, Expected(750, true));
}

}  // namespace

namespace {

TEST_F(FigureSkinning, RegisteringAClipTwiceListsItTwiceAndLoadsItOnce) {
    Puppet puppet(&engine);
    EXPECT_EQ(puppet.AddAnimation("bend.a3d"), 1);
    EXPECT_EQ(puppet.AddAnimation("bend.a3d"), 1);
    // The puppet keeps one name per registration, while the manager holds one controller for the
    // file.
    EXPECT_EQ(puppet.animationNames().size(), 2u);
    EXPECT_EQ(animations->controllers().size(), 1u);
    // The archive here has ids 1 to 3; adding id 7 still returns 1 but must not lengthen the name
    // list.
    EXPECT_EQ(puppet.AddAnimation(7), 1);
    EXPECT_EQ(puppet.animationNames().size(), 2u);
}

}  // namespace
