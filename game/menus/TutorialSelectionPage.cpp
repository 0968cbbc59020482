// Page 14, the tutorial selection: two picture buttons, BATTING and BOWLING. The chosen one bounces,
// blinks and then starts the match module in that tutorial, sliding the loading screen in; the Back
// arrow returns to the main menu.

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/PromptLayouts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

namespace sprites = menu_sprites;

// These two ids are compared with what GetDeviceId returns. An id that matches neither, and the 1
// used when there is no engine, selects the small layout.
constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutHighDensity = 2;
constexpr unsigned char kTitleFont = 3;
// A button's index is also the value stored in pressedButton and, once confirmed, in
// list.selectedItem: 0 is batting and 1 is bowling.
constexpr std::int32_t kButtons = 2;
/// The confirmed button blinks for this many update frames before it acts.
constexpr std::int32_t kBlinkFrames = 10;
/// The slide from this page into the loading screen.
constexpr std::int32_t kFromTutorials = 14;
constexpr std::int32_t kTutorialSlide = 102;

// The resting picture is drawn at `rest`; the pressed one is cut from `source` and sized around
// the centre. For batting on the small layout the rest picture starts at x 112 and is 88 wide, so
// its middle is 112 + 44 = 156, the centreX given.
struct TutorialButton {
    SpriteRect source;
    Placement rest;
    std::int32_t centreX = 0;  ///< The bounce is centred here.
    std::int32_t centreY = 0;
    TouchBox box;
};

struct TutorialLayout {
    std::int32_t backgroundWidth = 0;
    std::int32_t backgroundHeight = 0;
    std::int32_t backgroundDrawnWidth = 0;
    std::int32_t backgroundDrawnHeight = 0;
    Placement panel{};
    std::int32_t titleX = 0;
    std::int32_t titleY = 0;
    /// The pressed button's full size at a scale of 100.
    std::int32_t bounceWidth = 0;
    // At a scale of 80 the pressed picture has the size of the resting one: 110 x 123 becomes 88 x
    // 98 on the small layout, and 171 x 199 becomes 136 x 159 on the large. Changing one pair
    // without the other makes the button jump in size.
    std::int32_t bounceHeight = 0;
    std::array<TutorialButton, kButtons> buttons{};
    TouchBox backKeyBox;    ///< A release presses the back key at once.
    TouchBox backArrowBox;  ///< The Back arrow's press and release.
};

// The values are matched to the fields by position, so a field added to or moved in TutorialLayout
// needs the same change in both tables.
constexpr TutorialLayout kSmall{
    480,
    320,
    482,
    322,
    prompt_layout::kSmallPanel,
    210,
    95,
    110,
    123,
    {{
        {sprites::kBattingTutorialButton,
         {sprites::kBattingTutorialButton, 112, 125, 88, 98},
         156,
         175,
         {108, 124, 217, 223}},
        {sprites::kBowlingTutorialButton,
         {sprites::kBowlingTutorialButton, 280, 125, 88, 98},
         324,
         175,
         {276, 124, 385, 223}},
    }},
    {0, 288, 110, 368},
    {0, 279, 80, 359},
};

// Both back boxes are the same rectangle here, so one release inside it can take the back key path
// and the arrow path in the same update.
constexpr TutorialLayout kLarge{
    1024,
    768,
    1024,
    769,
    prompt_layout::kLargePanel,
    463,
    248,
    171,
    199,
    {{
        {sprites::large::kBattingTutorialButton,
         {sprites::large::kBattingTutorialButton, 300, 315, 136, 159},
         369,
         395,
         {297, 316, 487, 492}},
        {sprites::large::kBowlingTutorialButton,
         {sprites::large::kBowlingTutorialButton, 591, 315, 136, 159},
         660,
         395,
         {602, 316, 792, 492}},
    }},
    {0, 668, 200, 768},
    {0, 668, 200, 768},
};

/// The size the page gives the shared bounce: the main menu's drawing reads it.
struct BounceSize {
    std::int32_t width;
    std::int32_t height;
};
// The page's own drawing takes just the scale from the shared bounce; its full size comes from
// bounceWidth and bounceHeight of the layout.
constexpr BounceSize kSmallBounceSize{110, 123};
constexpr BounceSize kLargeBounceSize{171, 221};

/// The high-density layout draws nothing here; it takes the large back key box and the small
/// layout's arrow box, buttons and bounce size.
constexpr TutorialLayout HighDensityLayout() {
    TutorialLayout layout = kSmall;
    layout.backKeyBox = kLarge.backKeyBox;
    return layout;
}
constexpr TutorialLayout kHighDensity = HighDensityLayout();

}  // namespace

