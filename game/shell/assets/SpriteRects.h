#pragma once
// Every rectangle the game cuts from its sprite sheets, in pixels of the sheet (ScreenPictures.h
// gives the sheets' files and sizes). The sheets are drawn for the small layout, the one this
// platform runs: its rectangles are the ones at namespace level. The large layout's drawing
// functions cut other rectangles, which overlap these; they are declared in the nested `large`
// namespaces so that those functions have names too, but nothing is drawn there for them.
//
// A few of the small layout's rectangles share pixels with a neighbour, as the pages' drawing asks
// for them; the comments say which. Rectangles that the pages leave to the art are placed clear of
// all the others.

#include <cstdint>

#include "game/shell/assets/SpriteRect.h"

/// "all_parts.png", the menu sprite sheet (also the timing bar's quads in a match).
namespace menu_sprites {

// Main menu: the three mode buttons (the fourth, the cup, is its own picture) and the bottom row.
inline constexpr SpriteRect kQuickMatchButton{111, 81, 110, 143};
inline constexpr SpriteRect kPowerPlayButton{221, 81, 110, 143};
inline constexpr SpriteRect kPassAndPlayButton{331, 81, 110, 143};
inline constexpr SpriteRect kTutorialIcon{329, 327, 36,
                                          76};  ///< Its last column is the fan-page icon's first.
inline constexpr SpriteRect kFanPageIcon{364, 327, 68, 74};
inline constexpr SpriteRect kStoreIcon{443, 106, 40, 53};
inline constexpr SpriteRect kCreditsIcon{288, 328, 36, 76};
inline constexpr SpriteRect kSoundOnIcon{396, 464, 34, 47};
inline constexpr SpriteRect kSoundOffIcon{163, 351, 34, 44};
/// The glow behind the highlighted tutorial, fan-page, credits or sound icon. Its top five rows are
/// the store highlight's bottom five.
inline constexpr SpriteRect kIconHighlight{434, 326, 74, 81};
inline constexpr SpriteRect kStoreHighlight{430, 249, 80, 82};

// The Back and Select arrows of every page's bottom row.
inline constexpr SpriteRect kBackArrow{482, 33, 29, 27};
inline constexpr SpriteRect kSelectArrow{482, 63, 29, 27};

// Prompts, cup pages and result screens.
inline constexpr SpriteRect kTitlePlate{162, 450, 134, 31};
/// The cup pages cut the title plate one pixel in on every side.
inline constexpr SpriteRect kTitlePlateInner{163, 451, 132, 29};
/// Yes / No, RESUME / NEW, QUIT / RETRY.
inline constexpr SpriteRect kPromptButton{298, 450, 77, 38};
/// The cup standings' header bar, drawn 408 x 20; also the backdrop of the venue carousel's items.
inline constexpr SpriteRect kWideBar{2, 476, 155, 30};
/// The bar under each row of the cup standings, drawn 408 x 20.
inline constexpr SpriteRect kStandingsRowBar{200, 410, 155, 30};
/// The label behind a pass-and-play player's name and the cup label on the team-selection page.
inline constexpr SpriteRect kNameLabel{265, 491, 88, 18};
/// The Test series page's New Game button, drawn 80 x 30.
inline constexpr SpriteRect kNewGameButton{200, 0, 80, 30};

// Tutorial selection.
inline constexpr SpriteRect kBattingTutorialButton{112, 224, 110, 124};
inline constexpr SpriteRect kBowlingTutorialButton{0, 224, 111, 124};

// Match set-up widgets.
/// Backdrop of a vertical list item (format, overs, difficulty, overs per day).
inline constexpr SpriteRect kListItem = SpriteRect::FromCorners(433, 479, 509, 508);
/// Backdrop of a team carousel, drawn 158 x 119.
inline constexpr SpriteRect kCarouselFrame = SpriteRect::FromCorners(1, 350, 159, 469);
/// The knob of the two slide switches, drawn 29 x 23.
inline constexpr SpriteRect kToggleKnob = SpriteRect::FromCorners(443, 81, 473, 104);

// The batsman's timing bar in a match (its quads are made but not drawn on this layout).
inline constexpr SpriteRect kTimingBarFrame = SpriteRect::FromCorners(0, 0, 96, 25);
inline constexpr SpriteRect kTimingBarFill = SpriteRect::FromCorners(0, 25, 84, 40);
inline constexpr SpriteRect kTimingBarNeedle = SpriteRect::FromCorners(0, 41, 15, 56);

/// The 960-pixel-wide variant of the main menu's bounce cuts all four buttons from the sheet.
namespace wide {
inline constexpr SpriteRect kCupButton{441, 81, 110, 143};
}

/// The high-density small layout's carousel backdrop.
namespace high_density {
inline constexpr SpriteRect kCarouselFrame = SpriteRect::FromCorners(2, 145, 160, 264);
}

namespace large {
inline constexpr SpriteRect kQuickMatchButton{229, 243, 171, 226};
inline constexpr SpriteRect kPowerPlayButton{434, 243, 171, 226};
inline constexpr SpriteRect kPassAndPlayButton{639, 243, 171, 226};
inline constexpr SpriteRect kCupButton{471, 675, 171, 226};
/// The bounce cuts button b at x 228 + 205 b.
inline constexpr std::int32_t kBounceButtonX0 = 228;
inline constexpr std::int32_t kBounceButtonPitch = 205;
inline constexpr SpriteRect kTutorialIcon{831, 311, 66, 90};
inline constexpr SpriteRect kFanPageIcon{931, 221, 49, 88};
inline constexpr SpriteRect kStoreIcon{902, 311, 84, 140};
inline constexpr SpriteRect kCreditsIcon{880, 219, 49, 89};
inline constexpr SpriteRect kSoundOnIcon{5, 178, 35, 44};
inline constexpr SpriteRect kSoundOffIcon{49, 178, 35, 44};
inline constexpr SpriteRect kIconHighlight{865, 681, 70, 72};
inline constexpr SpriteRect kStoreHighlight{704, 663, 150, 110};
inline constexpr SpriteRect kBackArrow{965, 763, 57, 55};
inline constexpr SpriteRect kSelectArrow{956, 698, 57, 55};
inline constexpr SpriteRect kTitlePlate{648, 535, 243, 56};
inline constexpr SpriteRect kNameLabel{649, 535, 242, 57};
inline constexpr SpriteRect kPromptButton{649, 592, 142, 70};
inline constexpr SpriteRect kBattingTutorialButton{478, 470, 171, 199};
inline constexpr SpriteRect kBowlingTutorialButton{307, 470, 171, 199};
inline constexpr SpriteRect kListItem = SpriteRect::FromCorners(900, 829, 1020, 873);
inline constexpr SpriteRect kVenueItem = SpriteRect::FromCorners(717, 779, 961, 823);
inline constexpr SpriteRect kWideBar{717, 779, 243, 48};
inline constexpr SpriteRect kCarouselFrame = SpriteRect::FromCorners(11, 475, 308, 692);
/// The five pieces that frame a team carousel's backdrop, drawn unscaled around it: the top and
/// bottom rails, the left and right sides and the plate under the team's name.
inline constexpr SpriteRect kCarouselPanels[5] = {
    {11, 475, 297, 12}, {11, 680, 297, 12}, {11, 487, 12, 193}, {296, 487, 12, 193}, {717, 779, 243, 48},
};
inline constexpr SpriteRect kToggleKnob = SpriteRect::FromCorners(952, 652, 1004, 690);
/// Two arrows the menu makes at its initialisation and never draws.
inline constexpr SpriteRect kArrowA = SpriteRect::FromCorners(961, 95, 1018, 150);
inline constexpr SpriteRect kArrowB = SpriteRect::FromCorners(953, 39, 1010, 94);
}  // namespace large

}  // namespace menu_sprites

