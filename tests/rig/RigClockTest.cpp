/*
 * Pins down the seeded clock that stands in for the system's time while a RigClock exists. Time
 * moves when a test calls Step or Jump, or forces a residue, and readings in between agree. The
 * tests compare the clock's own Read and ReadMs with ReadTimeOfDay, the function the library
 * reads, so both views must show the same moment.
 */
#include "tests/support/RigClock.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <set>

namespace {

constexpr std::int64_t k2015 = 1420070400;  // 2015-01-01T00:00:00Z
constexpr std::int64_t k2035 = 2051222400;  // 2035-01-01T00:00:00Z

// Keeps the low 32 bits, the part that ForceResidue's remainders are taken from: 4294967301
// becomes 5.
std::uint32_t Low32(std::int64_t ms) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)); }

// Microseconds are cut, not rounded: 5 s and 1999 µs give 5001 ms.
std::int64_t LibraryMs() {
    const TimeOfDay now = ReadTimeOfDay();
    return now.seconds * 1000 + now.microseconds / 1000;
}

TEST(RigClock, StartsAtASeededRealisticTime) {
    std::set<std::int64_t> starts;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        RigClock clock(seed);
        const TimeOfDay now = clock.Read();
        EXPECT_GE(now.seconds, k2015);
        EXPECT_LT(now.seconds, k2035);
        EXPECT_GE(now.microseconds, 0);
        EXPECT_LT(now.microseconds, 1000000);
        // Starting below 2^30 leaves the low 32 bits another 2^30 ms, about 12 days, before they
        // reach a signed 32-bit sign bit.
        EXPECT_LT(Low32(clock.ReadMs()), 1u << 30) << "seed " << seed;
        starts.insert(clock.ReadMs());
    }
    EXPECT_EQ(starts.size(), 200u);
}

TEST(RigClock, TheSameSeedReplaysTheSameReadings) {
    std::vector<std::int64_t> first;
    {
        RigClock clock(99);
        // Step runs after the body, so the first reading is the seeded start itself.
        for (int i = 0; i < 50; ++i, clock.Step())
            first.push_back(clock.ReadMs());
    }
    RigClock clock(99);
    for (int i = 0; i < 50; ++i, clock.Step())
        EXPECT_EQ(clock.ReadMs(), first[static_cast<std::size_t>(i)]);
}

TEST(RigClock, FramesStepBy31To35MsAndSpreadEveryResidue) {
    RigClock clock(5);
    std::set<std::int64_t> steps;
    std::set<std::int64_t> mod3;
    std::set<std::int64_t> mod11;
    std::int64_t last = clock.ReadMs();
    for (int frame = 0; frame < 1000; ++frame) {
        clock.Step();
        const std::int64_t now = clock.ReadMs();
        EXPECT_EQ(now, clock.ReadMs()) << "readings between steps agree";
        steps.insert(now - last);
        // A constant step of 33 is a multiple of both 3 and 11 and would leave these remainders
        // unchanged for the whole run; the jitter is what spreads them.
        mod3.insert(now % 3);
        mod11.insert(now % 11);
        last = now;
    }
    EXPECT_EQ(steps, (std::set<std::int64_t>{31, 32, 33, 34, 35}));
    EXPECT_EQ(mod3.size(), 3u);
    EXPECT_EQ(mod11.size(), 11u);
}

TEST(RigClock, FixedStepsAndJumps) {
    RigClock clock(1);
    const std::int64_t start = clock.ReadMs();
    clock.SetFixedStep(0);
    clock.Step();
    EXPECT_EQ(clock.ReadMs(), start);
    clock.SetFixedStep(200);
    clock.Step();
    clock.Step();
    EXPECT_EQ(clock.ReadMs(), start + 400);
    clock.Jump(-1000);
    EXPECT_EQ(clock.ReadMs(), start - 600);
    clock.SetJitter();
    clock.Step();
    EXPECT_GE(clock.ReadMs() - (start - 600), 31);
    EXPECT_LE(clock.ReadMs() - (start - 600), 35);
}

TEST(RigClock, ForcesTheNextFramesResidue) {
    RigClock clock(8);
    clock.SetFixedStep(33);
    struct Case {
        std::uint32_t modulus, residue;
    };
    // Modulus 1 accepts any time and adds no delay. A residue above its modulus is reduced first:
    // 13 for modulus 7 means 6.
    for (const Case& test : {Case{3, 0}, Case{3, 2}, Case{11, 7}, Case{100, 99}, Case{1, 0}, Case{7, 13}}) {
        const std::int64_t unforced = clock.ReadMs() + 33;
        clock.ForceResidue(test.modulus, test.residue);
        clock.Step();
        const std::int64_t forced = LibraryMs();
        EXPECT_EQ(Low32(forced) % test.modulus, test.residue % test.modulus)
            << test.modulus << ", " << test.residue;
        // Forcing only moves the frame later, by less than one modulus: with modulus 3, remainder
        // 1 and 0 wanted, 2 ms are added.
        EXPECT_GE(forced - unforced, 0);
        EXPECT_LT(forced - unforced, test.modulus);
        EXPECT_EQ(clock.ReadMs(), forced) << "the whole frame reads the forced value";
    }
    // Read before any step, the force applies at once.
    const std::int64_t before = clock.ReadMs();
    // The residue just behind the current one is the farthest ahead: from remainder 10 to 9 takes
    // 49 ms.
    clock.ForceResidue(50, (Low32(before) + 49) % 50);
    EXPECT_EQ(clock.ReadMs() - before, 49);
}

TEST(RigClock, IsTheLibrarysClockWhileItExists) {
    {
        RigClock clock(3);
        clock.Step();
        const TimeOfDay rig = clock.Read();
        const TimeOfDay library = ReadTimeOfDay();
        EXPECT_EQ(library.seconds, rig.seconds);
        EXPECT_EQ(library.microseconds, rig.microseconds);
    }
    timeval now{};
    gettimeofday(&now, nullptr);
    // With the clock gone the library is back on system time; the tolerance covers the moment
    // between the two reads.
    EXPECT_NEAR(static_cast<double>(ReadTimeOfDay().seconds), static_cast<double>(now.tv_sec), 2.0);
}

}  // namespace
