// The team rows' touch maths on the small layout, where the user's row has its middle at x 139, items
// 67 px apart (45 px flags, 22 px gaps) and a 37 px touch box (a touch finds an item within 18 px).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/menus/widgets/CarouselMotion.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

constexpr std::int32_t kMiddle = 139;
constexpr std::int32_t kPitch = 67;
constexpr std::int32_t kRowY = 81;

/// Moves the row so that item `index` sits at whole-pixel x `at`.
void PlaceItem(CFrames& frames, std::int32_t index, std::int32_t at) {
    CarouselState& state = frames.state();
    state.positions[static_cast<std::size_t>(index)].x = at * kFixedOne;
    carousel::Relayout(state, frames.geometry(), index);
}

std::int32_t XOf(const CFrames& frames, std::int32_t index) {
    return Pixels(frames.GetFramePosition(index).x);
}

TEST(CarouselRow, StartsWithTheInitialTeamInTheMiddle) {
    const auto user = MakeBare(kUserTeams);
    const auto opponents = MakeBare(kOpponents);
    for (std::int32_t i = 0; i < 14; ++i) {
        EXPECT_EQ(XOf(*user, i), kMiddle + kPitch * i) << i;
        EXPECT_EQ(XOf(*opponents, i), 341 + kPitch * (i - 3)) << i;
        EXPECT_EQ(Pixels(user->GetFramePosition(i).y), kRowY);
    }
    user->UpdateFramesRendering(0, false, kNoExcludedItem);
    opponents->UpdateFramesRendering(0, false, kNoExcludedItem);
    EXPECT_EQ(user->GetUserSelectionIndex(), 0);
    EXPECT_EQ(opponents->GetUserSelectionIndex(), 3);
}

TEST(CarouselRow, TapRightOfTheMiddleSnapsThatFlagInAt25PixelsAFrame) {
    const auto frames = MakeBare(kUserTeams);
    Frame(*frames, 206, kRowY, kCarouselPressed);
    EXPECT_EQ(XOf(*frames, 1), 206);
    Frame(*frames, 206, kRowY, kCarouselReleased);
    EXPECT_EQ(XOf(*frames, 1), 181);
    Frame(*frames, 206, kRowY, kCarouselReleased);
    EXPECT_EQ(XOf(*frames, 1), 156);
    Frame(*frames, 206, kRowY, kCarouselReleased);
    EXPECT_EQ(XOf(*frames, 1), kMiddle);
    EXPECT_EQ(XOf(*frames, 0), kMiddle - kPitch);
    EXPECT_FALSE(frames->state().Snapping());
    EXPECT_EQ(frames->GetUserSelectionIndex(), 1);
}

TEST(CarouselRow, TapOnTheMiddleFlagMovesNothing) {
    for (const std::int32_t x : {kMiddle, kMiddle + 6, kMiddle - 6}) {
        const auto frames = MakeBare(kUserTeams);
        Tap(*frames, x, kRowY);
        EXPECT_EQ(SettleFrames(*frames), 0) << x;
        EXPECT_EQ(XOf(*frames, 0), kMiddle) << x;
    }
}

TEST(CarouselRow, SnapWithoutATargetEndsAndTheRowFollowsAgain) {
    // A tap that lands while an earlier snap finishes leaves a snap with no item; it must not keep
    // the row from following the finger.
    const auto frames = MakeBare(kUserTeams);
    CarouselState& state = frames->state();
    Frame(*frames, 139, kRowY, kCarouselPressed);
    state.scrollingLeft = true;
    state.targetIndex = -1;
    Frame(*frames, 140, kRowY, kCarouselMoving);
    EXPECT_FALSE(state.Snapping());
    Frame(*frames, 150, kRowY, kCarouselMoving);
    Frame(*frames, 160, kRowY, kCarouselMoving);
    EXPECT_EQ(XOf(*frames, 0), kMiddle + 20);
}

TEST(CarouselRow, TapsBackAndForthBetweenNeighboursMoveEachTime) {
    // The second tap finds its flag before it reaches the middle one: the middle item of the first
    // tap's press must not make it look like a tap on the middle.
    const auto frames = MakeBare(kUserTeams);
    for (int round = 0; round < 3; ++round) {
        Tap(*frames, 206, kRowY);
        ASSERT_LE(SettleFrames(*frames), 400);
        EXPECT_EQ(XOf(*frames, 1), kMiddle) << round;
        Tap(*frames, kMiddle - kPitch, kRowY);
        ASSERT_LE(SettleFrames(*frames), 400);
        EXPECT_EQ(XOf(*frames, 0), kMiddle) << round;
    }
}

