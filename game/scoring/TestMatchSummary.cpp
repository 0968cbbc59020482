// The summary at the end of a Test.

#include "game/scoring/TestMatchSummary.h"

#include <cstdlib>

#include "commonSrc/core/Engine.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/TeamId.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

constexpr PixelPoint kBanner{62, 4};
constexpr PixelPoint kTitle{70, 16};
constexpr PixelPoint kCurrentLabel{48, 69};
constexpr PixelPoint kSummaryLabel{48, 105};
// The colon and text columns are shared by the "Current Match" and "Match Summary" blocks, so
// moving one shifts both blocks together.
constexpr int kColonX = 152;
constexpr int kTextX = 164;
// The headline and venue heights equal the y of kCurrentLabel and kSummaryLabel (69 and 105),
// which puts each text on its label's row; change them in pairs.
constexpr int kHeadlineY = 69;
constexpr int kVenueY = 105;
// One row for each innings, 17 apart. The detail row at 190 and the standing row at 207 continue
// the same spacing, so a taller font or a fifth row here would run into them.
constexpr std::array<int, 4> kInningsRows{122, 139, 156, 173};
// The result's detail stands on the free row of the match-summary block.
constexpr int kDetailY = 190;
constexpr int kStandingY = 207;
// The pass-and-play result's three rows, centred on the screen: the rows of the result's detail and
// of the series' lines, which a match between two players on one device does not draw.
constexpr std::array<int, 3> kPassAndPlayRows{190, 207, 224};
constexpr int kScreenMiddle = kSmallScreenWidth / 2;
// The names page takes 49 characters.
constexpr int kNameChars = 49;
constexpr PixelPoint kNextLabel{48, 231};
constexpr PixelPoint kNextColon{152, 226};
constexpr PixelPoint kNextCity{169, 231};
constexpr PixelPoint kNextOrdinal{169, 248};

// The engine reports 0 for the large layout; this platform always reports the small one.
bool LargeLayout(const ICommonModuleDataBase* data) {
    return data != nullptr && data->engine != nullptr && data->engine->GetDeviceId() == 0;
}

// Declared ahead because the layout entry points call it before its definition. Declaration and
// definition both sit in the unnamed namespace, so they name one function.
void DrawDayEndSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                       bool large);

// These values are written into the series record's outcome field, so whatever reads the record
// depends on the exact numbers, including the gap between 1 and 3.
enum SeriesOutcome : std::int16_t { kSeriesDraw = 0, kEnglandWon = 1, kAustraliaWon = 3 };

/// The first-batting side's aggregate less the other side's.
std::int32_t AggregateLead(const MatchStatistics& stats) {
    // Innings 1 and 3 count for the side that batted first, 2 and 4 for the other. Totals of 300
    // and 200 against 250 and 180 give 500 - 430 = 70; a negative value means the second side is
    // ahead.
    return TotalOf(stats.innings1.get()) + TotalOf(stats.innings3.get()) - TotalOf(stats.innings2.get()) -
           TotalOf(stats.innings4.get());
}

// Read from the fourth innings alone, so it is meaningful as a margin only when the winner was
// batting then. With no fourth innings it returns the full kWicketsPerInnings.
std::int32_t WicketsInHand(const MatchStatistics& stats) {
    const InningData* fourth = stats.innings4.get();
    return static_cast<std::int32_t>(kWicketsPerInnings) -
           (fourth != nullptr ? static_cast<std::int32_t>(fourth->wicketsDown) : 0);
}

// The second side is the opponent when the user batted first and the user otherwise, so the flag
// to read swaps with the batting order.
bool SecondSideBeganSecondInnings(const MatchStatistics& stats, bool userBattedFirst) {
    return (userBattedFirst ? stats.opp2ndInningStarts : stats.user2ndInningStarts) != 0;
}

// Any other code means the rules have not decided the Test yet, which lets SettleTestResult tell a
// Test that merely ran out of days from a decided one.
bool HasResult(const MatchStatistics& stats) {
    return stats.resultCode == kResultUserWon || stats.resultCode == kResultUserLost ||
           stats.resultCode == kResultLevel;
}

