// The 2D pass of the common play page: the controllers' own HUD, the information bar, the score bar
// and the pause button.

#include <array>
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"

#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {

// The pause button's touch area and place: x 442..482, y 290..320 on the small layout, from
// (963, 701) on the large one.
struct PauseButtonBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
constexpr PauseButtonBox kPauseSmall{442, 290, 40, 30};
// The box reaches x 1024 and y 768. The same box serves for the touch test and the drawing, so a
// change moves both.
constexpr PauseButtonBox kPauseLarge{963, 701, 61, 67};

// The information bar stops showing once it has rested this long.
constexpr std::int32_t kInfoBarShownMs = 2000;

// All four edges count as inside: on the small layout x 442 and x 482 both hit.
bool Inside(const PauseButtonBox& box, int x, int y) {
    return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

// The batsman's move buttons share the press block with the shot button (id 2).
enum MoveButtonId : std::int32_t { kMoveLeft = 0, kMoveRight = 1 };
// DrawMoveButtons must tell this id apart from its own, or it would put the shot button's press to
// rest.
constexpr std::int32_t kLoftButtonId = 2;
// Each arrow is drawn twice the sheet's size, and its touch area reaches 40 px beyond it.
constexpr int kMoveButtonWidth = 2 * hud_sprites::kArrowLeft.width;
constexpr int kMoveButtonHeight = 2 * hud_sprites::kArrowLeft.height;
constexpr float kMoveButtonRestPercent = 100.0F;
constexpr int kMoveTouchMargin = 40;

// The picture is drawn about the centre, while the finger is tested against the wider touch area.
struct MoveButton {
    std::int32_t id = kMoveLeft;
    SpriteRect cut;
    int centreX = 0;
    int centreY = 0;
    TouchBox touchArea;
};

// The arrows stand in the middle of their areas: from 19 to 25 % of the width on the left, 75 to
// 81 % on the right, 37 to 40 % of the height.
MoveButton MoveButtonAt(const ICommonModuleDataBase& data, MoveButtonId id) {
    const bool left = id == kMoveLeft;
    // GetX and GetY turn percentages into pixels. If they give 190 and 250 for the two sides, the
    // centre is 220 and the touch area runs from 150 to 290.
    const int x1 = data.GetX(left ? 19 : 75);
    const int x2 = data.GetX(left ? 25 : 81);
    const int y1 = data.GetY(37);
    const int y2 = data.GetY(40);
    return {id,
            left ? hud_sprites::kArrowLeft : hud_sprites::kArrowRight,
            (x1 + x2) / 2,
            (y1 + y2) / 2,
            {x1 - kMoveTouchMargin, y1 - kMoveTouchMargin, x2 + kMoveTouchMargin, y2 + kMoveTouchMargin}};
}

// Once the partnership passes the next of these runs, the partnership bar replaces the bowler's.
constexpr std::array<std::int32_t, 10> kPartnershipMilestones{50,  100, 150, 200, 250,
                                                              300, 350, 400, 450, 500};

// The index names the milestone still to come and is not advanced here. With index 1, 99 runs fail
// and 100 pass; an index past the last entry always fails, so after 500 no further bar is due.
bool PartnershipMilestonePassed(std::int32_t runs, std::int32_t milestoneIndex) {
    if (milestoneIndex < 0 || static_cast<std::size_t>(milestoneIndex) >= kPartnershipMilestones.size()) {
        return false;
    }
    return runs >= kPartnershipMilestones[static_cast<std::size_t>(milestoneIndex)];
}

/// The bowler-to-batsman bar, or the partnership bar once a partnership passes its next milestone;
/// `infoBarShown` says whether either showed.
void DrawInfoBar(CGamePlayModule& match) {
    // Cleared before the tests so that each early return leaves the bar marked as hidden. The
    // render pass then draws the field settings instead, and the update page lets the fielding HUD
    // run.
    match.infoBarShown = 0;
    const bool playState = match.currentState == STATE_NEXT_BALL || match.currentState == STATE_RUN_UP;
    MatchStatistics* stats = match.matchStats.get();
    if (!playState || match.commonData->achievementsOn != 0 || match.infoBar.restMs >= kInfoBarShownMs ||
        stats == nullptr) {
        return;
    }
    const std::int32_t partnershipRuns = match.CurrentBarFigures().value_or(BarFigures{}).partnershipRuns;
    // The partnership bar is tested first and returns, so it takes precedence over the bowler's
    // bar even in the middle of an over.
    if (PartnershipMilestonePassed(partnershipRuns, stats->partnershipDisplayCounter)) {
        match.LargeLayout() ? match.ShowCurrentPartnership() : match.ShowCurrentPartnershipIphone();
        stats->partnershipShown = 1;
        match.infoBarShown = 1;
        return;
    }
    const std::int32_t ballsOfOver = stats->ballsBowled;
    // Nothing shows before the first ball of an over or once the over is full, since there is no
    // part-bowled over to report.
    if (ballsOfOver < 1 || ballsOfOver > kBallsPerOver - 1) {
        return;
    }
    // The two halves of the bar take turns by ball: after balls 1 and 3 the flag is 1, after 2 and
    // 4 it is 0.
    match.infoBar.showsBatsmen = ballsOfOver % 2 != 0 ? 1 : 0;
    match.LargeLayout() ? match.ShowBowlerToBatsmanBar() : match.ShowBowlerToBatsmanBarIphone();
    match.infoBarShown = 1;
}

/// In state 2, or while the run-up is asked for; never as a Test innings ends.
bool PauseButtonOffered(const CGamePlayModule& match) {
    const MatchStatistics* stats = match.matchStats.get();
    if (stats != nullptr && stats->IsTest() && stats->inningsOver == 1 &&
        match.requestedState == STATE_INNINGS_OVER) {
        return false;
    }
    // The second case covers the frames in which the run-up is requested but not yet current. A
    // replay is left out, as it could otherwise be paused in that gap.
    return match.currentState == STATE_NEXT_BALL ||
           (match.requestedState == STATE_RUN_UP && match.currentState != STATE_REPLAY);
}

void DrawPauseButton(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    Game* game = common.game;
    if (game == nullptr || !PauseButtonOffered(match)) {
        return;
    }
    const bool large = match.LargeLayout();
    const PauseButtonBox& box = large ? kPauseLarge : kPauseSmall;
    // During a replay touches are ignored, though the button may still be drawn.
    const bool touched = match.replayActive == 0 && Inside(box, game->touchX, game->touchY);
    bool pressed = false;
    // The pause opens when the finger lifts, not when it lands; until then the touch only selects
    // the pressed picture.
    if (touched && game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
        game->touchReleased = 0;
        common.pauseTapFlag = 1;
        if (common.soundOn != 0 && common.gameSound != nullptr) {
            common.gameSound->PlayButtonClickSound();
        }
        // Stored before SetNewState is called, so that the menu knows which state it interrupted.
        match.pause.returnState = match.currentState;
        match.pause.quitConfirmShown = 0;
        match.replayActive = 0;
        match.pause.menuShown = 1;
        match.SetNewState(STATE_PAUSE, 0);
        match.pauseSelection = -1;
    } else if (touched && (game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved)) {
        pressed = true;
    }
    C2DImage* sheet = match_pictures::ImageAt(&common, match.buttonSheetImageId);
    const SpriteRect& cut = pressed ? hud_sprites::kPauseButtonPressed : hud_sprites::kPauseButton;
    match_pictures::Draw(sheet, cut, box.x, box.y, box.width, box.height);
}

/// The batsman's two move buttons during the run-up, pulsing while touched.
void DrawMoveButtons(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    Game* game = common.game;
    // In pass and play a person bats whichever side bowls, so the arrows appear for both innings.
    const bool batsmanIsHuman = match.userSideBowling == 0 || common.passAndPlay != 0;
    if (game == nullptr || match.currentState != STATE_RUN_UP || !batsmanIsHuman) {
        return;
    }
    ButtonPressBlock& button = match.button;
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    const std::array<MoveButton, 2> buttons{MoveButtonAt(common, kMoveLeft),
                                            MoveButtonAt(common, kMoveRight)};
    for (const MoveButton& move : buttons) {
        // A finger that stays on an arrow restarts the pulse on every frame. The block is shared,
        // so `selected` has to record which arrow owns it.
        if (touching && move.touchArea.Holds(game->touchX, game->touchY)) {
            button.settle = 0;
            button.grow = 1;
            button.released = 1;
            button.pressed = 1;
            button.pulseRunning = 1;
            button.shrink = 0;
            button.held = 1;
            button.selected = move.id;
            button.scale = ButtonPressBlock::kRestScale;
        }
    }
    // Both arrows are drawn only after the touch loop has settled the selection. Drawing inside
    // that loop could pair the left arrow with last frame's press.
    C2DImage* sheet = match_pictures::ImageAt(&common, match.buttonSheetImageId);
    for (const MoveButton& move : buttons) {
        const bool pulsing = button.pressed != 0 && button.selected == move.id;
        // The pulse is stepped only for the arrow that owns the press, just before its scale is
        // read; the other stays at 100 percent.
        if (pulsing) {
            match.RenderButtonAnimation();
        }
        const float percent = pulsing ? button.scale : kMoveButtonRestPercent;
        match_pictures::DrawScaled(sheet, move.cut, move.centreX, move.centreY, kMoveButtonWidth,
                                   kMoveButtonHeight, percent);
    }
    // Once a press has run out the block goes back to rest with its size kept. A press of the shot
    // button is left alone because its own code still uses the block.
    if (button.released != 0 && button.pressed == 0 && button.selected != kLoftButtonId) {
        button.Rest(button.width, button.height);
    }
}

}  // namespace

