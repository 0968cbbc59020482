// The pause page's screens: the option menu (with the batting card over it while the card is up),
// the quit prompt and the saving frame.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/match/MatchScreenServices.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Scorecards.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;
using match_pictures::DrawScaled;
using match_pictures::kDetailFont;
using match_pictures::kTitleFont;

constexpr Fixed kVeilAlpha = 50000;

// One layout's pause screens. Option rows put each button over the 60-pixel box its taps are
// tested in.
struct PauseLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    SpriteRect panel;
    // The drawn button sits a little inside its touch area: on the small layout it starts at 140,
    // the touch box at 134.
    int optionX = 0;
    int optionWidth = 0;
    int optionHeight = 0;
    // Tops and steps must equal those of the option lists in PausePage.cpp, or taps would land on
    // a neighbouring row.
    int testTop = 0;
    int testStep = 0;
    int limitedTop = 0;
    int limitedStep = 0;
    SpriteRect yes;
    SpriteRect no;
    int promptTitleY = 0;
    int promptLineY = 0;
    int savingX = 0;
    int savingY = 0;
};

// The values are matched to PauseLayout's fields by position, so a new field must be added at the
// same place in both tables. Here 140, 200 and 36 are the option's x, width and height.
constexpr PauseLayout kSmall{480,
                             320,
                             {10, 12, 460, 297},
                             140,
                             200,
                             36,
                             93,
                             40,
                             93,
                             63,
                             {149, 213, 78, 30},
                             {238, 213, 78, 30},
                             110,
                             150,
                             360,
                             296};
// The prompt rectangles end where the touch boxes do: Yes spans 321 + 189 = 510 by 368 + 136 =
// 504, No 512 + 198 = 710 by 359 + 140 = 499.
constexpr PauseLayout kLarge{1024,
                             768,
                             {21, 29, 982, 713},
                             320,
                             440,
                             84,
                             192,
                             96,
                             245,
                             96,
                             {321, 368, 189, 136},
                             {512, 359, 198, 140},
                             250,
                             300,
                             800,
                             720};

}  // namespace

// Device id 0 takes the large layout and 1 the small one; for other ids nothing is drawn. The null
// checks here also cover DrawPauseScreen, which uses commonData unchecked.
void CGamePlayModule::PausePageRender2d() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    const int layout = engine->GetDeviceId();
    if (layout == 0) {
        RenderPauseScreenIpdad();
    } else if (layout == 1) {
        RenderPauseScreenIphone();
    }
}

void CGamePlayModule::RenderPauseScreenIphone() {
    if (IsTestMatchPause()) {
        RenderTestPauseScreenIphone();
    } else {
        RenderOneDayPauseScreenIphone();
    }
}

void CGamePlayModule::RenderPauseScreenIpdad() {
    if (IsTestMatchPause()) {
        RenderTestPauseScreenIpad();
    } else {
        RenderOneDayPauseScreenIpad();
    }
}

// The four screens differ only in two switches: the first picks the large layout, the second the
// Test list with its Declare row.
void CGamePlayModule::RenderTestPauseScreenIphone() { DrawPauseScreen(false, true); }
void CGamePlayModule::RenderOneDayPauseScreenIphone() { DrawPauseScreen(false, false); }
void CGamePlayModule::RenderTestPauseScreenIpad() { DrawPauseScreen(true, true); }
void CGamePlayModule::RenderOneDayPauseScreenIpad() { DrawPauseScreen(true, false); }