/// "all_parts_2.png", the match's button and HUD sheet.
namespace hud_sprites {

// The bowler's side button, the batsman's shot button and the Run and Cancel buttons, in a row.
inline constexpr SpriteRect kBowlerSideOther{1, 1, 46, 43};
inline constexpr SpriteRect kBowlerSideInitial{49, 1, 46, 43};
/// The computer bowler's side button when its side is set: it overlaps `kBowlerSideInitial`.
inline constexpr SpriteRect kComputerBowlerSideSet{80, 3, 46, 43};
/// Two red marker quads made by the match's initialisation (over the bowler's side button).
inline constexpr SpriteRect kMarker{0, 0, 15, 21};
inline constexpr SpriteRect kRunButton{145, 1, 46, 43};
inline constexpr SpriteRect kGroundedShot{194, 1, 45, 43};
inline constexpr SpriteRect kLoftedShot{242, 1, 45, 43};
/// The batting tutorial cuts the lofted button one pixel further left.
inline constexpr SpriteRect kLoftedShotTutorial{241, 1, 45, 43};
/// The lit frame drawn under the Cancel button while it blinks.
inline constexpr SpriteRect kCancelButtonLit{289, 1, 46, 43};
inline constexpr SpriteRect kCancelButton{338, 1, 46, 43};
/// The lit Run button (its neighbour on the row is taken by `kComputerBowlerSideSet`).
inline constexpr SpriteRect kRunButtonLit{1, 516, 46, 43};

// The score strip and its drop-down panel (the panel is cut `barSlide` - 1 rows high, at most 34).
inline constexpr SpriteRect kScoreBar{389, 2, 115, 41};
inline constexpr SpriteRect kScorePanel{79, 257, 97, 34};

// Buttons and banners.
inline constexpr SpriteRect kTitleBanner{120, 47, 202, 36};
inline constexpr SpriteRect kContinueButton{78, 292, 99, 21};
inline constexpr SpriteRect kSkipButton{431, 263, 78, 38};
/// The frame behind the tutorials' Next and Skip and the Skip button's pressed state; the
/// pass-and-play quad cuts one pixel more of it.
inline constexpr SpriteRect kButtonFrame{328, 47, 134, 31};
inline constexpr SpriteRect kPassAndPlayFrame = SpriteRect::FromCorners(328, 47, 463, 78);

// The bowler's speed meter and swing dial with its five needles (0 full left .. 4 full right).
inline constexpr SpriteRect kMeterFrame{35, 83, 20, 101};
/// The meter's fill; a fill level f cuts (x, y + f, width, height - f).
inline constexpr SpriteRect kMeterFill{5, 83, 20, 101};
inline constexpr SpriteRect kSwingDial{58, 83, 45, 79};
inline constexpr SpriteRect kSwingNeedles[5] = {
    {127, 94, 15, 11}, {148, 91, 19, 41}, {106, 87, 10, 59}, {138, 135, 18, 42}, {126, 124, 14, 11},
};

// The running strip: a picture of the pitch with a dot per batsman, lit while the batsmen run.
inline constexpr SpriteRect kRunningStrip{442, 81, 46, 80};
/// The strip lit while a run is under way (the batting tutorial's run panel).
inline constexpr SpriteRect kRunningStripRunning{394, 81, 47, 79};
/// The strip lit while the batsmen turn for another run.
inline constexpr SpriteRect kRunningStripTurning{49, 516, 46, 80};
inline constexpr SpriteRect kBatsmanDot{159, 197, 7, 7};
/// The batting tutorial's marks on the run panel: the batsman dot less its bottom row.
inline constexpr SpriteRect kBatsmanMark{159, 197, 7, 6};

// The field-settings radar and its dots.
inline constexpr SpriteRect kRadar{261, 268, 98, 98};
/// The bowling tutorial cuts the radar one pixel in.
inline constexpr SpriteRect kRadarTutorial{262, 269, 98, 98};
inline constexpr SpriteRect kFielderDot{159, 164, 7, 7};
/// The bowling tutorial's fielder dot, one pixel wider to the left.
inline constexpr SpriteRect kFielderDotTutorial{158, 164, 8, 7};
inline constexpr SpriteRect kBallDot{160, 179, 4, 5};
/// The field-preset arrows, also the batsman's move buttons: plain and lit.
inline constexpr SpriteRect kArrowLeftLit{249, 423, 17, 20};
inline constexpr SpriteRect kArrowLeft{249, 462, 17, 20};
inline constexpr SpriteRect kArrowRightLit{267, 462, 17, 20};
inline constexpr SpriteRect kArrowRight{267, 423, 17, 20};

// Bars and strips.
inline constexpr SpriteRect kRowMark{3, 211, 415, 14};
inline constexpr SpriteRect kNameStrip{3, 314, 256, 50};
inline constexpr SpriteRect kBowlerBar{1, 368, 358, 51};

// The tutorials' pictures.
inline constexpr SpriteRect kTextBox{11, 429, 228, 73};
inline constexpr SpriteRect kTapRing{424, 182, 88, 80};
inline constexpr SpriteRect kHand{413, 301, 97, 211};
inline constexpr SpriteRect kSwipeSquareDrive{204, 247, 218, 21};
inline constexpr SpriteRect kSwipePull{201, 226, 218, 15};
inline constexpr SpriteRect kSwipeStraightDrive{376, 318, 18, 172};

// Pictures the match's pages ask for without naming their place, in the sheet's lower half.
/// The pause button at the lower right (x 442..482, y 290..320), and pressed.
inline constexpr SpriteRect kPauseButton{97, 516, 40, 30};
inline constexpr SpriteRect kPauseButtonPressed{139, 516, 40, 30};
/// The banner shown while a replay runs.
inline constexpr SpriteRect kReplayBanner{181, 516, 160, 30};
/// The face of each pause-menu option and of the quit prompt's Yes and No.
inline constexpr SpriteRect kMenuButton{1, 600, 200, 36};
inline constexpr SpriteRect kConfirmButton{203, 600, 80, 30};
/// The plate beside each flag on the toss screen.
inline constexpr SpriteRect kTossNamePlate{285, 600, 132, 36};
/// The toss winner's choices, each filling its 100 x 100 touch box.
inline constexpr SpriteRect kTossBatButton{1, 640, 100, 100};
inline constexpr SpriteRect kTossBowlButton{103, 640, 100, 100};
/// The hint pop-up's tick box (drawn 40 x 30) and the tick over it.
inline constexpr SpriteRect kTickBox{205, 640, 40, 30};
inline constexpr SpriteRect kTickMark{247, 640, 40, 30};
/// The panel behind the first-run tips (no ball, taking runs).
inline constexpr SpriteRect kTipPanel{1, 744, 300, 120};

namespace large {
inline constexpr SpriteRect kBowlerSideOther{5, 3, 75, 69};
inline constexpr SpriteRect kBowlerSideInitial{80, 3, 75, 69};
inline constexpr SpriteRect kGroundedShot{82, 77, 74, 69};
inline constexpr SpriteRect kLoftedShot{157, 77, 74, 69};
inline constexpr SpriteRect kMarkerA = SpriteRect::FromCorners(887, 443, 926, 485);
inline constexpr SpriteRect kMarkerB = SpriteRect::FromCorners(924, 366, 961, 407);
inline constexpr SpriteRect kPassAndPlayFrame = SpriteRect::FromCorners(95, 225, 337, 281);
inline constexpr SpriteRect kSkipButton{193, 287, 141, 70};
inline constexpr SpriteRect kNextButton{193, 287, 141, 70};
inline constexpr SpriteRect kButtonFrame{95, 224, 242, 57};
inline constexpr SpriteRect kTitleBanner{94, 224, 243, 57};
inline constexpr SpriteRect kContinueButton{396, 198, 182, 39};
/// The scorecards cut the Continue face a pixel in, and the power-play rules three rows shorter.
inline constexpr SpriteRect kContinueButtonCard{397, 198, 180, 39};
inline constexpr SpriteRect kContinueButtonShort{396, 198, 182, 36};
inline constexpr SpriteRect kContinueButtonSeries{741, 982, 181, 40};
inline constexpr SpriteRect kNameStrip{508, 335, 512, 100};
inline constexpr SpriteRect kBowlerBar{308, 437, 766, 100};
inline constexpr SpriteRect kMeterFrame{52, 148, 39, 182};
inline constexpr SpriteRect kMeterFill{5, 148, 37, 182};
inline constexpr SpriteRect kSwingDial{233, 76, 85, 143};
inline constexpr SpriteRect kSwingNeedles[5] = {
    {97, 284, 25, 21}, {351, 87, 35, 75}, {326, 84, 18, 108}, {345, 205, 35, 74}, {125, 285, 25, 21},
};
inline constexpr SpriteRect kRadar{247, 594, 202, 198};
inline constexpr SpriteRect kRowBar{3, 983, 874, 36};
/// The finger trail's dot.
inline constexpr SpriteRect kTrailDot = SpriteRect::FromCorners(234, 557, 274, 597);
}  // namespace large

}  // namespace hud_sprites

