// The timing bar's needle, once a frame from the play HUD, the ball-in-play HUD and the batting tutorial.

#include "game/match/TimingBar.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Model.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/UserBatting.h"

// Clears the stops of the last ball so that the needle may start again. The needle's own position
// is not touched, and AdvanceTimingBar starts it only from 0.
void RearmTimingBar(TimingBarState& bar, UserBatting& batsman) {
    bar.frozen = 0;
    batsman.needleStopped = 0;
    batsman.timingClass = -1;
}

// The order matters: decide whether the needle runs, stop it at the end of the bar, move or freeze
// it, then clamp it.
void AdvanceTimingBar(TimingBarState& bar, UserBatting& batsman, const TimingBarScale& scale, Fixed ballZ,
                      std::int32_t frameMs) {
    const bool live = batsman.liveBattingFrame != 0;
    const bool timed = batsman.shotTimed != 0;
    // The needle starts only from 0, while the ball's z is strictly inside the window, in a live
    // batting frame and if not yet stopped.
    if (batsman.timingNeedle == 0 && ballZ > kTimingBarStartNearZ && ballZ < kTimingBarStartFarZ && live &&
        batsman.needleStopped == 0) {
        bar.running = 1;
        bar.frozen = 0;
        if (timed) {
            batsman.needleStopped = 1;
        }
    } else if (live && timed) {
        // A shot timed outside the start conditions sets running too, so that the block below
        // takes its stopping branch and disarms the meter.
        batsman.needleStopped = 1;
        bar.running = 1;
    }
    // A needle that has reached the end stays there.
    if (batsman.timingNeedle >= scale.full) {
        batsman.timingNeedle = scale.full;
        bar.running = 0;
        batsman.meterArmed = 0;
        batsman.meterArmed2 = 0;
    }
    if (bar.running != 0) {
        if (batsman.shotTimed == 0 && bar.frozen == 0) {
            // Movement follows elapsed time and not frames: one 32 ms frame moves the needle as
            // far as two of 16 ms.
            batsman.timingNeedle += scale.stepPerMs * frameMs;
        } else {
            if (batsman.shotTimed != 0) {
                bar.frozen = 1;
            }
            bar.running = 0;
            batsman.meterArmed = 0;
            batsman.meterArmed2 = 0;
            // The shot is used up here, so it freezes the needle once.
            batsman.shotTimed = 0;
        }
    }
    // The last step can overshoot. The needle is held at full now, and the next call finds it
    // there and stops the bar.
    if (batsman.timingNeedle > scale.full) {
        batsman.timingNeedle = scale.full;
    }
}

namespace {

void PrepareTimingBarQuads(std::array<std::unique_ptr<Quad>, 2>& quads) {
    // The order must match timingBarQuads: the frame at index 0, the fill at index 1.
    const SpriteRect* cuts[2] = {&menu_sprites::kTimingBarFrame, &menu_sprites::kTimingBarFill};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i] == nullptr) {
            continue;
        }
        const SpriteRect& cut = *cuts[i];
        quads[i]->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        quads[i]->SetSubImage(cut.x * kFixedOne, cut.y * kFixedOne, cut.Right() * kFixedOne,
                              cut.Bottom() * kFixedOne);
    }
}

}  // namespace

void CGamePlayModule::RunTimingBar(const TimingBarScale& scale) {
    if (engine == nullptr || userBatting == nullptr) {
        return;
    }
    // The cast is unchecked, so userBatting must point at a UserBatting object.
    auto& batsman = static_cast<UserBatting&>(*userBatting);
    batsman.batsmanRating = scale.shotTimingFactor;
    // The bar is rearmed on each call made in this state, before the needle is advanced.
    if (currentState == STATE_NEXT_BALL) {
        RearmTimingBar(timingBar, batsman);
        wicketEffect = 0;
    }
    // Without a ball or its model, z counts as 0.
    const Fixed ballZ = ballPhysics != nullptr && ballPhysics->ballModel != nullptr
                            ? ballPhysics->ballModel->translation.z
                            : 0;
    AdvanceTimingBar(timingBar, batsman, scale, ballZ, engine->frameDeltaMs);
    PrepareTimingBarQuads(timingBarQuads);
}

void CGamePlayModule::RenderBattingBarIphone() { RunTimingBar(kSmallTimingBar); }

void CGamePlayModule::RenderBattingBar() {
    // With no common data the bar falls back to the hard scale.
    const bool easy = commonData != nullptr && commonData->difficulty == kDifficultyEasy;
    RunTimingBar(easy ? kLargeTimingBarEasy : kLargeTimingBarHard);
}
