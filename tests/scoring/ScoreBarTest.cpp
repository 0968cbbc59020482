// The in-play score bar: its lines, and its panel's cycle and contents.

#include <string>
#include <vector>

#include "game/scoring/ScoreBarPanel.h"
#include "game/shell/Game.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Stages a scorecard by hand or with a few deliveries, composes score bar frames from it and
// compares the text lines that come back. The bar's slide is kept in stats between calls, so the
// number and order of ComposeScoreBar calls decide whether the panel is shut, sliding or open.
// Open therefore starts the cycle and runs it until the contents show, while the chase test walks
// a whole cycle itself. The choice of contents and the lead are also checked directly through
// ScorePanelContent and CurrentStatus, without a frame.
std::vector<std::string> Texts(const ScoreBarFrame& frame) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < frame.count; ++i) {
        texts.emplace_back(frame.lines[i].text.data());
    }
    return texts;
}

// The whole line must match, padding included. Shows(f, "0") is therefore not satisfied by a line
// holding "200", and a changed number of spaces fails the test.
bool Shows(const ScoreBarFrame& frame, const std::string& text) {
    const auto texts = Texts(frame);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class ScoreBar : public ScoringTest {
protected:
    /// The frames that slide the panel open after a delivery; the last shows its contents.
    ScoreBarFrame Open() {
        // Raising the flag by hand starts the cycle without a delivery, so the totals and ball
        // count a test has set stay as they are.
        stats.scoreChanged = 1;
        ScoreBarFrame frame;
        // From a shut panel the slide goes 9, 17, 25, 33, 35, and the contents appear on the fifth
        // frame. With fewer calls the returned frame would have no panel text to look for.
        for (int i = 0; i < 5; ++i) {
            frame = ComposeScoreBar(stats, false);
        }
        return frame;
    }

    // As a member of the derived fixture, game is destroyed before the base's data. Tests that
    // lend its address to data.game take it back before they end.
    Game game{nullptr};
};

TEST_F(ScoreBar, ChaseShowsItsTargetForEightyFramesAfterEachDelivery) {
    StartMatch(20);
    data.isLimitedOversMatch = 1;
    data.battingTeam = 3;
    // The chase is set up through the fields alone; no first innings is played to produce the 151.
    stats.currentInning = 2;
    stats.inningsOver = 1;
    stats.targetScore = 151;
    // Open isn't used here, so the delivery itself has to start the panel's cycle.
    Bowl(Runs(4));
    int shownFrames = 0;
    std::vector<int> slides;
    for (int frame = 0; frame < 100; ++frame) {
        const ScoreBarFrame f = ComposeScoreBar(stats, false);
        // The target shows from frame 4 to frame 84 of the loop, which makes 81 frames. The
        // sliding frames before and after must not show it.
        shownFrames += Shows(f, "Tar.    151") ? 1 : 0;
        slides.push_back(stats.barSlide);
        // Holds on all hundred frames, so a chase's shut panel (slide 1) has height 0.
        EXPECT_EQ(f.panelHeight, stats.barSlide - 1);
        EXPECT_TRUE(Shows(f, "ENG      4/0"));
        EXPECT_TRUE(Shows(f, "OVR      0.1"));
    }
    // Four frames sliding (9, 17, 25, 33), open on the fifth, 80 more shown, then shut by eights.
    EXPECT_EQ(shownFrames, 81);
    EXPECT_EQ((std::vector<int>(slides.begin(), slides.begin() + 5)), (std::vector<int>{9, 17, 25, 33, 35}));
    // Frame 84 is the last open one. Steps of eight then lead from 35 to 3, and the next stops at
    // 1 instead of going to -5.
    EXPECT_EQ((std::vector<int>(slides.begin() + 84, slides.begin() + 91)),
              (std::vector<int>{35, 27, 19, 11, 3, 1, 1}));
}

TEST_F(ScoreBar, QuickMatchFirstInningsKeepsThePanelShut) {
    StartMatch(20);
    data.isLimitedOversMatch = 1;
    const ScoreBarFrame f = Open();
    EXPECT_EQ(stats.barInfoShown, 0);
    EXPECT_EQ(stats.barSlide, 1);
    // -1 means that there is no panel at all, unlike the height of 0 that a shut panel has in a
    // chase.
    EXPECT_EQ(f.panelHeight, -1) << "no panel in a first innings";
    EXPECT_EQ(Texts(f).size(), 2U);
}

TEST_F(ScoreBar, TestPanelShowsTheDayTheLeadAndTheFourthInningsTarget) {
    StartMatch(9, true);
    data.game = &game;
    game.userBattedFirst = 0;
    stats.innings1->totalRuns = 200;
    stats.innings2->totalRuns = 165;
    stats.currentInning = 2;
    // The clock was last set at the over's first ball; it moves every three balls.
    (void)stats.GetExactTime();
    // In a second innings, ball 2 of the over is one that selects the status. Ball 1, used further
    // down, selects the day and innings.
    stats.ballsBowled = 2;
    ScoreBarFrame f = Open();
    EXPECT_TRUE(Shows(f, "Trail"));
    EXPECT_TRUE(Shows(f, "35"));
    EXPECT_TRUE(Shows(f, "11.00 am"));
    stats.innings2->totalRuns = 200;
    f = Open();
    // Level totals (200 against 200) count as a lead of 0, not as a trail.
    EXPECT_TRUE(Shows(f, "Lead"));
    EXPECT_TRUE(Shows(f, "0"));
    stats.ballsBowled = 1;
    f = Open();
    EXPECT_TRUE(Shows(f, "DAY-1"));
    EXPECT_TRUE(Shows(f, "IN-2"));
    // Fourth innings: 200 + 150 + 1 - 200 to win.
    stats.innings3->totalRuns = 150;
    stats.currentInning = 4;
    // Ball 0 is the one ball of a fourth innings' over that shows the target.
    stats.ballsBowled = 0;
    f = Open();
    EXPECT_TRUE(Shows(f, "Target 151"));
    game.userBattedFirst = 1;
    f = Open();
    // The number stays 151 whoever batted first, but the text has one more space when the user
    // did. The exact comparison in Shows tells the two apart.
    EXPECT_TRUE(Shows(f, "Target  151"));
    data.game = nullptr;
}

TEST_F(ScoreBar, TheLeadIsTheBattingSidesWhoeverFieldsAndWhoeverBattedFirst) {
    StartMatch(9, true);
    stats.innings1->totalRuns = 200;
    stats.innings2->totalRuns = 165;
    stats.innings3->totalRuns = 50;
    stats.innings4->totalRuns = 100;
    // Pass and play sets the user's side fielding at every change of innings, so that every pair
    // of flags is met; the sides bat in turn all the same.
    for (const bool userFirst : {false, true}) {
        for (const std::uint8_t userBowls : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "user first " << userFirst << ", user bowls " << int{userBowls});
            game.userBattedFirst = userFirst ? 1 : 0;
            data.game = &game;
            stats.isUserBowling = userBowls;
            stats.currentInning = 3;
            // The first side's 200 + 50 against 165.
            auto status = CurrentStatus(stats);
            // CurrentStatus returns an optional. Stopping here keeps the lines below from reading
            // an empty one.
            ASSERT_TRUE(status.has_value());
            EXPECT_TRUE(status->lead);
            EXPECT_EQ(status->runs, 85);
            stats.currentInning = 4;
            // The second side's 165 + 100 against 250.
            status = CurrentStatus(stats);
            ASSERT_TRUE(status.has_value());
            EXPECT_TRUE(status->lead);
            EXPECT_EQ(status->runs, 15);
        }
    }
    data.game = nullptr;
}

