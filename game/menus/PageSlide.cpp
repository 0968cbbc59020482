// The page slide: the outgoing and the incoming screen move together across the view, to the left
// going forward and to the right going back, and the slide ends itself with the incoming screen at
// rest.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/PromptLayouts.h"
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

// A black rectangle in whole pixels whose x is relative to the moving screen. The lengths are
// scaled by kFixedOne when drawn; alpha is passed on unscaled.
struct ShadeRect {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    Fixed alpha;
};

/// Where the slide draws its backdrop and the still pictures of the pages it moves, per layout.
struct StillLayout {
    SpriteRect background;
    std::int32_t backgroundWidth = 0;
    std::int32_t backgroundHeight = 0;
    // The team selection's pass-and-play labels: source, size and the two places.
    SpriteRect marker;
    std::int32_t markerWidth = 0;
    std::int32_t markerHeight = 0;
    std::array<std::array<std::int32_t, 2>, 2> markerAt{};
    // Its cup shading: over the teams (in two sizes on the large layout) and over the two lists,
    // then the cup's name and its overs.
    ShadeRect cupShadeTeams{};
    ShadeRect cupShadeTeamsTall{};
    std::array<ShadeRect, 2> cupShadeLists{};
    std::array<std::int32_t, 2> cupNameAt{};
    std::array<std::int32_t, 2> cupOversAt{};
    /// The tutorial and credits stills' panel: its x is the row's.
    Placement panel{};
    // The tutorial still's buttons: sources, size, top and their x from the row's button offset.
    SpriteRect batting;
    SpriteRect bowling;
    std::int32_t buttonWidth = 0;
    std::int32_t buttonHeight = 0;
    std::int32_t buttonY = 0;
    float battingFromOffset = 0.0F;
    float bowlingFromOffset = 0.0F;
};

// The values are matched to the fields by position, so a field added to StillLayout needs its
// value at the same place here and in kLargeStill.
constexpr StillLayout kSmallStill{
    {0, 0, 480, 320},
    482,
    322,
    sprites::kNameLabel,
    95,
    18,
    {{{7, 12}, {376, 10}}},
    {263, 38, 150, 97, 45000},
    {263, 38, 150, 97, 45000},
    {{{16, 175, 81, 96, 50000}, {112, 175, 81, 96, 50000}}},
    {24, 217},
    {145, 217},
    {prompt_layout::kSmallPanel.source, 0, 12, 460, 297},
    sprites::kBattingTutorialButton,
    sprites::kBowlingTutorialButton,
    88,
    98,
    125,
    0.0F,
    0.0F,
};

constexpr StillLayout kLargeStill{
    {0, 0, 1024, 768},
    1024,
    769,
    sprites::large::kNameLabel,
    194,
    48,
    {{{38, 86}, {795, 86}}},
    {596, 125, 274, 201, 45000},
    {596, 132, 280, 190, 45000},
    {{{82, 455, 127, 148, 50000}, {288, 457, 127, 148, 50000}}},
    {90, 513},
    {340, 513},
    {prompt_layout::kLargePanel.source, 0, 137, 800, 495},
    sprites::large::kBattingTutorialButton,
    sprites::large::kBowlingTutorialButton,
    136,
    159,
    315,
    300.6F,
    591.6F,
};

}  // namespace

