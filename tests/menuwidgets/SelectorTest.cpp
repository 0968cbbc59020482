/*
 * Checks that a selector built from a config shows the right captions, works out its middle from
 * its bounds, and hands resets, touches and position calls on to the carousel it holds. Most tests
 * make their selectors through a WidgetRig and then read the carousel's state through frames().
 * The last two cover the ends of a selector's life: one that was never initialised, and the set
 * made and dropped by the shared menu data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/widgets/SetupWidgetFactory.h"
#include "game/menus/widgets/Toggle.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

// Loops over the carousel's own item count, so comparing the result checks the number of items as
// well as their texts. The texts are copied into strings because callers pass a temporary selector
// that is gone after the statement. It needs an initialised selector, since frames() is null
// before that.
std::vector<std::string> Captions(const CNewMenu& selector) {
    std::vector<std::string> captions;
    captions.reserve(static_cast<std::size_t>(selector.frames()->state().Count()));
    for (std::int32_t i = 0; i < selector.frames()->state().Count(); ++i) {
        captions.emplace_back(selector.frames()->GetText(i));
    }
    return captions;
}

TEST(Selector, CaptionsFollowTheType) {
    const std::vector<std::string> teams{
        "AUSTRALIA",  "BANGLADESH",  "CANADA",   "ENGLAND",      "INDIA",     "IRELAND",     "KENYA",
        "NETHERLAND", "NEW ZEALAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "WEST INDIES", "ZIMBABWE"};
    const std::vector<std::string> venues{"NEW DELHI", "KANDY",   "AHMEDABAD",
                                          "DHAKA",     "KOLKATA", "CHITTAGONG"};
    struct Case {
        const SelectorConfig* config;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases{
        {&kUserTeams, teams},
        {&kOpponents, teams},
        {&kFormats, {"ONEDAY", "TEST"}},
        {&kOvers, {"3", "5", "10", "15", "30", "50"}},
        {&kOversPerDay, {"9", "12", "15"}},
        {&kVenues, venues},
        {&kDifficulties, {"Easy", "Medium", "Hard"}},
    };
    WidgetRig rig;
    for (const Case& c : cases) {
        EXPECT_EQ(Captions(*rig.Make(*c.config)), c.captions) << c.config->name;
    }
    // A type of its own falls back on the venues; fewer items than captions keep the first ones.
    SelectorConfig other = kVenues;
    other.type = 9;
    EXPECT_EQ(Captions(*rig.Make(other)), venues);
    other.items = 2;
    EXPECT_EQ(Captions(*rig.Make(other)), (std::vector<std::string>{"NEW DELHI", "KANDY"}));
}

// A row gets only middleX and a column only middleY; the other axis stays 0. The user's row runs
// from 62 to 216, so its middle is (62 + 216) / 2 = 139.
TEST(Selector, MiddlePointComesFromTheBoundsInWholePixels) {
    WidgetRig rig;
    const auto teams = rig.Make(kUserTeams);
    EXPECT_EQ(teams->frames()->geometry().middleX, 139 * kFixedOne);
    EXPECT_EQ(teams->frames()->geometry().middleY, 0);
    const auto difficulty = rig.Make(kDifficulties);  // 174 + 98 / 2
    EXPECT_EQ(difficulty->frames()->geometry().middleY, 223 * kFixedOne);
    EXPECT_EQ(difficulty->frames()->geometry().middleX, 0);
    EXPECT_EQ(difficulty->frames()->geometry().spacing, 1 * kFixedOne);
}

TEST(Selector, ForwardsToItsCarousel) {
    WidgetRig rig;
    const auto formats = rig.Make(kFormats);
    formats->ResetMiddle(0, 1);
    formats->Render(0, false, -1);
    EXPECT_EQ(formats->GetUserSelectionIndex(0), 1);
    EXPECT_EQ(formats->GetUserSelectionIndex(57), 1);
    EXPECT_EQ(formats->GetPosition(1), Px(15, 207));
    // Item 1 moves from y 207 to y 239, 32 px further down, while x stays at 15.
    formats->ResetPerticularFrame(7, 1);
    EXPECT_EQ(formats->GetFramePosition(1), Px(15, 239));
    formats->SetFramePosition(0, Px(1, 2));
    EXPECT_EQ(formats->GetFramePosition(0), Px(1, 2));
    EXPECT_EQ(formats->GetFramePosition(1), Px(15, 239));  // the others stay
    formats->Update(Px(50, 220), kCarouselPressed, -1);
    formats->Update(Px(50, 221), kCarouselMoving, -1);
    formats->Update(Px(54, 241), kCarouselMoving, -1);
    // The first moving event re-anchors the touch, so the stroke runs from (50, 221) to (54, 241),
    // giving 4 and 20. Measured from the press at y 220 it would be 21.
    EXPECT_EQ(formats->GetFrameMouseStroke(), Vector3(4, 20, 0));
    EXPECT_EQ(formats->lastTouch(), Px(54, 241));
    EXPECT_EQ(formats->lastPhase(), kCarouselMoving);
}

TEST(Selector, BeforeInitItAnswersNothing) {
    CNewMenu selector;
    selector.Update(Px(10, 10), kCarouselPressed, -1);
    selector.Render(0, false, -1);
    selector.ResetMiddle(0, 1);
    EXPECT_EQ(selector.GetUserSelectionIndex(0), 0);
    EXPECT_EQ(selector.GetFramePosition(0), Vector3{});
    EXPECT_EQ(selector.frames(), nullptr);
}

TEST(Selector, CommonDataMakesItsSetUpWidgetsWithTheMenusMaker) {
    WidgetRig rig;
    // The maker has to be in place first, because LoadScrollerData makes the widgets through it.
    rig.common.setupWidgetMaker = MenuSetupWidgetMaker();
    rig.common.LoadScrollerData();
    ASSERT_NE(rig.common.teamScroller, nullptr);
    ASSERT_NE(rig.common.opponentScroller, nullptr);
    ASSERT_NE(rig.common.scrollerButton2, nullptr);
    EXPECT_EQ(rig.common.teamScroller->GetFramePosition(0), Px(139, 81));
    // The opponents' row starts with item 3 in its middle, hence index 3 here and 0 for the user's
    // row.
    EXPECT_EQ(rig.common.opponentScroller->GetFramePosition(3), Px(341, 81));
    EXPECT_EQ(rig.common.venueScroller->frames()->GetText(5), std::string("CHITTAGONG"));
    EXPECT_EQ(rig.common.scrollerButton2->boxX(), 323);
    EXPECT_EQ(rig.common.scrollerButton2->boxWidth(), 59);
    rig.common.UnloadScrollerData();
    EXPECT_EQ(rig.common.teamScroller, nullptr);
}

}  // namespace
