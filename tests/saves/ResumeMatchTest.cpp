// Saving a live match to its mode's resume file, restoring it after a restart, and emptying the file
// once the match has ended.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The HawkEye record owns its balls' models and its marker quad.
#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Model.h"
#include "game/competitions/MatchResumeBinding.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/Game.h"
#include "game/shell/TeamId.h"
#include "game/simulation/HawkEye.h"
#include "tests/commondata/FileRig.h"
#include "tests/saves/ResumeFixtures.h"
#include "tests/support/DamagedText.h"

namespace {

using match_resume::LiveMatch;
using match_resume::MatchModuleValues;
using match_resume::ReadOutcome;

/// A live match on the rig's common data: a scorecard, a game object, a HawkEye record and the
/// values the match module keeps. `Restart` ends the program and starts a fresh match.
class LiveMatchRig {
public:
    // Goes through the same path as a restart, so the first match and each later one begin in the
    // same state.
    LiveMatchRig() { Fresh(); }

    // The scorecard was built on the rig's data pointer, so it is released before the rig
    // restarts; it may already be null if a test moved it away. Saved files have to outlive this
    // call, while the mode flags must be set again before a save or restore can choose its file.
    void Restart() {
        scorecard.reset();
        rig.Restart();
        Fresh();
    }

    /// The mode flags of a quick match, limited overs or Test.
    void QuickMatch(bool test) const {
        rig.data->quickMatch = 1;
        rig.data->testMatch = test ? 1 : 0;
        rig.data->limitedOvers = test ? 0 : 1;
    }

    // Names the man on strike as the dismissed batsman before scoring, so that a wicket is put
    // down to him. It is set for every ball, wicket or not. The scorecard must exist.
    void Bowl(int runs, OutType out = OutType::kNone, bool noBall = false, bool wide = false) const {
        scorecard->dismissedBatsman = static_cast<std::uint8_t>(rig.data->striker);
        scorecard->UpdateDataAfterEveryBall(runs, out, noBall, wide);
    }

    // Built anew for each call because a restart replaces the objects behind these pointers. The
    // pointers are borrowed, and the scorecard's may be null, which a save has to accept.
    LiveMatch Live() { return {scorecard.get(), rig.data.get(), hawkEye.get(), &module}; }
    void Save() {
        LiveMatch live = Live();
        match_resume::SaveMatch(rig.files.get(), live);
    }
    // The local LiveMatch only carries pointers, so what is restored lands in the rig's own
    // members, where the tests read it.
    ReadOutcome Restore() {
        LiveMatch live = Live();
        return match_resume::RestoreMatch(rig.files.get(), live);
    }

