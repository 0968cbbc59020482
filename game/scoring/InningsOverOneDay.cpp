// The innings-over screen of a limited-overs match and its power-play points summary.

#include "game/scoring/InningsOverScreens.h"

#include <algorithm>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// Builds the innings-over screen of a limited-overs match as a list of draw steps and paints it.
// Each frame, one of the two Render functions calls EnterInningsOver, which updates the sides and
// the points clock and decides between the points summary and the innings summary. The chosen
// Compose function fills the list, which PaintScreen then draws. Both layouts share the Compose
// functions: positions are given for the small layout, and the large one runs ScaleToLargeLayout
// over the finished list. The power-play mode, the clock and the Continue press live outside these
// functions and carry over from frame to frame.
constexpr PixelPoint kFirstFlag{22, 4};
constexpr PixelPoint kSecondFlag{419, 4};
constexpr PixelPoint kFirstBanner{62, 4};
constexpr PixelPoint kSecondBanner{282, 4};
constexpr PixelPoint kFirstName{128, 16};
constexpr PixelPoint kSecondName{348, 17};
constexpr PixelPoint kFormat{50, 67};
constexpr PixelPoint kFirstScore{50, 87};
constexpr PixelPoint kRunRate{SmallX(11), SmallY(32)};
constexpr std::array<int, 3> kRows{134, 146, 158};
constexpr int kBatsmanX = 60;
constexpr int kBatsmanRunsX = 200;
constexpr int kBowlerX = 260;
constexpr int kBowlerFiguresX = 400;
constexpr PixelPoint kSecondScore{50, 200};
constexpr PixelPoint kRequiredRate{SmallX(11), SmallY(67)};
constexpr PixelPoint kTarget{36, 255};
constexpr PixelPoint kPointsBanner{53, 4};
// The large layout gives the best players' rows their own pitch.
constexpr int kLargeRowPitch = 29;
constexpr PixelPoint kPointsTitle{70, 16};

// The points summary's rows: the row's height percentage, its label, and what it counts.
enum class Tally : std::uint8_t {
    kSevens,
    kSixes,
    kFives,
    kFours,
    kThrees,
    kTwos,
    kOnes,
    kEarned,
    kZeros,
    kWickets,
    kDeducted,
    kTotal
};
// One line of the summary. A row with a non-zero `each` is drawn as count * each = product; a sum
// row shows its label and value alone.
struct PointsRow {
    int percent;
    const char* label;
    Tally what;
    int each;  // Points per item; 0 for a sum row.
    int shownAfterMs;
};
// Milliseconds on pointsTimer. A row appears once the timer is past its value, so the earned rows
// come first, then the deducted ones, then the total.
constexpr int kFirstReveal = 349;
constexpr int kSecondReveal = 1400;
constexpr int kTotalReveal = 2800;
// The points in the fourth column are repeated in TallyPoints, which works out the sums. Change
// both together, or the products shown will not add up to the sum rows.
constexpr PointsRow kPointsRows[] = {
    {20, "Number of 7's", Tally::kSevens, 2000, kFirstReveal},
    {25, "Number of 6's", Tally::kSixes, 1000, kFirstReveal},
    {30, "Number of 5's", Tally::kFives, 1500, kFirstReveal},
    {35, "Number of 4's", Tally::kFours, 600, kFirstReveal},
    {40, "Number of 3's", Tally::kThrees, 300, kFirstReveal},
    {45, "Number of 2's", Tally::kTwos, 200, kFirstReveal},
    {50, "Number of 1's", Tally::kOnes, 100, kFirstReveal},
    {55, "       Points Earned = ", Tally::kEarned, 0, kFirstReveal},
    {65, "Number of 0's", Tally::kZeros, -200, kSecondReveal},
    {70, "Number of Wkts", Tally::kWickets, -500, kSecondReveal},
    {75, "       Points Deducted = ", Tally::kDeducted, 0, kSecondReveal},
    {80, "       Total Score = ", Tally::kTotal, 0, kTotalReveal},
};
constexpr int kRowLift = 10;
// The frame counter runs from 0 to 20. Values 0 to 10 hide the total and 11 to 20 show it.
constexpr std::int32_t kBlinkCycle = 21;
constexpr std::int32_t kBlinkHidden = 11;
constexpr int kLabelX = SmallX(13) - 5;
constexpr int kSeparatorX = SmallX(43) - 5;
constexpr int kCountX = SmallX(47) - 5;
constexpr int kEachX = SmallX(52) - 5;
constexpr int kProductX = SmallX(64) - 5;
constexpr int kTimesX = kEachX - 5;
constexpr int kEqualsX = kProductX - 12;

}  // namespace

