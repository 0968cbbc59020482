// The finger trail's dots and the ribbon trail's points.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "game/match/ScreenEffects.h"
#include "game/match/Trail.h"

namespace {

constexpr std::int32_t kDrag = 4;
// A pass with this phase draws and fades the dots without adding one, which the fading test relies
// on.
constexpr std::int32_t kDown = 1;

// Copies the live dots in slot order, which need not be their order along the drag, so tests that
// care about position sort by x first.
std::vector<FingerTrailDot> ActiveDots(const ScreenEffects& effects) {
    std::vector<FingerTrailDot> out;
    for (const FingerTrailDot& dot : effects.dots) {
        if (dot.active != 0) {
            out.push_back(dot);
        }
    }
    return out;
}

TEST(FingerTrail, StraightDragIsSplitUntilEveryGapIsAtMost41Pixels) {
    VFX effects;
    effects.RenderFingerTrail(100, 100, kDrag);  // the drag starts
    // A gap of 50 is still above 41 and is halved once more. That makes eight gaps of 25, so nine
    // dots from 100 to 300 with both ends included.
    effects.RenderFingerTrail(300, 100, kDrag);  // 200 px: 100, 50, 25
    std::vector<std::int32_t> xs;
    for (const FingerTrailDot& dot : ActiveDots(effects)) {
        EXPECT_EQ(dot.y, 100);
        xs.push_back(dot.x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 9U);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(xs[i], 100 + 25 * static_cast<std::int32_t>(i));
    }
}

TEST(FingerTrail, DotsNearTheStartAreSmallerAndFainter) {
    VFX effects;
    effects.RenderFingerTrail(0, 0, kDrag);
    // 80 px needs one halving, to 40, which leaves dots at 0, 40 and 80.
    effects.RenderFingerTrail(80, 0, kDrag);
    // After drawing every dot has faded once more; the finger's dot was the brightest.
    Fixed lastSize = 0;
    std::vector<FingerTrailDot> dots = ActiveDots(effects);
    std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    for (const FingerTrailDot& dot : dots) {
        EXPECT_GT(dot.size, lastSize) << dot.x;
        lastSize = dot.size;
    }
    // The finger's own dot, last after the sort, has been through a single fade.
    EXPECT_EQ(dots.back().size, FingerTrailDot::kStartSize * 9 / 10);
}

TEST(FingerTrail, ADotIsFreedOnceItHasFadedToNothing) {
    VFX effects;
    effects.AddFTPoint(10, 10);
    // The oracle: how many frames of integer 9/10 until the size or the alpha reaches 0.
    Fixed size = FingerTrailDot::kStartSize;
    Fixed alpha = kFixedOne;
    int frames = 0;
    while (size > 0 && alpha > 0) {
        // Integer division rounds down, so the value does reach 0 and the loop ends: 5 goes to 4,
        // 3, 2, 1 and then 0.
        size = size * 9 / 10;
        alpha = alpha * 9 / 10;
        ++frames;
    }
    // One frame short of the oracle's count the dot must still be live; the next pass has to free
    // it.
    for (int i = 0; i < frames - 1; ++i) {
        effects.RenderFingerTrail(10, 10, kDown);
        ASSERT_EQ(ActiveDots(effects).size(), 1U) << i;
    }
    effects.RenderFingerTrail(10, 10, kDown);
    EXPECT_TRUE(ActiveDots(effects).empty());
}

TEST(FingerTrail, ResetFreesEverythingOnce) {
    VFX effects;
    effects.RenderFingerTrail(0, 0, kDrag);
    effects.RenderFingerTrail(200, 0, kDrag);
    effects.ResetFingerTrail();
    EXPECT_TRUE(ActiveDots(effects).empty());
    EXPECT_EQ(effects.dotsCleared, 1);
    EXPECT_EQ(effects.nextDot, 0);
}

TEST(RibbonTrail, RestartsAtSlotZeroAfterCapacityLessOnePoints) {
    Trail trail;
    trail.Init(nullptr, 1000, 8192);
    trail.enabled = 1;
    // Fills slots 0 to 998, which leaves one slot of the 1000 free.
    for (int i = 0; i < 999; ++i) {
        trail.Update(i, 0, 0);
    }
    EXPECT_EQ(trail.count, 999);
    trail.Update(999, 0, 0);  // slot 999: the trail empties
    EXPECT_EQ(trail.count, 0);
    // The point is stored before the count drops to 0, so its slot still holds it.
    EXPECT_EQ(trail.points[999].x, 999);
    trail.Update(7, 0, 0);
    trail.Update(8, 0, 0);
    EXPECT_EQ(trail.count, 2);
    EXPECT_EQ(trail.points[0].x, 7);
}

TEST(RibbonTrail, DisabledTrailEmptiesAndResetZeroes) {
    Trail trail;
    trail.Init(nullptr, 10, 8192);
    trail.enabled = 1;
    trail.Update(1, 2, 3);
    trail.Update(4, 5, 6);
    trail.enabled = 0;
    // An update while disabled stores nothing new and drops the two points already there.
    trail.Update(7, 8, 9);
    EXPECT_EQ(trail.count, 0);
    trail.enabled = 1;
    trail.Update(1, 2, 3);
    trail.Reset();
    EXPECT_EQ(trail.count, 0);
    EXPECT_EQ(trail.enabled, 0);
    EXPECT_EQ(trail.points[0].x, 0);
}

// Two points give one quad. Positions 0 and 1 are its lower edge, half a width to the left; 2 and
// 3 are its upper edge, half a width to the right and a full width higher.
TEST(RibbonTrail, StripFollowsThePointsWithHalfWidthAcrossAndFullWidthUp) {
    Trail trail;
    const Fixed width = 8192;
    trail.Init(nullptr, 10, width);
    trail.SetColor(kFixedOne, kFixedOne / 2, 0, 0);
    trail.enabled = 1;
    trail.Update(kFixedOne, 0, 0);
    trail.Update(2 * kFixedOne, kFixedOne, 0);
    const auto& positions = trail.mesh->sourceBuffer()->positions;
    EXPECT_EQ(positions[0], (Vector3{kFixedOne - width / 2, 0, 0}));
    EXPECT_EQ(positions[1], (Vector3{2 * kFixedOne - width / 2, kFixedOne, 0}));
    EXPECT_EQ(positions[2], (Vector3{kFixedOne + width / 2, width, 0}));
    EXPECT_EQ(positions[3], (Vector3{2 * kFixedOne + width / 2, kFixedOne + width, 0}));
    const std::vector<std::uint16_t> firstFaces(trail.mesh->indices.begin(), trail.mesh->indices.begin() + 6);
    // The two triangles share the edge between vertices 1 and 2.
    EXPECT_EQ(firstFaces, (std::vector<std::uint16_t>{0, 1, 2, 3, 2, 1}));
    const VertexColour colour = trail.mesh->sourceBuffer()->colours[0];
    // Half of full scale is 127.5 and is cut to 127.
    EXPECT_EQ(colour, (VertexColour{255, 127, 0, Trail::kVertexAlpha}));
}

TEST(RibbonTrail, CapacityIsKeptWithinTheSixteenBitIndices) {
    Trail trail;
    trail.Init(nullptr, 1 << 20, 8192);
    EXPECT_EQ(trail.capacity, Trail::kMostPoints);
    trail.Init(nullptr, -5, 8192);
    // A capacity of 1 makes slot 0 the last slot as well, so the first point already empties the
    // trail and the count stays 0.
    EXPECT_EQ(trail.capacity, 1);
    trail.enabled = 1;
    trail.Update(1, 1, 1);
    EXPECT_EQ(trail.count, 0);
}

}  // namespace
