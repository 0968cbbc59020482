// The pass-and-play hand-over pop-up: before each delivery it tells the bowling player it is his
// turn, asks for the device to be passed, then tells the batting player to play. A touch inside the
// pop-up moves it on.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

/// Where the pop-up stands and how it grows, by layout.
struct PopUpLayout {
    // The touch box, exclusive at both ends.
    int closeLeft;
    int closeRight;
    int closeTop;
    int closeBottom;
    int centreX;
    int centreY;
    int fullWidth;
    int fullHeight;
    /// The overshoot shrinks the pop-up until it is narrower than this, then it grows back.
    int shrinkBelowWidth;
};
constexpr PopUpLayout kSmallPopUp{158, 360, 111, 213, 240, 105, 124, 53, 95};
constexpr PopUpLayout kLargePopUp{377, 664, 332, 484, 512, 314, 209, 84, 180};

// Per frame: the first growth, then the overshoot back and forth.
constexpr int kGrowWidthStep = 50;
constexpr int kGrowHeightStep = 20;
// The settle steps are used in both directions, so the regrowth retraces the shrink.
constexpr int kSettleWidthStep = 10;
constexpr int kSettleHeightStep = 3;

// The pop-up shows this long after it was armed or closed, and its words this long after it shows.
constexpr std::int32_t kShowAfterMs = 1000;
constexpr std::int32_t kWordsAfterMs = 650;

/// Where the words go, by layout.
struct WordsLayout {
    int nameCentreX;
    int nameY;
    int passY;
    int passYUserBattedFirst;
    int wordX;
    int wordY;
};
constexpr WordsLayout kSmallWords{237, 140, 150, 150, 227, 157};
constexpr WordsLayout kLargeWords{510, 362, 378, 380, 486, 391};

/// A player's name as stored: at most its field, whether or not it is terminated.
std::string StoredName(const std::array<char, 50>& field) {
    // The bounded length keeps a name that fills all 50 characters from being read past its end.
    return {field.data(), strnlen(field.data(), field.size())};
}

// The edges themselves are outside: on the small layout x = 158 misses and x = 159 hits.
bool InsideStrictly(const PopUpLayout& layout, int x, int y) {
    return x > layout.closeLeft && x < layout.closeRight && y > layout.closeTop && y < layout.closeBottom;
}

std::int32_t Accumulate(std::int32_t timer, std::int32_t frameMs) {
    // Summed in 64 bits and capped at the 32-bit maximum, so a timer left running never wraps
    // negative. A negative frame time counts as zero.
    const std::int64_t sum = std::int64_t{timer} + (frameMs > 0 ? frameMs : 0);
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(sum);
}

}  // namespace

// Arms the "Turn" prompt: with `pending` set and `showMs` at zero, the pop-up opens once more than
// 1000 ms have passed. The stages and the other words are cleared so that a sequence cut short
// does not carry into this delivery.
void CGamePlayModule::RestartPassNPlayPopUp() {
    passNPlay.pending = 1;
    passNPlay.turnText = 1;
    passNPlay.turnStage = 0;
    passNPlay.passNextStage = 0;
    passNPlay.passText = 0;
    passNPlay.playText = 0;
    passNPlay.showMs = 0;
    handOverMessage = 0;
    if (commonData != nullptr) {
        commonData->passAndPlayState.sidesChangedFirst = 0;
    }
}

void CGamePlayModule::RenderPassNPlayModeDataIphone() { RenderPassNPlayPopUp(false); }

void CGamePlayModule::RenderPassNPlayModeDataIpad() { RenderPassNPlayPopUp(true); }