// The labels that differ between the layouts; the other rows take theirs from kPointsRows.
const PointsWording kSmallPointsWording{"Number of Wkts",
                                        "       Points Earned = ",
                                        "       Points Deducted = ",
                                        "       Total Score = ",
                                        true,
                                        false};
const PointsWording kLargePointsWording{"Number of wkt",
                                        "                            Points Earned = ",
                                        "                          Points Deducted = ",
                                        "                             Total Score = ",
                                        true,
                                        true};

namespace {

// Picks the tally field that a row shows. The switch has no default, so compilers that check enum
// switches can point out a new Tally value that is not handled.
std::int32_t Value(const PointsTally& t, Tally what) {
    switch (what) {
        case Tally::kSevens:
            return t.sevens;
        case Tally::kSixes:
            return t.sixes;
        case Tally::kFives:
            return t.fives;
        case Tally::kFours:
            return t.fours;
        case Tally::kThrees:
            return t.threes;
        case Tally::kTwos:
            return t.twos;
        case Tally::kOnes:
            return t.ones;
        case Tally::kEarned:
            return t.earned;
        case Tally::kZeros:
            return t.zeros;
        case Tally::kWickets:
            return t.wickets;
        case Tally::kDeducted:
            return t.deducted;
        case Tally::kTotal:
            return t.total;
    }
    return 0;
}

void AddBothSides(ScreenDrawList& list, int left, int right, bool large) {
    list.Flag(kFirstFlag.x, kFirstFlag.y, left, kReducedFlag);
    list.Flag(kSecondFlag.x, kSecondFlag.y, right, kReducedFlag);
    AddTitleBanner(list, kFirstBanner, large);
    AddTitleBanner(list, kSecondBanner, large);
    if (!large) {
        list.CentredText(kFirstName.x, kFirstName.y, kHeadingFont, "%s", TeamName(left));
        list.CentredText(kSecondName.x, kSecondName.y, kHeadingFont, "%s", TeamName(right));
        return;
    }
    // The names are centred on the large banners.
    const std::size_t first = list.size();
    list.CentredText(BannerCentreX(kFirstBanner, true), ToLargeY(kFirstName.y), kHeadingFont, "%s",
                     TeamName(left));
    list.CentredText(BannerCentreX(kSecondBanner, true), ToLargeY(kSecondName.y), kHeadingFont, "%s",
                     TeamName(right));
    list.MarkPlacedFrom(first);
}

void AddRate(ScreenDrawList& list, PixelPoint at, const char* label, std::int32_t hundredths) {
    // Splits the rate into whole runs and two decimals: 605 is shown as 6.05, the %02d keeping the
    // zero. This holds for rates of zero or more.
    list.Text(at.x, at.y, kBodyFont, "%s%d.%02d  ", label, hundredths / 100, hundredths % 100);
}

// What both layouts do first: the sides as the match leaves them, the continue button's pulse,
// and in a power play match the points summary's clock, which a switch of sides or a press of
// continue ends. Whether the points summary is shown this frame.
bool EnterInningsOver(ICommonModuleDataBase& data, ScreenServices& services, SummaryScreenState& state,
                      bool switchPending, int battingTeam, int bowlingTeam) {
    data.battingTeam = static_cast<std::uint8_t>(battingTeam);
    data.bowlingTeam = static_cast<std::uint8_t>(bowlingTeam);
    // Runs before the early return, so the button's pulse advances on both kinds of screen.
    AdvancePulseOf(services, kContinueButtonId);
    if (data.powerPlayMode != 1) {
        return false;
    }
    // Ending the mode here does not change this frame: the function still returns true, and the
    // points summary is drawn once more. The next frame finds the mode at 0 and shows the innings
    // summary.
    if (switchPending) {
        data.powerPlayMode = 0;
    }
    state.pointsTimer += FrameMs(&data);
    // The press is used up here. If it stayed set, the innings summary of the next frame would
    // take it as its own.
    if (state.continuePressed != 0) {
        state.continuePressed = 0;
        data.powerPlayMode = 0;
    }
    return true;
}

}  // namespace

