// The summaries of a Test's lunch, tea and close of play, and the large layout's two further cards of
// the end of a Test and of tea.

#include <cstdlib>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// The match states whose summaries these are.
enum BreakState : std::int32_t {
    // Compared directly with the matchState passed in, so these numbers must stay equal to the
    // match's own state numbers.
    kLunchSummary = 33,
    kTeaSummary = 36,
    // Shares the "End of Day" line with the state below, so the text stays the same from one to
    // the other.
    kDayOverWalkOff = 39,
    kDayOverSummary = 40
};

// This and the places below are in small-layout coordinates; the large screen gets them through
// ScaleToLargeLayout.
constexpr PixelPoint kBanner{62, 4};
constexpr PixelPoint kTitle{70, 16};
constexpr PixelPoint kCurrentLabel{48, 69};
constexpr PixelPoint kSummaryLabel{48, 125};
constexpr int kColonX = 152;
constexpr int kTextX = 164;
constexpr int kVenueY = 69;
constexpr int kBreakY = 86;
constexpr int kBattingY = 125;
constexpr std::array<int, 5> kRows{142, 159, 176, 193, 210};

// The flag `second` says whether this was the side's own second innings, not the second of the
// match. In the fourth innings the third is written with it set.
void AddScored(ScreenDrawList& list, int y, int side, const InningData& innings, bool second,
               const char* inn) {
    const char* name = TeamName(side);
    if (innings.declared != 0) {
        list.Text(kTextX, y, kHeadingFont,
                  second ? "%s scored %u/%u and declared their 2nd %s"
                         : "%s scored %u/%u and declared their 1st %s",
                  name, innings.totalRuns, innings.wicketsDown, inn);
    } else {
        list.Text(kTextX, y, kHeadingFont,
                  second ? "%s scored %u/%u in their 2nd %s" : "%s scored %u/%u in their 1st %s", name,
                  innings.totalRuns, innings.wicketsDown, inn);
    }
}

// The lead is signed from the named side's view. The trailing branch negates it, so -70 reads
// "trail by 70 Runs."
void AddLead(ScreenDrawList& list, int y, int side, std::int32_t lead) {
    if (lead > 0) {
        list.Text(kTextX, y, kHeadingFont, "%s lead by %d Runs.", TeamName(side), lead);
    } else {
        list.Text(kTextX, y, kHeadingFont, "%s trail by %d Runs.", TeamName(side), -lead);
    }
}

}  // namespace

// Composes in small coordinates for both layouts. With `large` set, the caller has to run
// ScaleToLargeLayout on the finished list, as RenderLunchSummeryIpad does.
void ComposeSessionSummary(const MatchStatistics& stats, const ButtonPressBlock& button,
                           std::int32_t matchState, ScreenDrawList& list, bool large, bool continuePressed) {
    // The large layout writes the innings out: "Inning." for one in progress, "Innings." otherwise.
    const char* inn = large ? "Innings." : "Inn.";
    const char* inning = large ? "Inning." : "Inn.";
    const char* innings = large ? "Innings." : "Inn.";
    AddCommonBackground(list);
    AddTitleBanner(list, kBanner, large);
    if (large) {
        // The large heading is centred on the banner at its large place, so it is marked as placed
        // and the later scaling leaves it there. The lines added after the mark are still to be
        // scaled.
        const std::size_t first = list.size();
        list.CentredText(BannerCentreX(kBanner, true), ToLargeY(kTitle.y), kHeadingFont, "Session Summary");
        list.MarkPlacedFrom(first);
    } else {
        list.Text(kTitle.x, kTitle.y, kHeadingFont, "Session Summary");
    }
    const ICommonModuleDataBase* data = stats.commonData;
    // Plain views of innings that the statistics go on owning; they are good for this call only.
    const InningData* i1 = stats.innings1.get();
    const InningData* i2 = stats.innings2.get();
    const InningData* i3 = stats.innings3.get();
    const InningData* i4 = stats.innings4.get();
    // All four innings must exist, even those not yet begun, because the totals below are taken
    // from each of them. Otherwise the card is only its heading and Continue, so the player can
    // still move on.
    if (data == nullptr || i1 == nullptr || i2 == nullptr || i3 == nullptr || i4 == nullptr) {
        AddSummaryContinue(list, button, large, continuePressed);
        return;
    }
    list.Text(kCurrentLabel.x, kCurrentLabel.y, kBodyFont, "Current Match");
    list.Text(kColonX, kCurrentLabel.y, kBodyFont, ":");
    list.Text(kSummaryLabel.x, kSummaryLabel.y, kBodyFont, "Match Summary");
    list.Text(kColonX, kSummaryLabel.y, kBodyFont, ":");
    AddTestVenue(list, *data, kTextX, kVenueY, kHeadingFont);
    const std::int32_t day = stats.testMatchStats.currentDay;
    // A state outside the four known ones simply gets no break line.
    if (matchState == kLunchSummary) {
        list.Text(kTextX, kBreakY, kHeadingFont, "Day %d: At Lunch break.", day);
    } else if (matchState == kTeaSummary) {
        list.Text(kTextX, kBreakY, kHeadingFont, "Day %d: At Tea break.", day);
    } else if (matchState == kDayOverWalkOff || matchState == kDayOverSummary) {
        // The day count has already moved on to the next morning.
        list.Text(kTextX, kBreakY, kHeadingFont, "End of Day %d - Summary", day - 1);
    }
    const int p = data->battingTeam;
    const int q = data->bowlingTeam;
    // The line is left out when no innings answers to the current number.
    if (const InningData* now = InningsNumber(stats, stats.currentInning)) {
        list.Text(kTextX, kBattingY, kHeadingFont, "%s are currently batting, %u/%u.", TeamName(p),
                  now->totalRuns, now->wicketsDown);
    }
    // Kept as signed numbers so that the differences below can fall under zero when a side trails.
    const std::int32_t t1 = TotalOf(i1);
    const std::int32_t t2 = TotalOf(i2);
    const std::int32_t t3 = TotalOf(i3);
    const std::int32_t t4 = TotalOf(i4);
    // The cases take the sides to bat in turn. The side batting now, p, therefore also had the
    // innings two before, and q had the one just before: in the third innings, innings 1 is p's
    // and innings 2 is q's.
    switch (stats.currentInning) {
        case 1:
            list.Text(kTextX, kRows[0], kHeadingFont, "%s are at %u/%u in their 1st %s", TeamName(p),
                      i1->totalRuns, i1->wicketsDown, inning);
            break;
        case 2:
            AddScored(list, kRows[1], q, *i1, false, inn);
            list.Text(kTextX, kRows[2], kHeadingFont, "%s are %u/%u in their 1st %s", TeamName(p),
                      i2->totalRuns, i2->wicketsDown, inning);
            // With 250 in the first innings and 180 so far in the second, 180 - 250 = -70 and p
            // trails by 70.
            AddLead(list, kRows[3], p, t2 - t1);
            break;
        case 3:
            AddScored(list, kRows[1], p, *i1, false, inn);
            AddScored(list, kRows[2], q, *i2, false, inn);
            list.Text(kTextX, kRows[3], kHeadingFont, "%s are %u/%u in their 2nd %s", TeamName(p),
                      i3->totalRuns, i3->wicketsDown, innings);
            // Both of p's innings count against q's one: 250 + 120 - 300 is a lead of 70.
            AddLead(list, kRows[4], p, t1 + t3 - t2);
            break;
        case 4:
            AddScored(list, kRows[1], q, *i1, false, inn);
            AddScored(list, kRows[2], p, *i2, false, inn);
            AddScored(list, kRows[3], q, *i3, true, inn);
            // The last line is written for the user's side. Batting last, it is told the runs it
            // needs; otherwise it is the bowling side q and is told the wickets.
            if (p == data->userTeam) {
                // The 1 is there because level scores do not win. With 250 and 200 against 220 and
                // 100 so far, 250 + 200 + 1 - 220 - 100 leaves 131 runs. The absolute value keeps
                // the figure from going negative once the target is passed.
                list.Text(kTextX, kRows[4], kHeadingFont, "%s needs %d Runs to win.", TeamName(p),
                          std::abs(t1 + t3 + 1 - t2 - t4));
            } else {
                // Both counts are made signed before subtracting. With six of ten wickets down,
                // four are needed.
                list.Text(kTextX, kRows[4], kHeadingFont, "%s needs %d Wickets to win.", TeamName(q),
                          static_cast<std::int32_t>(kWicketsPerInnings) -
                              static_cast<std::int32_t>(i4->wicketsDown));
            }
            break;
        default:
            break;
    }
    AddSummaryContinue(list, button, large, continuePressed);
}

