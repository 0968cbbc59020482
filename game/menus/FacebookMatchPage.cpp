// Page 13, the social match page: two team sheets of placeholder players, "Your Team" and "Opponent
// Team". Back shows the user's sheet, Continue the opponent's; the second Continue more than Backs
// since the entry starts a fixed match. The page speaks to no outside service.

#include <algorithm>
#include <cstdio>

#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned char kLabelFont = 1;
constexpr unsigned char kCaptainFont = 2;
constexpr std::int32_t kSheetPlayers = 11;
/// Continue releases more than Back releases that start the match.
constexpr std::int32_t kSheetsToStart = 2;
/// Rows of the second to sixth and of the seventh to eleventh players, in pixels.
constexpr std::array<int, 5> kPlayerRowY{213, 308, 403, 498, 593};
// The Continue box is placed in pixels of the large layout.
constexpr TouchBox kContinueBox{335, 666, 768, 768};

}  // namespace

void CMenu::FacebookMatchPageUpdate() {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    if (pages.TakeFirstFrame(kPageFacebookMatch)) {
        facebook.sheetCounter = 0;
        facebook.facebookPageActive = 1;
    }
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0) {
        const int x = X();
        const int y = Y();
        const TouchBox back{data.GetX(0), data.GetY(87), data.GetX(0) + 260, data.GetY(87) + 130};
        // The count is held far inside its range however many releases come.
        constexpr std::int32_t kCountLimit = 1000000;
        if (back.Holds(x, y)) {
            PlayClick();
            facebook.showOwnTeam = 1;
            navigation.keyHandled = 1;
            facebook.sheetCounter = std::max(facebook.sheetCounter - 1, -kCountLimit);
        }
        if (facebook.facebookPageActive != 0 && kContinueBox.Holds(x, y)) {
            PlayClick();
            facebook.showOwnTeam = 0;
            navigation.keyHandled = 0;
            facebook.sheetCounter = std::min(facebook.sheetCounter + 1, kCountLimit);
            if (facebook.sheetCounter >= kSheetsToStart) {
                PressKey(kMenuKeyContinue);
            }
        }
    }
    if (facebook.facebookPageActive != 0) {
        UpdateContinueKey(navigation.pageChangeData[0]);
    }
}

void CMenu::FacebookMatchpageRender2d() {
    if (commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    const bool own = facebook.showOwnTeam == 1;
    const int first = own ? 1 : kSheetPlayers + 1;
    std::array<char, 32> label{};
    for (std::int32_t i = 0; i < kSheetPlayers; ++i) {
        std::snprintf(label.data(), label.size(), i == 0 ? "Player%d Captian" : "Player%d", first + i);
        if (i == 0) {
            CFont::DrawText(Font(kCaptainFont), label.data(), data.GetX(14), 69, false);
        } else {
            const int column = (i - 1) / 5;
            const int row = (i - 1) % 5;
            CFont::DrawText(Font(kLabelFont), label.data(), data.GetX(column == 0 ? 18 : 58),
                            kPlayerRowY[static_cast<std::size_t>(row)], false);
        }
    }
    if (own) {
        CFont::DrawText(Font(kLabelFont), "Your Team", data.GetX(13), data.GetY(15), false);
    } else {
        CFont::DrawText(Font(kLabelFont), "Opponent Team", data.GetX(13), data.GetY(15), false);
        CFont::DrawText(Font(kCaptainFont), "Back", data.GetX(4), data.GetY(90), false);
    }
    CFont::DrawText(Font(kLabelFont), "Continue", data.GetX(44), data.GetY(91), false);
    navigation.keyHandled = 0;
}
