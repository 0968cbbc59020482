// A Test's first day through the library's real entry points with the generated content: the match
// starts as the menus ask for it and play begins; the day's overs are then bowled straight into the
// scorecard a session at a time, so that the match's own break switch takes it to lunch, tea and the
// close of play, each with its scene and its summary, and the next morning starts. Screenshots of
// the start, middle and end of each scene and of each summary go to ORV_SCREENSHOT_DIR when it is
// set, else to the working folder.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/OutType.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/PngFile.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kFrameMs = 20;
constexpr int kOversPerDay = 9;
constexpr int kOversPerSession = 3;
/// About how long the batsmen take to walk out to the middle.
constexpr std::int32_t kWalkOutMs = 10400;
/// CHITTAGONG.
constexpr std::uint8_t kLongestVenue = 5;
/// Where a player taps Continue on the summaries, and Skip on the scenes (inside Continue's area).
constexpr ScreenPoint kContinue{420, 290};
constexpr ScreenPoint kSkip{430, 305};

class TestBreaksScreens : public DrawnMatchTest {
protected:
    [[nodiscard]] MatchStatistics& Stats() const { return *Match().matchStats; }

    /// Frames until `done` holds or `limit` frames have run; the states entered are kept in order.
    template <typename Done>
    void RunUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            rig->Frame(1);
            Note();
        }
    }
    void Note() {
        const std::int32_t state = Match().currentState;
        if (states.empty() || states.back() != state) {
            states.push_back(state);
        }
    }
    [[nodiscard]] std::string Seen() const {
        std::string seen;
        for (const std::int32_t state : states) {
            seen += std::to_string(state) + " ";
        }
        return seen;
    }

    /// Bowls the rest of the session's overs into the scorecard between two frames of
    /// play: the play page's break switch sees the session's end on the next frame.
    void BowlToEndOfSession(int sessionEndOvers) {
        MatchStatistics& stats = Stats();
        while (stats.oversBowled < sessionEndOvers) {
            // A few runs, and the strike changing on the odd ones.
            stats.UpdateDataAfterEveryBall(runs_++ % 3, OutType::kNone, false, false);
        }
    }

    /// Plays scene `state` from its first frame until it ends by itself, with screenshots at its
    /// start, middle and end; its length in ms of game time.
    std::int32_t PlayScene(std::int32_t state, const std::string& name, std::int32_t expectedMs) {
        RunUntil([&] { return Match().currentState == state; }, 400);
        EXPECT_EQ(Match().currentState, state) << "states: " << Seen();
        int frames = 0;
        const int middle = expectedMs / kFrameMs / 2;
        rig->Frame(3);
        frames += 3;
        EXPECT_TRUE(rig->Screenshot(ShotPath("test_break_" + name + "_start.png")));
        // The frame before the one that asks for the next state: a looping walk has wrapped by then.
        // Frames are kept only late in the scene, to spare the readbacks.
        const int keepFrom = expectedMs * 2 / 3 / kFrameMs;
        RgbImage before;
        bool endShot = false;
        while (Match().currentState == state && frames < 2000) {
            if (frames == middle) {
                EXPECT_TRUE(rig->Screenshot(ShotPath("test_break_" + name + "_middle.png")));
            }
            rig->Frame(1);
            ++frames;
            if (!endShot && Match().statePending != 0 && Match().requestedState != state) {
                endShot = true;
                EXPECT_TRUE(WritePng(ShotPath("test_break_" + name + "_end.png"), before));
            }
            if (frames >= keepFrom) {
                before = rig->Capture();
            }
        }
        EXPECT_TRUE(endShot) << name;
        Note();
        lengths[state] = frames * kFrameMs;
        return frames * kFrameMs;
    }

    /// The close of play's summary as it reads late in a Test between the two longest team names,
    /// with three-figure scores and a declaration, at the venue with the longest name.
    void ShootLongestSummary() {
        ICommonModuleDataBase& data = Data();
        MatchStatistics& stats = Stats();
        const auto saved =
            std::make_tuple(data.battingTeam, data.bowlingTeam, data.stadium, stats.currentInning);
        data.battingTeam = kTeamNewZealand;
        data.bowlingTeam = kTeamSouthAfrica;
        data.userTeam = kTeamSouthAfrica;
        data.stadium = kLongestVenue;
        stats.currentInning = 4;
        const std::array<std::pair<std::uint32_t, std::uint32_t>, 4> scores{
            {{456, 10}, {388, 10}, {277, 8}, {193, 7}}};
        InningData* innings[] = {stats.innings1.get(), stats.innings2.get(), stats.innings3.get(),
                                 stats.innings4.get()};
        for (std::size_t i = 0; i < scores.size(); ++i) {
            innings[i]->totalRuns = scores[i].first;
            innings[i]->wicketsDown = scores[i].second;
        }
        innings[2]->declared = 1;
        rig->Frame(2);
        EXPECT_TRUE(rig->Screenshot(ShotPath("test_break_day_summary_longest.png")));
        std::tie(data.battingTeam, data.bowlingTeam, data.stadium, stats.currentInning) = saved;
        data.userTeam = kTeamIndia;
        for (InningData* record : innings) {
            record->totalRuns = 0;
            record->wicketsDown = 0;
            record->declared = 0;
        }
        rig->Frame(2);
    }

    /// Lets scene `state` run a second, then taps `button`; whether the scene moved on to `next`
    /// within the frames that the button's pulse takes.
    bool TapThrough(std::int32_t state, std::int32_t next, ScreenPoint button) {
        RunUntil([&] { return Match().currentState == state; }, 400);
        if (Match().currentState != state) {
            ADD_FAILURE() << "no state " << state << "; states: " << Seen();
            return false;
        }
        RunUntil([] { return false; }, 1000 / kFrameMs);
        rig->Tap(button);
        RunUntil([&] { return Match().currentState != state; }, 30);
        Note();
        return Match().currentState == next;
    }

    /// Shows summary `state`, screenshots it and taps its Continue; whether it moved on to `next`.
    bool LeaveSummary(std::int32_t state, std::int32_t next, const std::string& name) {
        RunUntil([&] { return Match().currentState == state; }, 400);
        if (Match().currentState != state) {
            ADD_FAILURE() << "no summary " << state << "; states: " << Seen();
            return false;
        }
        // It waits for its Continue.
        RunUntil([] { return false; }, 100);
        EXPECT_EQ(Match().currentState, state);
        EXPECT_TRUE(rig->Screenshot(ShotPath("test_break_" + name + ".png")));
        if (state == STATE_SESSION_SUMMARY_3) {
            ShootLongestSummary();
        }
        rig->Tap(kContinue);
        RunUntil([&] { return Match().currentState != state; }, 100);
        return Match().currentState == next;
    }

    std::vector<std::int32_t> states;
    std::map<std::int32_t, std::int32_t> lengths;
    int runs_ = 0;
};

