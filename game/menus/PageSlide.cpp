// The page slide: the outgoing and the incoming screen move together across the view, to the left
// going forward and to the right going back, and the slide ends itself with the incoming screen at
// rest.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/SlideRows.h"
#include "game/menus/widgets/Selector.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned char kHeadingFont = 3;

// The team-selection still's pass-and-play labels and cup shading.
constexpr std::int32_t kMarkerWidth = 95;
constexpr std::int32_t kMarkerHeight = 18;
struct ShadeRect {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    Fixed alpha;
};
constexpr ShadeRect kCupShadeTeams{263, 38, 150, 97, 45000};
constexpr std::array<ShadeRect, 2> kCupShadeLists{{{16, 175, 81, 96, 50000}, {112, 175, 81, 96, 50000}}};

// The tutorial-selection still's buttons.
constexpr std::int32_t kTutorialButtonY = 125;
constexpr std::int32_t kTutorialButtonWidth = 88;
constexpr std::int32_t kTutorialButtonHeight = 98;
constexpr Placement kStillPanel{{0, 0, 460, 297}, 0, 12, 460, 297};

}  // namespace

void CMenu::SlidePageLeft(int step) {
    Game* game = GameObject();
    if (game == nullptr || game->updateSuspended == 0) {
        return;
    }
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 480, 320}, 0, 0, 482, 322);

    const bool left = game->slideLeft != 0;
    const SlideRow* row =
        left || game->slideRight != 0
            ? slide_rows::FindRow(left, game->slideFromCode, slide.slideCode, mainMenu.confirmInSlide != 0)
            : nullptr;
    if (row == nullptr) {
        // A slide that no transition describes would never end and the menu would stop for good.
        EndSlide(left, nullptr);
        return;
    }
    if (left) {
        game->slideOutX -= step;
        game->slideInX -= step;
    } else {
        game->slideOutX += step;
        if (row->from != slide_rows::kFromPrompt) {
            game->slideInX += step;
        }
    }
    const auto ended = [&] {
        const int bound = row->widthFactor * ScreenWidth() + row->boundOffset;
        switch (row->end) {
            case SlideEnd::kOutAtMost:
                return game->slideOutX <= bound;
            case SlideEnd::kInBelow:
                return game->slideInX < bound;
            case SlideEnd::kInAtMost:
                return game->slideInX <= bound;
            case SlideEnd::kOutAtLeast:
                return game->slideOutX >= bound;
        }
        return true;
    };
    if (!row->testAfterDrawing && ended()) {
        EndSlide(left, row);
        return;
    }
    const int out = game->slideOutX;
    const int in = game->slideInX;
    for (std::int32_t i = 0; i < row->runningCount && i < static_cast<std::int32_t>(row->running.size());
         ++i) {
        DrawSlideScreen(row->running[static_cast<std::size_t>(i)], out, in);
    }
    if (row->testAfterDrawing && ended()) {
        EndSlide(left, row);
    }
}

void CMenu::EndSlide(bool left, const SlideRow* row) {
    Game& game = *GameObject();
    const bool fromPrompt = row != nullptr && row->from == slide_rows::kFromPrompt;
    game.updateSuspended = 0;
    game.slideLeft = 0;
    game.slideFromCode = MenuSlide::kNone;
    game.slideOutX = 0;
    if (fromPrompt && !left) {
        game.slideRight = 0;
    } else {
        game.slideInX = left ? ScreenWidth() : -ScreenWidth();
    }
    if (row == nullptr) {
        return;
    }
    if (row->clearsCode) {
        slide.slideCode = MenuSlide::kNone;
    }
    if (fromPrompt) {
        mainMenu.confirmInSlide = 0;
    }
    if (row->final) {
        DrawSlideScreen(*row->final, 0, 0);
    }
    const bool intoPrompt = row->from == slide_rows::kFromMainMenu && row->code == 99;
    if (left && !intoPrompt && switchPending != 0 && commonData != nullptr &&
        commonData->loadingManager != nullptr) {
        // The slide led into a match: the menu's content goes before the switch.
        commonData->loadingManager->ReleaseLoadingManager(kModuleMenu, this);
    }
}