// Moves a running slide by `step` pixels and draws it, in either direction in spite of the name.
// Each call paints the backdrop, finds the row that describes this transition, shifts the two
// offsets and draws the row's screens at them; once the row's bound is reached, EndSlide puts
// everything to rest.
void CMenu::SlidePageLeft(int step) {
    Game* game = GameObject();
    // A nonzero updateSuspended means a slide is running. EndSlide clears it, so later calls
    // return here before they paint the backdrop over the page.
    if (game == nullptr || game->updateSuspended == 0) {
        return;
    }
    const bool large = LargeLayout();
    const StillLayout& still = large ? kLargeStill : kSmallStill;
    DrawCut(MenuImage(kMenuBackgroundImage), still.background, 0, 0, still.backgroundWidth,
            still.backgroundHeight);

    // Left wins if both direction flags are set. With neither set no row is looked up, and the
    // slide ends at once.
    const bool left = game->slideLeft != 0;
    const SlideRow* row = left || game->slideRight != 0
                              ? slide_rows::FindRow(left, game->slideFromCode, slide.slideCode,
                                                    mainMenu.confirmInSlide != 0, large)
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
        // Going back from the prompt, only the outgoing offset moves; EndSlide leaves slideInX
        // alone in the same case.
        if (row->from != slide_rows::kFromPrompt) {
            game->slideInX += step;
        }
    }
    const auto ended = [&] {
        // The bound scales with the screen: a factor of -1 and an offset of 0 on a 480 pixel wide
        // screen give -480. An outgoing screen that starts at 0 and moves 40 a call then meets
        // kOutAtMost on the twelfth call.
        const int bound = row->widthFactor * ScreenWidth() + row->boundOffset;
        switch (row->end) {
            case SlideEnd::kOutAtMost:
                return game->slideOutX <= bound;
            case SlideEnd::kInBelow:
                // Strict, unlike kInAtMost: an incoming screen standing exactly on the bound takes
                // one more step before the slide ends.
                return game->slideInX < bound;
            case SlideEnd::kInAtMost:
                return game->slideInX <= bound;
            case SlideEnd::kOutAtLeast:
                return game->slideOutX >= bound;
        }
        // Reached only by an end value outside the four cases; true stops the slide instead of
        // letting it run on without a bound.
        return true;
    };
    // A row tested here skips its running screens on the last call, so only the final screen is
    // drawn. A row tested after drawing shows them once more at their last offsets, and the final
    // screen goes over them.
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

// Resets the slide state, draws the row's resting screen and, when the slide led into a match,
// releases the menu's content. A null row gets just the reset of flags and offsets, since the
// remaining steps read from the row.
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
        // Parks the incoming offset one screen width away on the side it comes from: on a 480
        // pixel wide screen, 480 after a left slide and -480 after a right one.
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
        // Drawn with both offsets at 0, so the screen rests exactly at its own dx even if the last
        // step went past the bound.
        DrawSlideScreen(*row->final, 0, 0);
    }
    // This slide only opens the prompt, which still needs the menu's content, so nothing is
    // released even if a module switch is pending.
    const bool intoPrompt = row->from == slide_rows::kFromMainMenu && row->code == 99;
    // Has to stay the last step, because the final screen above is drawn from the content that
    // goes here.
    if (left && !intoPrompt && switchPending != 0 && commonData != nullptr &&
        commonData->loadingManager != nullptr) {
        // The slide led into a match: the menu's content goes before the switch.
        commonData->loadingManager->ReleaseLoadingManager(kModuleMenu, this);
    }
}

// Draws one screen of a row. The anchor picks the offset it follows, outgoing or incoming, and any
// other anchor holds it still at 0; dx is then added, so an incoming offset of 120 with a dx of
// -10 puts the screen at 110.
void CMenu::DrawSlideScreen(const SlideDraw& draw, int out, int in) {
    const bool large = LargeLayout();
    const StillLayout& still = large ? kLargeStill : kSmallStill;
    const int base = draw.anchor == SlideAnchor::kOut ? out : draw.anchor == SlideAnchor::kIn ? in : 0;
    const int x = base + draw.dx;
    switch (draw.screen) {
        case SlideScreen::kMainMenu:
            if (large) {
                RenderMenuHud(x, true);
            } else {
                Render_Iphone_MenuHud(x, true);
            }
            break;
        case SlideScreen::kSavedMatch:
            if (large) {
                RenderResumeGameScreen(x);
            } else {
                RenderResumeGameIphoneScreen(x);
            }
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
            // Runs before the drawing so that the table shows the updated standings, and only for
            // rows that ask for it.
            if ((draw.options & kStandingsUpdate) != 0) {
                TournamentGroupStandingsPageUpdate();
            }
            // The option is passed inverted: with kWithBackground set, the second argument is
            // false.
            RenderTournamentGroupStandings(x, (draw.options & kWithBackground) == 0);
            break;
        case SlideScreen::kTutorials: {
            const Game* game = GameObject();
            DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, still.panel, x);
            C2DImage* sheet = MenuImage(kMenuSheetImage);
            // The large layout's buttons stand a fraction of a pixel off their offsets, cut to whole
            // pixels toward zero.
            const auto buttonX = [&](std::int32_t offset, float from) {
                // Starts from base, not x, so the row's dx shifts the panel alone while dx2 and
                // dx3 place the buttons. On the large layout a sum of 0 puts the batting button at
                // 300 (from 300.6), and a sum of -1024 puts it at -723 (from -723.4).
                return static_cast<int>(static_cast<float>(base + offset) + from);
            };
            DrawCut(sheet, still.batting, buttonX(draw.dx2, still.battingFromOffset), still.buttonY,
                    still.buttonWidth, still.buttonHeight);
            DrawCut(sheet, still.bowling, buttonX(draw.dx3, still.bowlingFromOffset), still.buttonY,
                    still.buttonWidth, still.buttonHeight);
            break;
        }
        case SlideScreen::kCredits: {
            const Game* game = GameObject();
            DrawPlaced(game != nullptr ? game->overlayImage.get() : nullptr, still.panel, x);
            break;
        }
    }
}

