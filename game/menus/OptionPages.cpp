// Pages 5 and 21, the option lists of the large layout: the options (high score, tutorial,
// achievements, sound, credits) and the new options (auto run, auto loft, sound). Their rows and
// Back boxes are placed in pixels of the large layout, over the main menu's large picture.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/SoundManager.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"

namespace {

constexpr unsigned char kRowFont = 2;
constexpr std::int16_t kMusicVolume = 100;

// The options list.
constexpr int kOptionsX = 575;
constexpr int kOptionsY = 70;
constexpr int kOptionsSpacing = 132;
// One x per row, in the order of OptionRow. The array's size also caps how many rows the page
// draws.
constexpr std::array<int, 5> kOptionRowX{653, 678, 618, 653, 683};
constexpr int kOptionRowTop = 14;    ///< Percent of the screen height.
constexpr int kOptionRowPitch = 16;  ///< Percent of the screen height.
constexpr TouchBox kOptionsBackBox{0, 668, 300, 768};
// The values are item indices, so the order must agree with the page's navigation pairs: row r
// continues through byte 2r, which gives byte 2 for the tutorial and byte 8 for the credits.
enum OptionRow : std::int32_t { kHighScoreRow, kTutorialRow, kAchievementRow, kSoundRow, kCreditsRow };

// The new options list.
constexpr int kNewOptionsX = 610;
constexpr int kNewOptionsY = 144;
constexpr int kNewOptionsSpacing = 120;
constexpr TouchBox kNewOptionsBackBox{0, 668, 200, 768};
enum NewOptionRow : std::int32_t { kAutoRunRow, kAutoLoftRow, kNewSoundRow };

}  // namespace

void CMenu::OptionPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    // Without this, an item still selected from the previous page would act here at once; a
    // leftover 0, for example, would count as the high score row.
    if (pages.TakeFirstFrame(kPageOptions)) {
        list.selectedItem = -1;
    }
    ProcessTouchEvents(nullptr, kOptionsX, kOptionsY, kOptionsSpacing, list.selectedItem, list.menuItemCount);
    // These two rows lead to no page, so their selection is dropped once the touch is up and the
    // release frame has passed. The other rows keep theirs for the continue key.
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased == 0 &&
        (list.selectedItem == kAchievementRow || list.selectedItem == kSoundRow)) {
        list.selectedItem = -1;
    }
    switch (list.selectedItem) {
        case kHighScoreRow:
            // Written on every frame the row stays selected, not just on leaving the page, so
            // selecting the row is enough to change the shared difficulty.
            commonData->difficulty = kDifficultyEasy;
            UpdateContinueKey(navigation.pageChangeData[0]);
            break;
        case kTutorialRow:
            UpdateContinueKey(navigation.pageChangeData[2]);
            break;
        case kCreditsRow:
            UpdateContinueKey(navigation.pageChangeData[8]);
            break;
        default:
            break;
    }
    if (game->touchPhase == kTouchPhaseUp && game->tapped != 0 && kOptionsBackBox.Holds(X(), Y())) {
        PlayClick();
        // A tap on the box becomes a press of the back key, so touch and key leave through the
        // same path. It comes before UpdateBackKey so that call can find the press in this frame.
        PressKey(kMenuKeyBack);
    }
    UpdateBackKey(navigation.pageChangeData[1]);
}

void CMenu::OptionPageRender2d() {
    if (commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    RenderMenuHud(0, false);
    CFont* font = Font(kRowFont);
    // The item count is shared by the list pages, so it is clamped to the five rows that have an x
    // and a caption here.
    const std::int32_t count = std::clamp<std::int32_t>(list.menuItemCount, 0, kOptionRowX.size());
    for (std::int32_t i = 0; i < count; ++i) {
        auto& text = texts.optionItemText[static_cast<std::size_t>(i)];
        // Only these two captions follow a setting and are rewritten on each draw; the other rows
        // show what the page set-up wrote.
        if (i == kAchievementRow) {
            CopyCaption(text, data.achievementsOption != 0 ? "achievement on" : "achievement off");
        } else if (i == kSoundRow) {
            CopyCaption(text, data.soundOn != 0 ? "SOUND ON" : "SOUND OFF");
            DriveMenuMusic();
        }
        // Row i lies at 14 + 16i percent of the height, so rows 0 to 4 land at 14, 30, 46, 62 and
        // 78.
        CFont::DrawText(font, text.data(), kOptionRowX[static_cast<std::size_t>(i)],
                        data.GetY(kOptionRowTop + kOptionRowPitch * i), false);
    }
    navigation.keyHandled = 0;
    CFont::DrawText(font, "Back", data.GetX(4), data.GetY(90) - 4, false);
}

// Runs from the options page's drawing, once per frame in which the sound row is drawn. It reads
// commonData unchecked, so a caller must have tested it, as OptionPageRender2d does.
void CMenu::DriveMenuMusic() {
    GameSound* sound = commonData->gameSound.get();
    if (sound == nullptr) {
        return;
    }
    if (commonData->soundOn == 0) {
        sound->StopMenuSound();
        return;
    }
    if (engine != nullptr && engine->soundManager != nullptr) {
        engine->soundManager->SetVolume(sound->menuMusic, kMusicVolume);
    }
    sound->menuMusicPlaying = 0;
    sound->PlayMenuSound();
}

void CMenu::NewOptionsPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    if (pages.TakeFirstFrame(kPageNewOptions)) {
        list.selectedItem = -1;
        // Arms one toggle per entry: each row clears the mark when it flips its setting, and in
        // this method only the first frame sets it again.
        optionPages.optionToggleArmed = 1;
    }
    ProcessTouchEvents(nullptr, kNewOptionsX, kNewOptionsY, kNewOptionsSpacing, list.selectedItem,
                       list.menuItemCount);
    // The row toggles on the release that selected it. A press selects a row too; acting on the
    // entry's mark then would toggle the first tapped row twice, on its press and its release.
    if (optionPages.optionToggleArmed != 0 && game->touchPhase == kTouchPhaseUp) {
        switch (list.selectedItem) {
            case kAutoRunRow:
                data.autoRun = data.autoRun != 0 ? 0 : 1;
                optionPages.optionToggleArmed = 0;
                break;
            case kAutoLoftRow:
                data.autoLoft = data.autoLoft != 0 ? 0 : 1;
                optionPages.optionToggleArmed = 0;
                break;
            case kNewSoundRow:
                data.soundOn = data.soundOn != 0 ? 0 : 1;
                // Sound is the one row here that also saves its setting. The flag is flipped and
                // saved even when there is no sound object to start or stop.
                data.SaveSoundStatus();
                if (GameSound* sound = data.gameSound.get()) {
                    if (data.soundOn != 0) {
                        sound->PlayMenuSound();
                    } else {
                        sound->StopMenuSound();
                    }
                }
                optionPages.optionToggleArmed = 0;
                break;
            // With no row selected (-1) the mark stays armed, so a later release can still toggle
            // one.
            default:
                break;
        }
    }
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 && kNewOptionsBackBox.Holds(X(), Y())) {
        PlayClick();
        PressKey(kMenuKeyBack);
    }
    // On this page byte 1 holds 2, so back leads to the game modes page, whereas the options page
    // returns to the main menu.
    UpdateBackKey(navigation.pageChangeData[1]);
}

void CMenu::NewOptionsPageRender2d() {
    RenderMenuHud(0, false);
    RenderGameModesMenu(nullptr, 0, 0, 0, list.selectedItem, list.menuItemCount);
    navigation.keyHandled = 0;
}
