// The limited-overs result screen.

#include "game/scoring/ResultScreen.h"

#include <cstdlib>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

// Positions are in small-layout pixels, except `kLargeVs`, which is added after scaling and is
// therefore in large ones.
constexpr PixelPoint kFirstFlag{22, 4};
constexpr PixelPoint kSecondFlag{419, 4};
constexpr PixelPoint kFirstBanner{62, 4};
constexpr PixelPoint kSecondBanner{282, 4};
constexpr PixelPoint kFirstName{128, 16};
constexpr PixelPoint kSecondName{348, 17};
constexpr PixelPoint kFormat{54, 61};
constexpr PixelPoint kFirstScore{54, 86};
constexpr PixelPoint kSecondScore{53, 170};
constexpr std::array<int, 3> kFirstRows{105, 125, 145};
constexpr std::array<int, 3> kSecondRows{190, 210, 230};
constexpr int kBatsmanX = 55;
constexpr int kBatsmanRunsX = 189;
constexpr int kBowlerX = 265;
constexpr int kBowlerFiguresX = 397;
constexpr PixelPoint kResult{51, 259};
constexpr PixelPoint kTied{54, 259};
constexpr PixelPoint kLargeVs{503, 104};

// Adds three rows, batsmen on the left and bowlers on the right. The two sides are passed
// separately because the bowlers in an innings belong to the other team. The best lists hold
// indices into the innings' own stats arrays, and the same index finds the name.
void AddBest(ScreenDrawList& list, const InningData& innings, int battingSide, int bowlingSide,
             const std::array<int, 3>& rows) {
    const auto batsmen = BestBatsmen(innings);
    const auto bowlers = BestBowlers(innings);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        list.Text(kBatsmanX, rows[r], kHeadingFont, "%s   ", BatsmanName(innings, battingSide, batsmen[r]));
        list.Text(kBatsmanRunsX, rows[r], kHeadingFont, "%u", innings.batsmanStats[batsmen[r]].runs);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const BowlerStats& bowler = innings.bowlerStats[bowlers[r]];
        list.Text(kBowlerX, rows[r], kHeadingFont, "%s   ", BowlerName(bowlingSide, bowlers[r]));
        // Figures read runs first: 24 conceded for 3 wickets prints "24/3".
        list.Text(kBowlerFiguresX, rows[r], kHeadingFont, "%u/%u", bowler.runsConceded, bowler.wickets);
    }
}

}  // namespace