TEST_F(ScoreBar, PowerPlayShowsThePointsOfTheBallAndTheTotal) {
    StartMatch(5);
    data.powerPlayMode = 1;
    Bowl(Runs(4));
    ScoreBarFrame f = Open();
    EXPECT_TRUE(Shows(f, "Pts     +600")) << testing::PrintToString(Texts(f));
    EXPECT_TRUE(Shows(f, "AUS      600"));
    EXPECT_TRUE(Shows(f, "Ovr.       0.1"));
    Bowl(Dot);
    f = Open();
    // The line shows the last ball's points with their sign, while the total carries on: 600 - 200
    // = 400.
    EXPECT_TRUE(Shows(f, "Pts     -200"));
    EXPECT_TRUE(Shows(f, "AUS      400"));
    EXPECT_EQ(f.lines[1].font, 3);
}

TEST(ScorePanel, ContentsFollowTheInningsAndTheBallOfTheOver) {
    using P = PanelContent;
    // Rows: innings 1 to 4; columns: balls 0 to 5 of the over.
    const std::vector<std::vector<P>> test{
        {P::kDay, P::kDay, P::kDay, P::kDay, P::kDay, P::kDay},
        {P::kDay, P::kDay, P::kStatus, P::kDay, P::kStatusShifted, P::kDay},
        {P::kDay, P::kDay, P::kDay, P::kStatus, P::kDay, P::kDay},
        {P::kFourthTarget, P::kDay, P::kDay, P::kStatus, P::kDay, P::kDay},
    };
    for (int inning = 1; inning <= 4; ++inning) {
        for (int ball = 0; ball < 6; ++ball) {
            // Innings count from 1 and the table's rows from 0, hence the - 1. Balls already count
            // from 0.
            EXPECT_EQ(ScorePanelContent(true, inning, ball),
                      test[static_cast<std::size_t>(inning - 1)][static_cast<std::size_t>(ball)])
                << inning << " " << ball;
            // Outside a Test the ball of the over makes no difference: a second innings shows the
            // target on every ball, the others nothing.
            EXPECT_EQ(ScorePanelContent(false, inning, ball), inning == 2 ? P::kTarget : P::kNothing);
        }
    }
}

}  // namespace
