// The set-up lists' touch maths on the small layout: 32 px buttons 33 px apart in a window from
// y 174 to 272 whose middle is y 223, so that a button at rest has its top at y 207.

#include <gtest/gtest.h>

#include <string>

#include "game/menus/widgets/CarouselMotion.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

constexpr std::int32_t kRest = 207;
constexpr std::int32_t kPitch = 33;
constexpr std::int32_t kListX = 150;

std::int32_t YOf(const CFrames& frames, std::int32_t index) {
    return Pixels(frames.GetFramePosition(index).y);
}

void ExpectRigid(const CFrames& frames, const std::string& label) {
    const std::vector<std::int32_t> along = Along(frames);
    for (std::size_t i = 1; i < along.size(); ++i) {
        ASSERT_EQ(along[i] - along[i - 1], kPitch) << label << " item " << i;
    }
}

TEST(CarouselColumn, StartsLaidOutFromItsOriginWithTheFirstItemSelected) {
    const auto frames = MakeBare(kOvers);
    for (std::int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(YOf(*frames, i), 206 + kPitch * i);
        EXPECT_EQ(Pixels(frames->GetFramePosition(i).x), 112);
    }
    frames->UpdateFramesRendering(0, false, -1);
    EXPECT_EQ(frames->GetUserSelectionIndex(), 0);
}

TEST(CarouselColumn, TapAboveTheMiddleSnapsThatButtonDownAt5PixelsAFrame) {
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 2);
    ASSERT_EQ(YOf(*frames, 1), kRest - kPitch);
    Frame(*frames, kListX, 185, kCarouselPressed);
    std::vector<std::int32_t> path;
    for (int frame = 0; frame < 10; ++frame) {
        Frame(*frames, kListX, 185, kCarouselReleased);
        path.push_back(YOf(*frames, 1));
    }
    EXPECT_EQ(path, (std::vector<std::int32_t>{179, 184, 189, 194, 199, 204, kRest, kRest, kRest, kRest}));
    ExpectRigid(*frames, "after the snap");
    EXPECT_EQ(frames->GetUserSelectionIndex(), 1);
}

TEST(CarouselColumn, TapOnTheMiddleButtonMovesNothing) {
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 2);
    Tap(*frames, kListX, 215);
    EXPECT_EQ(SettleFrames(*frames), 0);
    EXPECT_EQ(YOf(*frames, 2), kRest);
}

TEST(CarouselColumn, TapOnTheMiddleButtonLetsARunningSnapFinish) {
    // A snap is bringing button 2 down from y 187; a tap on it, the button in the middle at the press,
    // starts nothing of its own but must not stop the list between two buttons.
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 2);
    CarouselState& state = frames->state();
    state.positions[2].y = 187 * kFixedOne;
    carousel::Relayout(state, frames->geometry(), 2);
    state.scrollingDown = true;
    state.targetIndex = 2;
    state.scrollTarget = kRest * kFixedOne;
    state.scrollSpeed = 5;
    Frame(*frames, kListX, 195, kCarouselPressed);
    Frame(*frames, kListX, 195, kCarouselReleased);
    EXPECT_LE(SettleFrames(*frames), 400);
    EXPECT_EQ(YOf(*frames, 2), kRest);
}

TEST(CarouselColumn, ReleasedDragFlingsByItsShareOfTheListHeight) {
    // The list is 98 px high: 14 px is 14 %, 35 px 35 %, 60 px 61 %.
    struct Case {
        std::int32_t travel;  // + down, - up
        bool flings;
        bool down;
        std::int32_t force;
    };
    for (const Case c : {Case{14, true, true, 10}, Case{-14, false, false, 0}, Case{35, true, true, 11},
                         Case{-35, true, false, 11}, Case{-60, true, false, 12}, Case{60, true, true, 12}}) {
        const auto frames = MakeBare(kOvers);
        frames->ResetPerticularNodeAtMiddle(0, 2);
        CarouselState& state = frames->state();
        state.targetIndex = 2;
        state.pressPending = true;
        state.dragged = true;
        state.pressPos = Px(kListX, 220);
        state.currentPos = Px(kListX, 220 + c.travel);
        carousel::Release(state, frames->geometry(), Px(kListX, 220 + c.travel));
        const std::string label = std::to_string(c.travel);
        EXPECT_EQ(state.Flinging(), c.flings) << label;
        if (c.flings) {
            EXPECT_EQ(state.flingDown, c.down) << label;
            EXPECT_EQ(state.flingUp, !c.down) << label;
            EXPECT_EQ(state.flingForce, c.force) << label;
        }
        EXPECT_LE(SettleFrames(*frames), 400) << label;
        ExpectRigid(*frames, label);
    }
}

TEST(CarouselColumn, DownwardFlingMovesByItsFallingForceThenSnaps) {
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 4);
    CarouselState& state = frames->state();
    state.flingDown = true;
    state.flingForce = 10;
    // 10 + 9 + 8 + 7 + 6 px, then the button nearest the middle snaps at 2 px a frame.
    for (int frame = 0; frame < 5; ++frame) {
        carousel::FlingColumn(state, frames->geometry());
    }
    EXPECT_EQ(YOf(*frames, 4), kRest + 40);
    EXPECT_FALSE(state.Flinging());
    EXPECT_TRUE(state.scrollingUp);
    EXPECT_EQ(state.scrollSpeed, 2);
    EXPECT_EQ(state.targetIndex, 3);  // now at 214, nearest the middle
    EXPECT_LE(SettleFrames(*frames), 400);
    EXPECT_EQ(YOf(*frames, 3), kRest);
}