// Adds up the run buckets of all batting slots and prices them. With one six, two singles, four
// dots and one wicket, zeros is 4 - 1 = 3, earned is 1000 + 200 = 1200, deducted is -600 - 500 =
// -1100 and the total is 100.
PointsTally TallyPoints(const InningData& innings) {
    PointsTally t;
    std::int32_t dots = 0;
    for (const BatsmanStats& b : innings.batsmanStats) {
        // A six off a no-ball is worth seven with the penalty run, and a four off a no-ball,
        // below, is worth five.
        t.sevens += static_cast<std::int32_t>(b.noBallSixes);
        t.sixes += static_cast<std::int32_t>(b.sixes);
        t.fives += static_cast<std::int32_t>(b.noBallFours);
        t.fours += static_cast<std::int32_t>(b.fours);
        t.threes += static_cast<std::int32_t>(b.threes);
        t.twos += static_cast<std::int32_t>(b.twos);
        t.ones += static_cast<std::int32_t>(b.singles);
        dots += static_cast<std::int32_t>(b.dots);
    }
    t.wickets = static_cast<std::int32_t>(innings.wicketsDown);
    // Wicket balls count as dots in the buckets; here they count as wickets only. A run-out off a
    // ball that scored is a wicket without a dot: the count stops at zero rather than give points.
    t.zeros = std::max(dots - t.wickets, 0);
    t.earned = 2000 * t.sevens + 1000 * t.sixes + 1500 * t.fives + 600 * t.fours + 300 * t.threes +
               200 * t.twos + 100 * t.ones;
    // Zero or negative, so the total is a plain addition and the summary needs no minus sign of
    // its own.
    t.deducted = -200 * t.zeros - 500 * t.wickets;
    t.total = t.earned + t.deducted;
    return t;
}

// Runs per six balls, times 100, for AddRate to print. The fraction is cut off, not rounded: 100
// runs off 90 balls give 666, shown as 6.66. With no balls bowled the rate is 0, which avoids a
// division by zero.
std::int32_t RunRateHundredths(std::int32_t runs, std::int32_t balls) {
    if (balls == 0) {
        return 0;
    }
    float rate = static_cast<float>(runs) / static_cast<float>(balls);
    rate *= 6.0F;
    rate *= 100.0F;
    return static_cast<std::int32_t>(rate);
}

