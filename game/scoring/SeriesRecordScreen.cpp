// The record of the whole Test series, shown after the summary of its fifth Test.

#include <cstdlib>

#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

// Where the series record's parts go in one layout.
struct SeriesLayout {
    // Both constants below are filled by position, so the order of these fields has to match
    // theirs.
    bool large{};
    int labelX{};
    int colonX{};
    int resultX{};
    int notPlayedX{};
    int firstRowY{};
    int rowPitch{};
    int notPlayedDrop{};  // "----" sits a little lower than a result on the small screen.
    int greetingY{};
    int congratulationsX{};
    int tryAgainX{};
    PixelPoint seriesLine;
    PixelPoint continueLabel;
    // Read in the large layout only; the small one draws no button face here and leaves this
    // empty.
    PixelPoint continueFace;
};
// Rows run 20 apart from y 70, so the fifth stands at 150, clear of the greeting at 175.
constexpr SeriesLayout kSmallSeries{false, 110, 190, 205, 205,        70,         20,
                                    6,     175, 195, 202, {160, 228}, {376, 256}, {}};
// Final large-screen places: this screen is not passed through ScaleToLargeLayout. The fifth row
// is at 190 + 35 * 4 = 330, above the greeting at 368.
constexpr SeriesLayout kLargeSeries{true, 135, 215, 250, 230,        190,        35,
                                    0,    368, 418, 438, {360, 500}, {833, 641}, {783, 641}};

}  // namespace

// The record is taken by non-const reference because the margins in it may be rewritten while
// drawing; a caller that needs the signed margins has to read them beforehand.
void ComposeEntireSeriesData(TestSeriesRecord& record, std::int32_t userTeam, bool largeLayout,
                             ScreenDrawList& list) {
    const SeriesLayout& l = largeLayout ? kLargeSeries : kSmallSeries;
    if (l.large) {
        list.Blit(ScreenImage::kBackground, 0, 0, SpriteRect{0, 0, 1024, 768}, 1024, 769);
        list.Blit(ScreenImage::kOverlay, 43, 111, SpriteRect{0, 0, 1024, 630}, 1024, 630);
    } else {
        AddCommonBackground(list);
    }
    for (int k = 0; k < kSeriesTests; ++k) {
        const int y = l.firstRowY + l.rowPitch * k;
        list.Text(l.labelX, y, kBodyFont, "Test %d", k + 1);
        list.Text(l.colonX, y, kBodyFont, ":");
    }
    for (int k = 0; k < kSeriesTests; ++k) {
        const int y = l.firstRowY + l.rowPitch * k;
        SeriesTestResult& test = record.results[static_cast<std::size_t>(k)];
        // Has to be tested before the outcomes below, since the last branch takes any value other
        // than 0 and 1 as an Australian win.
        if (test.outcome == SeriesTestResult::kTestNotPlayed) {
            list.Text(l.notPlayedX, y + l.notPlayedDrop, kColumnFont, "----");
            continue;
        }
        // A margin of -45 is stored back as 45, so the text never shows a minus sign. Later frames
        // find it positive and leave it alone. The cast is needed because negation widens the
        // 16-bit value to int.
        if (test.margin < 0) {
            test.margin = static_cast<std::int16_t>(-test.margin);
        }
        const bool wickets = test.wonByWickets != 0;
        if (test.outcome == 0) {
            list.Text(l.resultX, y, kColumnFont, "Match Draw.");
        } else if (test.outcome == 1) {
            list.Text(l.resultX, y, kColumnFont,
                      wickets ? "England won by %d Wickets." : "England won by %d Runs.", test.margin);
        } else {
            list.Text(l.resultX, y, kColumnFont,
                      wickets ? "Australia won by %d Wickets." : "Australia won by %d Runs.", test.margin);
        }
    }
    const std::int32_t a = record.australiaWins;
    const std::int32_t e = record.englandWins;
    // Any team other than England is treated as the Australian side.
    const bool userEngland = userTeam == kTeamEngland;
    // The lead must be strict, so a series level at 2 - 2 gets "Try Again!" whichever side the
    // user has.
    const bool userAhead = userEngland ? e > a : a > e;
    if (userAhead) {
        list.Text(l.congratulationsX, l.greetingY, kColumnFont, "Congratulations!");
    } else {
        list.Text(l.tryAgainX, l.greetingY, kColumnFont, "Try Again!");
    }
    // The winner's count is put first: England 3 and Australia 1 reads "3 - 1", and the reverse
    // result also reads "3 - 1" under Australia's name.
    if (e == a) {
        list.Text(l.seriesLine.x, l.seriesLine.y, kColumnFont, "Series level by %d - %d.", a, e);
    } else if (e > a) {
        // From here on Australia is ahead. The wording is "won", except on the small layout when
        // the user's side is not England, where it is "lead".
        list.Text(l.seriesLine.x, l.seriesLine.y, kColumnFont, "England won the series by %d - %d.", e, a);
    } else if (userEngland || l.large) {
        list.Text(l.seriesLine.x, l.seriesLine.y, kColumnFont, "Australia won the series by %d - %d.", a, e);
    } else {
        list.Text(l.seriesLine.x, l.seriesLine.y, kColumnFont, "Australia lead the series by %d - %d.", a, e);
    }
    if (l.large) {
        const SpriteRect& face = hud_sprites::large::kContinueButtonSeries;
        // Drawn before the label so that "Continue" lies on top of the face.
        list.Blit(ScreenImage::kButtonSheet, l.continueFace.x, l.continueFace.y, face, face.width,
                  face.height);
    }
    list.Text(l.continueLabel.x, l.continueLabel.y, kBodyFont, "Continue");
}

namespace {
void RenderEntireSeries(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                        bool large) {
    ICommonModuleDataBase* data = stats.commonData;
    // Without match data nothing is painted, and a pending Continue stays set.
    if (data == nullptr) {
        return;
    }
    ScreenDrawList list;
    // Passes the match's own record, so the margins made positive there stay so after the frame.
    ComposeEntireSeriesData(data->testSeriesRecord, data->userTeam, large, list);
    // The press is used up here, so powerPlayMode is cleared once per press. The series screen is
    // still painted in that frame.
    if (state.continuePressed != 0) {
        state.continuePressed = 0;
        data->powerPlayMode = 0;
    }
    PaintScreen(list, stats, services);
}
}  // namespace

void RenderEntireSeriesDataIphone(MatchStatistics& stats, ScreenServices& services,
                                  SummaryScreenState& state) {
    RenderEntireSeries(stats, services, state, false);
}

void RenderEntireSeriesDataIpad(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state) {
    RenderEntireSeries(stats, services, state, true);
}