/// The side that won: the user's when the user won, else the other side of the match. In the series
/// a user who is not England plays Australia.
std::int32_t WinningTeam(const ICommonModuleDataBase& data, bool userWon) {
    // Comparing the two booleans covers four cases at once: England as the user winning, or
    // another user losing, both give England; the two mixed cases give Australia.
    if (data.testSeriesMode != 0) {
        const bool england = data.userTeam == kTeamEngland;
        return england == userWon ? kTeamEngland : kTeamAustralia;
    }
    if (userWon) {
        return data.userTeam;
    }
    // Batting and bowling change hands between innings, so the opponent is whichever of the two is
    // not the user's team.
    return data.battingTeam != data.userTeam ? data.battingTeam : data.bowlingTeam;
}

/// How the Test was won, in the result's own words.
enum class Margin : std::uint8_t { kWickets, kInnings, kRuns };

// Works out the kind of margin from who batted first and whether the side batting second began its
// second innings. It expects a decided result: with userWon false it treats the Test as lost, so
// callers deal with a draw first.
Margin MarginOf(const MatchStatistics& stats, bool userBattedFirst, bool userWon) {
    if (userWon) {
        if (userBattedFirst) {
            return Margin::kRuns;
        }
        // The user batted second and won. If their second innings began, they chased the target
        // down and the margin is wickets; if it was never needed, they won by an innings.
        return stats.user2ndInningStarts != 0 ? Margin::kWickets : Margin::kInnings;
    }
    // The same choice from the opponent's side: having batted first they win by runs, having
    // batted second by wickets or by an innings.
    if (!userBattedFirst) {
        return Margin::kRuns;
    }
    return stats.opp2ndInningStarts != 0 ? Margin::kWickets : Margin::kInnings;
}

void AddInningsLine(ScreenDrawList& list, int y, int side, const InningData& innings, int number,
                    bool large) {
    const char* name = TeamName(side);
    // The fourth innings keeps the plain wording even when its declared flag is set.
    const bool declared = innings.declared != 0 && number < 4;
    if (number <= 2) {
        list.Text(
            kTextX, y, kHeadingFont,
            declared ? "%s scored %u/%u and Declared their 1st Inn." : "%s scored %u/%u in their 1st Inn.",
            name, innings.totalRuns, innings.wicketsDown);
    } else {
        // Innings 3 and 4 are both a side's second. The layout changes only the declared wording,
        // where the small one drops the "and".
        list.Text(kTextX, y, kHeadingFont,
                  !declared ? "%s scored %u/%u in their 2nd Inn."
                  : large   ? "%s scored %u/%u and Declared their 2nd Inn."
                            : "%s scored %u/%u Declared their 2nd Inn.",
                  name, innings.totalRuns, innings.wicketsDown);
    }
}

