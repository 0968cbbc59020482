// The large layout's twins: where a screen gives a large place of its own the step stands there, not
// at the small place carried across.

#include <string>

#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/ResultScreen.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SelectionCards.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/scorecards/ScreenFixture.h"

namespace {

// The tests compose screens into draw lists and read the recorded steps back, so places are
// checked in exact pixels without anything being rendered.
class LargeLayout : public ScreenTest {
protected:
    /// The blits of the large Continue face.
    static std::vector<ScreenOp> Faces(const ScreenDrawList& list) {
        std::vector<ScreenOp> faces;
        for (const ScreenOp& op : list) {
            // The match is on the source rectangle alone, whatever the size drawn, so a resting
            // and a pressed face are both found and the caller checks the size.
            if (op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::large::kContinueButtonCard) {
                faces.push_back(op);
            }
        }
        return faces;
    }
    static int Banners(const ScreenDrawList& list) {
        int n = 0;
        for (const ScreenOp& op : list) {
            // A banner counts only at its full 243 x 57; the same art drawn at another size adds
            // nothing.
            n += op.kind == ScreenOp::Kind::kBlit && op.source == hud_sprites::large::kTitleBanner &&
                         op.w == 243 && op.h == 57
                     ? 1
                     : 0;
        }
        return n;
    }
    /// The y of each text step drawn at `x`, in drawing order.
    static std::vector<int> RowsAt(const ScreenDrawList& list, int x) {
        std::vector<int> rows;
        for (const ScreenOp& op : list) {
            // The x must match exactly, and every text at that x is taken, so a stray step in the
            // same column would also show up as a wrong list.
            if (op.kind == ScreenOp::Kind::kText && op.x == x) {
                rows.push_back(op.y);
            }
        }
        return rows;
    }
    SummaryScreenState state;
};

TEST_F(LargeLayout, SummaryFramesDrawTheLargeBannersContinueAndRowPitch) {
    data.battingTeam = 0;
    data.bowlingTeam = 3;
    stats.currentInning = 2;
    struct Case {
        const char* screen{};
        ScreenDrawList list;
        int banners{};
        // A value of -1 means the frame has no rows to check, and the comparison is skipped.
        int rowX{};             // The best batsmen's names, at the small x carried across.
        std::vector<int> rows;  // 29 pixels apart from the first row carried across.
    };
    std::vector<Case> cases(4);
    // Each case is assigned before its screen is composed: the assignment puts an empty list in
    // the case, so composing first would lose the steps.
    cases[0] = {
        "Test innings over", {}, 2, ToLargeX(35), {ToLargeY(117), ToLargeY(117) + 29, ToLargeY(117) + 58}};
    ComposeInningsOverTest(stats, services.button, false, cases[0].list, true);
    cases[1] = {"limited-overs innings over",
                {},
                2,
                ToLargeX(60),
                {ToLargeY(134), ToLargeY(134) + 29, ToLargeY(134) + 58}};
    ComposeInningsOverOneDay(stats, services.button, cases[1].list, true);
    cases[2] = {"session summary", {}, 1, -1, {}};
    ComposeSessionSummary(stats, services.button, 33, cases[2].list, true);
    cases[3] = {"result", {}, 2, -1, {}};
    ComposeWinLoseScreen(stats, services.button, false, state, cases[3].list, true);
    for (Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The lists are composed first and moved into large pixels here, so every place checked
        // below is a large-layout one.
        ScaleToLargeLayout(c.list);
        EXPECT_EQ(Banners(c.list), c.banners);
        const std::vector<ScreenOp> faces = Faces(c.list);
        // An assertion rather than an expectation, as the lines below index the first face and an
        // empty vector has none.
        ASSERT_EQ(faces.size(), 1U);
        EXPECT_EQ(faces[0].x, 784);
        EXPECT_EQ(faces[0].y, 642);
        EXPECT_EQ(faces[0].w, 180);
        EXPECT_EQ(faces[0].h, 39);
        EXPECT_EQ(At(c.list, 820, 652), "Continue");
        if (c.rowX >= 0) {
            EXPECT_EQ(RowsAt(c.list, c.rowX), c.rows);
        }
    }
    // The session summary's title is centred on its large banner.
    const ScreenOp* title = cases[2].list.FindText("Session Summary");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->centred);
    // The banner starts at ToLargeX(62) and half its width is 243 / 2 = 121 in whole pixels, so
    // the title's centre is 121 to the right of that edge.
    EXPECT_EQ(title->x, ToLargeX(62) + 243 / 2);
}

// The centre comes from the resting 180 x 39 face: 784 + 90 = 874 and 642 + 19 = 661. Pressed, the
// width is 80 % of 180 = 144, so the left edge is 874 - 72 = 802.
TEST_F(LargeLayout, ContinueIsDrawnPressedAboutItsCentreWhileTheByteIsSet) {
    for (const bool pressed : {false, true}) {
        // A new list for each pass, or the resting face would still be counted when the pressed
        // one is checked.
        ScreenDrawList list;
        ComposeTestMatchSummary(stats, services.button, false, list, true, pressed);
        ScaleToLargeLayout(list);
        const std::vector<ScreenOp> faces = Faces(list);
        ASSERT_EQ(faces.size(), 1U);
        // At rest the face's corner is (784, 642); pressed, the 80 % face is centred on (874, 661).
        EXPECT_EQ(faces[0].x, pressed ? 874 - 72 : 784) << pressed;
        EXPECT_EQ(faces[0].y, pressed ? 645 : 642) << pressed;  // 661 - 31.2 / 2, truncated.
    }
}

TEST_F(LargeLayout, SelectionCardsStandAtTheCardsLargePlaces) {
    stats.numWicketDown = 0;
    stats.currentInnings->batsmanStats[0].runs = 104;
    stats.currentInnings->batsmanStats[0].balls = 120;
    ScreenDrawList batsman;
    // Unlike the summary frames, this list is checked without a call to ScaleToLargeLayout: the
    // card is composed in large pixels already.
    ComposeBatsmanSelectionLarge(stats, services.button, batsman);
    EXPECT_EQ(At(batsman, 815, 614), "Continue");
    EXPECT_EQ(At(batsman, 438, 682), "Overs       0.0") << "seven blanks on the large card";
    // Whole-number division gives 75776 / 100 = 757 here; the heading's 72 % below gives 737, less
    // 5 = 732.
    EXPECT_EQ(At(batsman, 1024 * 74 / 100, 151), "104");
    EXPECT_EQ(At(batsman, ToLargeX(SmallX(82) + 25), 152), "120") << "balls a pixel below the runs";
    EXPECT_EQ(At(batsman, 1024 * 72 / 100 - 5, 115), "Runs");
    const std::vector<ScreenOp> faces = Faces(batsman);
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0].x, 766);
    EXPECT_EQ(faces[0].y, 615);

    // The same innings is now seen from the bowling side, into a second list, so no text of the
    // batsman card can satisfy the checks.
    stats.isUserBowling = 1;
    stats.selectionCardTimer = 0;
    ScreenDrawList bowler;
    ComposeBowlerSelectionLarge(stats, services.button, bowler);
    EXPECT_EQ(At(bowler, 102, 616), "Select Bowler");
    EXPECT_TRUE(Shows(bowler, "Wicket"));
    EXPECT_EQ(At(bowler, 100, 546), "Fall of Wickets :");
    EXPECT_EQ(At(bowler, 438, 682), "Overs      0.0") << "six blanks on the bowler card";
}

}  // namespace