// A press starts the bounce, a release is remembered, and when the bounce has ended the release is
// either confirmed, which starts the blink, or cancelled. The bounce is not advanced here:
// DrawTutorialSelection does that through RenderButtonAnimation, and this method waits for
// buttonAnimRunning to drop to 0.
void CMenu::TutorialSelectionPageUpdate() {
    Game* game = GameObject();
    // Returning before TakeFirstFrame leaves the first-frame set-up untaken, so it still runs once
    // both objects exist.
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : 1;
    const TutorialLayout& layout = layoutId == kLayoutLarge         ? kLarge
                                   : layoutId == kLayoutHighDensity ? kHighDensity
                                                                    : kSmall;
    const BounceSize size = layoutId == kLayoutLarge ? kLargeBounceSize : kSmallBounceSize;
    std::uint8_t& releasedOnButton = data.stateBytes[StateByte::kReleasedOnButton];

    // The set-up comes before the touch handling, so a bounce, blink or release left in the shared
    // fields cannot act on this page. The tick is worked out after both reads, from five flags in
    // the common data; a single zero among them clears it.
    if (pages.TakeFirstFrame(kPageTutorialSelection)) {
        data.ReadTutorialFile();
        data.ReadTickStartUpFile();
        tutorialPage.hintsTick = data.takeRunHint != 0 && data.facebookHint != 0 && data.noBallHint != 0 &&
                                         data.battingTutorialPending != 0 && data.bowlingTutorialPending != 0
                                     ? 1
                                     : 0;
        bounce.buttonAnimGrow = 0;
        bounce.buttonAnimShrink = 0;
        bounce.buttonAnimSettle = 0;
        bounce.buttonActionPending = 0;
        bounce.buttonAnimRunning = 0;
        bounce.buttonScale = ButtonBounce::kPressedScale;
        bounce.buttonAnimWidth = size.width;
        bounce.buttonAnimHeight = size.height;
        // No button is -1, because 0 is already the batting button.
        bounce.pressedButton = -1;
        bounce.hoverButton = -1;
        list.selectedItem = -1;
        mainMenu.blinkActive = 0;
        mainMenu.releasedOutside = 0;
        mainMenu.buttonReleased = 0;
        mainMenu.blinkFrames = 0;
        releasedOnButton = 0;
    }

    const int x = X();
    const int y = Y();
    // Shared by press and drag. A press restarts the bounce clock, while dragging onto another
    // button leaves the clock running. The blink count goes back to 0 in both cases, so a later
    // blink gets its full length.
    const auto startBounce = [&](std::int32_t button, bool restartClock) {
        bounce.pressedButton = button;
        bounce.Start(size.width, size.height);
        if (restartClock) {
            data.sharedValues[SharedValue::kButtonAnimTime] = 0;
        }
        mainMenu.blinkFrames = 0;
    };
    if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0) {
        // Cleared first, so that a press outside both boxes leaves no button pressed and both are
        // drawn at rest.
        bounce.pressedButton = -1;
        for (std::int32_t i = 0; i < kButtons; ++i) {
            if (layout.buttons[static_cast<std::size_t>(i)].box.Holds(x, y)) {
                startBounce(i, true);
                break;
            }
        }
    } else if (game->touchPhase == kTouchPhaseMoved) {
        for (std::int32_t i = 0; i < kButtons; ++i) {
            if (layout.buttons[static_cast<std::size_t>(i)].box.Holds(x, y)) {
                bounce.hoverButton = i;
                // The bounce restarts only when the finger enters a different button; without this
                // test it would start again on each frame of the drag. Leaving a button for empty
                // space changes nothing, so it stays the pressed one.
                if (i != bounce.pressedButton) {
                    startBounce(i, false);
                }
            }
        }
    } else if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        // A miss marks the release as outside and a later hit takes that back. A release at (300,
        // 150) on the small layout misses batting, which sets releasedOutside to 1, then hits
        // bowling, which sets it to 0 and makes button 1 the pressed one.
        for (std::int32_t i = 0; i < kButtons; ++i) {
            releasedOnButton = 0;
            mainMenu.buttonReleased = 1;
            if (layout.buttons[static_cast<std::size_t>(i)].box.Holds(x, y)) {
                releasedOnButton = 1;
                bounce.pressedButton = i;
                mainMenu.releasedOutside = 0;
                break;
            }
            mainMenu.releasedOutside = 1;
        }
    }

    // The flag stays set from frame to frame until the choice is cancelled or the blink ends,
    // which lets a release wait for its bounce.
    if (mainMenu.buttonReleased != 0) {
        bool blink = mainMenu.blinkActive != 0;
        // buttonAnimRunning is also 0 when no bounce was ever started, so the pending flag is
        // needed to recognise one that has just ended.
        if (bounce.buttonAnimRunning == 0 && bounce.buttonActionPending != 0) {
            // The bounce that the press started has ended: a release on a button confirms it (kept
            // however early in the bounce it came), any other cancels it.
            bounce.buttonAnimGrow = 0;
            bounce.buttonAnimShrink = 0;
            bounce.buttonAnimSettle = 0;
            bounce.buttonActionPending = 0;
            bounce.buttonScale = ButtonBounce::kRestScale;
            bounce.buttonAnimWidth = size.width;
            bounce.buttonAnimHeight = size.height;
            if (releasedOnButton != 0) {
                mainMenu.blinkActive = 1;
                blink = true;
            } else if (bounce.pressedButton != -1) {
                mainMenu.blinkActive = 0;
                mainMenu.buttonReleased = 0;
                mainMenu.releasedOutside = 0;
                bounce.pressedButton = -1;
                mainMenu.blinkFrames = 0;
                blink = false;
            }
        }
        if (blink) {
            // The release is used up here, so it cannot confirm a second time.
            releasedOnButton = 0;
            // The count goes up before the test: frames 1 to 10 blink and the eleventh acts. The
            // frame that confirms the button already counts as the first.
            if (++mainMenu.blinkFrames > kBlinkFrames) {
                mainMenu.blinkFrames = 0;
                mainMenu.blinkActive = 0;
                mainMenu.buttonReleased = 0;
                if (bounce.pressedButton == 0 || bounce.pressedButton == 1) {
                    bounce.buttonScale = ButtonBounce::kPressedScale;
                    // The choice is stored before the continue key is pressed and handled. The
                    // tapped flag is raised just around that handling, and the slide fields are
                    // written after it, so these values replace whatever the call left in them.
                    list.selectedItem = bounce.pressedButton;
                    PressKey(kMenuKeyContinue);
                    game->tapped = 1;
                    UpdateContinueKey(kTargetMatch);
                    game->slideFromCode = kFromTutorials;
                    game->slideLeft = 1;
                    game->slideRight = 0;
                    game->updateSuspended = 1;
                    slide.slideCode = kTutorialSlide;
                    slide.slideCounter = 0;
                    game->tapped = 0;
                }
                bounce.pressedButton = -1;
                bounce.hoverButton = -1;
                bounce.buttonScale = ButtonBounce::kPressedScale;
            }
        }
    }

    // Back.
    const bool pressedOrMoved =
        (game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved) &&
        game->touchPressed != 0;
    const bool released = game->touchPhase == kTouchPhaseUp && game->touchReleased != 0;
    if (released && layout.backKeyBox.Holds(x, y)) {
        PressKey(kMenuKeyBack);
    }
    // A press and a drag both count, so a finger that slides onto the arrow starts it too.
    if (pressedOrMoved && layout.backArrowBox.Holds(x, y)) {
        StartBackArrowPress();
    }
    if (released && layout.backArrowBox.Holds(x, y) && data.seriesPageRequest != 1) {
        PlayClick();
        selectBack.selectBackReleased = 1;
    }
    // The release is latched, so the page change can wait several frames until the arrow's
    // animation has stopped.
    if (selectBack.selectBackReleased != 0 && selectBack.selectBackAnimRunning == 0) {
        PressKey(kMenuKeyBack);
        data.stateBytes[StateByte::kBackKeyArmed] = 1;
        UpdateBackKey(navigation.pageChangeData[1]);
        ClearBackArrow(-1);
    }
}