void CMenu::DrawSlideScreen(const SlideDraw& draw, int out, int in) {
    const int base = draw.anchor == SlideAnchor::kOut ? out : draw.anchor == SlideAnchor::kIn ? in : 0;
    const int x = base + draw.dx;
    switch (draw.screen) {
        case SlideScreen::kMainMenu:
            Render_Iphone_MenuHud(x, true);
            break;
        case SlideScreen::kSavedMatch:
            RenderResumeGameIphoneScreen(x);
            break;
        case SlideScreen::kLinkConfirm:
            ExitConfirmScreen(0, x);
            break;
        case SlideScreen::kLoading:
            if (commonData != nullptr) {
                commonData->RenderLoading(0, x);
            }
            break;
        case SlideScreen::kTeams:
            DrawTeamSelectionStill(x, draw.options);
            break;
        case SlideScreen::kCupStandings:
            RenderTournamentGroupStandings(x, (draw.options & kWithBackground) == 0);
            break;
        case SlideScreen::kTutorials: {
            const Game* game = GameObject();
            DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, kStillPanel, x);
            C2DImage* sheet = MenuImage(kMenuSheetImage);
            DrawCut(sheet, sprites::kBattingTutorialButton, base + draw.dx2, kTutorialButtonY,
                    kTutorialButtonWidth, kTutorialButtonHeight);
            DrawCut(sheet, sprites::kBowlingTutorialButton, base + draw.dx3, kTutorialButtonY,
                    kTutorialButtonWidth, kTutorialButtonHeight);
            break;
        }
        case SlideScreen::kCredits: {
            const Game* game = GameObject();
            DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, kStillPanel, x);
            break;
        }
    }
}

void CMenu::DrawTeamSelectionStill(int x, std::uint8_t options) {
    if (C2DImage* screen = MenuImage(kMenuTeamScreenImage)) {
        screen->Render(x, 0);
    }
    ICommonModuleDataBase* data = commonData;
    if (data == nullptr) {
        return;
    }
    const std::array<CNewMenu*, 6> pickers{data->teamScroller.get(),       data->matchTypeScroller.get(),
                                           data->oversScroller.get(),      data->venueScroller.get(),
                                           data->difficultyScroller.get(), data->opponentScroller.get()};
    const auto drawPicker = [&](std::size_t i, std::int32_t index) {
        if (pickers[i] != nullptr) {
            pickers[i]->Render(x, true, index);
        }
    };
    drawPicker(0, data->chosenTeam1);
    if ((options & kPassAndPlayMarkers) != 0 && data->passAndPlay != 0) {
        C2DImage* sheet = MenuImage(kMenuSheetImage);
        DrawCut(sheet, sprites::kNameLabel, x + 7, 12, kMarkerWidth, kMarkerHeight);
        DrawCut(sheet, sprites::kNameLabel, x + 376, 10, kMarkerWidth, kMarkerHeight);
    }
    for (std::size_t i = 1; i < 5; ++i) {
        drawPicker(i, -1);
    }
    drawPicker(5, data->chosenTeam2);
    if ((options & kCupOverlay) != 0 && data->cupMode != 0 && content.pageQuad3 != nullptr) {
        Quad& shade = *content.pageQuad3;
        shade.ownBlend = true;
        shade.blendMode = render_mode::kBlendAlpha;
        const auto fill = [&](const ShadeRect& rect) {
            shade.SetColor(0, 0, 0, rect.alpha);
            shade.Render2D((x + rect.x) * kFixedOne, rect.y * kFixedOne, rect.width * kFixedOne,
                           rect.height * kFixedOne);
        };
        fill(kCupShadeTeams);
        for (const ShadeRect& rect : kCupShadeLists) {
            fill(rect);
        }
        CFont* heading = Font(kHeadingFont);
        CFont::DrawText(heading, "SOLSTAR", x + 24, 217, false);
        CFont::DrawText(heading, "5", x + 145, 217, false);
    }
}
