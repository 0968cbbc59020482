// The touch handling of the menu's vertical lists and the new options page's option rows: a release
// on a row selects it and presses the continue key, a press or drag highlights the row under the
// finger.

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/MenuTexts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"

namespace {

// A row's box; on the small layout a row reaches far below the next one's top.
struct RowSize {
    std::int32_t width;
    std::int32_t height;
};
constexpr RowSize kSmallRow{150, 220};
constexpr RowSize kLargeRow{337, 132};

/// The options page's rows that switch a setting at once.
constexpr std::int32_t kAchievementRow = 2;
constexpr std::int32_t kSoundRow = 3;

constexpr unsigned char kOptionFont = 3;
struct RowText {
    std::int32_t x;
    std::int32_t y;
};
constexpr std::array<RowText, 3> kNewOptionRows{{{700, 239}, {700, 362}, {721, 484}}};

}  // namespace

// The touch phase picks one of three branches. A release and a press test X() and Y(), a drag
// tests the moved position. A touch that hits no row leaves the selection as it was, except a drag
// left of the list.
void CMenu::ProcessTouchEvents(char** /*items*/, int x, int y, int spacing, int /*selected*/, int count) {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    const RowSize size = LargeLayout() ? kLargeRow : kSmallRow;
    const auto row = [&](std::int32_t i) {
        // The row's top is worked out in 64 bits so that a large index times the spacing cannot
        // overflow. With y 100 and spacing 120, row 2 starts at 100 + 2 * 120 = 340.
        return TouchBox::At(x, static_cast<std::int32_t>(std::int64_t{y} + std::int64_t{i} * spacing),
                            size.width, size.height);
    };
    const int px = X();
    const int py = Y();
    if (game->touchPhase == kTouchPhaseUp) {
        if (game->tapped == 0) {
            return;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (!row(i).Holds(px, py)) {
                continue;
            }
            PlayClick();
            // The selection is set before the key press, since the continue handling reads
            // list.selectedItem to learn which row was meant.
            list.selectedItem = i;
            PressKey(kMenuKeyContinue);
            if (pages.currentPage == kPageOptions) {
                ICommonModuleDataBase& data = *commonData;
                if (i == kAchievementRow) {
                    data.achievementsOption = data.achievementsOption != 0 ? 0 : 1;
                } else if (i == kSoundRow) {
                    // Any non-zero value counts as on and turns to 0. The new state is saved at
                    // once.
                    data.soundOn = data.soundOn != 0 ? 0 : 1;
                    data.SaveSoundStatus();
                }
            } else if (pages.currentPage == kPageNewOptions) {
                // Here the release only arms the toggle; the setting itself is not changed in this
                // method.
                optionPages.optionToggleArmed = 1;
            }
        }
    } else if (game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0) {
        const int dx = game->touchMoveX;
        const int dy = game->touchMoveY;
        // A finger left of the list drops the highlight; -1 stands for no row.
        if (dx < x) {
            list.selectedItem = -1;
            return;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (row(i).Holds(dx, dy)) {
                if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
                    commonData->gameSound->PlayDragSound();
                }
                list.selectedItem = i;
            }
        }
    } else if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0) {
        // The loop runs on after a hit, so where boxes overlap the lowest row wins. With height
        // 220 and spacing 100, a press 150 below the list's top lies in rows 0 and 1 and selects
        // 1.
        for (std::int32_t i = 0; i < count; ++i) {
            if (row(i).Holds(px, py)) {
                list.selectedItem = i;
            }
        }
    }
}

// Of the list geometry only x is used, and only by the last text; the other positions are fixed.
// The count limits the new options page alone.
void CMenu::RenderGameModesMenu(char** /*items*/, int x, int /*y*/, int /*spacing*/, int /*selected*/,
                                int count) {
    if (commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    CFont* font = Font(kOptionFont);
    const auto row = [&](std::size_t i) { return texts.menuItemText[i].data(); };
    if (pages.currentPage == kPageNewOptions) {
        // An off setting shows a literal, an on setting the page's own menu text.
        const std::array<const char*, 3> shown{
            data.autoRun == 0 ? "AUTO RUN - OFF" : row(0),
            data.autoLoft == 0 ? "AUTO LOFT - OFF" : row(1),
            data.soundOn == 0 ? "SOUND - OFF" : row(2),
        };
        // The index is compared as a signed number, so a negative count draws nothing instead of
        // turning into a huge unsigned limit.
        for (std::size_t i = 0; i < shown.size() && static_cast<std::int64_t>(i) < count; ++i) {
            CFont::DrawText(font, shown[i], kNewOptionRows[i].x, kNewOptionRows[i].y, false);
        }
        return;
    }
    CFont::DrawText(font, row(0), 710, 239, false);
    CFont::DrawText(font, data.soundOn == 0 ? "SOUND - OFF" : "SOUND - ON", 708, 362, false);
    CFont::DrawText(font, row(2), 721, 484, false);
    CFont::DrawText(font, row(3), commonData->GetX(x + 3) - 8, 486, false);
}