    // Declared first and so destroyed last: the scorecard holds a pointer to the rig's data.
    FileRig rig;
    std::unique_ptr<Game> game;
    std::unique_ptr<MatchStatistics> scorecard;
    std::unique_ptr<HawkEye> hawkEye;
    // Held by value, so its address stays the same over a restart and only its contents are
    // replaced.
    MatchModuleValues module;

private:
    // The order matters: the game is linked and the overs are set before InitialiseStats, which
    // takes the session length from the overs. A test that changes the overs or the match kind
    // afterwards has to call InitialiseStats again.
    void Fresh() {
        game = std::make_unique<Game>(nullptr);
        rig.data->game = game.get();
        rig.data->overs = 5;
        rig.data->currentBowler = 0;
        scorecard = std::make_unique<MatchStatistics>(rig.data.get());
        scorecard->InitialiseStats();
        hawkEye = std::make_unique<HawkEye>();
        module = {};
    }
};

// Compares what a restore must bring back into the scorecard. Of the flags for innings begun,
// innings over and leads it samples three. Player names and the values kept in the common data are
// left to the caller.
void ExpectSameScorecard(const MatchStatistics& a, const MatchStatistics& b) {
    fixtures::ExpectSameInnings(*a.innings1, *b.innings1, "innings 1");
    fixtures::ExpectSameInnings(*a.innings2, *b.innings2, "innings 2");
    fixtures::ExpectSameInnings(*a.innings3, *b.innings3, "innings 3");
    fixtures::ExpectSameInnings(*a.innings4, *b.innings4, "innings 4");
    EXPECT_EQ(a.currentInning, b.currentInning);
    EXPECT_EQ(a.currentOver, b.currentOver);
    EXPECT_EQ(a.currentSession, b.currentSession);
    EXPECT_EQ(a.remainingOversToday, b.remainingOversToday);
    EXPECT_EQ(a.testMatchStats.currentDay, b.testMatchStats.currentDay);
    EXPECT_EQ(a.oversInSession, b.oversInSession);
    EXPECT_EQ(a.user1stInningStarts, b.user1stInningStarts);
    EXPECT_EQ(a.opp1stInningOver, b.opp1stInningOver);
    EXPECT_EQ(a.userTrailing, b.userTrailing);
    EXPECT_EQ(a.runTracking, b.runTracking);
    EXPECT_EQ(a.targetScore, b.targetScore);
    EXPECT_EQ(a.teamScore, b.teamScore);
    EXPECT_EQ(a.numWicketDown, b.numWicketDown);
    EXPECT_EQ(a.oversBowled, b.oversBowled);
    EXPECT_EQ(a.ballsBowled, b.ballsBowled);
    EXPECT_EQ(a.partnershipCount, b.partnershipCount);
    EXPECT_EQ(a.partnershipDisplayCounter, b.partnershipDisplayCounter);
    EXPECT_EQ(a.inningsOver, b.inningsOver);
    EXPECT_EQ(a.newBatsmanId, b.newBatsmanId);
    EXPECT_EQ(a.isUserBowling, b.isUserBowling);
    EXPECT_EQ(a.allOut, b.allOut);
    EXPECT_EQ(a.achievementBall, b.achievementBall);
    EXPECT_EQ(a.achievementDataCounter, b.achievementDataCounter);
}

TEST(ResumeFileChoice, TheFirstModeFlagSetPicksTheFile) {
    // `flags` is only the label for failure messages. `set` is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    struct Case {
        const char* flags{};
        void (*set)(ICommonModuleDataBase&){};
        std::optional<std::string_view> file;
    };
    // Rows with two modes fix the precedence: quickMatch beats testSeriesMode, passAndPlay beats
    // oneDayMode, and both oneDayMode and powerPlayMode beat cupMode. The testMatch flag chooses
    // between the two quick files, but alone it selects none, as the last row shows.
    const Case cases[] = {
        {"quick Test", [](ICommonModuleDataBase& d) { d.quickMatch = d.testMatch = 1; },
         "res\\text\\testmatchdata.txt"},
        {"quick limited", [](ICommonModuleDataBase& d) { d.quickMatch = 1; },
         "res\\text\\quickonedaymatchdata.txt"},
        {"quick and series",
         [](ICommonModuleDataBase& d) { d.quickMatch = d.testSeriesMode = d.testMatch = 1; },
         "res\\text\\testmatchdata.txt"},
        {"series", [](ICommonModuleDataBase& d) { d.testSeriesMode = d.testMatch = 1; },
         "res\\text\\seriesmatch.txt"},
        {"pass and play Test", [](ICommonModuleDataBase& d) { d.passAndPlay = d.testMatch = 1; },
         "res\\text\\passnplaymatch.txt"},
        {"pass and play limited", [](ICommonModuleDataBase& d) { d.passAndPlay = d.oneDayMode = 1; },
         "res\\text\\onedaypassnplaymatch.txt"},
        {"one-day", [](ICommonModuleDataBase& d) { d.oneDayMode = d.cupMode = 1; },
         "res\\text\\onedaydata.txt"},
        {"Twenty20", [](ICommonModuleDataBase& d) { d.twenty20Mode = 1; }, "res\\text\\twenty20data.txt"},
        {"power play", [](ICommonModuleDataBase& d) { d.powerPlayMode = d.cupMode = 1; },
         "res\\text\\powerplaydata.txt"},
        {"cup", [](ICommonModuleDataBase& d) { d.cupMode = 1; }, "res\\text\\tournamentdata.txt"},
        {"none", [](ICommonModuleDataBase& d) { d.testMatch = 1; }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // A new object for each row, so that flags set by one case cannot decide the next.
        CCommonModuleData data;
        c.set(data);
        EXPECT_EQ(match_resume::ResumeFileFor(data), c.file);
    }
}

TEST(ResumeNames, EachInningsTakesItsSidesRoster) {
    using Teams = std::array<std::optional<std::uint8_t>, 4>;
    // Two different ids, so that exchanged sides cannot pass.
    constexpr std::uint8_t kBatting = 4;
    constexpr std::uint8_t kBowling = 9;
    struct Case {
        bool test{};
        std::int32_t innings{};
        bool firstOver{};
        Teams teams;
    };
    // The batting team is the side at the crease in the innings given, so the answer turns with
    // its parity. In the second innings of a Test team 4 bats now, so innings 1 and 3 belong to
    // team 9 and the result is {9, 4, 9, 4}. A limited match leaves the third and fourth without a
    // team.
    const Case cases[] = {
        {true, 1, false, Teams{kBatting, kBowling, kBatting, kBowling}},
        {true, 2, true, Teams{kBowling, kBatting, kBowling, kBatting}},
        {true, 3, true, Teams{kBatting, kBowling, kBatting, kBowling}},
        {true, 4, true, Teams{kBowling, kBatting, kBowling, kBatting}},
        {false, 1, false, Teams{kBatting, kBowling, std::nullopt, std::nullopt}},
        {false, 2, true, Teams{kBowling, kBatting, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.test ? "Test" : "limited") + " innings " + std::to_string(c.innings));
        EXPECT_EQ(match_resume::NameTeams(c.test, c.innings, c.firstOver, kBatting, kBowling), c.teams);
    }
}

class ResumeMatch : public ::testing::Test {
protected:
    /// A quick limited-overs match three overs in, with every kind of delivery bowled.
    void PlayThreeOvers() {
        // The mode comes first because it decides which file a later save writes.
        live.QuickMatch(false);
        live.rig.data->battingTeam = 4;
        live.rig.data->bowlingTeam = 10;
        live.rig.data->stadium = 3;
        live.rig.data->difficulty = 1;
        live.rig.data->matchSoundOn = 1;
        live.rig.data->matchSoundVolume = 80;
        live.game->userBattedFirst = 1;
        // Differs from the plain order 0 to 10 at both ends, so names looked up by slot instead of
        // by batting order come out wrong: slot 0 must show roster entry 2.
        live.scorecard->innings1->battingOrder = {2, 0, 1, 3, 4, 5, 6, 7, 8, 10, 9};
        const int runs[] = {1, 4, 0, 6, 2, 3};
        for (int over = 0; over < 3; ++over) {
            for (int ball = 0; ball < 6; ++ball) {
                // The pattern moves on by one ball each over: the first goes 1, 4, 0, 6, 2, 3 and
                // the second 4, 0, 6, 2, 3, 1. Each over gives 16 runs, but the strike and the
                // bowlers' figures do not simply repeat.
                live.Bowl(runs[(ball + over) % 6]);
            }
            live.rig.data->currentBowler = static_cast<std::int8_t>(over + 1);
        }
        // Starts a fourth over and leaves it unfinished: a wicket, a wide with 1 run, a no-ball
        // with 4, then 2 runs. The last two arguments are noBall and wide, in that order.
        live.Bowl(0, OutType::kBowled);
        live.Bowl(1, OutType::kNone, false, true);
        live.Bowl(4, OutType::kNone, true);
        live.Bowl(2);
        // The HawkEye loop below needs at least one ball in the over. A failed assertion here
        // leaves only this helper, not the test that called it.
        ASSERT_GT(live.scorecard->ballsBowled, 0) << "the over is in progress";
        live.module.powerPlayPoints = 3700;
        live.module.lastAchievementId = 12;
        live.module.userSideBowls = 0;
        live.module.achievementAvailable.fill(1);
        // A single zero among ones, so a shifted list of achievements does not compare equal.
        live.module.achievementAvailable[5] = 0;
        // Records one path for each ball counted in the current over, so the restored record must
        // have the same count. Each vector varies with the slot in one component: the marker's x
        // is 0 for slot 0 and -65536 for slot 1.
        for (std::int32_t slot = 0; slot < live.scorecard->ballsBowled; ++slot) {
            live.hawkEye->SetStartPosId(slot, Vector3{slot, 100000, -983040});
            live.hawkEye->SetMarkerPosId(slot, Vector3{-slot * 65536, 0, 400000});
            live.hawkEye->SetEndPosId(slot, Vector3{53559, 60000 + slot, 1310720});
        }
    }

