// The large layout's power-play points summary, drawn by the large Test innings-over screen.

#include <cstdio>

#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

constexpr int kLargeWidth = 1024;
constexpr int kLargeHeight = 768;
// Integer division drops the fraction, so LargeX(13) is 133 and LargeY(15) is 115.
constexpr int LargeX(int percent) { return kLargeWidth * percent / 100; }
constexpr int LargeY(int percent) { return kLargeHeight * percent / 100; }
// How far a sign of the separator stands before the number it leads.
constexpr int kSignGap = 20;

// Box colours and alphas are given on a scale where 65536 is one, so the pulse peaks at 50000,
// roughly three quarters.
constexpr std::int32_t kOne = 65536;
constexpr std::int32_t kPulseStep = 10000;
constexpr std::int32_t kPulseTop = 50000;
// These are compared with `pointsTimer`, which adds up frame milliseconds, and must rise in this
// order for the groups to appear one after the other.
constexpr int kFirstReveal = 350;
constexpr int kSecondReveal = 1400;
constexpr int kTotalReveal = 2800;

struct Row {
    int percent;
    const char* label;
    int each;  // 0 for a sum row.
};
// The order is tied to the `counts` array in ComposePointsSummaryLarge, and the reveal test there
// splits the rows by index: 0 to 7 earned, 8 to 10 deducted, 11 the total. A row added or moved
// here needs both changed with it.
constexpr Row kRows[] = {
    {15, "Number of 7's", 2000}, {20, "Number of 6's", 1000},          {25, "Number of 5's", 1500},
    {30, "Number of 4's", 600},  {35, "Number of 3's", 300},           {40, "Number of 2's", 200},
    {45, "Number of 1's", 100},  {50, "       Points Earned = ", 0},   {60, "Number of 0's", -200},
    {65, "Number of wkt", -500}, {70, "       Points Deducted = ", 0}, {80, "       Total Score = ", 0},
};

// Moves the alpha one step per call, whatever the frame time. Rising from 0 it takes five steps to
// 50000; the next call only turns the direction, so the peak lasts two frames. At 0 the turn goes
// straight to 10000. With neither flag set the alpha stays put.
void StepPulse(SummaryScreenState& state) {
    if (state.pulseRising != 0) {
        if (state.pulseAlpha <= kPulseTop - 1) {
            state.pulseAlpha += kPulseStep;
        } else {
            state.pulseRising = 0;
            state.pulseFalling = 1;
            state.pulseAlpha = kPulseTop;
        }
    } else if (state.pulseFalling != 0) {
        if (state.pulseAlpha > 0) {
            state.pulseAlpha -= kPulseStep;
        } else {
            state.pulseAlpha = kPulseStep;
            state.pulseFalling = 0;
            state.pulseRising = 1;
        }
    }
}

}  // namespace

// Adds nothing and leaves `state` alone without common data or a first innings. Otherwise it
// changes `state` as well as the list: the pulse moves on every call, so one call per drawn frame
// is expected.
void ComposePointsSummaryLarge(const MatchStatistics& stats, SummaryScreenState& state,
                               ScreenDrawList& list) {
    const ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr || stats.innings1 == nullptr) {
        return;
    }
    const PointsTally t = TallyPoints(*stats.innings1);
    if (state.pointsTimer > kFirstReveal) {
        list.Box(52, 127, 972, 437, {0, kOne, 0, 10000});
        list.Box(52, 127, 972, 437, {0, kOne, 0, 25000});
    }
    if (state.pointsTimer > kSecondReveal) {
        list.Box(52, 469, 972, 589, {kOne, 0, 0, 10000});
        list.Box(52, 469, 972, 589, {kOne, 0, 0, 30000});
    }
    // Stepped before the total's box is due, so the pulse is already running when the box appears.
    StepPulse(state);
    if (state.pointsTimer > kTotalReveal) {
        list.Box(52, 623, 972, 663, {0, 0, 0, state.pulseAlpha});
    }
    // One entry per row of `kRows`, in the same order; the sum rows take their figures from the
    // tally and are not added up here.
    const std::int32_t counts[] = {t.sevens, t.sixes,  t.fives, t.fours,   t.threes,   t.twos,
                                   t.ones,   t.earned, t.zeros, t.wickets, t.deducted, t.total};
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const Row& row = kRows[r];
        const bool shown = r < 8    ? state.pointsTimer >= kFirstReveal
                           : r < 11 ? state.pointsTimer > kSecondReveal
                                    : state.pointsTimer > kTotalReveal;
        if (!shown) {
            continue;
        }
        const int y = LargeY(row.percent);
        if (row.each == 0) {
            list.Text(LargeX(13), y, kBodyFont, "%s%d", row.label, counts[r]);
        } else {
            list.Text(LargeX(13), y, kBodyFont, "%s", row.label);
            // As on the small screen the separator's signs stand on their own: this font's blanks are
            // narrower than a figure, and the one text would put "*" and "=" before the count.
            list.Text(LargeX(43), y, kBodyFont, "=");
            // The sign goes 20 pixels left of its number: LargeX(57) is 583, so "*" stands at 563
            // and the points for each at 583.
            list.Text(LargeX(57) - kSignGap, y, kBodyFont, "*");
            list.Text(LargeX(74) - kSignGap, y, kBodyFont, "=");
            list.Text(LargeX(47), y, kBodyFont, "%d", counts[r]);
            list.Text(LargeX(57), y, kBodyFont, "%d", row.each);
            // Deductions carry their minus in `each`: four wickets give 4 * -500 = -2000.
            list.Text(LargeX(74), y, kBodyFont, "%d", counts[r] * row.each);
        }
        // The total reaches `state` only once its row is on show, after 2800 ms; until then
        // `pointsTotal` keeps its earlier value.
        if (r == 11) {
            state.pointsTotal = t.total;
        }
    }
    std::array<char, 24> score{};
    std::array<char, 24> overs{};
    // The innings' own score: the target is one run more.
    std::snprintf(score.data(), score.size(), "%u/%u", stats.innings1->totalRuns,
                  stats.innings1->wicketsDown);
    std::snprintf(overs.data(), overs.size(), " (%d Overs)", data->overs);
    list.Text(491, 45, kSecondBodyFont, "%s %s", score.data(), overs.data());
    list.Text(825, 616, kBodyFont, "Continue");
    list.Text(50, 45, kSecondBodyFont, "SCORE SUMMARY");
}

// The timer advances before composing, so this frame's time already counts towards the reveals.
// Clearing `powerPlayMode`, on a pending switch or on Continue, also returns the score bar to its
// ordinary lines, since ComposeScoreBar tests the same field.
void RenderScoreLoopInningOver(MatchStatistics& stats, ScreenServices& services, SummaryScreenState& state,
                               bool switchPending) {
    ICommonModuleDataBase* data = stats.commonData;
    if (data == nullptr) {
        return;
    }
    if (switchPending) {
        data->powerPlayMode = 0;
    }
    state.pointsTimer += FrameMs(data);
    ScreenDrawList list;
    ComposePointsSummaryLarge(stats, state, list);
    // The press is consumed here, so one press acts once.
    if (state.continuePressed != 0) {
        state.continuePressed = 0;
        data->powerPlayMode = 0;
    }
    PaintScreen(list, stats, services);
}
