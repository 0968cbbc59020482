// The batting and bowling cards, read against cards worked out by hand from the deliveries bowled.

#include "game/scoring/Scorecards.h"

#include "game/scoring/PlayerTables.h"
#include "game/scoring/ScoreboardPage.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SelectionCards.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/scorecards/ScreenFixture.h"

#include <functional>

namespace {

// Each test puts an innings into the fixture's statistics, composes a card into a draw list and
// reads the text and blits back by exact position. Some bowl real deliveries through the scoring
// update, so the figures shown depend on the whole path from ball to card; others write the
// innings fields directly to reach a state such as all out. Composing takes the statistics and the
// button block as they stand, while the render entry point also advances the button pulse and
// clears the reset flags. The last test joins drawing to input: it presses the corners of the
// faces a screen has just drawn. Moving a column, a row or a button therefore means changing the
// coordinates here too.
class Cards : public ScreenTest {
protected:
    // Names the batsman on strike as the dismissed one before the update runs. The striker is read
    // afresh for each ball because singles, wickets and ends of overs change him, so a wicket in
    // the script falls to whoever faces.
    void Bowl(int runs, OutType out = OutType::kNone, bool noBall = false, bool wide = false) {
        stats.dismissedBatsman = static_cast<std::uint8_t>(data.striker);
        stats.UpdateDataAfterEveryBall(runs, out, noBall, wide);
    }