/// "flags.png": fourteen team flags in two rows of seven cells, cell i the flag of team i (team ids
/// 0 Australia .. 13 Zimbabwe).
namespace flag_sprites {

inline constexpr std::int32_t kTeams = 14;
inline constexpr std::int32_t kPerRow = 7;
inline constexpr std::int32_t kPitch = 73;  ///< Cells are 73 pixels apart both ways.
inline constexpr std::int32_t kCellWidth = 72;
inline constexpr std::int32_t kCellHeight = 71;

/// The cell the match and the menus draw for `team` (0..13).
[[nodiscard]] constexpr SpriteRect FlagCell(std::int32_t team) {
    const std::int32_t top = team < kPerRow ? 1 : kPitch;
    return SpriteRect{1 + kPitch * (team % kPerRow), top, kCellWidth, kCellHeight};
}

/// The cell the team carousels cut for `team`: the same in the first row, one pixel further left in
/// the second. The art of each flag therefore spans its whole 73-pixel column.
[[nodiscard]] constexpr SpriteRect CarouselFlagCell(std::int32_t team) {
    return team < kPerRow ? FlagCell(team)
                          : SpriteRect{kPitch * (team - kPerRow), kPitch, kCellWidth, kCellHeight};
}

namespace large {
/// The large layout's atlas: four 119-pixel cells a row.
inline constexpr std::int32_t kPerRow = 4;
inline constexpr std::int32_t kPitch = 119;
[[nodiscard]] constexpr SpriteRect FlagCell(std::int32_t team) {
    return SpriteRect{kPitch * (team % kPerRow), kPitch * (team / kPerRow), 119, 118};
}
}  // namespace large

}  // namespace flag_sprites

/// "solstar_menu.png", the main menu's cup button.
namespace cup_sprites {
inline constexpr SpriteRect kCupButton{0, 0, 108, 143};
}
