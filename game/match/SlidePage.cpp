// The scoreboard page's slide, drawn while the game's updates are suspended.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Renderer.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/match/ScoreboardSlide.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Scorecards.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ImageManager.h"

namespace {
// The background, stretched a pixel past the screen on each layout.
constexpr int kSmallWidth = 480;
constexpr int kSmallHeight = 320;
// The widths also serve as the card pitch given to AdvanceSlide, so the two cards travel side by
// side, one layout width apart.
constexpr int kLargeWidth = 1024;
constexpr int kLargeHeight = 768;
}  // namespace

// Runs one frame of the slide that ScoreBoardPageUpdate began: background first, then the cards at
// the offsets AdvanceSlide returns, and on the last frame the game's updates are released.
void CGamePlayModule::SlidePage(float /*unused*/) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr || engine == nullptr || engine->renderer == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    if (commonData->imageManager != nullptr) {
        if (C2DImage* background = commonData->imageManager->GetImageAt(backgroundImageId)) {
            if (large) {
                background->RenderScale(0, 0, 0, 0, kLargeWidth, kLargeHeight, kLargeWidth, kLargeHeight + 1);
            } else {
                background->RenderScale(0, 0, 0, 0, kSmallWidth, kSmallHeight, kSmallWidth + 2,
                                        kSmallHeight + 2);
            }
        }
    }
    // Copied because slideLeft is cleared at the end of the slide, before the direction is tested
    // for the last time.
    const std::uint8_t direction = game->slideLeft;
    // slideOutX is passed by reference and carries the progress from one call to the next.
    const SlideFrame frame =
        AdvanceSlide(direction, game->slideOutX, slideKind, engine->renderer->GetScreenWidth(),
                     large ? kLargeWidth : kSmallWidth);
    // The cards are the scorecard's; a match without one slides its background alone.
    if (matchStats != nullptr) {
        MatchScreenServices screens(*this);
        if (frame.battingCardX.has_value()) {
            large ? RenderBattingStats(*matchStats, screens, *frame.battingCardX)
                  : RenderBattingStatsIphone(*matchStats, screens, *frame.battingCardX);
        }
        if (frame.bowlingCardX.has_value()) {
            large ? RenderBowlingStats(*matchStats, screens, *frame.bowlingCardX)
                  : RenderBowlingStatsIphone(*matchStats, screens, *frame.bowlingCardX);
        }
    }
    // This stands outside the scorecard check, so that a match without statistics also gets its
    // updates back.
    if (frame.ended) {
        game->slideLeft = 0;
        game->slideOutX = 0;
        game->updateSuspended = 0;
        // Only the large layout's slide back to the batting card enters the page anew, at sub-page
        // 0; the other slides leave the state alone here.
        if (large && direction == kSlideLeft && slideKind == kSlideToBatting) {
            SetNewState(STATE_SCOREBOARD, 0);
        }
    }
}