// Draws the team selection as a picture that can slide: the screen image first, then the pickers
// over it, then the cup shading and its texts on top. Everything is shifted by x, so the parts
// move as one.
void CMenu::DrawTeamSelectionStill(int x, std::uint8_t options) {
    if (C2DImage* screen = MenuImage(kMenuTeamScreenImage)) {
        screen->Render(x, 0);
    }
    ICommonModuleDataBase* data = commonData;
    if (data == nullptr) {
        return;
    }
    // The order matters: entry 0 is drawn with the first team and entry 5 with the second, while
    // the loop below handles entries 1 to 4. Any picker may be null and is then skipped.
    const std::array<CNewMenu*, 6> pickers{data->teamScroller.get(),       data->matchTypeScroller.get(),
                                           data->oversScroller.get(),      data->venueScroller.get(),
                                           data->difficultyScroller.get(), data->opponentScroller.get()};
    const auto drawPicker = [&](std::size_t i, std::int32_t index) {
        if (pickers[i] != nullptr) {
            pickers[i]->Render(x, true, index);
        }
    };
    const StillLayout& still = LargeLayout() ? kLargeStill : kSmallStill;
    drawPicker(0, data->chosenTeam1);
    if ((options & kPassAndPlayMarkers) != 0 && data->passAndPlay != 0) {
        C2DImage* sheet = MenuImage(kMenuSheetImage);
        for (const auto& [mx, my] : still.markerAt) {
            DrawCut(sheet, still.marker, x + mx, my, still.markerWidth, still.markerHeight);
        }
    }
    for (std::size_t i = 1; i < 5; ++i) {
        // Only the two team pickers are given an index to show; these four get -1 instead.
        drawPicker(i, -1);
    }
    drawPicker(5, data->chosenTeam2);
    // The shading and the two cup texts depend on the same quad, so without it neither is drawn.
    if ((options & kCupOverlay) != 0 && data->cupMode != 0 && content.pageQuad3 != nullptr) {
        Quad& shade = *content.pageQuad3;
        // The blend settings are written to the page's shared quad before the first fill and are
        // not put back here.
        shade.ownBlend = true;
        shade.blendMode = render_mode::kBlendAlpha;
        const auto fill = [&](const ShadeRect& rect) {
            shade.SetColor(0, 0, 0, rect.alpha);
            // The slide offset is added in whole pixels before scaling: with x at -100, the small
            // layout's shade at 263 is drawn at 163 times kFixedOne.
            shade.Render2D((x + rect.x) * kFixedOne, rect.y * kFixedOne, rect.width * kFixedOne,
                           rect.height * kFixedOne);
        };
        fill((options & kCupOverlayTall) != 0 ? still.cupShadeTeamsTall : still.cupShadeTeams);
        for (const ShadeRect& rect : still.cupShadeLists) {
            fill(rect);
        }
        CFont* heading = Font(kHeadingFont);
        // Drawn after the fills so that the texts stand on the shading and are not darkened by it.
        CFont::DrawText(heading, "SOLSTAR", x + still.cupNameAt[0], still.cupNameAt[1], false);
        CFont::DrawText(heading, "5", x + still.cupOversAt[0], still.cupOversAt[1], false);
    }
}