TEST(CarouselColumn, LastButtonFlungAboveTheTopComesBackWithTheOthersInOrder) {
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 5);
    CarouselState& state = frames->state();
    state.positions[5].y = 180 * kFixedOne;
    carousel::Relayout(state, frames->geometry(), 5);
    state.flingUp = true;
    state.flingForce = 12;
    carousel::FlingColumn(state, frames->geometry());
    EXPECT_EQ(YOf(*frames, 5), 174);
    EXPECT_TRUE(state.scrollingDown);
    EXPECT_EQ(state.targetIndex, 5);
    int frame = 0;
    while (state.Snapping() && frame < 100) {
        Frame(*frames, 0, 0, kCarouselReleased, -1);
        ExpectRigid(*frames, "snap frame " + std::to_string(frame++));
    }
    EXPECT_EQ(YOf(*frames, 5), kRest);
}

TEST(CarouselColumn, DragPastAnEndSnapsBackAndBlocksTheFling) {
    const auto frames = MakeBare(kFormats);
    // Two buttons from y 206: dragging down pushes the first below the overrun line at 272 - 32.
    Frame(*frames, 50, 210, kCarouselPressed);
    for (std::int32_t y = 211; y <= 250; y += 3) {
        Frame(*frames, 50, y, kCarouselMoving);
    }
    EXPECT_TRUE(frames->state().overrunBlocksFling || frames->state().Snapping());
    Frame(*frames, 50, 250, kCarouselReleased);
    EXPECT_FALSE(frames->state().Flinging());
    EXPECT_LE(SettleFrames(*frames), 400);
    EXPECT_EQ(YOf(*frames, 0), kRest);
}

TEST(CarouselColumn, TapBesideTheListAfterASwipeMovesNothing) {
    // The swipe's press was inside and its snap has ended; a later press beside the list (x outside,
    // y inside) still counts as a tap on the list, but has nothing to snap and must not stop the list
    // from following the finger.
    const auto frames = MakeBare(kOvers);
    frames->ResetPerticularNodeAtMiddle(0, 2);
    Frame(*frames, kListX, 215, kCarouselPressed);
    Frame(*frames, kListX, 216, kCarouselMoving);
    Frame(*frames, kListX, 200, kCarouselMoving);
    Frame(*frames, kListX, 200, kCarouselReleased);
    ASSERT_LE(SettleFrames(*frames), 400);
    const std::vector<std::int32_t> rested = Along(*frames);
    Tap(*frames, 60, 240);
    EXPECT_EQ(SettleFrames(*frames), 0);
    EXPECT_EQ(Along(*frames), rested);
    // And the list still follows a finger.
    Frame(*frames, kListX, 215, kCarouselPressed);
    Frame(*frames, kListX, 216, kCarouselMoving);
    Frame(*frames, kListX, 226, kCarouselMoving);
    EXPECT_NE(Along(*frames), rested);
}

TEST(CarouselColumn, SelectionIsTheButtonAtRestInTheMiddle) {
    struct Case {
        const SelectorConfig* config;
        std::int32_t tapY;  // a tap below the middle button brings the next one up
        std::int32_t taps;
        std::int32_t selection;
    };
    for (const Case c :
         {Case{&kFormats, 250, 1, 1}, Case{&kOvers, 250, 2, 2}, Case{&kDifficulties, 250, 2, 2}}) {
        const auto frames = MakeBare(*c.config);
        for (std::int32_t t = 0; t < c.taps; ++t) {
            Tap(*frames, (c.config->left + c.config->right) / 2, c.tapY, -1);
            ASSERT_LE(SettleFrames(*frames, 400, -1), 400);
        }
        EXPECT_EQ(frames->GetUserSelectionIndex(), c.selection) << c.config->name;
        EXPECT_EQ(YOf(*frames, c.selection), kRest) << c.config->name;
    }
}

TEST(CarouselColumn, ResetsPutTheButtonsBack) {
    const auto frames = MakeBare(kOversPerDay);
    frames->ResetPerticularNodeAtMiddle(0, 2);
    EXPECT_EQ(YOf(*frames, 2), kRest);
    EXPECT_EQ(YOf(*frames, 0), kRest - 2 * kPitch);
    EXPECT_EQ(frames->state().initialIndex, 2);
    frames->ResetPerticularScroller(7, 1);
    EXPECT_EQ(Along(*frames), (std::vector<std::int32_t>{206, 239, 272}));
    // Venues centre their fourth button; an index beyond the list is refused.
    const auto venues = MakeBare(kVenues);
    venues->ResetPerticularScroller(0, 0);
    EXPECT_EQ(YOf(*venues, 3), kRest);
    venues->ResetPerticularNodeAtMiddle(0, 6);
    EXPECT_EQ(YOf(*venues, 3), kRest);
}

}  // namespace
