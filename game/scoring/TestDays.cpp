// A Test match's days, sessions and clock.

#include <array>
#include <cstdio>

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

constexpr std::int32_t kClockSteps = 7;
// The clock of each step of a session as hours x 100 + minutes on a twelve-hour dial.
constexpr std::array<std::array<std::int32_t, kClockSteps>, kSessionsPerDay> kSessionClock{{
    {1100, 1120, 1140, 1200, 1220, 1240, 100},
    {140, 200, 220, 240, 300, 320, 340},
    {400, 420, 440, 500, 520, 540, 600},
}};
// The morning's first three steps are before noon.
constexpr std::int32_t kLastMorningStep = 2;
constexpr std::int32_t kFollowOnMargin = 200;

}  // namespace

void MatchStatistics::InitialiseTestMatchData() {
    if (!IsTest() || currentSession != 1) {
        return;
    }
    lunchBreak = 0;
    teaBreak = 0;
    dayOver = 0;
    matchOver = 0;
    oversInSession.fill(0);
    oversBowled = 0;
    remainingOversToday = OversSetting();
    if (const std::int32_t sessionOvers = OversPerSession(OversSetting()); sessionOvers != 0) {
        oversPerSession = sessionOvers;
    }
}

void MatchStatistics::CalculateRemaingOver() {
    if (!IsTest()) {
        return;
    }
    const std::int32_t perDay = OversSetting();
    if (currentInning == 1) {
        remainingOversToday = perDay - oversBowled;
        return;
    }
    if (remainingOversToday == oversBowled + 1 - perDay || remainingOversToday == 1) {
        remainingOversToday = 0;
    } else {
        remainingOversToday = perDay - oversBowled;
    }
}

void MatchStatistics::Check_For_Break_Day_Over() {
    if (!IsTest()) {
        return;
    }
    const auto endDay = [this] {
        ++testMatchStats.currentDay;
        dayOver = 1;
        lunchBreak = 0;
        teaBreak = 0;
        matchOver = 0;
        // The last day's close is the end of the match; the day count stays on the last day.
        if (testMatchStats.currentDay > testMatchStats.numberOfDays) {
            dayOver = 0;
            matchOver = 1;
            testMatchStats.currentDay = testMatchStats.numberOfDays;
        }
    };
    const std::int32_t s = oversPerSession;
    // In the order of the day: out of overs, lunch, tea, then the close after the third session.
    if (remainingOversToday == 0) {  // NOLINT(bugprone-branch-clone)
        endDay();
    } else if (s != 0 && oversBowled == s) {
        lunchBreak = 1;
        teaBreak = 0;
        dayOver = 0;
        matchOver = 0;
    } else if (s != 0 && oversBowled == 2 * s) {
        teaBreak = 1;
        lunchBreak = 0;
        dayOver = 0;
        matchOver = 0;
    } else if (s != 0 && oversBowled == 3 * s) {
        endDay();
    }
}

const char* MatchStatistics::GetExactTime() {
    if (currentSession < 1 || currentSession > kSessionsPerDay) {
        return timeText.data();
    }
    const std::int32_t s = OversPerSession(OversSetting());
    const auto session = static_cast<std::size_t>(currentSession - 1);
    const std::int32_t balls = oversInSession[session] * kBallsPerOver + ballsBowled;
    for (std::int32_t step = 0; step < kClockSteps; ++step) {
        if (step * s != balls) {
            continue;
        }
        const std::int32_t clock = kSessionClock[session][static_cast<std::size_t>(step)];
        const bool morning = currentSession == 1 && step <= kLastMorningStep;
        std::snprintf(timeText.data(), timeText.size(), "%d.%02d %s", clock / 100, clock % 100,
                      morning ? "am" : "pm");
        break;
    }
    return timeText.data();
}

bool MatchStatistics::CheckForFollowOn() const {
    const bool userFirst =
        commonData != nullptr && commonData->game != nullptr && commonData->game->userBattedFirst != 0;
    if (userFirst) {
        return oppRuns < userRuns - kFollowOnMargin;
    }
    return userRuns < oppRuns - kFollowOnMargin;
}