// Draws the headline and, outside pass-and-play, a second line with the margin. The headline names
// the winner, while the margin line is told from the user's side as won or lost.
void AddResult(ScreenDrawList& list, const MatchStatistics& stats, const ICommonModuleDataBase& data,
               bool userBattedFirst) {
    const std::int32_t day = stats.testMatchStats.currentDay;
    // The sign is dropped because the result code already says who won; a lead of -70 is printed
    // as 70 runs.
    const std::int32_t d = std::abs(AggregateLead(stats));
    const bool userWon = stats.resultCode == kResultUserWon;
    if (stats.resultCode == kResultLevel) {
        list.Text(kTextX, kHeadlineY, kHeadingFont, "Day %d - Match Ended as a Draw.", day);
        return;
    }
    // Without a settled result nothing is drawn, so the lines below can take userWon false to mean
    // that the user lost.
    if (!userWon && stats.resultCode != kResultUserLost) {
        return;
    }
    if (data.passAndPlay != 0) {
        // Two names as long as the names page takes run far past the screen on one line: the result
        // is broken after each name and centred on the screen in the free rows under the innings.
        const char* winner = userWon ? data.playerOneName.data() : data.playerTwoName.data();
        const char* loser = userWon ? data.playerTwoName.data() : data.playerOneName.data();
        // The precision in "%.*s" stops reading after kNameChars characters, so a name that fills
        // its whole buffer without a terminator is not read past that length.
        list.CentredText(kScreenMiddle, kPassAndPlayRows[0], kHeadingFont, "Day %d - %.*s", day, kNameChars,
                         winner);
        list.CentredText(kScreenMiddle, kPassAndPlayRows[1], kHeadingFont, "Won the match against");
        list.CentredText(kScreenMiddle, kPassAndPlayRows[2], kHeadingFont, "%.*s", kNameChars, loser);
        return;
    }
    const std::int32_t winner = WinningTeam(data, userWon);
    if (winner == kTeamEngland) {
        list.Text(kTextX, kHeadlineY, kHeadingFont, "Day %d - England Won the Match.", day);
    } else if (winner == kTeamAustralia) {
        list.Text(kTextX, kHeadlineY, kHeadingFont, "Day %d - Australia Won the Match.", day);
    } else {
        list.Text(kTextX, kHeadlineY, kHeadingFont, "Day %d - %s Won the Match.", day, TeamName(winner));
    }
    const char* user = TeamName(data.userTeam);
    // Runs and innings margins both print the aggregate difference; a wickets margin comes from
    // the fourth innings instead.
    switch (MarginOf(stats, userBattedFirst, userWon)) {
        case Margin::kWickets:
            list.Text(kTextX, kDetailY, kHeadingFont,
                      userWon ? "Day %d - %s Won by %d Wickets." : "Day %d - %s Lost by %d Wickets.", day,
                      user, WicketsInHand(stats));
            break;
        case Margin::kInnings:
            list.Text(kTextX, kDetailY, kHeadingFont,
                      userWon ? "Day %d - %s Won by an Inning and %d Runs."
                              : "Day %d - %s Lost by an Inning and %d Runs.",
                      day, user, d);
            break;
        case Margin::kRuns:
            list.Text(kTextX, kDetailY, kHeadingFont,
                      userWon ? "Day %d - %s Won by %d Runs." : "Day %d - %s Lost by %d runs", day, user, d);
            break;
    }
}

// Expects gamesPlayed to include the Test just finished, because both the next and the finished
// Test are looked up from it. SettleTestResult does that counting.
void AddSeries(ScreenDrawList& list, const ICommonModuleDataBase& data, bool large) {
    const TestSeriesRecord& record = data.testSeriesRecord;
    const std::int32_t a = record.australiaWins;
    const std::int32_t e = record.englandWins;
    if (e > a) {
        list.Text(kTextX, kStandingY, kHeadingFont, "England lead the series by %d - %d.", e, a);
    } else if (e == a) {
        list.Text(kTextX, kStandingY, kHeadingFont, "Series level by %d - %d.", a, e);
    } else {
        list.Text(kTextX, kStandingY, kHeadingFont, "Australia lead the series by %d - %d.", a, e);
    }
    const std::int32_t played = record.gamesPlayed;
    // SeriesTest counts from 0, so the number played is also the index of the next Test. After two
    // Tests, index 2 is the next and index 1 the one just finished; after the fifth there is no
    // next match to announce.
    if (played <= 4) {
        const SeriesTestName& next = SeriesTest(played);
        list.Text(kNextLabel.x, kNextLabel.y, kBodyFont, "Next Match");
        list.Text(kNextColon.x, kNextColon.y, kBodyFont, ":");
        if (large) {
            list.Text(kNextCity.x, kNextCity.y, kHeadingFont,
                      "England travel to %s to play the %s test match", next.city, next.ordinal);
            list.Text(kNextOrdinal.x, kNextOrdinal.y, kHeadingFont, "of the series.");
        } else {
            list.Text(kNextCity.x, kNextCity.y, kHeadingFont, "England travel to %s to play the", next.city);
            list.Text(kNextOrdinal.x, kNextOrdinal.y, kHeadingFont, "%s test of the series.", next.ordinal);
        }
    }
    const SeriesTestName& finished = SeriesTest(played - 1);
    list.Text(kTextX, kVenueY, kHeadingFont, "%s Test being played at %s.", finished.ordinal, finished.city);
}

}  // namespace

