// Page 19: the batting and bowling cards and the choices of the next batsman and the next bowler,
// as the scorecard decides them.

#include "game/scoring/ScoreboardPage.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/TimeOfDay.h"
#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Scorecards.h"
#include "game/scoring/SelectionCards.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/simulation/Bowling.h"

ButtonPressBlock& MatchScreenServices::Button() { return match_.button; }

void MatchScreenServices::AdvanceButtonPulse() { match_.RenderButtonAnimation(); }

void MatchScreenServices::DrawFlag(int x, int y, int team, int mode) { match_.RenderFlags(x, y, team, mode); }

void MatchScreenServices::DrawBox(int x1, int y1, int x2, int y2, const std::array<std::int32_t, 4>& rgba) {
    // Without a box quad nothing is drawn. The corners arrive in whole pixels and are turned into
    // fixed point here, while the colour goes through unscaled, so callers must give it in the
    // units that Quad::SetColor takes.
    if (match_.boxQuad == nullptr) {
        return;
    }
    match_.boxQuad->SetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    match_.Drawbox(x1 * kFixedOne, y1 * kFixedOne, x2 * kFixedOne, y2 * kFixedOne);
}

// One frame of the page, in two stages. UpdateMatchStats turns the touch into actions, which are
// applied to the button, the slide and the sub-page; then ScoreBoardPageStep reads the button as
// those actions left it and names the state to go to. Keep that order, or a release made in this
// frame would be noticed one frame late.
void CGamePlayModule::ScoreBoardPageUpdate() {
    if (matchStats == nullptr || commonData == nullptr) {
        // Nothing to show: play goes on.
        SetNewState(STATE_NEXT_BALL, 0);
        return;
    }
    MatchStatistics& stats = *matchStats;
    // The flag is cleared on the way in, so EnterScoreboard runs once for each time the flag is
    // raised and not on every frame.
    if (stateFirstEntry[STATE_SCOREBOARD] != 0) {
        stateFirstEntry[STATE_SCOREBOARD] = 0;
        // The openers' walk-out names the sides; a day begun without it has them named here.
        if (stats.currentInnings != nullptr && stats.currentInnings->playerNames[0] == nullptr) {
            sceneScorecard.CopyRosterNames(commonData->battingTeam, commonData->bowlingTeam);
        }
        EnterScoreboard(stats, pageParam);
    }
    // With no game object the touch keeps its default values, and the rest of the page still runs
    // with the layout and the clock.
    Game* game = commonData->game;
    ScoreboardTouch touch;
    if (game != nullptr) {
        touch.x = game->touchX;
        touch.y = game->touchY;
        touch.press = game->touchPressed != 0;
        touch.release = game->touchReleased != 0;
        touch.drag = game->touchMoved != 0;
        touch.tap = game->tapped != 0;
    }
    touch.large = LargeLayout();
    touch.nowMs = static_cast<std::uint32_t>(TimerMs());
    const ScoreboardActions actions = UpdateMatchStats(stats, touch, userSideBowling != 0);
    if (actions.pressedButton >= 0) {
        button.StartPress(actions.pressedButton, kScoreboardButtonWidth, kScoreboardButtonHeight);
        button.scale = kScoreboardButtonScale;
    }
    // Starts a slide from offset 0 and suspends the game's updates. SlidePage then moves the cards
    // frame by frame and clears the suspension when the slide ends.
    if (actions.slideKind != 0 && game != nullptr) {
        slideKind = actions.slideKind;
        // Towards the bowling card the batting card leaves to the right; back, the bowling card to the left.
        game->slideLeft = actions.slideKind == kSlideToBatting ? 1 : 0;
        game->slideOutX = 0;
        game->updateSuspended = 1;
    }
    // A sub-page is the same state entered again with another parameter; a negative value means
    // that none was asked for.
    if (actions.requestSubPage >= 0) {
        SetNewState(STATE_SCOREBOARD, actions.requestSubPage);
    }
    if (actions.buttonReleased) {
        button.released = 1;
    }
    if (actions.click && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
        commonData->gameSound->PlayButtonClickSound();
    }

    ScoreboardPageInput input;
    input.subPage = pageParam;
    input.buttonReleased = button.released != 0;
    input.buttonHeld = button.held != 0;
    input.pulseDone = button.pulseRunning == 0;
    input.userSideBowls = userSideBowling != 0;
    input.returnState = returnState;
    // The step only reads the input and returns its wishes; the lines below carry them out, with
    // the button put at rest before a new pulse may start.
    const ScoreboardPageStep step = ScoreBoardPageStep(stats, input);
    if (step.resetButton) {
        button.Rest(button.width, button.height);
    }
    // A pulse that is still running is left to finish instead of being started again.
    if (step.startPulse && button.pulseRunning == 0) {
        button.StartPress(button.selected, kScoreboardButtonWidth, kScoreboardButtonHeight);
        button.scale = kScoreboardButtonScale;
    }
    // The bowler is bound before the state change, so the bowling controller already belongs to
    // the chosen player when the next state is asked for.
    if (step.bindBowler) {
        BindCurrentBowler();
    }
    if (step.state >= 0) {
        SetNewState(step.state, step.param);
    }
}

// Hands the one bowling controller to the fielder whose index is commonData->currentBowler. With
// no controller, or an index outside the side, the present holder keeps it.
void CGamePlayModule::BindCurrentBowler() {
    if (bowling == nullptr || commonData == nullptr || commonData->currentBowler < 0 ||
        static_cast<std::size_t>(commonData->currentBowler) >= kSidePlayers) {
        return;
    }
    // The old holder lets go first, so that no two fielders share the controller. If slot 9 bowled
    // and slot 4 is chosen, slot 9 is left with no controller and slot 4 receives it below.
    for (PlayerController& holder : fieldingPlayers) {
        if (holder.controller == bowling) {
            holder.controller = nullptr;
        }
    }
    PlayerController& bowler = fieldingPlayers[static_cast<std::size_t>(commonData->currentBowler)];
    bowler.controller = bowling;
    // The link runs both ways: the fielder holds the controller, and the controller must drive
    // that same fielder's figure.
    bowling->SetPuppetPointer(bowler.player);
}

void CGamePlayModule::ScoreBoardPageRender() {}

void CGamePlayModule::ScoreBoardPageRender2d() {
    if (matchStats == nullptr) {
        return;
    }
    MatchScreenServices screens(*this);
    const bool large = LargeLayout();
    switch (pageParam) {
        case kBattingCard:
            // The last argument is the card's horizontal offset in pixels: 0 is the card at rest,
            // and SlidePage passes other values to these same functions while the cards move.
            large ? RenderBattingStats(*matchStats, screens, 0)
                  : RenderBattingStatsIphone(*matchStats, screens, 0);
            break;
        case kBowlingCard:
            large ? RenderBowlingStats(*matchStats, screens, 0)
                  : RenderBowlingStatsIphone(*matchStats, screens, 0);
            break;
        case kBatsmanChoice:
            large ? RenderSelectionBattingStats(*matchStats, screens)
                  : RenderSelectionBattingStatsIphone(*matchStats, screens);
            break;
        case kBowlerChoice:
            large ? RenderSelectionBowlingStats(*matchStats, screens)
                  : RenderSelectionBowlingStatsIphone(*matchStats, screens);
            break;
        default:
            break;
    }
}