TEST_F(TestBreaksScreens, ATestDayGoesThroughLunchTeaAndTheCloseOfPlayToTheNextMorning) {
    ICommonModuleDataBase& data = Data();
    data.testMatch = 1;
    data.isLimitedOversMatch = 0;
    data.limitedOvers = 0;
    data.overs = kOversPerDay;
    data.userTeam = kTeamIndia;
    data.battingTeam = kTeamIndia;
    data.bowlingTeam = kTeamAustralia;
    rig->Frame(8);
    Current().ChangeModuleReq(kModuleMatch, 0);
    rig->Frame(2);
    ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
    Match().battingTutorialPending = 0;
    Match().bowlingTutorialPending = 0;
    rig->clock().SetFixedStep(kFrameMs);

    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 6000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    ASSERT_NE(Match().matchStats, nullptr);
    EXPECT_EQ(Stats().testMatchStats.currentDay, 1);
    EXPECT_EQ(Stats().currentSession, 1);

    // Lunch: the players walk off, the summary waits for Continue, the batsmen walk out again.
    BowlToEndOfSession(kOversPerSession);
    const std::int32_t lunchMs = PlayScene(STATE_LUNCH, "lunch", 7000);
    EXPECT_GE(lunchMs, 7000);
    EXPECT_LE(lunchMs, 7000 + 5 * kFrameMs);
    EXPECT_EQ(Stats().currentSession, 2);
    ASSERT_TRUE(LeaveSummary(STATE_SESSION_SUMMARY_1, STATE_RESUME_AFTER_LUNCH, "lunch_summary"))
        << "states: " << Seen();
    PlayScene(STATE_RESUME_AFTER_LUNCH, "after_lunch", kWalkOutMs);
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();

    // Tea round the drinks box.
    BowlToEndOfSession(2 * kOversPerSession);
    const std::int32_t teaMs = PlayScene(STATE_TEA, "tea", 8000);
    EXPECT_GE(teaMs, 8000);
    EXPECT_LE(teaMs, 8000 + 5 * kFrameMs);
    EXPECT_EQ(Stats().currentSession, 3);
    ASSERT_TRUE(LeaveSummary(STATE_SESSION_SUMMARY_2, STATE_RESUME_AFTER_TEA, "tea_summary"))
        << "states: " << Seen();
    PlayScene(STATE_RESUME_AFTER_TEA, "after_tea", kWalkOutMs);
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000);
    ASSERT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();

    // The close of play: the walk-off ends with its camera or the batsmen's walk, the day's summary
    // names the day just done, and the next morning starts.
    BowlToEndOfSession(kOversPerDay);
    const std::int32_t closeMs = PlayScene(STATE_STUMPS, "close_of_play", 7500);
    EXPECT_GE(closeMs, 7000);
    EXPECT_LE(closeMs, 8500);
    EXPECT_EQ(Stats().testMatchStats.currentDay, 2);
    EXPECT_EQ(Stats().oversBowled, 0);
    ASSERT_TRUE(LeaveSummary(STATE_SESSION_SUMMARY_3, STATE_ENTRY_SCENE, "day_summary"))
        << "states: " << Seen();
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 6000);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL) << "states: " << Seen();
    EXPECT_EQ(Stats().testMatchStats.currentDay, 2);
    EXPECT_EQ(Stats().remainingOversToday, kOversPerDay);

    // The second day, left by the buttons: Continue on the lunch and tea scenes and their summaries,
    // Skip on the walks and at the close, where the day's summary takes Skip too.
    BowlToEndOfSession(kOversPerSession);
    EXPECT_TRUE(TapThrough(STATE_LUNCH, STATE_SESSION_SUMMARY_1, kContinue)) << "states: " << Seen();
    EXPECT_TRUE(TapThrough(STATE_SESSION_SUMMARY_1, STATE_RESUME_AFTER_LUNCH, kContinue))
        << "states: " << Seen();
    EXPECT_TRUE(TapThrough(STATE_RESUME_AFTER_LUNCH, STATE_SCOREBOARD, kSkip)) << "states: " << Seen();
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000);
    BowlToEndOfSession(2 * kOversPerSession);
    EXPECT_TRUE(TapThrough(STATE_TEA, STATE_SESSION_SUMMARY_2, kContinue)) << "states: " << Seen();
    EXPECT_TRUE(TapThrough(STATE_SESSION_SUMMARY_2, STATE_RESUME_AFTER_TEA, kContinue))
        << "states: " << Seen();
    EXPECT_TRUE(TapThrough(STATE_RESUME_AFTER_TEA, STATE_SCOREBOARD, kSkip)) << "states: " << Seen();
    RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000);
    BowlToEndOfSession(kOversPerDay);
    EXPECT_TRUE(TapThrough(STATE_STUMPS, STATE_SESSION_SUMMARY_3, kSkip)) << "states: " << Seen();
    EXPECT_TRUE(TapThrough(STATE_SESSION_SUMMARY_3, STATE_ENTRY_SCENE, kSkip)) << "states: " << Seen();
    EXPECT_EQ(Stats().testMatchStats.currentDay, 3);

    for (const auto& [state, ms] : lengths) {
        std::cout << "state " << state << " lasted " << ms << " ms\n";
    }
    std::cout << "states: " << Seen() << "\n";
}

}  // namespace
