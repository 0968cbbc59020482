// The cup's result screen, shown on a stage's page after its game: CONGRATULATION when the user's
// team went through, SORRY with QUIT and RETRY when it did not.

#include <array>

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned char kTextFont = 1;
constexpr unsigned char kButtonFont = 2;
constexpr unsigned char kHeadingFont = 3;
/// In the shared bounce, the left button is 1 and the right one 0.
constexpr std::int32_t kQuitButton = 1;
constexpr std::int32_t kRetryButton = 0;

/// The two buttons' hit boxes (bounds inclusive) by layout id: large, small, high-density small.
struct RetryBoxes {
    TouchBox quit;
    TouchBox retry;
};
// A box may reach past the drawn button to make it easier to hit: on the small layout QUIT is
// drawn from x 55 to 116 but answers from 47 to 127.
constexpr std::array<RetryBoxes, 3> kRetryBoxes{{
    {{138, 562, 285, 662}, {754, 566, 901, 666}},
    {{47, 251, 127, 291}, {364, 251, 444, 291}},
    {{287, 460, 487, 560}, {596, 460, 796, 560}},
}};
constexpr unsigned kSmallLayoutId = 1;
// The size the bounce starts from when a button is pressed, one pair for each layout.
constexpr std::int32_t kSmallBounceWidth = 76;
constexpr std::int32_t kSmallBounceHeight = 29;
constexpr std::int32_t kLargeBounceWidth = 142;
constexpr std::int32_t kLargeBounceHeight = 70;

/// The large layout's question lines, placed as the small layout's are, scaled to the wider screen.
constexpr std::int32_t ScaledToLarge(std::int32_t smallX) { return smallX * 1024 / 480; }

/// The SORRY screen's two lines for the page of a stage.
struct SorryLines {
    // The x positions are the small layout's; the large screen passes them through ScaledToLarge.
    const char* first;
    std::int32_t firstX;
    const char* second;
    std::int32_t secondX;
};

// Pages other than the three knock-out ones get the group round's text, so the group page needs no
// case of its own.
SorryLines LinesFor(std::uint8_t page) {
    switch (page) {
        case kPageCupQuarterFinal:
            return {"You have not qualified for the Semi Finals.", 108,
                    "Do You want to Retry and play Quarter Finals again?", 82};
        case kPageCupSemiFinal:
            return {"You have not qualified for the Finals.", 126,
                    "Do You want to Retry and play Semi Finals again?", 89};
        case kPageCupFinal:
            return {"You have not qualified as the Solstar Champions.", 92,
                    "Do You want to Retry and play the Finals again?", 97};
        default:
            return {"You have not qualified for the Quarter Finals.", 105,
                    "Do You want to Retry and play League Round again?", 82};
    }
}

}  // namespace

// Turns touches into the bounce and the answer. A touch going down on a button starts its bounce;
// a release on one plays the click and sets dialogLeftChosen or dialogRightChosen, which
// UpdateKnockOutPage reads later in the same frame. A release outside both boxes leaves the answer
// alone.
void CMenu::UpdateCongratsRetryScreen() {
    const Game* game = GameObject();
    if (game == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    // Any other layout id takes the small layout's boxes, as its drawing does.
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : kSmallLayoutId;
    // The bounds check keeps an unexpected id from reading past the table: an id of 5, for
    // instance, uses entry 1.
    const RetryBoxes& boxes = kRetryBoxes[layoutId < kRetryBoxes.size() ? layoutId : kSmallLayoutId];
    const TouchBox& quit = boxes.quit;
    const TouchBox& retry = boxes.retry;
    const std::int32_t x = game->touchStartX;
    const std::int32_t y = game->touchStartY;
    if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0) {
        const bool onQuit = quit.Holds(x, y);
        if (onQuit || retry.Holds(x, y)) {
            // The drawing compares this id with each button's, so just the touched one is drawn at
            // the bounce's scale.
            bounce.pressedButton = onQuit ? kQuitButton : kRetryButton;
            bounce.buttonScale = ButtonBounce::kPressedScale;
            bounce.buttonAnimWidth = large ? kLargeBounceWidth : kSmallBounceWidth;
            bounce.buttonAnimHeight = large ? kLargeBounceHeight : kSmallBounceHeight;
        }
    } else if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        const bool onQuit = quit.Holds(x, y);
        if (onQuit || retry.Holds(x, y)) {
            if (commonData != nullptr && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
                commonData->gameSound->PlayButtonClickSound();
            }
            // Both flags are written together, so an answer is either QUIT or RETRY and never
            // both.
            prompt.dialogLeftChosen = onQuit ? 1 : 0;
            prompt.dialogRightChosen = onQuit ? 0 : 1;
        }
    }
}

