/*
 * Tests ZPLTimer on a clock that the test sets, and ClockRemainder on a table. The fixture
 * installs FixedSource, which returns whatever fixedTime holds at that moment; passing nullptr
 * goes back to the system clock.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "commonSrc/core/TimeOfDay.h"
#include "commonSrc/core/ZPLTimer.h"

namespace {

TimeOfDay fixedTime{};

TimeOfDay FixedSource() { return fixedTime; }

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { SetTimeOfDaySource(&FixedSource); }
    // The source outlives the fixture, so leaving it installed would freeze the clock for later
    // tests in the same process.
    void TearDown() override { SetTimeOfDaySource(nullptr); }
};

TEST_F(TimerTest, MillisecondsAreSecondsTimesAThousandPlusWholeMilliseconds) {
    ZPLTimer timer;
    // The 456789 microseconds count as 456 whole milliseconds and the remaining 789 are dropped.
    fixedTime = {1'700'000'123, 456'789};
    EXPECT_EQ(timer.GetTicksMS(), 1'700'000'123'456LL);
    EXPECT_EQ(timer.GetTimeMS(), timer.GetTicksMS());
    EXPECT_EQ(timer.GetTicks(), 1'700'000'123);
    EXPECT_EQ(timer.GetTime(), timer.GetTicksMS() / 1000);
    EXPECT_EQ(timer.GetProfileTime(), 0);
}

TEST_F(TimerTest, TheSystemClockAgreesWithItselfWithinTheSameSecond) {
    SetTimeOfDaySource(nullptr);
    ZPLTimer timer;
    const std::int64_t ms = timer.GetTicksMS();
    const std::int64_t seconds = timer.GetTime();
    // The milliseconds are read first, so the seconds may have moved on by one in between.
    EXPECT_LE(seconds - ms / 1000, 1);
    EXPECT_GE(seconds, ms / 1000);
}

TEST(ClockRemainder, IsNeverNegativeAndZeroForNoOutcomes) {
    struct Case {
        std::int64_t ms;
        std::int32_t n;
        std::int32_t expected;
    };
    // Expected: the low 32 bits as an unsigned number, modulo n, worked out by hand.
    const Case cases[] = {
        {10, 3, 1},
        {0x80000000LL, 3, 2},     // 2147483648 = 3 × 715827882 + 2; a signed reading would give -2
        {0xFFFFFFFFLL, 10, 5},    // 4294967295
        {0x1'0000'0007LL, 4, 3},  // only the low 32 bits count
        {-1, 2, 1},               // low 32 bits 0xFFFFFFFF
        {12345, 1, 0},
        {12345, 0, 0},
        {12345, -5, 0},
    };
    // A count of zero or below gives 0 instead of dividing.
    for (const Case& c : cases) {
        EXPECT_EQ(ClockRemainder(c.ms, c.n), c.expected) << c.ms << " mod " << c.n;
    }
}

}  // namespace