    LiveMatchRig live;
};

TEST_F(ResumeMatch, ASavedMatchComesBackFieldByFieldAfterARestart) {
    PlayThreeOvers();
    live.Save();
    // The header is 13 letters and a line end, 15 characters in all. It reads "testmatchdata" even
    // in the file of a limited-overs match, so it does not tell the modes apart.
    EXPECT_EQ(live.rig.Get("quickonedaymatchdata.txt")->substr(0, 15), "testmatchdata\r\n");
    EXPECT_TRUE(live.rig.AllClosed());

    // Keep the match as it was (only its fields are read from now on), end the program and load a
    // fresh match.
    const std::unique_ptr<MatchStatistics> before = std::move(live.scorecard);
    // Copied out because these live in the common data, which the restart replaces, not in the
    // scorecard kept above.
    const std::int8_t striker = live.rig.data->striker;
    const std::int8_t nonStriker = live.rig.data->nonStriker;
    const std::int8_t bowler = live.rig.data->currentBowler;
    const std::int32_t deliveries = live.rig.data->totalBallsBowled;
    const MatchModuleValues module = live.module;
    const std::int32_t recorded = before->ballsBowled;
    // A copy of the whole array, since the HawkEye record it comes from is destroyed by the
    // restart.
    const std::array<Vector3, 20> marks = live.hawkEye->markerPositions;

    live.Restart();
    live.QuickMatch(false);
    // Marks a resume as requested. Other tests restore without setting it, so the restore itself
    // does not depend on the flag.
    live.rig.data->resumeFlag2 = 1;
    ASSERT_EQ(live.Restore(), ReadOutcome::kRestored);

    ExpectSameScorecard(*live.scorecard, *before);
    // The pointer has to lead into the new scorecard, not back to the innings of the one that was
    // saved.
    EXPECT_EQ(live.scorecard->currentInnings, live.scorecard->innings1.get());
    // The side batting (team 4) named from its roster by the restored batting order, the side
    // fielding (team 10) in the second innings.
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        EXPECT_EQ(live.scorecard->innings1->playerNames[slot],
                  RosterNameTable[4][live.scorecard->innings1->battingOrder[slot]]);
        EXPECT_EQ(live.scorecard->innings2->playerNames[slot],
                  RosterNameTable[10][live.scorecard->innings2->battingOrder[slot]]);
        EXPECT_EQ(live.scorecard->innings3->playerNames[slot], nullptr);
    }
    // States one name outright: the order begins with 2, so the first batsman is entry 2 of team
    // 4. The loop above could still pass if the order itself had been lost.
    EXPECT_EQ(live.scorecard->innings1->playerNames[0], RosterNameTable[4][2]);
    const ICommonModuleDataBase& data = *live.rig.data;
    EXPECT_EQ(data.battingTeam, 4);
    EXPECT_EQ(data.bowlingTeam, 10);
    EXPECT_EQ(data.stadium, 3);
    EXPECT_EQ(data.difficulty, 1);
    EXPECT_EQ(data.overs, 5);
    EXPECT_EQ(data.matchSoundOn, 1);
    EXPECT_EQ(data.matchSoundVolume, 80);
    EXPECT_EQ(data.striker, striker);
    EXPECT_EQ(data.nonStriker, nonStriker);
    EXPECT_EQ(data.currentBowler, bowler);
    EXPECT_EQ(data.totalBallsBowled, deliveries);
    EXPECT_EQ(live.game->userBattedFirst, 1);
    EXPECT_EQ(live.module.powerPlayPoints, module.powerPlayPoints);
    EXPECT_EQ(live.module.lastAchievementId, module.lastAchievementId);
    EXPECT_EQ(live.module.achievementAvailable, module.achievementAvailable);
    EXPECT_EQ(live.hawkEye->count, recorded) << "the over's deliveries so far are recorded";
    fixtures::ExpectSameVectors(live.hawkEye->markerPositions, marks, "marker");
    EXPECT_FLOAT_EQ(live.hawkEye->flightTimes[0], 0.5F);
}

