// The limited-overs result and innings-over screens, the power-play points summary, the ranking of
// an innings' best players and the break screens' Continue touch, read against hand-worked figures.

#include <string>
#include <vector>

#include "game/scoring/ContinueTouch.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ResultScreen.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/shell/Game.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/scorecards/ScreenFixture.h"

namespace {

// The tests set up innings figures by hand, compose the end-of-innings and end-of-match screens,
// and compare the texts at fixed places. The summary state lives on between frames: composing
// reads its timers and writes back the kind of win, the points total and the pulse, so a test that
// draws several frames depends on what the last one left. Render calls do the frame's other work,
// such as drawing flags and clearing the power-play flag. The touch tests need no match data and
// drive the Continue button as a sequence of inputs with the pulse ended by hand.
class Result : public ScreenTest {
protected:
    /// India (the batting team now) chased Pakistan's `setRuns` and reached `chaseRuns` for
    /// `chaseWickets`.
    void Chase(std::uint32_t setRuns, std::uint32_t chaseRuns, std::uint32_t chaseWickets,
               std::int32_t result) {
        // The chasing side is the batting team, so innings 2 is India's and innings 1 is
        // Pakistan's. The target is one more than the first total, 181 for 180. The result code is
        // given by the caller and not worked out here, so it has to agree with the runs.
        data.battingTeam = 4;
        data.bowlingTeam = 9;
        stats.innings1->totalRuns = setRuns;
        stats.targetScore = static_cast<std::int32_t>(setRuns) + 1;
        stats.innings2->totalRuns = chaseRuns;
        stats.innings2->wicketsDown = chaseWickets;
        stats.resultCode = result;
    }

    // Composing also writes the kind of win into the fixture's state, so a call changes more than
    // the returned list.
    ScreenDrawList Draw(bool userSideBowls) {
        ScreenDrawList list;
        ComposeWinLoseScreen(stats, services.button, userSideBowls, state, list);
        return list;
    }

