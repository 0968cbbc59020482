// The innings-over screen of a Test match.

#include <cstdlib>

#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// Left-hand places belong to the side that has just batted, right-hand ones to the side batting
// next. All are small-layout pixels, from which the large layout works out its own banner, name
// and row places.
constexpr PixelPoint kLeftFlag{22, 4};
constexpr PixelPoint kRightFlag{419, 4};
constexpr PixelPoint kLeftBanner{62, 4};
constexpr PixelPoint kRightBanner{282, 4};
constexpr PixelPoint kLeftName{128, 16};
constexpr PixelPoint kRightName{348, 17};
constexpr PixelPoint kVenue{167, 66};
constexpr PixelPoint kInnings{168, 83};
constexpr PixelPoint kInningsLabel{37, 66};
constexpr PixelPoint kMatchLabel{37, 177};
constexpr int kColonX = 151;
// One y for each batsman and bowler pair in the small layout. The large layout takes only the
// first and steps by its own pitch, so its third row sits at ToLargeY(117) + 58.
constexpr std::array<int, 3> kRows{117, 132, 147};
constexpr int kBatsmanX = 35;
constexpr int kBatsmanRunsX = 159;
constexpr int kBowlerX = 239;
constexpr int kBowlerFiguresX = 360;
constexpr int kLineX = 165;
// The large layout gives the rows their own pitch.
constexpr int kLargeRowPitch = 29;
constexpr std::array<int, 4> kLines{179, 196, 213, 230};

// `side` supplies only the name and `innings` only the score, so the caller must pair them. `inn`
// brings its own full stop.
void AddFirstInnings(ScreenDrawList& list, int y, int side, const InningData& innings, const char* inn) {
    if (innings.declared != 0) {
        list.Text(kLineX, y, kBodyFont, "%s scored %u/%u and declared their 1st %s", TeamName(side),
                  innings.totalRuns, innings.wicketsDown, inn);
    } else {
        list.Text(kLineX, y, kBodyFont, "%s scored %u/%u in their 1st %s", TeamName(side), innings.totalRuns,
                  innings.wicketsDown, inn);
    }
}

// The sign of `lead` picks the verb and is then dropped: 50 gives "lead by 50 Runs." and -50 gives
// "trail by 50 Runs."
void AddLeadOrTrail(ScreenDrawList& list, int y, int side, std::int32_t lead) {
    if (lead > 0) {
        list.Text(kLineX, y, kBodyFont, "%s lead by %d Runs.", TeamName(side), lead);
    } else {
        list.Text(kLineX, y, kBodyFont, "%s trail by %d Runs.", TeamName(side), -lead);
    }
}

}  // namespace