TEST_F(ResumeMatch, AResumedMatchHasAchievementsOffTheDefaultNamesAndABowler) {
    PlayThreeOvers();
    // Saved with no bowler chosen; the restore has to turn -1 into bowler 0.
    live.rig.data->currentBowler = -1;
    live.rig.data->achievementsOn = 1;
    live.module.userSideBowls = 1;  // the header's copy, which the reader does not apply
    live.scorecard->isUserBowling = 0;
    live.module.freeHitPending = 1;
    live.module.fieldPresetIndex = 14;
    live.Save();

    live.Restart();
    live.QuickMatch(false);
    // On in the save and on again before the restore, so a 0 afterwards can only come from the
    // restore switching it off.
    live.rig.data->achievementsOn = 1;
    // Set against the saved isUserBowling of 0, so that the check below proves the flag was
    // overwritten and not merely left at its starting value.
    live.module.userSideBowls = 1;
    ASSERT_EQ(live.Restore(), ReadOutcome::kRestored);
    EXPECT_EQ(live.rig.data->currentBowler, 0);
    EXPECT_EQ(live.rig.data->achievementsOn, 0);
    EXPECT_STREQ(live.rig.data->playerOneName.data(), "Player-1");
    EXPECT_STREQ(live.rig.data->playerTwoName.data(), "Player-2");
    EXPECT_EQ(live.module.userSideBowls, 0) << "the second fielding flag sets both copies";
    EXPECT_EQ(live.scorecard->isUserBowling, 0);
    // Saved as 1, and the preset as 14, yet both keep the zero that the new match started with.
    EXPECT_EQ(live.module.freeHitPending, 0) << "not applied";
    EXPECT_EQ(live.module.fieldPresetIndex, 0) << "not applied";
}

