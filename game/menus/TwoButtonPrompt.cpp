// The drawing shared by the two prompts over the main menu, and the time-driven bounce of their
// pressed button.

#include "commonSrc/core/Engine.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/PromptLayouts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned char kTitleFont = 3;
/// `pressedButton` of a two-button prompt: 1 the left button, 0 the right.
constexpr std::int32_t kLeftButton = 1;
constexpr std::int32_t kRightButton = 0;

}  // namespace

// Advances the bounce without drawing anything; the callers read buttonScale afterwards. The clock
// lives in the common data, so without that nothing moves, and without an engine the step is 0 ms.
// A 16 ms frame counts as 16 on the large layout and as 32 on the small ones.
void CMenu::RenderButtonAnimation() {
    if (commonData == nullptr) {
        return;
    }
    const std::int64_t frame = engine != nullptr ? engine->frameDeltaMs : 0;
    // The small layouts run the bounce at twice the speed of the large one.
    StepPromptBounce(bounce, LargeLayout() ? frame : 2 * frame,
                     commonData->sharedValues[SharedValue::kButtonAnimTime]);
}

// A press outside both boxes leaves the current bounce alone. Where the boxes overlap, the left
// button wins.
void CMenu::PressPromptButton(const TouchBox& left, const TouchBox& right, int x, int y) {
    const bool onLeft = left.Holds(x, y);
    if (!onLeft && !right.Holds(x, y)) {
        return;
    }
    const prompt_layout::PromptButtonSize size =
        LargeLayout() ? prompt_layout::kLargePromptButton : prompt_layout::kSmallPromptButton;
    bounce.pressedButton = onLeft ? kLeftButton : kRightButton;
    bounce.Start(size.width, size.height);
    // The clock is shared with other bounces, so it must go back to 0 or the new one would start
    // part-way through.
    if (commonData != nullptr) {
        commonData->sharedValues[SharedValue::kButtonAnimTime] = 0;
    }
}

// `x` shifts the panel, the texts and the buttons, while the background stays at 0, so the prompt
// can slide over it.
void CMenu::DrawPrompt(const PromptLayout& layout, int x) {
    const PromptFrame& frame = layout.frame;
    // A layout with advancesFirst steps the bounce here and, if it is still running, again before
    // the buttons are drawn: up to two steps in one frame.
    if (layout.advancesFirst && bounce.buttonAnimRunning != 0) {
        RenderButtonAnimation();
    }
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, frame.backgroundWidth, frame.backgroundHeight}, 0, 0,
            frame.backgroundDrawnWidth, frame.backgroundDrawnHeight);
    const Game* game = GameObject();
    DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, frame.panel, x);
    if (layout.titlePlate) {
        DrawPlaced(MenuImage(kMenuSheetImage), *layout.titlePlate, x);
        CFont::DrawText(Font(kTitleFont), layout.title.text, x + layout.title.x, layout.title.y, false);
    }
    // The smaller of lineCount and the array's size ends the loop, so a count that is too large
    // cannot read past the lines.
    for (std::int32_t i = 0; i < layout.lineCount && i < static_cast<std::int32_t>(layout.lines.size());
         ++i) {
        const PromptText& line = layout.lines[static_cast<std::size_t>(i)];
        const int y = line.yPercent ? commonData->GetY(line.y) : line.y;
        CFont::DrawText(Font(layout.textFont), line.text, x + line.x, y, false);
    }
    if (bounce.buttonAnimRunning != 0) {
        RenderButtonAnimation();
    }

    C2DImage* sheet = MenuImage(kMenuSheetImage);
    const float scale = bounce.buttonScale / 100.0F;
    for (const auto& [button, centre] :
         {std::pair{kLeftButton, frame.leftCentreX}, std::pair{kRightButton, frame.rightCentreX}}) {
        const float cx = static_cast<float>(x + centre);
        // With pressedButton at -1 neither button matches and both take their resting size.
        if (bounce.pressedButton == button) {
            const float width = static_cast<float>(frame.buttonSource.width) * scale;
            const float height = static_cast<float>(frame.buttonSource.height) * scale;
            // The top edge follows the scale on its own, apart from the height: a pressedTop of
            // 200 and a pressedRise of 50 at a scale of 80 give 200 - 40 = 160.
            const float top =
                static_cast<float>(frame.pressedTop) - static_cast<float>(frame.pressedRise) * scale;
            DrawCut(sheet, frame.buttonSource, static_cast<int>(cx - width / 2), static_cast<int>(top),
                    static_cast<int>(width), static_cast<int>(height));
        } else {
            DrawCut(sheet, frame.buttonSource, static_cast<int>(cx - frame.restHalfWidth), frame.restTop,
                    frame.restWidth, frame.restHeight);
        }
    }
    for (const PromptText* caption : {&layout.leftCaption, &layout.rightCaption}) {
        CFont::DrawText(Font(frame.captionFont), caption->text, x + caption->x, caption->y, false);
    }
}
