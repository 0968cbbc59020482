// Every card and summary screen drawn in the small and the large layout with the longest names and
// three-figure scores, written as pictures to look at: a program that checks nothing of its own, so
// it is built but left off the test list. With ORV_SCREENSHOT_DIR set the pictures go there.

#include <cstdio>
#include <string>

#include "tests/scorecards/DrawnScreens.h"

namespace {

using drawn_screens::ScorecardScreens;

// Two pass-and-play players with names as long as the names page takes.
constexpr const char* kFirstPlayer = "Maximilian Wolfgang Worthington-Wetherby-Whitmore";
// Both names are 49 characters long, so neither player's line is the easier one to fit.
constexpr const char* kSecondPlayer = "Wilhelmina Mary Montgomery-Wainwright-Woodhouse X";

// Draws the screens as one long sequence over a single match. Each step changes the shared data,
// stats and state and leaves them for the next, so the order of the steps matters; `large_` picks
// the renderer and the file suffix throughout.
class Pictures : public ScorecardScreens {
protected:
    /// The picture's name with the layout's suffix.
    [[nodiscard]] std::string Name(const char* what) const {
        // "card_batting" becomes "card_batting_large.png" or "card_batting_small.png", so the two
        // layouts can share a folder without overwriting each other.
        return std::string(what) + (large_ ? "_large.png" : "_small.png");
    }
    void Shot(const char* what, std::function<void(ScreenServices&)> screen) {
        // Set before Shoot, which plays the frames at once: the match reads the flag in its 2D
        // pass to choose the projection.
        match->large = large_;
        Shoot(Name(what).c_str(), std::move(screen));
    }

    /// A full innings of three-figure numbers: every batsman has batted, nine are out.
    void FillInnings(InningData& innings, int team) {
        NameInnings(innings, team);
        static constexpr OutType kOuts[] = {OutType::kCaught, OutType::kBowled, OutType::kRunOut,
                                            OutType::kLbw};
        for (std::size_t i = 0; i < kBattingSlots; ++i) {
            BatsmanStats& b = innings.batsmanStats[i];
            // Slot 0 gets 188 off 199 balls and slot 9 still has three figures, 107 off 136.
            // Distinct values make a row drawn in the wrong place easy to see.
            b.runs = static_cast<std::uint32_t>(188 - 9 * i);
            b.balls = static_cast<std::uint32_t>(199 - 7 * i);
            // The first nine go through the four ways of being out in turn; the slots after them
            // stay not out, in step with the nine wickets set below.
            b.howOut = i < 9 ? kOuts[i % 4] : OutType::kNone;
        }
        for (std::size_t j = 0; j < kBowlersPerSide; ++j) {
            BowlerStats& b = innings.bowlerStats[j];
            b.overs = static_cast<std::uint32_t>(19 - j);
            b.maidens = static_cast<std::uint32_t>(j);
            b.runsConceded = static_cast<std::uint32_t>(321 - 11 * j);
            // The wickets run 1, 2, 3 and start again, so the bowlers are not already in order of
            // wickets.
            b.wickets = static_cast<std::uint32_t>(j % 3 + 1);
            b.ballsThisOver = 5;
        }
        for (std::size_t k = 0; k < kWicketsPerInnings; ++k) {
            // The first wicket falls at 101 and the ninth at 101 + 97 * 8 = 877, each later than
            // the one before and below the total of 988.
            innings.fallOfWickets[k] = static_cast<std::int32_t>(101 + 97 * k);
        }
        // These totals are the same for every innings filled. A caller wanting other figures must
        // set them after this call, or they are overwritten.
        innings.totalRuns = 988;
        innings.wicketsDown = 9;
        innings.oversPlayed = 149;
        innings.extras = 107;
    }