// Must run once per Test, since each call adds to the series counters. DrawDayEndSummery ensures
// this with summaryFirstFrame.
void SettleTestResult(MatchStatistics& stats, bool userBattedFirst) {
    if (stats.user2ndInningOver != 0 || stats.opp2ndInningOver != 0) {
        const std::int32_t d = AggregateLead(stats);
        // The lead is measured for the side that batted first, so it is negated when the user
        // batted second: a lead of 70 becomes -70 and the user has lost.
        const std::int32_t userLead = userBattedFirst ? d : -d;
        stats.resultCode = userLead > 0 ? kResultUserWon : userLead == 0 ? kResultLevel : kResultUserLost;
    } else if (!HasResult(stats)) {
        // The days ran out before either side's second innings was over: the Test is drawn.
        stats.resultCode = kResultLevel;
    }
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || data->testSeriesMode == 0) {
        return;
    }
    // Counting the Test here, before anything is recorded or drawn, makes gamesPlayed - 1 the
    // index of this Test for RecordSeriesTest and AddSeries.
    TestSeriesRecord& record = data->testSeriesRecord;
    ++record.gamesPlayed;
    const bool userIsAustralia = data->userTeam == kTeamAustralia;
    if (stats.resultCode == kResultUserWon) {
        // The conditional yields a reference to one of the two counters, and the increment is
        // applied to that counter directly.
        ++(userIsAustralia ? record.australiaWins : record.englandWins);
    } else if (stats.resultCode == kResultUserLost) {
        ++(userIsAustralia ? record.englandWins : record.australiaWins);
    } else if (stats.resultCode == kResultLevel) {
        ++record.draws;
    }
}

// Repeating the call is harmless because it overwrites the same entry with the same values and
// adds nothing up. It depends on SettleTestResult having set the result code and counted the Test.
void RecordSeriesTest(const MatchStatistics& stats, ICommonModuleDataBase& data, bool userBattedFirst) {
    // With no Test counted the index is -1, and the range check below keeps that, or a count
    // beyond kSeriesTests, from reaching the array.
    const std::int32_t index = data.testSeriesRecord.gamesPlayed - 1;
    if (data.testSeriesMode == 0 || data.passAndPlay != 0 || index < 0 || index >= kSeriesTests) {
        return;
    }
    SeriesTestResult& entry = data.testSeriesRecord.results[static_cast<std::size_t>(index)];
    if (stats.resultCode == kResultLevel) {
        // A draw sets only the outcome; the entry's margin fields keep what they held.
        entry.outcome = kSeriesDraw;
        return;
    }
    const bool userWon = stats.resultCode == kResultUserWon;
    if (!userWon && stats.resultCode != kResultUserLost) {
        return;
    }
    const bool englandWon = userWon == (data.userTeam == kTeamEngland);
    entry.outcome = englandWon ? kEnglandWon : kAustraliaWon;
    if (MarginOf(stats, userBattedFirst, userWon) == Margin::kWickets) {
        entry.wonByWickets = 1;
        entry.margin = static_cast<std::int16_t>(WicketsInHand(stats));
    } else {
        entry.wonByWickets = 0;
        // An innings win is stored like a win by runs: wonByWickets is 0 and the margin is the
        // aggregate difference.
        entry.margin = static_cast<std::int16_t>(std::abs(AggregateLead(stats)));
    }
}