TEST(CarouselRow, ShortSwipeLeftMovesOneItem) {
    const auto frames = MakeBare(kUserTeams);
    Frame(*frames, 150, kRowY, kCarouselPressed);
    Frame(*frames, 140, kRowY, kCarouselMoving);  // the first drag event re-anchors the touch
    EXPECT_EQ(XOf(*frames, 0), kMiddle);
    Frame(*frames, 130, kRowY, kCarouselMoving);
    EXPECT_EQ(XOf(*frames, 0), kMiddle - 10);
    // The release flings 13 px and hands the item that lay right of the middle to a 4 px snap.
    Frame(*frames, 130, kRowY, kCarouselReleased);
    EXPECT_EQ(XOf(*frames, 0), kMiddle - 23);
    EXPECT_TRUE(frames->state().scrollingLeft);
    EXPECT_EQ(frames->state().targetIndex, 1);
    EXPECT_EQ(frames->state().scrollSpeed, 4);
    std::int32_t x = XOf(*frames, 1);
    while (frames->state().Snapping()) {
        Frame(*frames, 130, kRowY, kCarouselReleased);
        x = std::max(x - 4, kMiddle);
        ASSERT_EQ(XOf(*frames, 1), x);
    }
    EXPECT_EQ(XOf(*frames, 1), kMiddle);
    EXPECT_EQ(frames->GetUserSelectionIndex(), 1);
}

TEST(CarouselRow, DraggingTheFirstFlagPastTheEdgeSnapsBackOnce) {
    const auto frames = MakeBare(kUserTeams);
    Frame(*frames, 100, kRowY, kCarouselPressed);
    std::int32_t snapsStarted = 0;
    bool followedDuringSnap = false;
    for (std::int32_t finger = 110; finger <= 214; finger += 8) {
        const bool wasSnapping = frames->state().Snapping();
        const std::int32_t before = XOf(*frames, 0);
        Frame(*frames, finger, kRowY, kCarouselMoving);
        if (!wasSnapping && frames->state().Snapping()) {
            ++snapsStarted;
            EXPECT_EQ(frames->state().scrollSpeed, 10);
            EXPECT_EQ(frames->state().targetIndex, 0);
            EXPECT_GT(before, 216 - 11);
        }
        if (wasSnapping && frames->state().Snapping()) {
            followedDuringSnap |= XOf(*frames, 0) != before - 10;
        }
    }
    // The finger rests where it is until the snap has brought item 0 back.
    for (int frame = 0; frame < 40; ++frame) {
        Frame(*frames, 214, kRowY, kCarouselMoving);
    }
    EXPECT_EQ(snapsStarted, 1);
    EXPECT_FALSE(followedDuringSnap);
    EXPECT_EQ(XOf(*frames, 0), kMiddle);
}

TEST(CarouselRow, ExcludedItemIsReplacedByItsNeighbour) {
    struct Case {
        std::int32_t excluded;
        std::int32_t expectedMiddle;
    };
    for (const Case c : {Case{0, 1}, Case{kNoExcludedItem, 0}, Case{-1, 0}}) {
        const auto frames = MakeBare(kUserTeams);
        PlaceItem(*frames, 0, 80);  // item 0 left of the middle, item 1 near it
        Tap(*frames, 80, kRowY, c.excluded);
        SettleFrames(*frames, 400, c.excluded);
        EXPECT_EQ(XOf(*frames, c.expectedMiddle), kMiddle) << c.excluded;
    }
}

TEST(CarouselRow, FingerSlidingInPressesWhereItEnters) {
    const auto frames = MakeBare(kUserTeams);
    Frame(*frames, 40, kRowY, kCarouselPressed);
    Frame(*frames, 50, kRowY, kCarouselMoving);
    EXPECT_FALSE(frames->state().touchInside);
    Frame(*frames, 206, kRowY, kCarouselMoving);
    EXPECT_TRUE(frames->state().touchInside);
    EXPECT_EQ(Pixels(frames->state().pressPos.x), 206);
    Frame(*frames, 206, kRowY, kCarouselReleased);
    SettleFrames(*frames);
    EXPECT_EQ(XOf(*frames, 1), kMiddle);
}

TEST(CarouselRow, FingerLeavingReleasesOnTheNextMovingFrameOutside) {
    const auto frames = MakeBare(kUserTeams);
    Frame(*frames, 139, kRowY, kCarouselPressed);
    for (std::int32_t x = 150; x <= 200; x += 10) {
        Frame(*frames, x, kRowY, kCarouselMoving);
    }
    Frame(*frames, 230, kRowY, kCarouselMoving);
    EXPECT_TRUE(frames->state().leftArea);
    EXPECT_TRUE(frames->state().pressPending);
    EXPECT_FALSE(frames->state().Flinging() || frames->state().Snapping());
    Frame(*frames, 240, kRowY, kCarouselMoving);
    EXPECT_FALSE(frames->state().pressPending);
    EXPECT_TRUE(frames->state().Flinging() || frames->state().Snapping());
    // The lift that follows has been handled already.
    EXPECT_TRUE(frames->state().releaseHandled);
    EXPECT_LE(SettleFrames(*frames), 400);
}

