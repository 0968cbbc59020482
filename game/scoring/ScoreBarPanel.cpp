/*
 * Decides what the score bar's sliding panel shows and when, and works out the lead and target
 * figures printed on it. The panel's state lives in MatchStatistics: a set `scoreChanged` slides
 * it open, `barInfoShown` keeps its text up for a number of frames, and `barClosing` lets it slide
 * shut. AdvanceScorePanel moves this on by one step per call, so its speed follows the frame rate.
 */
#include "game/scoring/ScoreBarPanel.h"

#include <algorithm>
#include <memory>

#include "game/scoring/MatchStatistics.h"

namespace {

// An innings without a record counts as 0 runs.
std::int32_t Total(const std::unique_ptr<InningData>& innings) {
    return innings != nullptr ? static_cast<std::int32_t>(innings->totalRuns) : 0;
}

}  // namespace

// Outside Tests only the second innings has content. In a Test the ball of the over picks it: in
// innings 4, ball 0 gives the target, ball 3 the status, and the rest the day.
PanelContent ScorePanelContent(bool test, std::int32_t inning, std::int32_t ballsBowled) {
    if (!test) {
        return inning == 2 ? PanelContent::kTarget : PanelContent::kNothing;
    }
    switch (inning) {
        case 2:
            return ballsBowled == 2   ? PanelContent::kStatus
                   : ballsBowled == 4 ? PanelContent::kStatusShifted
                                      : PanelContent::kDay;
        case 3:
            return ballsBowled == 3 ? PanelContent::kStatus : PanelContent::kDay;
        case 4:
            return ballsBowled == 0   ? PanelContent::kFourthTarget
                   : ballsBowled == 3 ? PanelContent::kStatus
                                      : PanelContent::kDay;
        default:
            return PanelContent::kDay;
    }
}

// `opening` is taken before the flag can be cleared, so the step that finishes the opening still
// returns early and the shown frames are counted from the next call. In quick mode outside the
// second innings the change is simply dropped.
void AdvanceScorePanel(MatchStatistics& stats, bool quickMode) {
    const bool opening = stats.scoreChanged != 0;
    if (quickMode && stats.currentInning != 2) {
        stats.scoreChanged = 0;
    } else if (stats.scoreChanged != 0) {
        stats.barSlide += kPanelSlideStep;
        if (stats.barSlide > kPanelOpen) {
            stats.scoreChanged = 0;
            stats.barInfoFrames = 0;
            stats.barInfoShown = 1;
            stats.barSlide = kPanelOpen;
        }
    }
    if (opening) {
        return;
    }
    if (stats.barInfoShown != 0 && ++stats.barInfoFrames > kPanelShownFrames) {
        stats.barInfoShown = 0;
        stats.barClosing = 1;
    }
    // `barClosing` stays set afterwards; `barInfoShown` is what holds the panel open when it is
    // raised again.
    if (stats.barClosing != 0 && stats.barInfoShown == 0 && stats.barSlide > kPanelShut) {
        stats.barSlide = std::max(stats.barSlide - kPanelSlideStep, kPanelShut);
    }
}

// With 200 and 80 against 250 in the third innings, 280 - 250 gives a lead of 30. Level scores
// count as a lead of 0.
std::optional<TestStatus> CurrentStatus(const MatchStatistics& stats) {
    const std::int32_t first = Total(stats.innings1);
    const std::int32_t second = Total(stats.innings2);
    const std::int32_t third = Total(stats.innings3);
    const std::int32_t fourth = Total(stats.innings4);
    // The sides bat in turn, so the third innings is the first side's and the fourth the other's,
    // whoever fields: in pass and play the user's side is set fielding at every change.
    std::int32_t shown = 0;
    std::int32_t other = 0;
    switch (stats.currentInning) {
        case 2:
            shown = second;
            other = first;
            break;
        case 3:
            shown = first + third;
            other = second;
            break;
        case 4:
            shown = second + fourth;
            other = first + third;
            break;
        default:
            return std::nullopt;
    }
    if (shown < other) {
        return TestStatus{false, other - shown};
    }
    return TestStatus{true, shown - other};
}

// With 200 and 180 against 250, the side batting last needs 200 + 180 + 1 - 250 = 131.
std::optional<std::int32_t> FourthInningsTarget(const MatchStatistics& stats) {
    if (stats.currentInning != 4) {
        return std::nullopt;
    }
    return Total(stats.innings1) + Total(stats.innings3) + 1 - Total(stats.innings2);
}
