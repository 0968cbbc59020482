/*
 * Tests a bounded string comparison that ignores case and a conversion from float to 16.16. Both
 * are checked by exact result, including the answers for null strings and for floats outside the
 * fixed-point range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "commonSrc/extras/F2X.h"
#include "commonSrc/extras/Strnicmp.h"

namespace {

TEST(Strnicmp, ComparesFoldedPairsUpToTheCount) {
    struct Case {
        const char* a;
        const char* b;
        unsigned int n;
        int result;
    };
    // The result is the difference of the first unequal pair after folding to lower case, not just
    // its sign. '[' and '{' are 32 apart like a capital and its small letter, so folding too wide
    // a range would make them equal.
    const std::vector<Case> cases{
        {"VERTEX", "vertex", 6, 0},
        {"NormalS", "normalx", 6, 0},
        {"NormalS", "normalx", 7, 's' - 'x'},
        {"abc", "abd", 3, 'c' - 'd'},
        {"ABC", "abd", 2, 0},
        {"abc", "ab", 3, 'c'},     // the shorter string's terminator differs from 'c'
        {"ab", "AB", 40, 0},       // both end together: nothing past the terminators is read
        {"[", "{", 1, '[' - '{'},  // only A-Z fold; '[' sits just after 'Z'
        {"x", "y", 0, 0},
        {"\xe9", "e", 1, static_cast<signed char>('\xe9') - 'e'},  // bytes compare signed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strnicmp(c.a, c.b, c.n), c.result) << c.a << " / " << c.b << " / " << c.n;
    }
    // A null string compares like an empty one.
    EXPECT_EQ(strnicmp(nullptr, "", 5), 0);
    EXPECT_LT(strnicmp(nullptr, "a", 5), 0);
}

// The 16.16 value truncated toward zero, from double-precision arithmetic.
std::int32_t FixedOf(float value) {
    // A float times 2^16 is exact in double, so only the truncation loses anything. Magnitudes
    // below 2^-16 give 0 here, but 1 or -1 from F2X().
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(value) * 65536.0));
}

TEST(F2X, GivesTheTruncatedFixedValueOfEveryRepresentableFloat) {
    for (float value : {1.0F, -1.0F, 0.5F, -2.5F, 3.14159F, 1.0F / 65536.0F, -1.0F / 65536.0F, 32767.99F,
                        -32767.99F, 100.125F, 0.3F}) {
        EXPECT_EQ(F2X(value), FixedOf(value)) << value;
    }
    // The fixed seed repeats the same values on each run.
    std::mt19937 random(20240531);
    std::uniform_real_distribution<float> range(-32767.0F, 32767.0F);
    for (int i = 0; i < 2000; ++i) {
        const float value = range(random);
        ASSERT_EQ(F2X(value), FixedOf(value)) << value;
    }
}

TEST(F2X, TooSmallGivesOneAndTooLargeSaturates) {
    EXPECT_EQ(F2X(0.0F), 1);
    EXPECT_EQ(F2X(-0.0F), -1);
    EXPECT_EQ(F2X(1.0F / 131072.0F), 1);  // 2^-17
    EXPECT_EQ(F2X(-1e-30F), -1);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // 32768 * 65536 is 2^31, one more than the largest result.
    EXPECT_EQ(F2X(32768.0F), kMax);
    EXPECT_EQ(F2X(-40000.0F), kMin);
    EXPECT_EQ(F2X(std::numeric_limits<float>::infinity()), kMax);
    EXPECT_EQ(F2X(-std::numeric_limits<float>::infinity()), kMin);
}

}  // namespace
