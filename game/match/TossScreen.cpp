// The toss screen: the two sides, who won the toss, and the winner's choice to bat or bowl.

#include <array>
#include <cstdio>

#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchNames.h"
#include "game/match/MatchPictures.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;
using match_pictures::kDetailFont;
using match_pictures::kHeadingFont;
using match_pictures::kTitleFont;

// The result is announced this long after the draw, and the choice offered this long after.
constexpr std::int32_t kAnnounceAfterMs = 600;
// Must stay below the 4000 ms after which the computer's toss finishes, or its choice would never
// be shown; as set, it stays up for about two seconds.
constexpr std::int32_t kChoiceAfterMs = 2000;

// The "LOADING..." veil of the large layout: black at this 16.16 alpha.
constexpr Fixed kVeilAlpha = 50000;

// Whole pixels, not 16.16.
struct Point {
    int x = 0;
    int y = 0;
};

// Where the toss screen's parts go on one layout. The choice buttons fill their touch boxes.
struct TossLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    SpriteRect panel;  ///< Where the overlay panel is laid.
    Point skip;
    Point skipText;
    Point leftFlag;
    Point rightFlag;  ///< x is replaced by the right team's own place on the large layout.
    Point leftPlate;
    Point rightPlate;
    int plateWidth = 0;
    int plateHeight = 0;
    int centreX = 0;
    int firstLineY = 0;
    int secondLineY = 0;
    int choiceLineY = 0;
    SpriteRect batButton;
    SpriteRect bowlButton;
    Point loadingText;
};

// Both tables are filled by position, in the order of `TossLayout`'s fields, so a field added in
// the middle needs its value at the same place in each. The small layout's `loadingText` is zero
// because only the large one draws that text.
constexpr TossLayout kSmall{480,
                            320,
                            {10, 12, 460, 297},
                            {417, 300},
                            {417, 300},
                            {40, 36},
                            {404, 36},
                            {80, 36},
                            {268, 36},
                            132,
                            36,
                            240,
                            92,
                            116,
                            146,
                            {100, 174, 100, 100},
                            {266, 173, 100, 100},
                            {0, 0}};
// The button rectangles hold width and height where the touch boxes hold far corners: bat is 171
// by 187 at 196, 438, so it ends at 367, 625.
constexpr TossLayout kLarge{1024,
                            768,
                            {21, 29, 982, 713},
                            {868, 705},
                            {917, 720},
                            {110, 90},
                            {705, 90},
                            {180, 92},
                            {560, 92},
                            264,
                            72,
                            512,
                            225,
                            285,
                            355,
                            {196, 438, 171, 187},
                            {620, 438, 171, 187},
                            {800, 720}};

// The bytes from 'a' to 0x7F lose 0x20, so the name shows in capitals; it stays rewritten.
void Capitalise(std::array<char, 50>& name) {
    // 'a' (0x61) becomes 'A' (0x41), but the range also takes in signs after 'z', so '{' (0x7B)
    // becomes '['. Results lie in 0x41 to 0x5F, outside the range, so running this on every frame
    // changes nothing further. The unsigned cast keeps bytes from 0x80 up out of the test where
    // `char` is signed.
    for (char& c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x61 && code <= 0x7F) {
            c = static_cast<char>(code - 0x20);
        }
    }
    // Forces a terminator inside the array, since the name is later printed with `%s`.
    name.back() = '\0';
}

}  // namespace

void CGamePlayModule::RenderTossScreenIphone() { RenderTossScreen(false); }

void CGamePlayModule::RenderTossScreenIpad() { RenderTossScreen(true); }

// Shows one of three stages: Skip alone until the toss is decided, Skip for one more frame if
// `skipReleased` is still set, then the result. It reads what the toss step left in `toss` and
// `tossDecided` and decides nothing about the match itself.
void CGamePlayModule::RenderTossScreen(bool large) {
    if (commonData == nullptr) {
        return;
    }
    const TossLayout& at = large ? kLarge : kSmall;
    CFont* detail = commonData->GetFont(kDetailFont);
    const auto drawSkip = [&] {
        RenderSkipButton(at.skip.x, at.skip.y);
        CFont::DrawText(detail, "Skip", at.skipText.x, at.skipText.y, false);
    };
    if (tossDecided == 0) {
        drawSkip();
        return;
    }
    if (skipReleased != 0) {
        // Drawing uses up the flag, so the next frame goes on to the result.
        skipReleased = 0;
        drawSkip();
        return;
    }
    DrawTossResult(large);
    // Drawn after the result so that it darkens it: 50000 of 65536 is about 76 percent black. Once
    // the openers' walk is requested, `DrawTossResult` draws nothing and the veil lies over
    // whatever is already there.
    if (large && (requestedState == STATE_OPENERS_WALK_OUT || requestedState == STATE_ENTRY_SCENE) &&
        boxQuad != nullptr) {
        boxQuad->SetColor(0, 0, 0, kVeilAlpha);
        boxQuad->Render2D(0, 0, at.screenWidth * kFixedOne, at.screenHeight * kFixedOne);
        // The quad keeps its colour, so it is put back to opaque white for its next user.
        boxQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        CFont::DrawText(detail, "LOADING...", at.loadingText.x, at.loadingText.y, false);
    }
}