    // Relies on the limited-overs flags that SetUp has set, and must therefore run before Test,
    // which clears them.
    void LimitedOvers() {
        // South Africa set New Zealand, the side with the longest names, 989 in 150 overs.
        data->userTeam = kTeamNewZealand;
        data->battingTeam = kTeamNewZealand;
        data->bowlingTeam = kTeamSouthAfrica;
        data->overs = 150;
        FillInnings(*stats->innings1, kTeamSouthAfrica);
        FillInnings(*stats->innings2, kTeamNewZealand);
        // The first innings' 988 makes the target 989; 985 leaves the chase three runs short of
        // level.
        stats->innings2->totalRuns = 985;
        stats->targetScore = 989;
        stats->numWicketDown = 9;
        // The pointer does not own the innings, which stays with `innings2`. It and the innings
        // number are separate fields and have to be moved together.
        stats->currentInnings = stats->innings2.get();
        stats->currentInning = 2;
        // Slots 9 and 10 are past the nine that FillInnings dismissed, so both batsmen at the
        // crease are not out.
        data->striker = 9;
        data->nonStriker = 10;
        data->currentBowler = 3;
        Shot("card_batting", [&](ScreenServices& s) {
            large_ ? RenderBattingStats(*stats, s, 0) : RenderBattingStatsIphone(*stats, s, 0);
        });
        Shot("card_bowling", [&](ScreenServices& s) {
            large_ ? RenderBowlingStats(*stats, s, 0) : RenderBowlingStatsIphone(*stats, s, 0);
        });
        stats->isUserBowling = 0;
        stats->newBatsmanId = 9;
        Shot("select_batsman", [&](ScreenServices& s) {
            large_ ? RenderSelectionBattingStats(*stats, s) : RenderSelectionBattingStatsIphone(*stats, s);
        });
        stats->isUserBowling = 1;
        stats->newOver = 1;
        Shot("select_bowler", [&](ScreenServices& s) {
            large_ ? RenderSelectionBowlingStats(*stats, s) : RenderSelectionBowlingStatsIphone(*stats, s);
        });

        // The first innings over, the chase about to begin.
        stats->ballsBowled = 0;
        Shot("innings_over_oneday", [&](ScreenServices& s) {
            large_ ? RenderInningOverOneDayScreedIpad(*stats, s, state, false, data->battingTeam,
                                                      data->bowlingTeam)
                   : RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam,
                                                        data->bowlingTeam);
        });
        stats->ballsBowled = 5;
        // One function serves all three results: it reads the stats when a frame is drawn, so only
        // the total and the result code change between the pictures.
        const auto result = [&](ScreenServices& s) {
            large_ ? RenderWinLoseScreenIpad(*stats, s, false, state)
                   : RenderWinLoseScreenIphone(*stats, s, false, state);
        };
        stats->resultCode = kResultUserLost;
        Shot("result_lost", result);
        // One more than the target of 989, so the chase has succeeded.
        stats->innings2->totalRuns = 990;
        stats->resultCode = kResultUserWon;
        Shot("result_won", result);
        // Level with the first innings' 988 and one short of the target.
        stats->innings2->totalRuns = 988;
        stats->resultCode = kResultLevel;
        Shot("result_tied", result);
    }

    void PowerPlay() {
        data->powerPlayMode = 1;
        // Every slot gets the same counts, so the sum of a count over the innings is that count
        // times the number of slots.
        for (BatsmanStats& b : stats->innings1->batsmanStats) {
            // Three-figure counts: an innings of fifty overs has at most 300 legal balls.
            b.singles = 12;
            b.twos = 10;
            b.threes = 9;
            b.fours = 11;
            b.sixes = 10;
            b.noBallFours = 10;
            b.noBallSixes = 9;
            b.dots = 15;
        }
        state.pointsTimer = 3000;
        state.pulseAlpha = 50000;
        // The renderer is the one used for "innings_over_oneday"; what differs is the power-play
        // mode and the points timer set above.
        Shot("points_summary", [&](ScreenServices& s) {
            large_ ? RenderInningOverOneDayScreedIpad(*stats, s, state, false, data->battingTeam,
                                                      data->bowlingTeam)
                   : RenderInningOverOneDayScreedIphone(*stats, s, state, false, data->battingTeam,
                                                        data->bowlingTeam);
        });
        if (large_) {
            data->powerPlayMode = 1;
            // The screens receive `state` by reference and can move the timer on while the last
            // picture's frames are played, so it is set again.
            state.pointsTimer = 3000;
            Shot("points_summary_test", [&](ScreenServices& s) {
                RenderInningOverScreenIpad(*stats, s, state, data->battingTeam, data->bowlingTeam, false);
            });
        }
        // Switched off again because Test draws its innings-over pictures next and they are meant
        // to show the ordinary summary.
        data->powerPlayMode = 0;
    }