// Menu, prompt and saving frame hang on separate flags and are drawn in that order, so the saving
// veil falls over a prompt that is still up.
void CGamePlayModule::DrawPauseScreen(bool large, bool test) {
    const PauseLayout& at = large ? kLarge : kSmall;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    const Game* game = commonData->game;
    C2DImage* panel = game != nullptr ? game->overlayImage.get() : nullptr;
    CFont* title = commonData->GetFont(kTitleFont);
    CFont* detail = commonData->GetFont(kDetailFont);
    const SpriteRect& face = hud_sprites::kMenuButton;
    if (pause.menuShown != 0) {
        Draw(panel, pictures::kPanelArt, at.panel.x, at.panel.y, at.panel.width, at.panel.height);
        const int count = test ? 4 : 3;
        const int top = test ? at.testTop : at.limitedTop;
        const int step = test ? at.testStep : at.limitedStep;
        for (int i = 0; i < count; ++i) {
            // With the large limited-overs list the rows come out at 245, 341 and 437.
            const int y = top + i * step;
            // Only the held row pulses. Its animation is advanced before the button is drawn, so
            // the frame uses the new scale.
            if (button.held != 0 && pauseSelection == i) {
                if (button.pressed != 0) {
                    RenderButtonAnimation();
                }
                // DrawScaled is given the button's centre, so it grows and shrinks in place. The
                // factor turns a button scale of 80 into 100 and one of 72 into 90.
                DrawScaled(sheet, face, at.optionX + at.optionWidth / 2, y + at.optionHeight / 2,
                           at.optionWidth, at.optionHeight, button.scale * 100.0F / 80.0F);
            } else {
                Draw(sheet, face, at.optionX, y, at.optionWidth, at.optionHeight);
            }
            // Labels are centred across the button and start a quarter of the way down: 93 + 36 /
            // 4 = 102 for the first small row.
            CFont::DrawText(title, pauseOptions[static_cast<std::size_t>(i)].data(),
                            at.optionX + at.optionWidth / 2, y + at.optionHeight / 4, true);
        }
        // The batting card comes after the rows because it has to cover them.
        if (matchStats != nullptr && matchStats->battingCardShown != 0) {
            MatchScreenServices screens(*this);
            if (large) {
                RenderBattingStats(*matchStats, screens, 0);
            } else {
                RenderBattingStatsIphone(*matchStats, screens, 0);
            }
        }
    }
    if (pause.quitConfirmShown != 0) {
        Draw(panel, pictures::kPanelArt, at.panel.x, at.panel.y, at.panel.width, at.panel.height);
        const auto promptButton = [&](const SpriteRect& box, std::int32_t index, const char* label) {
            // Here button.selected decides, not pauseSelection, which still names the menu option
            // that opened the prompt.
            if (button.selected == index && button.pressed != 0) {
                RenderButtonAnimation();
                DrawScaled(sheet, hud_sprites::kConfirmButton, box.x + box.width / 2, box.y + box.height / 2,
                           box.width, box.height, button.scale * 100.0F / 80.0F);
            } else {
                Draw(sheet, hud_sprites::kConfirmButton, box.x, box.y, box.width, box.height);
            }
            CFont::DrawText(detail, label, box.x + box.width / 2, box.y + box.height / 4, true);
        };
        promptButton(at.yes, 0, "Yes");
        promptButton(at.no, 1, "No");
        const int middle = at.screenWidth / 2;
        CFont::DrawText(title, "QUIT GAME", middle, at.promptTitleY, true);
        CFont::DrawText(detail, "Do you want to quit", middle, at.promptLineY, true);
        // The second line sits below the first by a fixed gap: 150 + 22 = 172 on the small layout,
        // 300 + 48 = 348 on the large one.
        CFont::DrawText(detail, "to Main Menu?", middle, at.promptLineY + (large ? 48 : 22), true);
    }
    if (pause.savingFramePending != 0) {
        // Clearing the flag as it is read limits the message to a single draw for each Yes.
        pause.savingFramePending = 0;
        if (boxQuad != nullptr) {
            boxQuad->SetColor(0, 0, 0, kVeilAlpha);
            // Render2D takes fixed-point sizes, hence the factor on the pixel width and height.
            boxQuad->Render2D(0, 0, at.screenWidth * kFixedOne, at.screenHeight * kFixedOne);
            // The colour stays with the quad, which belongs to the match module, so full white is
            // put back for its next use.
            boxQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        }
        CFont::DrawText(detail, "Saving Data", at.savingX, at.savingY, false);
    }
}