// Paints from back to front: background, panel, flags, name plates, then text that appears in
// steps as `toss.clockMs` grows. Needs `commonData`, which `RenderTossScreen` has checked.
void CGamePlayModule::DrawTossResult(bool large) {
    if (requestedState == STATE_OPENERS_WALK_OUT) {
        return;
    }
    const TossLayout& at = large ? kLarge : kSmall;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(match_pictures::ImageAt(commonData, backgroundImageId), {0, 0, at.screenWidth, at.screenHeight}, 0,
         0);
    Game* game = commonData->game;
    // The panel's picture belongs to `Game`; without one the rest is still drawn.
    if (game != nullptr) {
        Draw(game->overlayImage.get(), pictures::kPanelArt, at.panel.x, at.panel.y, at.panel.width,
             at.panel.height);
    }
    const int rightFlagX = large ? GetXForRightFlag(toss.rightFlagTeam) : at.rightFlag.x;
    RenderFlags(at.leftFlag.x, at.leftFlag.y, toss.leftFlagTeam, 0);
    RenderFlags(rightFlagX, at.rightFlag.y, toss.rightFlagTeam, 0);
    CFont* title = commonData->GetFont(kTitleFont);
    // The name goes at the middle of the plate's width and a quarter of its height: the small left
    // plate at 80, 36 puts it at 146, 45.
    const auto plate = [&](Point where, std::int32_t team) {
        Draw(sheet, hud_sprites::kTossNamePlate, where.x, where.y, at.plateWidth, at.plateHeight);
        CFont::DrawText(title, match_names::TeamName(team), where.x + at.plateWidth / 2,
                        where.y + at.plateHeight / 4, true);
    };
    plate(at.leftPlate, toss.leftFlagTeam);
    plate(at.rightPlate, toss.rightFlagTeam);

    // Up to and including 600 ms only the flags and plates show.
    if (toss.clockMs <= kAnnounceAfterMs) {
        return;
    }
    CFont* heading = commonData->GetFont(kHeadingFont);
    const bool passAndPlay = commonData->passAndPlay != 0;
    // Pass-and-play has no computer side, so `cpuWonToss` is not consulted and the congratulation
    // is always shown.
    const bool userWon = passAndPlay || toss.cpuWonToss == 0;
    std::array<char, 96> line{};
    if (userWon) {
        CFont::DrawText(heading, "CONGRATULATIONS!", at.centreX, at.firstLineY, true);
        if (passAndPlay) {
            Capitalise(commonData->playerOneName);
            if (large) {
                Capitalise(commonData->playerTwoName);
            }
            // The name is at most 49 characters and the rest 17, so the text fits the 96 bytes
            // with room to spare.
            std::snprintf(line.data(), line.size(), "%s HAS WON THE TOSS", commonData->playerOneName.data());
            CFont::DrawText(heading, line.data(), at.centreX, at.secondLineY, true);
        } else {
            CFont::DrawText(heading, "YOU HAVE WON THE TOSS", at.centreX, at.secondLineY, true);
        }
    } else {
        // The draw swaps the flags only when the computer bats first, so its team is on the left
        // in that case and on the right when it bowls.
        const std::int32_t winner = toss.cpuBatsFirst != 0 ? toss.leftFlagTeam : toss.rightFlagTeam;
        std::snprintf(line.data(), line.size(), "%s WON THE TOSS", match_names::TeamName(winner));
        CFont::DrawText(heading, line.data(), at.centreX, at.firstLineY, true);
    }

    if (toss.clockMs <= kChoiceAfterMs) {
        return;
    }
    if (!userWon) {
        if (toss.cpuBatsFirst != 0) {
            std::snprintf(line.data(), line.size(), "%s SELECTED TO BAT FIRST",
                          match_names::TeamName(toss.leftFlagTeam));
        } else {
            std::snprintf(line.data(), line.size(), "%s SELECTED TO BOWL FIRST",
                          match_names::TeamName(toss.rightFlagTeam));
        }
        CFont::DrawText(heading, line.data(), at.centreX, at.choiceLineY, true);
        // The computer has already chosen, so no buttons are offered.
        return;
    }
    CFont::DrawText(heading, "CHOOSE OPTION", at.centreX, at.choiceLineY, true);
    // The index is compared with `button.selected`, so the `TossChoice` values double as button
    // numbers. The selected button is scaled about its centre, 150, 224 for bat on the small
    // layout, so it grows in place.
    const auto choiceButton = [&](const SpriteRect& cut, const SpriteRect& box, std::int32_t index) {
        if (button.selected == index) {
            match_pictures::DrawScaled(sheet, cut, box.x + box.width / 2, box.y + box.height / 2, box.width,
                                       box.height, button.scale);
        } else {
            Draw(sheet, cut, box.x, box.y, box.width, box.height);
        }
    };
    choiceButton(hud_sprites::kTossBatButton, at.batButton, kTossBat);
    choiceButton(hud_sprites::kTossBowlButton, at.bowlButton, kTossBowl);
}
