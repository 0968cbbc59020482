// The two-bone skinning loop gives, on every path, the bits of the engine's own matrix products
// and 16.16 multiplies, and stops where a pair transform is not ready.

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "commonSrc/animation/PairSkinning.h"
#include "commonSrc/math/Matrix.h"

namespace {

// Indices 0 to 4 are present, 5 is in the list but absent, and 6 and above are past its end.
constexpr std::size_t kBones = 6;

// Scales a finished point, component by component. Each FixedMul drops low bits, so weighting the
// matrix or the summed point instead could change the last bit that these tests compare.
Vector3 Weighted(const Vector3& v, Fixed w) { return {FixedMul(v.x, w), FixedMul(v.y, w), FixedMul(v.z, w)}; }

// Bones with random affine poses and pairs (the pair of bone b is for bone b + 1, wrapping), the
// last bone absent, and vertices of every kind: one bone, two bones, the extreme weights, and
// bones that are absent or past the list.
struct PairFixture {
    // The seeds are fixed and all values come from one engine, so each run sees the same data;
    // adding or reordering a draw changes everything drawn after it. The full range makes products
    // far larger than 32 bits.
    explicit PairFixture(bool fullRange) {
        std::mt19937 engine(fullRange ? 77u : 20240611u);
        std::uniform_int_distribution<Fixed> entry =
            fullRange ? std::uniform_int_distribution<Fixed>(std::numeric_limits<Fixed>::min(),
                                                             std::numeric_limits<Fixed>::max())
                      : std::uniform_int_distribution<Fixed>(-4 * kFixedOne, 4 * kFixedOne);
        const auto matrix = [&] {
            Matrix m;
            for (int i = 0; i < 15; ++i) {
                // Skips elements 3, 7 and 11, and the loop ends before 15, so that row keeps what
                // the Matrix constructor put there.
                if (i % 4 != 3) m[i] = entry(engine);
            }
            return m;
        };
        for (std::size_t b = 0; b < kBones; ++b) {
            poses.push_back(matrix());
            pairs.push_back(matrix());
            SkinnedBone bone;
            bone.present = b + 1 < kBones;
            bone.pose.Set(poses.back());
            bone.pair.Set(pairs.back());
            // Names the second bone this pair transform was made for. A two-bone vertex can use
            // the pair only when its second bone equals this key.
            bone.pairKey = static_cast<std::uint16_t>((b + 1) % kBones);
            bones.push_back(bone);
        }
        // Draws 0 to 7, so it also yields the absent bone 5 and the indices 6 and 7 past the list.
        std::uniform_int_distribution<int> bone(0, kBones + 1);
        std::uniform_int_distribution<int> weight(0, kFullSkinWeight);
        for (int v = 0; v < 400; ++v) {
            const auto first = static_cast<std::uint8_t>(bone(engine));
            // Of every five vertices, one has a single bone, one a first weight of 0, one the full
            // weight, and two a random weight.
            const int kind = v % 5;
            SkinVertex skin;
            skin.firstBone = first;
            // Always the bone after the first, wrapping at 6, which agrees with the pairKey set
            // above. First bone 4 therefore gets the absent bone 5, and 5 gets 0.
            skin.secondBone = kind == 0 ? kNoSecondBone : static_cast<std::uint8_t>((first + 1) % kBones);
            skin.firstWeight = static_cast<std::uint16_t>(kind == 1   ? 0
                                                          : kind == 2 ? kFullSkinWeight
                                                                      : weight(engine));
            table.push_back(skin);
            from.push_back({entry(engine), entry(engine), entry(engine)});
        }
    }

    // What the vertex should become, from the Matrix class's own point product.
    [[nodiscard]] Vector3 Expected(std::size_t v) const {
        const SkinVertex& skin = table[v];
        const bool hasSecond = skin.secondBone != kNoSecondBone;
        const auto usable = [&](std::size_t b) { return b < kBones && bones[b].present; };
        // If either bone is unusable the vertex keeps its source position entirely; the usable
        // half is not applied alone.
        if (!usable(skin.firstBone) || (hasSecond && !usable(skin.secondBone))) return from[v];
        // A single-bone vertex is scaled by its weight too, so a weight below full shrinks it.
        // With two bones, the pair matrix of the first bone takes the same source point and the
        // remaining weight.
        Vector3 result = Weighted(poses[skin.firstBone] * from[v], skin.firstWeight);
        if (hasSecond)
            result += Weighted(pairs[skin.firstBone] * from[v], kFullSkinWeight - skin.firstWeight);
        return result;
    }

