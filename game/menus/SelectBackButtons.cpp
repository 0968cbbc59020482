// The Back and Select arrows at the foot of the pages: a press animates the arrow, a release marks
// it for the page to act on.

#include <optional>

#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"

namespace {

namespace sprites = menu_sprites;

// These values go into selectBackPressed and selectBackHover, where -1 in the pressed field means
// that no arrow is held.
constexpr std::int32_t kBackArrow = 0;
constexpr std::int32_t kSelectArrow = 1;

// One table per layout, in pixels. The touch boxes are larger than the resting arrows they
// surround, so a near miss still counts.
struct ArrowLayout {
    TouchBox backBox;
    TouchBox selectBox;
    SpriteRect backSource;
    SpriteRect selectSource;
    // Top-left corners of the pressed arrows (drawn at the source size times the scale) and of the
    // resting ones (drawn at `restWidth` x `restHeight`).
    std::int32_t backPressedX{}, backPressedY{};
    std::int32_t selectPressedX{}, selectPressedY{};
    std::int32_t backRestX{}, backRestY{};
    std::int32_t selectRestX{}, selectRestY{};
    std::int32_t restWidth{}, restHeight{};
};
constexpr ArrowLayout kSmallArrows{{0, 283, 55, 338},
                                   {435, 283, 490, 338},
                                   sprites::kBackArrow,
                                   sprites::kSelectArrow,
                                   12,
                                   289,
                                   439,
                                   289,
                                   15,
                                   292,
                                   442,
                                   292,
                                   23,
                                   21};
constexpr ArrowLayout kLargeArrows{{0, 686, 100, 786},
                                   {930, 686, 1030, 786},
                                   sprites::large::kBackArrow,
                                   sprites::large::kSelectArrow,
                                   14,
                                   696,
                                   948,
                                   696,
                                   20,
                                   704,
                                   954,
                                   704,
                                   45,
                                   44};

// The arrows' press animation: +10 a frame up to 2.2 times the base, down to 1.9 times it, done.
constexpr float kArrowStep = 10.0F;
// Peak and trough are multiples of selectBackAnimBase, while the starting size below is a fraction
// of selectBackBaseWidth.
constexpr float kArrowPeak = 2.2F;
constexpr float kArrowTrough = 1.9F;
constexpr float kArrowPressedFraction = 0.8F;

// The pages that have a Select arrow beside Back. On other pages a touch in the Select box is
// ignored.
[[nodiscard]] bool TwoArrowPage(std::uint8_t page) {
    switch (page) {
        case kPageTeamSelection:
        case kPageCupGroupStandings:
        case kPageCupSemiFinal:
        case kPageCupFinal:
        case kPageCupQuarterFinal:
            return true;
        default:
            return false;
    }
}

/// While a cup stage's page shows its result screen and no arrow is pressed: whether the Select
/// arrow is drawn (and Back is not); none when the page draws its arrows as usual.
[[nodiscard]] std::optional<bool> ResultScreenSelect(std::uint8_t page, const CupStandingsMarks& marks) {
    switch (page) {
        case kPageCupGroupStandings:
            return marks.resultScreenShown != 0 ? std::optional<bool>(marks.groupQualified != 0)
                                                : std::nullopt;
        case kPageCupQuarterFinal:
            return marks.resultScreenShown != 0 ? std::optional<bool>(marks.quarterFinalPassed != 0)
                                                : std::nullopt;
        case kPageCupSemiFinal:
            return marks.resultScreenShown != 0 ? std::optional<bool>(marks.semiFinalPassed != 0)
                                                : std::nullopt;
        case kPageCupFinal:
            // The final has a result flag of its own, and its result screen shows neither arrow,
            // whatever the outcome.
            return marks.finalResultScreenShown != 0 ? std::optional<bool>(false) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Turns the current touch into arrow state but does not advance the animation; ButtonAnimation
// does that. A release just sets selectBackReleased, which the page consumes: the saved-match
// prompt, for one, waits until selectBackAnimRunning is 0 before clearing it.
void CMenu::UpdateSelectBackButtonAnimation() {
    const Game* game = GameObject();
    if (game == nullptr) {
        return;
    }
    const ArrowLayout& layout = LargeLayout() ? kLargeArrows : kSmallArrows;
    const bool twoArrows = TwoArrowPage(pages.currentPage);
    const int x = X();
    const int y = Y();
    const bool onSelect = twoArrows && layout.selectBox.Holds(x, y);
    const bool onBack = layout.backBox.Holds(x, y);
    // Restarts the bounce from its growing phase, whatever phase it was in. A release already
    // marked stays marked.
    const auto start = [&](std::int32_t arrow) {
        selectBack.selectBackHover = arrow;
        selectBack.selectBackPressed = arrow;
        selectBack.selectBackAnimRunning = 1;
        selectBack.selectBackGrow = 1;
        selectBack.selectBackShrink = 0;
        selectBack.selectBackSettle = 0;
        selectBack.selectBackScale =
            kArrowPressedFraction * static_cast<float>(selectBack.selectBackBaseWidth);
    };

    if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0) {
        if (onSelect) {
            start(kSelectArrow);
        } else if (onBack) {
            start(kBackArrow);
        }
    } else if (game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0) {
        // Sliding onto the other arrow moves the press there. The check against selectBackPressed
        // matters because restarting on every move would set the size back to its start and the
        // arrow would not grow under a moving finger.
        if (onSelect) {
            selectBack.selectBackHover = kSelectArrow;
            if (selectBack.selectBackPressed != kSelectArrow) {
                start(kSelectArrow);
            }
        } else if (onBack) {
            selectBack.selectBackHover = kBackArrow;
            if (selectBack.selectBackPressed != kBackArrow) {
                start(kBackArrow);
            }
        }
    } else if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        // What counts is the box under the finger at release, not the arrow first pressed.
        if (onSelect) {
            selectBack.selectBackReleased = 1;
            // The match is set up from the widgets as the finger left them.
            InitialiseGamePlaySettings();
        } else if (onBack) {
            // Going back also drops a pending request for the tutorial or the credits.
            mainMenu.tutorialRequested = 0;
            mainMenu.creditsRequested = 0;
            selectBack.selectBackReleased = 1;
        } else if (selectBack.selectBackReleased == 0) {
            // A release outside both boxes lets go of the arrow, unless an earlier release is
            // still waiting for the page; then the arrow stays drawn as pressed until that is
            // dealt with.
            selectBack.selectBackPressed = -1;
        }
    }
}

// Advances the bounce by one step per call, in one phase at a time: grow, shrink, settle. If both
// bases were 40, the size would start at 32, climb by 10 to 82, be held at the peak of 88, fall to
// 78, be held at the trough of 76, and end at 100 on the ninth call.
void CMenu::ButtonAnimation() {
    if (selectBack.selectBackAnimRunning == 0) {
        return;
    }
    const float base = static_cast<float>(selectBack.selectBackAnimBase);
    // A reference, so the steps below write straight into selectBackScale.
    float& size = selectBack.selectBackScale;
    if (selectBack.selectBackGrow != 0) {
        size += kArrowStep;
        // Clamping keeps the turning point the same even when the step of 10 does not land on it.
        if (size > kArrowPeak * base) {
            size = kArrowPeak * base;
            selectBack.selectBackGrow = 0;
            selectBack.selectBackShrink = 1;
        }
    } else if (selectBack.selectBackShrink != 0) {
        size -= kArrowStep;
        if (size < kArrowTrough * base) {
            size = kArrowTrough * base;
            selectBack.selectBackShrink = 0;
            selectBack.selectBackSettle = 1;
        }
    } else if (selectBack.selectBackSettle != 0) {
        selectBack.selectBackSettle = 0;
        selectBack.selectBackAnimRunning = 0;
        // The scale is a percentage, so the bounce ends with the arrow at its source size.
        size = 100.0F;
    }
}

// Draws from the state the update left and changes none of it. A pressed arrow comes first, then a
// cup result screen, then the arrows at rest.
void CMenu::RenderSelectBackButtonAnimation() {
    const ArrowLayout& layout = LargeLayout() ? kLargeArrows : kSmallArrows;
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    const float k = selectBack.selectBackScale / 100.0F;
    // The top-left corner stays fixed, so a pressed arrow grows to the right and downwards. Sizes
    // are cut to whole pixels: a 30 pixel side at scale 88 gives 26.
    const auto pressed = [&](const SpriteRect& source, int x, int y) {
        DrawCut(sheet, source, x, y, static_cast<int>(static_cast<float>(source.width) * k),
                static_cast<int>(static_cast<float>(source.height) * k));
    };
    const auto backAtRest = [&] {
        DrawCut(sheet, layout.backSource, layout.backRestX, layout.backRestY, layout.restWidth,
                layout.restHeight);
    };
    const auto selectAtRest = [&] {
        DrawCut(sheet, layout.selectSource, layout.selectRestX, layout.selectRestY, layout.restWidth,
                layout.restHeight);
    };
    const bool twoArrows = TwoArrowPage(pages.currentPage);
    if (selectBack.selectBackPressed == kSelectArrow && twoArrows) {
        pressed(layout.selectSource, layout.selectPressedX, layout.selectPressedY);
        backAtRest();
    } else if (selectBack.selectBackPressed == kBackArrow || selectBack.selectBackPressed == kSelectArrow) {
        // A pressed value of kSelectArrow gets here only on a page without a Select arrow, and
        // Back is then drawn as the pressed one.
        pressed(layout.backSource, layout.backPressedX, layout.backPressedY);
        if (twoArrows) {
            selectAtRest();
        }
    } else if (const std::optional<bool> resultSelect = ResultScreenSelect(pages.currentPage, cupStandings)) {
        // A cup stage's result screen shows only the way on, and only after a win.
        if (*resultSelect) {
            selectAtRest();
        }
    } else if (twoArrows) {
        backAtRest();
        selectAtRest();
    } else {
        backAtRest();
    }
}

// Starts the same bounce as a touch on Back, without needing one. Unlike the touch path it also
// clears selectBackReleased, so an earlier release is not taken for this press.
void CMenu::StartBackArrowPress() {
    selectBack.selectBackPressed = kBackArrow;
    selectBack.selectBackHover = kBackArrow;
    selectBack.selectBackAnimRunning = 1;
    selectBack.selectBackGrow = 1;
    selectBack.selectBackShrink = 0;
    selectBack.selectBackSettle = 0;
    selectBack.selectBackScale = kArrowPressedFraction * static_cast<float>(selectBack.selectBackBaseWidth);
    selectBack.selectBackReleased = 0;
}

// Stops the bounce in any phase and drops a waiting release. The scale keeps its last value, which
// does no harm: resting arrows do not use it and the next press sets it anew. The caller decides
// which arrow, if any, stays hovered.
void CMenu::ClearBackArrow(std::int32_t hover) {
    selectBack.selectBackAnimRunning = 0;
    selectBack.selectBackReleased = 0;
    selectBack.selectBackGrow = 0;
    selectBack.selectBackShrink = 0;
    selectBack.selectBackSettle = 0;
    selectBack.selectBackPressed = -1;
    selectBack.selectBackHover = hover;
}

// Stays silent when the sound is off or when the common data or the sound object is missing, so
// callers need no checks of their own.
void CMenu::PlayClick() const {
    if (commonData != nullptr && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
        commonData->gameSound->PlayButtonClickSound();
    }
}