// The order of the calls is the order of the layers, with the pause button last and so on top. The
// tips and the replay banner each return early and replace the whole HUD.
void CGamePlayModule::CommonPlayPageRender2d() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (DrawNoBallTip()) {
        return;
    }
    if (commonData->powerPlayMode != 0 && scoreLoopTipsPending != 0) {
        LargeLayout() ? RenderScoreLoopDetailsIpad() : RenderScoreLoopDetailsIphone();
        return;
    }
    if (replayActive != 0) {
        DrawReplayBannerAndSkip();
        // Cleared after the banner call, so a release does not last beyond this pass.
        skipReleased = 0;
        return;
    }
    const bool passAndPlay = commonData->passAndPlay != 0;
    // The controllers are told apart by address: `batting` points at whichever one is active.
    const bool computerBats = batting != nullptr && batting == aiBatting.get();
    if (computerBats && bowling != nullptr) {
        bowling->ToggleBowlerSide();
        // The shared press block is animated here for a user who bowls, and further down for one
        // who bats.
        if (button.pressed != 0 && (userSideBowling != 0 || passAndPlay)) {
            RenderButtonAnimation();
        }
        bowling->RenderBowlerSide();
    }
    if (LargeLayout()) {
        RenderBattingBar();
    } else {
        RenderBattingBarIphone();
    }
    if (commonData->achievementsOn != 1) {
        RenderEffects();
    }
    if (passAndPlay) {
        // Must be set before the bowling HUD test below, which reads it: phase 2, the wait for the
        // next ball, shows the HUD in pass and play.
        commonData->passAndPlayState.passPlayPhase = currentState == STATE_NEXT_BALL ? 2 : 1;
    }
    // On any difficulty but hard the bowling HUD is drawn for the batting user as well; on hard
    // only the bowling user sees it, or pass and play in phase 2.
    if (bowling != nullptr && ((userSideBowling != 0 && !passAndPlay) ||
                               (passAndPlay && commonData->passAndPlayState.passPlayPhase == 2) ||
                               commonData->difficulty != kDifficultyHard)) {
        bowling->RenderBowlingHud();
    }
    DrawInfoBar(*this);
    // The field settings and the information bar take turns, so DrawInfoBar has to run first to
    // set the flag.
    if (infoBarShown == 0) {
        RenderFieldSettings();
    }
    if (aiFielding != nullptr) {
        // The arrow presses last for one pass; clearing them after RenderFieldSettings lets that
        // call still see them.
        aiFielding->leftArrowPressed = false;
        aiFielding->rightArrowPressed = false;
    }
    if (button.pressed != 0 && (userSideBowling == 0 || passAndPlay)) {
        RenderButtonAnimation();
    }
    if (batting != nullptr) {
        batting->Render();
    }
    if (bowling != nullptr) {
        bowling->DrawBowlingData();
    }
    DrawMoveButtons(*this);
    if (matchStats != nullptr) {
        matchStats->RenderScoreBoard();
    }
    if (passAndPlay) {
        LargeLayout() ? RenderPassNPlayModeDataIpad() : RenderPassNPlayModeDataIphone();
    }
    DrawPauseButton(*this);
    if (bowling != nullptr && bowling->puppet != nullptr) {
        bowling->puppet->SetAnimationMode(1);
    }
}