// Runs one frame in a fixed order: touch, timers, drawing, then the stage changes. Because stages
// change after the drawing, a prompt raised at the end is first drawn on the next frame. The
// sequence is "Turn", closed by a touch; "Pass", raised when the sides change; and "Play", which
// follows the touch on "Pass" after a delay.
void CGamePlayModule::RenderPassNPlayPopUp(bool large) {
    if (commonData == nullptr || engine == nullptr) {
        return;
    }
    const PopUpLayout& layout = large ? kLargePopUp : kSmallPopUp;
    PassAndPlayState& turns = commonData->passAndPlayState;
    Game* game = commonData->game;
    PassNPlayPopUpState& popUp = passNPlay;
    const bool runUp = currentState == STATE_RUN_UP;

    // A one-shot request: the press is dropped for this frame, before the touch test below can see
    // it.
    if (turns.swallowTouch != 0) {
        turns.swallowTouch = 0;
        if (game != nullptr) {
            game->touchPressed = 0;
        }
    }

    const bool touching = game != nullptr &&
                          (game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved) &&
                          game->touchPressed != 0;
    // Tests where the touch began, so a finger that slides in from outside does not count. Closing
    // clears `handOverMessage`, which keeps the same held touch from acting again on the next
    // frame.
    if (handOverMessage != 0 && touching && InsideStrictly(layout, game->touchStartX, game->touchStartY)) {
        popUp.growing = 0;
        popUp.shrinking = 0;
        popUp.regrowing = 0;
        // Only the "Pass" prompt has `turnStage` set; leaving it queues "Play".
        if (popUp.turnStage != 0) {
            popUp.turnStage = 0;
            popUp.passNextStage = 1;
        }
        popUp.turnText = 0;
        popUp.passText = 0;
        handOverMessage = 0;
        popUp.width = 0;
        popUp.height = 0;
        // The closed pop-up is left at zero size and ready to grow, since the sides-changed step
        // below shows it again without resetting its size.
        popUp.growing = 1;
        popUp.centreX = layout.centreX;
        popUp.centreY = layout.centreY;
        // A touch on "Play" ends the sequence; with `turnActive` cleared, a change of sides no
        // longer raises "Pass".
        if (popUp.playText != 0) {
            popUp.playText = 0;
            turns.turnActive = 0;
            turns.handOverDone = 1;
            // The batting player has the device: the bowler may run in.
            turns.passPlayStepFlags.handOverConfirmed = 1;
        }
        popUp.textMs = 0;
    }

    const std::int32_t frameMs = engine->frameDeltaMs;
    popUp.showMs = Accumulate(popUp.showMs, frameMs);
    // Opens an armed pop-up from nothing. Clearing `pending` makes this happen once per arming.
    if (popUp.showMs > kShowAfterMs && popUp.pending != 0) {
        popUp.growing = 1;
        popUp.centreX = layout.centreX;
        popUp.centreY = layout.centreY;
        // The pop-up stays hidden during the run-up, though the arming is used up all the same.
        handOverMessage = runUp ? 0 : 1;
        popUp.width = 0;
        popUp.height = 0;
        popUp.textMs = 0;
        popUp.pending = 0;
    }

    if (handOverMessage != 0) {
        DrawPassNPlayPopUp(layout.fullWidth, layout.fullHeight, layout.shrinkBelowWidth);
        popUp.textMs = Accumulate(popUp.textMs, frameMs);
        if (popUp.textMs > kWordsAfterMs) {
            RenderPassNPlayText();
        }
    }

    // The change flags are consumed here, so one change of sides raises "Pass" once.
    if ((turns.sidesChangedFirst != 0 || turns.sidesChangedSecond != 0) && turns.turnActive != 0) {
        popUp.pending = 1;
        handOverMessage = runUp ? 0 : 1;
        turns.sidesChangedFirst = 0;
        turns.sidesChangedSecond = 0;
        popUp.showMs = 0;
        popUp.turnStage = 1;
    }
    // Repeats every frame until the touch clears `turnStage`. Holding `showMs` at zero keeps the
    // timed opening above from restarting the growth, and makes the wait for "Play" count from
    // that touch.
    if (popUp.turnStage != 0) {
        popUp.pending = 1;
        handOverMessage = runUp ? 0 : 1;
        popUp.showMs = 0;
        popUp.passText = 1;
    }
    // The timed opening has already shown the pop-up earlier in this same frame; here it gets its
    // words. They are not missed, as words wait more than 650 ms anyway.
    if (popUp.passNextStage != 0 && popUp.showMs > kShowAfterMs) {
        popUp.pending = 1;
        handOverMessage = runUp ? 0 : 1;
        popUp.playText = 1;
        popUp.passText = 0;
        popUp.passNextStage = 0;
        popUp.showMs = 0;
    }
}

