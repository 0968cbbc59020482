// The saved-match prompt: when the chosen mode has a saved match, it asks over the main menu
// whether to resume it or start a new one, and hands the answer back to the navigation through
// the prompt marks and the continue key.

#include <array>

#include "commonSrc/core/Engine.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/PromptLayouts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"

namespace {

constexpr unsigned kLayoutHighDensity = 2;
/// The outgoing screen of the prompt's slides.
constexpr std::int32_t kFromPrompt = 99;
/// The slide from the prompt towards a new match's team selection.
constexpr std::int32_t kSlideFromPrompt = 3;
/// The large layout's back box starts at this percent of the screen height.
constexpr std::int32_t kLargeBackBoxTop = 87;

// The high-density layout's texts of the prompt: its three lines, y in percent of the screen height.
constexpr unsigned char kHighDensityTitleFont = 3;
constexpr unsigned char kHighDensityTextFont = 1;
struct LineAt {
    std::int32_t x;
    std::int32_t yPercent;
};
constexpr std::array<LineAt, 3> kHighDensityLines{{{293, 36}, {316, 40}, {500, 44}}};

}  // namespace

void CMenu::UpdateSavedMatchPrompt() {
    UpdateSelectBackButtonAnimation();
    if (selectBack.selectBackReleased != 0 && selectBack.selectBackAnimRunning == 0) {
        selectBack.selectBackReleased = 0;
        selectBack.selectBackAnimRunning = 0;
        selectBack.selectBackHover = 0;
        selectBack.selectBackPressed = -1;
        selectBack.selectBackGrow = 0;
        selectBack.selectBackShrink = 0;
        selectBack.selectBackSettle = 0;
    }
    UpdateResumeGameScreen();
    GameObject()->tapped = 1;
    UpdateContinueKey(navigation.ContinueTarget(list.selectedItem));
}

void CMenu::RenderSavedMatchPrompt() {
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    if (LargeLayout()) {
        RenderResumeGameScreen(0);
    } else {
        RenderResumeGameIphoneScreen(0);
    }
    RenderSelectBackButtonAnimation();
}

void CMenu::UpdateResumeGameScreen() {
    Game& game = *GameObject();
    ICommonModuleDataBase& data = *commonData;
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : 1;
    const bool large = LargeLayout();
    prompt_layout::SavedMatchBoxes boxes = prompt_layout::kSmallSavedMatchBoxes;
    if (large) {
        boxes = {TouchBox::At(138, 562, 147, 100), TouchBox::At(754, 566, 147, 100),
                 TouchBox::At(0, data.GetY(kLargeBackBoxTop), 250, 110)};
    } else if (layoutId == kLayoutHighDensity) {
        boxes = prompt_layout::kHighDensitySavedMatchBoxes;
    }
    const prompt_layout::PromptButtonSize size =
        large ? prompt_layout::kLargePromptButton : prompt_layout::kSmallPromptButton;
    const int x = X();
    const int y = Y();

    if (game.touchPhase == kTouchPhaseDown && game.touchPressed != 0) {
        PressPromptButton(boxes.resume, boxes.newMatch, x, y);
    } else if (game.touchPhase == kTouchPhaseUp && game.touchReleased != 0) {
        if (boxes.resume.Holds(x, y)) {
            if (data.soundOn != 0 && data.gameSound != nullptr) {
                data.gameSound->PlayButtonClickSound();
            }
            prompt.dialogLeftChosen = 1;
            bounce.buttonActionPending = 1;
            prompt.dialogRightChosen = 0;
        } else if (boxes.newMatch.Holds(x, y)) {
            if (data.soundOn != 0 && data.gameSound != nullptr) {
                data.gameSound->PlayButtonClickSound();
            }
            prompt.dialogRightChosen = 1;
            bounce.buttonActionPending = 1;
            prompt.dialogLeftChosen = 0;
        }
        if (boxes.back.Holds(x, y)) {
            // Backing out keeps the saved match, and nothing is to be resumed any more. An answer
            // given by this same release (the box overlaps RESUME) or still waiting for its bounce
            // must not carry over: it would answer the next prompt before it is seen. The bounce
            // stops with it, so that it does not go on over the main menu's buttons.
            data.resumeChoice = 0;
            data.resumeFlag2 = 0;
            prompt.dialogLeftChosen = 0;
            prompt.dialogRightChosen = 0;
            bounce.buttonActionPending = 0;
            bounce.buttonAnimRunning = 0;
            bounce.buttonAnimGrow = 0;
            bounce.buttonAnimShrink = 0;
            bounce.buttonAnimSettle = 0;
            bounce.buttonScale = ButtonBounce::kRestScale;
            bounce.pressedButton = -1;
            game.slideFromCode = kFromPrompt;
            slide.slideCounter = 0;
            slide.slideCode = list.selectedItem;
            game.slideOutX = 0;
            game.slideLeft = 0;
            game.slideRight = 1;
            game.updateSuspended = 1;
            game.slideInX = ScreenWidth();
        }
    }

    if (bounce.buttonAnimRunning != 0 || bounce.buttonActionPending == 0) {
        return;
    }
    bounce.buttonAnimGrow = 0;
    bounce.buttonAnimShrink = 0;
    bounce.buttonAnimSettle = 0;
    bounce.buttonActionPending = 0;
    bounce.buttonScale = ButtonBounce::kRestScale;
    bounce.buttonAnimWidth = size.width;
    bounce.buttonAnimHeight = size.height;
    data.sharedValues[SharedValue::kButtonAnimTime] = 0;
    if (prompt.dialogLeftChosen != 0) {
        data.resumeChoice = 0;
        PressKey(kMenuKeyContinue);
        prompt.resumeAnswered = 1;
        game.slideFromCode = kFromPrompt;
        game.slideLeft = 1;
        game.slideRight = 0;
        slide.slideCode = 0;
        game.updateSuspended = 1;
        game.slideOutX = 0;
        game.slideInX = ScreenWidth();
    } else if (prompt.dialogRightChosen != 0) {
        data.resumeFlag2 = 0;
        data.resumeChoice = 0;
        PressKey(kMenuKeyContinue);
        prompt.resumeAnswered = 1;
        game.slideOutX = 0;
        game.slideInX = ScreenWidth();
        game.slideLeft = 0;
        game.slideRight = 1;
        slide.slideCounter = 0;
        game.slideFromCode = kFromPrompt;
        slide.slideCode = kSlideFromPrompt;
        game.updateSuspended = 1;
    }
}

void CMenu::RenderResumeGameIphoneScreen(int x) { DrawPrompt(prompt_layout::kSmallSavedMatch, x); }

void CMenu::RenderResumeGameScreen(int x) { DrawPrompt(prompt_layout::kLargeSavedMatch, x); }

void CMenu::RenderResumeGameIphone4gScreen(int /*x*/) {
    if (commonData == nullptr) {
        return;
    }
    const PromptLayout& saved = prompt_layout::kSmallSavedMatch;
    CFont::DrawText(Font(kHighDensityTitleFont), saved.title.text, 352, 173, false);
    CFont* font = Font(kHighDensityTextFont);
    for (std::size_t i = 0; i < kHighDensityLines.size(); ++i) {
        CFont::DrawText(font, saved.lines[i].text, kHighDensityLines[i].x,
                        commonData->GetY(kHighDensityLines[i].yPercent), false);
    }
    CFont::DrawText(font, saved.leftCaption.text, 382, 463, false);
    CFont::DrawText(font, saved.rightCaption.text, 668, 464, false);
}
