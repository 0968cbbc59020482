// What the carousels draw: quads logged with the rectangle of their picture ("uv x1 y1 x2 y2" in
// picture pixels) and their place on the screen ("quad x y w h"), whole pixels.

#include <gtest/gtest.h>

#include <string>

#include "game/shell/assets/SpriteRects.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

std::string Uv(const SpriteRect& rect) {
    return "uv " + std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
           std::to_string(rect.Right()) + " " + std::to_string(rect.Bottom());
}

std::string QuadAt(int x, int y, int w, int h) {
    return "quad " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
           std::to_string(h);
}

/// The flag cell of a team as the rows cut it: columns 73 px apart, the second row one pixel to the left.
SpriteRect Cell(int team) {
    return team < 7 ? SpriteRect{1 + 73 * team, 1, 72, 71} : SpriteRect{73 * (team - 7), 73, 72, 71};
}

TEST(CarouselDrawing, RowDrawsItsBackdropAndFlagsScaledByDistanceFromTheMiddle) {
    WidgetRig rig;
    const auto user = rig.Make(kUserTeams);
    rig.TakeDraws();
    user->Render(0, false, -1);
    // Item 0 in the middle at 125 % (56.25 px), item 1 at x 206 at 80 % (36 px); the rest lie
    // outside the bounds.
    EXPECT_EQ(rig.TakeDraws(),
              (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(61, 24, 158, 119), Uv(Cell(0)),
                       QuadAt(110, 52, 56, 56), Uv(Cell(1)), QuadAt(188, 63, 36, 36)}));
    user->Render(-40, false, -1);  // a page slide shifts everything
    EXPECT_EQ(rig.TakeDraws(),
              (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(21, 24, 158, 119), Uv(Cell(0)),
                       QuadAt(70, 52, 56, 56), Uv(Cell(1)), QuadAt(148, 63, 36, 36)}));
}

TEST(CarouselDrawing, OpponentRowStartsOnEngland) {
    WidgetRig rig;
    const auto opponents = rig.Make(kOpponents);
    rig.TakeDraws();
    opponents->Render(0, false, kNoExcludedItem);
    // Items 2, 3 and 4 at x 274, 341 and 408.
    EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(264, 24, 158, 119),
                                        Uv(Cell(2)), QuadAt(256, 63, 36, 36), Uv(Cell(3)),
                                        QuadAt(312, 52, 56, 56), Uv(Cell(4)), QuadAt(390, 63, 36, 36)}));
    EXPECT_EQ(opponents->GetUserSelectionIndex(0), 3);
}

TEST(CarouselDrawing, CupOpponentRowShowsTheUsersFlagCutFromTheAtlas) {
    // The user's team lies far outside the opponent row's window, so drawing never cut its cell:
    // the quad must not show the whole atlas.
    for (const int userTeam : {0, 3, 11, 13}) {
        WidgetRig rig;
        rig.common.cupMode = 1;
        const auto opponents = rig.Make(kOpponents);
        rig.TakeDraws();
        opponents->Render(0, false, userTeam);
        // 45 px x 125 / 80 = 70.3 px, centred on the middle item at (341, 81).
        EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(264, 24, 158, 119),
                                            Uv(Cell(userTeam)), QuadAt(305, 45, 70, 70)}))
            << userTeam;
        opponents->Render(0, true, userTeam);
        EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(264, 24, 158, 119)}));
    }
}

TEST(CarouselDrawing, CupOpponentRowWithNoSuchTeamDrawsOnlyItsBackdrop) {
    WidgetRig rig;
    rig.common.cupMode = 1;
    const auto opponents = rig.Make(kOpponents);
    for (const int index : {-1, 14, 100}) {
        rig.TakeDraws();
        opponents->Render(0, false, index);
        EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(264, 24, 158, 119)}))
            << index;
    }
}

TEST(CarouselDrawing, OnlySelectedDrawsThatFlagAtFullScale) {
    WidgetRig rig;
    const auto user = rig.Make(kUserTeams);
    rig.TakeDraws();
    user->Render(0, true, 5);  // item 5 lies at x 474
    EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(61, 24, 158, 119),
                                        Uv(Cell(5)), QuadAt(445, 52, 56, 56)}));
}

TEST(CarouselDrawing, FlagBeyondTheAtlasDrawsNothing) {
    WidgetRig rig;
    SelectorConfig sixteen = kUserTeams;
    sixteen.items = 16;
    sixteen.initial = 14;
    const auto row = rig.Make(sixteen);
    rig.TakeDraws();
    row->Render(0, false, -1);
    // Item 13 left of the middle is drawn; items 14 and 15 have no flag.
    EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(SpriteRect{1, 350, 158, 119}), QuadAt(61, 24, 158, 119),
                                        Uv(Cell(13)), QuadAt(54, 63, 36, 36)}));
}

TEST(CarouselDrawing, ColumnsDrawTheirButtonsAtFullSize) {
    struct Case {
        const SelectorConfig* config;
        SpriteRect picture;
        int width;
    };
    for (const Case c :
         {Case{&kFormats, menu_sprites::kListItem, 82}, Case{&kVenues, menu_sprites::kWideBar, 160}}) {
        WidgetRig rig;
        const auto list = rig.Make(*c.config);
        rig.TakeDraws();
        list->Render(0, false, -1);
        // Buttons at y 206 and 239 lie in the window; 272 is its bottom edge and is not drawn.
        const int x = c.config->originX;
        EXPECT_EQ(rig.TakeDraws(), (CallLog{Uv(c.picture), QuadAt(x, 206, c.width, 32), Uv(c.picture),
                                            QuadAt(x, 239, c.width, 32)}))
            << c.config->name;
    }
}

TEST(CarouselDrawing, LargeLayoutUsesItsOwnPictures) {
    WidgetRig rig(std::make_unique<LargeLayoutEngine>());
    auto user = std::make_unique<CNewMenu>();
    user->Init(rig.engine.get(), &rig.common, nullptr, 14, Px(148, 224), 45, 85, 85, 145, 429, 123, 328,
               kSelectorUserTeam, 0, 3, 0);
    const CFrames& frames = *user->frames();
    EXPECT_EQ(frames.geometry().touchBoxSize, 75 * kFixedOne);
    EXPECT_EQ(frames.geometry().flingStartForce, 15);
    rig.TakeDraws();
    user->Render(0, false, -1);
    const CallLog draws = rig.TakeDraws();
    ASSERT_GE(draws.size(), 2U);
    EXPECT_EQ(draws[0], Uv(menu_sprites::large::kCarouselFrame));
    EXPECT_EQ(draws[1], QuadAt(142, 115, 297, 218));
    // The five panel pieces follow, then the middle flag from the four-column atlas (team 0 at 0, 0).
    ASSERT_GE(draws.size(), 14U);
    for (int piece = 0; piece < 5; ++piece) {
        EXPECT_EQ(draws[2 + 2 * piece], Uv(menu_sprites::large::kCarouselPanels[piece])) << piece;
    }
    EXPECT_EQ(draws[12], "uv 0 0 119 118");
}

}  // namespace