// Draws the small layout's result. The marks in cupStandings choose between the two screens, and
// the current page chooses the SORRY text.
void CMenu::RenderCongratsRetryScreenIPhone() {
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 480, 320}, 0, 0, 482, 322);
    const Game* game = GameObject();
    DrawCut(game != nullptr ? game->overlayImage.get() : nullptr, pictures::kPanelArt, 10, 12, 460, 297);
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    DrawCut(sheet, sprites::kTitlePlate, 67, 6, sprites::kTitlePlate.width, sprites::kTitlePlate.height);
    CFont* heading = Font(kHeadingFont);
    CFont* text = Font(kTextFont);
    const CupStandingsMarks& marks = cupStandings;
    // One mark is enough for the congratulation, which has no QUIT or RETRY. The three messages
    // share the same row, so two marks set at once would print one text over the other; each stage
    // has to clear its mark in time.
    if (marks.groupQualified != 0 || marks.quarterFinalPassed != 0 || marks.semiFinalPassed != 0) {
        CFont::DrawText(heading, "CONGRATULATION", 82, 15, false);
        if (marks.groupQualified != 0) {
            CFont::DrawText(text, "You have qualified for the Quarter Finals.", 114, 150, false);
        }
        if (marks.quarterFinalPassed != 0) {
            CFont::DrawText(text, "You have qualified for the Semi Finals.", 114, 150, false);
        }
        if (marks.semiFinalPassed != 0) {
            CFont::DrawText(text, "You have qualified for the Finals.", 135, 150, false);
        }
        return;
    }
    CFont::DrawText(heading, "     SORRY  ", 93, 15, false);
    // The mark of a lost round is not set, so the page itself has to tell which round was lost.
    const SorryLines lines = LinesFor(pages.currentPage);
    CFont::DrawText(text, lines.first, lines.firstX, 120, false);
    CFont::DrawText(text, lines.second, lines.secondX, 138, false);
    constexpr std::int32_t kRestWidth = 61;
    constexpr std::int32_t kRestHeight = 30;
    constexpr std::int32_t kButtonY = 251;
    struct Button {
        std::int32_t id, restX, centreX;
    };
    // Each button has a left edge for its resting picture and a centre for the pressed one. The
    // centre is the middle of the resting place: 55 plus half of 61 is about 86.
    for (const Button& b : {Button{kQuitButton, 55, 86}, Button{kRetryButton, 360, 391}}) {
        if (bounce.pressedButton == b.id) {
            // The scale is a percentage, so 100 gives the picture's own size.
            const float k = bounce.buttonScale / 100.0F;
            const auto w = static_cast<std::int32_t>(static_cast<float>(sprites::kPromptButton.width) * k);
            const auto h = static_cast<std::int32_t>(static_cast<float>(sprites::kPromptButton.height) * k);
            // Taking half the scaled size from the centre makes the button grow and shrink in
            // place: a width of 70 would put QUIT's left edge at 86 - 35 = 51.
            DrawCut(sheet, sprites::kPromptButton, b.centreX - w / 2, 267 - h / 2, w, h);
        } else {
            DrawCut(sheet, sprites::kPromptButton, b.restX, kButtonY, kRestWidth, kRestHeight);
        }
    }
    // The captions are drawn after both buttons so that they stay on top, and they keep their
    // place and size during the bounce.
    CFont* buttons = Font(kButtonFont);
    CFont::DrawText(buttons, "QUIT", 72, 259, false);
    CFont::DrawText(buttons, "RETRY", 373, 259, false);
}

