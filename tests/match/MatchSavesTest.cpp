// Every mode's match as its save keeps it. Whatever state its save is in, cut short or with its numbers
// replaced by garbage, -1 or numbers too large for their fields, the game starts on it and plays: a resumed
// match goes on from what the file holds or from the fallback match, and the help settings read as shown or
// not.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/SaveModes.h"
#include "tests/support/DamagedText.h"

namespace {

using save_modes::kModes;
using save_modes::Mode;

class MatchSaves : public MatchTest {
protected:
    /// A new game entering a match of `mode`, resuming its save when `resume` is set.
    void StartMatch(const Mode& mode, bool resume) {
        handler.reset();
        Start();
        Data().limitedOvers = 1;
        Data().overs = 5;
        Data().battingTeam = kTeamEngland;
        Data().bowlingTeam = kTeamIndia;
        mode.set(Data());
        Data().resumeFlag2 = resume ? 1 : 0;
        LoadMatch();
    }

    /// An over and a half into the scorecard, with a wicket; with runs unless `scoring` is clear.
    void Bowl(bool scoring = true) {
        MatchStatistics& card = *Match().matchStats;
        for (int ball = 0; ball < 9; ++ball) {
            card.dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
            card.UpdateDataAfterEveryBall(scoring ? ball % 5 : 0,
                                          ball == 4 ? OutType::kBowled : OutType::kNone, false, false);
        }
    }

    /// Leaves the match for the menus, which saves it.
    void Leave() {
        Match().ChangeModuleReq(kModuleMenu, 0);
        Frames(1);
    }

    /// The match on screen is one that can be played: past its loading, with a scorecard, an innings,
    /// two real sides and its players in the side.
    void ExpectPlayable() {
        EXPECT_NE(Match().currentState, STATE_LOADING);
        ASSERT_NE(Match().matchStats, nullptr);
        const MatchStatistics& card = *Match().matchStats;
        ASSERT_NE(card.currentInnings, nullptr);
        EXPECT_TRUE(IsTeamId(Data().battingTeam)) << int{Data().battingTeam};
        EXPECT_TRUE(IsTeamId(Data().bowlingTeam)) << int{Data().bowlingTeam};
        EXPECT_GE(Data().striker, 0);
        EXPECT_LT(Data().striker, 11);
        EXPECT_GE(Data().nonStriker, 0);
        EXPECT_LT(Data().nonStriker, 11);
        EXPECT_GT(Data().overs, 0) << "a match of no overs is over before it starts";
    }
};

TEST_F(MatchSaves, AResumedTestKnowsWhichInningsIsUnderWay) {
    const Mode& test = kModes[0];
    StartMatch(test, false);
    // As the toss leaves it: the user's side bats first; the rules after a ball copy the marks.
    Match().toss.innings.StartWith(kUserFirstInnings);
    Data().game->userBattedFirst = 1;
    Bowl();
    ASSERT_FALSE(Match().CheckForWinLose() || Match().CheckForInningsOver());
    Leave();

    StartMatch(test, true);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL);
    MatchStatistics& card = *Match().matchStats;
    for (int ball = 0; ball < 20 && card.allOut == 0; ++ball) {
        card.dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
        card.UpdateDataAfterEveryBall(0, OutType::kBowled, false, false);
    }
    ASSERT_NE(card.allOut, 0);
    EXPECT_FALSE(Match().CheckForWinLose());
    Match().CheckForInningsOver();
    EXPECT_EQ(card.currentInning, 2) << "the user's first innings closes and the other side's begins";
    EXPECT_EQ(card.user1stInningOver, 1);
    EXPECT_EQ(card.opp1stInningStarts, 1);
}

TEST_F(MatchSaves, EveryModeResumesAPlayableMatchFromADamagedSave) {
    for (std::size_t m = 0; m < kModes.size(); ++m) {
        const Mode& mode = kModes[m];
        SCOPED_TRACE(mode.name);
        StartMatch(mode, false);
        ASSERT_NE(Match().matchStats, nullptr);
        Bowl();
        Leave();
        const std::optional<std::string> whole = host->Get(mode.file);
        ASSERT_TRUE(whole && whole->ends_with("@")) << "the match left is saved";
        // Each mode's file is damaged in other places: together they cover the whole layout.
        for (const damaged_text::Copy& copy : damaged_text::Copies(*whole, {47, 151, m * 5})) {
            SCOPED_TRACE(copy.what);
            host->Put(mode.file, copy.text);
            StartMatch(mode, true);
            ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "a save, whole or damaged, is resumed";
            Frames(20);
            ExpectPlayable();
            Leave();
            const std::optional<std::string> saved = host->Get(mode.file);
            ASSERT_TRUE(saved.has_value());
            EXPECT_TRUE(saved->starts_with("testmatchdata\r\n") && saved->ends_with("\r\n@"))
                << "the match left is saved whole again";
        }
    }
}

TEST_F(MatchSaves, DamagedHelpSettingsStillShowOrHideEachScreenAndAreWrittenWhole) {
    struct File {
        const char* name;
        const char* whole;
    };
    const Mode& quick = kModes[1];
    for (const File file : {File{"tutorial.txt", "battingtutorial 0\r\nbowlingtutorial 1\r\n@"},
                            File{"tickselection.txt", "noball 1\r\ntakerun 0\r\nfacebook 1\r\n@"}}) {
        for (const damaged_text::Copy& copy : damaged_text::Copies(file.whole)) {
            SCOPED_TRACE(std::string(file.name) + ", " + copy.what);
            host->Put(file.name, copy.text);
            StartMatch(quick, false);
            Frames(20);
            ExpectPlayable();
            for (const std::uint8_t setting : {Match().battingTutorialPending, Match().bowlingTutorialPending,
                                               Data().noBallHint, Data().takeRunHint, Data().facebookHint}) {
                EXPECT_LE(setting, 1);
            }
            const std::optional<std::string> after = host->Get(file.name);
            ASSERT_TRUE(after.has_value());
            EXPECT_TRUE(after->ends_with("\r\n@")) << "a file that did not read whole is written whole";
        }
    }
}

}  // namespace
