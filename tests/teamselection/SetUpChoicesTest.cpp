// What the team selection page's lists and switches stand for in the match set-up.

#include <gtest/gtest.h>

#include "game/menus/TeamSelectionSettings.h"

namespace {

TEST(SetUpChoices, TheFormatDecidesWhichOversListCounts) {
    const struct {
        std::int32_t format, overs, oversPerDay;
        std::int32_t limitedOvers;
        std::uint8_t expectedOvers;
        bool resetsOversPerDay;
    } cases[] = {
        {1, 4, 1, 0, 12, false},  // "TEST", "12" a day; the overs list does not count.
        {1, 0, 2, 0, 15, false}, {1, 0, 0, 0, 9, false},
        {1, 0, 5, 0, 9, false},  // No such column: nine a day.
        {0, 2, 1, 1, 10, true},  // "ONEDAY", "10"; the Test's list goes back to its start.
        {0, 5, 0, 1, 50, true},  {0, 6, 0, 1, 3, true},   // No such column: three overs.
        {0, -1, 0, 1, 3, true},  {7, 3, 2, 1, 15, true},  // Any format but "TEST" is limited overs.
    };
    for (const auto& c : cases) {
        TeamSelectionChoices choices;
        choices.format = c.format;
        choices.overs = c.overs;
        choices.oversPerDay = c.oversPerDay;
        const TeamSelectionSettings settings = SettingsFromChoices(choices);
        EXPECT_EQ(settings.limitedOvers, c.limitedOvers)
            << c.format << " " << c.overs << " " << c.oversPerDay;
        EXPECT_EQ(settings.overs, c.expectedOvers) << c.format << " " << c.overs << " " << c.oversPerDay;
        EXPECT_EQ(settings.resetOversPerDay, c.resetsOversPerDay);
    }
}

TEST(SetUpChoices, VenueDifficultyAndSwitchesAreBoundedToWhatTheMatchHas) {
    const struct {
        std::int32_t venue, difficulty, replays, hawkEye;
        std::uint8_t stadium, expectedDifficulty, replaysOff, hawkEyeSkipped;
    } cases[] = {
        {0, 0, 1, 1, 0, 0, 0, 0},  // As the page starts: switches on the right.
        {5, 1, 0, 1, 5, 1, 1, 0},  // One tap on the first switch turns replays off.
        {3, 2, 1, 0, 3, 2, 0, 1},
        {6, 9, 0, 0, 0, 2, 1, 1},  // No seventh venue; any difficulty past Medium is hard.
        {-1, -4, 2, 7, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        TeamSelectionChoices choices;
        choices.venue = c.venue;
        choices.difficulty = c.difficulty;
        choices.replaysSwitch = c.replays;
        choices.hawkEyeSwitch = c.hawkEye;
        const TeamSelectionSettings settings = SettingsFromChoices(choices);
        EXPECT_EQ(settings.stadium, c.stadium) << c.venue;
        EXPECT_EQ(settings.difficulty, c.expectedDifficulty) << c.difficulty;
        EXPECT_EQ(settings.replaysOff, c.replaysOff) << c.replays;
        EXPECT_EQ(settings.hawkEyeSkipped, c.hawkEyeSkipped) << c.hawkEye;
    }
}

TEST(SetUpChoices, ACarouselSelectionIsATeamOrAustralia) {
    for (std::int32_t i = 1; i <= 13; ++i) {
        EXPECT_EQ(TeamFromSelection(i), i);
    }
    for (const std::int32_t i : {0, 14, 100, -1}) {
        EXPECT_EQ(TeamFromSelection(i), 0) << i;
    }
}

}  // namespace
