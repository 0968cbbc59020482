// The bridge's plain helpers: touch scaling, the framing rules and modified UTF-8.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commonSrc/bridge/FramedBlock.h"
#include "commonSrc/bridge/ModifiedUtf8.h"
#include "commonSrc/bridge/TouchScaling.h"

namespace {

TEST(TouchScaling, TruncatesTheSinglePrecisionProductAndRefusesNoSurface) {
    struct Case {
        std::int32_t coordinate;
        float side;
        float virtualSide;
        std::optional<std::int32_t> expected;
    };
    // NaN compares false with every number, so a test for a side of zero or less would not catch
    // it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The ratio of the sides is formed first and then multiplied: 480 / 1280 = 0.375, so 1279
    // gives 479.625 and then 479, and -7 gives -2.625 and then -2. Products beyond the 32-bit
    // range stop at its ends, as with the side of 1e-30, whose ratio of about 4.8e32 is still a
    // finite float.
    const std::vector<Case> cases{
        {640, 1280.0F, 480.0F, 240},
        {360, 720.0F, 320.0F, 160},  // 360 × 0.44444445 = 160.00002
        {479, 480.0F, 480.0F, 479},
        {1279, 1280.0F, 480.0F, 479},  // 479.625
        {-7, 1280.0F, 480.0F, -2},     // toward zero
        {100, 0.0F, 480.0F, std::nullopt},
        {100, -800.0F, 480.0F, std::nullopt},
        {100, nan, 480.0F, std::nullopt},
        {100, inf, 480.0F, std::nullopt},
        {std::numeric_limits<std::int32_t>::max(), 1.0F, 480.0F, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int32_t>::min(), 1.0F, 480.0F, std::numeric_limits<std::int32_t>::min()},
        {5, 1e-30F, 480.0F, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleToVirtual(c.coordinate, c.side, c.virtualSide), c.expected)
            << c.coordinate << " on " << c.side;
    }
}

TEST(Framing, CountsAreBigEndianSignedAndCutToArrayAndWanted) {
    // The high byte comes first: 0x0102 is 1 × 256 + 2 = 258, where the opposite order would give
    // a quite different number.
    const std::uint8_t header[] = {0x00, 0x00, 0x01, 0x02};
    EXPECT_EQ(FramedHeaderCount(std::span<const std::uint8_t, 4>(header)), 258);
    const std::uint8_t negative[] = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(FramedHeaderCount(std::span<const std::uint8_t, 4>(negative)), -2);
    // The result is the smallest of the three numbers but not below zero: 50, 5 and 10 give 5, and
    // a negative count or length gives 0, so it can serve as a copy size.
    EXPECT_EQ(FramedCopyCount(6, 6, 10), 6);
    EXPECT_EQ(FramedCopyCount(16, 16, 10), 10);
    EXPECT_EQ(FramedCopyCount(50, 5, 10), 5);
    EXPECT_EQ(FramedCopyCount(0, 5, 10), 0);
    EXPECT_EQ(FramedCopyCount(-1, 5, 10), 0);
    EXPECT_EQ(FramedCopyCount(5, -3, 10), 0);
}

TEST(ModifiedUtf8, AcceptsWhatJniTakesAndRefusesTheRest) {
    struct Case {
        // A std::string and not a C string, because a case may hold a zero byte; those cases pass
        // their length, or the text would end at that byte.
        std::string text;
        bool valid;
    };
    // Modified UTF-8 writes the zero character as C0 80, the one overlong form it takes, and
    // refuses a raw zero byte. Characters beyond U+FFFF must come as two three-byte surrogates,
    // which is why a valid four-byte sequence of standard UTF-8 fails here.
    const std::vector<Case> cases{
        {"res/cricket.dat", true},
        {"", true},
        {"caf\xC3\xA9", true},               // é
        {"\xE2\x82\xAC", true},              // €
        {std::string("\xC0\x80", 2), true},  // the encoded zero character
        {"\xFF", false},
        {"\xC3", false},              // cut short
        {"\xC3(", false},             // not a continuation
        {"\xE0\x80\xAF", false},      // overlong
        {"\xC1\xBF", false},          // overlong
        {"\xF0\x9F\x8F\x8F", false},  // four bytes: needs a surrogate pair
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsModifiedUtf8(c.text), c.valid) << c.text;
    }
}

}  // namespace