void CGamePlayModule::DrawPassNPlayPopUp(int fullWidth, int fullHeight, int shrinkBelowWidth) {
    PassNPlayPopUpState& popUp = passNPlay;
    const bool animating = popUp.growing != 0 || popUp.shrinking != 0 || popUp.regrowing != 0;
    // Once steady, the layout's full size is used and the stored one ignored.
    const int w = animating ? popUp.width : fullWidth;
    const int h = animating ? popUp.height : fullHeight;
    if (passAndPlayQuad != nullptr) {
        // Anchored at the left edge and at the centre's y plus half the height: the small pop-up
        // at full size gives x = 240 - 62 = 178 and y = 105 + 26 = 131.
        passAndPlayQuad->Render2D((popUp.centreX - w / 2) * kFixedOne, (popUp.centreY + h / 2) * kFixedOne,
                                  w * kFixedOne, h * kFixedOne);
    }
    if (popUp.growing != 0) {
        // The size steps after drawing, so the first frame draws nothing wide. The small pop-up
        // grows 50, 100, 124 in width and 20, 40, 53 in height, each capped at full size.
        popUp.width = std::min(popUp.width + kGrowWidthStep, fullWidth);
        popUp.height = std::min(popUp.height + kGrowHeightStep, fullHeight);
        if (popUp.width == fullWidth && popUp.height == fullHeight) {
            popUp.growing = 0;
            popUp.shrinking = 1;
        }
    } else if (popUp.shrinking != 0) {
        // Width alone ends the shrink: 124 falls to 114, 104, 94, and 94 is below 95. The height
        // has then gone from 53 to 44.
        popUp.width -= kSettleWidthStep;
        popUp.height -= kSettleHeightStep;
        if (popUp.width < shrinkBelowWidth) {
            popUp.shrinking = 0;
            popUp.regrowing = 1;
        }
    } else if (popUp.regrowing != 0) {
        popUp.width = std::min(popUp.width + kSettleWidthStep, fullWidth);
        popUp.height = std::min(popUp.height + kSettleHeightStep, fullHeight);
        if (popUp.width == fullWidth && popUp.height == fullHeight) {
            popUp.regrowing = 0;
            // "Play" is armed again while already open; clearing `pending` here stops the timed
            // opening from growing it a second time, provided it settles within 1000 ms.
            popUp.pending = 0;
        }
    }
}

void CGamePlayModule::RenderPassNPlayText() {
    // Device id 0 takes the large words; without an engine the small ones are used.
    if (engine != nullptr && engine->GetDeviceId() == 0) {
        RenderPassNPlayTextIpad();
    } else {
        RenderPassNPlayTextIphone();
    }
}

void CGamePlayModule::RenderPassNPlayTextIphone() { DrawPassNPlayWords(false); }

void CGamePlayModule::RenderPassNPlayTextIpad() { DrawPassNPlayWords(true); }

// Draws one prompt at most, as the flags are tested in the order turn, pass, play.
void CGamePlayModule::DrawPassNPlayWords(bool large) {
    if (commonData == nullptr) {
        return;
    }
    const WordsLayout& at = large ? kLargeWords : kSmallWords;
    const PassAndPlayState& turns = commonData->passAndPlayState;
    CFont* nameFont = commonData->GetFont(match_pictures::kDetailFont);
    CFont* wordFont = commonData->GetFont(match_pictures::kTitleFont);
    const std::string first = StoredName(commonData->playerOneName);
    const std::string second = StoredName(commonData->playerTwoName);
    // Each name is centred by its own width.
    const auto drawName = [&](const std::string& name, const std::string& text) {
        const int x = at.nameCentreX - CFont::GetWidthInPixel(nameFont, name.c_str()) / 2;
        CFont::DrawText(nameFont, text.c_str(), x, at.nameY, false);
    };
    if (passNPlay.turnText != 0) {
        const std::string& name = turns.passPlayTurnOne != 0 ? first : second;
        // The x comes from the bare name, so the suffix extends to the right of the centred name.
        drawName(name, name + "'s");
        CFont::DrawText(wordFont, "Turn", at.wordX, at.wordY, false);
    } else if (passNPlay.passText != 0) {
        const bool battedFirst = commonData->game != nullptr && commonData->game->userBattedFirst != 0;
        const int x = at.nameCentreX - CFont::GetWidthInPixel(nameFont, "Pass") / 2;
        CFont::DrawText(wordFont, "Pass", x, battedFirst ? at.passYUserBattedFirst : at.passY, false);
    } else if (passNPlay.playText != 0) {
        // Reads the second turn flag where "Turn" reads the first, so each prompt picks its name
        // independently.
        const std::string& name = turns.passPlayTurnTwo != 0 ? first : second;
        drawName(name, name);
        CFont::DrawText(wordFont, "Play", at.wordX, at.wordY, false);
    }
}
