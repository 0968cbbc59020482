// The next-batsman and next-bowler cards: their default row, their marks and their figures.

#include "game/scoring/SelectionCards.h"

#include <vector>

#include "game/shell/assets/SpriteRects.h"
#include "tests/scorecards/ScreenFixture.h"

namespace {

// The tests set who is batting or bowling and which row is chosen, compose a selection card and
// read back its texts and its row bars. A bar is turned back into a row number from its y
// position, and a row barred twice appears twice, which is how blinking and emphasis become
// visible. The default bowler row is tested by itself, without drawing. The small cards mark rows
// with one sprite and the large cards with another, so each is filtered by its own cut.
class Selection : public ScreenTest {
protected:
    /// The rows carrying a row mark, one entry a bar.
    static std::vector<int> MarkedRows(const ScreenDrawList& list) {
        std::vector<int> rows;
        for (const ScreenOp& op : list) {
            if (op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::kRowMark) {
                // Undoes the row layout y = 65 + 15 x row, so a mark at y 140 is row 5.
                rows.push_back((op.y - 65) / 15);
            }
        }
        return rows;
    }
};

TEST_F(Selection, DefaultBowlerSkipsTheLastOversBowlerAndThoseAtTheLimit) {
    struct Case {
        const char* name;
        std::uint8_t overs;
        std::int8_t current;
        std::vector<std::uint32_t> bowled;  // Overs of bowlers 0, 1, ...
        std::uint32_t inningsOvers;
        std::int32_t row;
    };
    // The limit is a fifth of the overs in whole numbers: ten for fifty, 0 for three. In the third
    // case bowler 0 has bowled his ten and bowler 2 bowled last, which leaves row 1. When everyone
    // is at the limit the search ends on the last row, 10.
    const Case cases[] = {
        {"first over of the innings", 20, 0, {}, 0, 0},
        {"after the first over by bowler 0", 20, 0, {1}, 1, 1},
        {"bowler 0 has his ten of fifty", 50, 2, {10, 9, 9}, 28, 1},
        {"three overs: everyone is at the limit of 0", 3, 0, {1}, 1, 10},
    };
    for (const Case& c : cases) {
        data.overs = c.overs;
        // Starts the statistics afresh for the new number of overs. It must come before the
        // figures are written, so that none are left from the case before.
        stats.InitialiseStats();
        data.currentBowler = c.current;
        // With no overs played there is no last bowler to skip: the first case returns row 0
        // although bowler 0 is the current one.
        stats.currentInnings->oversPlayed = c.inningsOvers;
        for (std::size_t j = 0; j < c.bowled.size(); ++j) {
            stats.currentInnings->bowlerStats[j].overs = c.bowled[j];
        }
        EXPECT_EQ(DefaultBowlerRow(stats), c.row) << c.name;
    }
}

TEST_F(Selection, BowlerCardMarksTheLastBowlerAndTheChoiceWhichBlinks) {
    data.currentBowler = 3;
    stats.currentInnings->oversPlayed = 2;
    stats.selectedRow = 5;
    stats.isUserBowling = 0;
    // The last bowler, 3, and the choice, 5, are each marked once. In the blink's other phase the
    // choice gets a second mark on top: present at 1001 ms, gone at 1300 and back at 1649.
    for (const auto& [ms, rows] : std::vector<std::pair<std::int32_t, std::vector<int>>>{
             {0, {3, 5}}, {1001, {3, 5, 5}}, {1300, {3, 5}}, {1649, {3, 5, 5}}}) {
        stats.selectionTimer = ms;
        ScreenDrawList list;
        ComposeBowlerSelection(stats, services.button, list);
        EXPECT_EQ(MarkedRows(list), rows) << ms << " ms";
        EXPECT_FALSE(Shows(list, "Select Bowler")) << "the computer chooses";
    }
    // Bowler 3 is still the current one, but without an over played his mark goes.
    stats.currentInnings->oversPlayed = 0;
    stats.isUserBowling = 1;
    stats.selectionCardTimer = 100;
    stats.selectionTimer = 0;
    ScreenDrawList first;
    ComposeBowlerSelection(stats, services.button, first);
    EXPECT_EQ(MarkedRows(first), (std::vector<int>{5})) << "nobody has bowled yet";
    EXPECT_EQ(At(first, 44, 246), "Select Bowler");
    EXPECT_EQ(At(first, 46, 228), "Fall of Wickets :");
    EXPECT_EQ(At(first, 414, 50), "Wkt");
}

TEST_F(Selection, BatsmanCardShowsTheOpenedPositionEmpty) {
    // After the first wicket: slot 0 bowled for 12, slot 2 came in as striker.
    InningData& innings = *stats.currentInnings;
    Batted(innings, 0, 12, 9, OutType::kBowled);
    Batted(innings, 1, 4, 6);
    data.striker = 2;
    data.nonStriker = 1;
    stats.newBatsmanId = 2;
    // Positions 0 and 1 get figures at one wicket down; position 2 gets none.
    stats.numWicketDown = 1;
    ScreenDrawList list;
    ComposeBatsmanSelection(stats, services.button, list);
    EXPECT_EQ(At(list, 197, 64), "Bowled");
    EXPECT_EQ(At(list, 197, 79), "Not Out");
    EXPECT_EQ(At(list, 197, 94), "") << "the position the wicket opened";
    EXPECT_EQ(At(list, 355, 64), "12");
    // Balls are read at x 418 on this card, against 408 on the batting card.
    EXPECT_EQ(At(list, 418, 79), "6");
    EXPECT_EQ(At(list, 355, 94), "<none>") << "figures for positions 0 to the wickets down only";
    EXPECT_TRUE(MarkedRows(list).empty());
    EXPECT_EQ(At(list, 366, 243), "Continue");
    EXPECT_EQ(At(list, 50, 243), "<none>") << "a single button";
}

TEST_F(Selection, LargeCardsBarTheDismissedTheCreaseAndTheChoice) {
    InningData& innings = *stats.currentInnings;
    Batted(innings, 0, 12, 9, OutType::kBowled);
    data.striker = 2;
    data.nonStriker = 1;
    stats.newBatsmanId = 2;
    stats.selectedRow = 4;
    ScreenDrawList list;
    ComposeBatsmanSelectionLarge(stats, services.button, list);
    std::vector<int> rows;
    for (const ScreenOp& op : list) {
        if (op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::large::kRowBar) {
            // Whole-number division drops any small offset of the bar within its 36-pixel row.
            rows.push_back((op.y - 151) / 36);
        }
    }
    // The striker's slot 2 is also the new batsman's position and gets no bar. The non-striker,
    // slot 1, gets two.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 1, 4, 4})) << "out once, at the crease twice, the choice twice";

    data.currentBowler = 3;
    stats.currentInnings->oversPlayed = 1;
    stats.selectedRow = 5;
    ScreenDrawList bowler;
    ComposeBowlerSelectionLarge(stats, services.button, bowler);
    EXPECT_TRUE(Shows(bowler, "Wicket"));
    EXPECT_FALSE(Shows(bowler, "Wkt"));
    int bars = 0;
    for (const ScreenOp& op : bowler) {
        bars += op.source == hud_sprites::large::kRowBar ? 1 : 0;
        // The large card must not fall back on the small card's row mark.
        EXPECT_NE(op.source, hud_sprites::kRowMark);
    }
    EXPECT_EQ(bars, 2);
}

}  // namespace
