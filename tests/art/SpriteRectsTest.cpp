// The sprite rectangles shared by the game and the generator: every one the small layout cuts lies
// on its sheet, the ones placed for the art clear all the others, and the flag cells are where the
// match, the menus and the carousels cut them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

// A rectangle with the label that failure messages print. The rectangle is held by value and the
// label points at a string literal, so entries can be copied freely.
struct Named {
    const char* name;
    SpriteRect rect;
    bool placedForTheArt = false;  ///< Left open by the pages: its place is the sheet's own.
};

// The label is the constant's name as written, without its namespace, so it cannot drift from the
// rectangle beside it.
#define RECT(ns, r) \
    Named { #r, ns::r }
// Marks the rectangle for the overlap test as well as the bounds test. An entry listed with RECT
// is only compared against the placed ones.
#define PLACED(ns, r) \
    Named { #r, ns::r, true }

// The tests see only what is listed here, so a new menu rectangle needs its own entry to be
// checked. Entries may overlap one another unless one of them is PLACED.
const std::vector<Named> kMenuSheet = {
    RECT(menu_sprites, kQuickMatchButton),
    RECT(menu_sprites, kPowerPlayButton),
    RECT(menu_sprites, kPassAndPlayButton),
    RECT(menu_sprites, kTutorialIcon),
    RECT(menu_sprites, kFanPageIcon),
    RECT(menu_sprites, kStoreIcon),
    RECT(menu_sprites, kCreditsIcon),
    RECT(menu_sprites, kSoundOnIcon),
    RECT(menu_sprites, kSoundOffIcon),
    RECT(menu_sprites, kIconHighlight),
    RECT(menu_sprites, kStoreHighlight),
    RECT(menu_sprites, kBackArrow),
    RECT(menu_sprites, kSelectArrow),
    RECT(menu_sprites, kTitlePlate),
    RECT(menu_sprites, kTitlePlateInner),
    RECT(menu_sprites, kPromptButton),
    RECT(menu_sprites, kWideBar),
    PLACED(menu_sprites, kStandingsRowBar),
    RECT(menu_sprites, kNameLabel),
    PLACED(menu_sprites, kNewGameButton),
    RECT(menu_sprites, kBattingTutorialButton),
    RECT(menu_sprites, kBowlingTutorialButton),
    RECT(menu_sprites, kListItem),
    RECT(menu_sprites, kCarouselFrame),
    RECT(menu_sprites, kToggleKnob),
    RECT(menu_sprites, kTimingBarFrame),
    RECT(menu_sprites, kTimingBarFill),
    RECT(menu_sprites, kTimingBarNeedle),
};

// The needles are an array, so each element has its own entry and a failure names the index.
const std::vector<Named> kHudSheet = {
    RECT(hud_sprites, kBowlerSideOther),
    RECT(hud_sprites, kBowlerSideInitial),
    RECT(hud_sprites, kComputerBowlerSideSet),
    RECT(hud_sprites, kMarker),
    RECT(hud_sprites, kRunButton),
    RECT(hud_sprites, kGroundedShot),
    RECT(hud_sprites, kLoftedShot),
    RECT(hud_sprites, kLoftedShotTutorial),
    RECT(hud_sprites, kCancelButtonLit),
    RECT(hud_sprites, kCancelButton),
    PLACED(hud_sprites, kRunButtonLit),
    RECT(hud_sprites, kScoreBar),
    RECT(hud_sprites, kScorePanel),
    RECT(hud_sprites, kTitleBanner),
    RECT(hud_sprites, kContinueButton),
    RECT(hud_sprites, kSkipButton),
    RECT(hud_sprites, kButtonFrame),
    RECT(hud_sprites, kPassAndPlayFrame),
    RECT(hud_sprites, kMeterFrame),
    RECT(hud_sprites, kMeterFill),
    RECT(hud_sprites, kSwingDial),
    Named{"kSwingNeedles[0]", hud_sprites::kSwingNeedles[0]},
    Named{"kSwingNeedles[1]", hud_sprites::kSwingNeedles[1]},
    Named{"kSwingNeedles[2]", hud_sprites::kSwingNeedles[2]},
    Named{"kSwingNeedles[3]", hud_sprites::kSwingNeedles[3]},
    Named{"kSwingNeedles[4]", hud_sprites::kSwingNeedles[4]},
    RECT(hud_sprites, kRunningStrip),
    RECT(hud_sprites, kRunningStripRunning),
    PLACED(hud_sprites, kRunningStripTurning),
    RECT(hud_sprites, kBatsmanDot),
    RECT(hud_sprites, kBatsmanMark),
    RECT(hud_sprites, kRadar),
    RECT(hud_sprites, kRadarTutorial),
    RECT(hud_sprites, kFielderDot),
    RECT(hud_sprites, kFielderDotTutorial),
    RECT(hud_sprites, kBallDot),
    RECT(hud_sprites, kArrowLeftLit),
    RECT(hud_sprites, kArrowLeft),
    RECT(hud_sprites, kArrowRightLit),
    RECT(hud_sprites, kArrowRight),
    RECT(hud_sprites, kRowMark),
    RECT(hud_sprites, kNameStrip),
    RECT(hud_sprites, kBowlerBar),
    RECT(hud_sprites, kTextBox),
    RECT(hud_sprites, kTapRing),
    RECT(hud_sprites, kHand),
    RECT(hud_sprites, kSwipeSquareDrive),
    RECT(hud_sprites, kSwipePull),
    RECT(hud_sprites, kSwipeStraightDrive),
    PLACED(hud_sprites, kPauseButton),
    PLACED(hud_sprites, kPauseButtonPressed),
    PLACED(hud_sprites, kReplayBanner),
    PLACED(hud_sprites, kMenuButton),
    PLACED(hud_sprites, kConfirmButton),
    PLACED(hud_sprites, kTossNamePlate),
    PLACED(hud_sprites, kTossBatButton),
    PLACED(hud_sprites, kTossBowlButton),
    PLACED(hud_sprites, kTickBox),
    PLACED(hud_sprites, kTickMark),
    PLACED(hud_sprites, kTipPanel),
};

#undef RECT
#undef PLACED

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: one ending
// at x = 73 and one starting at x = 73 share no pixel. Both axes have to intersect.
bool Overlap(const SpriteRect& a, const SpriteRect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Ties a picture's dimensions to the rectangles cut from it. Both are references, so what they
// name has to outlive the sheet; here everything is at namespace scope.
struct Sheet {
    const char* name;
    const PictureFile& file;
    const std::vector<Named>& rects;
};
// Defined after the two lists it refers to. The qualified name is the picture file and the plain
// one is the list in this test.
const Sheet kSheets[] = {{"menu", pictures::kMenuSheet, kMenuSheet}, {"hud", pictures::kHudSheet, kHudSheet}};

TEST(SpriteRects, EverySmallLayoutRectangleLiesOnItsSheet) {
    for (const Sheet& sheet : kSheets) {
        for (const Named& named : sheet.rects) {
            // The expectations below print only numbers, so the trace adds which sheet and
            // rectangle they belong to.
            SCOPED_TRACE(std::string(sheet.name) + " " + named.name);
            EXPECT_GT(named.rect.width, 0);
            EXPECT_GT(named.rect.height, 0);
            EXPECT_GE(named.rect.x, 0);
            EXPECT_GE(named.rect.y, 0);
            // Equality is allowed because the edge is one past the last pixel: a rectangle may end
            // exactly at the sheet's border.
            EXPECT_LE(named.rect.Right(), sheet.file.width);
            EXPECT_LE(named.rect.Bottom(), sheet.file.height);
        }
    }
    // This button has a picture of its own instead of a place on the two sheets, so the loop does
    // not reach it.
    const SpriteRect cup = cup_sprites::kCupButton;
    EXPECT_LE(cup.Right(), pictures::kCupButton.width);
    EXPECT_LE(cup.Bottom(), pictures::kCupButton.height);
}

// Compares each placed rectangle with the whole list of its own sheet, the other placed ones
// included. Two rectangles that are both unplaced are never compared, and neither are rectangles
// of different sheets.
TEST(SpriteRects, RectanglesPlacedForTheArtClearEveryOther) {
    for (const Sheet& sheet : kSheets) {
        for (const Named& placed : sheet.rects) {
            if (!placed.placedForTheArt) {
                continue;
            }
            for (const Named& other : sheet.rects) {
                // Entries are told apart by address, not by value, so two entries with identical
                // rectangles are still reported. That needs both loops to iterate by reference.
                if (&other != &placed) {
                    EXPECT_FALSE(Overlap(placed.rect, other.rect))
                        << sheet.name << ": " << placed.name << " overlaps " << other.name;
                }
            }
        }
    }
}

// The last two numbers are a width and a height, not a far corner: 328 + 135 puts the first
// frame's right edge at 463, and 47 + 31 its bottom at 78.
TEST(SpriteRects, ThePagesCornerPairsBecomeSizes) {
    EXPECT_EQ((SpriteRect{328, 47, 135, 31}), hud_sprites::kPassAndPlayFrame);
    EXPECT_EQ((SpriteRect{443, 81, 30, 23}), menu_sprites::kToggleKnob);
    EXPECT_EQ((SpriteRect{1, 350, 158, 119}), menu_sprites::kCarouselFrame);
}

TEST(FlagSprites, CellsAreWhereTheMatchTheMenusAndTheCarouselsCutThem) {
    struct Case {
        int team{};
        SpriteRect cell;      ///< RenderFlags, small layout
        SpriteRect carousel;  ///< the team carousels
    };
    // Columns are 73 apart and rows 72, with seven teams to a row: team 6 is at 1 + 6 * 73 = 439,
    // and team 7 starts the second row at y = 73. In that row the carousel cut lies one pixel
    // further left, so team 8 is at 74 for the match and 73 for the carousel.
    const Case cases[] = {
        {0, {1, 1, 72, 71}, {1, 1, 72, 71}},        {6, {439, 1, 72, 71}, {439, 1, 72, 71}},
        {7, {1, 73, 72, 71}, {0, 73, 72, 71}},      {8, {74, 73, 72, 71}, {73, 73, 72, 71}},
        {13, {439, 73, 72, 71}, {438, 73, 72, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(c.cell, flag_sprites::FlagCell(c.team));
        EXPECT_EQ(c.carousel, flag_sprites::CarouselFlagCell(c.team));
        // Checking the match's cell covers the carousel's too, since in these cases that one has
        // the same size and starts no further right or down.
        EXPECT_LE(c.cell.Right(), pictures::kFlags.width);
        EXPECT_LE(c.cell.Bottom(), pictures::kFlags.height);
    }
    // The large layout has its own grid: by the small one's steps, team 11 would start at 1 + 4 *
    // 73 = 293.
    EXPECT_EQ((SpriteRect{357, 238, 119, 118}), flag_sprites::large::FlagCell(11));
}

}  // namespace