// Lists the first innings with its three best batsmen and bowlers, then the chase and its target.
// If the match data or either innings is null, the list holds just the background, without a
// Continue button.
void ComposeInningsOverOneDay(const MatchStatistics& stats, const ButtonPressBlock& button,
                              ScreenDrawList& list, bool large, bool continuePressed) {
    const char* of = large ? "of" : "off";
    AddCommonBackground(list);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.innings1 == nullptr || stats.innings2 == nullptr) {
        return;
    }
    // The walk-off has changed the sides over: the bowling team batted first.
    const int setters = data->bowlingTeam;
    const int chasers = data->battingTeam;
    const InningData& first = *stats.innings1;
    const InningData& second = *stats.innings2;
    AddBothSides(list, setters, chasers, large);
    list.Text(kFormat.x, kFormat.y, kBodyFont, "%d overs match at %s", data->overs, VenueName(data->stadium));
    // The change of innings has started the chase's count of balls; the first innings keeps its part over.
    const auto partOver = static_cast<std::int32_t>(first.ballsThisOver);
    list.Text(kFirstScore.x, kFirstScore.y, kBodyFont, "%s %u/%u %s %u.%d overs", TeamName(setters),
              first.totalRuns, first.wicketsDown, of, first.oversPlayed, partOver);
    // Overs are turned into balls for the rate: 12 overs and 3 balls make 3 + 6 * 12 = 75.
    const std::int32_t balls = partOver + 6 * static_cast<std::int32_t>(first.oversPlayed);
    AddRate(list, kRunRate, "R\\R ", RunRateHundredths(static_cast<std::int32_t>(first.totalRuns), balls));
    // Both results hold record indexes, best first, and need at least as many entries as kRows,
    // since the loop below reads one of each per row.
    const auto batsmen = BestBatsmen(first);
    const auto bowlers = BestBowlers(first);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const std::size_t firstStep = list.size();
        // In the large layout the first row is converted and the others follow at the fixed pitch:
        // the third is 2 * 29 = 58 below the first. These rows are therefore marked as placed at
        // the end of the pass.
        const int y = large ? ToLargeY(kRows[0]) + kLargeRowPitch * static_cast<int>(r) : kRows[r];
        const auto x = [large](int small) { return large ? ToLargeX(small) : small; };
        list.Text(x(kBatsmanX), y, kBodyFont, "%s   ", BatsmanName(first, setters, batsmen[r]));
        list.Text(x(kBatsmanRunsX), y, kBodyFont, "%u", first.batsmanStats[batsmen[r]].runs);
        const BowlerStats& bowler = first.bowlerStats[bowlers[r]];
        // The bowling figures are in the first innings' record, but the names come from the
        // chasing side, which was in the field then.
        list.Text(x(kBowlerX), y, kBodyFont, "%s   ", BowlerName(chasers, bowlers[r]));
        list.Text(x(kBowlerFiguresX), y, kBodyFont, "%u/%u", bowler.runsConceded, bowler.wickets);
        if (large) {
            list.MarkPlacedFrom(firstStep);
        }
    }
    // The second innings takes its part over from the match's running ball count, whereas the
    // first uses the count kept in its own record.
    list.Text(kSecondScore.x, kSecondScore.y, kBodyFont, "%s %u/%u %s %u.%d overs", TeamName(chasers),
              second.totalRuns, second.wicketsDown, of, second.oversPlayed, stats.ballsBowled);
    AddRate(
        list, kRequiredRate, "Required R\\R ",
        RunRateHundredths(stats.targetScore, stats.ballsBowled + 6 * static_cast<std::int32_t>(data->overs)));
    list.Text(kTarget.x, kTarget.y, kBodyFont, "%s needs %d runs to win", TeamName(chasers),
              stats.targetScore);
    AddSummaryContinue(list, button, large, continuePressed);
}

