#include "game/scenes/AppealDecisions.h"

#include "game/match/MatchState.h"

std::uint8_t AppealSignal(bool noBall, bool lbwOut, bool oneDay) {
    if (noBall) {
        return oneDay ? kSignalNoBall : kSignalFreeHit;
    }
    return lbwOut ? kSignalOut : kSignalNotOut;
}