// The layout is chosen by the same rule as in the update, which keeps the drawn buttons and their
// touch boxes together.
void CMenu::TutorialSelectionpageRender2d() {
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : 1;
    if (layoutId == kLayoutLarge) {
        RenderTutorialSelectionIpad();
    } else if (layoutId == kLayoutHighDensity) {
        RenderTutorialSelectionIphone4g();
    } else {
        RenderTutorialSelectionIphone();
    }
}

void CMenu::RenderTutorialSelectionIphone() { DrawTutorialSelection(false); }

void CMenu::RenderTutorialSelectionIpad() { DrawTutorialSelection(true); }

void CMenu::DrawTutorialSelection(bool large) {
    const TutorialLayout& layout = large ? kLarge : kSmall;
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, layout.backgroundWidth, layout.backgroundHeight}, 0, 0,
            layout.backgroundDrawnWidth, layout.backgroundDrawnHeight);
    const Game* game = GameObject();
    DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, layout.panel, 0);
    CFont::DrawText(Font(kTitleFont), "TUTORIAL", layout.titleX, layout.titleY, false);
    // Stepped before the scale is read below, so this frame already shows the new size.
    if (bounce.buttonAnimRunning != 0) {
        RenderButtonAnimation();
    }
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    const float scale = bounce.buttonScale / 100.0F;
    for (std::int32_t i = 0; i < kButtons; ++i) {
        const TutorialButton& button = layout.buttons[static_cast<std::size_t>(i)];
        if (i != bounce.pressedButton) {
            DrawPlaced(sheet, button.rest, 0);
            continue;
        }
        // Odd counts hide the confirmed button, so in a ten-frame blink it is missing on frames 1,
        // 3, 5, 7 and 9.
        if (mainMenu.blinkActive != 0 && mainMenu.blinkFrames % 2 != 0) {
            continue;
        }
        const float width = static_cast<float>(layout.bounceWidth) * scale;
        const float height = static_cast<float>(layout.bounceHeight) * scale;
        // Half the scaled size is taken off the centre, so the button grows evenly to all sides.
        // Batting on the small layout at a scale of 80 starts at 156 - 44 = 112 and 175 - 49.2 =
        // 125.8, cut to 125, exactly its resting place.
        DrawCut(sheet, button.source, static_cast<int>(static_cast<float>(button.centreX) - width / 2),
                static_cast<int>(static_cast<float>(button.centreY) - height / 2), static_cast<int>(width),
                static_cast<int>(height));
    }
    navigation.keyHandled = 0;
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    RenderSelectBackButtonAnimation();
}