TEST_F(ResumeMatch, AResumedTestKeepsItsOwnDayLengthWhateverTheSetUpSays) {
    live.QuickMatch(true);
    live.rig.data->overs = 15;
    // Needed again because the rig initialised the scorecard for 5 overs. With 15 overs in a day a
    // session gets 15 / 3 = 5.
    live.scorecard->InitialiseStats();
    ASSERT_EQ(live.scorecard->oversPerSession, 5);
    // Seven overs of six balls go two overs beyond the first session's five, so the saved session
    // and overs left are not those of a new day.
    for (int ball = 0; ball < 6 * 7; ++ball) {
        live.Bowl(ball % 5 == 0 ? 1 : 0);
    }
    const std::int32_t session = live.scorecard->currentSession;
    const std::int32_t left = live.scorecard->remainingOversToday;
    live.Save();

    live.Restart();
    live.QuickMatch(true);
    // Deliberately disagrees with the file. If the restore kept this set-up, a session would stay
    // at 3 overs instead of returning to the saved 5.
    live.rig.data->overs = 9;  // the set-up's Test of 9 overs a day, 3 a session
    live.scorecard->InitialiseStats();
    ASSERT_EQ(live.Restore(), ReadOutcome::kRestored);
    EXPECT_EQ(live.rig.data->overs, 15);
    EXPECT_EQ(live.scorecard->oversPerSession, 5);
    EXPECT_EQ(live.scorecard->currentSession, session);
    EXPECT_EQ(live.scorecard->remainingOversToday, left);
}

