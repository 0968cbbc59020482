// The match's plain helpers: fixed-point roots and headings, the scoreboard slide, the field
// positions and the players' skin tones.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "game/match/GamePlayModule.h"
#include "game/match/ScoreboardSlide.h"
#include "game/match/SharedPositionData.h"
#include "game/match/SkinTone.h"
#include "game/match/Stadium.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

// One unit in 16.16 fixed point: 1.5 is held as 98304.
constexpr double kOne = 65536.0;

TEST(Sqrtx64, IsTheFloorRootOfA16Dot16ValueWithItsLowByteClear) {
    for (const double metres2 : {0.0, 1.0, 4.0, 2.0, 0.25, 123.456, 4761.0, 30000.0, 1.0e9}) {
        const auto raw = static_cast<unsigned long long>(metres2 * kOne);
        const int root = CGamePlayModule::Sqrtx64(raw);
        // The root of the 32.32 value raw << 16, floored to whole 1/256ths.
        const double exact = std::sqrt(static_cast<double>(raw) * kOne);
        // For 2.0, raw is 131072 and the exact root about 92681.9; that is 362.04 steps of 256, so
        // 362 * 256 = 92672 is expected.
        const auto expected = static_cast<int>(std::floor(exact / 256.0)) * 256;
        EXPECT_EQ(root, expected) << metres2;
    }
    EXPECT_EQ(CGamePlayModule::Sqrtx64(4ULL * 65536), 2 * 65536);
    EXPECT_EQ(CGamePlayModule::Sqrtx64(0), 0);
}

TEST(LookAtPosNew, GivesTheHeadingFromPlusZTowardsPlusX) {
    struct Case {
        int x1;
        int z1;
        int expectedDegrees;
    };
    // The last case has both points in the same place: no direction exists, and the result is
    // fixed at 180 degrees, not 0.
    const std::vector<Case> cardinal{
        {0, 65536, 0}, {65536, 0, 90}, {0, -65536, 180}, {-65536, 0, 270}, {0, 0, 180},
    };
    for (const Case& c : cardinal) {
        EXPECT_EQ(CGamePlayModule::LookAtPosNew(0, 0, c.x1, c.z1), c.expectedDegrees * 65536)
            << "to (" << c.x1 << ", " << c.z1 << ")";
    }
    // Each quadrant, against the heading by double-precision maths; the arc sine series is good to
    // a fraction of a degree at 30 degrees off an axis.
    for (const auto& [dx, dz] : std::vector<std::pair<double, double>>{{1, 2}, {1, -2}, {-1, -2}, {-1, 2}}) {
        // Starting from (3, -5) instead of the origin shows that only the difference between the
        // points counts.
        const int heading = CGamePlayModule::LookAtPosNew(
            3 * 65536, -5 * 65536, static_cast<int>((3 + dx) * kOne), static_cast<int>((-5 + dz) * kOne));
        // The arguments are x then z, which measures the angle from +z towards +x. For (-1, 2)
        // this gives about -26.57, which the wrap below turns into 333.43, as headings run from 0
        // up to 360.
        double expected = std::atan2(dx, dz) * 180.0 / M_PI;
        if (expected < 0) {
            expected += 360.0;
        }
        EXPECT_NEAR(heading / kOne, expected, 0.5) << dx << ", " << dz;
    }
}

TEST(LookAtPosNew, FarApartPointsDoNotOverflow) {
    // Points across the whole 16.16 range: the squares are kept in 64 bits.
    const int heading = CGamePlayModule::LookAtPosNew(-2000000000, -2000000000, 2000000000, 2000000000);
    // The points lie 4,000,000,000 raw units apart on each axis, more than a 32-bit int holds, so
    // a wrapped difference would point the wrong way. Equal differences mean 45 degrees; the wide
    // tolerance asks only for the right direction, not for precision.
    EXPECT_NEAR(heading / kOne, 45.0, 3.0);
}

TEST(ScoreboardSlide, EverySlideEndsOnceItHasMovedTheScreenWidth) {
    constexpr std::int32_t kWidth = 480;
    // The plain numbers here and in the kinds below are tried beside the named constants, since a
    // slide has to end whatever values it is given.
    for (const std::uint8_t direction : std::vector<std::uint8_t>{kSlideRight, kSlideLeft, 7}) {
        for (const std::int32_t kind : std::vector<std::int32_t>{kSlideToBowling, kSlideToBatting, 0, 99}) {
            std::int32_t offset = 0;
            int frames = 0;
            SlideFrame frame;
            do {
                // The loop never changes `offset` itself; it relies on the call to move it on. The
                // limit of 100 frames turns a slide that never ends into a failed check instead of
                // a hang.
                frame = AdvanceSlide(direction, offset, kind, kWidth, kWidth);
                ++frames;
            } while (!frame.ended && frames < 100);
            EXPECT_TRUE(frame.ended) << "direction " << int{direction} << " kind " << kind;
            EXPECT_LE(frames, kWidth / kSlideStep + 1);
        }
    }
}

