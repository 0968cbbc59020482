/*
 * Checks which kit picture each side wears and how the manager holding those pictures counts its
 * use of them. KitNamesFor and BowlerKitFor only choose file names from team numbers and a flag.
 * CharacterTextureManager's Init takes the two teams and a similar flag, loads the chosen kits
 * through the engine's texture cache and hands them out by player slot. The cache counts
 * references, so the tests read its counts to see that kits are shared, and given back on a new
 * Init or on destruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "game/shell/CharacterTextureManager.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

// A missing texture becomes a readable word, so a failed comparison prints it instead of following
// a null pointer.
std::string Name(const Texture* texture) { return texture != nullptr ? texture->fileName : "(none)"; }

// The count of the texture cache's slot holding `name`, 0 when none does.
int CountOf(const TextureManager& textures, const std::string& name) {
    for (int i = 0; i < textures.size(); ++i) {
        if (textures.getAt(i) != nullptr && textures.getAt(i)->fileName == name) {
            return textures.countAt(i);
        }
    }
    return 0;
}

// The first number is the batting team and the second the bowling team: 4 and 0 give India's
// batting kit and Australia's bowling kit. The keeper belongs to the fielding side, so he wears
// team 0's batting picture.
TEST(KitNames, ColouredKitsDressTheKeeperInHisOwnTeamsBattingKit) {
    const KitNames kits = KitNamesFor(4, 0, true);
    EXPECT_STREQ(kits.batting, "batsman_dress_qv_india.png");
    EXPECT_STREQ(kits.bowling, "bowler_dress_qv_australia.png");
    EXPECT_STREQ(kits.keeper, "batsman_dress_qv_australia.png");
    const KitNames last = KitNamesFor(13, 12, true);
    EXPECT_STREQ(last.batting, "batsman_dress_qv_zimbabwe.png");
    EXPECT_STREQ(last.bowling, "bowler_dress_qv_westindies.png");
}

// Only the batting kit depends on the team. Bowler and keeper stay on side B, even when the
// batting side wears it too.
TEST(KitNames, TestWhitesGiveSideAToSixTeamsAndSideBToTheRest) {
    const std::string sideA = "batsman_dress_test_side_a_sweater.png";
    const std::string sideB = "batsman_dress_test_side_b_sweater.png";
    for (int team = 0; team < 14; ++team) {
        const bool a = team == 0 || team == 1 || team == 6 || team == 9 || team == 10 || team == 12;
        const KitNames kits = KitNamesFor(team, 3, false);
        EXPECT_EQ(kits.batting, a ? sideA : sideB) << team;
        EXPECT_STREQ(kits.bowling, "bowler_dress_test_side_b_sweater.png");
        EXPECT_EQ(kits.keeper, sideB);
    }
}

TEST(KitNames, TeamsOutsideTheTableHaveNoColouredKit) {
    for (const int team : {-1, 14, 255}) {
        const KitNames kits = KitNamesFor(team, team, true);
        EXPECT_EQ(kits.batting, nullptr) << team;
        EXPECT_EQ(kits.bowling, nullptr);
        EXPECT_EQ(kits.keeper, nullptr);
        // The flag has the opposite sense to the one of KitNamesFor: true asks for the whites
        // here. Those need no team table, so even an unknown team gets a name.
        EXPECT_EQ(BowlerKitFor(team, false), nullptr);
        EXPECT_STREQ(BowlerKitFor(team, true), "bowler_dress_test_side_b_sweater.png");
    }
}

// Each test gets a new engine and so an empty texture cache, which lets the counts be compared
// with exact numbers.
class CharacterTextureTest : public ::testing::Test {
protected:
    ManagerEngine engine;
};

TEST_F(CharacterTextureTest, EverySlotOfASideWearsItsKit) {
    CharacterTextureManager kits;
    kits.Init(&engine, 4, 0, 1);
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_EQ(Name(kits.GetBatsmanTextureRef(slot)), "batsman_dress_qv_india.png");
        EXPECT_EQ(Name(kits.GetBowlerTextureRef(slot)), "bowler_dress_qv_australia.png");
    }
    EXPECT_EQ(Name(kits.GetWicketkeeperTextureRef()), "batsman_dress_qv_australia.png");
    // A side has slots 0 to 10, and a slot outside that range gives null.
    for (const int slot : {-1, 11, 1000}) {
        EXPECT_EQ(kits.GetBatsmanTextureRef(slot), nullptr);
        EXPECT_EQ(kits.GetBowlerTextureRef(slot), nullptr);
    }
}

TEST_F(CharacterTextureTest, TwoManagersShareTheKitsAndEachGivesItsReferenceBack) {
    const std::string kit = "bowler_dress_qv_australia.png";
    {
        CharacterTextureManager first;
        first.Init(&engine, 4, 0, 1);
        {
            CharacterTextureManager second;
            second.Init(&engine, 4, 0, 1);
            EXPECT_EQ(first.GetBowlerTextureRef(0), second.GetBowlerTextureRef(0));
            // Eleven slots show this kit in each manager, yet the count is 2: a manager takes one
            // reference for the whole side, not one per slot.
            EXPECT_EQ(CountOf(*engine.textures, kit), 2);
        }
        EXPECT_EQ(CountOf(*engine.textures, kit), 1);
    }
    EXPECT_EQ(CountOf(*engine.textures, kit), 0);
}

TEST_F(CharacterTextureTest, InitAgainGivesBackTheKitsItHeld) {
    CharacterTextureManager kits;
    kits.Init(&engine, 4, 0, 1);
    kits.Init(&engine, 3, 9, 0);
    EXPECT_EQ(CountOf(*engine.textures, "batsman_dress_qv_india.png"), 0);
    EXPECT_EQ(Name(kits.GetBatsmanTextureRef(3)), "batsman_dress_test_side_b_sweater.png");
    // Team 3 bats in side B, the keeper's picture as well, so one manager holds two references to
    // the same texture and must give back both.
    EXPECT_EQ(CountOf(*engine.textures, "batsman_dress_test_side_b_sweater.png"), 2) << "batsmen and keeper";
}

// The sides load independently: the unknown batting team leaves its slots null while the bowling
// kit still loads.
TEST_F(CharacterTextureTest, AnUnknownTeamLoadsNoKit) {
    CharacterTextureManager kits;
    kits.Init(&engine, 20, 0, 1);
    EXPECT_EQ(kits.GetBatsmanTextureRef(0), nullptr);
    EXPECT_EQ(Name(kits.GetBowlerTextureRef(0)), "bowler_dress_qv_australia.png");
}

}  // namespace