    /// India bat against Australia. Over 1 (bowler 0): 4, 1, bowled, dot, wide, 2, 6. Over 2 (bowler
    /// 1): 1, caught, a four off a no-ball. By hand: 20 for 2 off 1.2 overs with 2 extras; slot 0 6
    /// (3 balls) not out, slot 1 bowled 0 (1), slot 2 caught 8 (4), slot 3 4 (1) on strike; falls at 5
    /// and 15; bowler 0 1-0-14-1, bowler 1 0.2-0-6-1.
    void PlayTwoOvers() {
        // Teams are rows of the name tables, 4 for India and 0 for Australia. Team and bowler must
        // be set before the first ball.
        data.battingTeam = 4;
        data.bowlingTeam = 0;
        data.currentBowler = 0;
        Bowl(4);
        Bowl(1);
        Bowl(0, OutType::kBowled);
        Bowl(0);
        // The wide adds a run and an extra but no legal ball, so over 1 takes seven deliveries.
        // Slot 2 is not charged with a ball for it: the dot, the 2 and the 6 make his 8 off 3 at
        // this point.
        Bowl(0, OutType::kNone, false, true);
        Bowl(2);
        Bowl(6);
        // The bowler is changed by hand after the sixth legal ball. Left at 0, the runs and the
        // wicket below would go on bowler 0's line.
        data.currentBowler = 1;
        Bowl(1);
        Bowl(0, OutType::kCaught);
        // Slot 3 gets the four and a ball faced, and the no-ball adds one extra: 15 + 4 + 1 = 20.
        // The over stays at 1.2 because a no-ball is not a legal delivery.
        Bowl(4, OutType::kNone, true);
    }
};

TEST_F(Cards, BattingCardAddsUpToTheHandWorkedInnings) {
    PlayTwoOvers();
    ScreenDrawList card;
    ComposeBattingCard(stats, services.button, CardLayoutId::kSmall, 0, false, card);

    EXPECT_EQ(At(card, 70, 16), "INDIA batting");
    // The blanks between label and figure are part of the drawn string, so a change in padding
    // fails here as surely as a wrong number.
    EXPECT_EQ(At(card, 56, 275), "Extras      2");
    EXPECT_EQ(At(card, 181, 275), "Overs      1.2");
    EXPECT_EQ(At(card, 306, 275), "Total      20-2");
    struct Row {
        const char* howOut;
        const char* runs;
        const char* balls;
    };
    const Row rows[] = {
        {"Not Out", "6", "3"},
        {"Bowled", "0", "1"},
        {"Caught", "8", "4"},
        {"Not Out", "4", "1"},
    };
    for (int i = 0; i < 4; ++i) {
        // Rows start at y 64 and lie 15 apart, so slot 3 is read at 64 + 45 = 109.
        const int y = 64 + 15 * i;
        EXPECT_EQ(At(card, 197, y), rows[i].howOut) << "row " << i;
        EXPECT_EQ(At(card, 355, y), rows[i].runs) << "row " << i;
        EXPECT_EQ(At(card, 408, y), rows[i].balls) << "row " << i;
        EXPECT_EQ(At(card, 57, y), RosterNameTable[4][static_cast<std::size_t>(i)])
            << "roster stands in for names";
    }
    // The rest are yet to bat: a name, an empty how-out text and no figures.
    for (int i = 4; i < 11; ++i) {
        EXPECT_EQ(At(card, 197, 64 + 15 * i), "") << "row " << i;
        EXPECT_EQ(At(card, 355, 64 + 15 * i), "<none>") << "row " << i;
    }
    EXPECT_EQ(At(card, 48, 64 + 15 * 3), "*") << "the striker is marked";
    // Column 48 holds just the striker's star on this card. A second star, say beside the
    // non-striker, would make the count 2.
    EXPECT_EQ(CountTexts(card, 48), 1);
    EXPECT_EQ(At(card, 50, 243), "Bowling");
    EXPECT_EQ(At(card, 366, 243), "Continue");
    ASSERT_EQ(card.overflow(), 0U);
}

TEST_F(Cards, BowlingCardShowsOversBallsAndTheFallOfWickets) {
    PlayTwoOvers();
    ScreenDrawList card;
    ComposeBowlingCard(stats, services.button, CardLayoutId::kSmall, 0, false, card);

    EXPECT_EQ(At(card, 70, 16), "AUSTRALIA bowling");
    EXPECT_EQ(At(card, 306, 275), "Total      20-2");
    const int bowler0 = 64;
    const int bowler1 = 79;
    // Pairs of column and text: overs, the point, balls, maidens, runs and wickets. The overs
    // figure is drawn as three separate texts, so 1.0 is read as "1", "." and "0".
    const std::array<std::pair<int, const char*>, 6> first{
        {{275, "1"}, {285, "."}, {290, "0"}, {332, "0"}, {383, "14"}, {420, "1"}}};
    // Two legal balls into his over, bowler 1 reads 0.2, and his 6 runs are the single plus five
    // from the no-ball.
    const std::array<std::pair<int, const char*>, 6> second{
        {{275, "0"}, {285, "."}, {290, "2"}, {332, "0"}, {383, "6"}, {420, "1"}}};
    for (const auto& [x, text] : first) {
        EXPECT_EQ(At(card, x, bowler0), text) << "x " << x;
    }
    for (const auto& [x, text] : second) {
        EXPECT_EQ(At(card, x, bowler1), text) << "the current bowler shows his balls, x " << x;
    }
    // Row 2 is at 64 + 2 x 15 = 94, and this reads its balls digit.
    EXPECT_EQ(At(card, 290, 94), "0") << "a bowler who has not bowled reads 0.0";
    EXPECT_EQ(At(card, 48, bowler0), BowlerNameTable[0][0]);
    EXPECT_EQ(At(card, 46, 227), "Fall of Wickets :");
    // Each entry is the wicket's number and the score at which it fell, 40 pixels apart. Column
    // 232 would be the third wicket, which has not fallen.
    EXPECT_EQ(At(card, 152, 229), "1/5");
    EXPECT_EQ(At(card, 192, 229), "2/15");
    EXPECT_EQ(At(card, 232, 229), "<none>");
    EXPECT_EQ(At(card, 50, 243), "Batting");
}

TEST_F(Cards, TenWicketsShowEveryFigureAndASecondFallOfWicketsLine) {
    data.battingTeam = 8;
    data.bowlingTeam = 9;
    InningData& innings = *stats.currentInnings;
    for (int i = 0; i < 10; ++i) {
        // Slot i makes 3 x i runs and wicket i + 1 falls at 11 x (i + 1), so each row and each
        // fall has its own figure and a mixed-up index shows.
        Batted(innings, i, static_cast<std::uint32_t>(i * 3), 5, OutType::kCaught);
        innings.fallOfWickets[static_cast<std::size_t>(i)] = (i + 1) * 11;
    }
    // Slot 10 keeps the default how-out value, which leaves him not out.
    Batted(innings, 10, 7, 9);
    data.striker = 10;
    data.nonStriker = 9;
    // All out: the innings counts ten, the running count stops at nine.
    innings.wicketsDown = 10;
    stats.numWicketDown = 9;
    ScreenDrawList batting;
    ComposeBattingCard(stats, services.button, CardLayoutId::kSmall, 0, false, batting);
    // Counts texts in the runs column, so both a missing batsman and a twelfth row would fail.
    EXPECT_EQ(CountTexts(batting, 355), 11) << "runs of all eleven and no further row";
    EXPECT_EQ(At(batting, 355, 64 + 150), "7");

    ScreenDrawList bowling;
    ComposeBowlingCard(stats, services.button, CardLayoutId::kSmall, 0, false, bowling);
    // The first line holds five falls, the fifth at 152 + 4 x 40 = 312. The sixth starts the
    // second line at x 130, y 244, and the tenth ends it at 130 + 4 x 40 = 290.
    EXPECT_EQ(At(bowling, 312, 229), "5/55");
    EXPECT_EQ(At(bowling, 130, 244), "6/66");
    EXPECT_EQ(At(bowling, 290, 244), "10/110");
    EXPECT_EQ(bowling.overflow(), 0U) << "the fullest card fits its list";
    ScreenDrawList choice;
    stats.isUserBowling = 1;
    stats.oversBowled = 3;
    stats.selectionTimer = 1100;
    ComposeBowlerSelection(stats, services.button, choice);
    EXPECT_EQ(choice.overflow(), 0U);
    // The bowler choice puts the tenth wicket at the same place as the bowling card does.
    EXPECT_EQ(At(choice, 290, 244), "10/110");
}

TEST_F(Cards, ASlidingCardMovesEveryPartWithIt) {
    data.battingTeam = 3;
    for (const bool batting : {true, false}) {
        ScreenDrawList still;
        ScreenDrawList moved;
        // Both composers have the same signature, so the conditional yields a function pointer and
        // one loop body serves either card.
        const auto compose = batting ? ComposeBattingCard : ComposeBowlingCard;
        // The sliding flag is true in both calls, so the two lists can differ by the offset alone.
        compose(stats, services.button, CardLayoutId::kSmall, 0, true, still);
        compose(stats, services.button, CardLayoutId::kSmall, -213, true, moved);
        // Must hold before the loop, which indexes the moved list by the size of the still one.
        ASSERT_EQ(still.size(), moved.size());
        for (std::size_t i = 0; i < still.size(); ++i) {
            EXPECT_EQ(moved[i].x, still[i].x - 213) << (batting ? "batting" : "bowling") << " step " << i;
            EXPECT_EQ(moved[i].y, still[i].y);
        }
        EXPECT_NE(still[0].image, ScreenImage::kBackground) << "no full-screen background while sliding";
    }
}

TEST_F(Cards, ThePressedButtonPulsesAboutItsCentre) {
    services.button.StartPress(kContinueButtonId, 99, 21);
    // The scale is a percentage, set by hand here so that the size does not depend on how far a
    // pulse has run.
    services.button.scale = 120.0F;
    stats.cardResetAll = 1;
    stats.battingCardReset = 1;
    ScreenDrawList card;
    ComposeBattingCard(stats, services.button, CardLayoutId::kSmall, 0, false, card);
    std::vector<ScreenOp> faces;
    for (const ScreenOp& op : card) {
        // Keeps the button faces in draw order: the left button first, Continue second. The checks
        // below rely on that order.
        if (op.kind == ScreenOp::Kind::kBlit && op.image == ScreenImage::kButtonSheet) {
            faces.push_back(op);
        }
    }
    ASSERT_EQ(faces.size(), 2U);
    EXPECT_EQ((std::array<int, 4>{faces[0].x, faces[0].y, faces[0].w, faces[0].h}),
              (std::array<int, 4>{25, 240, 99, 21}))
        << "the other button rests at its natural size";
    // 99 x 1.2 = 118.8 and 21 x 1.2 = 25.2 about (389, 251): (329.6, 238.4) truncated.
    EXPECT_EQ((std::array<int, 4>{faces[1].x, faces[1].y, faces[1].w, faces[1].h}),
              (std::array<int, 4>{329, 238, 118, 25}));

    // Unlike composing, rendering a frame advances the pulse, once, and clears both reset flags
    // set above.
    RenderBattingStatsIphone(stats, services, 0);
    EXPECT_EQ(services.pulseAdvances, 1);
    EXPECT_EQ(stats.cardResetAll, 0);
    EXPECT_EQ(stats.battingCardReset, 0);
}

TEST_F(Cards, LargeBattingCardBarsTheTwoBatsmenAtTheCrease) {
    data.striker = 3;
    data.nonStriker = 5;
    ScreenDrawList card;
    ComposeBattingCard(stats, services.button, CardLayoutId::kLarge, 0, false, card);
    std::vector<int> bars;
    for (const ScreenOp& op : card) {
        // Bars are recognised by the part of the sheet they are cut from, so other blits at
        // similar places do not count.
        if (op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::large::kRowBar) {
            bars.push_back(op.y);
        }
    }
    // Large rows start at 151 and lie 36 apart, with the bar one pixel lower: row 3 gives 260 and
    // row 5 gives 332. The comparison also fixes the order in which they are drawn.
    EXPECT_EQ(bars, (std::vector<int>{151 + 36 * 3 + 1, 151 + 36 * 5 + 1}));
}

TEST_F(Cards, OnlyTheLargeBattingCardsTotalHasSevenBlanks) {
    stats.currentInnings->totalRuns = 42;
    stats.currentInnings->wicketsDown = 3;
    ScreenDrawList batting;
    ComposeBattingCard(stats, services.button, CardLayoutId::kLarge, 0, false, batting);
    // The large batting card has seven blanks after "Total" where the large bowling card has six.
    // The place is the same, so code that shares the text between them must keep the two paddings.
    EXPECT_EQ(At(batting, 707, 682), "Total       42-3");
    ScreenDrawList bowling;
    ComposeBowlingCard(stats, services.button, CardLayoutId::kLarge, 0, false, bowling);
    EXPECT_EQ(At(bowling, 707, 682), "Total      42-3");
}

// Each button face a card draws at rest takes a press anywhere on it, to its corner pixels: the
// scoreboard page's touch areas hold every face the cards draw.
TEST_F(Cards, EveryButtonFaceTakesAPressOnEachOfItsCorners) {
    PlayTwoOvers();
    // One screen to draw and press. The sub-page and the layout flag must match what the composer
    // draws, since the touch areas are chosen from them and not from the list.
    struct Screen {
        const char* name;
        std::int32_t subPage;
        bool large;
        bool userSideBowls;
        std::function<void(ScreenDrawList&)> compose;
    };
    // No press has been started on this block, so the faces are drawn at their natural size.
    const ButtonPressBlock& rest = services.button;
    // The lambdas hold references to the fixture and to the block above, both of which outlive
    // this vector.
    const std::vector<Screen> screens{
        {"batting card", kBattingCard, false, false,
         [&](ScreenDrawList& l) { ComposeBattingCard(stats, rest, CardLayoutId::kSmall, 0, false, l); }},
        {"bowling card", kBowlingCard, false, false,
         [&](ScreenDrawList& l) { ComposeBowlingCard(stats, rest, CardLayoutId::kSmall, 0, false, l); }},
        {"large batting card", kBattingCard, true, false,
         [&](ScreenDrawList& l) { ComposeBattingCard(stats, rest, CardLayoutId::kLarge, 0, false, l); }},
        {"large bowling card", kBowlingCard, true, false,
         [&](ScreenDrawList& l) { ComposeBowlingCard(stats, rest, CardLayoutId::kLarge, 0, false, l); }},
        {"batsman choice", kBatsmanChoice, false, false,
         [&](ScreenDrawList& l) { ComposeBatsmanSelection(stats, rest, l); }},
        {"bowler choice", kBowlerChoice, false, true,
         [&](ScreenDrawList& l) { ComposeBowlerSelection(stats, rest, l); }},
        {"large batsman choice", kBatsmanChoice, true, false,
         [&](ScreenDrawList& l) { ComposeBatsmanSelectionLarge(stats, rest, l); }},
        {"large bowler choice", kBowlerChoice, true, true,
         [&](ScreenDrawList& l) { ComposeBowlerSelectionLarge(stats, rest, l); }},
    };
    for (const Screen& screen : screens) {
        stats.isUserBowling = screen.userSideBowls ? 1 : 0;
        EnterScoreboard(stats, screen.subPage);
        ScreenDrawList list;
        screen.compose(list);
        std::vector<ScreenOp> faces;
        for (const ScreenOp& op : list) {
            // A face may be cut from any of three places: the small button, the large one or the
            // large card's own. A new cut has to be added here, or its faces would be missed and
            // the count below would fail.
            const bool face = op.source == hud_sprites::kContinueButton ||
                              op.source == hud_sprites::large::kContinueButton ||
                              op.source == hud_sprites::large::kContinueButtonCard;
            if (op.kind == ScreenOp::Kind::kBlit && op.image == ScreenImage::kButtonSheet && face) {
                faces.push_back(op);
            }
        }
        const bool choice = screen.subPage == kBatsmanChoice || screen.subPage == kBowlerChoice;
        // A choice screen has a single Continue face, a card has two.
        ASSERT_EQ(faces.size(), choice ? 1U : 2U) << screen.name;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const ScreenOp& face = faces[i];
            // On a card the draw order doubles as the button id, 0 for the left face and 1 for the
            // next. Drawing them in another order would break this mapping.
            const std::int32_t id = choice ? kContinueButtonId : static_cast<std::int32_t>(i);
            // A face covers x to x + w - 1, hence the minus one. The small batting card's left
            // face, 99 x 21 at (25, 240), has its last pixel at (123, 260).
            for (const auto& [x, y] : {std::pair{face.x, face.y}, std::pair{face.x + face.w - 1, face.y},
                                       std::pair{face.x, face.y + face.h - 1},
                                       std::pair{face.x + face.w - 1, face.y + face.h - 1}}) {
                // Enters the page again before every corner, so that each press is the first one
                // on it.
                EnterScoreboard(stats, screen.subPage);
                ScoreboardTouch press{x, y, true, false, false, false, screen.large, 0};
                EXPECT_EQ(UpdateMatchStats(stats, press, screen.userSideBowls).pressedButton, id)
                    << screen.name << ": button " << id << " drawn at " << face.x << "," << face.y << " "
                    << face.w << "x" << face.h << ", pressed at " << x << "," << y;
            }
        }
    }
}

}  // namespace
