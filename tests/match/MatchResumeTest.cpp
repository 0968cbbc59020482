// Leaving a quick match saves it; the next game's loading page resumes it from the same save folder,
// and resumes the fallback match when the save is damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "game/competitions/MatchResumeFile.h"
#include "game/competitions/SeriesSummaryFile.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/SeriesMatchResumeData.h"
#include "game/shell/TeamId.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/SaveFolder.h"

namespace {

struct Score {
    std::int32_t runs = 0;
    std::int32_t wickets = 0;
    std::int32_t overs = 0;
    std::int32_t balls = 0;
    bool operator==(const Score&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Score& score) {
    return out << score.runs << "/" << score.wickets << " after " << score.overs << "." << score.balls;
}

class MatchResume : public MatchTest {
protected:
    /// A game starting a quick match of five overs; `resume` as the menus' "resume" choice sets it.
    void StartQuickMatch(bool resume) {
        handler.reset();
        Start();
        Data().quickMatch = 1;
        Data().limitedOvers = 1;
        Data().testMatch = 0;
        Data().overs = 5;
        Data().resumeFlag2 = resume ? 1 : 0;
        LoadMatch();
    }

    /// Bowls `runs` ball by ball into the live scorecard, the last of them taking a wicket.
    void Bowl(std::initializer_list<int> runs) {
        MatchStatistics& card = *Match().matchStats;
        std::size_t left = runs.size();
        for (int r : runs) {
            card.dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
            card.UpdateDataAfterEveryBall(r, --left == 0 ? OutType::kBowled : OutType::kNone, false, false);
        }
    }

    [[nodiscard]] Score Now() const {
        const MatchStatistics& card = *Match().matchStats;
        return {card.teamScore, card.numWicketDown, card.oversBowled, card.ballsBowled};
    }

    /// Leaves the match for the menus, as the pause page's quit does.
    void Leave() {
        Match().ChangeModuleReq(kModuleMenu, 0);
        Frames(1);
    }

