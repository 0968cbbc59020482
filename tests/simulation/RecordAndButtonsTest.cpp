// HawkEye's record of an over, the Skip button's press and release, and the fielder's name strip.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/simulation/FielderNameBar.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/SkipButton.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

struct HawkEyeRig : ::testing::Test {
    HawkEyeRig() { hawkEye.Init(&match.engineObject); }
    // One delivery as the tests record it. Only the end's z differs from call to call, so it tells
    // which ball a slot holds.
    void Record(Fixed endZ) {
        hawkEye.SetStartPos({0, 140000, -600000});
        hawkEye.SetMarkerPos({10000, 0, 400000});
        hawkEye.SetTime(0.5f);
        hawkEye.SetEndPos({10000, 90000, endZ});
    }
    FakeMatch match;
    HawkEye hawkEye;
};

// Balls 0 to 18 each take their own slot. From ball 19 on the count stays at 19, so balls 19 to 24
// all land in slot 19 and the last of them, 1200000 + 24, remains.
TEST_F(HawkEyeRig, DeliveriesBeyondTwentyOverwriteTheLastSlot) {
    for (int ball = 0; ball < 25; ++ball)
        Record(1200000 + ball);
    EXPECT_EQ(hawkEye.count, 19);
    EXPECT_EQ(hawkEye.endPositions[19].z, 1200000 + 24);
    EXPECT_EQ(hawkEye.endPositions[18].z, 1200000 + 18);
}

TEST_F(HawkEyeRig, RecordingWhileResettingDoesNotAdvance) {
    hawkEye.resetting = true;
    Record(1200000);
    EXPECT_EQ(hawkEye.count, 0);
}

// Positions are 16.16 fixed point: 500000 is about 7.6 m, 1200000 about 18.3 m, and 1310720 is 20
// * 65536. Only the first delivery is short enough to have its end moved.
TEST_F(HawkEyeRig, ShortDeliveryFliesOnToTwentyMetresAfterItsBounce) {
    Record(500000);  // ends short of 10 m
    Record(1200000);
    hawkEye.SetHawkEyeState(true);
    bool bounced = false;
    // The rewritten end is the sign of the bounce. The cap, 2000 frames of 20 ms, makes a bounce
    // that never comes fail the assertion below instead of hanging the test.
    for (int frame = 0; frame < 2000 && !bounced; ++frame) {
        match.Frame(20);
        hawkEye.Update();
        bounced = hawkEye.endPositions[0].z != 500000;
    }
    ASSERT_TRUE(bounced);
    EXPECT_EQ(hawkEye.endPositions[0].z, 1310720);
    EXPECT_EQ(hawkEye.endPositions[1].z, 1200000);
    for (int frame = 0; frame < 4000 && (hawkEye.done[0] == 0 || hawkEye.done[1] == 0); ++frame) {
        match.Frame(20);
        hawkEye.Update();
    }
    EXPECT_EQ(hawkEye.done[0], 1);
    EXPECT_EQ(hawkEye.done[1], 1);
    EXPECT_EQ(hawkEye.done[2], 0) << "unrecorded slots are not flown";
}

TEST_F(HawkEyeRig, NewOverClearsTheRecord) {
    Record(1200000);
    hawkEye.SetHawkEyeState(true);
    hawkEye.ResetAll();
    EXPECT_EQ(hawkEye.count, 0);
    EXPECT_FALSE(hawkEye.GetHawkEyeState());
    EXPECT_EQ(hawkEye.startPositions[0], HawkEye::kDefaultStart);
    EXPECT_EQ(hawkEye.endPositions[0], HawkEye::kDefaultEnd);
    // Slots run from 0 to 19. No expectation follows these two calls: they pass by returning.
    hawkEye.SetEndPosId(25, {1, 2, 3});  // no such slot
    hawkEye.SetTimeId(-1, 1.0f);
}

struct SkipRig : ::testing::Test {
    // Clearing the edges after the query lets each release be seen by one frame only, while
    // `touched` carries over to the next.
    bool Frame() {
        const bool pressed = IsSkipPressed(match, touched);
        match.ClearEdges();
        return pressed;
    }
    FakeMatch match;
    std::uint8_t touched = 0;
};

TEST_F(SkipRig, ReleaseInsideFromAPressOutsideCountsAtOnce) {
    match.TouchDown(100, 100);
    EXPECT_FALSE(Frame());
    match.TouchUp(420, 300);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(match.block.pulseRunning, 0);
    EXPECT_FALSE(Frame()) << "once per release";
}

// The release edge is gone by the third frame, so its true comes from state kept between calls,
// not from a new touch.
TEST_F(SkipRig, PressInsideCountsOnlyAfterItsPulseHasRun) {
    match.TouchDown(420, 300);
    EXPECT_FALSE(Frame());
    EXPECT_EQ(match.block.pulseRunning, 1);
    match.TouchUp(420, 300);
    EXPECT_FALSE(Frame()) << "the pulse still runs";
    match.block.pulseRunning = 0;  // the match's button animation ends it
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(SkipRig, LargeLayoutButtonSitsInTheLargeCorner) {
    match.engineObject.layout = 0;
    match.TouchUp(420, 300);
    EXPECT_FALSE(Frame());
    match.TouchUp(900, 700);
    EXPECT_TRUE(Frame());
}

TEST(FielderNameFor, CatcherBowlerAndKeeperRules) {
    const std::array<std::string_view, 11> players{"Ames", "Bell", "Cole",  "Dent", "Eyre", "Ford",
                                                   "Gale", "Hart", "Irwin", "Judd", "Kerr"};
    // The players without Ames, so each index is shifted by one: 7 is Hart among the players but
    // Irwin here, which shows the table used.
    const std::array<std::string_view, 10> bowlers{"Bell", "Cole", "Dent",  "Eyre", "Ford",
                                                   "Gale", "Hart", "Irwin", "Judd", "Kerr"};
    const FieldingNames names{players, bowlers, "Cole"};
    EXPECT_EQ(FielderNameFor(names, 4, false, -1, 7), "Eyre");
    EXPECT_EQ(FielderNameFor(names, 4, true, 6, 7), "Gale") << "the catcher while a catch is on";
    EXPECT_EQ(FielderNameFor(names, 7, false, -1, 7), "Irwin") << "the bowler from the bowlers' table";
    EXPECT_EQ(FielderNameFor(names, 2, false, -1, 7), "Dent") << "not the keeper's name: the next player";
    // Player 2 is Cole, the keeper. The next is Dent, who is also bowler 2 in the bowlers' table,
    // so the choice moves on to Eyre.
    EXPECT_EQ(FielderNameFor(names, 2, false, -1, 2), "Eyre") << "and past the bowler when he is next";
    EXPECT_EQ(FielderNameFor(names, 20, false, -1, 7), "");
}

}  // namespace
