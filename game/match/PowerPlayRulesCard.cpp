// The power-play rules card shown before the first ball of a power-play match, and its Continue.

#include <array>

#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;

// The touch areas run to the bottom right corner of their screens, 480 by 320 and 1024 by 768, so
// a tap beside the button in that corner counts as well.
constexpr TouchBox kContinueSmall{363, 245, 480, 320};
constexpr TouchBox kContinueLarge{599, 625, 1024, 768};

/// A line of the rules: its text and its height as a percent of the screen plus pixels.
struct RuleLine {
    const char* text;
    int yPercent;
    int yOffset;
};
constexpr std::array<RuleLine, 12> kSmallRules{{
    {"Bat for 5 over's and collect points for", 20, 0},
    {"every shot played.", 23, 5},
    {"Submit your final score online.", 29, 5},
    {"For 6 runs = 1000 points!", 37, 0},
    {"For 4 runs = 600 points!", 40, 2},
    {"For 3 runs = 300 points!", 43, 4},
    {"For 2 runs = 200 points!", 46, 6},
    {"For 1  run  = 100 points!", 49, 9},
    {"For 6 runs on a No Ball = 2000 points!", 57, 9},
    {"For 4 runs on a No Ball = 1500 points!", 60, 12},
    {"For every dot ball you lose 200 points!", 73, 0},
    {"For every lost wicket you lose 500 points!", 76, 12},
}};
// Both layouts share this left edge; GetX turns it into pixels for the screen in use.
constexpr int kRulesXPercent = 10;

// The large layout leaves out the online line and spreads the rest over its taller screen.
constexpr std::array<RuleLine, 11> kLargeRules{{
    {"Bat for 5 over's and collect points for", 22, 0},
    {"every shot played.", 26, 0},
    {"For 6 runs = 1000 points!", 34, 0},
    {"For 4 runs = 600 points!", 38, 0},
    {"For 3 runs = 300 points!", 42, 0},
    {"For 2 runs = 200 points!", 46, 0},
    {"For 1  run  = 100 points!", 50, 0},
    {"For 6 runs on a No Ball = 2000 points!", 58, 0},
    {"For 4 runs on a No Ball = 1500 points!", 62, 0},
    {"For every dot ball you lose 200 points!", 70, 0},
    {"For every lost wicket you lose 500 points!", 74, 0},
}};

// The two tables differ in length, 12 lines and 11, and so in type; the template lets one loop
// draw either.
template <std::size_t N>
void DrawRules(ICommonModuleDataBase& data, const std::array<RuleLine, N>& lines) {
    CFont* font = data.GetFont(match_pictures::kDetailFont);
    const int x = data.GetX(kRulesXPercent);
    for (const RuleLine& line : lines) {
        // The pixel offset fine-tunes the percentage: on a screen 320 high, 60 percent plus 12
        // puts the line at 192 + 12 = 204.
        CFont::DrawText(font, line.text, x, data.GetY(line.yPercent) + line.yOffset, false);
    }
}

}  // namespace

// Returns 1 as long as the card is due, including the update that sees its Continue. That tap only
// sets skipReleased; the drawing functions below end the card, so without a draw it stays up.
int CGamePlayModule::ShowScoreLoopPointsTips() {
    // A resume choice of 1 passes over the card even if it is still pending.
    if (scoreLoopTipsPending == 0 || commonData == nullptr || commonData->resumeChoice == 1) {
        return 0;
    }
    const Game* game = commonData->game;
    const TouchBox& box = LargeLayout() ? kContinueLarge : kContinueSmall;
    // Counts on the release of a tap, judged by where the touch began.
    if (game != nullptr && game->touchPhase == kTouchPhaseUp && game->tapped != 0 &&
        box.Holds(game->touchStartX, game->touchStartY)) {
        if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            commonData->gameSound->PlayButtonClickSound();
        }
        skipReleased = 1;
    }
    return 1;
}

// Drawing also carries the end of the card: a Continue noted by ShowScoreLoopPointsTips is taken
// up here, yet this frame is still drawn whole.
void CGamePlayModule::RenderScoreLoopDetailsIphone() {
    if (commonData == nullptr) {
        return;
    }
    if (matchStats != nullptr) {
        matchStats->RenderCommonBG();
    }
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(sheet, hud_sprites::kTitleBanner, 62, 4, 132, 36);
    CFont::DrawText(commonData->GetFont(match_pictures::kTitleFont), "POWER PLAY RULES", 67, 17, false);
    // The card is gone from the frame after its Continue.
    if (skipReleased != 0) {
        // The pre-match card uses the same flag, so it is cleared together with the pending mark
        // and cannot carry over as a skip there.
        skipReleased = 0;
        scoreLoopTipsPending = 0;
    }
    Draw(sheet, hud_sprites::kContinueButton, 344, 263);
    CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), "Continue", 369, 266, false);
    DrawRules(*commonData, kSmallRules);
}

// The large counterpart has to take up the Continue just as the small one does, since only one of
// the two runs for a layout.
void CGamePlayModule::RenderScoreLoopDetailsIpad() {
    if (commonData == nullptr) {
        return;
    }
    if (matchStats != nullptr) {
        matchStats->RenderCommonBG();
    }
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(sheet, hud_sprites::large::kTitleBanner, 150, 93);
    CFont::DrawText(commonData->GetFont(match_pictures::kTitleFont), "POWER PLAY rules", 170, 104, false);
    Draw(sheet, hud_sprites::large::kContinueButtonShort, 784, 640);
    CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), "Continue", 829, 640, false);
    // Both values change together: the next ShowScoreLoopPointsTips call then returns 0 and the
    // match goes on.
    if (skipReleased != 0) {
        skipReleased = 0;
        scoreLoopTipsPending = 0;
    }
    DrawRules(*commonData, kLargeRules);
}