TEST_F(ResumeMatch, AMatchWithAResultEmptiesItsFileAndAnyOtherCodeSavesIt) {
    struct Case {
        std::int32_t result;
        bool saved;
    };
    // Only the three decided results empty the file. A match without a result, one just begun and
    // a code of 7 are all saved, so a new result constant would count as unfinished until it is
    // added to that set.
    for (const Case c : {Case{kResultUserWon, false}, Case{kResultUserLost, false}, Case{kResultLevel, false},
                         Case{kResultNone, true}, Case{kResultPlayBegun, true}, Case{7, true}}) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        live.Restart();
        live.QuickMatch(true);
        // Raised before each save so that its clearing can be seen, whichever way the save goes.
        live.rig.data->resumeFlag2 = 1;
        live.scorecard->resultCode = c.result;
        live.Save();
        EXPECT_EQ(live.rig.data->resumeFlag2, 0);
        const std::optional<std::string> file = live.rig.Get("testmatchdata.txt");
        ASSERT_TRUE(file.has_value());
        if (c.saved) {
            EXPECT_TRUE(file->starts_with("testmatchdata\r\n"));
            // The end marker is the very last character, with no line end after it. The damage
            // test relies on this when it cuts off one character.
            EXPECT_TRUE(file->ends_with("\r\n@"));
            EXPECT_NE(live.rig.Get("lastplayedquickmatch.txt")->find("Test"), std::string::npos);
        } else {
            // An ended match leaves the file in place with a short mark in it; the file is not
            // deleted. The note of the last quick match is marked in the same way.
            EXPECT_EQ(*file, "##\r\n");
            EXPECT_TRUE(live.rig.Get("lastplayedquickmatch.txt")->starts_with("##"));
        }
    }
}

TEST_F(ResumeMatch, NoModeOrNoScorecardWritesNothing) {
    // A scorecard but no mode flag, so no file is chosen. The second save below is the reverse: a
    // mode but no scorecard.
    live.Save();
    live.scorecard.reset();
    live.QuickMatch(false);
    live.rig.data->resumeFlag2 = 1;
    live.Save();
    EXPECT_EQ(live.rig.data->resumeFlag2, 0) << "the request to restore is cleared all the same";
    // The names of all the files that the mode choice can give, without their folder, as the rig
    // looks them up. A new mode file has to be added here to be covered.
    for (const char* name : {"testmatchdata.txt", "quickonedaymatchdata.txt", "seriesmatch.txt",
                             "passnplaymatch.txt", "onedaypassnplaymatch.txt", "onedaydata.txt",
                             "twenty20data.txt", "powerplaydata.txt", "tournamentdata.txt"}) {
        EXPECT_FALSE(live.rig.Get(name).has_value()) << name;
    }
}

