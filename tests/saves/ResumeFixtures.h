/*
 * Gives the resume tests one densely filled match state and the checks that show which value
 * changed in a copy of it. DistinctState derives most table values from their indexes, so a
 * swapped, shifted or truncated field tends to show as a mismatch. ExpectSameState compares the
 * plain fields itself and hands the innings to ExpectSameInnings and the HawkEye arrays to
 * ExpectSameVectors, which can also be called alone on live objects. The checks do not stop at the
 * first mismatch. Nothing here enumerates members, so a field added to the state needs its own
 * line in both the builder and the comparison.
 */
#pragma once
// Hand-made match snapshots and their field-by-field comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/competitions/MatchResumeState.h"

namespace fixtures {

using match_resume::MatchResumeState;

/// A snapshot of a Test in its third innings in which every field holds a value of its own, wide
/// values and negative bytes included, and every index is in range.
inline MatchResumeState DistinctState() {
    MatchResumeState s;
    s.currentInning = 3;
    s.currentOver = 41;
    s.currentSession = 2;
    s.remainingOversToday = 7;
    s.currentDay = 4;
    s.user1stInningOver = 1;
    s.user2ndInningOver = 0;
    s.opp1stInningOver = 1;
    s.opp2ndInningOver = 0;
    s.user1stInningStarts = 1;
    s.user2ndInningStarts = 1;
    s.opp1stInningStarts = 1;
    s.opp2ndInningStarts = 0;
    s.userBattedFirst = 1;
    s.userLeading = 0;
    s.userTrailing = 1;
    s.oppLeading = 1;
    s.oppTrailing = 0;
    // Three different counts, so that two sessions read in the wrong order do not compare equal.
    s.oversInSession = {5, 4, 2};
    s.passAndPlay = 0;
    s.battingTeam = 3;
    s.bowlingTeam = 12;
    s.headerUserBowling = 1;
    s.semiFinalTeams = {3, 8, 11, 0};
    s.finalTeams = {3, 13};
    // Each innings works from its own thousand: 1000 for the first, 2000 for the second. The same
    // field in two innings therefore differs, and rows written under the wrong innings are caught.
    for (std::size_t k = 0; k < s.innings.size(); ++k) {
        InningData& in = s.innings[k];
        const auto base = static_cast<std::uint32_t>(1000 * (k + 1));
        in.totalRuns = base + 321;
        in.wicketsDown = static_cast<std::uint32_t>(k + 3);
        // The first innings gets 1000 / 10 + 7 = 107 overs, the second 207.
        in.oversPlayed = base / 10 + 7;
        in.totalBallsBowled = base + 600;  // beyond a byte: a long Test innings
        in.extras = static_cast<std::uint32_t>(k + 17);
        in.ballsThisOver = static_cast<std::uint32_t>(k);
        // Set for the second innings alone, so a flag moved to a neighbouring innings is noticed.
        in.declared = k == 1 ? 1 : 0;
        for (std::size_t i = 0; i < in.batsmanStats.size(); ++i) {
            BatsmanStats& b = in.batsmanStats[i];
            // Steps of 20 leave room for the offsets 1 to 11 below, so neighbouring batsmen share
            // no number. Batsman 1 of the first innings has 1021 runs and a strike rate of 1031. A
            // new counter needs an offset below 20 that is not yet taken.
            const auto n = static_cast<std::uint32_t>(base + 20 * i);
            b.runs = n + 1;
            b.balls = n + 2;
            b.fours = n + 3;
            b.sixes = n + 4;
            b.singles = n + 5;
            b.twos = n + 6;
            b.threes = n + 7;
            b.noBallFours = n + 8;
            b.noBallSixes = n + 9;
            b.dots = n + 10;
            // Cycles through three kinds by row: batsman 0 is kNone, 1 is kCaught, 2 is kLbw, and
            // 3 is kNone again.
            b.howOut = i % 3 == 0 ? OutType::kNone : (i % 3 == 1 ? OutType::kCaught : OutType::kLbw);
            b.strikeRate = static_cast<std::int32_t>(n + 11);
            for (std::size_t f = 0; f < b.milestoneFlags.size(); ++f) {
                // A chequered pattern: moving one step along the flags, the batsmen or the innings
                // flips the value, so an error of one in any of the three indexes shows.
                b.milestoneFlags[f] = (f + i + k) % 2 == 0 ? 1 : 0;
            }
        }
        for (std::size_t i = 0; i < in.bowlerStats.size(); ++i) {
            BowlerStats& b = in.bowlerStats[i];
            // The offsets run only to 5 here, so steps of 10 are enough: bowler 1 of the first
            // innings has 1011 overs and 1013 wickets. Numbers are distinct within this table,
            // though some also occur among the batsmen.
            const auto n = static_cast<std::uint32_t>(base + 10 * i);
            b.overs = n + 1;
            b.maidens = n + 2;
            b.wickets = n + 3;
            b.runsConceded = n + 4;
            b.extras = n + 5;
            // The remainder keeps this within 0 to 5, the balls of an unfinished over.
            b.ballsThisOver = static_cast<std::uint32_t>(i % 6);
        }
        for (std::size_t i = 0; i < in.partnershipStats.size(); ++i) {
            PartnershipStats& p = in.partnershipStats[i];
            p.batsman1 = static_cast<std::int32_t>(i);
            // The subtraction is done in unsigned arithmetic before the cast, so the index stays
            // within 0 to 10 only while i is at most 10. Row 2 pairs batsmen 2 and 8.
            p.batsman2 = static_cast<std::int32_t>(10 - i);
            p.runs = static_cast<std::int32_t>(base + 30 * i);
            p.balls = static_cast<std::int32_t>(base + 30 * i + 1);
            p.reserved1 = static_cast<std::int32_t>(i + 100);
            // Negative on purpose of range: row 0 holds -200, which a reader that drops the minus
            // sign would return as 200.
            p.reserved2 = -static_cast<std::int32_t>(i + 200);
        }
        for (std::size_t i = 0; i < in.fallOfWickets.size(); ++i) {
            in.fallOfWickets[i] = static_cast<std::int32_t>(base + 40 * i);
        }
        for (std::size_t i = 0; i < in.battingOrder.size(); ++i) {
            // A rotation that differs by innings: the first starts 1, 2, 3 and the second 2, 3, 4.
            // The remainder keeps each entry a valid index from 0 to 10.
            in.battingOrder[i] = static_cast<std::uint8_t>((i + k + 1) % 11);
        }
    }
    // One loop fills both arrays by the length of runTracking, so achievementBall must be at least
    // as long. The different remainders, 7 and 12, keep the two sequences from being mistaken for
    // each other.
    for (std::size_t i = 0; i < s.runTracking.size(); ++i) {
        s.runTracking[i] = static_cast<std::int32_t>(i % 7);
        s.achievementBall[i] = static_cast<std::uint8_t>(i % 12);
    }
    s.targetScore = 4567;
    // Equals the total of the third innings, 3000 + 321, which is the innings currentInning names.
    s.teamScore = 3321;
    s.numWicketDown = 6;
    s.oversBowled = 41;
    s.ballsBowled = 4;
    s.partnershipCount = 6;
    s.partnershipDisplayCounter = 123;
    s.inningsOver = 1;
    // A negative value in a field that otherwise holds an index, so its sign has to survive.
    s.newBatsmanId = -1;
    s.isUserBowling = 1;
    s.allOut = 0;
    s.achievementDataCounter = 17;
    s.overs = 15;
    s.difficulty = 2;
    s.stadium = 5;
    s.currentBowler = 7;
    s.striker = 8;
    s.nonStriker = 2;
    // Above 65535, so a counter narrowed to 16 bits would come back as 4464.
    s.totalBallsBowled = 70000;
    s.achievementsOn = 1;
    s.matchSoundOn = 1;
    // Above 127, the most a signed byte holds, so a signed reading of the byte would change it.
    s.matchSoundVolume = 200;
    s.module.freeHitPending = 1;
    s.module.fieldPresetIndex = 20;
    s.module.lastAchievementId = 56;
    // Both negative and too wide for 16 bits, which tests sign and width at once.
    s.module.powerPlayPoints = -1234567;
    for (std::size_t i = 0; i < s.module.achievementAvailable.size(); ++i) {
        s.module.achievementAvailable[i] = i % 3 == 0 ? 1 : 0;
    }
    for (std::size_t i = 0; i < s.hawkEyeStart.size(); ++i) {
        const auto n = static_cast<std::int32_t>(i);
        // Every component depends on the slot or is a large constant of either sign. Slot 2 starts
        // at {-131072, 100002, -983042}, ends at {107118, 59998, 1310734} and is marked at {-6, 0,
        // 851968}. The three arrays have the same length, so one index serves them all.
        s.hawkEyeStart[i] = Vector3{-65536 * n, 100000 + n, -983040 - n};
        s.hawkEyeEnd[i] = Vector3{53559 * n, 60000 - n, 1310720 + 7 * n};
        s.hawkEyeMarker[i] = Vector3{-3 * n, 0, 720896 + 65536 * n};
    }
    return s;
}

// Compares the scores and tables of one innings, with `where` added to each failure message.
// Player names are not compared; a caller that needs them checks them itself.
inline void ExpectSameInnings(const InningData& a, const InningData& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.totalRuns, b.totalRuns);
    EXPECT_EQ(a.wicketsDown, b.wicketsDown);
    EXPECT_EQ(a.oversPlayed, b.oversPlayed);
    EXPECT_EQ(a.totalBallsBowled, b.totalBallsBowled);
    EXPECT_EQ(a.extras, b.extras);
    EXPECT_EQ(a.ballsThisOver, b.ballsThisOver);
    EXPECT_EQ(a.declared, b.declared);
    EXPECT_EQ(a.battingOrder, b.battingOrder);
    EXPECT_EQ(a.fallOfWickets, b.fallOfWickets);
    for (std::size_t i = 0; i < a.batsmanStats.size(); ++i) {
        // The trace lives for one pass of the loop, so a failure names the innings and then the
        // row, such as "innings 2" and "batsman 4".
        SCOPED_TRACE("batsman " + std::to_string(i));
        const BatsmanStats& x = a.batsmanStats[i];
        const BatsmanStats& y = b.batsmanStats[i];
        EXPECT_EQ(x.runs, y.runs);
        EXPECT_EQ(x.balls, y.balls);
        EXPECT_EQ(x.fours, y.fours);
        EXPECT_EQ(x.sixes, y.sixes);
        EXPECT_EQ(x.singles, y.singles);
        EXPECT_EQ(x.twos, y.twos);
        EXPECT_EQ(x.threes, y.threes);
        EXPECT_EQ(x.noBallFours, y.noBallFours);
        EXPECT_EQ(x.noBallSixes, y.noBallSixes);
        EXPECT_EQ(x.dots, y.dots);
        EXPECT_EQ(x.howOut, y.howOut);
        EXPECT_EQ(x.strikeRate, y.strikeRate);
        EXPECT_EQ(x.milestoneFlags, y.milestoneFlags);
    }
    for (std::size_t i = 0; i < a.bowlerStats.size(); ++i) {
        SCOPED_TRACE("bowler " + std::to_string(i));
        const BowlerStats& x = a.bowlerStats[i];
        const BowlerStats& y = b.bowlerStats[i];
        EXPECT_EQ(x.overs, y.overs);
        EXPECT_EQ(x.maidens, y.maidens);
        EXPECT_EQ(x.wickets, y.wickets);
        EXPECT_EQ(x.runsConceded, y.runsConceded);
        EXPECT_EQ(x.extras, y.extras);
        EXPECT_EQ(x.ballsThisOver, y.ballsThisOver);
    }
    for (std::size_t i = 0; i < a.partnershipStats.size(); ++i) {
        SCOPED_TRACE("partnership " + std::to_string(i));
        const PartnershipStats& x = a.partnershipStats[i];
        const PartnershipStats& y = b.partnershipStats[i];
        EXPECT_EQ(x.batsman1, y.batsman1);
        EXPECT_EQ(x.batsman2, y.batsman2);
        EXPECT_EQ(x.runs, y.runs);
        EXPECT_EQ(x.balls, y.balls);
        // The reserved numbers count as data too: a copy must carry them unchanged although they
        // have no descriptive name.
        EXPECT_EQ(x.reserved1, y.reserved1);
        EXPECT_EQ(x.reserved2, y.reserved2);
    }
}