// The large layout's version of the same screen, with the same choice of texts and buttons. A
// change to the conditions or messages has to be made in both.
void CMenu::RenderCongratsRetryScreen() {
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 1024, 768}, 0, 0, 1024, 769);
    const Game* game = GameObject();
    DrawCut(game != nullptr ? game->overlayImage.get() : nullptr, {11, 11, 934, 596}, 112, 137, 800, 495);
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    DrawCut(sheet, sprites::large::kTitlePlate, 154, 102, sprites::large::kTitlePlate.width,
            sprites::large::kTitlePlate.height);
    CFont* heading = Font(kHeadingFont);
    CFont* text = Font(kTextFont);
    // The lines stand where the small screen has them, on the large screen's line of questions.
    constexpr std::int32_t kLineY = 329;
    // The small screen's lines are 18 pixels apart; scaled by 1024 / 480 that is 38.
    constexpr std::int32_t kSecondLineY = kLineY + 38;
    const CupStandingsMarks& marks = cupStandings;
    if (marks.groupQualified != 0 || marks.quarterFinalPassed != 0 || marks.semiFinalPassed != 0) {
        CFont::DrawText(heading, "CONGRATULATION", 181, 113, false);
        if (marks.groupQualified != 0) {
            CFont::DrawText(text, "You have qualified for the Quarter Finals.", ScaledToLarge(114), kLineY,
                            false);
        }
        if (marks.quarterFinalPassed != 0) {
            CFont::DrawText(text, "You have qualified for the Semi Finals.", ScaledToLarge(114), kLineY,
                            false);
        }
        if (marks.semiFinalPassed != 0) {
            CFont::DrawText(text, "You have qualified for the Finals.", ScaledToLarge(135), kLineY, false);
        }
        return;
    }
    CFont::DrawText(heading, "  SORRY  ", 211, 113, false);
    const SorryLines lines = LinesFor(pages.currentPage);
    // For the quarter-finals the small positions 108 and 82 become 230 and 174 here.
    CFont::DrawText(text, lines.first, ScaledToLarge(lines.firstX), kLineY, false);
    CFont::DrawText(text, lines.second, ScaledToLarge(lines.secondX), kSecondLineY, false);
    constexpr std::int32_t kRestWidth = 113;
    constexpr std::int32_t kRestHeight = 56;
    constexpr std::int32_t kButtonY = 543;
    constexpr std::int32_t kPressCentreY = 571;
    struct Button {
        std::int32_t id, restX, centreX;
    };
    const SpriteRect& art = sprites::large::kPromptButton;
    // The centres again follow from the resting places: 156 plus half of 113 is about 213, and 543
    // plus half of 56 is 571. Moving a button means changing both, or it would jump when pressed.
    for (const Button& b : {Button{kQuitButton, 156, 213}, Button{kRetryButton, 755, 812}}) {
        if (bounce.pressedButton == b.id) {
            const float k = bounce.buttonScale / 100.0F;
            const auto w = static_cast<std::int32_t>(static_cast<float>(art.width) * k);
            const auto h = static_cast<std::int32_t>(static_cast<float>(art.height) * k);
            DrawCut(sheet, art, b.centreX - w / 2, kPressCentreY - h / 2, w, h);
        } else {
            DrawCut(sheet, art, b.restX, kButtonY, kRestWidth, kRestHeight);
        }
    }
    CFont* buttons = Font(kButtonFont);
    CFont::DrawText(buttons, "QUIT", 189, 548, false);
    CFont::DrawText(buttons, "RETRY", 782, 548, false);
}