    // Runs twice on the same stats: first a single Test between South Africa and New Zealand, then
    // one of a series between Australia and England. The user's side bats second in both.
    void Test(bool series) {
        // Each flag is written in both cases, so the series pass also undoes what the single Test
        // set.
        data->testMatch = series ? 0 : 1;
        data->seriesTestMatch = series ? 1 : 0;
        data->testSeriesMode = series ? 1 : 0;
        data->limitedOvers = 0;
        data->isLimitedOversMatch = 0;
        data->userTeam = series ? kTeamEngland : kTeamNewZealand;
        const int first = series ? kTeamAustralia : kTeamSouthAfrica;
        const int second = data->userTeam;
        data->testSeriesRecord.gamesPlayed = 2;
        data->testSeriesRecord.englandWins = 1;
        data->testSeriesRecord.australiaWins = 1;
        data->testSeriesRecord.results[0] = {1, 0, 112};
        data->testSeriesRecord.results[1] = {3, 1, 6};
        // The side batting first owns innings 1 and 3, the user's side innings 2 and 4. All four
        // are filled before the totals below replace the common 988.
        FillInnings(*stats->innings1, first);
        FillInnings(*stats->innings2, second);
        FillInnings(*stats->innings3, first);
        FillInnings(*stats->innings4, second);
        stats->innings1->declared = 1;
        stats->innings2->totalRuns = 987;
        stats->innings3->totalRuns = 456;
        stats->innings3->declared = 1;
        stats->innings4->totalRuns = 455;
        stats->innings4->wicketsDown = 8;
        data->game->userBattedFirst = 0;
        // With the user batting second the order is opponents, user, opponents, user. The first
        // three innings are marked over here and the user's second only before the match summary.
        stats->user1stInningStarts = stats->opp1stInningStarts = stats->opp2ndInningStarts = 1;
        stats->user1stInningOver = stats->opp1stInningOver = stats->opp2ndInningOver = 1;

        // After the third innings the side that batted second bats.
        stats->currentInning = 4;
        stats->currentInnings = stats->innings4.get();
        data->battingTeam = static_cast<std::uint8_t>(second);
        data->bowlingTeam = static_cast<std::uint8_t>(first);
        // Without the prefix the series pass would overwrite the single Test's files of the same
        // names.
        const char* tag = series ? "series_" : "";
        Shot((std::string(tag) + "test_innings_over").c_str(), [&](ScreenServices& s) {
            large_ ? RenderInningOverScreenIpad(*stats, s, state, data->battingTeam, data->bowlingTeam, false)
                   : RenderInningOverScreenIphone(*stats, s, state, data->battingTeam, data->bowlingTeam);
        });
        stats->testMatchStats.currentDay = 5;
        // The function captures `breakState` by reference. That holds because Shoot plays its
        // frames before returning, and the next Shoot replaces the function before playing any
        // more.
        for (const std::int32_t breakState : {33, 36, 40}) {
            Shot((std::string(tag) + "session_" + std::to_string(breakState)).c_str(),
                 [&](ScreenServices& s) {
                     large_ ? RenderLunchSummeryIpad(*stats, s, state, breakState)
                            : RenderLunchSummeryIphone(*stats, s, state, breakState);
                 });
        }

        // The chase falls short: the side that batted first wins by 111 runs.
        stats->user2ndInningStarts = 1;
        stats->user2ndInningOver = 1;
        stats->resultCode = kResultUserLost;
        const auto summary = [&](ScreenServices& s) {
            large_ ? RenderDayEndSummeryIpad(*stats, s, state) : RenderDayEndSummeryIphone(*stats, s, state);
        };
        state.summaryFirstFrame = 1;
        Shot((std::string(tag) + "test_summary").c_str(), summary);
        if (!series) {
            data->passAndPlay = 1;
            // The copy is limited to the array's size and always terminated, so a longer name
            // would be cut and not run past the end.
            std::snprintf(data->playerOneName.data(), data->playerOneName.size(), "%s", kFirstPlayer);
            std::snprintf(data->playerTwoName.data(), data->playerTwoName.size(), "%s", kSecondPlayer);
            Shot("test_summary_pass_and_play", summary);
            data->passAndPlay = 0;
            // A single Test has no series to show; everything below belongs to the series pass.
            return;
        }
        // Filled in only now, so that the match pictures above are drawn with the record at two
        // games and not at a finished series of five.
        data->testSeriesRecord.gamesPlayed = 5;
        data->testSeriesRecord.results[2] = {1, 1, 10};
        data->testSeriesRecord.results[3] = {0, 0, 0};
        data->testSeriesRecord.results[4] = {3, 0, 111};
        // Switches the same summary function to the whole series, and is cleared afterwards so
        // that the flag does not outlast this picture.
        state.wholeSeriesShown = 1;
        Shot("whole_series", summary);
        state.wholeSeriesShown = 0;
        // These two cards are drawn in the large layout only; the small run has no picture of
        // them.
        if (large_) {
            stats->userMatchTotal = 988 + 456;
            stats->oppMatchTotal = 987 + 455;
            Shot("end_of_test_card", [&](ScreenServices& s) { RenderEndTestMatchSummery(*stats, s, state); });
            Shot("tea_card", [&](ScreenServices& s) { RenderTeaBreakSummery(*stats, s, state); });
        }
    }

    // The order is part of the set-up: PowerPlay uses the innings and teams LimitedOvers left, and
    // Test clears the limited-overs flags, which nothing here sets again.
    void All(bool large) {
        large_ = large;
        LimitedOvers();
        PowerPlay();
        Test(false);
        Test(true);
    }

private:
    bool large_ = false;
};

class LargePictures : public Pictures {
protected:
    // The base SetUp copies the surface size into the rig's options when it starts the rig, so the
    // size has to be set before that call.
    void SetUp() override {
        surfaceWidth = 1024;
        surfaceHeight = 768;
        Pictures::SetUp();
    }
};

// The layouts are separate tests on separate fixtures because the surface is fixed in SetUp; each
// run also starts from a freshly loaded match.
TEST_F(Pictures, SmallLayout) { All(false); }
TEST_F(LargePictures, LargeLayout) { All(true); }

}  // namespace