    SummaryScreenState state;
};

TEST_F(Result, NamesTheWinnerAndTheMargin) {
    struct Case {
        const char* name;
        std::uint32_t set, chased, wickets;
        std::int32_t result;
        bool userBowls;
        const char* line;
        std::int32_t winKind;
    };
    // The result is the user's, and the line names his side: the bowling team if he bowls last,
    // the batting team otherwise. Margins in wickets are ten less those down, 10 - 4 = 6 and 10 -
    // 3 = 7; margins in runs are the difference, 180 - 150 = 30.
    const Case cases[] = {
        {"chase of 181 won 4 down", 180, 181, 4, kResultUserWon, false, "INDIA Won By 6 Wickets",
         kUserWonByWickets},
        {"180 defended, chase ends on 150", 180, 150, 10, kResultUserWon, true, "PAKISTAN Won By 30 Runs",
         kUserWonByRuns},
        {"chase falls 30 short", 180, 150, 10, kResultUserLost, false, "INDIA Lost By 30 Runs", kNoUserWin},
        {"defence fails, 3 down", 180, 183, 3, kResultUserLost, true, "PAKISTAN Lost By 7 Wickets",
         kNoUserWin},
    };
    for (const Case& c : cases) {
        // Clears the kind of win, so that a value left by the previous case cannot satisfy the
        // check.
        state = SummaryScreenState{};
        Chase(c.set, c.chased, c.wickets, c.result);
        const ScreenDrawList list = Draw(c.userBowls);
        EXPECT_EQ(At(list, 51, 259), c.line) << c.name;
        EXPECT_EQ(state.winKind, c.winKind) << c.name;
    }
}

TEST_F(Result, ATieShowsOnlyMatchTied) {
    Chase(180, 180, 6, kResultLevel);
    // Starts from a wrong value to show that a tie resets it and does not merely leave it alone.
    state.winKind = kUserWonByRuns;
    const ScreenDrawList list = Draw(false);
    EXPECT_EQ(At(list, 54, 259), "MATCH TIED.");
    // The win line has its own place three pixels to the left, so both places are read to show
    // that just one line is drawn.
    EXPECT_EQ(At(list, 51, 259), "<none>");
    EXPECT_EQ(state.winKind, kNoUserWin);
}

TEST_F(Result, ShowsBothInningsWithTheirBestPlayers) {
    Chase(180, 181, 4, kResultUserWon);
    data.overs = 50;
    data.stadium = 1;
    stats.innings1->wicketsDown = 8;
    stats.innings1->oversPlayed = 50;
    stats.innings2->oversPlayed = 47;
    // The odd balls of the chase come from the running count, which turns 47 overs into 47.3.
    stats.ballsBowled = 3;
    // The higher score is in the later slot, so the first line shows 77 only if the batsmen are
    // ranked and not listed in batting order.
    Batted(*stats.innings1, 4, 77, 60);
    Batted(*stats.innings1, 0, 35, 40);
    Bowled(*stats.innings1, 2, 10, 1, 31, 3);
    const ScreenDrawList list = Draw(false);
    EXPECT_EQ(At(list, 54, 61), "50 overs match at KANDY");
    EXPECT_EQ(At(list, 54, 86), "PAKISTAN 180/8 of 50 overs");
    EXPECT_EQ(At(list, 53, 170), "INDIA 181/4 of 47.3 overs");
    // The name is drawn with three trailing blanks, which the comparison must include.
    EXPECT_EQ(At(list, 55, 105), std::string(RosterNameTable[9][4]) + "   ");
    EXPECT_EQ(At(list, 189, 105), "77");
    EXPECT_EQ(At(list, 189, 125), "35");
    // Bowlers of the first innings belong to the side now batting, so the name comes from India's
    // row, 4.
    EXPECT_EQ(At(list, 265, 105), std::string(BowlerNameTable[4][2]) + "   ") << "the chasers bowled first";
    EXPECT_EQ(At(list, 397, 105), "31/3");
    EXPECT_EQ(At(list, 368, 268), "Continue");
    ASSERT_EQ(services.flags.size(), 0U) << "flags are drawn only when painted";
    // Composing is given just the button block, so flags can reach the recorder only through this
    // render call.
    RenderWinLoseScreenIphone(stats, services, false, state);
    ASSERT_EQ(services.flags.size(), 2U);
    EXPECT_EQ(services.flags[0], (std::array<int, 4>{22, 4, 9, kReducedFlag}))
        << "the side that batted first";
    EXPECT_EQ(services.flags[1], (std::array<int, 4>{419, 4, 4, kReducedFlag}));
}

TEST_F(Result, LargeLayoutCarriesTheScreenAcrossToItsOwnParts) {
    Chase(180, 181, 4, kResultUserWon);
    ScreenDrawList list = Draw(false);
    // Rewrites the finished small list in place: positions, sizes and sprite cuts.
    ScaleToLargeLayout(list);
    EXPECT_EQ(list[0].source, (SpriteRect{0, 0, 1024, 768}));
    EXPECT_EQ(list[0].h, 769);
    EXPECT_EQ(list[1].x, 43) << "the translucent layer's large place";
    // Multiplying before dividing matters in whole numbers: 54 x 1024 / 480 is 115 and 61 x 768 /
    // 320 is 146, whereas 1024 / 480 taken first would give 2.
    EXPECT_EQ(At(list, 54 * 1024 / 480, 61 * 768 / 320), "20 overs match at NEW DELHI");
    int banners = 0;
    for (const ScreenOp& op : list) {
        banners += op.source == hud_sprites::large::kTitleBanner ? 1 : 0;
        EXPECT_NE(op.source, hud_sprites::kContinueButton) << "no small cut is left";
    }
    EXPECT_EQ(banners, 2);
}

TEST_F(Result, RankingKeepsTheOrderTheExchangesLeave) {
    InningData& innings = *stats.innings1;
    // With equal scores the later batting slots come first, but bowlers without wickets stay in
    // slot order. Code that replaces the exchanges with a library sort must keep both orders.
    EXPECT_EQ(BestBatsmen(innings), (std::array<std::uint8_t, 3>{10, 9, 8})) << "nobody scored";
    EXPECT_EQ(BestBowlers(innings), (std::array<std::uint8_t, 3>{0, 1, 2})) << "nobody bowled";
    Batted(innings, 1, 20, 10);
    Batted(innings, 2, 20, 10);
    Batted(innings, 0, 10, 10);
    // Slots 1 and 2 both have 20, and the later one leads.
    EXPECT_EQ(BestBatsmen(innings), (std::array<std::uint8_t, 3>{2, 1, 0}));
    Bowled(innings, 4, 4, 0, 25, 3);
    Bowled(innings, 7, 4, 0, 40, 3);
    Bowled(innings, 1, 4, 0, 12, 1);
    // Slots 7 and 4 both have three wickets; the lower cost of slot 4 does not bring it forward.
    EXPECT_EQ(BestBowlers(innings), (std::array<std::uint8_t, 3>{7, 4, 1})) << "3 for 40 before 3 for 25";
}

class InningsOver : public ScreenTest {
protected:
    // Keeps the points timer, the total and the pulse between the frames a test draws.
    SummaryScreenState state;
};

TEST_F(InningsOver, RunRatesTruncateTheSinglePrecisionProduct) {
    struct Case {
        std::int32_t runs, balls;
        const char* text;
    };
    // The rate is worked out in hundredths and cut off, not rounded. 101 off 60 is 10.10 by hand,
    // but the single-precision product falls just short of 1010 and shows as 10.09; in the same
    // way 101 off 120 shows 5.04. No balls bowled gives 0.00.
    const Case cases[] = {
        {101, 60, "R\\R 10.09  "}, {65, 60, "R\\R 6.50  "}, {101, 120, "R\\R 5.04  "}, {0, 0, "R\\R 0.00  "}};
    data.battingTeam = 3;
    data.bowlingTeam = 0;
    for (const Case& c : cases) {
        stats.innings1->totalRuns = static_cast<std::uint32_t>(c.runs);
        // The cases use whole overs, 60 balls being 10, so the odd-ball count can stay at zero.
        stats.innings1->oversPlayed = static_cast<std::uint32_t>(c.balls / 6);
        ScreenDrawList list;
        ComposeInningsOverOneDay(stats, services.button, list);
        EXPECT_EQ(At(list, 52, 102), c.text) << c.runs << " off " << c.balls;
    }
}

TEST_F(InningsOver, ShowsTheFirstInningsAndWhatTheChaseNeeds) {
    data.battingTeam = 3;  // England chase.
    data.bowlingTeam = 0;
    data.overs = 20;
    stats.innings1->totalRuns = 163;
    stats.innings1->wicketsDown = 10;
    stats.innings1->oversPlayed = 18;  // All out on the third ball of the 19th over.
    // The finished innings keeps its own odd balls: 18 x 6 + 3 = 111. Taken from the running
    // count, which is 0 by now, the text would read 18.0 overs.
    stats.innings1->ballsThisOver = 3;
    stats.ballsBowled = 0;  // The chase has begun its own count.
    stats.targetScore = 164;
    ScreenDrawList list;
    ComposeInningsOverOneDay(stats, services.button, list);
    EXPECT_EQ(At(list, 50, 87), "AUSTRALIA 163/10 off 18.3 overs");
    EXPECT_EQ(At(list, 52, 102), "R\\R 8.81  ") << "163 / 111 x 600 = 881.1";
    EXPECT_EQ(At(list, 50, 200), "ENGLAND 0/0 off 0.0 overs");
    EXPECT_EQ(At(list, 52, 214), "Required R\\R 8.20  ") << "164 / 120 x 600 = 820";
    EXPECT_EQ(At(list, 36, 255), "ENGLAND needs 164 runs to win");
}

TEST_F(InningsOver, PointsSummaryRevealsItsRowsInThreeSteps) {
    data.powerPlayMode = 1;
    data.striker = 0;
    data.currentBowler = 0;
    stats.dismissedBatsman = 0;
    // Six runs plus the no-ball count as a 7, worth 2000 points. The wicket below deducts 500, and
    // its ball is not also counted as a 0, hence 1500 in all.
    stats.UpdateDataAfterEveryBall(6, OutType::kNone, true, false);  // A six off a no-ball.
    stats.UpdateDataAfterEveryBall(0, OutType::kBowled, false, false);
    struct Step {
        std::int32_t ms;
        bool firstRows, middleRows, total;
    };
    // Times on either side of each limit. The first rows appear at 350 ms itself, but the middle
    // rows and the total need more than 1400 and 2800.
    const Step steps[] = {{349, false, false, false}, {350, true, false, false}, {1400, true, false, false},
                          {1401, true, true, false},  {2800, true, true, false}, {2801, true, true, true}};
    for (const Step& step : steps) {
        state.pointsTimer = step.ms;
        // A value no tally here gives, so it is clear whether composing has written the total.
        state.pointsTotal = -1;
        ScreenDrawList list;
        ComposePointsSummarySmall(stats, services.button, state, list);
        EXPECT_EQ(Shows(list, "Number of 7's"), step.firstRows) << step.ms;
        EXPECT_EQ(Shows(list, "       Points Earned = 2000"), step.firstRows) << step.ms;
        EXPECT_EQ(Shows(list, "Number of Wkts"), step.middleRows) << step.ms;
        EXPECT_EQ(Shows(list, "       Points Deducted = -500"), step.middleRows) << "a wicket ball is no 0";
        EXPECT_EQ(Shows(list, "       Total Score = 1500"), step.total) << step.ms;
        EXPECT_EQ(state.pointsTotal, step.total ? 1500 : -1) << "the total is kept only once shown";
        EXPECT_TRUE(Shows(list, "SCORE SUMMARY"));
        EXPECT_TRUE(Shows(list, "Continue"));
    }
    // Row 0 reads 1 x 2000 = 2000; row 8 has no zeros.
    ScreenDrawList list;
    // The state still holds 2801 ms from the last step, so every row is present.
    ComposePointsSummarySmall(stats, services.button, state, list);
    // Count, points for each and product are separate columns. Rows are 18 apart, which puts row 8
    // at 54 + 8 x 18 = 198.
    EXPECT_EQ(At(list, 220, 54), "1");
    EXPECT_EQ(At(list, 244, 54), "2000");
    EXPECT_EQ(At(list, 302, 54), "2000");
    EXPECT_EQ(At(list, 220, 198), "0");
}

TEST_F(InningsOver, PointsCountsDoNotWrapInALongInnings) {
    for (int i = 0; i < 300; ++i) {
        // The dots are shared between two batsmen, 150 each, and pass 255 only once added up. A
        // tally kept in one byte would come to 44.
        stats.innings1->batsmanStats[static_cast<std::size_t>(i % 2)].dots++;
    }
    const PointsTally tally = TallyPoints(*stats.innings1);
    EXPECT_EQ(tally.zeros, 300);
    // 300 x -200, which is also beyond the range of a signed 16-bit number.
    EXPECT_EQ(tally.total, -60000);
    EXPECT_EQ(tally.total, PowerPlayTotal(*stats.innings1)) << "the score bar's total agrees";
}

TEST_F(InningsOver, LargeLayoutReadsOfAndBlinksItsPointsTotal) {
    data.battingTeam = 3;
    data.bowlingTeam = 0;
    ScreenDrawList list;
    // The last argument selects the large wording, "of" in place of the small screen's "off".
    ComposeInningsOverOneDay(stats, services.button, list, true);
    EXPECT_TRUE(Shows(list, "AUSTRALIA 0/0 of 0.0 overs"));
    data.powerPlayMode = 1;
    // Past 2800 ms, so the total is due and its blinking can be counted.
    state.pointsTimer = 3000;
    int shown = 0;
    for (int frame = 0; frame < 21; ++frame) {
        RenderInningOverOneDayScreedIpad(stats, services, state, false, 3, 0);
        // Each render moves the blink on, and the flag is added after every frame, so the sum is
        // the number of frames with the total shown.
        shown += data.pointsSummaryBlink;
    }
    EXPECT_EQ(shown, 10) << "drawn for ten frames of twenty-one";
}

TEST_F(InningsOver, PowerPlayFlagClearsOnceContinueIsConfirmed) {
    data.powerPlayMode = 1;
    state.continuePressed = 1;
    RenderInningOverOneDayScreedIphone(stats, services, state, false, 4, 0);
    EXPECT_EQ(data.powerPlayMode, 0);
    EXPECT_EQ(state.continuePressed, 0);
    // Set again because the first render cleared it. The Continue flag is now 0, so the pending
    // switch passed as true is what clears it this time.
    data.powerPlayMode = 1;
    RenderInningOverOneDayScreedIphone(stats, services, state, true, 4, 0);
    EXPECT_EQ(data.powerPlayMode, 0) << "a pending switch to the menus clears it too";
}

TEST_F(InningsOver, LargePointsSummaryHeadsItselfWithTheInningsScore) {
    data.overs = 5;
    stats.innings1->totalRuns = 57;
    stats.innings1->wicketsDown = 3;
    // One more than the score, so a heading that used the target would read 58 and fail.
    stats.targetScore = 58;
    ScreenDrawList list;
    ComposePointsSummaryLarge(stats, state, list);
    EXPECT_TRUE(Shows(list, "57/3  (5 Overs)")) << "the score, not the target";
}

TEST_F(InningsOver, LargePointsSummaryPulsesItsTotalBoxOverElevenFrames) {
    // The pulse is carried in the state from frame to frame while each frame gets a new list, so
    // its start has to be fixed here.
    state.pulseRising = 1;
    state.pulseFalling = 0;
    state.pulseAlpha = 0;
    state.pointsTimer = 2801;
    std::vector<int> alphas;
    for (int frame = 0; frame < 12; ++frame) {
        ScreenDrawList list;
        ComposePointsSummaryLarge(stats, state, list);
        // Guards the index 4 below.
        ASSERT_GT(list.size(), 4U);
        alphas.push_back(list[4].rgba[3]);  // After the green and red boxes, twice each.
        EXPECT_EQ(list[0].kind, ScreenOp::Kind::kBox);
        EXPECT_TRUE(Shows(list, "       Total Score = 0"));
    }
    // Alpha climbs by 10000 to 50000, spends a second frame there as it turns, and falls to 0 on
    // the eleventh frame. The twelfth starts the next rise.
    EXPECT_EQ(alphas, (std::vector<int>{10000, 20000, 30000, 40000, 50000, 50000, 40000, 30000, 20000, 10000,
                                        0, 10000}));
    // Between 350 and 1400 ms, when the first rows are due and the middle ones are not.
    state.pointsTimer = 1000;
    ScreenDrawList early;
    ComposePointsSummaryLarge(stats, state, early);
    int boxes = 0;
    for (const ScreenOp& op : early) {
        boxes += op.kind == ScreenOp::Kind::kBox ? 1 : 0;
    }
    EXPECT_EQ(boxes, 2) << "only the green box, twice, before 1400 ms";
    EXPECT_FALSE(Shows(early, "Number of wkt"));
}

TEST(ContinueTouch, APressInsideEndsTheScreenOnceThePulseHasRun) {
    ButtonPressBlock button;
    std::uint8_t flag = 0;
    std::int32_t timer = 0;
    ContinueTouchInput down{kTouchPhaseDown, true, false, 400, 280, false};
    EXPECT_EQ(ProcessContinueTouchEvent(down, button, flag, timer), ContinueTouchEvent::kPressStarted);
    EXPECT_EQ(button.selected, 1);
    EXPECT_EQ(button.width, 99);
    // The finger lifts outside while the pulse still runs: nothing yet.
    ContinueTouchInput upOutside{kTouchPhaseUp, false, true, 100, 100, false};
    EXPECT_EQ(ProcessContinueTouchEvent(upOutside, button, flag, timer), ContinueTouchEvent::kNothing);
    EXPECT_EQ(flag, 0);
    // Touch handling waits for the pulse to end but does not run it. A screen that takes touches
    // without drawing its button would never complete.
    button.pulseRunning = 0;  // The screen's drawing ran the pulse out.
    button.pressed = 0;
    // No touch begins or ends in this input: completion comes from a later call, so the handler
    // must be called in idle frames too.
    ContinueTouchInput idle{kTouchPhaseUp, false, false, 100, 100, false};
    EXPECT_EQ(ProcessContinueTouchEvent(idle, button, flag, timer), ContinueTouchEvent::kCompleted);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(timer, kContinueSceneTime);
    EXPECT_EQ(button.selected, ButtonPressBlock::kNoButton);
    // Cleared so that a second completion would be noticed. The button is no longer selected, and
    // the same idle input now does nothing.
    flag = 0;
    EXPECT_EQ(ProcessContinueTouchEvent(idle, button, flag, timer), ContinueTouchEvent::kNothing)
        << "once only";
}

TEST(ContinueTouch, OnlyATouchThatBeginsInsideTheAreaCounts) {
    // Touches that leave out the last two boxes use the break screens' default areas.
    struct Case {
        const char* name{};
        ContinueTouchInput touch;
        ContinueTouchEvent event{};
    };
    // The edges belong to the area: 375 is in and 374 out, and (480, 320) still counts. The
    // innings-over box lies further left, so x 334 starts a press there though it misses the break
    // box, while x 445 would hit the break box and misses this one.
    const Case cases[] = {
        {"slides in from outside",
         {kTouchPhaseMoved, false, false, 400, 280, false},
         ContinueTouchEvent::kNothing},
        {"down outside", {kTouchPhaseDown, true, false, 374, 280, false}, ContinueTouchEvent::kNothing},
        {"down on the corner",
         {kTouchPhaseDown, true, false, 375, 248, false},
         ContinueTouchEvent::kPressStarted},
        {"lifted inside", {kTouchPhaseUp, false, true, 480, 320, false}, ContinueTouchEvent::kReleasedInside},
        {"large layout", {kTouchPhaseDown, true, false, 800, 600, true}, ContinueTouchEvent::kPressStarted},
        // The innings-over summaries draw their button further left and take it in their own box.
        {"innings over, left of the break box",
         {kTouchPhaseDown, true, false, 334, 270, false, kInningsOverContinueSmall,
          kInningsOverContinueLarge},
         ContinueTouchEvent::kPressStarted},
        {"innings over, right of its button",
         {kTouchPhaseDown, true, false, 445, 270, false, kInningsOverContinueSmall,
          kInningsOverContinueLarge},
         ContinueTouchEvent::kNothing},
        {"innings over, large layout",
         {kTouchPhaseDown, true, false, 599, 625, true, kInningsOverContinueSmall, kInningsOverContinueLarge},
         ContinueTouchEvent::kPressStarted},
    };
    for (const Case& c : cases) {
        // A new block for every case, so that a press started in one cannot complete in the next.
        ButtonPressBlock button;
        std::uint8_t flag = 0;
        std::int32_t timer = 0;
        EXPECT_EQ(ProcessContinueTouchEvent(c.touch, button, flag, timer), c.event) << c.name;
        // Even a press or a release inside leaves the flag at 0, since it is set on completion and
        // not on touch.
        EXPECT_EQ(flag, 0) << c.name;
    }
}

}  // namespace
