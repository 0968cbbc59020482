// Every mode's match as its save keeps it. Left at any over of any innings it resumes with the same
// scorecard, players and names, saves again to the same file and plays on to its end, never touching
// another mode's save; a resumed Test goes on with its innings as they were. Whatever state its save
// is in, cut short or with its numbers replaced by garbage, -1 or numbers too large for their fields,
// the game starts on it and plays: a resumed match goes on from what the file holds or from the
// fallback match, and the help settings read as shown or not.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/competitions/MatchResumeBinding.h"
#include "game/match/DeleteAndInitialize.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/Achievements.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/simulation/AIFielding.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/SaveModes.h"
#include "tests/support/DamagedText.h"

namespace {

using save_modes::kModes;
using save_modes::Mode;

class MatchSaves : public MatchTest {
protected:
    /// A Test's overs a day.
    std::uint8_t testOversPerDay = 9;

    /// A new game entering a match of `mode`, resuming its save when `resume` is set.
    void StartMatch(const Mode& mode, bool resume) {
        handler.reset();
        Start();
        Data().limitedOvers = 1;
        Data().overs = 5;
        Data().battingTeam = kTeamEngland;
        Data().bowlingTeam = kTeamIndia;
        mode.set(Data());
        if (Data().testMatch != 0) {
            Data().overs = testOversPerDay;
        }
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

    /// The side batting is bowled out, and the match's rules close its innings as the play page does
    /// after the last ball.
    void AllOut() {
        MatchStatistics& card = *Match().matchStats;
        for (int ball = 0; ball < 60 && card.allOut == 0 && card.numWicketDown < 10; ++ball) {
            card.dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
            card.UpdateDataAfterEveryBall(0, OutType::kBowled, false, false);
        }
        if (!Match().CheckForWinLose()) {
            Match().CheckForInningsOver();
        }
        // The innings-over screens and the next innings' walk-out, up to its first ball.
        for (int frame = 0; frame < 300 && card.resultCode == kResultNone &&
                            (Match().currentState != STATE_NEXT_BALL || Match().statePending != 0);
             ++frame) {
            Frames(1);
        }
    }

    /// The start of play up to its first ball: a power play walks its openers out at once, the other
    /// modes after the toss, which is taken here as settled.
    void PlayUpToTheFirstBall() {
        const auto atFirstBall = [this] {
            return Match().currentState == STATE_NEXT_BALL && Match().statePending == 0;
        };
        for (int frame = 0; frame < 900 && !atFirstBall() && Match().currentState != STATE_TOSS; ++frame) {
            Frames(1);
        }
        if (Match().currentState == STATE_TOSS) {
            Match().SetNewState(STATE_OPENERS_WALK_OUT, 0);
        }
        for (int frame = 0; frame < 900 && !atFirstBall(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(atFirstBall()) << "the match waits in state " << Match().currentState;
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

TEST_F(MatchSaves, TheAchievementsStillToBeWonAndTheLastOneWonAreResumed) {
    const Mode& mode = kModes[1];
    StartMatch(mode, false);
    // The user's side fields; a wicket off the first ball, for nothing, bowled.
    Match().userSideBowling = 1;
    Match().delivery.ballToScore = 1;
    Match().outType = kOutBowled;
    Match().UpdateRun();
    EXPECT_EQ(Match().delivery.lastBallAchievement, kOneBowled);
    EXPECT_EQ(Data().achievementsOn, 0) << "the unlock raises no banner that nothing takes down";
    EXPECT_EQ(Data().achievementBanner, 0);
    ASSERT_NE(Match().achievements, nullptr);
    std::array<std::uint8_t, kAchievementCount> left = Match().achievements->available;
    for (const FB_ACHIEVEMENT used : {kWicketOffTheFirstBall, kOneDuck, kOneBowled}) {
        EXPECT_EQ(left[used], 0) << used;
    }
    // The computer's field and the points summary's total go to the save beside them.
    if (Match().aiFielding == nullptr) {
        Match().aiFielding = std::make_unique<AIFielding>(&Match().services);
    }
    Match().aiFielding->presetIndex = 7;
    Match().summaryScreens.pointsTotal = 321;
    Leave();
    const std::string saved = host->Get(mode.file).value_or("");
    for (const std::string_view line :
         {"\r\nfbachievement 47\r\n", "\r\nfieldinghudcounter 7\r\n", "\r\nscorelooppoints 321\r\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    }

    StartMatch(mode, true);
    ASSERT_NE(Match().achievements, nullptr);
    EXPECT_EQ(Match().achievements->available, left);
    EXPECT_EQ(Match().resumeValues->lastAchievementId, kOneBowled);
    EXPECT_EQ(Match().summaryScreens.pointsTotal, 321);
    if (Match().aiFielding != nullptr) {
        EXPECT_EQ(Match().aiFielding->presetIndex, 0) << "the field preset is read and not used";
    }

    // Saved again, the values a resume restores are written as they were read.
    Leave();
    const std::string again = host->Get(mode.file).value_or("");
    // The keyword's line and the one after it (a section's row).
    const auto entry = [](const std::string& text, std::string_view key, int lines) {
        const std::size_t at = text.find(key);
        if (at == std::string::npos) {
            return std::string();
        }
        std::size_t end = at + key.size();
        for (int line = 0; line < lines && end != std::string::npos; ++line) {
            end = text.find('\n', end + 1);
        }
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    };
    struct Entry {
        std::string_view key;
        int lines;  ///< A section's row follows its line.
    };
    for (const Entry e : {Entry{"\r\nfbachievement ", 1}, Entry{"\r\nscorelooppoints ", 1},
                          Entry{"\r\nachievementshit", 2}}) {
        EXPECT_FALSE(entry(saved, e.key, e.lines).empty()) << e.key;
        EXPECT_EQ(entry(saved, e.key, e.lines), entry(again, e.key, e.lines)) << e.key;
    }

    // A save cut short resumes its fallback, a new match: every achievement is still to be won.
    host->Put(mode.file, saved.substr(0, saved.size() / 2));
    StartMatch(mode, true);
    ASSERT_NE(Match().achievements, nullptr);
    for (std::size_t id = 0; id < kAchievementCount; ++id) {
        EXPECT_EQ(Match().achievements->available[id], 1) << id;
    }
}

TEST(DeleteAndInitialize, FreesWhatItIsGivenAndSaysWhetherThereWasAnything) {
    EXPECT_EQ(DeleteAndInitialize(nullptr), 0);
    // Under the address sanitizer a free that failed would show as a leak.
    EXPECT_EQ(DeleteAndInitialize(::operator new(64)), 1);
}

/// A resume file's text with the values a resume does not restore blanked out: the header's copy of
/// the fielding flag (the scorecard's copy sets both), the achievements setting (off in a resumed
/// match), the free hit and the computer's field preset.
std::string Restored(std::string text) {
    for (const std::string_view key :
         {"\r\nisuserbowling ", "\r\nachievementon ", "\r\nfreehit ", "\r\nfieldinghudcounter "}) {
        const std::size_t at = text.find(key);
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t value = at + key.size();
        const std::size_t end = text.find('\r', value);
        text = text.substr(0, value) + "*" + (end != std::string::npos ? text.substr(end) : std::string());
    }
    return text;
}

/// The first line where two resume files differ, for a failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t start = 0;
    for (std::size_t line = 1;; ++line) {
        const std::size_t endA = a.find('\n', start);
        const std::size_t endB = b.find('\n', start);
        const std::string lineA =
            a.substr(start, endA == std::string::npos ? std::string::npos : endA - start);
        const std::string lineB =
            b.substr(start, endB == std::string::npos ? std::string::npos : endB - start);
        if (lineA != lineB) {
            std::string text = "line " + std::to_string(line);
            text.append(": \"").append(lineA).append("\" against \"").append(lineB).append("\"");
            return text;
        }
        if (endA == std::string::npos || endB == std::string::npos) {
            return "the same";
        }
        start = endA + 1;
    }
}

/// What a player sees of the match: the batsmen's names of each innings, the two batsmen, the
/// bowler, the sides.
struct Players {
    std::vector<std::string> names;
    std::int32_t striker = 0;
    std::int32_t nonStriker = 0;
    std::int32_t bowler = 0;
    std::int32_t batting = 0;
    std::int32_t bowling = 0;
    bool operator==(const Players&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Players& p) {
    out << "striker " << p.striker << ", non-striker " << p.nonStriker << ", bowler " << p.bowler << ", "
        << p.batting << " v " << p.bowling << ":";
    for (const std::string& name : p.names) {
        out << " " << name;
    }
    return out;
}

TEST_F(MatchSaves, EveryModeResumesAnyOverOfAnyInningsAsItWasLeftAndTouchesNoOtherSave) {
    for (std::size_t m = 0; m < kModes.size(); ++m) {
        const Mode& mode = kModes[m];
        SCOPED_TRACE(mode.name);
        // Days long enough for all four innings: the close of play is the breaks' matter.
        testOversPerDay = 90;
        // Every other mode's save, which nothing here may touch.
        for (const Mode& other : kModes) {
            host->Put(other.file, std::string("untouched ") + other.name + "\r\n@");
        }
        // No tutorial is offered before the match.
        host->Put("tutorial.txt", "battingtutorial 0\r\nbowlingtutorial 0\r\n@");
        StartMatch(mode, false);
        ASSERT_NE(Match().matchStats, nullptr);
        const bool test = Data().testMatch != 0;
        // A power-play match has one innings.
        const bool powerPlay = Data().powerPlayMode != 0;
        // As the toss leaves it: the user's side bats first.
        Match().toss.innings.StartWith(kUserFirstInnings);
        Data().game->userBattedFirst = 1;
        PlayUpToTheFirstBall();
        const auto capture = [&] {
            const CGamePlayModule& match = Match();
            return Restored(match_resume::FormatResumeFile(
                match_resume::Capture(*match.matchStats, Data(), match.hawkEye.get(), *match.resumeValues)));
        };
        const auto players = [&] {
            Players p{{},
                      Data().striker,
                      Data().nonStriker,
                      Data().currentBowler,
                      Data().battingTeam,
                      Data().bowlingTeam};
            const MatchStatistics& card = *Match().matchStats;
            for (const InningData* innings : {card.innings1.get(), card.innings2.get()}) {
                for (const char* name : innings->playerNames) {
                    p.names.emplace_back(name != nullptr ? name : "-");
                }
            }
            return p;
        };
        for (std::int32_t innings = 1; innings <= (test ? 4 : powerPlay ? 1 : 2); ++innings) {
            SCOPED_TRACE("innings " + std::to_string(innings));
            if (innings > 1) {
                AllOut();
                if (Match().matchStats->resultCode != kResultNone) {
                    break;
                }
            }
            ASSERT_EQ(Match().matchStats->currentInning, innings);
            // A different over of each innings, left in the middle of it.
            // Runs in the first innings only, so that no later innings wins the match before it ends.
            for (std::int32_t over = 0; over < (innings + static_cast<std::int32_t>(m)) % 3; ++over) {
                Bowl(innings == 1);
            }
            Match().matchStats->UpdateDataAfterEveryBall(innings == 1 ? 2 : 0, OutType::kNone, false, false);
            // The rules the play page runs after every ball.
            ASSERT_FALSE(Match().CheckForWinLose() || Match().CheckForInningsOver());
            Data().currentBowler = static_cast<std::int8_t>(3 + innings);
            const std::string left = capture();
            Leave();
            const std::optional<std::string> saved = host->Get(mode.file);
            ASSERT_TRUE(saved.has_value());

            StartMatch(mode, true);
            ASSERT_EQ(Match().currentState, STATE_NEXT_BALL);
            const std::string resumedCard = capture();
            EXPECT_TRUE(resumedCard == left)
                << "the resumed match is not the one left, " << FirstDifference(resumedCard, left);
            // The batsmen of the innings batting are named from the batting side's roster.
            const MatchStatistics& card = *Match().matchStats;
            const auto& roster = RosterNameTable[Data().battingTeam];
            for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
                EXPECT_EQ(card.currentInnings->playerNames[slot],
                          roster[card.currentInnings->battingOrder[slot]]);
            }
            const Players resumed = players();
            Leave();
            const std::string again = Restored(*host->Get(mode.file));
            EXPECT_TRUE(again == Restored(*saved))
                << "saved again, not the same file: " << FirstDifference(again, Restored(*saved));
            StartMatch(mode, true);
            ASSERT_EQ(Match().currentState, STATE_NEXT_BALL);
            EXPECT_EQ(players(), resumed) << "and resumed again, the same players";
        }
        // On to the end of the match: each side all out in turn.
        for (int innings = 0; innings < 4 && Match().matchStats->resultCode == kResultNone; ++innings) {
            AllOut();
        }
        EXPECT_NE(Match().matchStats->resultCode, kResultNone) << "the match has ended";
        Leave();
        EXPECT_EQ(host->Get(mode.file), "##\r\n") << "a finished match leaves nothing to resume";
        for (const Mode& other : kModes) {
            if (&other != &mode) {
                EXPECT_EQ(host->Get(other.file), std::string("untouched ") + other.name + "\r\n@")
                    << other.file;
            }
        }
    }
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

TEST_F(MatchSaves, ATutorialFileThatCannotBeOpenedOffersNeitherTutorial) {
    // A first match creates the file with both tutorials offered; the menus keep that reading.
    Start();
    ASSERT_EQ(Match().battingTutorialPending, 1);
    ASSERT_EQ(Match().bowlingTutorialPending, 1);
    handler.reset();
    host->RefuseOpens();
    Start();
    EXPECT_EQ(Match().battingTutorialPending, 0);
    EXPECT_EQ(Match().bowlingTutorialPending, 0);
}

}  // namespace