void ComposeWinLoseScreen(const MatchStatistics& stats, const ButtonPressBlock& button, bool userSideBowls,
                          SummaryScreenState& state, ScreenDrawList& list, bool large) {
    // Added before the check below, so the screen still has its background when the records are
    // absent.
    AddCommonBackground(list);
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.innings1 == nullptr || stats.innings2 == nullptr) {
        return;
    }
    const InningData& first = *stats.innings1;
    const InningData& second = *stats.innings2;
    // The side batting now chased; the side bowling now batted first.
    const int chasers = data->battingTeam;
    const int setters = data->bowlingTeam;

    list.Flag(kFirstFlag.x, kFirstFlag.y, setters, kReducedFlag);
    AddTitleBanner(list, kFirstBanner, large);
    list.Flag(kSecondFlag.x, kSecondFlag.y, chasers, kReducedFlag);
    AddTitleBanner(list, kSecondBanner, large);
    // The large names are worked out in large pixels already. Marking them from `firstStep` on
    // sets them apart from the steps that ScaleToLargeLayout still has to convert; a step added
    // between the two would be marked as well.
    if (large) {
        // The names are centred on the large banners.
        const std::size_t firstStep = list.size();
        list.CentredText(BannerCentreX(kFirstBanner, true), ToLargeY(kFirstName.y), kHeadingFont, "%s",
                         TeamName(setters));
        list.CentredText(BannerCentreX(kSecondBanner, true), ToLargeY(kSecondName.y), kHeadingFont, "%s",
                         TeamName(chasers));
        list.MarkPlacedFrom(firstStep);
    } else {
        list.CentredText(kFirstName.x, kFirstName.y, kHeadingFont, "%s", TeamName(setters));
        list.CentredText(kSecondName.x, kSecondName.y, kHeadingFont, "%s", TeamName(chasers));
    }

    list.Text(kFormat.x, kFormat.y, kHeadingFont, "%d overs match at %s", data->overs,
              VenueName(data->stadium));
    list.Text(kFirstScore.x, kFirstScore.y, kHeadingFont, "%s %u/%u of %u overs", TeamName(setters),
              first.totalRuns, first.wicketsDown, first.oversPlayed);
    AddBest(list, first, setters, chasers, kFirstRows);
    // The chase can end inside an over, so the balls of the current over follow the point: 18
    // overs and 3 balls print as "18.3".
    list.Text(kSecondScore.x, kSecondScore.y, kHeadingFont, "%s %u/%u of %u.%d overs", TeamName(chasers),
              second.totalRuns, second.wicketsDown, second.oversPlayed, stats.ballsBowled);
    // The sides swap places against the first call, as the chasers bat here and the setters bowl.
    AddBest(list, second, chasers, setters, kSecondRows);

    const bool userWon = stats.resultCode == kResultUserWon;
    const bool userLost = stats.resultCode == kResultUserLost;
    // The result code speaks for the user, so it is turned into which innings won. A user who
    // bowled and lost means the chase succeeded, and the margin is in wickets; a user who bowled
    // and won means the defence held, and it is in runs. A level result sets neither.
    const bool chaseWon = (!userSideBowls && userWon) || (userSideBowls && userLost);
    const bool defenceWon = (!userSideBowls && userLost) || (userSideBowls && userWon);
    // Reset on every call and set again only in the two branches where the user wins. The margins
    // are not reset: the one that does not apply keeps its earlier value.
    state.winKind = kNoUserWin;
    if (chaseWon) {
        // Both counts are made signed before subtracting, so the margin is worked out in signed
        // arithmetic.
        state.wicketsMargin =
            static_cast<std::int32_t>(kWicketsPerInnings) - static_cast<std::int32_t>(second.wicketsDown);
    }
    if (defenceWon) {
        // The target is one more than the setters' score, hence the extra 1: target 151 against
        // 140 made gives |151 - 1 - 140| = 10 runs.
        state.runsMargin = std::abs(stats.targetScore - 1 - static_cast<std::int32_t>(second.totalRuns));
    }
    const char* user = TeamName(userSideBowls ? setters : chasers);
    // The order matters: the two chasing cases come first, so the later `userWon` and `userLost`
    // tests can only mean a user who bowled. Any other result code adds no line.
    if (stats.resultCode == kResultLevel) {
        list.Text(kTied.x, kTied.y, kHeadingFont, "MATCH TIED.");
    } else if (userWon && !userSideBowls) {
        list.Text(kResult.x, kResult.y, kHeadingFont, "%s Won By %d Wickets", user, state.wicketsMargin);
        state.winKind = kUserWonByWickets;
    } else if (userLost && !userSideBowls) {
        list.Text(kResult.x, kResult.y, kHeadingFont, "%s Lost By %d Runs", user, state.runsMargin);
    } else if (userWon) {
        list.Text(kResult.x, kResult.y, kHeadingFont, "%s Won By %d Runs", user, state.runsMargin);
        state.winKind = kUserWonByRuns;
    } else if (userLost) {
        list.Text(kResult.x, kResult.y, kHeadingFont, "%s Lost By %d Wickets", user, state.wicketsMargin);
    }
    AddSummaryContinue(list, button, large, large && state.continuePressed != 0);
}

// The pulse advances before composing because the button is read there. The Continue byte is
// cleared only afterwards.
void RenderWinLoseScreenIphone(MatchStatistics& stats, ScreenServices& services, bool userSideBowls,
                               SummaryScreenState& state) {
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeWinLoseScreen(stats, services.Button(), userSideBowls, state, list);
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}

void RenderWinLoseScreenIpad(MatchStatistics& stats, ScreenServices& services, bool userSideBowls,
                             SummaryScreenState& state) {
    AdvancePulseOf(services, kContinueButtonId);
    ScreenDrawList list;
    ComposeWinLoseScreen(stats, services.Button(), userSideBowls, state, list, true);
    // Scaling must come after composing and before "VS", whose position is already in large pixels
    // and would otherwise be scaled too.
    ScaleToLargeLayout(list);
    list.Text(kLargeVs.x, kLargeVs.y, kHeadingFont, "VS");
    // Cleared after composing, which reads the byte to draw Continue as pressed in this layout.
    state.continuePressed = 0;
    PaintScreen(list, stats, services);
}