    // The job only points into the fixture and the output vector, so both must outlive it, and the
    // output must already have one element per vertex.
    [[nodiscard]] PairSkinJob Job(std::vector<Vector3>& to) const {
        return {bones.data(), bones.size(), table.data(), from.data(), to.data()};
    }

    std::vector<Matrix> poses;
    std::vector<Matrix> pairs;
    std::vector<SkinnedBone> bones;
    std::vector<SkinVertex> table;
    std::vector<Vector3> from;
};

TEST(PairSkinning, EveryPathGivesTheMatrixProductsBits) {
    using SkinRun = std::size_t (*)(const PairSkinJob&, std::size_t, std::size_t);
    for (const bool fullRange : {false, true}) {
        const PairFixture fixture(fullRange);
        for (const SkinRun run : {SkinRun{SkinPairRun}, SkinRun{SkinPairRunPortable}}) {
            std::vector<Vector3> to(fixture.from.size());
            // The run returns the index where it stopped; equal to the end means nothing was left
            // over.
            ASSERT_EQ(run(fixture.Job(to), 0, to.size()), to.size());
            for (std::size_t v = 0; v < to.size(); ++v)
                ASSERT_EQ(to[v], fixture.Expected(v)) << "vertex " << v << (fullRange ? " full range" : "");
        }
    }
}

TEST(PairSkinning, StopsAtTheFirstPairNotReadyAndResumes) {
    PairFixture fixture(false);
    std::vector<Vector3> to(fixture.from.size());
    // Vertex 7 is the first two-bone vertex of bone 2, whose pair is made for another bone.
    for (std::size_t v = 0; v < 7; ++v) {
        // Moves earlier users of bone 2 to bone 0, paired with bone 1 as its key requires, so none
        // of them can stop the run before vertex 7. Single-bone vertices stay single-bone.
        SkinVertex& skin = fixture.table[v];
        if (skin.firstBone == 2)
            skin = {0, skin.secondBone == kNoSecondBone ? kNoSecondBone : std::uint8_t{1}, 500};
    }
    fixture.table[7] = {2, 3, 1000};
    fixture.table[9] = {2, 3, 2000};
    for (const auto run : {SkinPairRun, SkinPairRunPortable}) {
        // Set again for each path, because the previous pass left the key at 3. Key 4 doesn't
        // match second bone 3, so the run must stop at 7.
        fixture.bones[2].pairKey = 4;
        ASSERT_EQ(run(fixture.Job(to), 0, to.size()), 7U);
        for (std::size_t v = 0; v < 7; ++v)
            ASSERT_EQ(to[v], fixture.Expected(v)) << v;
        fixture.bones[2].pairKey = 3;
        // Resumes at the returned index once the pair is ready, so vertices 0 to 6 are not
        // processed twice.
        ASSERT_EQ(run(fixture.Job(to), 7, to.size()), to.size());
        EXPECT_EQ(to[7], fixture.Expected(7));
        EXPECT_EQ(to[9], fixture.Expected(9));
    }
}

TEST(PairSkinning, ProductTransformsMatchTheMatrixClass) {
    std::mt19937 engine(4242);
    std::uniform_int_distribution<Fixed> any(std::numeric_limits<Fixed>::min(),
                                             std::numeric_limits<Fixed>::max());
    std::uniform_int_distribution<Fixed> bone(-4 * kFixedOne, 4 * kFixedOne);
    for (int i = 0; i < 2000; ++i) {
        // Even rounds use the full range, where sums and products overflow 32 bits, and odd rounds
        // use values between -4 and 4.
        std::uniform_int_distribution<Fixed>& entry = i % 2 == 0 ? any : bone;
        Matrix a;
        Matrix b;
        for (int e = 0; e < 15; ++e) {
            if (e % 4 == 3) continue;
            a[e] = entry(engine);
            b[e] = entry(engine);
        }
        // PostMultiply changes its own matrix, so it works on a copy and leaves a intact for the
        // functions under test.
        Matrix product = a;
        product.PostMultiply(b);
        const PointTransform expected(product);
        for (const auto set : {SetProductTransform, SetProductTransformPortable}) {
            PointTransform out;
            set(out, a, b);
            // Compares the integer columns exactly, so a difference in rounding or wrapping fails
            // as well.
            ASSERT_EQ(out.columns, expected.columns) << i;
        }
    }
}

}  // namespace