    /// The resume file of the match being played in the save folder (leaving clears the mode that
    /// names it).
    [[nodiscard]] std::filesystem::path SaveFile() const {
        std::optional<std::string_view> name = match_resume::ResumeFileFor(Data());
        if (!name) {
            return {};
        }
        // The host keeps the game's files by their base names in its save folder.
        if (const std::size_t slash = name->find_last_of("\\/"); slash != std::string_view::npos) {
            name->remove_prefix(slash + 1);
        }
        return folder.path() / std::string(*name);
    }
};

TEST_F(MatchResume, ALeftQuickMatchResumesWithItsScore) {
    StartQuickMatch(false);
    ASSERT_NE(Match().matchStats, nullptr);
    Bowl({4, 1, 0, 6, 2, 3, 1, 0});
    const Score played = Now();
    ASSERT_EQ(played, (Score{17, 1, 1, 2}));
    const std::filesystem::path save = SaveFile();
    ASSERT_FALSE(save.empty());
    Leave();
    ASSERT_TRUE(std::filesystem::exists(save));

    StartQuickMatch(true);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
    ASSERT_NE(Match().matchStats, nullptr);
    EXPECT_EQ(Now(), played);
}

TEST_F(MatchResume, ADamagedSaveResumesAFreshMatchOfThreeOversWithNoTarget) {
    StartQuickMatch(false);
    ASSERT_NE(Match().matchStats, nullptr);
    Bowl({4, 6, 1});
    const std::filesystem::path save = SaveFile();
    Leave();
    ASSERT_TRUE(std::filesystem::exists(save));
    const std::uintmax_t size = std::filesystem::file_size(save);
    ASSERT_GT(size, 2U);
    std::filesystem::resize_file(save, size / 2);

    StartQuickMatch(true);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
    ASSERT_NE(Match().matchStats, nullptr);
    EXPECT_EQ(Now(), Score{});
    EXPECT_EQ(Data().overs, 3);
    EXPECT_EQ(Match().matchStats->targetScore, kNoTarget);
    Frames(30);
    EXPECT_EQ(Match().matchStats->resultCode, kResultNone) << "a match of three overs goes on";
    EXPECT_NE(Match().currentState, STATE_LOADING);
}

TEST_F(MatchResume, AnEmptiedSaveStartsANewMatch) {
    StartQuickMatch(false);
    Bowl({4, 6, 1});
    Leave();
    // The end of a cup match or a power-play innings empties the save of the mode being played.
    Data().quickMatch = 1;
    Match().ResetResumeGameFile();
    StartQuickMatch(true);
    EXPECT_EQ(Match().currentState, STATE_INTRO);
    EXPECT_EQ(Now(), Score{});
}

TEST_F(MatchResume, AMatchLeftAtItsEndLeavesNothingToResume) {
    // A Test whose days ran out reaches its closing scene with no result from the rules, and a
    // limited-overs match its result screen: leaving either empties the save.
    for (const std::int32_t end : {STATE_WINNING_SCENE, STATE_MATCH_OVER}) {
        StartQuickMatch(false);
        Data().testMatch = end == STATE_WINNING_SCENE ? 1 : 0;
        Bowl({4, 6, 1});
        Match().matchStats->resultCode = kResultPlayBegun;
        const std::filesystem::path save = SaveFile();
        Match().SetNewState(end, 0);
        Frames(1);
        ASSERT_EQ(Match().currentState, end);
        Leave();
        const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(save);
        ASSERT_TRUE(bytes.has_value()) << "state " << end;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "##\r\n") << "state " << end;
    }
}

TEST_F(MatchResume, ASeriesTestLeftHalfWayWritesTheSummaryTheSeriesPageReads) {
    handler.reset();
    Start();
    Data().testSeriesMode = 1;
    Data().seriesTestMatch = 1;
    Data().limitedOvers = 0;
    Data().overs = 9;
    Data().battingTeam = kTeamAustralia;
    Data().bowlingTeam = kTeamEngland;
    LoadMatch();
    MatchStatistics& card = *Match().matchStats;
    Bowl({4, 6, 1, 0, 2});
    card.innings1->totalRuns = 312;
    card.innings1->wicketsDown = 10;
    card.innings1->declared = 1;
    card.currentInning = 2;
    card.currentSession = 3;
    card.testMatchStats.currentDay = 2;
    card.isUserBowling = 1;
    card.user1stInningStarts = 1;
    card.user1stInningOver = 1;
    card.opp1stInningStarts = 1;
    const SeriesMatchResumeData expected = series::SummaryOf(card, Data());
    Leave();

    SeriesMatchResumeData read;
    series::ReadSeriesSummary(files, read);
    EXPECT_EQ(read.currentInnings, 2);
    EXPECT_EQ(read.currentSession, 3);
    EXPECT_EQ(read.currentDay, 2);
    EXPECT_TRUE(read.userFielding);
    EXPECT_TRUE(read.userFirstInningsOver);
    EXPECT_TRUE(read.oppFirstInningsStarted);
    EXPECT_FALSE(read.oppFirstInningsOver);
    EXPECT_EQ(read.inningsRuns[0], 312);
    EXPECT_EQ(read.inningsWickets[0], 10);
    EXPECT_TRUE(read.inningsDeclared[0]);
    // Australia bat now, in the second innings; England batted the first.
    EXPECT_EQ(read.inningsBattingTeam[0], kTeamEngland);
    EXPECT_EQ(read.inningsBattingTeam[1], kTeamAustralia);
    EXPECT_EQ(read.inningsBattingTeam[2], 0);
    EXPECT_EQ(read.inningsRuns[1], expected.inningsRuns[1]);
    EXPECT_EQ(read.inningsWickets[1], expected.inningsWickets[1]);
}

TEST_F(MatchResume, ANewMatchIgnoresTheSave) {
    StartQuickMatch(false);
    Bowl({6, 6});
    Leave();
    StartQuickMatch(false);
    EXPECT_EQ(Match().currentState, STATE_INTRO);
    EXPECT_EQ(Now(), Score{});
}

TEST_F(MatchResume, AResumedMatchKeepsItsNamesWhenTheSidesChangeOver) {
    StartQuickMatch(false);
    Data().battingTeam = kTeamIndia;
    Data().bowlingTeam = kTeamAustralia;
    Bowl({4, 1, 0});
    Leave();
    StartQuickMatch(true);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL);
    ASSERT_EQ(Data().battingTeam, kTeamIndia);
    const MatchStatistics& card = *Match().matchStats;
    ASSERT_STREQ(card.innings1->playerNames[0], RosterNameTable[kTeamIndia][0]);
    // The chase's openers walk out with the sides changed over.
    Data().battingTeam = kTeamAustralia;
    Data().bowlingTeam = kTeamIndia;
    Match().SetNewState(STATE_OPENERS_WALK_OUT, 0);
    Frames(2);
    EXPECT_STREQ(card.innings1->playerNames[0], RosterNameTable[kTeamIndia][0]);
    EXPECT_STREQ(card.innings2->playerNames[0], RosterNameTable[kTeamAustralia][0]);
}

TEST_F(MatchResume, AResumedMatchGivesAChosenBatsmanHisOwnHandAndRating) {
    StartQuickMatch(false);
    Data().battingTeam = 0;
    Data().bowlingTeam = 4;
    Bowl({1, 0});
    // The user sent Australia's roster position 5 (left-handed, 20) in at slot 2 for position 3.
    InningData& innings = *Match().matchStats->currentInnings;
    std::swap(innings.battingOrder[2], innings.battingOrder[4]);
    Leave();
    ResetPlayerProperties();
    StartQuickMatch(true);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL);
    ASSERT_EQ(Match().matchStats->currentInnings->battingOrder[2], 4);
    EXPECT_TRUE(IsLeftHanded(0, 2));
    EXPECT_FALSE(IsLeftHanded(0, 4));
    EXPECT_EQ(PlayerProperties()[0][2][kRatingByte], 20);
    EXPECT_EQ(PlayerProperties()[0][4][kRatingByte], 25);
    EXPECT_TRUE(PlayerProperties()[4] == PlayerPropertiesTemplate[4]);
}

}  // namespace
