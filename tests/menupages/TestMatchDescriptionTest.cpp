// The Test match description page, entered by a page change as the menu makes one: its arrows for the
// overs per day, the venue and the difficulty on both layouts' places, its random venue, Continue into
// a Test and Back to the page it came from.

#include <gtest/gtest.h>

#include "tests/menus/MenuRig.h"

namespace {

class TestMatchDescription : public MenuTest {
protected:
    /// Runs the game to the main menu, sets the mode flags and changes to the page; the entry frame
    /// reads the timer at `entryMs` (the random venue is that modulo 6).
    void Enter(std::uint8_t quickMatch, std::uint8_t passAndPlay, std::int64_t entryMs = 0) {
        ToMainMenu();
        Data().quickMatch = quickMatch;
        Data().passAndPlay = passAndPlay;
        Data().stadium = 3;
        Data().overs = 50;
        if (entryMs != 0) {
            engine.fakeTimer().nowMs = entryMs - kFrameMs;
        }
        Menu().pages.Request(kPageTestMatchDescription);
        Ticks(1);
        ASSERT_EQ(Menu().pages.currentPage, kPageTestMatchDescription);
    }
};

// The small layout's arrows: overs per day, venue and difficulty, left then right.
constexpr int kOversLeft[2] = {300, 110};
constexpr int kOversRight[2] = {420, 110};
constexpr int kVenueLeft[2] = {300, 160};
constexpr int kVenueRight[2] = {420, 160};
constexpr int kDifficultyLeft[2] = {300, 210};
constexpr int kDifficultyRight[2] = {440, 210};

TEST_F(TestMatchDescription, OversPerDayStepOnceAReleaseAndNeverWrap) {
    Enter(0, 0);
    struct Step {
        const int* at;
        int overs;
    };
    const Step steps[] = {{kOversLeft, 9},  {kOversRight, 12}, {kOversRight, 15}, {kOversRight, 15},
                          {kOversLeft, 12}, {kOversLeft, 9},   {kOversLeft, 9}};
    for (const Step& s : steps) {
        Tap(s.at[0], s.at[1]);
        EXPECT_EQ(Data().overs, s.overs) << "after a release at " << s.at[0];
        EXPECT_EQ(Menu().matchDescription.testOversPerDay, s.overs);
    }
}

TEST_F(TestMatchDescription, VenueStopsAtTheFifthAndDifficultyAtHardWrittenOnEveryRelease) {
    Enter(0, 0);
    // Any other match leaves the venue as it was until an arrow moves it.
    EXPECT_EQ(Data().stadium, 3);
    EXPECT_EQ(Data().difficulty, 0);
    for (int i = 0; i < 7; ++i) {
        Tap(kVenueRight[0], kVenueRight[1]);
    }
    EXPECT_EQ(Data().stadium, 4);
    Tap(kVenueLeft[0], kVenueLeft[1]);
    EXPECT_EQ(Data().stadium, 3);
    for (int i = 0; i < 5; ++i) {
        Tap(kVenueLeft[0], kVenueLeft[1]);
    }
    EXPECT_EQ(Data().stadium, 0);
    for (int i = 0; i < 4; ++i) {
        Tap(kDifficultyRight[0], kDifficultyRight[1]);
    }
    EXPECT_EQ(Data().difficulty, 2);
    Tap(kDifficultyLeft[0], kDifficultyLeft[1]);
    EXPECT_EQ(Data().difficulty, 1);
    // A release that hits no arrow still writes the chosen difficulty.
    Data().difficulty = 0;
    Tap(200, 40);
    EXPECT_EQ(Data().difficulty, 1);
}

TEST_F(TestMatchDescription, AQuickMatchDrawsItsVenueAndARandomSixthStepsLeftToTheFifth) {
    Enter(1, 0, 6 * 1000 + 5);
    EXPECT_EQ(Data().stadium, 5);
    EXPECT_EQ(Menu().matchDescription.stadiumIndex, 5);
    Tap(kOversRight[0], kOversRight[1]);
    EXPECT_EQ(Data().stadium, 5) << "kept until a venue arrow is released";
    Tap(kVenueLeft[0], kVenueLeft[1]);
    EXPECT_EQ(Data().stadium, 4);
}

TEST_F(TestMatchDescription, ContinueStartsATestOutsideTheCupAndTheSeries) {
    Enter(1, 0);
    Data().cupMode = 1;
    Data().testSeriesMode = 1;
    Data().oneDayMode = 1;
    Tap(kOversRight[0], kOversRight[1]);
    Tap(420, 300);
    EXPECT_EQ(Menu().switchPending, 1);
    EXPECT_EQ(Menu().requestedModule, 1);
    EXPECT_EQ(Data().cupMode, 0);
    EXPECT_EQ(Data().testSeriesMode, 0);
    EXPECT_EQ(Data().oneDayMode, 0);
    EXPECT_EQ(Data().overs, 12);
}

struct BackCase {
    const char* name;
    std::uint8_t before;
    std::uint8_t back;
};

class TestMatchDescriptionBack : public MenuTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(TestMatchDescriptionBack, ReturnsToThePageItCameFrom) {
    const BackCase& c = GetParam();
    ToMainMenu();
    Menu().pages.Request(c.before);
    Ticks(1);
    Menu().pages.Request(kPageTestMatchDescription);
    Ticks(1);
    ASSERT_EQ(Menu().pages.previousPage, c.before);
    Tap(40, 300);
    FinishSlide();
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, c.back);
    EXPECT_EQ(Menu().switchPending, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, TestMatchDescriptionBack,
                         ::testing::Values(BackCase{"PassAndPlaySides", kPagePassAndPlayTeams,
                                                    kPagePassAndPlayTeams},
                                           BackCase{"AnyOther", kPageMainMenu, kPageTeamSelection}),
                         [](const ::testing::TestParamInfo<BackCase>& named) { return named.param.name; });

TEST_F(TestMatchDescription, TheLargeLayoutsArrowsStandNinetyPixelsAboveTheirTablePlaces) {
    Enter(0, 0);
    engine.layout = 0;
    // The table's place without the shift is no arrow; the drawing writes the 9 overs it shows.
    Tap(900, 345);
    EXPECT_EQ(Data().overs, 9);
    Tap(900, 333 - 90);
    EXPECT_EQ(Data().overs, 12);
    Tap(600, 627 - 90);
    Tap(900, 567 - 90);
    EXPECT_EQ(Data().difficulty, 1);
    Tap(900, 450 - 90);
    EXPECT_EQ(Data().stadium, 1);
}

}  // namespace
