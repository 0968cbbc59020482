// The record of the whole Test series, shown after the summary of its fifth Test.

#include <cstdlib>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"

namespace {

constexpr int kLabelX = 110;
constexpr int kColonX = 190;
constexpr int kResultX = 205;
constexpr int kFirstRowY = 70;
constexpr int kRowPitch = 20;
constexpr int kNotPlayedDrop = 6;  // "----" sits a little lower than a result.
constexpr int kGreetingY = 175;
constexpr int kCongratulationsX = 195;
constexpr int kTryAgainX = 202;
constexpr PixelPoint kSeriesLine{160, 228};
constexpr PixelPoint kContinue{376, 256};

}  // namespace

void ComposeEntireSeriesData(TestSeriesRecord& record, std::int32_t userTeam, ScreenDrawList& list) {
    AddCommonBackground(list);
    for (int k = 0; k < kSeriesTests; ++k) {
        const int y = kFirstRowY + kRowPitch * k;
        list.Text(kLabelX, y, kBodyFont, "Test %d", k + 1);
        list.Text(kColonX, y, kBodyFont, ":");
    }
    for (int k = 0; k < kSeriesTests; ++k) {
        const int y = kFirstRowY + kRowPitch * k;
        SeriesTestResult& test = record.results[static_cast<std::size_t>(k)];
        if (test.outcome == SeriesTestResult::kTestNotPlayed) {
            list.Text(kResultX, y + kNotPlayedDrop, kColumnFont, "----");
            continue;
        }
        if (test.margin < 0) {
            test.margin = static_cast<std::int16_t>(-test.margin);
        }
        const bool wickets = test.wonByWickets != 0;
        if (test.outcome == 0) {
            list.Text(kResultX, y, kColumnFont, "Match Draw.");
        } else if (test.outcome == 1) {
            list.Text(kResultX, y, kColumnFont,
                      wickets ? "England won by %d Wickets." : "England won by %d Runs.", test.margin);
        } else {
            list.Text(kResultX, y, kColumnFont,
                      wickets ? "Australia won by %d Wickets." : "Australia won by %d Runs.", test.margin);
        }
    }
    const std::int32_t a = record.australiaWins;
    const std::int32_t e = record.englandWins;
    const bool userEngland = userTeam == kTeamEngland;
    const bool userAhead = userEngland ? e > a : a > e;
    if (userAhead) {
        list.Text(kCongratulationsX, kGreetingY, kColumnFont, "Congratulations!");
    } else {
        list.Text(kTryAgainX, kGreetingY, kColumnFont, "Try Again!");
    }
    if (e == a) {
        list.Text(kSeriesLine.x, kSeriesLine.y, kColumnFont, "Series level by %d - %d.", a, e);
    } else if (e > a) {
        list.Text(kSeriesLine.x, kSeriesLine.y, kColumnFont, "England won the series by %d - %d.", e, a);
    } else if (userEngland) {
        list.Text(kSeriesLine.x, kSeriesLine.y, kColumnFont, "Australia won the series by %d - %d.", a, e);
    } else {
        list.Text(kSeriesLine.x, kSeriesLine.y, kColumnFont, "Australia lead the series by %d - %d.", a, e);
    }
    list.Text(kContinue.x, kContinue.y, kBodyFont, "Continue");
}

void RenderEntireSeriesDataIphone(MatchStatistics& stats, ScreenServices& services,
                                  SummaryScreenState& state) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    ScreenDrawList list;
    ComposeEntireSeriesData(data->testSeriesRecord, data->userTeam, list);
    if (state.continuePressed != 0) {
        state.continuePressed = 0;
        data->powerPlayMode = 0;
    }
    PaintScreen(list, stats, services);
}
