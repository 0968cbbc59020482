#pragma once
// A scorecard on a fresh common data, and the ways the tests feed and check it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleData.h"

/// One delivery as the match hands it over.
struct Ball {
    int runs = 0;
    OutType out = OutType::kNone;
    bool noBall = false;
    bool wide = false;
    /// The batting slot out; -1 for the striker.
    int dismissed = -1;
};

inline constexpr Ball Dot{};
inline constexpr Ball Runs(int runs) { return Ball{runs}; }
inline constexpr Ball NoBall(int runs) { return Ball{runs, OutType::kNone, true}; }
inline constexpr Ball Wide(int runs = 0) { return Ball{runs, OutType::kNone, false, true}; }
inline constexpr Ball Out(OutType out, int runs = 0, int dismissed = -1) {
    return Ball{runs, out, false, false, dismissed};
}

class ScoringTest : public ::testing::Test {
protected:
    /// A limited-overs match of `overs` overs with bowler 0 on.
    void StartMatch(std::uint8_t overs, bool test = false) {
        data.overs = overs;
        data.testMatch = test ? 1 : 0;
        data.limitedOvers = test ? 0 : 1;
        data.currentBowler = 0;
        stats.InitialiseStats();
    }

    void Bowl(const Ball& ball) {
        stats.dismissedBatsman =
            static_cast<std::uint8_t>(ball.dismissed >= 0 ? ball.dismissed : data.striker);
        stats.UpdateDataAfterEveryBall(ball.runs, ball.out, ball.noBall, ball.wide);
    }

    void Bowl(std::initializer_list<Ball> balls) {
        for (const Ball& b : balls) {
            Bowl(b);
        }
    }

    /// An over of six dot balls.
    void MaidenOver() {
        for (int i = 0; i < kBallsPerOver; ++i) {
            Bowl(Dot);
        }
    }

    InningData& Innings() const { return *stats.currentInnings; }
    BatsmanStats& Batsman(int slot) const { return Innings().batsmanStats[static_cast<std::size_t>(slot)]; }
    BowlerStats& Bowler(int index) const { return Innings().bowlerStats[static_cast<std::size_t>(index)]; }

    /// The sums every scorecard must satisfy, whatever was bowled.
    static void ExpectBalanced(const InningData& innings) {
        std::uint32_t batsmenRuns = 0;
        std::uint32_t conceded = 0;
        std::uint32_t dismissed = 0;
        for (const BatsmanStats& b : innings.batsmanStats) {
            batsmenRuns += b.runs;
            dismissed += b.howOut != OutType::kNone ? 1U : 0U;
        }
        for (const BowlerStats& b : innings.bowlerStats) {
            conceded += b.runsConceded;
        }
        EXPECT_EQ(innings.totalRuns, batsmenRuns + innings.extras) << "runs = batsmen's runs + extras";
        EXPECT_EQ(innings.totalRuns, conceded) << "runs = runs the bowlers conceded";
        EXPECT_EQ(innings.wicketsDown, dismissed) << "wickets = batsmen out";
    }

    CCommonModuleData data;
    MatchStatistics stats{&data};
};