TEST(ScoreboardSlide, CardsFollowTheOffsetAndTheIncomingOneEndsInPlace) {
    std::int32_t offset = 0;
    SlideFrame frame = AdvanceSlide(kSlideRight, offset, kSlideToBowling, 480, 480);
    // The first call already shows the cards one step along: batting at 50 and bowling a screen
    // width to its left, at -430.
    EXPECT_EQ(frame.battingCardX, 50);
    EXPECT_EQ(frame.bowlingCardX, 50 - 480);
    offset = 450;
    frame = AdvanceSlide(kSlideRight, offset, kSlideToBowling, 480, 480);
    // Another 50 from 450 would pass the width of 480, so the slide ends. The incoming card is put
    // at exactly 0, not at the overshoot of 20, and the outgoing one is no longer given a
    // position.
    EXPECT_TRUE(frame.ended);
    EXPECT_EQ(frame.bowlingCardX, 0);
    EXPECT_FALSE(frame.battingCardX.has_value());

    offset = 0;
    frame = AdvanceSlide(kSlideLeft, offset, kSlideToBatting, 480, 480);
    EXPECT_EQ(frame.bowlingCardX, -50);
    // Sliding left, the incoming card follows from the right: -50 + 480 = 430.
    EXPECT_EQ(frame.battingCardX, 430);
    // The other kind draws no card on the way.
    offset = 0;
    // Direction and kind have to match for cards to appear. An empty position means the card is
    // not drawn, which differs from a position of 0.
    frame = AdvanceSlide(kSlideLeft, offset, kSlideToBowling, 480, 480);
    EXPECT_FALSE(frame.battingCardX.has_value());
    EXPECT_FALSE(frame.bowlingCardX.has_value());
}

TEST(SharedPositions, TheBowlerAndKeeperStartAtTheirMarksInEveryLayout) {
    // Raw 16.16 metres: the bowler's z of -1507328 is exactly -23 m and the keeper's 998188 is
    // about 15.23 m.
    const Vector3 bowler{65536, 7904, -1507328};
    const Vector3 keeper{31129, 7904, 998188};
    for (const auto* layout : {&shared_positions::InitialFieldPositions, &shared_positions::FieldLayout2,
                               &shared_positions::FieldLayout3, &shared_positions::FieldLayout4}) {
        // Slot 9 is the bowler and slot 10 the keeper in all four layouts, so code can index them
        // without knowing which layout is in use.
        EXPECT_EQ((*layout)[9].x, bowler.x);
        EXPECT_EQ((*layout)[9].y, bowler.y);
        EXPECT_EQ((*layout)[9].z, bowler.z);
        EXPECT_EQ((*layout)[10].x, keeper.x);
        EXPECT_EQ((*layout)[10].z, keeper.z);
    }
    // (29.27124, 0, 47.302246) m for the first fielder.
    EXPECT_NEAR(shared_positions::InitialFieldPositions[0].x / kOne, 29.27124, 1e-5);
    // The tolerance is below one raw unit, about 1.5e-5 m, so even a neighbouring raw value would
    // fail.
    EXPECT_NEAR(shared_positions::InitialFieldPositions[0].z / kOne, 47.302246, 1e-5);
    EXPECT_EQ(shared_positions::FieldLayout3[3].z, shared_positions::FieldLayout3[4].z);
}

TEST(SkinTone, EachSideWearsTheToneOfItsTossFigure) {
    EXPECT_EQ(PlayerSkinTone(kTeamIndia, 0), player_figures::kToneDusky);
    EXPECT_EQ(PlayerSkinTone(kTeamWestIndies, 10), player_figures::kToneDark);
    EXPECT_EQ(PlayerSkinTone(kTeamEngland, 5), player_figures::kToneFair);
    // Unknown teams and players give -1 instead of a tone. Player 10 is accepted above and 11 is
    // refused below, so valid indices end at 10.
    EXPECT_EQ(PlayerSkinTone(14, 0), -1);
    EXPECT_EQ(PlayerSkinTone(kTeamEngland, 11), -1);
    EXPECT_EQ(PlayerSkinTone(-1, 0), -1);
}

}  // namespace

namespace {

/// Counts the renderer's draw-all calls; draws nothing.
class CountingRenderer : public Renderer {
public:
    using Renderer::Renderer;
    // Replacing the draw call with a count lets the stadium tests see whether a scene was drawn
    // without needing any graphics output.
    void RenderAll() override { ++drawAlls; }
    int drawAlls = 0;
};

// A new `Stadium` has no model, and `RenderStadium` must then leave the renderer alone, not draw
// an empty scene.
TEST(Stadium, WithoutAGroundNothingIsDrawn) {
    Engine engine;
    CountingRenderer renderer(&engine);
    engine.renderer = &renderer;
    Stadium stadium;
    stadium.RenderStadium(&engine);
    EXPECT_EQ(renderer.drawAlls, 0);
}

// The counter lives outside the `Stadium` object and keeps its value between draws, so the test
// zeroes it to get a known sequence.
TEST(Stadium, TheGroundsAnimationsAdvanceEveryThirdDrawByAThirdOfTheFrame) {
    Engine engine;
    CountingRenderer renderer(&engine);
    engine.renderer = &renderer;
    engine.frameDeltaMs = 30;
    Stadium stadium;
    // Even a model with nothing loaded counts as a ground, which is enough to get past the case
    // where nothing is drawn.
    stadium.stadiumModel = std::make_unique<Model>(&engine);
    // An empty ground shows nothing of its update; the counter tells which draw advances it.
    _slowDoenUvAnim = 0;
    std::vector<std::int32_t> counters;
    for (int i = 0; i < 6; ++i) {
        stadium.RenderStadium(&engine);
        counters.push_back(_slowDoenUvAnim);
    }
    EXPECT_EQ(renderer.drawAlls, 6) << "every draw draws the scene";
    // The counter goes back to 0 on the third and sixth draws, the ones that advance the
    // animations, while drawing itself happens on all six.
    EXPECT_EQ(counters, (std::vector<std::int32_t>{1, 2, 0, 1, 2, 0}));
}

}  // namespace
