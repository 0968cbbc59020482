// The bone pipeline's fast matrix forms give exactly the bits of the engine's own products.

#include <gtest/gtest.h>

#include <random>

#include "commonSrc/animation/AffineMath.h"

namespace {

// Affine matrices with entries over the ranges bones see: rotations and scales up to a few units,
// translations up to a few hundred metres, and odd low bits everywhere.
class RandomAffine {
public:
    // Only the top three rows are drawn. Entries 3, 7, 11 and 15 keep what a new Matrix holds, the
    // identity's bottom row, so each result is affine.
    Matrix Next() {
        Matrix m;
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r)
                m[4 * c + r] = entry_(engine_);
        }
        for (int r = 0; r < 3; ++r)
            m[12 + r] = translation_(engine_);
        return m;
    }
    // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
    Vector3 Point() { return {translation_(engine_), translation_(engine_), translation_(engine_)}; }
    Fixed Entry() { return entry_(engine_); }

private:
    // The fixed seed makes each test, which builds its own generator, repeat the same draws on
    // every run.
    std::mt19937 engine_{20240611};
    std::uniform_int_distribution<Fixed> entry_{-4 * kFixedOne, 4 * kFixedOne};
    std::uniform_int_distribution<Fixed> translation_{-300 * kFixedOne, 300 * kFixedOne};
};

TEST(AffineMath, ProductsMatchTheMatrixClass) {
    RandomAffine random;
    for (int i = 0; i < 2000; ++i) {
        const Matrix a = random.Next();
        const Matrix b = random.Next();
        Matrix expected = a;
        expected.PostMultiply(b);
        Matrix fast;
        MultiplyAffine(fast, a, b);
        ASSERT_EQ(fast.m, expected.m) << i;
        // Here the destination is also the left operand, so an entry overwritten before its last
        // use would show up as a mismatch.
        Matrix inPlace = a;
        PostMultiplyAffine(inPlace, b);
        ASSERT_EQ(inPlace.m, expected.m) << i;
        ASSERT_TRUE(IsAffine(fast));
        ASSERT_TRUE(SameEntries(fast, expected));
    }
    // Not affine: the general product is used.
    Matrix projective = random.Next();
    // Entry 11 is row 3 of column 2 (4 * 2 + 3). Setting it breaks the 0, 0, 0, 1 bottom row that
    // the affine form relies on.
    projective[11] = -kFixedOne;
    const Matrix b = random.Next();
    Matrix expected = projective;
    expected.PostMultiply(b);
    Matrix out;
    MultiplyInto(out, projective, b);
    EXPECT_EQ(out.m, expected.m);
}

TEST(AffineMath, PointTransformsMatchTheMatrixClass) {
    RandomAffine random;
    for (int i = 0; i < 2000; ++i) {
        const Matrix m = random.Next();
        const Vector3 p = random.Point();
        const PointTransform fast(m);
        ASSERT_EQ(fast.Apply(p), m * p) << i;
    }
}

TEST(AffineMath, QuaternionFormsMatchTheMathLibrary) {
    RandomAffine random;
    for (int i = 0; i < 2000; ++i) {
        const Quaternion a = Quaternion::FromComponents(random.Entry() / 4, random.Entry() / 4,
                                                        random.Entry() / 4, random.Entry() / 4);
        const Quaternion b = Quaternion::FromComponents(random.Entry() / 4, random.Entry() / 4,
                                                        random.Entry() / 4, random.Entry() / 4);
        // Both forms start from the same filled matrix, so the entries outside the rotation are
        // compared too.
        Matrix expected = random.Next();
        Matrix fast = expected;
        expected.SetRotation(&a);
        SetQuaternionRotation(fast, a);
        ASSERT_EQ(fast.m, expected.m) << i;
        // A third of the rounds use exactly 0 and a third exactly one. The rest run from -0.5 to
        // 1.5, so weights outside the unit range must agree as well.
        const Fixed w = i % 3 == 0 ? 0 : i % 3 == 1 ? kFixedOne : random.Entry() / 4 + kFixedOne / 2;
        Quaternion nlerp;
        // Nlerp takes the complement of the weight: w = 0 here passes kFixedOne there.
        nlerp.Nlerp(a, b, WrapSub(kFixedOne, w));
        ASSERT_EQ(BlendQuaternions(a, b, w), nlerp) << i;
    }
}

}  // namespace