TEST(CarouselRow, FlingThatHitsAnEndSnapsBackToTheMiddle) {
    struct Case {
        bool left;
        std::int32_t excluded;
        std::int32_t pushed;  // the item that reaches its limit
        std::int32_t limitX;  // where it is put
        std::int32_t target;  // the item the snap brings to the middle
    };
    for (const Case c : {Case{true, kNoExcludedItem, 13, 62, 13}, Case{true, 13, 13, 62, 12},
                         Case{false, kNoExcludedItem, 0, 216, 0}, Case{false, 0, 0, 216, 1}}) {
        const auto frames = MakeBare(kUserTeams);
        CarouselState& state = frames->state();
        // 13 px short of the limit test: 62 + 22.5 on the left, 216 - 22.5 on the right.
        PlaceItem(*frames, c.pushed, c.left ? 90 : 184);
        state.excludedIndex = c.excluded;
        state.flingLeft = c.left;
        state.flingRight = !c.left;
        state.flingForce = 13;
        carousel::FlingRow(state, frames->geometry());
        const std::string label = std::to_string(c.pushed) + "/" + std::to_string(c.excluded);
        EXPECT_EQ(XOf(*frames, c.pushed), c.limitX) << label;
        EXPECT_FALSE(state.Flinging()) << label;
        EXPECT_EQ(state.targetIndex, c.target) << label;
        EXPECT_EQ(state.scrollSpeed, 10) << label;
        EXPECT_EQ(c.left ? state.scrollingRight : state.scrollingLeft, true) << label;
        EXPECT_LE(SettleFrames(*frames, 400, c.excluded), 400) << label;
        EXPECT_EQ(XOf(*frames, c.target), kMiddle) << label;
    }
}

TEST(CarouselRow, ScaleIs125AtTheMiddleAndNeverBelow80) {
    const auto frames = MakeBare(kUserTeams);
    // The left half as the rule states it, the right half its mirror image.
    const auto expected = [](std::int32_t x) {
        const double half = 77.0;
        const double fromEdge = x <= kMiddle ? x - 62.0 : 216.0 - x;
        const auto percent = static_cast<std::int32_t>(std::floor(125.0 * fromEdge / half));
        return percent < 80 || percent > 125 ? 80 : percent;
    };
    for (std::int32_t x = 40; x <= 240; ++x) {
        EXPECT_EQ(carousel::ScalePercent(frames->geometry(), x * kFixedOne), expected(x)) << x;
    }
    EXPECT_EQ(carousel::ScalePercent(frames->geometry(), kMiddle * kFixedOne), 125);
}

TEST(CarouselRow, MiddleItemComesFromTheMiddleThird) {
    const auto frames = MakeBare(kUserTeams);
    EXPECT_EQ(frames->GiveIndexOfMiddleNode(), 0);
    PlaceItem(*frames, 4, 164);  // within (62 + 51, 216 - 51)
    EXPECT_EQ(frames->GiveIndexOfMiddleNode(), 4);
    PlaceItem(*frames, 4, 106);  // items at 106 and 173: none inside, the last answer stays
    EXPECT_EQ(frames->GiveIndexOfMiddleNode(), 4);
    PlaceItem(*frames, 4, 114);
    EXPECT_EQ(frames->GiveIndexOfMiddleNode(), 4);
    PlaceItem(*frames, 5, 114);
    EXPECT_EQ(frames->GiveIndexOfMiddleNode(), 5);
}

TEST(CarouselRow, IndexesOutsideTheItemsAreRefused) {
    const auto frames = MakeBare(kUserTeams);
    for (const std::int32_t i : {-1, 14, 1000}) {
        EXPECT_EQ(frames->GetFramePosition(i), Vector3{}) << i;
        frames->SetFramePosition(i, Px(1, 1));
        frames->SetText("X", i);
        EXPECT_STREQ(frames->GetText(i), "") << i;
        frames->UpdateFramesRendering(0, true, i);  // only-selected with no such item draws nothing
    }
    EXPECT_EQ(XOf(*frames, 0), kMiddle);
    const std::string longName(80, 'N');
    frames->SetText(longName.c_str(), 2);
    EXPECT_EQ(std::string(frames->GetText(2)), longName.substr(0, 49));
    frames->SetText(nullptr, 2);
    EXPECT_STREQ(frames->GetText(2), "");
}

TEST(CarouselRow, EmptyCarouselStaysStill) {
    SelectorConfig none = kUserTeams;
    none.items = 0;
    const auto frames = MakeBare(none);
    Tap(*frames, 139, kRowY);
    Frame(*frames, 150, kRowY, kCarouselPressed);
    Frame(*frames, 190, kRowY, kCarouselMoving);
    Frame(*frames, 190, kRowY, kCarouselReleased);
    EXPECT_EQ(SettleFrames(*frames), 0);
    EXPECT_EQ(frames->GetUserSelectionIndex(), 0);
    none.items = -3;
    EXPECT_TRUE(MakeBare(none)->state().positions.empty());
}

}  // namespace
