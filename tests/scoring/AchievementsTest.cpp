// The achievements earned delivery by delivery, batting and bowling, on a scorecard fed as the match
// feeds it.

#include <vector>

#include "game/scoring/Achievements.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Feeds deliveries to a scorecard and, after each one, asks an Achievements object what was
// earned. Both work on the same stats, so Bowl must come before the question. Asking has a side
// effect: an achievement that is earned becomes unavailable until the next reset, even when
// another one earned by the same ball is returned in its place. StartInnings therefore has to open
// each case. Two tests bowl nothing and write batting or bowling figures directly before asking
// the bowling check.
class AchievementsTest : public ScoringTest {
protected:
    // Chooses whether batting or bowling achievements are tested and makes all of them available
    // again, which lets looped cases share one object.
    void StartInnings(bool userBowls) {
        StartMatch(50);
        stats.isUserBowling = userBowls ? 1 : 0;
        achievements.ResetAfterEveryMatch();
    }

    struct Step {
        const char* what;
        Ball ball;
        // The single answer expected after this ball; kAchievementNone where nothing new is
        // reported.
        FB_ACHIEVEMENT earned;
    };

    /// Bowls each step and checks what the achievements answer after it.
    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // One question per ball: asking twice would find the achievement already used up and
            // answer none.
            Bowl(step.ball);
            EXPECT_EQ(achievements.GetAchievementStatus(), step.earned);
        }
    }

    // Reads the scorecard through a pointer, so a match restarted on the same stats needs no new
    // object.
    Achievements achievements{&stats};
};

TEST_F(AchievementsTest, BoundariesAndStreaksWhileTheUsersSideBats) {
    StartInnings(false);
    Play({
        {"a four off the first ball", Runs(4), kFourOffTheFirstBall},
        {"second four", Runs(4), kAchievementNone},
        {"third four", Runs(4), kAchievementNone},
        {"fourth four", Runs(4), kAchievementNone},
        // Five fours reach the first haul too, but the streak is tested later and wins.
        {"fifth four in a row", Runs(4), kFourFoursInARow},
        {"a four that ends the over starts the record afresh", Runs(4), kAchievementNone},
        {"a wide opens the next over", Wide(), kAchievementNone},
        {"four", Runs(4), kAchievementNone},
        {"four", Runs(4), kAchievementNone},
        {"four", Runs(4), kAchievementNone},
        {"the tenth four of the innings", Runs(4), static_cast<FB_ACHIEVEMENT>(2)},
        {"five fours after the wide: only fours in the over", Runs(4), kOnlyFoursInAnOver},
        {"the over's last four", Runs(4), kAchievementNone},
    });
    EXPECT_EQ(achievements.available[kFiveFours], 0) << "used up without being returned";
    // The last four earned nothing, and lastUnlocked still keeps the one before it.
    EXPECT_EQ(achievements.lastUnlocked, kOnlyFoursInAnOver);
    // Twelve fours and the wide: 48 + 1.
    EXPECT_EQ(stats.teamScore, 49);
}

