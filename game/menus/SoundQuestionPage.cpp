// Page 6, the sound question: "ENABLE SOUND?" over a No and a Yes box. The answer is the sound
// setting, saved at once; half a second later the menu opens the main menu on its "TOUCH TO
// CONTINUE" screen.

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned char kQuestionFont = 1;
constexpr int kQuestionX = 32;  ///< Percent of the screen width.
constexpr int kQuestionY = 16;  ///< Percent of the screen height.
/// Milliseconds the answer stands before the main menu opens.
constexpr std::int32_t kAnswerWaitMs = 500;

// The same boxes on every layout; a release left of the No box or outside their rows misses both.
constexpr TouchBox kNoBox{133, 210, 454, 501};
constexpr TouchBox kYesBox{526, 210, 841, 501};

}  // namespace

void CMenu::SoundEnablePageUpdate() {
    pages.TakeFirstFrame(kPageSoundQuestion);
    ProcessSoundEnableTouchEvents(nullptr, 0, 0);
}

void CMenu::ProcessSoundEnableTouchEvents(char** /*items*/, int /*x*/, int /*y*/) {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr || game->touchPhase != kTouchPhaseUp ||
        game->touchReleased == 0) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    const int x = X();
    const int y = Y();
    const bool no = kNoBox.Holds(x, y);
    const bool yes = !no && kYesBox.Holds(x, y);
    if (!no && !yes) {
        return;
    }
    data.touchToContinue = 1;
    data.startupPending = 0;
    soundQuestion.soundAnswered = 1;
    data.soundOn = yes ? 1 : 0;
    data.SaveSoundStatus();
    if (yes) {
        soundQuestion.soundYesChosen = 1;
        PlayClick();
    } else {
        soundQuestion.soundNoChosen = 1;
    }
}

void CMenu::SoundEnablePageRender2d() {
    if (commonData == nullptr) {
        return;
    }
    CFont::DrawText(Font(kQuestionFont), "ENABLE SOUND?", commonData->GetX(kQuestionX),
                    commonData->GetY(kQuestionY), false);
    if (soundQuestion.soundAnswered == 0) {
        return;
    }
    soundQuestion.soundYesChosen = 0;
    soundQuestion.soundNoChosen = 0;
    const std::int64_t frame = engine != nullptr ? engine->frameDeltaMs : 0;
    // Held within its range however long a frame lasts.
    soundQuestion.soundAnswerTimer = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(soundQuestion.soundAnswerTimer + frame, 0, kAnswerWaitMs + 1));
    if (soundQuestion.soundAnswerTimer > kAnswerWaitMs) {
        soundQuestion.soundAnswerTimer = 0;
        soundQuestion.soundAnswered = 0;
        pages.Request(kPageMainMenu);
    }
}
