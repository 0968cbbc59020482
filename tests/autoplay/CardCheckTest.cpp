// The automatic player's card checks: a card that adds up passes, and each way a card can fail to
// add up is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scoring/InningData.h"
#include "tests/autoplay/CardCheck.h"

namespace {

// One over and two balls: slot 0 made 4 and 1 and was bowled by bowler 0, slot 1 made 2, slot 2 is
// in; a wide with a run taken off it; slot 3 ran out off bowler 1's ball.
InningData AddingUpCard() {
    // The sums this card keeps: 5 + 2 runs off the bat and 2 extras make 9, which is also 7 + 2
    // conceded; 6 + 2 legal balls are the bowlers' and the innings' 8; one bowler's wicket and one
    // run-out make 2 down. The batting order is left as constructed, so the passing test also
    // needs that default to be a permutation.
    InningData card;
    card.batsmanStats[0] = {.runs = 5, .balls = 3, .fours = 1, .howOut = OutType::kBowled};
    card.batsmanStats[1] = {.runs = 2, .balls = 3};
    card.batsmanStats[2] = {.runs = 0, .balls = 1};
    card.batsmanStats[3] = {.runs = 0, .balls = 1, .howOut = OutType::kRunOut};
    card.extras = 2;
    card.totalRuns = 9;
    card.wicketsDown = 2;
    card.oversPlayed = 1;
    card.ballsThisOver = 2;
    // Nine deliveries against eight legal balls, because the wide is no legal ball.
    card.totalBallsBowled = 9;
    card.bowlerStats[0] = {.overs = 1, .wickets = 1, .runsConceded = 7, .extras = 1};
    card.bowlerStats[1] = {.runsConceded = 2, .ballsThisOver = 2};
    return card;
}

TEST(CardCheck, ACardThatAddsUpPasses) {
    const InningData card = AddingUpCard();
    EXPECT_EQ(CheckCardSums(card), "");
    EXPECT_EQ(CheckBatsmenIn(card, 1, 2), "");
}

TEST(CardCheck, EachSumThatFailsIsNamed) {
    struct Case {
        const char* what;
        std::function<void(InningData&)> spoil;
        // A fragment the returned text must contain, so the rest of the wording may change freely.
        const char* named;
    };
    // Each change upsets a sum by a small step: one more extra, for instance, makes 7 + 3 = 10
    // against a total of 9.
    const Case cases[] = {
        {"a run lost from the batsman", [](InningData& c) { --c.batsmanStats[1].runs; }, "batsmen's"},
        {"an extra not in the total", [](InningData& c) { ++c.extras; }, "plus extras"},
        {"a run not conceded", [](InningData& c) { --c.bowlerStats[0].runsConceded; }, "conceded"},
        {"a ball not given to a bowler", [](InningData& c) { --c.bowlerStats[1].ballsThisOver; },
         "bowlers' balls"},
        {"an over not counted", [](InningData& c) { ++c.oversPlayed; }, "bowlers' balls"},
        {"a run-out credited to the bowler", [](InningData& c) { ++c.bowlerStats[1].wickets; }, "run-outs"},
        {"a wicket nobody lost",
         [](InningData& c) {
             // Raising both keeps wickets equal to bowlers' wickets plus run-outs (3 = 2 + 1), so
             // only the count of slots marked out, still 2, can show the fault.
             ++c.wicketsDown;
             ++c.bowlerStats[1].wickets;
         },
         "batsmen out"},
        {"a player batting twice", [](InningData& c) { c.battingOrder[4] = 5; }, "permutation"},
        {"a slot out of range", [](InningData& c) { c.battingOrder[10] = 11; }, "permutation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh card for each case, since a change left over from the last one could be reported
        // first.
        InningData card = AddingUpCard();
        c.spoil(card);
        EXPECT_NE(CheckCardSums(card).find(c.named), std::string::npos) << CheckCardSums(card);
    }
}

TEST(CardCheck, TheBatsmenInMustDifferAndNotBeOut) {
    const InningData card = AddingUpCard();
    EXPECT_NE(CheckBatsmenIn(card, 2, 2).find("both slot 2"), std::string::npos);
    EXPECT_NE(CheckBatsmenIn(card, 0, 2).find("slot 0 is at the crease but out"), std::string::npos);
    EXPECT_NE(CheckBatsmenIn(card, 2, 3).find("slot 3 is at the crease but out"), std::string::npos);
    // Slots run from 0 to 10, so 11 and -1 are the nearest values outside on either side.
    EXPECT_NE(CheckBatsmenIn(card, 1, 11).find("not batting slots"), std::string::npos);
    EXPECT_NE(CheckBatsmenIn(card, -1, 1).find("not batting slots"), std::string::npos);
}

}  // namespace