TEST_F(AchievementsTest, FastScoringCountsDeliveries) {
    struct Case {
        const char* what;
        std::vector<Ball> balls;
        // Compared with the answer after the final ball alone; earlier ones, such as the six off
        // the first ball in the fifties, are overwritten.
        FB_ACHIEVEMENT last;
    };
    // Eight sixes and a two make 48 + 2 = 50. Nine deliveries earn the fast fifty, and one added
    // dot makes ten and turns it into the plain one. The no-ball case shows that an illegal
    // delivery still counts as the first ball.
    const std::vector<Case> cases{
        {"a six off the first ball", {Runs(6)}, kSixOffTheFirstBall},
        {"a four off a no-ball first", {NoBall(4)}, kFourOffTheFirstBall},
        {"fifty off nine deliveries",
         {Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(2)},
         kFastestFifty},
        {"fifty off ten deliveries is only fifty",
         {Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Runs(6), Dot, Runs(2)},
         kFiftyRuns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInnings(false);
        FB_ACHIEVEMENT last = kAchievementNone;
        for (const Ball& ball : c.balls) {
            Bowl(ball);
            last = achievements.GetAchievementStatus();
        }
        EXPECT_EQ(last, c.last);
    }
}

TEST_F(AchievementsTest, WicketsWhileTheUsersSideBowls) {
    StartInnings(true);
    Play({
        {"dot", Dot, kAchievementNone},
        // A duck and a batsman bowled: the later test is returned.
        {"bowled for nothing", Out(OutType::kBowled), kOneBowled},
        {"second wicket", Out(OutType::kCaught), kAchievementNone},
        {"third in a row", Out(OutType::kCaught), kHatTrick},
        {"a fourth duck, lbw", Out(OutType::kLbw), kOneLbw},
        {"a run out off a wide", Ball{1, OutType::kRunOut, false, true}, kOneRunOut},
        {"dot ends the over", Dot, kAchievementNone},
    });
    EXPECT_EQ(achievements.available[kFourDucks], 0) << "earned by the lbw, under the lbw's id";
    // Used up by the first wicket, which was a duck as well but was answered as a batsman bowled.
    EXPECT_EQ(achievements.available[kOneDuck], 0);
}

TEST_F(AchievementsTest, AHatTrickNeedsThreeWicketsOnConsecutiveDeliveries) {
    struct Case {
        const char* what;
        std::vector<Ball> balls;
        bool hatTrick;
    };
    const Ball w = Out(OutType::kCaught);
    // A run out also takes a wicket, but it is not the bowler's, so it must interrupt the
    // sequence.
    const Ball runOut = Out(OutType::kRunOut);
    const std::vector<Case> cases{
        {"across the end of an over", {Dot, Dot, Dot, Dot, Dot, w, w, w}, true},
        {"a wide between the wickets does not break it", {Dot, w, w, Wide(), w}, true},
        {"a run out breaks it", {Dot, w, runOut, w}, false},
        // Two wickets of an earlier over are still in the record where this over's dots leave
        // nothing of their own.
        {"two wickets of the last over, two dots and a wicket",
         {Dot, w, w, Dot, Dot, Dot, Dot, Dot, w},
         false},
        {"first-ball wicket of the innings and two of a later over",
         {w, Dot, Dot, Dot, Dot, Dot, w, w},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInnings(true);
        bool earned = false;
        for (const Ball& ball : c.balls) {
            Bowl(ball);
            // The flag latches: once it is true the short circuit stops asking, so later balls
            // cannot clear it.
            earned = earned || achievements.GetAchievementStatus() == kHatTrick;
        }
        EXPECT_EQ(earned, c.hatTrick);
        // Checks both directions: used up when earned, and still available when the sequence fell
        // short, so no near miss spends it.
        EXPECT_EQ(achievements.available[kHatTrick] == 0, c.hatTrick);
    }
}

TEST_F(AchievementsTest, FourDucksCountBatsmenUpToTheLast) {
    StartInnings(true);
    // A full record of wicket codes, as an over of run-outs and stumpings could leave it.
    stats.achievementBall.fill(static_cast<std::uint8_t>(kRecentWicket));
    // Places the position on the last index of the record, the highest it can reach.
    stats.achievementDataCounter = static_cast<std::uint8_t>(kRecentBalls - 1);
    InningData& innings = Innings();
    // Everyone starts out caught for 12, so no slot is a duck until its runs are set to 0 below.
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        innings.batsmanStats[slot].runs = 12;
        innings.batsmanStats[slot].howOut = OutType::kCaught;
    }
    for (const std::size_t slot : {2U, 5U, 9U}) {
        innings.batsmanStats[slot].runs = 0;
    }
    // Three ducks still answer with the single-duck achievement, which this call uses up. The next
    // answer can then come from the fourth duck alone.
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kOneDuck) << "three ducks are not four";
    // Slot 10 is the last batsman; a count that stopped one slot short would still see three
    // ducks.
    innings.batsmanStats[10].runs = 0;
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kFourDucks) << "the last batsman's duck";
}

TEST_F(AchievementsTest, AFiveWicketHaulIsEarnedOncePerBowler) {
    StartInnings(true);
    InningData& innings = Innings();
    innings.bowlerStats[0].wickets = 5;
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kFiveWicketsForABowler);
    // The figures are unchanged, so the same haul must not be answered again.
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kAchievementNone);
    innings.bowlerStats[3].wickets = 5;
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kFiveWicketsForABowler) << "another bowler";
    // The same bowler can still earn the higher haul after his five.
    innings.bowlerStats[0].wickets = 10;
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kTenWicketsForABowler);
    achievements.ResetAfterEveryMatch();
    // After the reset bowler 0 qualifies with ten and bowler 3 with five, and the ten is the one
    // answered.
    EXPECT_EQ(achievements.GetAchievementStatusForBowling(), kTenWicketsForABowler)
        << "a new innings earns it again";
}

}  // namespace
