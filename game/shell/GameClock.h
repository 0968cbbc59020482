#pragma once
// The game clock: the millisecond times of the last two game ticks.

#include <cstdint>

/// The time of the current and of the previous game tick: the low 32 bits of the timer's
/// milliseconds. `Game::Tick` advances both and leaves their difference in the engine's
/// `frameDeltaMs`; both start at 0, so the very first tick reports the whole clock value.
extern std::uint32_t currT;
extern std::uint32_t lastT;

/// Sets both tick times to `nowMs`, so that the next tick sees a short frame: the host's resume event
/// does this after a pause.
void ResetGameClock(std::uint32_t nowMs);
