/*
 * Equal tick times make the next difference start from nowMs.
 */
#include "game/shell/GameClock.h"

std::uint32_t currT = 0;
std::uint32_t lastT = 0;

void ResetGameClock(std::uint32_t nowMs) {
    currT = nowMs;
    lastT = nowMs;
}