TEST_F(ResumeMatch, ADamagedFileGivesTheFallbackMatchOfThreeOversWithNoTarget) {
    PlayThreeOvers();
    live.Save();
    const std::string whole = *live.rig.Get("quickonedaymatchdata.txt");
    std::string strangeTeam = whole;
    const std::string teamLine = "battingteamid 4\r\n";
    // Replacing at npos would throw, so a change in the file's wording should stop the test here
    // with a clear failure.
    ASSERT_NE(strangeTeam.find(teamLine), std::string::npos);
    strangeTeam.replace(strangeTeam.find(teamLine), teamLine.size(), "battingteamid 14\r\n");
    // A count so large that the next over would overflow it.
    std::string hugeCount = whole;
    // The leading line end ties the match to the start of a line, so a longer key that ends in the
    // same letters is not altered by mistake.
    const std::string oversLine = "\r\noversbowled 3\r\n";
    ASSERT_NE(hugeCount.find(oversLine), std::string::npos);
    hugeCount.replace(hugeCount.find(oversLine), oversLine.size(), "\r\noversbowled 2147483647\r\n");
    struct Case {
        const char* what;
        std::string text;
        bool test;
    };
    // The record's default path, as a reset leaves it.
    live.hawkEye->ResetAll();
    const Vector3 defaultStart = live.hawkEye->startPositions[0];
    // The check on the reset path below proves something only if the default differs from an
    // all-zero vector.
    ASSERT_NE(defaultStart, Vector3{});
    // Covers missing text, text cut at several points, unreadable text and whole files with one
    // impossible value. The last case runs as a Test, because its fallback has a different number
    // of overs.
    for (const Case& c :
         {Case{"empty", std::string(), false}, Case{"a third", whole.substr(0, whole.size() / 3), false},
          Case{"all but the end marker", whole.substr(0, whole.size() - 1), false},
          Case{"garbage", std::string("\x01\x02garbage\xff"), false},
          Case{"a team that does not exist", strangeTeam, false},
          Case{"a count past any match", hugeCount, false},
          Case{"a Test cut short", whole.substr(0, whole.size() / 2), true}}) {
        SCOPED_TRACE(c.what);
        live.Restart();
        live.QuickMatch(c.test);
        live.rig.Put(c.test ? "testmatchdata.txt" : "quickonedaymatchdata.txt", c.text);
        // These differ from the fallback's overs, teams 4 and 9 and stadium 0, so a value that is
        // merely left alone fails the checks.
        live.rig.data->overs = 15;
        live.rig.data->battingTeam = 2;
        live.rig.data->bowlingTeam = 3;
        live.rig.data->stadium = 4;
        // Leaves a recorded ball and an odd path behind, so the restore has to clear them itself.
        live.hawkEye->SetStartPosId(0, Vector3{1, 2, 3});
        live.hawkEye->count = 1;
        EXPECT_EQ(live.Restore(), ReadOutcome::kDamaged);
        const MatchStatistics& card = *live.scorecard;
        const ICommonModuleDataBase& data = *live.rig.data;
        // The fallback has 3 overs for a limited match and 9 for a Test.
        const std::int32_t overs = c.test ? 9 : 3;
        EXPECT_EQ(data.overs, overs);
        EXPECT_EQ(card.remainingOversToday, overs);
        EXPECT_EQ(card.targetScore, 250000) << "no target";
        EXPECT_EQ(card.currentInning, 1);
        EXPECT_EQ(card.currentInnings, card.innings1.get());
        EXPECT_EQ(card.currentSession, 1);
        EXPECT_EQ(card.testMatchStats.currentDay, 1);
        EXPECT_EQ(card.user1stInningStarts, 1);
        EXPECT_EQ(card.teamScore, 0);
        EXPECT_EQ(card.numWicketDown, 0);
        EXPECT_EQ(card.oversBowled, 0);
        EXPECT_EQ(card.innings1->totalRuns, 0U);
        EXPECT_EQ(card.innings1->batsmanStats[0].howOut, OutType::kNone);
        // The plain order, last slot included. The saved first innings began with entry 2, so the
        // name in slot 0 further down also shows that the order from a partly read file was
        // dropped.
        EXPECT_EQ(card.innings2->battingOrder[10], 10);
        EXPECT_EQ(live.game->userBattedFirst, 1);
        EXPECT_EQ(data.battingTeam, 4);
        EXPECT_EQ(data.bowlingTeam, 9);
        EXPECT_EQ(data.striker, 0);
        EXPECT_EQ(data.nonStriker, 1);
        EXPECT_EQ(data.currentBowler, 0);
        EXPECT_EQ(data.stadium, 0);
        EXPECT_EQ(data.difficulty, 0);
        EXPECT_EQ(live.hawkEye->count, 0) << "no delivery of a damaged file is recorded";
        // A copy that still contains this word may have set paths before the damage was met, so
        // only copies without it are held to the default path.
        if (c.text.find("hawkeye") == std::string::npos) {
            EXPECT_EQ(live.hawkEye->startPositions[0], defaultStart)
                << "the paths it never reached are reset";
        }
        EXPECT_EQ(card.innings1->playerNames[0], RosterNameTable[4][0]) << "India's names";
        EXPECT_TRUE(live.rig.AllClosed());
    }
}

