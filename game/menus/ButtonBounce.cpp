/*
 * Moves a pressed button's scale through growing, shrinking and settling, with one flag set for
 * the current phase and each phase passing to the next at its peak. Start prepares the state,
 * after which one of two drivers is called repeatedly: StepButtonBounce moves by a given step,
 * StepPromptBounce works the scale out from the time spent in the phase. The first ends by setting
 * buttonAnimDone and leaves buttonAnimRunning set, the second ends by clearing buttonAnimRunning.
 */
#include "game/menus/ButtonBounce.h"

#include <algorithm>

namespace {

// The rest counter.
constexpr std::int32_t kRestTickStep = 70;
constexpr std::int32_t kRestTickLimit = 2000;

// The time-driven bounce: its peaks and, as fractions, percent points per millisecond of each stage.
// The scale moves in whole percent points.
// A stage ends within 100 ms; the clock is held below a bound far past that.
constexpr std::int64_t kLongestStageMs = 1000000;
constexpr std::int32_t kPromptGrowPeak = 120;
constexpr std::int32_t kPromptShrinkPeak = 80;
constexpr std::int32_t kPromptRest = 100;
constexpr std::int32_t kShrinkSpan = 40;
constexpr std::int32_t kShrinkMs = 50;
constexpr std::int32_t kSettleSpan = 20;
constexpr std::int32_t kSettleMs = 30;

}  // namespace

void ButtonBounce::Start(std::int32_t width, std::int32_t height) {
    buttonAnimGrow = 1;
    buttonAnimShrink = 0;
    buttonAnimSettle = 0;
    buttonScale = kPressedScale;
    buttonActionPending = 1;
    buttonAnimDone = 0;
    buttonAnimRunning = 1;
    buttonAnimWidth = width;
    buttonAnimHeight = height;
}

bool StepButtonBounce(ButtonBounce& bounce, float step, const BouncePeaks& peaks) {
    if (bounce.buttonAnimRunning == 0) {
        return false;
    }
    float& s = bounce.buttonScale;
    if (bounce.buttonAnimGrow != 0) {
        // The test is strict: from 80 in steps of 10, the fourth call lands on 120 and still
        // grows, and the fifth is clamped to 120 and turns to shrinking.
        s += step;
        if (s > peaks.grow) {
            s = peaks.grow;
            bounce.buttonAnimGrow = 0;
            bounce.buttonAnimShrink = 1;
        }
        return true;
    }
    if (bounce.buttonAnimShrink != 0) {
        s -= step;
        if (s < peaks.shrink) {
            s = peaks.shrink;
            bounce.buttonAnimShrink = 0;
            bounce.buttonAnimSettle = 1;
        }
        return true;
    }
    if (bounce.buttonAnimSettle != 0) {
        s += step;
        if (s > peaks.settle) {
            s = peaks.settle;
            bounce.buttonAnimSettle = 0;
            bounce.buttonAnimDone = 1;
        }
        return true;
    }
    return false;
}

void CountRestTicks(ButtonBounce& bounce, float restScale) {
    // The exact comparison works because settling assigns its peak instead of stopping near it.
    if (bounce.buttonScale != restScale || bounce.menuTouched == 0) {
        return;
    }
    bounce.touchRestTicks += kRestTickStep;
    // The 28th call gives 1960, and the 29th gives 2030 and forgets the touch.
    if (bounce.touchRestTicks > kRestTickLimit) {
        bounce.touchRestTicks = 0;
        bounce.menuTouched = 0;
    }
}

namespace {

// Adds a frame to the bounce clock, held within 32 bits however long the frame.
std::int64_t Advance(std::int32_t& elapsedMs, std::int64_t frameMs) {
    const std::int64_t t = std::clamp<std::int64_t>(std::int64_t{elapsedMs} + frameMs, 0, kLongestStageMs);
    elapsedMs = static_cast<std::int32_t>(t);
    return t;
}

}  // namespace

void StepPromptBounce(ButtonBounce& bounce, std::int64_t frameMs, std::int32_t& elapsedMs) {
    if (bounce.buttonAnimRunning == 0) {
        return;
    }
    float& s = bounce.buttonScale;
    if (bounce.buttonAnimGrow != 0) {
        // Replaces the scale set by Start: 16 ms gives 19 percent, and the peak is passed at 101
        // ms.
        const std::int64_t percent = Advance(elapsedMs, frameMs) * kPromptGrowPeak / 100;
        s = static_cast<float>(percent);
        if (s > static_cast<float>(kPromptGrowPeak)) {
            s = static_cast<float>(kPromptGrowPeak);
            // Each phase is timed from its own start, so the clock returns to zero and any
            // overshoot is dropped.
            elapsedMs = 0;
            bounce.buttonAnimGrow = 0;
            bounce.buttonAnimShrink = 1;
        }
    } else if (bounce.buttonAnimShrink != 0) {
        // 25 ms into the phase gives 100 percent.
        const std::int64_t percent = kPromptGrowPeak - Advance(elapsedMs, frameMs) * kShrinkSpan / kShrinkMs;
        s = static_cast<float>(percent);
        if (s < static_cast<float>(kPromptShrinkPeak)) {
            s = static_cast<float>(kPromptShrinkPeak);
            elapsedMs = 0;
            bounce.buttonAnimShrink = 0;
            bounce.buttonAnimSettle = 1;
        }
    } else if (bounce.buttonAnimSettle != 0) {
        const std::int64_t percent =
            kPromptShrinkPeak + Advance(elapsedMs, frameMs) * kSettleSpan / kSettleMs;
        s = static_cast<float>(percent);
        // Unlike the other two phases this one ends on reaching its peak, at 30 ms.
        if (s >= static_cast<float>(kPromptRest)) {
            s = static_cast<float>(kPromptRest);
            elapsedMs = 0;
            bounce.buttonAnimSettle = 0;
            bounce.buttonAnimRunning = 0;
        }
    }
}
