// The two pass-and-play pages driven by touches: the name page and the side page with its two
// fixed line-ups.

#include <gtest/gtest.h>

#include "game/shell/TeamId.h"
#include "tests/menus/MenuRig.h"

namespace {

// Opens each pass-and-play page by request, taps it at screen positions and checks the page
// reached and the match set-up left in the common data. The name page leads to the side page, and
// that one to the match description.
constexpr int kContinueX = 420;
constexpr int kKeyRowY = 300;

class PassAndPlayPagesTest : public MenuTest {
protected:
    void SetUp() override {
        ToMainMenu();
        Data().passAndPlay = 1;
    }
    // The request takes effect during the ticks, not at once. A failed assertion here ends this
    // helper but not the test that called it.
    void Open(std::uint8_t page) {
        Menu().pages.Request(page);
        Ticks(2);
        ASSERT_EQ(Menu().pages.currentPage, page);
    }
};

TEST_F(PassAndPlayPagesTest, TheNamePageShowsTwoSlotsAndGoesOnToTheSides) {
    Open(kPageNameEntry);
    EXPECT_TRUE(CaptionIs(Menu().teamSelection.labels.playerOneLabel, "Enter Name"));
    TakeCuts();
    Tap(370, 120);  // The first name's field.
    EXPECT_EQ(Menu().teamSelection.nameEntry.nameOneTapped, 1);
    EXPECT_TRUE(CaptionIs(Menu().teamSelection.labels.playerOneLabel, "Enter Name"))
        << "there is no text input";
    Tap(kContinueX, kKeyRowY);
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, kPagePassAndPlayTeams);
}

TEST_F(PassAndPlayPagesTest, EachSideBoxSetsItsFixedMatch) {
    Open(kPagePassAndPlayTeams);
    // The two boxes mirror each other: the left gives Australia against England at stadium 2, the
    // right swaps the sides and uses stadium 0.
    const struct {
        int x;
        std::int32_t user, opponent;
        std::uint8_t stadium;
        std::uint8_t left, right;
    } cases[] = {
        {140, kTeamAustralia, kTeamEngland, 2, 1, 0},
        {350, kTeamEngland, kTeamAustralia, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // Put back before each tap, so both boxes must set the nine overs themselves.
        Data().overs = 20;
        Tap(c.x, 108);
        EXPECT_EQ(Data().userTeam, c.user) << c.x;
        EXPECT_EQ(Data().battingTeam, c.user);
        EXPECT_EQ(Data().bowlingTeam, c.opponent);
        EXPECT_EQ(Data().stadium, c.stadium);
        EXPECT_EQ(Data().overs, 9);
        // In the second case the left mark has to go from 1 to 0: choosing a side clears the
        // other.
        EXPECT_EQ(Menu().passAndPlaySides.leftSideChosen, c.left);
        EXPECT_EQ(Menu().passAndPlaySides.rightSideChosen, c.right);
    }
    Tap(240, 108);  // Between the boxes: nothing changes.
    EXPECT_EQ(Data().userTeam, kTeamEngland);
    Tap(kContinueX, kKeyRowY);
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, kPageMatchDescription);
    EXPECT_EQ(Data().battingTeam, kTeamEngland) << "the chosen side bats";
}

TEST_F(PassAndPlayPagesTest, GoingOnWithNoSideChosenTakesTheLeftOne) {
    Open(kPagePassAndPlayTeams);
    // Team 7 is neither side of the fixed matches, so the line-up checked below must have been set
    // by going on.
    Data().battingTeam = 7;
    Tap(kContinueX, kKeyRowY);
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, kPageMatchDescription);
    EXPECT_EQ(Data().battingTeam, kTeamAustralia);
    EXPECT_EQ(Data().bowlingTeam, kTeamEngland);
    EXPECT_EQ(Menu().passAndPlaySides.leftSideChosen, 1);
}

}  // namespace