TEST_F(ResumeMatch, EveryDamagedCopyOfASaveResumesAMatchThatPlaysOnAndSavesWhole) {
    PlayThreeOvers();
    live.Save();
    const std::string whole = *live.rig.Get("quickonedaymatchdata.txt");
    // Every cut, and every third number (the numbers between them are of the same rows and fields).
    for (const damaged_text::Copy& copy : damaged_text::Copies(whole, {1, 3, 0})) {
        // Names the damage in each failure, as the many copies all run the same checks.
        SCOPED_TRACE(copy.what);
        live.Restart();
        live.QuickMatch(false);
        live.rig.Put("quickonedaymatchdata.txt", copy.text);
        const ReadOutcome outcome = live.Restore();
        // A changed number can still be a believable one, so either outcome is accepted. Reporting
        // that nothing was saved is not.
        ASSERT_TRUE(outcome == ReadOutcome::kRestored || outcome == ReadOutcome::kDamaged);
        const MatchStatistics& card = *live.scorecard;
        // Fatal checks, because the deliveries below need a current innings and two existing teams
        // to work on.
        ASSERT_NE(card.currentInnings, nullptr);
        ASSERT_TRUE(IsTeamId(live.rig.data->battingTeam) && IsTeamId(live.rig.data->bowlingTeam));
        // An over more, a wicket in it, then the save that ends an over.
        for (int ball = 0; ball < 6; ++ball) {
            // The over goes 0, 1, 2, wicket, 4, 5: 12 runs and one man out.
            live.Bowl(ball == 3 ? 0 : ball, ball == 3 ? OutType::kBowled : OutType::kNone);
        }
        // Asked before the restart, which destroys the scorecard that `card` refers to.
        const bool over = match_resume::MatchHasResult(card);
        live.Save();
        live.Restart();
        live.QuickMatch(false);
        // A match that reached a result has its file emptied by the save, so there is nothing to
        // restore. A fallback of 3 overs is normally still going after the one over bowled here.
        if (!over) {
            EXPECT_EQ(live.Restore(), ReadOutcome::kRestored) << "what the match saved reads back whole";
        }
        EXPECT_TRUE(live.rig.AllClosed());
    }
}

TEST_F(ResumeMatch, ASaveTheHostCannotTakeKeepsThePreviousSave) {
    PlayThreeOvers();
    live.Save();
    const std::optional<std::string> previous = live.rig.Get("quickonedaymatchdata.txt");
    // Moves the live match past the saved one, so a write that got through, even in part, would
    // make the file differ from the copy.
    live.Bowl(6);
    // Open for writing, create and open again: the whole write sequence fails.
    live.rig.host->RefuseOpens();
    live.Save();
    EXPECT_EQ(live.rig.Get("quickonedaymatchdata.txt"), previous);
    EXPECT_TRUE(live.rig.AllClosed());
}

TEST_F(ResumeMatch, TheEndOfACupMatchEmptiesItsMatchFileButNotTheCupFile) {
    // With cupMode alone the choice falls on the tournament match file. The cup's own scores are
    // in another file, which must come through byte for byte.
    live.rig.data->cupMode = 1;
    live.rig.Put("tournamentdata.txt", "testmatchdata\r\n@");
    live.rig.Put("scoredata.txt", "groupMatch 1\r\n@");
    EXPECT_TRUE(match_resume::ResetMatchResumeFile(live.rig.files.get(), *live.rig.data));
    EXPECT_EQ(live.rig.Get("tournamentdata.txt"), "##\r\n");
    EXPECT_EQ(live.rig.Get("scoredata.txt"), "groupMatch 1\r\n@");
    // The emptied file reads as nothing saved, not as damaged. A file with no text at all counts
    // as damaged in the test above, so the "##" line is what marks a clean end.
    match_resume::MatchResumeState state;
    EXPECT_EQ(match_resume::ReadResumeFile(*live.rig.files, "res\\text\\tournamentdata.txt", state),
              ReadOutcome::kNothingSaved);
}

}  // namespace
