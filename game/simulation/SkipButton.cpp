/*
 * Runs the Skip button over several frames through the press block that it shares with other match
 * buttons. A press starts the pulse, a release is remembered in `released`, and the skip is
 * reported once no pulse is running.
 */
#include "game/simulation/SkipButton.h"

#include "commonSrc/core/Engine.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/simulation/ButtonPressBlock.h"
#include "game/simulation/MatchServices.h"

namespace {

constexpr TouchBox kSkipSmall{380, 250, 480, 320};
constexpr TouchBox kSkipLarge{836, 664, 1024, 768};
constexpr std::int32_t kSkipWidth = 141;
constexpr std::int32_t kSkipHeight = 70;

}  // namespace

bool IsSkipPressed(MatchServices& match, std::uint8_t& buttonTouched) {
    ICommonModuleDataBase* data = match.commonData();
    Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) return false;
    ButtonPressBlock& block = match.pressBlock();
    Engine* engine = match.engine();
    // Device id 0 selects the large layout; a missing engine counts as small.
    const TouchBox& box = engine == nullptr || engine->GetDeviceId() != 0 ? kSkipSmall : kSkipLarge;
    const bool sound = data->soundOn != 0 && data->gameSound;

    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 &&
        box.Holds(game->touchStartX, game->touchStartY)) {
        // Stays set across frames until the pulse has ended. If no pulse is running, the skip is
        // reported in this same call.
        block.released = 1;
        if (sound) data->gameSound->PlayButtonClickSound();
        buttonTouched = 1;
    }
    if ((game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved) &&
        game->touchPressed != 0 && box.Holds(game->touchX, game->touchY)) {
        buttonTouched = 1;
        if (sound) data->gameSound->PlayButtonClickSound();
        data->sharedValues[SharedValue::kButtonAnimTime] = 0;
        block.StartPress(0, kSkipWidth, kSkipHeight);
        block.selected = 0;
        block.selectedSecond = 0;
        // A new press cancels a release still waiting for its pulse, so the skip then needs
        // another release.
        block.released = 0;
    }
    if (block.released != 0 && block.pulseRunning == 0) {
        block.Rest(kSkipWidth, kSkipHeight);
        block.selected = 0;
        block.selectedSecond = 0;
        // Rest has run by now; this flag passes the completed tap on to the game.
        game->tapped = 1;
        return true;
    }
    return false;
}
