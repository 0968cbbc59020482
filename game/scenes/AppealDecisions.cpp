/*
 * Turns the flags of a delivery and a recorded z into the answers that the dismissal scenes act
 * on. Nothing is kept between calls; the one thing carried over is the slow motion's leftover
 * time, which the caller holds and passes back by reference. In the review, a step of clip time
 * comes from `SlowMotionStepMs`, and `NextReviewTurn` then judges where the keeper's clip stands.
 */
#include "game/scenes/AppealDecisions.h"

#include <algorithm>

#include "game/match/MatchState.h"

std::uint8_t AppealSignal(bool noBall, bool lbwOut, bool oneDay) {
    if (noBall) {
        return oneDay ? kSignalNoBall : kSignalFreeHit;
    }
    return lbwOut ? kSignalOut : kSignalNotOut;
}

namespace {

constexpr std::int32_t kRunOutMostZ = 690000;

struct OffsetBand {
    std::int32_t above;  ///< The band holds positions above this.
    std::int32_t offset;
};
// Must stay in falling order, since the first band that z exceeds wins. 700000 passes over four
// bands and gets 20536; exactly 690000, still out, is not above that band and gets 10000.
constexpr OffsetBand kOffsetBands[] = {
    {770000, 40536}, {750000, 35536}, {730000, 30536}, {710000, 25536},
    {690000, 20536}, {650000, 10000}, {600000, -3000}, {550000, -13000},
};
constexpr std::int32_t kNearestOffset = -40000;

bool Between(std::int32_t z, std::int32_t low, std::int32_t high) { return z >= low && z <= high; }

}  // namespace

bool ReviewRunOut(std::int32_t z) { return z <= kRunOutMostZ; }

std::int32_t ReviewStrikerOffset(std::int32_t z) {
    for (const OffsetBand& band : kOffsetBands) {
        if (z > band.above) {
            return band.offset;
        }
    }
    return kNearestOffset;
}

ReviewTurn NextReviewTurn(std::int32_t phase, std::int32_t keeperMs, std::int32_t z) {
    switch (phase) {
        case 0:
            return keeperMs > 700 ? ReviewTurn::kTurn : ReviewTurn::kGoOn;
        case 1:
            return keeperMs < 420 ? ReviewTurn::kTurn : ReviewTurn::kGoOn;
        case 2:
            if (keeperMs <= 600) {
                return ReviewTurn::kGoOn;
            }
            return Between(z, 600000, 760000) ? ReviewTurn::kTurn : ReviewTurn::kDone;
        case 3:
            return keeperMs <= 449 ? ReviewTurn::kTurn : ReviewTurn::kGoOn;
        case 4:
            if (keeperMs <= 550) {
                return ReviewTurn::kGoOn;
            }
            // Of the positions phase 2 sends on, those from 650000 to 740000 turn once more for
            // phases 5 and 6.
            return Between(z, 740001, 759999) || Between(z, 600000, 649999) ? ReviewTurn::kDone
                                                                            : ReviewTurn::kTurn;
        case 5:
            return keeperMs < 480 ? ReviewTurn::kTurn : ReviewTurn::kGoOn;
        case 6:
            return keeperMs > 550 ? ReviewTurn::kDone : ReviewTurn::kGoOn;
        default:
            return ReviewTurn::kDone;
    }
}

std::int32_t SlowMotionStepMs(std::int32_t frameMs, std::int32_t divisor, std::int32_t roomMs,
                              std::int32_t& remainderMs) {
    const std::int64_t by = std::max(divisor, 1);
    // Summed in 64 bits so that two large values cannot overflow. With 16 ms, 3 left over and a
    // divisor of 5, 19 gives a step of 3 and leaves 4.
    const std::int64_t played = std::int64_t{std::max(frameMs, 0)} + std::max(remainderMs, 0);
    const std::int64_t step = played / by;
    const std::int64_t room = std::max(roomMs, 0);
    if (step > room) {
        remainderMs = 0;
        return static_cast<std::int32_t>(room);
    }
    remainderMs = static_cast<std::int32_t>(played % by);
    return static_cast<std::int32_t>(step);
}