// The parameter type fixes both lengths at kHawkEyeSlots, so b can be indexed by the size of a.
// Components are checked singly, so that a failure names the axis, and `what` tells which of the
// three arrays it was.
inline void ExpectSameVectors(const std::array<Vector3, match_resume::kHawkEyeSlots>& a,
                              const std::array<Vector3, match_resume::kHawkEyeSlots>& b, const char* what) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(std::string(what) + " slot " + std::to_string(i));
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].z, b[i].z);
    }
}

/// Every field of two snapshots, one by one.
inline void ExpectSameState(const MatchResumeState& a, const MatchResumeState& b) {
    EXPECT_EQ(a.currentInning, b.currentInning);
    EXPECT_EQ(a.currentOver, b.currentOver);
    EXPECT_EQ(a.currentSession, b.currentSession);
    EXPECT_EQ(a.remainingOversToday, b.remainingOversToday);
    EXPECT_EQ(a.currentDay, b.currentDay);
    EXPECT_EQ(a.user1stInningOver, b.user1stInningOver);
    EXPECT_EQ(a.user2ndInningOver, b.user2ndInningOver);
    EXPECT_EQ(a.opp1stInningOver, b.opp1stInningOver);
    EXPECT_EQ(a.opp2ndInningOver, b.opp2ndInningOver);
    EXPECT_EQ(a.user1stInningStarts, b.user1stInningStarts);
    EXPECT_EQ(a.user2ndInningStarts, b.user2ndInningStarts);
    EXPECT_EQ(a.opp1stInningStarts, b.opp1stInningStarts);
    EXPECT_EQ(a.opp2ndInningStarts, b.opp2ndInningStarts);
    EXPECT_EQ(a.userBattedFirst, b.userBattedFirst);
    EXPECT_EQ(a.userLeading, b.userLeading);
    EXPECT_EQ(a.userTrailing, b.userTrailing);
    EXPECT_EQ(a.oppLeading, b.oppLeading);
    EXPECT_EQ(a.oppTrailing, b.oppTrailing);
    EXPECT_EQ(a.oversInSession, b.oversInSession);
    EXPECT_EQ(a.passAndPlay, b.passAndPlay);
    EXPECT_EQ(a.battingTeam, b.battingTeam);
    EXPECT_EQ(a.bowlingTeam, b.bowlingTeam);
    EXPECT_EQ(a.headerUserBowling, b.headerUserBowling);
    EXPECT_EQ(a.semiFinalTeams, b.semiFinalTeams);
    EXPECT_EQ(a.finalTeams, b.finalTeams);
    for (std::size_t k = 0; k < a.innings.size(); ++k) {
        // Labels count from 1 while the array counts from 0, so "innings 1" is innings[0].
        ExpectSameInnings(a.innings[k], b.innings[k], "innings " + std::to_string(k + 1));
    }
    EXPECT_EQ(a.runTracking, b.runTracking);
    EXPECT_EQ(a.targetScore, b.targetScore);
    EXPECT_EQ(a.teamScore, b.teamScore);
    EXPECT_EQ(a.numWicketDown, b.numWicketDown);
    EXPECT_EQ(a.oversBowled, b.oversBowled);
    EXPECT_EQ(a.ballsBowled, b.ballsBowled);
    EXPECT_EQ(a.partnershipCount, b.partnershipCount);
    EXPECT_EQ(a.partnershipDisplayCounter, b.partnershipDisplayCounter);
    EXPECT_EQ(a.inningsOver, b.inningsOver);
    EXPECT_EQ(a.newBatsmanId, b.newBatsmanId);
    EXPECT_EQ(a.isUserBowling, b.isUserBowling);
    EXPECT_EQ(a.allOut, b.allOut);
    EXPECT_EQ(a.achievementBall, b.achievementBall);
    EXPECT_EQ(a.achievementDataCounter, b.achievementDataCounter);
    EXPECT_EQ(a.overs, b.overs);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.stadium, b.stadium);
    EXPECT_EQ(a.currentBowler, b.currentBowler);
    EXPECT_EQ(a.striker, b.striker);
    EXPECT_EQ(a.nonStriker, b.nonStriker);
    EXPECT_EQ(a.totalBallsBowled, b.totalBallsBowled);
    EXPECT_EQ(a.achievementsOn, b.achievementsOn);
    EXPECT_EQ(a.matchSoundOn, b.matchSoundOn);
    EXPECT_EQ(a.matchSoundVolume, b.matchSoundVolume);
    // The module's own fielding flag is kept in the file as the header's copy.
    EXPECT_EQ(a.module.freeHitPending, b.module.freeHitPending);
    EXPECT_EQ(a.module.fieldPresetIndex, b.module.fieldPresetIndex);
    EXPECT_EQ(a.module.lastAchievementId, b.module.lastAchievementId);
    EXPECT_EQ(a.module.powerPlayPoints, b.module.powerPlayPoints);
    EXPECT_EQ(a.module.achievementAvailable, b.module.achievementAvailable);
    ExpectSameVectors(a.hawkEyeStart, b.hawkEyeStart, "start");
    ExpectSameVectors(a.hawkEyeEnd, b.hawkEyeEnd, "end");
    ExpectSameVectors(a.hawkEyeMarker, b.hawkEyeMarker, "marker");
}

}  // namespace fixtures