// Works from `currentInning`, which the innings rule has already moved on, so the innings to
// report is the one before it: 2, 3 or 4 means the first, second or third has just closed. The
// same number chooses the match summary.
void ComposeInningsOverTest(const MatchStatistics& stats, const ButtonPressBlock& button,
                            bool userBattedFirst, ScreenDrawList& list, bool large, bool continuePressed) {
    AddCommonBackground(list);
    const char* inn = large ? "Innings." : "Inn.";
    const char* firstInning = large ? "Inning." : "Inn.";
    const std::uint8_t lineFont = large ? kHeadingFont : kBodyFont;
    const ICommonModuleDataBase* data = stats.commonData;
    const std::int32_t next = stats.currentInning;
    const InningData* ended = InningsNumber(stats, next - 1);
    const InningData* i1 = stats.innings1.get();
    const InningData* i2 = stats.innings2.get();
    const InningData* i3 = stats.innings3.get();
    // The third record must exist even before it is played, since its total is taken ahead of the
    // branch on `next`. On failure the list holds just the common background, with no Continue.
    if (data == nullptr || ended == nullptr || i1 == nullptr || i2 == nullptr || i3 == nullptr) {
        return;
    }
    // The walk-off has changed the sides over: N has just batted, M bats next.
    const int n = data->bowlingTeam;
    const int m = data->battingTeam;
    list.Flag(kLeftFlag.x, kLeftFlag.y, n, kReducedFlag);
    list.Flag(kRightFlag.x, kRightFlag.y, m, kReducedFlag);
    AddTitleBanner(list, kLeftBanner, large);
    AddTitleBanner(list, kRightBanner, large);
    if (large) {
        // The names are centred on the large banners, "VS" between them.
        const std::size_t first = list.size();
        const int left = BannerCentreX(kLeftBanner, true);
        const int right = BannerCentreX(kRightBanner, true);
        list.CentredText(left, ToLargeY(kLeftName.y), kHeadingFont, "%s", TeamName(n));
        list.CentredText((left + right) / 2, ToLargeY(kLeftName.y), kSecondBodyFont, "VS");
        list.CentredText(right, ToLargeY(kRightName.y), kHeadingFont, "%s", TeamName(m));
        // Everything added since `first` is already in large pixels, so it is marked to keep
        // `ScaleToLargeLayout` from scaling it a second time. The rows below do the same.
        list.MarkPlacedFrom(first);
    } else {
        list.CentredText(kLeftName.x, kLeftName.y, kHeadingFont, "%s VS ", TeamName(n));
        list.CentredText(kRightName.x, kRightName.y, kHeadingFont, "%s", TeamName(m));
    }
    AddTestVenue(list, *data, kVenue.x, kVenue.y, lineFont);
    // The sides bat in turn, so the third innings (`next` is 4) is the second one for the side
    // that just batted; the two before it are first innings.
    list.Text(kInnings.x, kInnings.y, lineFont,
              next == 4 ? "%s's 2nd Inning - scored %u/%u." : "%s's 1st Inning - scored %u/%u.", TeamName(n),
              ended->totalRuns, ended->wicketsDown);

    list.Text(kInningsLabel.x, kInningsLabel.y, kBodyFont, "Inning Summary");
    list.Text(kColonX, kInningsLabel.y, kBodyFont, ":");
    const auto batsmen = BestBatsmen(*ended);
    const auto bowlers = BestBowlers(*ended);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const std::size_t first = list.size();
        const int y = large ? ToLargeY(kRows[0]) + kLargeRowPitch * static_cast<int>(r) : kRows[r];
        const auto x = [large](int small) { return large ? ToLargeX(small) : small; };
        // The large layout names the batsmen from the side's roster.
        list.Text(x(kBatsmanX), y, kBodyFont, "%s   ",
                  large ? BatsmanName(InningData{}, n, batsmen[r]) : BatsmanName(*ended, n, batsmen[r]));
        list.Text(x(kBatsmanRunsX), y, kBodyFont, "%u", ended->batsmanStats[batsmen[r]].runs);
        const BowlerStats& bowler = ended->bowlerStats[bowlers[r]];
        // The bowlers come from the side that fielded, which bats next, though their figures lie
        // in the batting side's innings record.
        list.Text(x(kBowlerX), y, kBodyFont, "%s   ", BowlerName(m, bowlers[r]));
        // Runs come before wickets: 3 wickets for 45 runs prints as 45/3.
        list.Text(x(kBowlerFiguresX), y, kBodyFont, "%u/%u", bowler.runsConceded, bowler.wickets);
        if (large) {
            list.MarkPlacedFrom(first);
        }
    }

    list.Text(kMatchLabel.x, kMatchLabel.y, kBodyFont, "Match Summary");
    list.Text(kColonX, kMatchLabel.y, kBodyFont, ":");
    const std::int32_t t1 = TotalOf(i1);
    const std::int32_t t2 = TotalOf(i2);
    const std::int32_t t3 = TotalOf(i3);
    if (next == 2) {
        if (i1->declared != 0) {
            list.Text(kLineX, kLines[0], kBodyFont, "%s scored %u/%u and declared in 1st %s", TeamName(n),
                      i1->totalRuns, i1->wicketsDown, firstInning);
        } else {
            list.Text(kLineX, kLines[0], kBodyFont, "%s scored %u/%u in 1st %s", TeamName(n), i1->totalRuns,
                      i1->wicketsDown, firstInning);
        }
        // The side batting next has no innings behind it, so it trails by the whole first total:
        // after 300 it reads "trail by 300 runs."
        list.Text(kLineX, kLines[1], kBodyFont, "%s trail by %d runs.", TeamName(m), std::abs(t1));
    } else if (next == 3) {
        AddFirstInnings(list, kLines[0], m, *i1, inn);
        AddFirstInnings(list, kLines[1], n, *i2, inn);
        // The side batting next now owns innings 1 and 3. With 300, 250 and a third innings at 0,
        // the lead is 300 + 0 - 250 = 50.
        AddLeadOrTrail(list, kLines[2], m, t1 + t3 - t2);
    } else if (next == 4) {
        AddFirstInnings(list, kLines[0], n, *i1, inn);
        AddFirstInnings(list, kLines[1], m, *i2, inn);
        if (i3->declared != 0) {
            list.Text(kLineX, kLines[2], kBodyFont, "%s scored %u/%u and declared their 2nd %s", TeamName(n),
                      i3->totalRuns, i3->wicketsDown, inn);
        } else {
            list.Text(kLineX, kLines[2], kBodyFont, "%s scored %u/%u in their 2nd %s", TeamName(n),
                      i3->totalRuns, i3->wicketsDown, inn);
        }
        const InningData* i4 = stats.innings4.get();
        // The target line speaks for the user's side: runs when it bats last, wickets when it bowls.
        if (!userBattedFirst) {
            // One more than the other side's aggregate, less what the chasers have: 300 + 200 + 1
            // - 250 - 0 = 251 to win.
            list.Text(kLineX, kLines[3], kBodyFont, "%s needs %d runs to win.", TeamName(m),
                      std::abs(t1 + t3 + 1 - t2 - TotalOf(i4)));
        } else {
            // A fourth innings with no record counts as no wickets down.
            const std::int32_t down = i4 != nullptr ? static_cast<std::int32_t>(i4->wicketsDown) : 0;
            list.Text(kLineX, kLines[3], kBodyFont, "%s needs %d wickets to win.", TeamName(n),
                      static_cast<std::int32_t>(kWicketsPerInnings) - down);
        }
    }
    AddSummaryContinue(list, button, large, continuePressed);
}

void RenderInningOverScreenIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                                  int battingTeam, int bowlingTeam) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    // Both ids must be stored before composing, which reads the sides back from the common data.
    data->battingTeam = static_cast<std::uint8_t>(battingTeam);
    data->bowlingTeam = static_cast<std::uint8_t>(bowlingTeam);
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    // Without a game the user's side counts as not having batted first, which gives the runs form
    // of the target line.
    const bool userBattedFirst = data->game != nullptr && data->game->userBattedFirst != 0;
    ComposeInningsOverTest(stats, services.Button(), userBattedFirst, list);
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

void RenderInningOverScreenIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                                int battingTeam, int bowlingTeam, bool switchPending) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    data->battingTeam = static_cast<std::uint8_t>(battingTeam);
    data->bowlingTeam = static_cast<std::uint8_t>(bowlingTeam);
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    // The points summary draws over a background its caller has painted, so this list is scaled
    // and painted first.
    if (data->powerPlayMode != 0) {
        AddCommonBackground(list);
        ScaleToLargeLayout(list);
        PaintScreen(list, stats, services);
        RenderScoreLoopInningOver(stats, services, state, switchPending);
        return;
    }
    const bool userBattedFirst = data->game != nullptr && data->game->userBattedFirst != 0;
    // The flag is read here and cleared before painting, so one press shows the pressed face for a
    // single drawn frame unless it is set again.
    ComposeInningsOverTest(stats, services.Button(), userBattedFirst, list, true, state.continuePressed != 0);
    ScaleToLargeLayout(list);
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}