// Serves both layouts in spite of its name; the wording carries the labels, the size and whether
// the total is drawn. The points are those of the first innings.
void ComposePointsSummarySmall(const MatchStatistics& stats, const ButtonPressBlock& button,
                               SummaryScreenState& state, ScreenDrawList& list,
                               const PointsWording& wording) {
    AddCommonBackground(list);
    if (stats.innings1 != nullptr) {
        const PointsTally tally = TallyPoints(*stats.innings1);
        for (const PointsRow& row : kPointsRows) {
            // The test is strict: at 349 ms nothing is shown yet, at 350 ms the first group is.
            if (state.pointsTimer <= row.shownAfterMs) {
                continue;
            }
            const int y = SmallY(row.percent) - kRowLift;
            const std::int32_t value = Value(tally, row.what);
            const char* label = row.what == Tally::kWickets    ? wording.wickets
                                : row.what == Tally::kEarned   ? wording.earned
                                : row.what == Tally::kDeducted ? wording.deducted
                                : row.what == Tally::kTotal    ? wording.total
                                                               : row.label;
            // In the hidden part of the blink the row is skipped, but the total is still stored in
            // the state, so pointsTotal does not depend on the blink.
            if (row.what == Tally::kTotal && !wording.totalShown) {
                state.pointsTotal = tally.total;
                continue;
            }
            if (row.each == 0) {
                list.Text(kLabelX, y, kBodyFont, "%s%d", label, value);
            } else {
                list.Text(kLabelX, y, kBodyFont, "%s", label);
                // The separator's three signs stand on their own: this font's blanks are narrower
                // than a figure, so one text spaced with blanks would run into the numbers.
                list.Text(kSeparatorX, y, kBodyFont, "=");
                list.Text(kTimesX, y, kBodyFont, "*");
                list.Text(kEqualsX, y, kBodyFont, "=");
                list.Text(kCountX, y, kBodyFont, "%d", value);
                list.Text(kEachX, y, kBodyFont, "%d", row.each);
                // The sign comes from `each`: three dot balls show 3 * -200 = -600.
                list.Text(kProductX, y, kBodyFont, "%d", value * row.each);
            }
            if (row.what == Tally::kTotal) {
                // Stored only once the total's own row is due, after 2800 ms on the points clock.
                state.pointsTotal = tally.total;
            }
        }
    }
    // Outside the test on innings1, so the button and the title appear even when there is no
    // innings to tally.
    AddSummaryContinue(list, button, wording.large);
    AddTitleBanner(list, kPointsBanner, wording.large);
    list.Text(kPointsTitle.x, kPointsTitle.y, kHeadingFont, "SCORE SUMMARY");
}

// Draws one frame of the small layout. Without match data it returns before it touches the state
// or paints anything.
void RenderInningOverOneDayScreedIphone(MatchStatistics& stats, ScreenServices& services,
                                        SummaryScreenState& state, bool switchPending, int battingTeam,
                                        int bowlingTeam) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    // The result is kept for the whole frame, because EnterInningsOver may already have set
    // powerPlayMode to 0 while this frame still belongs to the points summary.
    const bool pointsSummary =
        EnterInningsOver(*data, services, state, switchPending, battingTeam, bowlingTeam);
    ScreenDrawList list;
    if (pointsSummary) {
        ComposePointsSummarySmall(stats, services.Button(), state, list, kSmallPointsWording);
    } else {
        ComposeInningsOverOneDay(stats, services.Button(), list);
        // A press made on this screen lasts one frame, so it cannot carry over into a later one.
        state.continuePressed = 0;
    }
    PaintScreen(list, stats, services);
}

// Draws one frame of the large layout in the same order as the small one, with the blinking total
// and the scaling step added.
void RenderInningOverOneDayScreedIpad(MatchStatistics& stats, ScreenServices& services,
                                      SummaryScreenState& state, bool switchPending, int battingTeam,
                                      int bowlingTeam) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    const bool pointsSummary =
        EnterInningsOver(*data, services, state, switchPending, battingTeam, bowlingTeam);
    ScreenDrawList list;
    if (pointsSummary) {
        // Once shown, the total blinks: hidden for eleven frames, drawn for ten.
        PointsWording wording = kLargePointsWording;
        if (state.pointsTimer > kTotalReveal) {
            // Steps through 0 to 20 and back to 0. The counter is kept in the match data, since
            // the wording is built anew in each frame.
            data->pointsSummaryFrames =
                data->pointsSummaryFrames >= kBlinkCycle - 1 ? 0 : data->pointsSummaryFrames + 1;
            // Counter 10 still gives 0 and hides the total; 11 gives 1 and shows it, until the
            // counter wraps after 20.
            data->pointsSummaryBlink = data->pointsSummaryFrames >= kBlinkHidden ? 1 : 0;
            wording.totalShown = data->pointsSummaryBlink != 0;
        }
        ComposePointsSummarySmall(stats, services.Button(), state, list, wording);
    } else {
        ComposeInningsOverOneDay(stats, services.Button(), list, true, state.continuePressed != 0);
        // Cleared after the call above, which passes the press on to the Continue button.
        state.continuePressed = 0;
    }
    // Must come after all steps are in the list and before painting, or some would be drawn at
    // small-layout positions.
    ScaleToLargeLayout(list);
    PaintScreen(list, stats, services);
}