void RenderLunchSummeryIphone(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                              std::int32_t matchState) {
    // Done before composing, so the button is drawn with this frame's pulse.
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeSessionSummary(stats, services.Button(), matchState, list);
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

void RenderLunchSummeryIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                            std::int32_t matchState) {
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    // The Continue byte is read here, before it is cleared below; clearing it first would hide the
    // press from the card.
    ComposeSessionSummary(stats, services.Button(), matchState, list, true, state.continuePressed != 0);
    // Runs once the list is complete, so all the steps are carried across except the heading
    // already marked as placed.
    ScaleToLargeLayout(list);
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

namespace {

// The large layout's two further cards, in its own coordinates.
constexpr PixelPoint kEndOfTestResult{107, 616};
constexpr PixelPoint kLargeCardContinue{837, 626};

// Call this on an empty list, before anything else is added. Scaling here touches the background
// alone, and text added afterwards in large coordinates keeps its place without being marked.
void AddLargeCardBackground(ScreenDrawList& list) {
    AddCommonBackground(list);
    ScaleToLargeLayout(list);
}

}  // namespace

void ComposeEndTestMatchCard(const MatchStatistics& stats, ScreenDrawList& list) {
    AddLargeCardBackground(list);
    // The common summary parts of a Test that come between draw nothing.
    if (stats.userMatchTotal > stats.oppMatchTotal) {
        list.Text(kEndOfTestResult.x, kEndOfTestResult.y, kBodyFont, "User Won.");
    } else if (stats.userMatchTotal < stats.oppMatchTotal) {
        list.Text(kEndOfTestResult.x, kEndOfTestResult.y, kBodyFont, "Opp Won.");
    } else {
        // A draw is the case left when the two totals are equal, and it is written in a different
        // font from the two wins.
        list.Text(kEndOfTestResult.x, kEndOfTestResult.y, kSecondBodyFont, "Match Draw.");
    }
    list.Text(kLargeCardContinue.x, kLargeCardContinue.y, kBodyFont, "Continue");
}

// Needs no statistics, since the card is only a background and the Continue label.
void ComposeTeaBreakCard(ScreenDrawList& list) {
    AddLargeCardBackground(list);
    list.Text(kLargeCardContinue.x, kLargeCardContinue.y, kBodyFont, "Continue");
}

void RenderEndTestMatchSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    ScreenDrawList list;
    ComposeEndTestMatchCard(stats, list);
    // Cleared each frame, so a press made on this card is not carried over to the next screen.
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

void RenderTeaBreakSummery(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    ScreenDrawList list;
    ComposeTeaBreakCard(list);
    // As on the end-of-Test card, the byte is cleared although the card itself does not show the
    // press.
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}