void ComposeTestMatchSummary(const MatchStatistics& stats, const ButtonPressBlock& button,
                             bool userBattedFirst, ScreenDrawList& list, bool large, bool continuePressed) {
    // The background goes in ahead of the data check, so the list still holds it when there is no
    // match to describe.
    AddCommonBackground(list);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.innings1 == nullptr) {
        return;
    }
    AddTitleBanner(list, kBanner, large);
    list.Text(kTitle.x, kTitle.y, kBodyFont, "MATCH SUMMARY");
    list.Text(kCurrentLabel.x, kCurrentLabel.y, kBodyFont, "Current Match");
    list.Text(kColonX, kCurrentLabel.y, kBodyFont, ":");
    list.Text(kSummaryLabel.x, kSummaryLabel.y, kBodyFont, "Match Summary");
    list.Text(kColonX, kSummaryLabel.y, kBodyFont, ":");
    if (data->testSeriesMode != 0) {
        AddSeries(list, *data, large);
    } else {
        list.Text(kTextX, kVenueY, kHeadingFont, "Test being played at %s.", VenueName(data->stadium));
    }
    const int p = data->battingTeam;
    const int q = data->bowlingTeam;
    // Once the second side has begun its second innings, the side batting now owns innings 2 and
    // 4, giving q, p, q, p. Otherwise the Test stopped in the third innings at the latest, and the
    // side batting now owns 1 and 3.
    const bool four = SecondSideBeganSecondInnings(stats, userBattedFirst);
    std::array<int, 4> sides = four ? std::array<int, 4>{q, p, q, p} : std::array<int, 4>{p, q, p, p};
    int lines = four ? 4 : 3;
    if (!four && stats.currentInning >= 1 && stats.currentInning < 3) {
        // The days ran out in the first or second innings: the innings not begun are left out, and
        // the side batting now batted the innings in progress.
        lines = stats.currentInning;
        // Stopped in innings 1, one line is drawn for p. Stopped in innings 2, the first line is
        // q's and the second p's, because the sides have swapped since.
        sides = lines == 1 ? std::array<int, 4>{p, q, p, q} : std::array<int, 4>{q, p, q, p};
    }
    for (int k = 0; k < lines; ++k) {
        // An innings that is not there leaves its row empty; the later ones keep their own rows.
        if (const InningData* innings = InningsNumber(stats, k + 1)) {
            AddInningsLine(list, kInningsRows[static_cast<std::size_t>(k)],
                           sides[static_cast<std::size_t>(k)], *innings, k + 1, large);
        }
    }
    AddResult(list, stats, *data, userBattedFirst);
    AddSummaryContinue(list, button, large, continuePressed);
}

void DayEndMatchSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    if (LargeLayout(stats.commonData)) {
        RenderDayEndSummeryIpad(stats, services, state);
    } else {
        RenderDayEndSummeryIphone(stats, services, state);
    }
}

void RenderDayEndSummeryIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    DrawDayEndSummery(stats, services, state, false);
}

void RenderDayEndSummeryIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    DrawDayEndSummery(stats, services, state, true);
}

namespace {

// Both layouts share this path. The result is settled first, then recorded, then composed, because
// each step reads what the one before wrote.
void DrawDayEndSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                       bool large) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    const bool userBattedFirst = data->game != nullptr && data->game->userBattedFirst != 0;
    // The latch is cleared before settling, so later calls redraw the summary without counting the
    // Test again.
    if (state.summaryFirstFrame != 0) {
        state.summaryFirstFrame = 0;
        SettleTestResult(stats, userBattedFirst);
    }
    // The whole series' record replaces the summary and returns early, so the series entry is not
    // rewritten and continuePressed is left for that screen to handle.
    if (state.wholeSeriesShown != 0) {
        if (large) {
            RenderEntireSeriesDataIpad(stats, services, state);
        } else {
            RenderEntireSeriesDataIphone(stats, services, state);
        }
        return;
    }
    RecordSeriesTest(stats, *data, userBattedFirst);
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeTestMatchSummary(stats, services.Button(), userBattedFirst, list, large,
                            large && state.continuePressed != 0);
    if (large) {
        // Scaling waits until the list is complete, so that it covers every step, and must come
        // before painting.
        ScaleToLargeLayout(list);
    }
    // Cleared only after the composition has read it, so the pressed face shows for one drawing
    // unless the byte is set again.
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

}  // namespace

void RenderLunchBreakSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                             std::int32_t matchState) {
    if (LargeLayout(stats.commonData)) {
        RenderLunchSummeryIpad(stats, services, state, matchState);
    } else {
        RenderLunchSummeryIphone(stats, services, state, matchState);
    }
}
